/*
 * Provides the window of the month's INSS bands and the one that edits its complements. The band
 * window gives the shared base form a table description with the INSS checks and writes, and shows
 * the complements below the bands. The complement window copies the five values from its owner,
 * saves them against that copy and then returns them to the owner's fields.
 */
#include "registries/legaltables/inss_table_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "registries/legaltables/inss_table.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices.h"
#include "frame/core/current_values.h"

#include <QGridLayout>

Tfcadinss* fcadinss = nullptr;
Tfinscmp* finscmp = nullptr;

// Kept as a function because the table description below stores a pointer to it, as it does for
// the checks and writes.
QString perguntafaixainss() {
    return "ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA\n\n"
           "CÁLCULO DE ACORDO COM A NOVA TABELA INFORMADA. O PROCESSO É\n\n"
           "UM POUCO DEMORADO, TENHA PACIÊNCIA. CONFIRMA PROSSEGUIR?";
}

namespace {

// Matched by position with the members of TabelaDeFaixas, so the order is part of its meaning.
// Unlike the income-tax description, it ends with a question of its own, which warns that the
// calculations made will be deleted.
const TabelaDeFaixas tabelainss{"ins",
                                &Tdm::inss,
                                "ucadinss",
                                ultimafaixainss,
                                conferirlimiteinss,
                                conferirfaixainss,
                                camposfaixainss,
                                gravarfaixainss,
                                excluirfaixasinss,
                                perguntafaixainss};

} // namespace

Tfcadinss::Tfcadinss(QWidget* parent)
    : FormularioDeFaixas(parent, tabelainss,
                         {{"INSVIN", "De", 120}, {"INSVAL", "Até", 120}, {"INSPER", "Percentual", 90}}) {
    setObjectName("fcadinss");
    // The title is made once from the current competence, so a later change of the competence does
    // not alter it by itself.
    setWindowTitle("TABELA DE INSS (" + mesdacompetencia(atual().competenciaatual) + ")");
    resize(640, 420);
    QGridLayout* g = montarcomplementares(4);
    // The true argument puts the five fields in a single row; the complement window passes false
    // for the same fields in two columns. This call also sets the member pointers, which
    // mostrarcomplementos uses without a null check.
    camposcomplementoinss(complementares, g, true, tetosalariofamilia, quotasalariofamilia,
                          teto2salariofamilia, quota2salariofamilia, minimoinss);
    concluir();
}

Tfcadinss::~Tfcadinss() {
    // Leaves the global alone when it already points to another instance.
    if (fcadinss == this) fcadinss = nullptr;
}

void Tfcadinss::mostrarcomplementos(const IndicesMensais& indices) {
    mostrarcomplementoinss(indices, tetosalariofamilia, quotasalariofamilia, teto2salariofamilia,
                           quota2salariofamilia, minimoinss);
}

// Passes this window as the owner, the source of the initial values and the place the saved ones
// return to.
void Tfcadinss::dadoscomplementaresClick() {
    abrirmodulo(finscmp, this);
}

// ---- complements --------------------------------------------------------------------------------

Tfinscmp::Tfinscmp(Tfcadinss* dono)
    : FormularioDeComplementos(dono, "finscmp", "  COMPLEMENTO INSS", "uinscmp"), dono_(dono) {
    auto* l = new QGridLayout(this);
    // The fields must exist before the copy below, which writes through the pointers set here.
    camposcomplementoinss(this, l, false, tetosalariofamilia, quotasalariofamilia, teto2salariofamilia,
                          quota2salariofamilia, minimoinss);
    if (dono_) {
        tetosalariofamilia->setValor(dono_->tetosalariofamilia->valor());
        quotasalariofamilia->setValor(dono_->quotasalariofamilia->valor());
        teto2salariofamilia->setValor(dono_->teto2salariofamilia->valor());
        quota2salariofamilia->setValor(dono_->quota2salariofamilia->valor());
        minimoinss->setValor(dono_->minimoinss->valor());
    }
    // Follows the order of the members of ComplementoInss: ceiling 1, quota 1, ceiling 2, quota 2,
    // minimum. All five have the same type, so a swap would compile and compare the wrong columns.
    lido_ = {tetosalariofamilia->valor(), quotasalariofamilia->valor(), teto2salariofamilia->valor(),
             quota2salariofamilia->valor(), minimoinss->valor()};
    concluir(l, 5, 1);
}

void Tfinscmp::gravarcomplementos() {
    // The new values must be listed in the same order as lido_, since the write pairs the two sets
    // member by member.
    gravarcomplementoinss(dm->zco, atual().competenciaatual, lido_,
                          {tetosalariofamilia->valor(), quotasalariofamilia->valor(),
                           teto2salariofamilia->valor(), quota2salariofamilia->valor(), minimoinss->valor()});
}

// Copies the editors' values to the owner so that both windows agree without another query;
// without an owner there is nothing to update.
void Tfinscmp::devolveraodono() {
    if (!dono_) return;
    dono_->tetosalariofamilia->setValor(tetosalariofamilia->valor());
    dono_->quotasalariofamilia->setValor(quotasalariofamilia->valor());
    dono_->teto2salariofamilia->setValor(teto2salariofamilia->valor());
    dono_->quota2salariofamilia->setValor(quota2salariofamilia->valor());
    dono_->minimoinss->setValor(minimoinss->valor());
}

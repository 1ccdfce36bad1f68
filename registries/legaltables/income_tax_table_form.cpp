/*
 * Provides the window of the month's income-tax bands and the smaller one that edits its
 * complements. The band window hands its table description to the shared base form and adds its
 * own complement fields. The complement window starts from the values shown by its owner, saves
 * against that snapshot and copies the result back to the owner.
 */
#include "registries/legaltables/income_tax_table_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "registries/legaltables/income_tax_table.h"
#include "registries/legaltables/legal_table_fields.h"
#include "registries/legaltables/monthly_indices.h"
#include "frame/core/current_values.h"

#include <QGridLayout>

Tfcadirf* fcadirf = nullptr;
Tfirfcmp* firfcmp = nullptr;

namespace {

// Ties the shared band form to the income-tax functions. The entries are matched by position, so
// their order must follow the declaration of TabelaDeFaixas; two entries with the same signature
// could be swapped without a compile error.
const TabelaDeFaixas tabelairf{"irf",
                               &Tdm::irf,
                               "ucadirf",
                               ultimafaixairf,
                               conferirlimiteirf,
                               conferirfaixairf,
                               camposfaixairf,
                               gravarfaixairf,
                               excluirfaixasirf,
                               perguntacomplemento};

} // namespace

Tfcadirf::Tfcadirf(QWidget* parent)
    : FormularioDeFaixas(
          parent, tabelairf,
          {{"IRFVIN", "De", 120}, {"IRFVAL", "Até", 120}, {"IRFPER", "Pctl", 80}, {"IRFDED", "Dedução", 100}}) {
    setObjectName("fcadirf");
    setWindowTitle("TABELA DE IMPOSTO DE RENDA (" + mesdacompetencia(atual().competenciaatual) + ")");
    resize(680, 420);
    // A second name for the base form's own deduction editor, not another widget.
    vdeducao = deducao_;
    QGridLayout* g = montarcomplementares(5);
    // Creates the three fields and stores them in the members passed by reference. They are null
    // until then, so nothing may show complements before this step.
    camposcomplementoirf(complementares, g, minimoirf, dependenteirf, adicional);
    concluir();
}

Tfcadirf::~Tfcadirf() {
    // The global is cleared only if it still points to this window, so destroying an older
    // instance does not drop a newer one.
    if (fcadirf == this) fcadirf = nullptr;
}

void Tfcadirf::mostrarcomplementos(const IndicesMensais& indices) {
    mostrarcomplementoirf(indices, minimoirf, dependenteirf, adicional);
}

void Tfcadirf::dadoscomplementaresClick() {
    abrirmodulo(firfcmp, this);
}

// ---- complements --------------------------------------------------------------------------------

Tfirfcmp::Tfirfcmp(Tfcadirf* dono)
    : FormularioDeComplementos(dono, "firfcmp", "  COMPLEMENTO IRF", "uirfcmp"), dono_(dono) {
    auto* l = new QGridLayout(this);
    camposcomplementoirf(this, l, minimoirf, dependenteirf, adicional);
    // The additional deduction cannot be typed, as the save writes it as zero.
    adicional->setEnabled(false);
    // The owner may be null, in which case the fields keep the values they were created with.
    if (dono_) {
        minimoirf->setValor(dono_->minimoirf->valor());
        dependenteirf->setValor(dono_->dependenteirf->valor());
    }
    // Taken after the owner's values are copied and before the user can type. Taken earlier, it
    // would hold the initial values, and the save would compare the database with something the
    // user never saw.
    lido_ = {minimoirf->valor(), dependenteirf->valor()};
    concluir(l, 2, 2);
}

Refusals Tfirfcmp::conferircomplementos() const {
    // Stops at the first negative value and names its widget in the refusal, so the object names
    // given when the fields were created matter here. Zero is accepted.
    for (const CampoValor* c : {minimoirf, dependenteirf})
        if (c->valor().isNegative())
            return {{"O Mínimo de Retenção e os Descontos do Imposto de Renda Não Podem Ser Negativos", c->objectName()}};
    return {};
}

void Tfirfcmp::gravarcomplementos() {
    // Sends both the snapshot and the current values, which lets the write tell a change by this
    // user from one made meanwhile by another.
    gravarcomplementoirf(dm->zco, atual().competenciaatual, lido_, {minimoirf->valor(), dependenteirf->valor()});
}

// Brings the owner's fields in line with what was saved, including the zero of the additional
// deduction, without reading the month again.
void Tfirfcmp::devolveraodono() {
    if (!dono_) return;
    dono_->minimoirf->setValor(minimoirf->valor());
    dono_->dependenteirf->setValor(dependenteirf->valor());
    dono_->adicional->setValor(Money());
}

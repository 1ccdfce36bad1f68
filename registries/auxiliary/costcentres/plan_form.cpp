/*
 * Edits the name and mask of one plan. The caller chooses the mode through
 * atual().codigoselecionado: 0 draws a new code, any other value loads that plan and keeps the
 * values read, so that the save can detect a change made by another user. Saving trims, checks,
 * asks and writes, and the form closes only after a successful write.
 */
#include "registries/auxiliary/costcentres/plan_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"
#include "registries/auxiliary/costcentres/cost_centres.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfcadcc0* fcadcc0 = nullptr;

namespace {
const char* const unidade = "ucadcc0";
}

Tfcadcc0::Tfcadcc0(QWidget* parent) : ModalForm("fcadcc0", "  CADASTRO DE CENTRO DE CUSTOS", parent) {
    setGlobal(fcadcc0);
    // Never shown: it carries the plan's code from the first display to the save.
    cc0cod = new QLineEdit(this);
    cc0cod->setObjectName("cc0cod");
    cc0cod->hide();
    cc0nom = novocampo(this, "cc0nom", 30, "A1");
    cc0mcc = novocampo(this, "cc0mcc", 30);
    BtnColor1 = new QPushButton("[F4] Gravar", this);
    BtnColor1->setObjectName("BtnColor1");
    auto* ajuda = new QLabel(
        "     Utilize pequena descrição para nome do modelo do Centro de Custos.\n"
        "     A mascara define os níveis: o primeiro nível já conta, cada \".\" acrescenta um nível e os \"9\"\n"
        "     entre os pontos dão os dígitos (e o número de contas) do nível.\n"
        "     Mascara --> 9.999.999 <-- define 3 níveis a serem considerados sendo,\n"
        "     o primeiro com 9 contas e o segundo e o terceiro com 999 contas cada.",
        this);
    auto* g = new QGridLayout(this);
    colocarcomlegenda(g, 0, 0, "Descrição do Modelo", cc0nom);
    colocarcomlegenda(g, 0, 1, "Mascara do Modelo", cc0mcc);
    g->addWidget(ajuda, 2, 0, 1, 2);
    g->addWidget(BtnColor1, 3, 1);
    connect(BtnColor1, &QPushButton::clicked, this, &Tfcadcc0::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(cc0nom);
}

void Tfcadcc0::primeiraExibicao() {
    const int codigo = atual().codigoselecionado;
    if (codigo == 0) {
        try {
            // The code is drawn when the form opens, in a write transaction of its own. Closing
            // without saving therefore uses up a number.
            cc0cod->setText(QString::number(runWrite(dm->zco, [] { return novoplano(dm->zco); })));
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    } else {
        cc0cod->setText(QString::number(codigo));
        Dataset q(dm->zco);
        q.setSql("select * from cc0 where cc0cod=:cod ");
        q.setParam("cod", codigo);
        if (abrirconsulta(q, unidade, this) && !q.isEmpty()) {
            cc0nom->setText(q.field("cc0nom").asString());
            cc0mcc->setText(q.field("cc0mcc").asString());
            // Keeps the stored values for comparison at the save. For a new plan lido_ is not
            // filled, and gravarplano takes that as the sign to insert.
            lido_ = loadedRecord(camposplano(), q);
        }
        // The mask is fixed once the plan has accounts.
        try {
            cc0mcc->setReadOnly(planocomcontas(dm->zco, codigo));
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
        // Comes after both reads, the plan's row and the check for accounts.
        dm->zco.endRead();
    }
    cc0nom->setFocus();
}

void Tfcadcc0::gravarClick() {
    // The trimmed texts go back into the fields, so what is checked, shown and saved is the same.
    // A name made only of spaces becomes empty and is refused.
    cc0nom->setText(cc0nom->text().trimmed());
    cc0mcc->setText(cc0mcc->text().trimmed());
    const Refusal r = verificarplano(cc0nom->text(), cc0mcc->text());
    if (!r.message.isEmpty()) {
        mostrarrecusas({r});
        return;
    }
    if (!confirmar(atual().titulosistema, "Confirma Inserir / Atualizar o Centro de Custos?")) return;
    const int codigo = cc0cod->text().toInt();
    // On failure, for example when another user changed the plan meanwhile, the form stays open
    // with the typed values.
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { gravarplano(dm->zco, codigo, cc0nom->text(), cc0mcc->text(), lido_); }))
        accept();
}

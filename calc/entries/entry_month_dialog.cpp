/*
 * Asks for another entry month in a small dialog and accepts it only when it is not before the
 * current competence. The button checks that the field holds a month; the comparison with the
 * competence comes after the dialog has closed, so a month refused there is not corrected in place
 * but has to be asked for again.
 */
#include "calc/entries/entry_month_dialog.h"

#include "calc/entries/entry_rules.h"
#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tfdigcomp* fdigcomp = nullptr;

Tfdigcomp::Tfdigcomp(QWidget* parent)
    : ModalForm("fdigcomp", "   COMPETÊNCIA PARA LANÇAMENTOS", parent), opcoes(this) {
    setGlobal(fdigcomp);
    auto* campos = new QGridLayout;
    opcoes.build(campos, {monthOption("mes", "Mês e Ano")}, 1);
    mes = opcoes.widget<CampoMes>("mes");
    mes->setDate(atual().competenciaatual);
    atualizar = new QPushButton("Atualizar", this);
    atualizar->setObjectName("atualizar");
    // A month that is no month is refused with its field named; the dialog stays open.
    connect(atualizar, &QPushButton::clicked, this, [this] {
        if (mostrarrecusas(opcoes.check())) accept();
    });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(atualizar);
    setHome(mes);
}

Tfdigcomp::~Tfdigcomp() = default;

QDate Tfdigcomp::mesescolhido() const {
    // Brought to the first day because entries are stored and looked up by an exact date, not by a
    // month range.
    return primeirodiadomes(mes->date());
}

std::optional<QDate> escolhermesdigitacao(QWidget* formulario) {
    Tfdigcomp dialogo(formulario);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    const QDate escolhido = dialogo.mesescolhido();
    if (const auto recusa = verificarmesdigitacao(escolhido, atual().competenciaatual, QString())) {
        mensagem(atual().titulosistema, recusa->message);
        return std::nullopt;
    }
    return escolhido;
}

#include "calc/entries/entry_month_dialog.h"

#include "calc/entries/entry_rules.h"
#include "frame/core/current_values.h"
#include "frame/routines/date_routines.h"
#include "frame/services/messages.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfdigcomp* fdigcomp = nullptr;

Tfdigcomp::Tfdigcomp(QWidget* parent) : ModalForm("fdigcomp", "   COMPETÊNCIA PARA LANÇAMENTOS", parent) {
    setGlobal(fdigcomp);
    auto* rotulo = new QLabel("Mês e Ano", this);
    mes = new QDateEdit(this);
    mes->setObjectName("mes");
    mes->setDisplayFormat("MM/yyyy");
    mes->setDate(atual().competenciaatual);
    rotulo->setBuddy(mes);
    atualizar = new QPushButton("Atualizar", this);
    atualizar->setObjectName("atualizar");
    connect(atualizar, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo);
    l->addWidget(mes);
    l->addWidget(atualizar);
    setHome(mes);
}

Tfdigcomp::~Tfdigcomp() = default;

QDate Tfdigcomp::mesescolhido() const {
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

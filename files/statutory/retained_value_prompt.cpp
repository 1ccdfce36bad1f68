/*
 * Builds a one-field modal window with two ways out: the button accepts after conferirvalores
 * passes, and Esc rejects without that check.
 */
#include "files/statutory/retained_value_prompt.h"

#include "frame/fields/typed_fields.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfretnfi* fretnfi = nullptr;

Tfretnfi::Tfretnfi(QWidget* parent) : ModalForm("fretnfi", "  RETENÇÃO NF   (SALDO ANTERIOR)", parent) {
    setGlobal(fretnfi);
    auto* rotulo = new QLabel("Valor Retido (Anterior)", this);
    valoranterior = new CampoValor(this, ",0.00");
    valoranterior->setObjectName("valoranterior");
    rotulo->setBuddy(valoranterior);
    prosseguir = new QPushButton("Prosseguir", this);
    prosseguir->setObjectName("prosseguir");
    // Without this, Enter in the amount field could press the button, since push buttons in a
    // dialog are auto-default.
    prosseguir->setAutoDefault(false);
    connect(prosseguir, &QPushButton::clicked, this, &Tfretnfi::prosseguirClick);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotulo);
    l->addWidget(valoranterior);
    l->addWidget(prosseguir);
    setHome(valoranterior);
    setEsc([this] { reject(); });
}

Tfretnfi::~Tfretnfi() = default;

void Tfretnfi::prosseguirClick() {
    // A failed check leaves the window open.
    if (!conferirvalores()) return;
    accept();
}

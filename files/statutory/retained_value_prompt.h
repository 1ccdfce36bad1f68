#pragma once
#include "frame/forms/modal_form.h"

class CampoValor;
class QPushButton;

// "  RETENÇÃO NF   (SALDO ANTERIOR)": asks for the previous retained invoice balance. The caller creates
// it, sets `valoranterior`, runs exec() and reads `valoranterior` when it was accepted; "Prosseguir"
// accepts, Esc closes it unconfirmed. An amount that does not read as one is refused at "Prosseguir".
class Tfretnfi : public ModalForm {
    Q_OBJECT
public:
    explicit Tfretnfi(QWidget* parent = nullptr);
    ~Tfretnfi() override;

    CampoValor* valoranterior = nullptr; // ",0.00"
    QPushButton* prosseguir = nullptr;

    void prosseguirClick();
};
extern Tfretnfi* fretnfi;

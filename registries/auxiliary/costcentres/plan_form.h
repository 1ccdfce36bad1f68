#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/modal_form.h"

class QLineEdit;
class QPushButton;
class TCampos;

// "  CADASTRO DE CENTRO DE CUSTOS": the editor of one cost-centre plan, its name and mask, opened with
// atual().codigoselecionado (0 for a new plan).
class Tfcadcc0 : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcc0(QWidget* parent = nullptr);

    QLineEdit* cc0cod = nullptr; // hidden
    TCampos* cc0nom = nullptr;
    TCampos* cc0mcc = nullptr;
    LoadedRecord lido_; // the plan as read on opening; empty for a new one
    QPushButton* BtnColor1 = nullptr;

    void gravarClick();

protected:
    void primeiraExibicao() override;
};

extern Tfcadcc0* fcadcc0;

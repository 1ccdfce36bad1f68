#pragma once
#include "calc/termination/termination_run.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

class QPushButton;

// "   CANCELAMENTO AVISO PRÉVIO": the cancellation of a notice already sent to eSocial. It takes the
// date and the reason, checks the date against the termination and, confirmed, undoes the calculation
// keeping the date and the reason for the eSocial event. It works on the worker handed to it.
class Tfcancavp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcancavp(QWidget* parent = nullptr);

    void setTrabalhador(const TrabalhadorEmRescisao& trabalhador) { trabalhador_ = trabalhador; }
    void gravarClick(); // F4, "[F4] Gravar"
    bool desfeito() const { return desfeito_; }

    OptionForm campos;
    CampoData* resdca = nullptr;
    TQzComboBox* resmca = nullptr;
    QPushButton* botao1 = nullptr;

private:
    TrabalhadorEmRescisao trabalhador_;
    bool desfeito_ = false;
};
extern Tfcancavp* fcancavp;

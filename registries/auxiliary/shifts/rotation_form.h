#pragma once
#include "frame/forms/modal_form.h"
#include "registries/auxiliary/shifts/rotation_schedule.h"

class QPushButton;
class TCampos;

// "  MONTAGEM DE ESCALA DE REVESAMENTO": builds the rotation schedule of the selected shift
// (dm2->turnos) for the competence, in one transaction with the deletion of the month's days.
class Tfescala : public ModalForm {
    Q_OBJECT
public:
    explicit Tfescala(QWidget* parent = nullptr);

    TCampos* trabalhadas = nullptr;
    TCampos* descanso = nullptr;
    TCampos* primeira = nullptr;
    TCampos* intervalo = nullptr;
    TCampos* segunda = nullptr;
    TCampos* diainicial = nullptr;
    TCampos* horainicial = nullptr;
    TCampos* diasparafolga = nullptr;
    TCampos* antesdafolga = nullptr;
    TCampos* intpendente = nullptr;
    QPushButton* BtnColor1 = nullptr;

    // The form's fields kept while it is open.
    PeriodoDaEscala periodo;
    QDateTime ultimotrabalhado;

    CamposDaEscala campos() const;
    // "&Gravar".
    void gravarClick();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Leaving a length or the start hour: the time completed with zeros, or the error and the focus back.
    void completar(TCampos* campo);
};

extern Tfescala* fescala;

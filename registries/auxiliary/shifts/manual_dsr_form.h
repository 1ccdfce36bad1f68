#pragma once
#include "frame/forms/modal_form.h"

class QPushButton;
class TCampos;
enum class AlcanceDsr;

// "  DSR MANUAL": the DSR percentage typed by hand for the selected shift (dm2->turnos), for all the
// employer's shifts, for its rotation shifts or for the rotation shifts of every employer the user may
// open.
class Tfdsrman : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdsrman(QWidget* parent = nullptr);

    TCampos* percentual = nullptr;
    QPushButton* gravar = nullptr;
    QPushButton* gravartodos = nullptr;
    QPushButton* gravarrevesamento = nullptr;
    QPushButton* gravarrevesamentotodas = nullptr;

    void gravarClick(AlcanceDsr alcance);

protected:
    void primeiraExibicao() override;
};

extern Tfdsrman* fdsrman;

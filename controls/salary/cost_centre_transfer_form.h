#pragma once
#include "controls/salary/cost_centre_transfer.h"
#include "frame/forms/modal_form.h"

class QPushButton;
class TCampos;
class TQzComboEdit;

// "   TRANSFERÊNCIA ENTRE CENTRO DE CUSTOS  (GERAL)": every worker of one cost centre to another.
class Tfcenpcc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcenpcc(QWidget* parent = nullptr);
    ~Tfcenpcc() override;

    TQzComboEdit* centro = nullptr;
    TQzComboEdit* centro2 = nullptr;
    CentroDeCustos origem;  // funpcc, functa, tomtip
    CentroDeCustos destino; // funpcc2, functa2, tomtip2
    TCampos* motivo1 = nullptr;
    QPushButton* transferir = nullptr;

    void transferirClick();

private:
    void escolher(TQzComboEdit* campo, CentroDeCustos& centro);
};
extern Tfcenpcc* fcenpcc;

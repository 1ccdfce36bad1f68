#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

#include <QDate>

class QPushButton;
class TCampos;
class TQzComboBox;

// "  MENSAGEM DO RECIBO": the two message lines every payslip of the month prints and the two greeting
// switches, kept in the month's row of ime. F4 saves (inserting the row the first time); a failed save
// is rolled back and shown, and the dialog stays open.
class Tfmensrec : public ModalForm {
    Q_OBJECT
public:
    // `mes` is the payslip month of the option form.
    explicit Tfmensrec(QWidget* parent = nullptr);

    QDate mes;
    TCampos* mensagem1 = nullptr;
    TCampos* mensagem2 = nullptr;
    TQzComboBox* ind_mtt = nullptr;
    TQzComboBox* ind_mda = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void gravar();

protected:
    void primeiraExibicao() override;

private:
    RecordForm kit_;
};
extern Tfmensrec* fmensrec;

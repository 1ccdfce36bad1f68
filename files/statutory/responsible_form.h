#pragma once
#include "files/statutory/responsible.h"
#include "frame/forms/modal_form.h"

class QLineEdit;
class QPushButton;
class TLabel1;
class TQzComboBox;
class TQzComboEdit;

// "  RESPONSÁVEL ÚNICO": the registry of `rsp`, opened through abrirmodulo. Nothing is returned: the
// caller reads "select * from rsp " afterwards.
class Tfcadresp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadresp(QWidget* parent = nullptr);
    ~Tfcadresp() override;

    TLabel1* empras = nullptr;
    TLabel1* empctc = nullptr;
    QLineEdit* empndr = nullptr; // dd/MM/yyyy
    TLabel1* empdra = nullptr;
    TLabel1* empfra = nullptr;
    TQzComboBox* emptip = nullptr; // "CNPJ", "CEI", "CPF"
    TLabel1* emprcp = nullptr;
    TLabel1* empcra = nullptr;
    TLabel1* empere = nullptr;
    TLabel1* empnre = nullptr;
    TLabel1* empbre = nullptr;
    TQzComboEdit* empcmr = nullptr;
    TLabel1* empcre = nullptr;
    TLabel1* empufr = nullptr;
    TLabel1* empcer = nullptr;
    TLabel1* empemr = nullptr;
    QPushButton* gravar = nullptr; // "[F4] - Gravar"

    // The fields as they stand.
    DadosResponsavel dados() const;
    // "[F4] - Gravar": checks, asks, saves and, when asked, copies into every establishment.
    void gravarClick();
    // The municipality picker behind "Municipio (Ibge)".
    void pesquisarmunicipio();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregar();
};

extern Tfcadresp* fcadresp;

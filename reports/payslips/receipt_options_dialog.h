#pragma once
#include "frame/forms/modal_form.h"

#include <QDate>

#include <optional>

class CampoData;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCampos;

// The texts of the self-employed receipt that the option form keeps (hidden there) and the receipt
// options dialog edits.
struct TextosDoRecibo {
    QString descritivorpa = "servicos diversos";
    QString outroscreditos = "||  - OUTROS CRÉDITOS";
    QString outrosdebitos = "V  - OUTROS DÉBITOS";
};

// "   RECIBO PAGAMENTO AUTONOMOS": the receipt date, the model of the signature list and the three texts
// of the self-employed receipt, asked before the receipts and signature lists print. Every change of a
// text goes at once into `textos`, so what was typed stays even when the dialog is cancelled.
// "&Prosseguir" gives 1, Esc 2.
class Tfopcrpa : public ModalForm {
    Q_OBJECT
public:
    Tfopcrpa(TextosDoRecibo& textos, QWidget* parent = nullptr);

    CampoData* datarelatorio = nullptr;
    QRadioButton* listasimples = nullptr;   // opcaomodelo 0 "Lista Simples"
    QRadioButton* listadetalhada = nullptr; // opcaomodelo 1 "Lista Detalhada"
    QLineEdit* descritivorpa = nullptr;
    TCampos* outroscreditos = nullptr;
    TCampos* outrosdebitos = nullptr;
    QPushButton* BtnColor1 = nullptr;

    int opcaomodelo() const;
    void setOpcaomodeloEnabled(bool on);
    std::optional<QDate> data() const;

private:
    TextosDoRecibo& textos_;
};
extern Tfopcrpa* fopcrpa;

// Whether a print command asks the receipt options first: the signature list (model 4), the two
// receipts with a description (the services' one too, which would otherwise print a stale date), the
// self-employed and carriers.
bool pedeopcoesdorecibo(int selecao, int modelo, const QString& textodomodelo);

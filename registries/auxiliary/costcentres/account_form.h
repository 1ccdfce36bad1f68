#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QLineEdit;
class QPushButton;
class TCampos;
class TQzComboBox;
class TQzComboEdit;
struct EscolhaCep;
struct RespostaCep;

// "   CADASTRO DO CENTRO DE CUSTOS": the editor of one account of a cost-centre plan (planodaconta), a
// new one (atual().codigoselecionado 0, proposed after contaanterior) or the one of that number. The
// code follows the plan's mask and needs its ancestors; an account of the last level records a
// service taker's data.
class Tfcadpcc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadpcc(QWidget* parent = nullptr);

    QString mascaradomodelo;
    int niveldomodelo = 1;
    QLineEdit* cc0cod = nullptr; // hidden
    QLineEdit* pcccod = nullptr; // hidden
    TCampos* pcccta = nullptr;
    TCampos* pccnom = nullptr;
    TQzComboBox* tomtip = nullptr;
    TQzComboBox* tomcad = nullptr;
    TQzComboEdit* tomcep = nullptr;
    QPushButton* BtnColor1 = nullptr;

    RecordForm& kit() { return kit_; }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }

    // Leaving the account field: the checks of the code; false when refused (the focus goes back).
    bool sairdaconta();
    // The kind chosen: the taker's fields follow it.
    void tipoalterado();
    void gravarClick();
    void aplicarcep(const EscolhaCep& escolha);
    // Leaving the postal code: the direct look-up when it has 8 characters and the street is empty.
    void sairdocep();
    void aplicarenderecos(const RespostaCep& resposta);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void habilitartomador(bool ultimonivel);
    void pesquisar(const QString& palavra, const QString& campo, const QString& coluna);
    bool novo() const;

    RecordForm kit_;
    bool ultimonivel_ = false;
};

extern Tfcadpcc* fcadpcc;

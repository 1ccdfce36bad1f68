#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/forms/record_form.h"
#include "frame/report/report_document.h"
#include "reports/payslips/guides/darf_guide.h"

#include <QDate>

class CampoData;
class CampoInteiro;
class CampoValor;
class QAction;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCampos;
class TQzComboBox;

// "DARF - DOCUMENTO DE ARRECADAÇÃO DE RECEITAS FEDERAIS": the month's DARF guides from sp_darf, listed
// when the focus enters "Dados Para Darf" and kept in memory while it stays there (the due date, fine and
// interest that "Gravar" stores are never written), F10 printing them; the manual guide typed in "Darf -
// Manual"; Ctrl+C and Ctrl+D the income-tax conference listings. Opened through abrirmodulo.
class Tfrelirf : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelirf(QWidget* parent = nullptr);
    ~Tfrelirf() override;

    OptionForm barra;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* opcao = nullptr;
    TQzComboBox* nivel = nullptr;
    TQzComboBox* unificar = nullptr;
    TQzComboBox* ordenacao = nullptr;
    QLineEdit* cgcdaempresa = nullptr;

    QGroupBox* dadosdarf = nullptr;
    CampoData* vencimento = nullptr;
    CampoValor* multadarf = nullptr;
    CampoValor* jurosdarf = nullptr;
    QPushButton* gravar = nullptr;
    QTableWidget* RxDBGrid1 = nullptr;

    QGroupBox* darfmanual = nullptr;
    TCampos* nomedaempresa = nullptr;
    TCampos* fonedaempresa = nullptr;
    TCampos* periodoapuracao = nullptr;
    TCampos* vcnpjm = nullptr;
    CampoInteiro* codigodadarf = nullptr;
    TCampos* referencia = nullptr;
    TCampos* dtvencimento = nullptr;
    CampoValor* vlrprincipal = nullptr;
    CampoValor* vlrmulta = nullptr;
    CampoValor* vlrjuros = nullptr;
    CampoValor* valortotal = nullptr;
    TCampos* obs1 = nullptr;
    TCampos* obs2 = nullptr;
    QPushButton* BtnColor1 = nullptr;

    QAction* imprimirdarf = nullptr;
    QAction* imprimirconferencia = nullptr;
    QAction* imprimirmodelo2 = nullptr;
    QAction* selecionarempresa = nullptr;

    QDate mesdadarf; // first day of the guides' month
    EmpresaDaDarf empresa;
    // The generated guides, open while the focus is in "Dados Para Darf".
    bool darfaberta() const { return aberta_; }
    const QList<GuiaDarf>& guias() const { return guias_; }
    int guiaatual() const;

    // Entering "Dados Para Darf": the unification check, the pending PIS, the guides from sp_darf and the
    // warning of a pending amount outside the first level. False when the database failed (shown).
    bool gerarguias();
    // Leaving it: the guides are dropped, fine and interest back to zero.
    void fecharguias();
    void gravarguiaatual();
    void entrarnomanual();
    // What F10 and "Imprimir Manual" preview. Throws DatabaseError.
    ReportDocument documentodadarf() const;
    ReportDocument documentomanual() const;
    // What Ctrl+C and Ctrl+D preview; an empty document when there is nothing to print (the message, if
    // any, already shown). Throws DatabaseError.
    ReportDocument documentomodeloi();
    ReportDocument documentomodeloii();
    void imprimirguias();
    void imprimirmanual();
    void imprimirmodeloi();
    void imprimirmodeloii();
    void outraempresa();
    void mesmudou();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregarempresa(bool digitos);
    void opcaomudou();
    void mostrarguia();
    void somarmanual();
    void voltar();
    ParametrosDaDarf parametros(int opc) const;

    RecordForm manual_;
    QList<GuiaDarf> guias_;
    bool aberta_ = false;
    bool nomanual_ = false;
    bool gravando_ = false;
};
extern Tfrelirf* frelirf;

#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCampos;
class TQzComboBox;
class TQzComboEdit;
struct EscolhaCep;
struct EscolhaFpas;

// "   CADASTRO DE LOTAÇÕES TRIBUTÁRIAS": the editor of one tax lotation of the current employer, opened
// with atual().codigoselecionado (0 for a new one), with the lotation's judicial processes on
// contributions to other entities and funds on its second tab.
class Tfcadlotacao : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadlotacao(QWidget* parent = nullptr);
    ~Tfcadlotacao() override;

    QTabWidget* paginas = nullptr;
    QWidget* dadoscadastrais = nullptr;
    QWidget* processosjudiciais = nullptr;

    QLineEdit* codlotacao = nullptr; // read-only
    TQzComboEdit* tplotacao = nullptr;
    QLineEdit* nomelotacao = nullptr;
    TQzComboBox* tpinsc = nullptr;
    TCampos* nrinsc = nullptr;
    TCampos* nmrazao = nullptr;
    TQzComboEdit* fpas = nullptr;
    QLineEdit* codtercs = nullptr; // from the Fpas picker
    TCampos* codtercssusp = nullptr;
    TQzComboBox* tpinsccontrat = nullptr;
    TCampos* nrinsccontrat = nullptr;
    TQzComboBox* tpinscprop = nullptr;
    TCampos* nrinscprop = nullptr;
    TQzComboEdit* cep = nullptr;
    TQzComboEdit* tplograd = nullptr;
    QLineEdit* nomelogr = nullptr;
    TCampos* dsclograd = nullptr;
    TCampos* nrlograd = nullptr;
    TCampos* complemento = nullptr;
    TCampos* bairro = nullptr;
    TQzComboEdit* codmunic = nullptr;
    QLineEdit* cidade = nullptr;
    QLineEdit* uf = nullptr;
    QPushButton* gravar1 = nullptr;

    Dataset processos;
    DataGrid* gridprocessos = nullptr;
    QGroupBox* painelprocesso = nullptr;
    QLineEdit* codigoprocesso = nullptr; // hidden
    TCampos* codterc = nullptr;
    TQzComboEdit* nrprocjud = nullptr;
    QPushButton* gravar2 = nullptr;
    QAction* inserirprocesso = nullptr;
    QAction* alterarprocesso = nullptr;
    QAction* excluirprocesso = nullptr;

    // The handlers, public so that the tests act as the buttons, menus and pickers do.
    void gravar1Click();
    void gravar2Click();
    void inserirprocessoClick();
    void alterarprocessoClick();
    void excluirprocessoClick();
    void selecionardados();
    void selecionarlotacao();
    void selecionarprocessos();
    void aplicarcep(const EscolhaCep& escolha);
    void aplicarfpas(const EscolhaFpas& escolha);
    // Entering the process list disables the process panel.
    void entrarnalista();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
    void pesquisartipo();
    void pesquisarfpas();
    void pesquisarcep();
    void pesquisarlogradouro();
    void pesquisarmunicipio();
    void pesquisarprocesso();
    void mostrarprocessos(bool visivel);
    void focarcampo(const QString& campo);
    int codigo() const;

    RecordForm kit_;         // the first tab
    RecordForm kitprocesso_; // the process panel
};

extern Tfcadlotacao* fcadlotacao;

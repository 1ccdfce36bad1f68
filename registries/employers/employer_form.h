#pragma once
#include "registries/employers/employers_registry.h"

#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class Dataset;
class DataGrid;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TCampos;
class TCgcCpf;
class TQzComboBox;
class TQzComboEdit;

// "  CADASTRO EMPREGADOR - CONTRIBUINTE - ORGÃO PÚBLICO": one employer, in three tabs that are saved
// apart: identification and contact; exemption certificates with their renewal protocols; public-body
// data. Opened with atual().codigoselecionado = the employer's code, or 0 for a new employer.
class Tfcadempreg : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadempreg(QWidget* parent = nullptr);
    ~Tfcadempreg() override;

    QTabWidget* paginas = nullptr;
    QWidget* tabempregador = nullptr;
    QWidget* tabisencao = nullptr;
    QWidget* taborgao = nullptr;

    // First tab.
    QLineEdit* codigo = nullptr;
    TCampos* nrinsc = nullptr;
    TQzComboBox* tpinsc = nullptr;
    TCgcCpf* transmissor = nullptr;
    TQzComboBox* tipoempregador = nullptr;
    TCampos* nmrazao = nullptr;
    TQzComboEdit* natjurid = nullptr;
    QLineEdit* nomenatjurid = nullptr;
    TQzComboBox* indsitpj = nullptr;
    TQzComboBox* indsitpf = nullptr;
    TQzComboEdit* nomeplano = nullptr; // the chart of cost centres, look-up only
    QLineEdit* emppcc = nullptr;
    TQzComboEdit* nomeclasstrib = nullptr; // look-up only
    QLineEdit* classtrib = nullptr;
    TQzComboBox* emprir = nullptr;
    TQzComboBox* dpagto = nullptr; // not shown
    TQzComboBox* indcoop = nullptr;
    TQzComboBox* indconstr = nullptr;
    TQzComboBox* inddesfolha = nullptr;
    TQzComboBox* indoptregeletron = nullptr;
    TQzComboBox* indented = nullptr;
    TQzComboBox* indett = nullptr;
    TCampos* nrregett = nullptr;
    TCampos* nmctt = nullptr;
    TCampos* cpfctt = nullptr;
    TCampos* dddfone = nullptr;
    TCampos* fonefixo = nullptr;
    TCampos* dddcelular = nullptr;
    TCampos* fonecel = nullptr;
    QLineEdit* email = nullptr;
    QPushButton* gravar = nullptr;

    // Second tab.
    DataGrid* gradecertificados = nullptr;
    QGroupBox* painelcertificado = nullptr;
    QLineEdit* codcertificado = nullptr; // hidden
    TCampos* ideminlei = nullptr;
    TCampos* nrcertif = nullptr;
    TQzComboEdit* dtemiscertif = nullptr;
    TQzComboEdit* dtvenccertif = nullptr;
    TQzComboEdit* dtdoucertificado = nullptr;
    TCampos* pagdoucertificado = nullptr;
    QPushButton* gravarcertificado = nullptr;
    DataGrid* gradeprotocolos = nullptr;
    QGroupBox* painelprotocolo = nullptr;
    QLineEdit* codprotocolo = nullptr; // hidden: the certificate's code
    QLineEdit* seqprotocolo = nullptr; // hidden
    TCampos* nrprotrenov = nullptr;
    TQzComboEdit* dtprotrenov = nullptr;
    TQzComboEdit* dtdouprotocolo = nullptr;
    TCampos* pagdouprotocolo = nullptr;
    QPushButton* gravarprotocolo = nullptr;
    QMenu* menucertificados = nullptr;
    QAction* inserircertificado = nullptr;
    QAction* alterarcertificado = nullptr;
    QAction* excluircertificado = nullptr;
    QMenu* menuprotocolos = nullptr;
    QAction* inserirprotocolo = nullptr;
    QAction* alterarprotocolo = nullptr;
    QAction* excluirprotocolo = nullptr;

    // Third tab.
    TCampos* nrsiafi = nullptr;
    TQzComboBox* ideefr = nullptr;
    TCampos* cnpjefr = nullptr;
    TCampos* nmente = nullptr;
    TQzComboEdit* codmunic = nullptr; // look-up only
    QLineEdit* nomemunic = nullptr;
    QLineEdit* uf = nullptr;
    TQzComboBox* indrpps = nullptr;
    TQzComboBox* subteto = nullptr;
    TCampos* vrsubteto = nullptr;
    TQzComboBox* indacordoisenmulta = nullptr;
    QPushButton* gravarorgao = nullptr;

    Dataset* empregador = nullptr;
    Dataset* certificados = nullptr;
    Dataset* protocolos = nullptr;

    // The proceed flag of the checks of a save.
    bool prosseguir = true;

    // The code of the employer shown (0 while it is new).
    int codigoeditado() const;
    empregadores::DadosEmpregador dadosdatela() const;
    empregadores::DadosOrgaoPublico dadosdoorgao() const;

    // The handlers (public for the tests, as the keys and buttons call them).
    void selecionardados();
    void nrinscSaida();
    void atualizartipoempregador();
    void gravarClick();
    void abrircertificados();
    void inserircertificadoClick();
    void alterarcertificadoClick();
    void excluircertificadoClick();
    void gravarcertificadoClick();
    void inserirprotocoloClick();
    void alterarprotocoloClick();
    void excluirprotocoloClick();
    void gravarprotocoloClick();
    void mostrarorgaopublico();
    void gravarorgaoClick();
    void desabilitarpaineis();
    // F4: the save of the tab shown.
    void gravarpaginaatual();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
    void mostrarfalhas(const Refusals& falhas);
    QWidget* campo(const QString& nome) const;
    void travarinscricao();
    void abrirprotocolos();
    void pesquisarnatureza();
    void pesquisarclassificacao();
    void pesquisarplano();
    void pesquisarmunicipio();
    void lerorgaopublico();
    void falhou(const std::exception& e, QWidget* foco);

    // The first tab's fields, and the employer's row as the tab read it: its save writes over it.
    RecordForm kitempregador_;
    // The public-body tab's fields, and the row as the tab read it.
    RecordForm kitorgao_;
    // The second tab's panels: a certificate and a renewal protocol.
    RecordForm kitcertificado_;
    RecordForm kitprotocolo_;
};

extern Tfcadempreg* fcadempreg;

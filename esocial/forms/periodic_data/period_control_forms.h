#pragma once
// The screens of the period control events of the current employer and competence: the request of the
// totalization for payment in contingency (S-1295) and the closing or reopening of the periodic events
// (S-1299, S-1298). Each selects the employer's identification, contact and the state of an earlier
// request and holds the eSocial component configured for the periodic events, through which its event
// is generated and sent as a batch of periodic events and its status queried.
#include "esocial/generation/period_control_builders.h"
#include "frame/data/dataset.h"
#include "frame/core/ini_file.h"
#include "frame/forms/modal_form.h"

#include <QDate>

class CampoMes;
class GrupoRadioESocial;
class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TVkteSocial;

// The employer's contact and the state of its request, for the month, kind of period and option.
struct SelecaoDoPeriodo {
    bool achou = false; // the employer is live
    QString nmctt, cpfctt, dddfone, fonefixo, email, protocolo;
    bool temtabela = false;
    int evtremun = 0, evtpgtos = 0, evtaqprod = 0, evtcomprod = 0, evtcontratavnp = 0, evtinfocomplper = 0;
    int compsemmovto = 0;
    // Any of the five contact fields empty.
    bool incompleto() const;
};
// S-1295 (opcao: 1 a rectification).
SelecaoDoPeriodo selecionarcontingencia(Connection& c, int empreg, const QDate& mes, int calculo, int opcao);
// S-1299 (opcao 0) or S-1298 (1).
SelecaoDoPeriodo selecionarfechamento(Connection& c, int empreg, const QDate& mes, int calculo, int opcao);

class TelaDoPeriodo : public ModalForm {
    Q_OBJECT
public:
    TelaDoPeriodo(const QString& nome, const QString& legenda, const QString& unidade, QWidget* parent,
                  const QString& pastaprograma);

    CampoMes* mesinformado = nullptr;
    GrupoRadioESocial* indapuracao = nullptr;
    QLineEdit* nmctt = nullptr;
    QLineEdit* cpfctt = nullptr;
    QLineEdit* dddfone = nullptr;
    QLineEdit* fonefixo = nullptr;
    QLineEdit* email = nullptr;
    GrupoRadioESocial* selecao = nullptr;
    QComboBox* ambiente = nullptr;
    QComboBox* formaemissao = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* mmoRet = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* mmoStatus = nullptr;
    QPushButton* botaogerar = nullptr;
    QPushButton* consultastatus = nullptr;
    QAction* selecionarempregador = nullptr;
    TVkteSocial* eSocial = nullptr;
    SelecaoDoPeriodo selecionado;

    void limparmemos();
    // Runs the selection; a database failure shows the error window and the screen stays.
    bool selecionar();
    // F7: the employer picker, and the selection again when the employer changed.
    void escolherempregador();
    // "&Gerar e Enviar": the screen's event built from its choices, signed and sent (the certificate's
    // password asked once per session), the answers in the four pages.
    void gerareenviar();
    // "Gerar Consulta do Status": the batch of the period's event still awaiting its answer, queried.
    void consultarstatus();
    // The competence and kind of period of the screen, for the current employer.
    PeriodoDeControle periodo() const;

protected:
    virtual SelecaoDoPeriodo lerselecao() = 0;
    virtual void mostrarselecao();
    // The event of the screen's choices, sent; its code ("S1299") for the status query.
    virtual RelatoDoEnvio enviarevento() = 0;
    virtual QString tabeladoevento() const = 0;
    // The batch's protocol once received.
    virtual void mostrarprotocolo(const QString& protocolo) = 0;
    void primeiraExibicao() override;
    QGridLayout* campos = nullptr; // where the screens put their own fields
    QString unidade_;
};

// "   SOLICITAÇÃO DE TOTALIZAÇÃO PARA PAGAMENTO EM CONTINGÊNCIA".
class Tfcontingencia : public TelaDoPeriodo {
    Q_OBJECT
public:
    explicit Tfcontingencia(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());
    QCheckBox* retificacao = nullptr;
    QLineEdit* protocolo = nullptr; // of the earlier request not yet sent

protected:
    SelecaoDoPeriodo lerselecao() override;
    void mostrarselecao() override;
    RelatoDoEnvio enviarevento() override;
    QString tabeladoevento() const override { return QStringLiteral("S1295"); }
    void mostrarprotocolo(const QString& p) override;
};

// "   FECHAMENTO OU REABERTURA DOS EVENTOS PERIÓDICOS".
class Tffechamento : public TelaDoPeriodo {
    Q_OBJECT
public:
    explicit Tffechamento(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());
    GrupoRadioESocial* opcaodeenvio = nullptr;
    QCheckBox* evtremun = nullptr;
    QCheckBox* evtpgtos = nullptr;
    QCheckBox* evtaqprod = nullptr;
    QCheckBox* evtcomprod = nullptr;
    QCheckBox* evtcontratavnp = nullptr;
    QCheckBox* evtinfocomplper = nullptr;
    QCheckBox* compsemmovto = nullptr;
    CampoMes* meseanosemmovto = nullptr;
    QLineEdit* protocolofechamento = nullptr;

protected:
    // The six boxes and the competence without movement, as ticked.
    IndicadoresDoFechamento indicadores() const;

protected:
    SelecaoDoPeriodo lerselecao() override;
    void mostrarselecao() override;
    void primeiraExibicao() override;
    RelatoDoEnvio enviarevento() override;
    QString tabeladoevento() const override;
    void mostrarprotocolo(const QString& p) override;
};

extern Tfcontingencia* fcontingencia;
extern Tffechamento* ffechamento;

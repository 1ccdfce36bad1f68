#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <optional>

class Connection;
class DataGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// One address of the postal-code service's answer.
struct EnderecoCep {
    QString tipoLogradouro;
    QString logradouro;
    QString complemento;
    QString bairro;
    QString municipio;
    QString uf;
};

// The outcome of one look-up: on failure `erro` holds the message for the user and the list is empty;
// a code the service does not know is a success with no address. A look-up the user cancelled is no
// success and has no message.
struct RespostaCep {
    bool ok = false;
    bool cancelada = false;
    QString erro;
    QVector<EnderecoCep> enderecos;
};

// The limits of one look-up: the whole exchange with the service, and the size of its answer (a few
// hundred bytes when it is what it should be).
inline constexpr int prazoCepSegundos = 8;
inline constexpr qsizetype tamanhoMaximoRespostaCep = 64 * 1024;

// The postal-code web service (República Virtual) unless the ini file names another one.
inline constexpr const char* servicoCepPadrao = "http://cep.republicavirtual.com.br/web_cep.php";
// Key "Servico" of section "cep" of the ini file, or servicoCepPadrao when missing or empty.
QString enderecoServicoCep(const QString& arquivoIni);

// Reads the service's JSON answer ({"resultado": "1", "uf": ..., "cidade": ..., "bairro": ...,
// "tipo_logradouro": ..., "logradouro": ...}); "resultado" 0 means the code is unknown.
RespostaCep interpretarRespostaCep(const QByteArray& corpo);

// The HTTP client of the service: GET <endereco>?cep=<digits>&formato=json.
class ClienteCep {
public:
    explicit ClienteCep(QString endereco, int prazoSegundos = prazoCepSegundos);
    // Any failure (server down, HTTP error, no answer within the time limit, an answer beyond the size
    // limit, an unreadable answer) comes back as a message, never thrown. `cancelar` (by default the one
    // of the look-up running on this thread, buscarcepsemtravar) is watched during the exchange: set from
    // another thread, it ends the look-up within about a second, as a cancelled answer.
    RespostaCep buscarPorCep(const QString& cep, const std::atomic<bool>* cancelar = nullptr) const;
    const QString& endereco() const { return endereco_; }

private:
    QString endereco_;
    int prazoSegundos_;
};

// The look-up that the dialog uses; tests point it to their own server. Default: a ClienteCep on the
// address of the program's ini file.
using BuscaCep = std::function<RespostaCep(const QString& cep)>;
void definirbuscacep(BuscaCep busca); // an empty function restores the default
RespostaCep buscarcep(const QString& cep);
// Runs buscarcep on a worker thread and waits for it in an event loop, so that the windows keep
// painting and answering the keyboard and the mouse meanwhile. Setting `cancelar` (from that loop, as
// the user's Esc does) stops the look-up: every ClienteCep asked on the worker thread watches it.
RespostaCep buscarcepsemtravar(const QString& cep, std::atomic<bool>& cancelar);

// Replaces the scratch table `cep` with the addresses (texts without accents) and writes into every row
// the IBGE code of the last address's municipality when table `cmu` knows it. Runs on the connection's
// transaction; the caller commits or rolls back.
void gravarenderecoscep(Connection& conexao, const QVector<EnderecoCep>& enderecos);

// "  PESQUISA CEP": the user types a postal code, searches, and picks one of the addresses. Result:
// Accepted (1) by Enter on the grid or a double click, Rejected (2) by Esc. On Accepted the caller reads
// `numerocep` and, when its field `logradouro` is not null, the current row of `cep` (`logradouro`,
// `complemento`, `municipio`, `bairro`, `uf`, `ibgemunicipio`).
// While the service is asked the window stays live: Esc stops the look-up (and leaves the list as it
// was), closing the window stops it and closes.
class Tfpesqcep : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqcep(QWidget* parent = nullptr);
    ~Tfpesqcep() override;
    void done(int resultado) override;
    bool consultando() const { return consultando_; }

    Dataset cep; // the grid's query: "select * from cep "
    QLineEdit* numerocep = nullptr;
    QPushButton* JvSpeedButton1 = nullptr; // "&Pesquisar"
    QLabel* JvBehaviorLabel1 = nullptr;
    DataGrid* grid = nullptr;

    // "&Pesquisar": looks the typed code up and lists the answer.
    void pesquisar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QTimer* pisca_ = nullptr;
    bool consultando_ = false;
    std::atomic<bool> cancelar_{false};
    std::optional<int> fecharcom_; // closed during a look-up: the result to close with afterwards
};

extern Tfpesqcep* fpesqcep;

// What a caller takes from the dialog: `escolhido` only for OK on a row that has a street.
struct EscolhaCep {
    bool escolhido = false;
    QString cep; // the typed code
    EnderecoCep endereco;
    QString ibgemunicipio; // "" when table cmu did not know the municipality
};
EscolhaCep cepescolhido(const Tfpesqcep& dialogo, int resultado);
// Creates the dialog, shows it modally, reads the choice and frees it.
EscolhaCep escolhercep(QWidget* parent = nullptr);

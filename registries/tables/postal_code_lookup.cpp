/*
 * Looks a postal code up on a web service, stores the answer in the scratch table cep and lets the
 * user pick a row of it. pesquisar calls buscarcepsemtravar, whose worker thread runs the
 * installed look-up or a ClienteCep; interpretarRespostaCep turns the JSON into addresses,
 * gravarenderecoscep writes them and the grid's query is opened on the table. The calling thread
 * runs a nested event loop meanwhile, so consultando_, cancelar_ and fecharcom_ decide what Esc, a
 * close or a second search does until the worker has ended.
 */
#include "registries/tables/postal_code_lookup.h"

#include "registries/tables/http_client.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/forms/modal_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/text_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringDecoder>
#include <QTimer>
#include <QEventLoop>
#include <QVBoxLayout>


#include <memory>
#include <mutex>
#include <thread>

Tfpesqcep* fpesqcep = nullptr;

QString enderecoServicoCep(const QString& arquivoIni) {
    const QString endereco = IniDocument(arquivoIni).text("cep", "Servico");
    return endereco.isEmpty() ? QString::fromLatin1(servicoCepPadrao) : endereco;
}

namespace {

const QString respostaInvalida = "Resposta Inválida do Serviço de Consulta de Cep";

// Gives the same text whether the service sends a number or a string: 1 and " 1 " both become "1".
// A missing key or a JSON null gives an empty text.
QString texto(const QJsonObject& objeto, const char* chave) {
    const QJsonValue v = objeto.value(QLatin1String(chave));
    if (v.isDouble()) return QString::number(v.toInteger());
    return v.toString().trimmed();
}

// The service answers in UTF-8 or in ISO-8859-1 depending on its configuration.
QByteArray emUtf8(const QByteArray& corpo) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString lido = utf8.decode(corpo);
    // Accented ISO-8859-1 text is rarely valid UTF-8: in "São" the byte E3 is followed by a plain
    // "o", which the decoder flags. The body is then converted, since the JSON parser accepts only
    // UTF-8.
    if (!utf8.hasError()) return corpo;
    return QString::fromLatin1(corpo).toUtf8();
}

// The flag that cancels the look-up running on this thread (buscarcepsemtravar's worker sets it).
thread_local const std::atomic<bool>* cancelamentoDaThread = nullptr;

} // namespace

RespostaCep interpretarRespostaCep(const QByteArray& corpo) {
    RespostaCep r;
    QJsonParseError falha{};
    const QJsonDocument doc = QJsonDocument::fromJson(emUtf8(corpo), &falha);
    if (falha.error != QJsonParseError::NoError || !doc.isObject()) {
        r.erro = respostaInvalida;
        return r;
    }
    const QJsonObject o = doc.object();
    if (!o.contains("resultado")) {
        r.erro = respostaInvalida;
        return r;
    }
    // Set before the code is judged, so an unknown postal code returns as a success with an empty
    // list, not as an error.
    r.ok = true;
    const QString resultado = texto(o, "resultado");
    // 1: full address; 2: a town with a single code (no street); anything else: unknown code.
    if (resultado != "1" && resultado != "2") return r;
    EnderecoCep e;
    e.tipoLogradouro = texto(o, "tipo_logradouro");
    e.logradouro = texto(o, "logradouro");
    e.complemento = texto(o, "complemento");
    e.bairro = texto(o, "bairro");
    e.municipio = texto(o, "cidade");
    e.uf = texto(o, "uf");
    r.enderecos.push_back(e);
    return r;
}

ClienteCep::ClienteCep(QString endereco, int prazoSegundos)
    : endereco_(std::move(endereco)), prazoSegundos_(prazoSegundos) {}

RespostaCep ClienteCep::buscarPorCep(const QString& cep, const std::atomic<bool>* cancelar) const {
    QString digitos;
    // Only the digits are sent: "01310-100" becomes "01310100".
    for (QChar c : cep)
        if (c.isDigit()) digitos += c;
    // An address from the ini file may already carry a query, in which case the parameters are
    // joined with "&".
    const QByteArray url =
        (endereco_ + (endereco_.contains('?') ? "&" : "?") + "cep=" + digitos + "&formato=json").toUtf8();
    // A flag passed by the caller wins over the one of the current thread; with neither, the
    // exchange cannot be cancelled.
    const RespostaHttp h = requisicaohttp(url, "Cep", prazoSegundos_, tamanhoMaximoRespostaCep,
                                          cancelar ? cancelar : cancelamentoDaThread);
    RespostaCep r;
    r.cancelada = h.cancelada;
    r.erro = h.erro;
    // Covers failure and cancellation alike: the message and the flag are already copied, and the
    // body is not parsed.
    if (!h.ok) return r;
    return interpretarRespostaCep(h.corpo);
}

namespace {
// Holds the installed look-up. As a static inside the function it is built on first use, whatever
// the order in which other globals are initialised.
BuscaCep& buscaDefinida() {
    static BuscaCep busca;
    return busca;
}
} // namespace

void definirbuscacep(BuscaCep busca) {
    buscaDefinida() = std::move(busca);
}

RespostaCep buscarcep(const QString& cep) {
    if (buscaDefinida()) return buscaDefinida()(cep);
    return ClienteCep(enderecoServicoCep(caminhoIni(programFolder()))).buscarPorCep(cep);
}

RespostaCep buscarcepsemtravar(const QString& cep, std::atomic<bool>& cancelar) {
    // The address is read here, on the thread of the windows; the worker only talks to the service.
    BuscaCep busca = buscaDefinida();
    if (!busca) {
        const ClienteCep cliente(enderecoServicoCep(caminhoIni(programFolder())));
        busca = [cliente](const QString& c) { return cliente.buscarPorCep(c); };
    }
    RespostaCep resposta;
    // Declared before the worker starts, because the worker posts to this loop and writes to
    // resposta by reference; both must live until the join.
    QEventLoop espera;
    std::thread trabalhador([&] {
        // Set inside the worker because the pointer is thread-local: set by the caller, it would
        // stay invisible to the look-up. This is how the flag gets past BuscaCep, which takes only
        // the code.
        cancelamentoDaThread = &cancelar;
        try {
            resposta = busca(cep);
        } catch (const std::exception& e) {
            resposta.erro = "Não Foi Possível Consultar o Cep: " + QString::fromUtf8(e.what());
        }
        cancelamentoDaThread = nullptr;
        // Queued, so that quit runs on the loop's own thread. If the worker finishes before exec
        // starts, the event waits and still ends the loop.
        QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
    });
    espera.exec();
    // After the join the worker no longer touches resposta, so it can be read without a lock.
    trabalhador.join();
    // The flag has the last word: an answer that arrived just before the user cancelled is dropped
    // as well.
    if (cancelar) {
        resposta = RespostaCep();
        resposta.cancelada = true;
    }
    return resposta;
}

void gravarenderecoscep(Connection& conexao, const QVector<EnderecoCep>& enderecos) {
    Dataset q1(conexao);
    // The table holds one answer at a time. With an empty list the old rows still go, and the
    // function returns before the municipality search.
    q1.setSql("delete from cep ");
    q1.exec();
    QString municipio, uf;
    for (const EnderecoCep& e : enderecos) {
        q1.sql().clear();
        q1.sql().add("insert into cep (tipo_logradouro, logradouro, complemento, municipio, bairro, uf) ");
        q1.sql().add("values (:tipo_logradouro, :logradouro, :complemento, :municipio, :bairro, :uf) ");
        q1.setParam("tipo_logradouro", removeracentos(e.tipoLogradouro));
        q1.setParam("logradouro", removeracentos(e.logradouro));
        q1.setParam("complemento", removeracentos(e.complemento));
        q1.setParam("municipio", removeracentos(e.municipio));
        q1.setParam("bairro", removeracentos(e.bairro));
        q1.setParam("uf", removeracentos(e.uf));
        q1.exec();
        // A blank municipality does not overwrite the last one found, and the state is taken from
        // the same address so that the pair belongs together.
        if (!e.municipio.trimmed().isEmpty()) {
            municipio = removeracentos(e.municipio.trimmed()).toUpper();
            uf = removeracentos(e.uf.trimmed()).toUpper();
        }
    }
    if (municipio.isEmpty() || uf.isEmpty()) return;
    q1.clearParams();
    // The state is part of the search because towns in different states can share a name.
    q1.setSql("select cmucod from cmu where cmunom collate WIN_PTBR=:nom and cmuest=:est ");
    q1.setParam("nom", municipio);
    q1.setParam("est", uf);
    q1.open();
    if (q1.isEmpty()) return;
    const qlonglong codigo = q1.field("cmucod").asInteger();
    q1.close();
    q1.clearParams();
    // No condition is needed: the table holds only the rows just inserted, and all get the same
    // code.
    q1.setSql("update cep set ibgemunicipio=:cmu ");
    q1.setParam("cmu", codigo);
    q1.exec();
}

Tfpesqcep::Tfpesqcep(QWidget* parent) : ModalForm("fpesqcep", "  PESQUISA CEP", parent, Keys::List), cep(dm->zco) {
    // Builds the window with the grid already bound to cep, which stays closed until pesquisar
    // opens it.
    setGlobal(fpesqcep);
    // Esc stops a look-up under way; otherwise it closes the form.
    setEsc([this] {
        if (consultando_)
            cancelar_ = true;
        else
            done(QDialog::Rejected);
    });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* rotulo = new QLabel("Cep ", this);
    numerocep = new QLineEdit(this);
    numerocep->setObjectName("numerocep");
    numerocep->setMaxLength(8);
    numerocep->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,8}"), numerocep));
    JvSpeedButton1 = new QPushButton("&Pesquisar", this);
    JvSpeedButton1->setObjectName("JvSpeedButton1");
    // Otherwise Enter elsewhere in the dialog could click this button by itself.
    JvSpeedButton1->setAutoDefault(false);
    JvBehaviorLabel1 =
        new QLabel("Pressione Enter] ou Duplo Clique no Cep Desejado Para Selecionar e Importar", this);
    JvBehaviorLabel1->setStyleSheet("color: red");
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"TIPO_LOGRADOURO", "Tipo", 60},
                      {"LOGRADOURO", "Logradouro", 220},
                      {"COMPLEMENTO", "Complemento", 120},
                      {"MUNICIPIO", "Municipio", 140},
                      {"BAIRRO", "Bairro", 120},
                      {"UF", "UF", 30},
                      {"IBGEMUNICIPIO", "Ibge", 60}});
    grid->setDataset(&cep);
    aparenciaDaGrade(grid, "Tahoma", 13);

    // The hint blinks: shown 500 ms, hidden 800 ms.
    pisca_ = new QTimer(this);
    // Single shot because the two phases differ in length; each timeout starts the timer again
    // with the time of the next phase.
    pisca_->setSingleShot(true);
    connect(pisca_, &QTimer::timeout, this, [this] {
        const bool visivel = JvBehaviorLabel1->styleSheet() == "color: red";
        JvBehaviorLabel1->setStyleSheet(visivel ? "color: transparent" : "color: red");
        pisca_->start(visivel ? 800 : 500);
    });
    pisca_->start(500);

    connect(JvSpeedButton1, &QPushButton::clicked, this, &Tfpesqcep::pesquisar);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });
    numerocep->installEventFilter(this);
    grid->installEventFilter(this);

    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(numerocep);
    linha->addWidget(JvSpeedButton1);
    linha->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(linha);
    raiz->addWidget(JvBehaviorLabel1);
    raiz->addWidget(grid, 1);
    resize(800, 360);
}

Tfpesqcep::~Tfpesqcep() = default;

void Tfpesqcep::done(int resultado) {
    // Closed while the service is asked: the look-up stops, and the form closes once it has.
    if (consultando_) {
        cancelar_ = true;
        // pesquisar repeats the call with this result once the look-up has returned. A second
        // close in the meantime replaces the first result.
        fecharcom_ = resultado;
        return;
    }
    ModalForm::done(resultado);
}

void Tfpesqcep::pesquisar() {
    // The nested event loop still delivers input, so a second call can arrive while the first one
    // waits.
    if (consultando_) return;
    consultando_ = true;
    // Cleared for each search; a flag left over from an earlier Esc would cancel the new look-up
    // at once.
    cancelar_ = false;
    JvSpeedButton1->setEnabled(false);
    // Keeps the typed code in step with the answer, since cepescolhido later returns this text as
    // the chosen code.
    numerocep->setReadOnly(true);
    setCursor(Qt::BusyCursor);
    const RespostaCep resposta = buscarcepsemtravar(numerocep->text(), cancelar_);
    unsetCursor();
    numerocep->setReadOnly(false);
    JvSpeedButton1->setEnabled(true);
    // Must come before the done call below, which would otherwise only store the result again and
    // leave the window open.
    consultando_ = false;
    // A pending close goes first: the answer is neither written nor shown, even if it arrived in
    // time.
    if (fecharcom_) {
        const int resultado = *fecharcom_;
        fecharcom_.reset();
        done(resultado);
        return;
    }
    if (resposta.cancelada) {
        // Nothing was written: the list keeps the previous answer.
        numerocep->setFocus();
        return;
    }
    if (!resposta.ok) {
        // The scratch table keeps the previous answer; nothing was written.
        mensagem(atual().titulosistema, resposta.erro);
        numerocep->setFocus();
        return;
    }
    // When the write fails, the query is not reopened and the focus stays where it is.
    if (!gravarnobanco(dm->zco, "upesqcep", this, [&] { gravarenderecoscep(dm->zco, resposta.enderecos); }))
        return;
    try {
        cep.setSql("select * from cep ");
        cep.open();
    } catch (const std::exception& e) {
        dm->zco.endRead();
        mostrarerro(QString::fromUtf8(e.what()), "upesqcep", this);
        return;
    }
    // With the focus on the list, Enter picks the current row. For an unknown code the list is
    // empty and cepescolhido then reports no choice.
    grid->setFocus();
}

bool Tfpesqcep::eventFilter(QObject* objeto, QEvent* evento) {
    // Entering the code field empties the list; the window merely coming back to the front does not.
    if (objeto == numerocep && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) cep.close();
    }
    if (evento->type() != QEvent::KeyPress || (objeto != numerocep && objeto != grid))
        return ModalForm::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Handled before tratarteclas, so that Enter on the list means choosing and not navigation.
    if (enter && objeto == grid) {
        done(QDialog::Accepted);
        return true;
    }
    return tratarteclas(this, tecla);
}

// Keys that reach the form itself get the same navigation as those the filter catches on the code
// field and the grid.
void Tfpesqcep::keyPressEvent(QKeyEvent* evento) {
    if (tratarteclas(this, evento)) return;
    ModalForm::keyPressEvent(evento);
}

EscolhaCep cepescolhido(const Tfpesqcep& dialogo, int resultado) {
    EscolhaCep escolha;
    const Dataset& q = dialogo.cep;
    // Accepted alone is not enough: the list may be closed or empty, or its row may have no
    // street. The field is read only after the query is known to have a row.
    if (resultado != QDialog::Accepted || !q.isOpen() || q.isEmpty() || q.field("logradouro").isNull())
        return escolha;
    escolha.escolhido = true;
    escolha.cep = dialogo.numerocep->text();
    escolha.endereco.tipoLogradouro = q.field("tipo_logradouro").asString();
    escolha.endereco.logradouro = q.field("logradouro").asString();
    escolha.endereco.complemento = q.field("complemento").asString();
    escolha.endereco.municipio = q.field("municipio").asString();
    escolha.endereco.bairro = q.field("bairro").asString();
    escolha.endereco.uf = q.field("uf").asString();
    escolha.ibgemunicipio = q.field("ibgemunicipio").asString();
    return escolha;
}

EscolhaCep escolhercep(QWidget* parent) {
    std::unique_ptr<Tfpesqcep> dialogo(new Tfpesqcep(parent));
    const int resultado = dialogo->exec();
    // The row is copied while the dialog still exists; the dialog and its query are freed on
    // return.
    return cepescolhido(*dialogo, resultado);
}

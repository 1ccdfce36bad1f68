#include "frame/data/connection.h"

#include "frame/core/end_signals.h"
#include "frame/data/database_errors.h"

#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

#include <cstdarg>
#include <vector>

namespace {
// Seconds that the transaction about to start waits for a row another transaction holds; set by
// Connection::ensureTransaction around the driver's call, the default for any other start.
thread_local int esperadaproximatransacao = Connection::kEsperaPorBloqueio;

// The transaction parameters the driver would get by default (write, snapshot, wait) with a limit on
// the wait.
std::vector<char> parametrosdatransacao(int segundos) {
    std::vector<char> tpb = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    if (segundos > 0) {
        tpb.push_back(isc_tpb_lock_timeout);
        tpb.push_back(4);
        for (int i = 0; i < 4; ++i)
            tpb.push_back(char((unsigned(segundos) >> (8 * i)) & 0xFF));
    }
    return tpb;
}
} // namespace

// Qt's Firebird driver starts every transaction with the client library's defaults, which wait without
// limit for a row that another workstation holds, and offers no way to pass other parameters. This
// definition takes the client library's place in the program (the program exports it, see
// CMakeLists.txt), so the driver's starts come here: a start without parameters gets the defaults plus
// a lock timeout, one with parameters passes unchanged.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transacao,
                                                             short quantos, ...) {
    // The client library's transaction vector: handle, length of the parameters, parameters.
    struct Vetor {
        isc_db_handle* banco;
        long tamanho;
        const char* parametros;
    };
    std::vector<Vetor> vetores(quantos > 0 ? size_t(quantos) : 0);
    std::vector<std::vector<char>> padroes;
    padroes.reserve(vetores.size());
    va_list args;
    va_start(args, quantos);
    for (Vetor& v : vetores) {
        v.banco = va_arg(args, isc_db_handle*);
        v.tamanho = va_arg(args, int);
        v.parametros = va_arg(args, const char*);
        if (v.tamanho == 0 || v.parametros == nullptr) {
            padroes.push_back(parametrosdatransacao(esperadaproximatransacao));
            v.tamanho = long(padroes.back().size());
            v.parametros = padroes.back().data();
        }
    }
    va_end(args);
    return isc_start_multiple(status, transacao, quantos, vetores.data());
}

Connection::Connection(QString name) : name_(std::move(name)) {}

Connection::~Connection() {
    close();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::open(const ConnectionSettings& settings) {
    close();
    statementColumns_.clear();
    QSqlDatabase db = QSqlDatabase::contains(name_) ? QSqlDatabase::database(name_, false)
                                                    : QSqlDatabase::addDatabase("QIBASE", name_);
    if (!db.isValid()) throw DatabaseError("Driver QIBASE (Firebird) não disponível");
    db.setHostName(settings.hostName);
    if (settings.port > 0) db.setPort(settings.port);
    else db.setPort(-1);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    // The database keeps WIN1252 text; the client speaks UTF-8 and the server converts.
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    bool aberto = false;
    {
        const SinaisDeSaidaAdiados adiados;
        aberto = db.open();
    }
    reinstalarsinaisdesaida();
    if (!aberto) {
        // The driver appends its own words to the server's text; the user reads what the server said,
        // translated, and which database it was about.
        const QString text = textodoservidor(db.lastError());
        const QString banco = settings.hostName.isEmpty()
                                  ? settings.database
                                  : settings.hostName + ":" + settings.database;
        if (text.trimmed().isEmpty())
            throw DatabaseError("Não Foi Possível Conectar ao Banco de Dados " + banco);
        const QString mensagem = mensagemdobanco(text);
        if (mensagem.startsWith("Não Foi Possível Abrir o Banco de Dados")) throw DatabaseError(mensagem, text);
        throw DatabaseError("Não Foi Possível Conectar ao Banco de Dados " + banco + "\n" + mensagem, text);
    }
}

void Connection::close() {
    forgetStatements();
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen()) {
        if (inTransaction_) db.rollback();
        db.close();
    }
    inTransaction_ = false;
    written_ = false;
    statementColumns_.clear();
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

void Connection::ensureTransaction() {
    if (inTransaction_) return;
    QSqlDatabase db = database();
    esperadaproximatransacao = esperaPorBloqueio_;
    const bool iniciada = db.transaction();
    esperadaproximatransacao = kEsperaPorBloqueio;
    if (!iniciada) throw erronobanco(db.lastError());
    inTransaction_ = true;
}

std::shared_ptr<QSqlQuery> Connection::preparedStatement(const QString& sql, bool& fresh) {
    // Statements with their values written into the text would pile up: a transaction keeps a few
    // hundred at most.
    constexpr int kMaximo = 256;
    auto found = preparedStatements_.constFind(sql);
    fresh = found == preparedStatements_.constEnd();
    if (!fresh) return *found;
    if (preparedStatements_.size() >= kMaximo) preparedStatements_.clear();
    auto q = std::make_shared<QSqlQuery>(database());
    preparedStatements_.insert(sql, q);
    return q;
}

void Connection::forgetStatements() {
    preparedStatements_.clear();
}

void Connection::ensureFreshReadTransaction() {
    if (inTransaction_ && !written_) {
        forgetStatements();
        inTransaction_ = false;
        if (!database().commit()) database().rollback();
    }
    ensureTransaction();
}

void Connection::commit() {
    forgetStatements();
    if (!inTransaction_) return;
    QSqlDatabase db = database();
    inTransaction_ = false;
    written_ = false;
    if (!db.commit()) {
        const DatabaseError erro = erronobanco(db.lastError());
        db.rollback();
        throw erro;
    }
}

void Connection::rollback() {
    forgetStatements();
    if (!inTransaction_) return;
    inTransaction_ = false;
    written_ = false;
    database().rollback();
}

void Connection::endRead() {
    if (!inTransaction_) return;
    forgetStatements();
    if (written_) {
        rollback();
        return;
    }
    inTransaction_ = false;
    QSqlDatabase db = database();
    if (!db.commit()) db.rollback();
}

#include "frame/data/connection.h"

#include "frame/core/end_signals.h"
#include "frame/data/database_errors.h"

#include <QAbstractEventDispatcher>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <ibase.h>

#include <dlfcn.h>

#include <cstdarg>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// Seconds that the transaction about to start waits for a row another transaction holds; set by
// Connection::ensureTransaction around the driver's call, the default for any other start.
thread_local int esperadaproximatransacao = Connection::kEsperaPorBloqueio;
// Set by Connection::ensureTransaction around the driver's start: the transaction is a connection's.
thread_local bool transacaodaconexao = false;
// Set by Connection::ensureTransaction around the driver's start: the transaction only reads, and sees
// what others committed (the users' own statements).
thread_local bool consultadaproximatransacao = false;

// The open transaction of each connection, by database (0 while none is open), and the database of each
// statement prepared in a connection's transaction.
struct TransacoesDosDrivers {
    std::mutex m;
    std::unordered_map<isc_db_handle, isc_tr_handle> dobanco;
    std::unordered_map<isc_stmt_handle, isc_db_handle> instrucoes;
    std::unordered_set<isc_tr_handle> locais; // open transactions that are no connection's
    // What the driver's close before each execution needs to know of each prepared statement: whether its
    // kind can open a cursor at all, and whether it ran since its cursor was last closed.
    struct Cursor {
        bool podeabrir = true;
        bool aberto = false;
    };
    std::unordered_map<isc_stmt_handle, Cursor> cursores;
};
TransacoesDosDrivers& transacoesdosdrivers() {
    static TransacoesDosDrivers t;
    return t;
}

// The transaction parameters the driver would get by default (write, snapshot, wait) with a limit on
// the wait; or those of a transaction that only reads: read only, read committed, record version (a
// read takes the latest committed version of a row and never waits for one another transaction holds).
// Firebird 3 starts a read-only read-committed transaction pre-committed: it holds back neither the
// oldest active nor the oldest snapshot transaction, so kept open from read to read it stops no garbage
// collection (read_transaction_test checks it on the monitoring tables). Unlike a snapshot, a statement
// in it sees a commit made while it fetches its rows; the data layer fetches them all at once.
std::vector<char> parametrosdatransacao(int segundos, bool consulta) {
    std::vector<char> tpb = consulta ? std::vector<char>{isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                         isc_tpb_rec_version, isc_tpb_wait}
                                     : std::vector<char>{isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                                         isc_tpb_wait};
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
            padroes.push_back(parametrosdatransacao(esperadaproximatransacao, consultadaproximatransacao));
            v.tamanho = long(padroes.back().size());
            v.parametros = padroes.back().data();
        }
    }
    va_end(args);
    const ISC_STATUS resultado = isc_start_multiple(status, transacao, quantos, vetores.data());
    if (resultado == 0) {
        std::lock_guard trava(transacoesdosdrivers().m);
        if (transacaodaconexao && quantos == 1)
            transacoesdosdrivers().dobanco[*vetores[0].banco] = *transacao;
        else
            transacoesdosdrivers().locais.insert(*transacao);
    }
    return resultado;
}

// Prepared statements outlive their transaction (Connection::preparedStatement). The driver keeps in
// each statement the transaction it was prepared in and hands that handle to every execution, so a
// statement kept past a commit would run in a transaction that has ended. These definitions take the
// client library's place as isc_start_transaction does: a statement prepared in a connection's
// transaction runs in the connection's open transaction, its handle in the driver set to it first.
namespace {
template <typename F>
F original(const char* nome) {
    void* f = dlsym(RTLD_NEXT, nome);
    if (!f) std::abort();
    return reinterpret_cast<F>(f);
}

// Only a query (a select, or an execute block that returns rows) opens a cursor: an insert, update or
// delete, a procedure executed, a DDL or a savepoint never does. A kind the library does not tell may.
bool podeabrircursor(isc_stmt_handle instrucao) {
    static const auto info = original<decltype(&isc_dsql_sql_info)>("isc_dsql_sql_info");
    ISC_STATUS_ARRAY status{};
    const ISC_SCHAR pergunta[] = {isc_info_sql_stmt_type};
    ISC_SCHAR resposta[16] = {};
    if (info(status, &instrucao, sizeof pergunta, pergunta, sizeof resposta, resposta) != 0 ||
        resposta[0] != isc_info_sql_stmt_type)
        return true;
    const short tamanho = short(isc_vax_integer(resposta + 1, 2));
    if (tamanho <= 0 || tamanho > 4) return true;
    switch (isc_vax_integer(resposta + 3, tamanho)) {
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_ddl:
    case isc_info_sql_stmt_exec_procedure:
    case isc_info_sql_stmt_start_trans:
    case isc_info_sql_stmt_commit:
    case isc_info_sql_stmt_rollback:
    case isc_info_sql_stmt_set_generator:
    case isc_info_sql_stmt_savepoint:
        return false;
    default:
        return true;
    }
}

// The open transaction of the connection whose transaction prepared the statement; and the statement's
// cursor, if its kind opens one, counted open from here on (an execution that fails leaves none, and
// the close then only costs what it did before).
void transacaoemcurso(isc_tr_handle* transacao, const isc_stmt_handle* instrucao) {
    if (!transacao || !instrucao) return;
    TransacoesDosDrivers& t = transacoesdosdrivers();
    std::lock_guard trava(t.m);
    if (const auto c = t.cursores.find(*instrucao); c != t.cursores.end() && c->second.podeabrir)
        c->second.aberto = true;
    const auto i = t.instrucoes.find(*instrucao);
    if (i == t.instrucoes.end()) return;
    const auto b = t.dobanco.find(i->second);
    if (b == t.dobanco.end() || b->second == 0) return;
    *transacao = b->second;
}
} // namespace

extern "C" ISC_STATUS ISC_EXPORT isc_dsql_prepare(ISC_STATUS* status, isc_tr_handle* transacao,
                                                  isc_stmt_handle* instrucao, unsigned short tamanho,
                                                  const ISC_SCHAR* texto, unsigned short dialeto, XSQLDA* saida) {
    static const auto f = original<decltype(&isc_dsql_prepare)>("isc_dsql_prepare");
    const ISC_STATUS resultado = f(status, transacao, instrucao, tamanho, texto, dialeto, saida);
    if (resultado == 0 && instrucao) {
        const bool podeabrir = podeabrircursor(*instrucao);
        TransacoesDosDrivers& t = transacoesdosdrivers();
        std::lock_guard trava(t.m);
        t.cursores[*instrucao] = TransacoesDosDrivers::Cursor{podeabrir, false};
        if (transacao) {
            t.instrucoes.erase(*instrucao);
            for (const auto& [banco, aberta] : t.dobanco)
                if (aberta != 0 && aberta == *transacao) t.instrucoes[*instrucao] = banco;
        }
    }
    return resultado;
}

extern "C" ISC_STATUS ISC_EXPORT isc_dsql_execute(ISC_STATUS* status, isc_tr_handle* transacao,
                                                  isc_stmt_handle* instrucao, unsigned short dialeto,
                                                  const XSQLDA* entrada) {
    static const auto f = original<decltype(&isc_dsql_execute)>("isc_dsql_execute");
    transacaoemcurso(transacao, instrucao);
    return f(status, transacao, instrucao, dialeto, entrada);
}

extern "C" ISC_STATUS ISC_EXPORT isc_dsql_execute2(ISC_STATUS* status, isc_tr_handle* transacao,
                                                   isc_stmt_handle* instrucao, unsigned short dialeto,
                                                   const XSQLDA* entrada, const XSQLDA* saida) {
    static const auto f = original<decltype(&isc_dsql_execute2)>("isc_dsql_execute2");
    transacaoemcurso(transacao, instrucao);
    return f(status, transacao, instrucao, dialeto, entrada, saida);
}

// The end of a connection's transaction: its statements wait for the next one.
namespace {
void terminada(isc_tr_handle transacao) {
    TransacoesDosDrivers& t = transacoesdosdrivers();
    std::lock_guard trava(t.m);
    t.locais.erase(transacao);
    for (auto& [banco, aberta] : t.dobanco)
        if (aberta == transacao) aberta = 0;
}

// A binary value is written (or read) by the driver through the transaction its statement was prepared
// in, before the execution: a handle that is neither the connection's open transaction nor another open
// one has ended, and the open transaction of the database takes its place.
void transacaodobanco(const isc_db_handle* banco, isc_tr_handle* transacao) {
    if (!banco || !transacao) return;
    TransacoesDosDrivers& t = transacoesdosdrivers();
    std::lock_guard trava(t.m);
    const auto b = t.dobanco.find(*banco);
    if (b == t.dobanco.end() || b->second == 0 || b->second == *transacao || t.locais.count(*transacao)) return;
    *transacao = b->second;
}
} // namespace

extern "C" ISC_STATUS ISC_EXPORT isc_create_blob2(ISC_STATUS* status, isc_db_handle* banco, isc_tr_handle* transacao,
                                                  isc_blob_handle* blob, ISC_QUAD* id, short tamanho,
                                                  const ISC_SCHAR* parametros) {
    static const auto f = original<decltype(&isc_create_blob2)>("isc_create_blob2");
    transacaodobanco(banco, transacao);
    return f(status, banco, transacao, blob, id, tamanho, parametros);
}

extern "C" ISC_STATUS ISC_EXPORT isc_open_blob2(ISC_STATUS* status, isc_db_handle* banco, isc_tr_handle* transacao,
                                                isc_blob_handle* blob, ISC_QUAD* id, ISC_USHORT tamanho,
                                                const ISC_UCHAR* parametros) {
    static const auto f = original<decltype(&isc_open_blob2)>("isc_open_blob2");
    transacaodobanco(banco, transacao);
    return f(status, banco, transacao, blob, id, tamanho, parametros);
}

extern "C" ISC_STATUS ISC_EXPORT isc_commit_transaction(ISC_STATUS* status, isc_tr_handle* transacao) {
    static const auto f = original<decltype(&isc_commit_transaction)>("isc_commit_transaction");
    const isc_tr_handle antes = transacao ? *transacao : 0;
    const ISC_STATUS resultado = f(status, transacao);
    if (resultado == 0 && antes != 0) terminada(antes);
    return resultado;
}

extern "C" ISC_STATUS ISC_EXPORT isc_rollback_transaction(ISC_STATUS* status, isc_tr_handle* transacao) {
    static const auto f = original<decltype(&isc_rollback_transaction)>("isc_rollback_transaction");
    const isc_tr_handle antes = transacao ? *transacao : 0;
    const ISC_STATUS resultado = f(status, transacao);
    if (resultado == 0 && antes != 0) terminada(antes);
    return resultado;
}

extern "C" ISC_STATUS ISC_EXPORT isc_dsql_free_statement(ISC_STATUS* status, isc_stmt_handle* instrucao,
                                                         unsigned short opcao) {
    static const auto f = original<decltype(&isc_dsql_free_statement)>("isc_dsql_free_statement");
    if (instrucao && (opcao & DSQL_drop)) {
        std::lock_guard trava(transacoesdosdrivers().m);
        transacoesdosdrivers().instrucoes.erase(*instrucao);
        transacoesdosdrivers().cursores.erase(*instrucao);
    } else if (instrucao && opcao == DSQL_close) {
        // The driver closes the statement's cursor before every execution, and the library answers the
        // close of a cursor that is not open by raising and catching an exception inside the engine,
        // an error the driver lets pass. A statement that has no cursor open is answered here.
        std::lock_guard trava(transacoesdosdrivers().m);
        auto& cursores = transacoesdosdrivers().cursores;
        if (const auto c = cursores.find(*instrucao); c != cursores.end()) {
            if (!c->second.aberto) {
                if (status) {
                    status[0] = isc_arg_gds;
                    status[1] = 0;
                    status[2] = isc_arg_end;
                }
                return 0;
            }
            c->second.aberto = false;
        }
    }
    return f(status, instrucao, opcao);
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
    if (QAbstractEventDispatcher* laco = QAbstractEventDispatcher::instance()) {
        idleWatch_ = std::make_unique<QObject>();
        QObject::connect(laco, &QAbstractEventDispatcher::aboutToBlock, idleWatch_.get(), [this] { endIdleRead(); });
    }
}

void Connection::close() {
    idleWatch_.reset();
    writingReads_.clear();
    forgetStatements();
    schemaQuery_.reset();
    schemaNumber_ = -1;
    noSchemaNumber_ = false;
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen()) {
        if (inTransaction_) db.rollback();
        db.close();
    }
    inTransaction_ = false;
    readTransaction_ = false;
    written_ = false;
    statementColumns_.clear();
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

void Connection::startTransaction(bool readOnly) {
    QSqlDatabase db = database();
    esperadaproximatransacao = esperaPorBloqueio_;
    transacaodaconexao = true;
    consultadaproximatransacao = readOnly;
    const bool iniciada = db.transaction();
    consultadaproximatransacao = false;
    transacaodaconexao = false;
    esperadaproximatransacao = kEsperaPorBloqueio;
    if (!iniciada) throw erronobanco(db.lastError());
    inTransaction_ = true;
    readTransaction_ = readOnly;
    ++transaction_;
}

void Connection::endUnwritten() {
    inTransaction_ = false;
    readTransaction_ = false;
    written_ = false; // a write refused by a read-only transaction left nothing
    QSqlDatabase db = database();
    if (!db.commit()) db.rollback();
}

void Connection::ensureTransaction() {
    if (inTransaction_ && (!readTransaction_ || somenteConsulta_)) return;
    if (inTransaction_) endUnwritten();
    startTransaction(somenteConsulta_);
}

void Connection::ensureReadTransaction() {
    if (inTransaction_) {
        if (written_) return;
        if (readTransaction_ && (writeScopes_ == 0 || somenteConsulta_)) return;
        // Holds nothing but reads: ended, so that the read sees the rows others committed since.
        endUnwritten();
    }
    startTransaction(somenteConsulta_ || writeScopes_ == 0);
}

void Connection::ensureFreshReadTransaction() {
    if (inTransaction_ && !written_) endUnwritten();
    ensureTransaction();
}

void Connection::endIdleRead() {
    if (inTransaction_ && readTransaction_ && !written_) endUnwritten();
}

std::shared_ptr<QSqlQuery> Connection::preparedStatement(const QString& sql, bool& fresh) {
    // Statements with their values written into the text would pile up: a connection keeps a few
    // hundred at most.
    constexpr int kMaximo = 256;
    auto found = preparedStatements_.constFind(sql);
    fresh = found == preparedStatements_.constEnd();
    if (!fresh && checkedTransaction_ != transaction_ && !keptStatementsValid()) {
        forgetStatements();
        found = preparedStatements_.constEnd();
        fresh = true;
    }
    if (!fresh) return *found;
    // The schema the statements about to be prepared see.
    if (schemaNumber_ < 0) keptStatementsValid();
    if (preparedStatements_.size() >= kMaximo) preparedStatements_.clear();
    auto q = std::make_shared<QSqlQuery>(database());
    preparedStatements_.insert(sql, q);
    return q;
}

void Connection::forgetStatements() {
    preparedStatements_.clear();
}

bool Connection::keptStatementsValid() {
    checkedTransaction_ = transaction_;
    const qint64 numero = schemaNumber();
    const bool valid = numero >= 0 && numero == schemaNumber_;
    schemaNumber_ = numero;
    return valid;
}

qint64 Connection::schemaNumber() {
    if (noSchemaNumber_) return -1;
    if (!schemaQuery_) {
        schemaQuery_ = std::make_shared<QSqlQuery>(database());
        schemaQuery_->setForwardOnly(true);
        if (!schemaQuery_->prepare("select gen_id (GEN_ESQUEMA, 0) from rdb$database")) {
            // A database without the number: statements are kept within their transaction only.
            schemaQuery_.reset();
            noSchemaNumber_ = true;
            return -1;
        }
    }
    qint64 numero = -1;
    if (schemaQuery_->exec() && schemaQuery_->next()) numero = schemaQuery_->value(0).toLongLong();
    schemaQuery_->finish();
    if (numero < 0) schemaQuery_.reset();
    return numero;
}

void Connection::commit() {
    if (!inTransaction_) return;
    QSqlDatabase db = database();
    inTransaction_ = false;
    readTransaction_ = false;
    written_ = false;
    if (!db.commit()) {
        const DatabaseError erro = erronobanco(db.lastError());
        db.rollback();
        throw erro;
    }
}

void Connection::rollback() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    readTransaction_ = false;
    written_ = false;
    database().rollback();
}

void Connection::endRead() {
    if (!inTransaction_) return;
    if (written_) {
        rollback();
        return;
    }
    endUnwritten();
}

std::function<bool()> Connection::cancelOperation() {
    if (!isOpen()) return [] { return false; };
    const QVariant h = database().driver()->handle();
    if (!h.isValid() || !h.constData()) return [] { return false; };
    const isc_db_handle banco = *static_cast<const isc_db_handle*>(h.constData());
    return [banco] {
        isc_db_handle b = banco;
        ISC_STATUS_ARRAY status;
        return fb_cancel_operation(status, &b, fb_cancel_raise) == 0;
    };
}

#pragma once
#include "frame/core/connection_settings.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <stdexcept>

class QSqlQuery;

// One column of a statement's rows as the data layer reads it.
struct ResultColumn {
    enum class Kind { Other, Text, Integer, Numeric, Date };
    QString name;
    Kind kind = Kind::Other;
    int scale = 0;
    int fixedChars = 0; // CHAR(n): n
};

// One database connection with explicit transactions, as the program's statements expect: the first
// statement after a commit or rollback opens a transaction, and nothing is written until commit().
// Reads see what others committed meanwhile (read committed). A read outside a write runs in the
// reads' own transaction, read only and read committed, kept from read to read: Firebird starts such a
// transaction pre-committed, so it sees each statement's latest commits and holds back no garbage
// collection, and a read needs neither a commit nor a start. A statement that writes ends it and runs
// in a write transaction (write, snapshot, wait), which reads then share until commit or rollback.
class Connection {
public:
    // Seconds a transaction waits for a row that another transaction (another workstation) holds
    // before its statement fails with "Registro Em Uso Por Outro Usuário": a save never freezes the
    // window for longer.
    static constexpr int kEsperaPorBloqueio = 5;

    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return name_; }
    void open(const ConnectionSettings& settings); // throws DatabaseError
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;

    // Before a statement that may write: the open write transaction, else a new one (the reads' own
    // transaction ends first).
    void ensureTransaction();
    // Before a statement that only reads: the open write transaction when it holds writes (the read
    // sees its rows), else the reads' own transaction. Inside a WriteTransaction that has not written
    // yet each read begins a write transaction anew, which the write then goes on in: the write sees
    // the rows as its last read saw them, and fails on a row another user changed since.
    void ensureReadTransaction();
    // Before a write that must see what others committed up to now: a transaction that holds no
    // writes ends, and a write transaction begins.
    void ensureFreshReadTransaction();
    // A statement that only reads but writes through a procedure: it fails in the reads' own
    // transaction, and from now on (by its text) runs as the reads of a write do, in a transaction of
    // its own that the next read, commit() or endRead() commits.
    bool readsWrite(const QString& sql) const { return writingReads_.contains(sql); }
    void markReadsWrite(const QString& sql) { writingReads_.insert(sql); }
    // True while the open transaction is the reads' own (read only), in which a write fails.
    bool inReadTransaction() const { return inTransaction_ && readTransaction_; }
    // After a statement that may write: the transaction holds work that only commit() may end. A read
    // transaction that turns to writing checks the kept statements again (it may have begun before a
    // change of the schema).
    void markWritten() {
        if (!written_) checkedTransaction_ = 0;
        written_ = true;
    }
    // A WriteTransaction begins and ends (they may nest): reads before its first write begin the
    // transaction it writes in.
    void beginWriteScope() { ++writeScopes_; }
    void endWriteScope() {
        if (writeScopes_ > 0) --writeScopes_;
    }
    // The transactions this connection started, for tests and diagnostics.
    quint64 transactionsStarted() const { return transaction_; }
    bool inTransaction() const { return inTransaction_; }
    // True while the transaction holds writes that neither commit() nor rollback() ended yet.
    bool holdsWrites() const { return inTransaction_ && written_; }
    // The wait for the transactions this connection starts from now on (0: no limit).
    void setEsperaPorBloqueio(int segundos) { esperaPorBloqueio_ = segundos; }
    // The transactions this connection starts from now on only read, and read what others committed
    // (read committed): a statement that writes fails in them.
    void setSomenteConsulta(bool somente) { somenteConsulta_ = somente; }
    bool somenteConsulta() const { return somenteConsulta_; }
    // What asks the server to cancel the statement running on this connection, taken on the connection's
    // thread and called from another one; the statement fails with the server's cancel error. It answers
    // false when there was nothing to ask.
    std::function<bool()> cancelOperation();
    void commit();   // throws DatabaseError
    void rollback(); // never throws
    // Ends the transaction that reads began, as the next read would end it: after a read that failed,
    // or so that the rows just read stop holding a transaction open. Writes end in their own
    // WriteTransaction; a statement that wrote outside one is undone here. Never throws.
    void endRead();

    // The columns of each statement's rows, by statement text, as the driver described them the first
    // time: the driver answers that question with a catalogue query per NUMERIC column. Forgotten when
    // the connection opens or closes and after a statement that changes the schema.
    QHash<QString, QVector<ResultColumn>>& statementColumns() { return statementColumns_; }
    // The statement of this text prepared earlier on this connection, or a new one to prepare (`fresh`):
    // a statement is prepared once for the connection instead of on every run or in every transaction
    // (the client library's entries in connection.cpp run a kept statement in the open transaction).
    // Dropped when the connection closes, after a statement that changes the schema and, checked at the
    // first reuse in each transaction and at its first write, when any connection has changed it since
    // (GEN_ESQUEMA).
    std::shared_ptr<QSqlQuery> preparedStatement(const QString& sql, bool& fresh);
    void forgetStatement(const QString& sql) { preparedStatements_.remove(sql); }
    void forgetStatements();

private:
    QString name_;
    QHash<QString, QVector<ResultColumn>> statementColumns_;
    QHash<QString, std::shared_ptr<QSqlQuery>> preparedStatements_;
    // Whether the kept statements may serve the open transaction: the schema unchanged since they were
    // prepared. Statements are kept past their transaction only while the number can be read.
    bool keptStatementsValid();
    void startTransaction(bool readOnly);
    // Ends the reads' own transaction when the thread waits for the user (its event loop is about to
    // block), so that a kept statement is checked against the schema, and what a procedure keeps for
    // its transaction is read anew, once per piece of work.
    void endIdleRead();
    void endUnwritten(); // commits the open transaction, which holds no writes
    QSet<QString> writingReads_;
    std::unique_ptr<QObject> idleWatch_;
    qint64 schemaNumber(); // -1 when it cannot be read
    std::shared_ptr<QSqlQuery> schemaQuery_;
    qint64 schemaNumber_ = -1;
    bool noSchemaNumber_ = false;
    quint64 transaction_ = 0;        // the transactions this connection started
    quint64 checkedTransaction_ = 0; // the last one in which the kept statements were checked
    bool inTransaction_ = false;
    bool written_ = false;
    bool readTransaction_ = false; // the open transaction only reads (read committed)
    int writeScopes_ = 0;
    int esperaPorBloqueio_ = kEsperaPorBloqueio;
    bool somenteConsulta_ = false;
};

// A failed statement, transaction or connection: the message for the user (in Portuguese; the server's
// texts are translated by mensagemdobanco) and, when the server gave one, its own text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& serverText = {})
        : std::runtime_error(message.toStdString()), serverText_(serverText) {}
    QString message() const { return QString::fromStdString(what()); }
    const QString& serverText() const { return serverText_; }

private:
    QString serverText_;
};

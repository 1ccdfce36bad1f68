#pragma once
#include "frame/core/connection_settings.h"

#include <QHash>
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
// Reads see what others committed meanwhile (read committed): the driver only starts snapshot
// transactions, so a read that finds a transaction holding nothing but reads ends it and starts anew.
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

    // Opens the transaction when none is open; the data layer calls it before each statement.
    void ensureTransaction();
    // Before a statement that only reads: a transaction that has written nothing is ended first, so
    // that the read sees the rows other connections committed since it began.
    void ensureFreshReadTransaction();
    // After a statement that may write: the transaction holds work that only commit() may end. A read
    // transaction that turns to writing checks the kept statements again (it may have begun before a
    // change of the schema).
    void markWritten() {
        if (!written_) checkedTransaction_ = 0;
        written_ = true;
    }
    bool inTransaction() const { return inTransaction_; }
    // True while the transaction holds writes that neither commit() nor rollback() ended yet.
    bool holdsWrites() const { return inTransaction_ && written_; }
    // The wait for the transactions this connection starts from now on (0: no limit).
    void setEsperaPorBloqueio(int segundos) { esperaPorBloqueio_ = segundos; }
    // The transactions this connection starts from now on only read, and read what others committed
    // (read committed): a statement that writes fails in them.
    void setSomenteConsulta(bool somente) { somenteConsulta_ = somente; }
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
    qint64 schemaNumber(); // -1 when it cannot be read
    std::shared_ptr<QSqlQuery> schemaQuery_;
    qint64 schemaNumber_ = -1;
    bool noSchemaNumber_ = false;
    quint64 transaction_ = 0;        // the transactions this connection started
    quint64 checkedTransaction_ = 0; // the last one in which the kept statements were checked
    bool inTransaction_ = false;
    bool written_ = false;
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

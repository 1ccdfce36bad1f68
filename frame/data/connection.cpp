#include "frame/data/connection.h"

#include <QSqlError>

Connection::Connection(QString name) : name_(std::move(name)) {}

Connection::~Connection() {
    close();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::open(const ConnectionSettings& settings) {
    close();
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
    if (!db.open()) {
        const QString text = db.lastError().text();
        throw DatabaseError(text.isEmpty() ? "Falha ao conectar ao banco de dados" : text);
    }
}

void Connection::close() {
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (db.isOpen()) {
        if (inTransaction_) db.rollback();
        db.close();
    }
    inTransaction_ = false;
    written_ = false;
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(name_, false); }

void Connection::ensureTransaction() {
    if (inTransaction_) return;
    QSqlDatabase db = database();
    if (!db.transaction()) throw DatabaseError(db.lastError().text());
    inTransaction_ = true;
}

void Connection::ensureFreshReadTransaction() {
    if (inTransaction_ && !written_) {
        inTransaction_ = false;
        if (!database().commit()) database().rollback();
    }
    ensureTransaction();
}

void Connection::commit() {
    if (!inTransaction_) return;
    QSqlDatabase db = database();
    inTransaction_ = false;
    written_ = false;
    if (!db.commit()) {
        const QString text = db.lastError().text();
        db.rollback();
        throw DatabaseError(text);
    }
}

void Connection::rollback() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    written_ = false;
    database().rollback();
}

#include "frame/data/write_transaction.h"

#include "frame/data/database_errors.h"

#include <QSqlQuery>

WriteTransaction::WriteTransaction(Connection& connection) : connection_(connection) {
    connection_.beginWriteScope();
}

WriteTransaction::~WriteTransaction() {
    if (!ended_) rollback();
}

void WriteTransaction::commit() {
    if (!ended_) connection_.endWriteScope();
    ended_ = true;
    connection_.commit(); // a failed commit rolls back inside Connection
}

void WriteTransaction::rollback() {
    if (!ended_) connection_.endWriteScope();
    ended_ = true;
    connection_.rollback();
}

namespace {
// Prepared once per transaction like any statement, but run without asking for the rows it changed
// (the driver knows no count for a savepoint).
void executarsavepoint(Connection& connection, const QString& sql) {
    connection.ensureTransaction();
    connection.markWritten();
    bool nova = true;
    const std::shared_ptr<QSqlQuery> q = connection.preparedStatement(sql, nova);
    if (nova && !q->prepare(sql)) {
        connection.forgetStatement(sql);
        throw erronobanco(q->lastError());
    }
    if (!q->exec()) throw erronobanco(q->lastError());
}
} // namespace

Savepoint::Savepoint(Connection& connection) : connection_(connection) {
    executarsavepoint(connection_, QStringLiteral("savepoint remvara_parte"));
}

Savepoint::~Savepoint() { rollback(); }

void Savepoint::release() {
    if (ended_) return;
    ended_ = true;
    executarsavepoint(connection_, QStringLiteral("release savepoint remvara_parte only"));
}

void Savepoint::rollback() {
    if (ended_) return;
    ended_ = true;
    try {
        executarsavepoint(connection_, QStringLiteral("rollback to savepoint remvara_parte"));
    } catch (...) {
        connection_.rollback();
    }
}

/*
 * Gives a test its own copy of the template database and runs SQL on it through short-lived
 * connections. Each statement helper opens a connection of its own, apart from the one the program
 * under test uses, so that program sees only what has been committed. Failed SQL is thrown as
 * DatabaseError.
 */
#include "tests/support/temp_database.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

TempDatabase::TempDatabase() {
    path_ = dir_.filePath("remvo7400demo.fdb");
    if (!QFile::copy(QStringLiteral(REMVARA_TEMPLATE_DB), path_))
        throw std::runtime_error("cannot copy the template database " REMVARA_TEMPLATE_DB);
    // QFile::copy carries the template's permissions over, so a read-only template would otherwise
    // give a database that cannot be written.
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

ConnectionSettings TempDatabase::settings() const {
    ConnectionSettings s;
    s.database = path_;
    s.user = "SYSDBA";
    s.password = "masterkey";
    return s;
}

namespace {
template <typename F> void withConnection(const ConnectionSettings& settings, F&& f) {
    // Qt identifies connections by name, and a unique one keeps this from replacing a connection
    // already open.
    Connection c("tempdb-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    c.open(settings);
    f(c);
}
} // namespace

void TempDatabase::exec(const QString& sql) const {
    withConnection(settings(), [&](Connection& c) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        if (!q.exec(sql)) {
            const QString err = q.lastError().text();
            c.rollback();
            throw DatabaseError(err + "\n" + sql);
        }
        q.finish();
        c.commit();
    });
}

QString TempDatabase::scalar(const QString& sql) const {
    QString value;
    withConnection(settings(), [&](Connection& c) {
        QSqlQuery q(c.database());
        if (!q.exec(sql)) throw DatabaseError(q.lastError().text() + "\n" + sql);
        if (q.next()) value = q.value(0).toString();
    });
    return value;
}

// Two queries: the first builds one expression from the table's column names, the second runs it
// over the rows. For columns A and B it gives coalesce (cast (A as varchar (60)), '-') || '|' ||
// the same for B. A value longer than 60 characters makes the cast fail. With no matching row the
// result is a list holding one empty text, not an empty list.
QStringList TempDatabase::wholeRows(const QString& table, const QString& filter) const {
    const QString columns = scalar(
        QString("select list ('coalesce (cast (' || trim (rdb$field_name) || ' as varchar (60)), ''-'')', "
                "' || ''|'' || ') from rdb$relation_fields where rdb$relation_name = '%1'")
            .arg(table.toUpper()));
    QStringList rows =
        scalar(QString("select list (%1, ascii_char (10)) from %2 where %3").arg(columns, table, filter)).split('\n');
    // LIST promises no order, so sorting is what makes two results comparable.
    rows.sort();
    return rows;
}

void TempDatabase::clearLegalTables() const {
    withConnection(settings(), [&](Connection& c) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        // The three deletes share one transaction: if one fails, the rollback restores the rows
        // already deleted.
        for (const char* sql : {"delete from ins", "delete from irf", "delete from ime"})
            if (!q.exec(sql)) {
                const QString err = q.lastError().text();
                c.rollback();
                throw DatabaseError(err);
            }
        q.finish();
        c.commit();
    });
}

QString sourcePath(const QString& relative) { return QStringLiteral(REMVARA_SOURCE_DIR "/") + relative; }
QString sharedPath(const QString& relative) { return QStringLiteral(REMVARA_SHARED_DIR "/") + relative; }

#pragma once
#include "frame/data/connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh payroll database for one test: a copy of the template that the build made from db/sql and
// the public reference lists (legal tables since 2020, CBO, CNAE, countries, states, termination
// reasons, municipalities), in a temporary folder that disappears with the object.
class TempDatabase {
public:
    TempDatabase();
    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }
    ConnectionSettings settings() const;

    // Runs statements straight on the file (own connection, committed), for arranging test data.
    void exec(const QString& sql) const;
    // First column of the first row of a query, as text ("" when there is no row).
    QString scalar(const QString& sql) const;
    // Every column of the table's rows that match the filter, one text a row ("-" for null, "|"
    // between columns), sorted: two ways of writing the same rows compare whole.
    QStringList wholeRows(const QString& table, const QString& filter) const;

    // Deletes the INSS and income-tax bands and the monthly indices the template was born with (the
    // public lists), for a test that builds its own tables and must find no other in force.
    void clearLegalTables() const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// Source and shared folders, for tests that read the repository's or the shared reference files.
QString sourcePath(const QString& relative);
QString sharedPath(const QString& relative);

#pragma once
#include <QString>
#include <QStringList>

#include <stdexcept>

// Creates the payroll database from the scripts of db/sql, area by area (see db/README.md).
// Used by the program's set-up, by the build (the test template) and by the test fixture.
struct DatabaseCreation {
    QString path;              // database file to create (embedded) or "host/port:path"
    QString scriptsDir;        // db/sql: area folders of NNN_*.sql scripts
    QString user = "SYSDBA";
    QString password = "masterkey";
    // The public lists written into the new database (files named as referencelists::names(), see
    // db/creator/reference_lists.h), every line checked before the database is made.
    QStringList referenceFiles;
    // An IBGE list loaded into the municipality table in place of a municipios.csv among the lists: a
    // header line with the columns codigo_ibge and nome (and codigo_uf with "estados.csv" beside it, or
    // uf), separated by commas or semicolons.
    QString municipalitiesFile;
};

// The embedded engine did not attach the database within its limit (a lock left in its lock folder by a
// killed program): the engine is stuck for good in this process, which can only end.
class EngineNotAnswering : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DatabaseCreator {
public:
    // Throws std::runtime_error with the statement and the server's message on failure; a database
    // that failed half-way is removed, never left behind.
    static void create(const DatabaseCreation& creation);
    // Creates the database in place of the one at `creation.path` (a local file): the scripts and the
    // municipalities file are checked first, the new database is built beside it and takes its place
    // only when complete. On any failure the old database stays as it was.
    static void replace(const DatabaseCreation& creation);

    // Writes the lists into an existing database in one transaction, after checking every line of
    // them: nothing changes when a line does not read or a statement fails. A list's rows are written by
    // their code; a legal table's part of a competence typed in its registry (table tabeladigitada)
    // stays as typed.
    static void loadReference(const QString& path, const QString& user, const QString& password,
                              const QStringList& referenceFiles, const QString& municipalitiesFile = {});

    // The scripts of a folder in the order they are applied: the area folders in the order of areas(),
    // the files of each in name order.
    static QStringList scripts(const QString& scriptsDir);
    static const QStringList& areas();

    // Runs every statement of one script on an open database.
    static void runScript(const QString& path, const QString& user, const QString& password,
                          const QString& scriptFile);

    // Every statement of a creation as one isql script, each committed on its own as the creator
    // commits it: the benchmark runs it beside the creator (scripts/benchmark-dbcreate.sh).
    static QString isqlScript(const QString& scriptsDir);
};

// The ini file of the program folder, with the connection to the demo database.
struct DemoFiles {
    QString databasePath;
    QString iniPath;
    bool databaseCreated = false;
    bool iniCreated = false;
};

// Creates "remvo7400demo.fdb" and "remvo7400demo.ini" in the program folder when they are missing.
// The ini file holds the database password, so it is written readable by its owner only.
DemoFiles ensureDemoFiles(const QString& programFolder, const QString& scriptsDir,
                          const QString& municipalitiesFile = {}, const QStringList& referenceFiles = {});

#pragma once
#include <QString>
#include <QStringList>

// Creates the payroll database from the scripts of db/sql, area by area (see db/README.md).
// Used by the program's set-up, by the build (the test template) and by the test fixture.
struct DatabaseCreation {
    QString path;              // database file to create (embedded) or "host/port:path"
    QString scriptsDir;        // db/sql: area folders of NNN_*.sql scripts
    QString user = "SYSDBA";
    QString password = "masterkey";
    QString municipalitiesFile; // optional IBGE list "code;name;UF" loaded into the municipality table
};

class DatabaseCreator {
public:
    // Throws std::runtime_error with the statement and the server's message on failure; a database
    // that failed half-way is removed, never left behind.
    static void create(const DatabaseCreation& creation);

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
                          const QString& municipalitiesFile = {});

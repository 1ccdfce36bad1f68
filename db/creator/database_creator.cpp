#include "db/creator/database_creator.h"

#include "db/creator/reference_lists.h"
#include "db/creator/script_splitter.h"
#include "frame/core/database_engine.h"
#include "frame/core/end_signals.h"
#include "frame/core/file_output.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <ibase.h>

#include <cstdio>
#include <stdexcept>

namespace {

QString statusText(const ISC_STATUS* status) {
    QString text;
    char buffer[1024];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty()) text += "\n";
        text += QString::fromLocal8Bit(buffer);
    }
    return text;
}

[[noreturn]] void fail(const QString& what, const ISC_STATUS* status) {
    throw std::runtime_error((what + ": " + statusText(status)).toStdString());
}

void addDpbText(QByteArray& dpb, char tag, const QByteArray& value) {
    dpb.append(tag);
    dpb.append(char(value.size()));
    dpb.append(value);
}

void addDpbNumber(QByteArray& dpb, char tag, int value) {
    dpb.append(tag);
    dpb.append(char(4));
    for (int i = 0; i < 4; ++i)
        dpb.append(char((value >> (8 * i)) & 0xFF));
}

// The embedded engine waits without limit on a lock that a killed program left in its lock folder: the
// attach is tried with a limit first, saying after a second what it waits for.
void esperarbanco(const QString& path, const QString& user, const QString& password) {
    ConnectionSettings banco;
    banco.database = path;
    banco.user = user;
    banco.password = password;
    QElapsedTimer relogio;
    relogio.start();
    bool avisado = false;
    const QString travas = pastadetravasdobanco();
    const bool respondeu = bancoresponde(banco, kEsperaMaximaDoBanco, [&] {
        reinstalarsinaisdesaida(); // the client library puts its own handlers in place as it attaches
        if (!avisado && relogio.elapsed() >= 1000) {
            avisado = true;
            std::fprintf(
                stderr, "%s\n",
                qPrintable("Aguardando o Banco de Dados " + path + " … (pasta de travas " + travas + ")"));
        }
    });
    if (!respondeu)
        throw EngineNotAnswering(
            QString(
                "O Banco de Dados %1 Não Respondeu em %2 Segundos. Um programa do sistema que terminou de "
                "forma anormal deixou uma trava presa na pasta %3: feche todos os programas do sistema neste "
                "computador e apague os arquivos dessa pasta; depois tente novamente.")
                .arg(path)
                .arg(kEsperaMaximaDoBanco)
                .arg(travas)
                .toStdString());
}

class Attachment {
public:
    enum class Open { Existing, New };

    // Attaches to the database, or creates it empty (8 KB pages, WIN1252, dialect 3) and stays attached.
    // forcedWrites, when given, switches the database file's synchronous writes on or off for good.
    Attachment(const QString& path, const QString& user, const QString& password, int forcedWrites = -1,
               Open open = Open::Existing) {
        QByteArray dpb;
        dpb.append(char(isc_dpb_version1));
        addDpbText(dpb, isc_dpb_user_name, user.toUtf8());
        addDpbText(dpb, isc_dpb_password, password.toUtf8());
        addDpbText(dpb, isc_dpb_lc_ctype, "UTF8");
        if (forcedWrites >= 0) addDpbNumber(dpb, isc_dpb_force_write, forcedWrites);
        const QByteArray name = path.toUtf8();
        esperarbanco(path, user, password);
        ISC_STATUS_ARRAY status;
        if (open == Open::New) {
            addDpbNumber(dpb, isc_dpb_page_size, 8192);
            addDpbNumber(dpb, isc_dpb_sql_dialect, SQL_DIALECT_V6);
            addDpbText(dpb, isc_dpb_set_db_charset, "WIN1252");
            if (isc_create_database(status, 0, name.constData(), &db_, short(dpb.size()), dpb.constData(), 0))
                fail("Falha ao criar o banco " + path, status);
        } else if (isc_attach_database(status, 0, name.constData(), &db_, short(dpb.size()),
                                       dpb.constData())) {
            fail("Falha ao conectar ao banco " + path, status);
        }
    }
    ~Attachment() { detach(); }
    void detach() {
        ISC_STATUS_ARRAY status;
        if (tr_) isc_rollback_transaction(status, &tr_);
        if (db_) isc_detach_database(status, &db_);
        tr_ = 0;
        db_ = 0;
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // Every statement runs in a transaction of its own, so the tables a script creates are there for
    // the statements after it.
    void execute(const QString& statement) {
        ISC_STATUS_ARRAY status;
        if (isc_start_transaction(status, &tr_, 1, &db_, 0, nullptr))
            fail("Falha ao iniciar transação", status);
        const QByteArray sql = statement.toUtf8();
        if (isc_dsql_execute_immediate(status, &db_, &tr_, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
            const QString message = statusText(status);
            isc_rollback_transaction(status, &tr_);
            tr_ = 0;
            throw std::runtime_error((message + "\n--- comando:\n" + statement).toStdString());
        }
        if (isc_commit_transaction(status, &tr_)) fail("Falha ao gravar", status);
        tr_ = 0;
    }

    // All statements in one transaction: every one is written, or none. A failure names the
    // statement's origin (`origins`, one for each statement, when given).
    void executeAll(const QStringList& statements, const QStringList& origins = {}) {
        ISC_STATUS_ARRAY status;
        if (isc_start_transaction(status, &tr_, 1, &db_, 0, nullptr))
            fail("Falha ao iniciar transação", status);
        for (qsizetype i = 0; i < statements.size(); ++i) {
            const QString& statement = statements[i];
            const QByteArray sql = statement.toUtf8();
            if (isc_dsql_execute_immediate(status, &db_, &tr_, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
                const QString message = statusText(status);
                isc_rollback_transaction(status, &tr_);
                tr_ = 0;
                const QString origin = i < origins.size() ? origins[i] + ": " : QString();
                throw std::runtime_error((origin + message + "\n--- comando:\n" + statement).toStdString());
            }
        }
        if (isc_commit_transaction(status, &tr_)) {
            const QString message = statusText(status);
            isc_rollback_transaction(status, &tr_);
            tr_ = 0;
            throw std::runtime_error(("Falha ao gravar: " + message).toStdString());
        }
        tr_ = 0;
    }

private:
    isc_db_handle db_ = 0;
    isc_tr_handle tr_ = 0;
};

bool isLocalPath(const QString& path) {
    return !path.contains(':') || path.startsWith('/');
}

QString readUtf8(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível ler " + file).toStdString());
    return QString::fromUtf8(f.readAll());
}

// The rows a new database is born with leave no line in the audit trail: the audit triggers of the
// legal tables are switched off while the lists are written (each switch a statement of its own).
void switchLegalTablesAudit(Attachment& db, bool active) {
    db.execute(QString("EXECUTE BLOCK AS\n"
                       "DECLARE nome VARCHAR(63);\n"
                       "BEGIN\n"
                       "  FOR SELECT TRIM(rdb$trigger_name) FROM rdb$triggers\n"
                       "      WHERE rdb$relation_name IN ('INS', 'IRF', 'IRR', 'IME') AND rdb$trigger_name STARTING WITH 'AUD_'\n"
                       "      INTO :nome\n"
                       "  DO EXECUTE STATEMENT 'ALTER TRIGGER \"' || nome || '\" %1';\n"
                       "END")
                   .arg(active ? "ACTIVE" : "INACTIVE"));
}

} // namespace

// The order in which the areas of db/sql are applied: every table, column, generator and index first,
// then the code in the order of its dependencies. "." stands for the scripts at the top of the folder.
const QStringList& DatabaseCreator::areas() {
    static const QStringList order = {"schema", "frame",       "registries", ".",     "data",
                                      "calc",   "termination", "reports",    "files", "esocial"};
    return order;
}

QStringList DatabaseCreator::scripts(const QString& scriptsDir) {
    const QDir dir(scriptsDir);
    // A folder the order does not name would be left out without a word: refuse it instead.
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!areas().contains(folder))
            throw std::runtime_error(("Pasta de scripts fora da ordem de criação: " + dir.filePath(folder))
                                         .toStdString());
    QStringList files;
    for (const QString& area : areas()) {
        const QDir areaDir(dir.filePath(area));
        for (const QString& name : areaDir.entryList({"*.sql"}, QDir::Files, QDir::Name))
            files << QDir::cleanPath(areaDir.filePath(name));
    }
    return files;
}

namespace {
void runScriptOn(Attachment& db, const QString& scriptFile) {
    for (const QString& statement : splitSqlScript(readUtf8(scriptFile))) {
        try {
            db.execute(statement);
        } catch (const std::exception& e) {
            const QFileInfo script(scriptFile);
            throw std::runtime_error((script.dir().dirName() + "/" + script.fileName()).toStdString() + ": " +
                                     e.what());
        }
    }
}
} // namespace

void DatabaseCreator::runScript(const QString& path, const QString& user, const QString& password,
                                const QString& scriptFile) {
    Attachment db(path, user, password);
    runScriptOn(db, scriptFile);
}

QString DatabaseCreator::isqlScript(const QString& scriptsDir) {
    QString out = "SET TERM ^ ;\n";
    for (const QString& file : scripts(scriptsDir))
        for (const QString& statement : splitSqlScript(readUtf8(file)))
            out += statement + "^\nCOMMIT^\n";
    return out;
}

void DatabaseCreator::create(const DatabaseCreation& creation) {
    const QStringList files = scripts(creation.scriptsDir);
    if (files.isEmpty()) throw std::runtime_error(("Nenhum script em " + creation.scriptsDir).toStdString());
    // Every list is read and checked before the database file exists: a line that does not read
    // leaves no database behind.
    const ReferenceLoad lists = readReferenceLists(creation.referenceFiles, creation.municipalitiesFile);
    {
        // Thousands of statements commit one by one on one attachment: the file is written without
        // waiting for the disk while it is built (a failed build is removed), and safely again once it
        // is complete.
        Attachment db(creation.path, creation.user, creation.password, 0, Attachment::Open::New);
        try {
            for (const QString& file : files)
                runScriptOn(db, file);
            if (!lists.isEmpty()) {
                switchLegalTablesAudit(db, false);
                db.executeAll(lists.statements, lists.origins);
                switchLegalTablesAudit(db, true);
            }
        } catch (...) {
            db.detach();
            if (isLocalPath(creation.path)) QFile::remove(creation.path);
            throw;
        }
    }
    try {
        Attachment gravacaosegura(creation.path, creation.user, creation.password, 1);
    } catch (...) {
        if (isLocalPath(creation.path)) QFile::remove(creation.path);
        throw;
    }
}

void DatabaseCreator::replace(const DatabaseCreation& creation) {
    // Every input is checked before the database in place is touched.
    if (scripts(creation.scriptsDir).isEmpty())
        throw std::runtime_error(("Nenhum script em " + creation.scriptsDir).toStdString());
    readReferenceLists(creation.referenceFiles, creation.municipalitiesFile);
    // Built under another name in the same folder and put in place in one step: a build that fails
    // or is killed leaves the database that was there as it was.
    DatabaseCreation partial = creation;
    partial.path = creation.path + ".novo";
    QFile::remove(partial.path);
    create(partial);
    if (std::rename(QFile::encodeName(partial.path).constData(), QFile::encodeName(creation.path).constData()) != 0) {
        QFile::remove(partial.path);
        throw std::runtime_error(("Não foi possível gravar o banco " + creation.path).toStdString());
    }
}

void DatabaseCreator::loadReference(const QString& path, const QString& user, const QString& password,
                                    const QStringList& referenceFiles, const QString& municipalitiesFile) {
    const ReferenceLoad lists = readReferenceLists(referenceFiles, municipalitiesFile);
    if (lists.isEmpty()) throw std::runtime_error("Nenhuma lista de referência para carregar");
    Attachment db(path, user, password);
    // The trail names the load as the one who changed the tables.
    QStringList statements{"EXECUTE BLOCK AS\nDECLARE x INTEGER;\nBEGIN\n"
                           "  x = RDB$SET_CONTEXT('USER_SESSION', 'USUARIO', 'CARGA DE REFERENCIA');\nEND"};
    QStringList origins{"contexto"};
    statements << lists.statements;
    origins << lists.origins;
    db.executeAll(statements, origins);
}

DemoFiles ensureDemoFiles(const QString& programFolder, const QString& scriptsDir,
                          const QString& municipalitiesFile, const QStringList& referenceFiles) {
    DemoFiles demo;
    const QDir folder(programFolder);
    if (!QDir().mkpath(folder.absolutePath()))
        throw std::runtime_error(("Não foi possível criar a pasta " + folder.absolutePath()).toStdString());
    demo.databasePath = QFileInfo(folder.filePath("remvo7400demo.fdb")).absoluteFilePath();
    demo.iniPath = QFileInfo(folder.filePath("remvo7400demo.ini")).absoluteFilePath();
    if (!QFileInfo::exists(demo.databasePath)) {
        // Built under another name first, so that an interrupted creation never leaves a half database.
        const QString partial = demo.databasePath + ".novo";
        QFile::remove(partial);
        DatabaseCreation creation;
        creation.path = partial;
        creation.scriptsDir = scriptsDir;
        creation.municipalitiesFile = municipalitiesFile;
        creation.referenceFiles = referenceFiles;
        DatabaseCreator::create(creation);
        if (!QFile::rename(partial, demo.databasePath))
            throw std::runtime_error("Não foi possível gravar o banco de demonstração");
        demo.databaseCreated = true;
    }
    if (!QFileInfo::exists(demo.iniPath)) {
        const QByteArray texto = QStringList{"[dmzeos]",
                                             "HostName=",
                                             "Port=0",
                                             "Database=" + demo.databasePath,
                                             "User=SYSDBA",
                                             "Password=masterkey",
                                             "",
                                             "[dmfolha]",
                                             "DriverName=Firebird",
                                             "Database=" + demo.databasePath,
                                             "User_Name=SYSDBA",
                                             "Password=masterkey",
                                             "SQLDialect=3",
                                             "IsolationLevel=ReadCommitted",
                                             ""}
                                     .join('\n')
                                     .toUtf8();
        try {
            FileOutput ini(demo.iniPath);
            ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            ini.write(texto);
            ini.commit();
        } catch (const FileOutputError&) {
            throw std::runtime_error(("Não foi possível gravar " + demo.iniPath).toStdString());
        }
        QFile::setPermissions(demo.iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        demo.iniCreated = true;
    }
    return demo;
}

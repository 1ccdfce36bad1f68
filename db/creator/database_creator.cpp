#include "db/creator/database_creator.h"

#include "db/creator/script_splitter.h"
#include "frame/core/file_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <ibase.h>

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

QString sqlQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace("'", "''");
    return "'" + quoted + "'";
}

class Attachment {
public:
    // forcedWrites, when given, switches the database file's synchronous writes on or off for good.
    Attachment(const QString& path, const QString& user, const QString& password, int forcedWrites = -1) {
        QByteArray dpb;
        dpb.append(char(isc_dpb_version1));
        addDpbText(dpb, isc_dpb_user_name, user.toUtf8());
        addDpbText(dpb, isc_dpb_password, password.toUtf8());
        addDpbText(dpb, isc_dpb_lc_ctype, "UTF8");
        if (forcedWrites >= 0) {
            dpb.append(char(isc_dpb_force_write));
            dpb.append(char(1));
            dpb.append(char(forcedWrites));
        }
        const QByteArray name = path.toUtf8();
        ISC_STATUS_ARRAY status;
        if (isc_attach_database(status, 0, name.constData(), &db_, short(dpb.size()), dpb.constData()))
            fail("Falha ao conectar ao banco " + path, status);
    }
    ~Attachment() {
        ISC_STATUS_ARRAY status;
        if (tr_) isc_rollback_transaction(status, &tr_);
        if (db_) isc_detach_database(status, &db_);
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

    // All statements in one transaction: every one is written, or none.
    void executeAll(const QStringList& statements) {
        ISC_STATUS_ARRAY status;
        if (isc_start_transaction(status, &tr_, 1, &db_, 0, nullptr))
            fail("Falha ao iniciar transação", status);
        for (const QString& statement : statements) {
            const QByteArray sql = statement.toUtf8();
            if (isc_dsql_execute_immediate(status, &db_, &tr_, 0, sql.constData(), SQL_DIALECT_V6, nullptr)) {
                const QString message = statusText(status);
                isc_rollback_transaction(status, &tr_);
                tr_ = 0;
                throw std::runtime_error((message + "\n--- comando:\n" + statement).toStdString());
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

void createEmptyDatabase(const QString& path, const QString& user, const QString& password) {
    const QString sql = "CREATE DATABASE " + sqlQuoted(path) + " USER " + sqlQuoted(user) + " PASSWORD " +
                        sqlQuoted(password) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252";
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, text.constData(), SQL_DIALECT_V6, nullptr))
        fail("Falha ao criar o banco " + path, status);
    isc_detach_database(status, &db);
}

bool isLocalPath(const QString& path) {
    return !path.contains(':') || path.startsWith('/');
}

QString readUtf8(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível ler " + file).toStdString());
    return QString::fromUtf8(f.readAll());
}

QStringList csvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                field += c, ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"')
            quoted = true;
        else if (c == ',')
            fields << field, field.clear();
        else
            field += c;
    }
    fields << field;
    return fields;
}

// Reads a comma-separated file with a header line into rows of column name -> value.
QList<QHash<QString, QString>> readCsv(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("Não foi possível ler " + file).toStdString());
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QStringList header = csvFields(in.readLine());
    for (QString& h : header)
        h = h.remove(QChar(0xFEFF)).trimmed();
    QList<QHash<QString, QString>> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty()) continue;
        const QStringList cols = csvFields(line);
        QHash<QString, QString> row;
        for (int i = 0; i < header.size() && i < cols.size(); ++i)
            row[header[i]] = cols[i].trimmed();
        rows << row;
    }
    return rows;
}

// The IBGE list: "municipios.csv" (codigo_ibge, nome, codigo_uf, ...) with "estados.csv"
// (codigo_uf, uf, ...) beside it for the state abbreviations.
void loadMunicipalities(Attachment& db, const QString& file) {
    QHash<QString, QString> stateOf;
    const QString statesFile = QFileInfo(file).dir().filePath("estados.csv");
    if (QFileInfo::exists(statesFile))
        for (const auto& row : readCsv(statesFile))
            stateOf[row.value("codigo_uf")] = row.value("uf");
    QStringList statements;
    for (const auto& row : readCsv(file)) {
        bool ok = false;
        const qlonglong code = row.value("codigo_ibge").toLongLong(&ok);
        if (!ok) continue;
        const QString state = stateOf.value(row.value("codigo_uf"), row.value("uf"));
        statements << "update or insert into cmu (cmucod, cmunom, cmuest) values (" + QString::number(code) +
                          ", " + sqlQuoted(row.value("nome").toUpper()) + ", " + sqlQuoted(state.toUpper()) +
                          ") matching (cmucod)";
    }
    db.executeAll(statements);
}

} // namespace

QStringList DatabaseCreator::scripts(const QString& scriptsDir) {
    QDir dir(scriptsDir);
    QStringList files;
    for (const QString& name : dir.entryList({"*.sql"}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

void DatabaseCreator::runScript(const QString& path, const QString& user, const QString& password,
                                const QString& scriptFile) {
    Attachment db(path, user, password);
    for (const QString& statement : splitSqlScript(readUtf8(scriptFile))) {
        try {
            db.execute(statement);
        } catch (const std::exception& e) {
            throw std::runtime_error(QFileInfo(scriptFile).fileName().toStdString() + ": " + e.what());
        }
    }
}

void DatabaseCreator::create(const DatabaseCreation& creation) {
    const QStringList files = scripts(creation.scriptsDir);
    if (files.isEmpty()) throw std::runtime_error(("Nenhum script em " + creation.scriptsDir).toStdString());
    createEmptyDatabase(creation.path, creation.user, creation.password);
    try {
        // Thousands of statements commit one by one: the file is written without waiting for the disk
        // while it is built (a failed build is removed), and safely again once it is complete.
        { Attachment semEspera(creation.path, creation.user, creation.password, 0); }
        for (const QString& file : files)
            runScript(creation.path, creation.user, creation.password, file);
        if (!creation.municipalitiesFile.isEmpty()) {
            Attachment db(creation.path, creation.user, creation.password);
            loadMunicipalities(db, creation.municipalitiesFile);
        }
        { Attachment gravacaosegura(creation.path, creation.user, creation.password, 1); }
    } catch (...) {
        if (isLocalPath(creation.path)) QFile::remove(creation.path);
        throw;
    }
}

DemoFiles ensureDemoFiles(const QString& programFolder, const QString& scriptsDir,
                          const QString& municipalitiesFile) {
    DemoFiles demo;
    const QDir folder(programFolder);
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

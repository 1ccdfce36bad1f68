#include "db/creator/database_creator.h"
#include "db/creator/script_splitter.h"
#include "frame/core/database_engine.h"
#include "tests/support/stale_lock.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

TEST(ScriptSplitter, SplitsOnTheTerminatorInForce) {
    const QString script = "create table a (x integer); -- a; comment\n"
                           "insert into a values (1); /* ; */\n"
                           "insert into b values ('a;b', \"c;d\");\n"
                           "SET TERM ^ ;\n"
                           "create procedure p as begin exit; end^\n"
                           "SET TERM ; ^\n"
                           "commit;\n"
                           "select 1 from rdb$database";
    const QStringList s = splitSqlScript(script);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], "create table a (x integer)");
    EXPECT_EQ(s[1], "insert into a values (1)");
    EXPECT_EQ(s[2], "insert into b values ('a;b', \"c;d\")");
    EXPECT_EQ(s[3], "create procedure p as begin exit; end");
    EXPECT_EQ(s[4], "select 1 from rdb$database");
}

TEST(DatabaseCreator, AppliesEveryScriptOfTheProject) {
    TempDatabase db;
    EXPECT_EQ(db.scalar("select vkt_len('abc') from rdb$database"), "3");
}

TEST(DatabaseCreator, FailedScriptLeavesNoDatabase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sql");
    QFile f(dir.filePath("sql/001_bad.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("create table ok1 (a integer);\ncreate tabel broken (a integer);\n");
    f.close();
    DatabaseCreation c;
    c.path = dir.filePath("x.fdb");
    c.scriptsDir = dir.filePath("sql");
    try {
        DatabaseCreator::create(c);
        FAIL() << "a broken script must fail";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString(e.what()).contains("001_bad.sql")) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(c.path));
}

TEST(DatabaseCreator, DemoFilesAreCreatedOnceWithAPrivateIni) {
    QTemporaryDir dir;
    const QString pasta = dir.filePath("programa/novo"); // made when missing
    const DemoFiles first = ensureDemoFiles(pasta, sourcePath("db/sql"));
    EXPECT_TRUE(first.databaseCreated);
    EXPECT_TRUE(first.iniCreated);
    EXPECT_EQ(QFileInfo(first.iniPath).fileName(), "remvo7400demo.ini");
    EXPECT_EQ(QFileInfo(first.iniPath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    QFile ini(first.iniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains("[dmzeos]"));
    EXPECT_TRUE(text.contains("Database=" + first.databasePath));
    const DemoFiles second = ensureDemoFiles(pasta, sourcePath("db/sql"));
    EXPECT_FALSE(second.databaseCreated);
    EXPECT_FALSE(second.iniCreated);
}

// The database is built without waiting for the disk at each commit, but is handed over with safe writes.
TEST(DatabaseCreatorWrites, ACreatedDatabaseWritesSynchronously) {
    TempDatabase db;
    EXPECT_EQ(db.scalar("select mon$forced_writes from mon$database"), "1");
}

// The areas are applied in their fixed order whatever their files are called; the files of an area in name
// order; the scripts at the top between the registries and the data.
TEST(DatabaseCreator, AppliesTheAreasInTheirFixedOrder) {
    QTemporaryDir dir;
    const QStringList files = {"calc/001_c.sql", "schema/900_a.sql", "schema/100_a.sql", "050_top.sql",
                               "data/000_d.sql", "registries/500_r.sql", "frame/999_f.sql"};
    for (const QString& file : files) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(file)).path());
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList applied;
    for (const QString& script : DatabaseCreator::scripts(dir.path()))
        applied << QDir(dir.path()).relativeFilePath(script);
    EXPECT_EQ(applied, QStringList({"schema/100_a.sql", "schema/900_a.sql", "frame/999_f.sql",
                                    "registries/500_r.sql", "050_top.sql", "data/000_d.sql", "calc/001_c.sql"}));
    // A folder outside the order would be skipped without a word: it is refused.
    QDir(dir.path()).mkdir("misc");
    EXPECT_THROW(DatabaseCreator::scripts(dir.path()), std::runtime_error);
}

namespace {
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder of scripts that makes only the municipality table, beside a folder for the lists.
struct MunicipalityFolder {
    QTemporaryDir dir;
    MunicipalityFolder() {
        QDir(dir.path()).mkpath("sql/schema");
        QDir(dir.path()).mkpath("lista");
        QFile::copy(sourcePath("db/sql/schema/cmu.sql"), dir.filePath("sql/schema/cmu.sql"));
    }
    QString list() const { return dir.filePath("lista/municipios.csv"); }
    DatabaseCreation creation(const QString& name) const {
        DatabaseCreation c;
        c.path = dir.filePath(name);
        c.scriptsDir = dir.filePath("sql");
        c.municipalitiesFile = list();
        return c;
    }
};
} // namespace

// A list separated by semicolons (as a spreadsheet saves it in Brazil) loads as one separated by commas.
TEST(DatabaseCreatorMunicipalities, ListsSeparatedBySemicolonsOrCommasAreLoaded) {
    for (const char* separator : {",", ";"}) {
        SCOPED_TRACE(separator);
        MunicipalityFolder f;
        writeFile(f.dir.filePath("lista/estados.csv"),
                  QByteArray("\xEF\xBB\xBF" "codigo_uf;uf;nome\n35;SP;São Paulo\n").replace(";", separator));
        writeFile(f.list(), QByteArray("codigo_ibge;nome;codigo_uf\n3550308;São Paulo;35\n\n"
                                       "3509502;\"Campinas\";35\n")
                                .replace(";", separator));
        const DatabaseCreation c = f.creation("m.fdb");
        DatabaseCreator::create(c);
        Connection con("zco-municipios");
        con.open(ConnectionSettings{{}, 0, c.path, "SYSDBA", "masterkey"});
        QSqlQuery q(con.database());
        ASSERT_TRUE(q.exec("select cmucod || ' ' || cmunom || ' ' || cmuest from cmu order by cmucod"));
        QStringList linhas;
        while (q.next())
            linhas << q.value(0).toString();
        EXPECT_EQ(linhas, (QStringList{"3509502 CAMPINAS SP", "3550308 SÃO PAULO SP"}));
    }
}

// A list that cannot be read as one, or a row that does not fit, stops the creation with the file and
// the line; no database is left.
TEST(DatabaseCreatorMunicipalities, ABadListIsRefusedWithItsLineNumber) {
    struct Caso {
        QByteArray content;
        QString message;
    };
    const QString nomeLongo = QString(61, QChar('A'));
    const Caso casos[] = {
        {"codigo_ibge\tnome\n3550308\tSao Paulo\n",
         ", linha 1: o cabeçalho precisa das colunas codigo_ibge, nome, separadas por vírgula ou ponto e vírgula"},
        {"codigo_ibge;nome;uf\n3550308;Sao Paulo;SP\n355030X;Campinas;SP\n",
         ", linha 3: código do IBGE inválido (7 algarismos): \"355030X\""},
        {"codigo_ibge,nome,uf\n3550308,Sao Paulo,SP\n\n3509502,,SP\n", ", linha 4: nome do município em branco"},
        {"codigo_ibge,nome,uf\n3550308," + nomeLongo.toUtf8() + ",SP\n",
         ", linha 2: nome do município com mais de 60 caracteres"},
        {"codigo_ibge,nome,uf\n3550308,Sao Paulo,SPA\n", ", linha 2: UF inválida: \"SPA\""},
        {"codigo_ibge,nome,uf\n", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.content.toStdString());
        MunicipalityFolder f;
        writeFile(f.list(), caso.content);
        const DatabaseCreation c = f.creation("m.fdb");
        try {
            DatabaseCreator::create(c);
            ADD_FAILURE() << "the list was accepted";
        } catch (const std::exception& e) {
            const QString expected = caso.message.isEmpty() ? "Nenhum município em " + f.list() : f.list() + caso.message;
            EXPECT_EQ(QString::fromUtf8(e.what()), expected);
        }
        EXPECT_FALSE(QFileInfo::exists(c.path));
    }
}

// --replace checks its inputs before it touches the database in place, and a build that fails leaves
// that database as it was.
TEST(DatabaseCreatorReplace, TheDatabaseInPlaceSurvivesBadInputsAndAFailedBuild) {
    MunicipalityFolder f;
    DatabaseCreation c = f.creation("banco.fdb");
    writeFile(c.path, "o banco que estava aqui");

    writeFile(f.list(), "codigo_ibge;nome\n12;X\n");
    EXPECT_THROW(DatabaseCreator::replace(c), std::runtime_error);
    c.municipalitiesFile.clear();
    c.scriptsDir = f.dir.filePath("vazia");
    QDir(f.dir.path()).mkpath("vazia");
    EXPECT_THROW(DatabaseCreator::replace(c), std::runtime_error);
    c.scriptsDir = f.dir.filePath("sql");
    writeFile(f.dir.filePath("sql/schema/zz.sql"), "create tabel quebrada (a integer);\n");
    EXPECT_THROW(DatabaseCreator::replace(c), std::runtime_error);

    EXPECT_EQ(readFile(c.path), "o banco que estava aqui");
    EXPECT_FALSE(QFileInfo::exists(c.path + ".novo"));

    QFile::remove(f.dir.filePath("sql/schema/zz.sql"));
    DatabaseCreator::replace(c);
    EXPECT_NE(readFile(c.path), "o banco que estava aqui");
    EXPECT_FALSE(QFileInfo::exists(c.path + ".novo"));
}

// The program killed in the middle of a build: the database in place is untouched; the next run
// replaces it.
TEST(DatabaseCreatorReplace, AKilledBuildLeavesTheDatabaseInPlace) {
    QTemporaryDir dir;
    const QString banco = dir.filePath("banco.fdb");
    writeFile(banco, "o banco que estava aqui");
    const QString creator = QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).dir().filePath("remvara-dbcreate");
    // A build killed in the middle of an attachment leaves its Firebird lock memory held for good: the killed
    // build and the next one each keep their lock files apart from this program's.
    QTemporaryDir travasdamorta, travasdanova;
    const auto travas = [](const QTemporaryDir& pasta) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("FIREBIRD_LOCK", pasta.path());
        return ambiente;
    };
    QProcess p;
    p.setProcessEnvironment(travas(travasdamorta));
    p.start(creator, {"--scripts", sourcePath("db/sql"), "--replace", banco});
    ASSERT_TRUE(p.waitForStarted());
    while (!QFileInfo::exists(banco + ".novo") && p.state() == QProcess::Running)
        QThread::msleep(5);
    ASSERT_EQ(p.state(), QProcess::Running) << "the build ended before it could be killed";
    p.kill();
    p.waitForFinished();
    EXPECT_EQ(readFile(banco), "o banco que estava aqui");

    MunicipalityFolder f;
    writeFile(f.list(), "codigo_ibge,nome\n3550308,SAO PAULO\n");
    QProcess again;
    again.setProcessEnvironment(travas(travasdanova));
    again.start(creator, {"--scripts", f.dir.filePath("sql"), "--reference", f.list(), "--replace", banco});
    ASSERT_TRUE(again.waitForFinished(120000));
    EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
    EXPECT_NE(readFile(banco), "o banco que estava aqui");
    EXPECT_FALSE(QFileInfo::exists(banco + ".novo"));
}

// The command line: a refused list is told and ends with a status that is not 0.
TEST(DatabaseCreatorReplace, TheCommandEndsWithAnErrorOnARefusedList) {
    MunicipalityFolder f;
    writeFile(f.list(), "codigo_ibge\tnome\n3550308\tSao Paulo\n");
    const QString creator = QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).dir().filePath("remvara-dbcreate");
    QProcess p;
    p.start(creator, {"--scripts", f.dir.filePath("sql"), "--municipalities", f.list(), "--replace",
                      f.dir.filePath("m.fdb")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("linha 1: o cabeçalho precisa"));
    EXPECT_FALSE(QFileInfo::exists(f.dir.filePath("m.fdb")));
}

namespace {

// A stale lock in the engine's lock folder: the creator says after a second what it waits for (the
// database and the lock folder), and after the limit it ends with the reason and what to do, status 1.
TEST(DatabaseCreatorReplace, AStaleLockIsToldAndEndsTheCreatorAfterTheLimit) {
    if (!StaleLockFolder::available()) GTEST_SKIP() << "isql-fb not installed";
    StaleLockFolder stale;
    QTemporaryDir dir;
    const QString banco = dir.filePath("banco.fdb");
    const QString creator = QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).dir().filePath("remvara-dbcreate");
    QProcess p;
    p.setProcessEnvironment(stale.environment());
    p.start(creator, {"--scripts", sourcePath("db/sql"), "--replace", banco});
    ASSERT_TRUE(p.waitForFinished((kEsperaMaximaDoBanco + 30) * 1000)) << "the creator waited for ever";
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains("Aguardando o Banco de Dados " + banco) &&
                erros.contains("… (pasta de travas " + stale.path() + ")"))
        << erros.toStdString();
    EXPECT_TRUE(erros.contains(QString("Não Respondeu em %1 Segundos").arg(kEsperaMaximaDoBanco)))
        << erros.toStdString();
    EXPECT_TRUE(erros.contains("apague os arquivos dessa pasta")) << erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(banco));
}

// TERM ends a creator that waits on a stale lock at once (the client library's handlers had it ignored).
TEST(DatabaseCreatorReplace, TermEndsACreatorWaitingOnAStaleLock) {
    if (!StaleLockFolder::available()) GTEST_SKIP() << "isql-fb not installed";
    StaleLockFolder stale;
    QTemporaryDir dir;
    const QString creator = QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).dir().filePath("remvara-dbcreate");
    QProcess p;
    p.setProcessEnvironment(stale.environment());
    p.start(creator, {"--scripts", sourcePath("db/sql"), "--replace", dir.filePath("banco.fdb")});
    ASSERT_TRUE(p.waitForStarted());
    EXPECT_FALSE(p.waitForFinished(3000));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000)) << "TERM did not end the waiting creator";
    EXPECT_EQ(p.exitCode(), 128 + SIGTERM);
}

} // namespace

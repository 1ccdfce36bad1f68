#include "db/creator/database_creator.h"
#include "db/creator/script_splitter.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    const DemoFiles first = ensureDemoFiles(dir.path(), sourcePath("db/sql"));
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
    const DemoFiles second = ensureDemoFiles(dir.path(), sourcePath("db/sql"));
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

// The program as a desktop session ends it: TERM of an idle program, and a start that waits on a stale
// lock of the embedded engine. The program runs as its own process, from a folder of its own (a hard link
// to the built program beside its ini file).
#include "tests/support/payroll_builders.h"
#include "tests/support/stale_lock.h"
#include "tests/support/temp_database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

const QString buildFolder = QFileInfo(QStringLiteral(REMVARA_TEMPLATE_DB)).absolutePath();

// The program's folder: the program itself and its ini file naming `database`.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& database) : dir_(buildFolder + "/programa-XXXXXX") {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_EQ(::link(QFile::encodeName(buildFolder + "/remvara").constData(),
                         QFile::encodeName(program()).constData()),
                  0);
        QFile ini(dir_.filePath("remvo7400demo.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(
            QString("[dmzeos]\nHostName=\nPort=0\nDatabase=%1\nUser=SYSDBA\nPassword=masterkey\n\n"
                    "[dmfolha]\nDriverName=Firebird\nDatabase=%1\nUser_Name=SYSDBA\nPassword=masterkey\n")
                .arg(database)
                .toUtf8());
    }
    QString program() const { return dir_.filePath("remvara"); }

private:
    QTemporaryDir dir_;
};

// CPU time of a process so far (user and system, in clock ticks).
qint64 cpuTicks(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> f = stat.readAll().split(')').value(1).trimmed().split(' ');
    return f.value(11).toLongLong() + f.value(12).toLongLong(); // utime, stime
}

bool holdsFile(qint64 pid, const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    for (const QString& fd : QDir(QString("/proc/%1/fd").arg(pid))
                                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(QString("/proc/%1/fd/%2").arg(pid).arg(fd)) == file) return true;
    return false;
}

// Waits until the program has its database open and has gone quiet (its event loop waiting).
bool waitUntilIdle(QProcess& p, const QString& database) {
    const QDeadlineTimer deadline(60000);
    while (!holdsFile(p.processId(), database))
        if (deadline.hasExpired() || p.waitForFinished(50)) return false;
    for (qint64 before = cpuTicks(p.processId());;) {
        if (deadline.hasExpired() || p.waitForFinished(500)) return false;
        const qint64 now = cpuTicks(p.processId());
        if (now == before) return true;
        before = now;
    }
}

TEST(ProgramEnd, TermOfAnIdleProgramEndsItWithStatusZeroAndTheExitAuditLine) {
    TempDatabase db;
    Employer(1).insert(db);
    Establishment(1, 1).insert(db);
    db.exec("update usuarios set empcod = 1");
    ProgramFolder folder(db.path());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(folder.program(), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(waitUntilIdle(program, db.path()))
        << program.state() << " " << program.readAllStandardError().toStdString();

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000)) << "TERM did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(db.scalar("select list(moddsc, '|') from (select moddsc from audmod order by modseq)"),
              "ENTRADA NO SISTEMA|SAÍDA DO SISTEMA");
}

// A stale lock in the engine's lock folder: the program waits on it (its wait window up) and still ends
// on TERM, with status 0, instead of waiting for ever without a word.
TEST(ProgramEnd, AStartWaitingOnAStaleLockEndsOnTerm) {
    if (!StaleLockFolder::available()) GTEST_SKIP() << "isql-fb not installed";
    TempDatabase db;
    StaleLockFolder stale;
    ProgramFolder folder(db.path());
    QProcess program;
    QProcessEnvironment env = stale.environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(folder.program(), {});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(3000))
        << "the program did not wait: " << program.readAllStandardError().toStdString();
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(10000)) << "TERM did not end the waiting program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

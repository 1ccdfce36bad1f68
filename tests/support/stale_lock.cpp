/*
 * Produces a lock that nobody will release, by keeping a real isql-fb process attached and then
 * overwriting the mutex in the trace file it shares. The constructor attaches first and marks the
 * mutex last, since isql-fb itself has to get through the folder. The destructor goes the other
 * way, freeing the mutex before ending the process.
 */
#include "tests/support/stale_lock.h"

#include "tests/support/temp_database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <stdexcept>

namespace {
const char* const isqlBinary = "/usr/bin/isql-fb";
// The trace memory begins with the engine's header of a shared memory: type, version and time, then the
// process-shared mutex whose lock word and owner come first.
constexpr qint64 mutexOffset = 16;
} // namespace

bool StaleLockFolder::available() {
    return QFileInfo(isqlBinary).isExecutable();
}

QProcessEnvironment StaleLockFolder::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD_LOCK", folder_.path());
    return env;
}

StaleLockFolder::StaleLockFolder() {
    // The database has a folder of its own, so the lock folder is all that isql-fb shares with the
    // program under test.
    const QString database = databases_.filePath("outro.fdb");
    if (!QFile::copy(REMVARA_TEMPLATE_DB, database))
        throw std::runtime_error("cannot copy the template database");
    holder_ = std::make_unique<QProcess>();
    holder_->setProcessEnvironment(environment());
    holder_->start(isqlBinary, {"-q", "-user", "SYSDBA", "-password", "masterkey", database});
    if (!holder_->waitForStarted(10000)) throw std::runtime_error("isql-fb did not start");
    holder_->write("select count(*) from rdb$relations;\n");
    const QDeadlineTimer deadline(30000);
    // The query's output proves the attach is complete, and the trace file must exist before its
    // mutex can be marked.
    while (!holder_->readAllStandardOutput().contains("COUNT") ||
           !QFileInfo::exists(folder_.filePath("fb12_trace"))) {
        if (deadline.hasExpired() || holder_->state() != QProcess::Running)
            throw std::runtime_error("isql-fb did not attach");
        holder_->waitForReadyRead(100);
    }
    setTraceMutex(1, 0x7ffffff0);
}

StaleLockFolder::~StaleLockFolder() {
    // Freed before isql-fb sees the end of its input, so that its shutdown does not meet the held
    // mutex.
    setTraceMutex(0, 0);
    holder_->closeWriteChannel();
    if (!holder_->waitForFinished(10000)) {
        holder_->kill();
        holder_->waitForFinished(5000);
    }
}

void StaleLockFolder::setTraceMutex(int lockWord, int owner) {
    QFile trace(folder_.filePath("fb12_trace"));
    // ReadWrite keeps the existing contents; opening with WriteOnly alone would truncate memory
    // that isql-fb is using.
    if (!trace.open(QIODevice::ReadWrite)) throw std::runtime_error("cannot open the trace memory");
    auto word = [&](qint64 at, qint32 v) {
        trace.seek(at);
        trace.write(reinterpret_cast<const char*>(&v), sizeof v);
    };
    // The lock word goes to byte 16 and the owner to byte 24, leaving the four bytes between them
    // as they were.
    word(mutexOffset, lockWord);
    word(mutexOffset + 8, owner);
}

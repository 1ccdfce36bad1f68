/*
 * Runs a throwaway Firebird server as a child process whose root is a temporary folder. The
 * constructor fills that folder with links to the installed engine and a copy of its character
 * sets, then tries up to three times to pick a port, write the configuration, start the process
 * and wait until it accepts a connection. The security database is made once, between the first
 * configuration and the first start, because isql reads the same folder through the same
 * environment. The path and settings methods build on the folder and on port_, which holds the
 * port of the last attempt.
 */
#include "tests/support/firebird_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

const char* const serverBinary = "/usr/sbin/firebird";
const char* const isqlBinary = "/usr/bin/isql-fb";
const char* const firebirdRoot = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port that nobody listens on now (the kernel's choice for an ephemeral bind).
int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("socket() failed");
    // Port 0 leaves the choice to the kernel, and getsockname then reads the chosen number back
    // into the same structure.
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    // Checked after the close, so the descriptor is released on the failing path too; port is
    // still 0 when bind or getsockname failed.
    if (port == 0) throw std::runtime_error("no free loopback port");
    return port;
}

// Makes a bare TCP connection and drops it without any Firebird handshake: true means that
// something listens on the port, not that a login would succeed.
bool accepts(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in a = loopback(port);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

void writeText(const QString& path, const QString& text) {
    QFile f(path);
    // Truncate matters on a second attempt, when the configuration with the old port is replaced
    // by one with the new port.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// Debian's engine reads the character-set list from the package's fixed intl folder, and the list
// names the module as "$(root)/intl/fbintl": with FIREBIRD pointing at our folder, the module must be in
// our folder's intl. A module reached through a symbolic link loads, but its character sets then stay
// unknown ("CHARACTER SET WIN1252 is not installed"), so the module is a real copy; its list goes
// beside it for an engine that reads the list from the root.
void copyCharacterSets(const QDir& root) {
    const QDir source(QDir(firebirdRoot).filePath("intl"));
    if (!root.mkpath("intl")) throw std::runtime_error("cannot create the intl folder");
    for (const char* file : {"libfbintl.so", "fbintl.conf"}) {
        const QString target = root.filePath(QString("intl/") + file);
        // QFile::copy does not overwrite an existing file, so this can run only once per folder;
        // the constructor calls it before the retry loop.
        if (!QFile::copy(source.filePath(file), target))
            throw std::runtime_error(("cannot copy " + source.filePath(file)).toStdString());
    }
}

} // namespace

// Besides the two binaries it wants the plugins folder and the character-set module, because the
// constructor links the first and copies the second.
bool FirebirdServer::available() {
    return QFileInfo(serverBinary).isExecutable() && QFileInfo(isqlBinary).isExecutable() &&
           QFileInfo(QString(firebirdRoot) + "/plugins").isDir() &&
           QFileInfo(QString(firebirdRoot) + "/intl/libfbintl.so").isFile();
}

FirebirdServer::FirebirdServer() {
    if (!dir_.isValid()) throw std::runtime_error("cannot create the server folder");
    if (!available()) throw std::runtime_error("the Firebird 3 server packages are not installed");
    const QDir root(dir_.path());
    for (const char* entry : {"plugins", "lib", "UDF", "firebird.msg", "plugins.conf", "fbtrace.conf"}) {
        const QString target = QDir(firebirdRoot).filePath(entry);
        // An entry that the installation lacks is skipped without an error, so no dangling link is
        // left in the root.
        if (QFileInfo::exists(target)) QFile::link(target, root.filePath(entry));
    }
    copyCharacterSets(root);
    root.mkpath("lock");
    root.mkpath("tmp");
    // The port is free when chosen but may be taken before the server binds it: try a few.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = freeLoopbackPort();
        writeConfiguration();
        // Needs the configuration just written, and runs for the first attempt only: the file does
        // not depend on the port, and creating it again over the existing one would fail.
        if (attempt == 0) createSecurityDatabase();
        if (start()) return;
        // Ends the failed process before the next attempt uses the same folder. It is also needed
        // after the last one, since a destructor does not run when its constructor throws.
        stop();
    }
    throw std::runtime_error("the Firebird server did not start");
}

FirebirdServer::~FirebirdServer() {
    stop();
}

// A relative name lands in the server's folder, while QDir::filePath returns an absolute one
// unchanged. The file need not exist.
QString FirebirdServer::localPath(const QString& fileName) const {
    return QDir(dir_.path()).filePath(fileName);
}

QString FirebirdServer::remotePath(const QString& fileName) const {
    return host() + "/" + QString::number(port_) + ":" + localPath(fileName);
}

ConnectionSettings FirebirdServer::settings(const QString& fileName) const {
    ConnectionSettings s;
    s.hostName = host();
    s.port = port_;
    s.database = localPath(fileName);
    s.user = "SYSDBA";
    s.password = "masterkey";
    return s;
}

// Starts from the caller's environment and overrides what would lead Firebird elsewhere, including
// the FIREBIRD_LOCK that the test program's main() may have set. The ISC_ variables go because
// Firebird takes them as the login when none is given.
QProcessEnvironment FirebirdServer::serverEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD", dir_.path());
    env.insert("FIREBIRD_LOCK", QDir(dir_.path()).filePath("lock"));
    env.insert("FIREBIRD_TMP", QDir(dir_.path()).filePath("tmp"));
    env.insert("FIREBIRD_MSG", firebirdRoot);
    env.remove("ISC_USER");
    env.remove("ISC_PASSWORD");
    return env;
}

void FirebirdServer::writeConfiguration() const {
    const QDir root(dir_.path());
    const QString security = root.filePath("security3.fdb");
    // Login and user management both use Srp, so the user that isql creates is the one the server
    // looks up. The two paths go in through one arg call, which fills %2 and %3 in a single pass:
    // a path containing "%3" would not be expanded again.
    writeText(root.filePath("firebird.conf"), QString("RemoteServicePort = %1\n"
                                                      "RemoteBindAddress = 127.0.0.1\n"
                                                      "ServerMode = Super\n"
                                                      "AuthServer = Srp\n"
                                                      "UserManager = Srp\n"
                                                      "WireCrypt = Enabled\n"
                                                      "SecurityDatabase = %2\n"
                                                      "TempDirectories = %3\n")
                                                  .arg(port_)
                                                  .arg(security, root.filePath("tmp")));
    writeText(root.filePath("databases.conf"), "security.db = " + security + "\n");
}

void FirebirdServer::createSecurityDatabase() const {
    const QString security = QDir(dir_.path()).filePath("security3.fdb");
    auto isql = [&](const QStringList& args, const QString& input) {
        QProcess p;
        p.setProcessEnvironment(serverEnvironment());
        p.start(isqlBinary, args);
        if (!p.waitForStarted(10000)) throw std::runtime_error("isql-fb did not start");
        p.write(input.toUtf8());
        // The end of input is what makes isql finish; with the channel left open it would wait for
        // more statements until the 30-second limit.
        p.closeWriteChannel();
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            throw std::runtime_error(
                ("isql-fb failed: " + QString::fromLocal8Bit(p.readAllStandardError())).toStdString());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        // Any text on the error channel counts as a failure, even when isql exits with code 0.
        if (!err.isEmpty()) throw std::runtime_error(("isql-fb: " + err).toStdString());
    };
    // Embedded on the new file, whose security database is itself: the user manager creates its table.
    isql({"-q", "-b"}, "create database '" + security + "';\n");
    // The path has no host, so isql opens the file in its own process, and no server has to be
    // running yet.
    isql({"-q", "-b", "-user", "SYSDBA", security}, "create user SYSDBA password 'masterkey';\ncommit;\n");
}

bool FirebirdServer::start() {
    process_ = std::make_unique<QProcess>();
    process_->setProcessEnvironment(serverEnvironment());
    process_->setWorkingDirectory(dir_.path());
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->start(serverBinary, {});
    if (!process_->waitForStarted(10000)) return false;
    // The launch alone says nothing about the listener, so the port is probed about every 50 ms
    // for up to 15 seconds. On false the process object is kept, and the caller ends it with
    // stop().
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (process_->state() != QProcess::Running) return false;
        if (accepts(port_)) return true;
        QThread::msleep(50);
    }
    return false;
}

// Can be called with no process or twice in a row, as process_ is reset at the end. The polite
// request comes first, to let the server close its databases, and kill follows after 10 seconds.
// The destructor calls it before dir_ is destroyed, so the folder is removed after the server has
// been stopped.
void FirebirdServer::stop() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    process_.reset();
}

#pragma once
#include "frame/data/connection.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private Firebird 3 server for one test: the Debian server binary started on a free loopback port,
// with its own configuration, character-set module, lock folder and security database (user SYSDBA,
// password "masterkey") in a temporary folder. The system's own Firebird service is never touched. The
// constructor returns once the server accepts connections (throws std::runtime_error otherwise); the
// destructor stops it.
class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // True when the server and isql binaries are installed.
    static bool available();

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return port_; }
    QString folder() const { return dir_.path(); }
    // A database file inside the server's folder, as a path on the server and as a remote path
    // ("127.0.0.1/PORT:/.../name") for the client library.
    QString localPath(const QString& fileName) const;
    QString remotePath(const QString& fileName) const;
    // Connection settings to a database file of the folder, through host and port.
    ConnectionSettings settings(const QString& fileName) const;

private:
    void writeConfiguration() const;
    void createSecurityDatabase() const;
    bool start();
    void stop();
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir dir_;
    int port_ = 0;
    std::unique_ptr<QProcess> process_;
};

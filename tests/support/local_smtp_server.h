#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

// A minimal SMTP responder on 127.0.0.1 for one conversation, on its own thread, giving up after a few
// seconds of silence. It records the envelope and the message it was given.
class LocalSmtpServer {
public:
    // refuseWith: when set, the reply (such as "550 5.7.1 Relaying denied") to every RCPT command.
    explicit LocalSmtpServer(QByteArray refuseWith = {});
    ~LocalSmtpServer();

    int port() const { return port_; }
    // Waits for the conversation to end (QUIT, close or time-out).
    void finish();

    QString mailFrom;
    QStringList recipients;
    QByteArray data; // the message, dot-stuffing undone
    QStringList commands;

private:
    void serve();
    QByteArray refuseWith_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

/*
 * Plays the server's side of a single SMTP conversation and records what the client sent. The
 * constructor listens on a port chosen by the kernel and starts a thread, in which serve() accepts
 * one client and answers its commands by their first four letters. That thread fills the public
 * fields without a lock, so a test must call finish(), which joins it, before reading them.
 */
#include "tests/support/local_smtp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The limit holds for each wait, not for the whole conversation. It also covers the wait for the
// client, so finish() takes up to about 5 seconds when nobody connects.
constexpr int silenceMs = 5000;

bool waitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, silenceMs) == 1;
}

void sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // departed client into an error instead of a SIGPIPE that would end the test program.
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += n;
    }
}

// Reads one CRLF-terminated line (without the CRLF); false on silence or close.
bool readLine(int fd, QByteArray& buffer, QByteArray& line) {
    while (true) {
        // Looks in the buffer before receiving, because one packet can bring several lines; what
        // follows the CRLF stays there for the next call.
        const qsizetype end = buffer.indexOf("\r\n");
        if (end >= 0) {
            line = buffer.left(end);
            buffer.remove(0, end + 2);
            return true;
        }
        if (!waitReadable(fd)) return false;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, n);
    }
}

// Takes what stands between the first "<" and the last ">": "MAIL FROM:<ana> SIZE=10" gives "ana",
// and a line without brackets gives an empty string.
QString between(const QByteArray& line) {
    const qsizetype open = line.indexOf('<');
    const qsizetype close = line.lastIndexOf('>');
    return open >= 0 && close > open ? QString::fromUtf8(line.mid(open + 1, close - open - 1)) : QString();
}

} // namespace

LocalSmtpServer::LocalSmtpServer(QByteArray refuseWith) : refuseWith_(std::move(refuseWith)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // If any step fails, port_ stays 0 and no thread starts. Listening begins before the
    // constructor returns, so a client may connect at once, even before the thread reaches accept.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LocalSmtpServer::~LocalSmtpServer() {
    // Joins first, because the thread may still be polling or accepting on the listener.
    finish();
    if (listener_ >= 0) ::close(listener_);
}

void LocalSmtpServer::finish() {
    if (thread_.joinable()) thread_.join();
}

void LocalSmtpServer::serve() {
    if (!waitReadable(listener_)) return;
    const int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) return;
    sendAll(fd, "220 localhost ESMTP test\r\n");
    QByteArray buffer, line;
    while (readLine(fd, buffer, line)) {
        commands << QString::fromUtf8(line);
        const QByteArray verb = line.left(4).toUpper();
        if (verb == "EHLO" || verb == "HELO") {
            sendAll(fd, "250-localhost\r\n250 8BITMIME\r\n");
        } else if (verb == "MAIL") {
            mailFrom = between(line);
            sendAll(fd, "250 2.1.0 Ok\r\n");
        } else if (verb == "RCPT") {
            // Recorded before the answer is chosen, so refused recipients are in the list too.
            recipients << between(line);
            sendAll(fd, refuseWith_.isEmpty() ? QByteArray("250 2.1.5 Ok\r\n") : refuseWith_ + "\r\n");
        } else if (verb == "DATA") {
            sendAll(fd, "354 End data with <CR><LF>.<CR><LF>\r\n");
            QByteArray body;
            while (readLine(fd, buffer, line) && line != ".") {
                // The end mark is tested before the dot is removed: a line sent as ".." is stored
                // as "." and does not end the message.
                if (line.startsWith('.')) line.remove(0, 1);
                body += line + "\r\n";
            }
            data = body;
            sendAll(fd, "250 2.0.0 Ok: queued\r\n");
        } else if (verb == "QUIT") {
            sendAll(fd, "221 2.0.0 Bye\r\n");
            break;
        } else {
            sendAll(fd, "250 Ok\r\n");
        }
    }
    ::close(fd);
}

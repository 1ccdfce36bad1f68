#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// An HTTP server on 127.0.0.1 that answers every request with one canned response, on its own thread
// (the client under test blocks the test's thread while it waits). It records the last request line.
// Unsized: the answer goes without its length, ended by closing the connection. Silent: the request is
// read and never answered, until the server goes.
class LocalHttpServer {
public:
    enum Mode { Answer, Unsized, Silent };
    LocalHttpServer(int status, QByteArray body, QByteArray contentType = "application/json; charset=utf-8",
                    Mode mode = Answer)
        : status_(status), body_(std::move(body)), contentType_(std::move(contentType)), mode_(mode) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // A server that answers by the path of the request: the first route whose path begins the request's
    // path; 404 for any other.
    struct Route {
        QByteArray path;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
    };
    explicit LocalHttpServer(QList<Route> routes) : LocalHttpServer(404, "", "text/plain") {
        std::lock_guard<std::mutex> l(mutex_);
        routes_ = std::move(routes);
    }
    ~LocalHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    QString url() const { return QString("http://127.0.0.1:%1/web_cep.php").arg(port_); }
    int port() const { return port_; }
    QByteArray requestLine() const {
        std::lock_guard<std::mutex> l(mutex_);
        return requestLine_;
    }
    int requests() const { return requests_; }

private:
    void serve() {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            QByteArray request;
            char buffer[2048];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, n);
            }
            {
                std::lock_guard<std::mutex> l(mutex_);
                requestLine_ = request.left(request.indexOf("\r\n"));
            }
            ++requests_;
            if (mode_ == Silent) {
                while (!stop_)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                ::close(c);
                return;
            }
            int status = status_;
            QByteArray body = body_, contentType = contentType_;
            {
                std::lock_guard<std::mutex> l(mutex_);
                const QByteArray path = requestLine_.split(' ').value(1);
                for (const Route& r : routes_)
                    if (path.startsWith(r.path)) {
                        status = r.status;
                        body = r.body;
                        contentType = r.contentType;
                        break;
                    }
            }
            const QByteArray length =
                mode_ == Unsized ? QByteArray() : "\r\nContent-Length: " + QByteArray::number(body.size());
            const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                     " X\r\nContent-Type: " + contentType + length +
                                     "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int status_;
    QByteArray body_;
    QByteArray contentType_;
    Mode mode_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    QByteArray requestLine_;
    QList<Route> routes_;
};

// A port on which nothing listens: bound, then closed.
inline int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    return ntohs(a.sin_port);
}

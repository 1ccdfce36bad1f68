/*
 * Carries TERM and INT out of signal context into the Qt event loop through a pipe. The handler
 * writes one byte, and a notifier on the read end passes it to the stored receiver. The
 * application object must exist before instalarsinaisdesaida, as the notifier is made its child.
 */
#include "frame/core/end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {
int tubo[2] = {-1, -1};
std::function<void(int)> receptor;
bool instalados = false;
bool terminar = false;

void aosinal(int sinal) {
    // Console mode skips the pipe; SIGTERM (15) ends with status 143.
    if (terminar) _exit(128 + sinal);
    // The write may change errno under the code that was interrupted, so it is put back
    // afterwards.
    const int guardado = errno;
    const unsigned char byte = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const ssize_t n = ::write(tubo[1], &byte, 1);
    errno = guardado;
}

void instalar() {
    struct sigaction acao {};
    acao.sa_handler = aosinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &acao, nullptr);
    sigaction(SIGINT, &acao, nullptr);
    instalados = true;
}
} // namespace

void instalarsinaisdesaida(std::function<void(int)> aoreceber) {
    receptor = std::move(aoreceber);
    // The pipe and its notifier are made once; a later call only replaces the receiver and
    // installs the handlers again.
    if (tubo[0] < 0) {
        if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) return;
        auto* leitor = new QSocketNotifier(tubo[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(leitor, &QSocketNotifier::activated, leitor, [] {
            unsigned char byte = 0;
            // Drains every waiting byte; the non-blocking read end is what makes this loop stop.
            while (::read(tubo[0], &byte, 1) == 1)
                if (receptor) receptor(byte);
        });
    }
    instalar();
}

void terminarnossinaisdesaida() {
    terminar = true;
    instalar();
}

void reinstalarsinaisdesaida() {
    if (instalados) instalar();
}

SinaisDeSaidaAdiados::SinaisDeSaidaAdiados() {
    sigset_t saida;
    sigemptyset(&saida);
    sigaddset(&saida, SIGTERM);
    sigaddset(&saida, SIGINT);
    // New threads inherit this mask, and the destructor restores the saved one, so nested guards
    // work.
    pthread_sigmask(SIG_BLOCK, &saida, &anterior_);
}

SinaisDeSaidaAdiados::~SinaisDeSaidaAdiados() {
    pthread_sigmask(SIG_SETMASK, &anterior_, nullptr);
}

#pragma once
#include <csignal>
#include <functional>

// TERM and INT (a desktop session's logout, a shutdown, Ctrl+C in a terminal) end the program without a
// question. The signal handler only writes the signal's number to a pipe; the event loop reads it and
// runs `aoreceber` there, where the program may roll back, audit and close as it ends. The database
// client library installs handlers of its own for these signals when it first attaches (and then the
// signals end nothing): Connection::open puts ours back after each attach.
void instalarsinaisdesaida(std::function<void(int sinal)> aoreceber);
// For a console program without an event loop: TERM and INT end it at once, with status 128 + the
// signal, as they would if the client library had not caught them.
void terminarnossinaisdesaida();
// Our handlers again, when they were installed (a no-op otherwise).
void reinstalarsinaisdesaida();

// While it lives, TERM and INT wait for another thread of the program (the main one). Around an attach:
// the threads the client library starts then never take them, and the program's own handling runs on the
// main thread alone.
class SinaisDeSaidaAdiados {
public:
    SinaisDeSaidaAdiados();
    ~SinaisDeSaidaAdiados();
    SinaisDeSaidaAdiados(const SinaisDeSaidaAdiados&) = delete;
    SinaisDeSaidaAdiados& operator=(const SinaisDeSaidaAdiados&) = delete;

private:
    sigset_t anterior_;
};

/*
 * Keeps a stuck Firebird engine from freezing the program. Both the trial attach and the shutdown
 * run through emoutrathread, which gives the blocking call a thread of its own and polls for its
 * end until a deadline. What such a thread uses must therefore be owned by it, since it may
 * outlive the call that started it.
 */
#include "frame/core/database_engine.h"

#include "frame/core/end_signals.h"

#include <QDir>
#include <QThread>

#include <ibase.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {
void dpbText(QByteArray& dpb, char tag, const QByteArray& value) {
    dpb.append(tag);
    dpb.append(char(value.size()));
    dpb.append(value);
}

// Runs `trabalho` in a thread of its own and waits for it at most `limite`, running `aguardando` every
// tenth of a second meanwhile; false when the time ran out (the thread is left to the program's end).
bool emoutrathread(std::function<void()> trabalho, std::chrono::milliseconds limite,
                   const std::function<void()>& aguardando) {
    // Shared with the thread, so that a detached one can still set the promise after this function
    // has returned.
    auto pronto = std::make_shared<std::promise<void>>();
    std::future<void> fim = pronto->get_future();
    std::thread t([trabalho = std::move(trabalho), pronto] {
        trabalho();
        pronto->set_value();
    });
    const auto prazo = std::chrono::steady_clock::now() + limite;
    // Waits in slices of 100 ms; the deadline is checked after each slice, before aguardando runs,
    // so the callback's own duration can stretch the total wait.
    while (fim.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() >= prazo) {
            t.detach();
            return false;
        }
        if (aguardando) aguardando();
    }
    t.join();
    return true;
}
} // namespace

bool bancoembutido(const ConnectionSettings& banco) {
    return banco.hostName.isEmpty() && !banco.database.contains(u':');
}

QString pastadetravasdobanco() {
    const QString definida = qEnvironmentVariable("FIREBIRD_LOCK");
    return QDir::toNativeSeparators(definida.isEmpty() ? QStringLiteral("/tmp/firebird") : definida);
}

bool bancoresponde(const ConnectionSettings& banco, int limiteSegundos,
                   const std::function<void()>& aguardando) {
    if (!bancoembutido(banco)) return true;
    QByteArray dpb(1, char(isc_dpb_version1));
    dpbText(dpb, isc_dpb_user_name, banco.user.toUtf8());
    dpbText(dpb, isc_dpb_password, banco.password.toUtf8());
    const QByteArray nome = banco.database.toUtf8();
    // The path and the parameter block are captured by value because the thread may go on after a
    // timeout, when the caller's objects are gone.
    return emoutrathread(
        [nome, dpb] {
            const SinaisDeSaidaAdiados adiados; // for the engine's threads this attach may start
            ISC_STATUS_ARRAY status;
            isc_db_handle db = 0;
            // A failed attach counts as an answer too: only the return of the call matters here,
            // and just a successful one has a handle to detach.
            if (isc_attach_database(status, 0, nome.constData(), &db, short(dpb.size()), dpb.constData()) ==
                0)
                isc_detach_database(status, &db);
        },
        std::chrono::seconds(limiteSegundos), aguardando);
}

bool encerrarmotordobanco(int limiteMilissegundos) {
    // The engine gets the limit itself and the thread one second more, so 5000 ms waits up to
    // about 6000 and lets fb_shutdown give up first.
    return emoutrathread(
        [limiteMilissegundos] { fb_shutdown(unsigned(limiteMilissegundos), fb_shutrsn_app_stopped); },
        std::chrono::milliseconds(limiteMilissegundos + 1000), {});
}

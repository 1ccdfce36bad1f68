/*
 * Builds the xdg-email command line for a message and runs it, waiting for the program to end.
 * runDesktopMail uses the runner held by currentRunner if one is installed, and otherwise
 * runXdgEmail.
 */
#include "frame/mail/desktop_mail.h"

#include <QEventLoop>
#include <QProcess>

namespace {

int runXdgEmail(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral("xdg-email"));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // The window keeps painting while the mail program has the message; the user's input waits.
    QEventLoop loop;
    bool failedToStart = false;
    // A program that fails to start never emits finished, so that error has to end the loop
    // itself. After a crash finished does come, and the other errors are left to it.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    process.start();
    // A start that fails at once calls quit before the loop runs, which has no effect; entering
    // the loop then would wait forever.
    if (!failedToStart && process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // After a crash the exit code means nothing, so it gives -1 as well.
    if (failedToStart || process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

DesktopMailRunner& currentRunner() {
    static DesktopMailRunner runner;
    return runner;
}

} // namespace

QStringList desktopMailArguments(const QString& subject, const QString& body,
                                 const MailRecipients& recipients, const QStringList& attachments) {
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject};
    for (const QString& cc : recipients.cc)
        args << QStringLiteral("--cc") << cc;
    for (const QString& bcc : recipients.bcc)
        args << QStringLiteral("--bcc") << bcc;
    // An empty body adds no option at all. The entries in recipients.invalid are not passed on.
    if (!body.isEmpty()) args << QStringLiteral("--body") << body;
    for (const QString& file : attachments)
        args << QStringLiteral("--attach") << file;
    args << recipients.to;
    return args;
}

DesktopMailRunner setDesktopMailRunner(DesktopMailRunner runner) {
    DesktopMailRunner previous = std::move(currentRunner());
    // A moved-from std::function has no defined content, so the runner is assigned anew at once,
    // even when the new one is empty.
    currentRunner() = std::move(runner);
    return previous;
}

int runDesktopMail(const QStringList& arguments) {
    return currentRunner() ? currentRunner()(arguments) : runXdgEmail(arguments);
}

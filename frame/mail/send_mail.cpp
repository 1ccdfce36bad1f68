/*
 * Sends one message either through the desktop's mail program or straight to the configured mail
 * server. `Send` clears the last error, sorts the recipients and checks the attachments before
 * `EditDialog` picks the route. The server route loads the attachments into a `MailMessage`;
 * `sendThroughMailServer` then reads the ini settings, builds the MIME bytes and passes them to
 * the SMTP client. Failures carry a code in the MAPI numbering and a Portuguese text, which `fail`
 * stores in the object.
 */
#include "frame/mail/send_mail.h"

#include "frame/core/ini_file.h"
#include "frame/mail/desktop_mail.h"
#include "frame/mail/mail_message.h"
#include "frame/mail/smtp_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <thread>

namespace {

// Runs the blocking send on a worker thread; the window keeps painting and ignores input meanwhile.
SmtpOutcome sendWithoutFreezing(const SmtpSettings& settings, const QString& from,
                                const QStringList& recipients, const QByteArray& message) {
    // With no application object, or on a thread other than the application's, there is no window
    // to keep painting, so the call just blocks here.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return sendBySmtp(settings, from, recipients, message);
    SmtpOutcome outcome;
    QEventLoop loop;
    std::thread worker([&] {
        outcome = sendBySmtp(settings, from, recipients, message);
        // The quit is queued to the loop's own thread. Called directly, a quit that came before
        // `exec` had started would be lost and the loop would then wait forever.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker writes to `outcome` and uses `loop` by reference, so it must have ended before
    // these locals are read or destroyed.
    worker.join();
    return outcome;
}

} // namespace

SmtpOutcome sendThroughMailServer(const QString& iniFile, MailMessage message, const QStringList& bcc) {
    const QString ini = iniFile.isEmpty() ? caminhoIni(programFolder()) : iniFile;
    const SmtpSettings settings = readSmtpSettings(ini);
    if (settings.host.isEmpty())
        return {false, 2,
                "O servidor de e-mail não está configurado: informe-o na seção [smtp] do arquivo " + ini + "."};
    if (message.fromAddress.isEmpty()) message.fromAddress = settings.sender;
    if (!isPlausibleAddress(message.fromAddress))
        return {false, 2,
                "O remetente das mensagens não está configurado: informe-o (Sender) na seção [smtp] do arquivo " +
                    ini + "."};
    // The envelope decides who receives the message: two main, one copy and one blind recipient
    // give four entries here, while `MailMessage` carries only the first three.
    const QStringList envelope = message.to + message.cc + bcc;
    if (envelope.isEmpty()) return {false, 25, "Informe ao menos um destinatário."};
    return sendWithoutFreezing(settings, message.fromAddress, envelope, buildMimeMessage(message));
}

// Returns false so that a caller can record the error and leave in one statement.
bool TSendMail::fail(int code, const QString& text) {
    LastError = code;
    LastErrorText = text;
    return false;
}

bool TSendMail::Send() {
    LastError = 0;
    LastErrorText.clear();
    const MailRecipients recipients = classifyRecipients(Recipients);
    // One bad entry stops the whole send, so no recipient gets the message while another is
    // dropped. An empty list passes this check; the server route refuses it later with code 25.
    if (!recipients.invalid.isEmpty())
        return fail(25, "Destinatário inválido: " + recipients.invalid.join("; "));
    for (const QString& file : Attachments)
        if (!QFileInfo(file).isFile()) return fail(11, "Anexo não encontrado: " + file);
    return EditDialog ? sendThroughDesktop(recipients) : sendThroughServer(recipients);
}

bool TSendMail::sendThroughDesktop(const MailRecipients& recipients) {
    const int exitCode = runDesktopMail(desktopMailArguments(Subject, Body, recipients, Attachments));
    if (exitCode == 0) return true;
    if (exitCode == -1 || exitCode == 3)
        return fail(2, "Nenhum programa de e-mail foi encontrado neste computador (xdg-email).");
    return fail(2, QString("O programa de e-mail não abriu a mensagem (código %1).").arg(exitCode));
}

bool TSendMail::sendThroughServer(const MailRecipients& recipients) {
    MailMessage message;
    message.fromAddress = SenderAddress.trimmed();
    message.fromName = SenderName;
    message.to = recipients.to;
    message.cc = recipients.cc;
    message.subject = Subject;
    message.body = Body;
    // `Send` has already seen that each path is a file, but opening it can still fail, for
    // instance for lack of read permission; hence code 12 here and 11 there. Each attachment is
    // held whole in memory, so the file is no longer needed once this loop ends.
    for (const QString& path : Attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(12, "Não foi possível abrir o anexo " + path + ".");
        const QString name = QFileInfo(path).fileName();
        message.attachments.append({name, attachmentContentType(name), file.readAll()});
    }
    const SmtpOutcome outcome = sendThroughMailServer(SettingsFile, message, recipients.bcc);
    // `fail` runs only when `sent` is false; on success `LastError` keeps the 0 that `Send` put
    // there.
    return outcome.sent || fail(outcome.code, outcome.detail);
}

// Numbers without a case, such as 7, fall to the default and give "Unknown Error Code: 7".
QString TSendMail::MAPIErrorDescription(int aErrorCode) {
    switch (aErrorCode) {
    case 1:
        return "User cancelled request";
    case 2:
        return "General MAPI failure";
    case 3:
        return "Logon failure";
    case 4:
        return "Disk full";
    case 5:
        return "Insufficient memory";
    case 6:
        return "Access denied";
    case 8:
        return "Too many sessions";
    case 9:
        return "Too many files open";
    case 10:
        return "Too many recipients";
    case 11:
        return "Attachment not found";
    case 12:
        return "Failed to open attachment";
    case 13:
        return "Failed to write attachment";
    case 14:
        return "Unknown recipient";
    case 15:
        return "Invalid recipient type";
    case 16:
        return "No messages";
    case 17:
        return "Invalid message";
    case 18:
        return "Text too large.";
    case 19:
        return "Invalid session";
    case 20:
        return "Type not supported";
    case 21:
        return "Ambiguous recipient";
    case 22:
        return "Message in use";
    case 23:
        return "Network failure";
    case 24:
        return "Invalid edit fields";
    case 25:
        return "Invalid recipients";
    case 26:
        return "Not supported";
    default:
        return "Unknown Error Code: " + QString::number(aErrorCode);
    }
}

/*
 * Collects a mail message piece by piece and hands a checked copy of it to sendThroughMailServer.
 * The Add methods fill message_, while subject, body and sender stay in public fields until Send
 * merges them in. Addresses are kept as typed and checked in Send, so a bad one shows up there.
 */
#include "frame/mail/vkt_mail.h"

#include "frame/mail/send_mail.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

void TVktMail::Clear() {
    // The sender fields and SettingsFile survive, so the component can build its next message for
    // the same account.
    message_ = {};
    Subject.clear();
    Body.clear();
}

void TVktMail::AddAddress(const QString& endereco) {
    if (!endereco.trimmed().isEmpty()) message_.to << endereco.trimmed();
}

void TVktMail::AddCC(const QString& endereco) {
    if (!endereco.trimmed().isEmpty()) message_.cc << endereco.trimmed();
}

void TVktMail::AddReplyTo(const QString& endereco) {
    if (!endereco.trimmed().isEmpty()) message_.replyTo << endereco.trimmed();
}

void TVktMail::AddAttachment(const QByteArray& conteudo, const QString& nome) {
    message_.attachments.append({nome, attachmentContentType(nome), conteudo});
}

void TVktMail::AddAttachmentFile(const QString& caminho) {
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível abrir o anexo " + caminho + ".").toStdString());
    AddAttachment(file.readAll(), QFileInfo(caminho).fileName());
}

namespace {

// The bare addresses of entries typed "Nome <endereco>" or plain; throws on one that is no address.
QStringList enderecos(const QStringList& entradas) {
    QStringList result;
    for (const QString& entrada : entradas) {
        // Entries are classified one by one, so the first bad one ends Send before anything is
        // handed over.
        const MailRecipients r = classifyRecipients({entrada});
        if (!r.invalid.isEmpty())
            throw std::runtime_error(("Destinatário inválido: " + r.invalid.join("; ")).toStdString());
        result += r.all();
    }
    return result;
}

} // namespace

void TVktMail::Send() {
    // Works on a copy: message_ keeps the addresses as typed, and a failed Send can be repeated.
    MailMessage message = message_;
    message.to = enderecos(message_.to);
    message.cc = enderecos(message_.cc);
    message.replyTo = enderecos(message_.replyTo);
    message.fromAddress = FromAddress.trimmed();
    message.fromName = FromName;
    message.subject = Subject;
    message.body = Body.join("\r\n");
    const SmtpOutcome outcome = sendThroughMailServer(SettingsFile, message);
    if (!outcome.sent) throw std::runtime_error(outcome.detail.toStdString());
}

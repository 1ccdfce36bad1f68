#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Recipients of a message, sorted by kind from the entries the user typed.
struct MailRecipients {
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QStringList invalid; // entries that are not a usable e-mail address, as typed

    bool isEmpty() const { return to.isEmpty() && cc.isEmpty() && bcc.isEmpty(); }
    QStringList all() const { return to + cc + bcc; }
};

// Sorts recipient entries: "CC:" (any case) makes a copy recipient, "BCC:" a blind copy (the prefix is
// removed), anything else a main recipient. "Nome <endereco>" keeps only the address; blank entries are
// skipped; an entry that is no plausible address goes to `invalid`.
MailRecipients classifyRecipients(const QStringList& entries);
// The recipient text cut at every ";" and sorted as above.
MailRecipients parseRecipients(const QString& text);
// A bare address that can be handed to a mail server or program without being taken for anything else.
bool isPlausibleAddress(const QString& address);

// File name for an attachment made from a subject line: no path separators, no "..", no control
// characters, no leading dot, never empty; `extension` (with its dot) is appended.
QString safeAttachmentName(const QString& subject, const QString& extension);

struct MailAttachment {
    QString fileName;
    QByteArray contentType;
    QByteArray content;
};

struct MailMessage {
    QString fromAddress;
    QString fromName;
    QStringList to;
    QStringList cc; // blind copies never appear in the message itself
    QStringList replyTo;
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
};

// Content type of an attachment by its file extension.
QByteArray attachmentContentType(const QString& fileName);

// A header value as RFC 2047 encoded-words (UTF-8, base64, folded) when it is not plain ASCII.
QByteArray encodeHeaderText(const QString& text);

// The whole message as sent over SMTP: multipart/mixed with a UTF-8 text part and each attachment in
// base64, CRLF line ends. An empty boundary picks a random one.
QByteArray buildMimeMessage(const MailMessage& message, const QDateTime& date = QDateTime::currentDateTime(),
                            QByteArray boundary = {});

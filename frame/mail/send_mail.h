#pragma once
#include "frame/mail/smtp_client.h"

#include <QString>
#include <QStringList>

struct MailMessage;
struct MailRecipients;

// Sends a message through the mail server of section "smtp" of iniFile (empty: the program's ini file),
// from the ini's sender when the message names none; bcc are envelope recipients only. A missing server,
// sender or recipient is refused before anything is sent. From the window's thread the window keeps
// painting while the server answers.
SmtpOutcome sendThroughMailServer(const QString& iniFile, MailMessage message, const QStringList& bcc = {});

// Sends one message with its attachments. With EditDialog the message is handed to the desktop's mail
// program, which shows it for the user to edit and send; otherwise it goes straight out through the
// mail server of section "smtp" of the program's ini file.
class TSendMail {
public:
    QString Subject;
    QString Body;
    QStringList Recipients;  // entries as typed; "CC:" and "BCC:" prefixes mark copies and blind copies
    QStringList Attachments; // full file paths
    bool EditDialog = true;
    QString SenderName;
    QString SenderAddress; // empty: the ini's sender
    QString SettingsFile;  // empty: the program's ini file

    int LastError = 0;     // result of the last send (0 = sent), numbered as MAPIErrorDescription
    QString LastErrorText; // what went wrong, in Portuguese, for the user

    bool Send();

    static QString MAPIErrorDescription(int aErrorCode);

private:
    bool fail(int code, const QString& text);
    bool sendThroughDesktop(const MailRecipients& recipients);
    bool sendThroughServer(const MailRecipients& recipients);
};

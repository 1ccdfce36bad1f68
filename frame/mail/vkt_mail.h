#pragma once
#include "frame/mail/mail_message.h"

#include <QObject>
#include <QString>
#include <QStringList>

// A mail component a document component links to: a message filled piece by piece and sent through the
// mail server of the program's ini file (section "smtp"). Send throws std::runtime_error with the
// Portuguese reason when the message does not go out.
class TVktMail : public QObject {
    Q_OBJECT
public:
    explicit TVktMail(QObject* owner = nullptr) : QObject(owner) {}

    QString SettingsFile; // empty: the program's ini file
    QString FromName;
    QString FromAddress;  // empty: the ini's sender
    QString Subject;
    QStringList Body;     // its lines

    void Clear();
    void AddAddress(const QString& endereco);
    void AddCC(const QString& endereco);
    void AddReplyTo(const QString& endereco);
    void AddAttachment(const QByteArray& conteudo, const QString& nome);
    // The file's content under its own name; throws std::runtime_error when it cannot be read.
    void AddAttachmentFile(const QString& caminho);

    const MailMessage& Message() const { return message_; }
    void Send();

private:
    MailMessage message_;
};

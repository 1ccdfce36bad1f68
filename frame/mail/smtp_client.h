#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// How the program reaches its mail server: section "smtp" of the program's ini file
// (caminhoIni(programFolder()), frame/core/ini_file.h). The password is
// read here and handed to the mail library only; it is never shown or logged.
struct SmtpSettings {
    enum class Security { None, StartTls, Tls };

    QString host;
    int port = 0; // 0: the usual port of the security mode
    Security security = Security::StartTls;
    QString user;
    QString password;
    QString sender;

    int effectivePort() const;
};

// Keys "Host", "Port", "TLS" ("starttls", the default; "ssl" for a TLS connection from the start; "nao"
// for none), "User", "Password", "Sender".
SmtpSettings readSmtpSettings(const QString& iniFile, const QString& section = QStringLiteral("smtp"));

struct SmtpOutcome {
    bool sent = false;
    int code = 0;   // result code in the numbering of TSendMail::MAPIErrorDescription (0 = sent)
    QString detail; // what went wrong, in Portuguese, for the user
};

// Sends one message (already built) to the given envelope recipients. Blocks until the server answered
// or the time ran out; call it off the GUI thread.
SmtpOutcome sendBySmtp(const SmtpSettings& settings, const QString& from, const QStringList& recipients,
                       const QByteArray& message);

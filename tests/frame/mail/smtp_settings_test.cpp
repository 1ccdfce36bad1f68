#include "frame/core/ini_document.h"
#include "frame/mail/smtp_client.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The mail settings are read as typed: a password keeps its comma, semicolon, quote and backslash.
TEST(SmtpSettings, ThePasswordComesBackAsTyped) {
    QTemporaryDir dir;
    const QString path = dir.filePath("remvo7400demo.ini");
    const QString senha = "a,b;c\"d\\e";
    {
        IniDocument ini(path);
        ini.setValue("smtp", "Host", "smtp.empresa.com.br");
        ini.setValue("smtp", "Port", "587");
        ini.setValue("smtp", "TLS", "starttls");
        ini.setValue("smtp", "User", "folha@empresa.com.br");
        ini.setValue("smtp", "Password", senha);
        ini.save();
    }
    const SmtpSettings s = readSmtpSettings(path);
    EXPECT_EQ(s.password, senha);
    EXPECT_EQ(s.user, "folha@empresa.com.br");
    EXPECT_EQ(s.host, "smtp.empresa.com.br");
    EXPECT_EQ(s.port, 587);
    EXPECT_EQ(s.security, SmtpSettings::Security::StartTls);
}

// A file written by hand: blanks around the values go, the case of the names does not matter.
TEST(SmtpSettings, AHandWrittenSectionReadsAsBefore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("remvo7400demo.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SMTP]\r\nhost = smtp.empresa.com.br \r\nTLS = SSL\r\nsender= folha@empresa.com.br\r\n"
            "Password=\"  com brancos \"\r\n");
    f.close();
    const SmtpSettings s = readSmtpSettings(path);
    EXPECT_EQ(s.host, "smtp.empresa.com.br");
    EXPECT_EQ(s.security, SmtpSettings::Security::Tls);
    EXPECT_EQ(s.sender, "folha@empresa.com.br");
    EXPECT_EQ(s.password, "  com brancos ");
    EXPECT_EQ(s.effectivePort(), 465);
}

} // namespace

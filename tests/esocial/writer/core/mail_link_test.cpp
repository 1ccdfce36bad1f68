/*
 * Sends mail through the component's linked mail object to an SMTP server running on this machine,
 * then checks the envelope and the MIME parts that arrived. The server address comes from an ini
 * file in a temporary folder, written by the fixture before each send that needs one. The other
 * cases cover sends that must not succeed: no linked object, one already destroyed, bad addresses
 * or files, a refusing server and missing settings. Each of these has to surface as an
 * EVktDFeException with its reason.
 */
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/core/ini_document.h"
#include "frame/mail/vkt_mail.h"
#include "tests/support/local_smtp_server.h"
#include "tests/support/mime_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Gives every case its own temporary folder for the ini and the attachments, removed together with
// the fixture.
class EnvioDeEmail : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("remvo7400demo.ini");
    }
    // Overwrites the connection settings for the given port. It can be called again between two
    // sends of the same mail object, as the case with two servers does.
    void escreverIni(int porta) {
        IniDocument d(ini);
        d.setValue("smtp", "Host", "127.0.0.1");
        d.setValue("smtp", "Port", QString::number(porta));
        d.setValue("smtp", "TLS", "nao");
        d.setValue("smtp", "Sender", "esocial@empresa.com.br");
        d.save();
    }
    // Returns the full path of the new file. The QFile is destroyed on return, which closes it and
    // flushes the bytes before the caller attaches it.
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        QFile f(dir.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
    QString ini;
};

// The component has no MAIL assigned, and the whole message is compared, so its wording is part of
// the contract.
TEST_F(EnvioDeEmail, WithoutALinkedMailComponentItIsRefused) {
    TVkteSocial c(nullptr, dir.path());
    try {
        c.EnviarEmail("rh@empresa.com.br", "Evento", {"linha"});
        FAIL() << "sent without a mail component";
    } catch (const EVktDFeException& e) {
        EXPECT_EQ(e.mensagem(), "Componente VktMail não associado");
    }
}

// The component does not own the mail object. When the owner destroys it, MAIL must turn null by
// itself; otherwise EnviarEmail would go through a dangling pointer instead of refusing.
TEST_F(EnvioDeEmail, TheLinkClearsWhenTheMailComponentGoes) {
    TVkteSocial c(nullptr, dir.path());
    auto mail = std::make_unique<TVktMail>();
    c.MAIL = mail.get();
    ASSERT_TRUE(c.MAIL);
    mail.reset();
    EXPECT_FALSE(c.MAIL);
    EXPECT_THROW(c.EnviarEmail("rh@empresa.com.br", "Evento", {"linha"}), EVktDFeException);
}

// Follows one full mail, with display name, copy, reply address, in-memory document and file, and
// then a plain one through the same objects to show that nothing carries over.
TEST_F(EnvioDeEmail, TheDocumentTheFilesTheCopiesAndTheReplyAddressesGoOut) {
    LocalSmtpServer server;
    ASSERT_GT(server.port(), 0);
    escreverIni(server.port());
    TVktMail mail;
    mail.SettingsFile = ini;
    TVkteSocial c(nullptr, dir.path());
    c.MAIL = &mail;
    const QByteArray evento = "<eSocial><evtAdmissao Id=\"ID1\"/></eSocial>";
    const QString anexo = arquivo("recibo.txt", "recibo 123");

    c.EnviarEmail("Recursos Humanos <rh@empresa.com.br>", "Admissão de JOÃO", {"Segue o evento.", "Att."},
                  {"contador@escritorio.com.br"}, {anexo}, &evento, "S-2200.xml", {"folha@empresa.com.br"});
    // finish() comes before the fields of the server are examined.
    server.finish();

    EXPECT_EQ(server.mailFrom, "esocial@empresa.com.br");
    // The envelope lists the main recipient and then the copy. The reply address is no recipient,
    // so it may only show up in the Reply-To header.
    EXPECT_EQ(server.recipients, (QStringList{"rh@empresa.com.br", "contador@escritorio.com.br"}));
    const MimeReader m(server.data);
    // The display name given in the call is dropped: the header holds the bare address.
    EXPECT_EQ(m.message.header("To"), "rh@empresa.com.br");
    EXPECT_EQ(m.message.header("Cc"), "contador@escritorio.com.br");
    EXPECT_EQ(m.message.header("Reply-To"), "folha@empresa.com.br");
    // The order of the parts is fixed: the text, the document passed as bytes under the name
    // S-2200.xml, then the attached file.
    ASSERT_EQ(m.parts.size(), 3);
    // The text lines are joined by CR LF, with none after the last.
    EXPECT_EQ(m.parts[0].decodedBody(), QByteArray("Segue o evento.\r\nAtt."));
    EXPECT_TRUE(m.parts[1].header("Content-Disposition").contains("S-2200.xml"));
    EXPECT_EQ(m.parts[1].decodedBody(), evento);
    EXPECT_TRUE(m.parts[2].header("Content-Disposition").contains("recibo.txt"));
    EXPECT_EQ(m.parts[2].decodedBody(), QByteArray("recibo 123"));

    // A second mail starts empty: nothing of the first is sent again.
    LocalSmtpServer second;
    // The mail object is kept and only the file changes. The mail reaches the second server
    // because the settings are read anew for the send.
    escreverIni(second.port());
    c.EnviarEmail("rh@empresa.com.br", "Outro", {"só o texto"});
    second.finish();
    EXPECT_EQ(second.recipients, QStringList{"rh@empresa.com.br"});
    // A single part, the text, proves that document and attachment of the first mail are gone.
    EXPECT_EQ(MimeReader(second.data).parts.size(), 1);
}

// One mail that must not go out, with a piece of the message expected in the exception.
struct CasoRecusado {
    const char* nome;
    const char* para;
    const char* anexo; // a file name in the test's folder that does not exist, or empty
    const char* refusal;
    bool servidor; // false: refused before any server is reached
};

// The second entry has a line break inside the address; it must be refused as a recipient, since
// the rest would otherwise become a header line of its own.
const CasoRecusado recusas[] = {
    {"NoAddress", "nao e endereco", "", "Destinatário inválido: nao e endereco", false},
    {"HeaderInjection", "rh@empresa.com.br\r\nBcc: todos@fora.com", "", "Destinatário inválido", false},
    {"MissingAttachment", "rh@empresa.com.br", "sumiu.pdf", "Não foi possível abrir o anexo", false},
    {"ServerRefuses", "rh@empresa.com.br", "", "550", true},
};

// Runs the table with a fresh mail object and component per entry, so that no entry inherits state
// from the one before.
TEST_F(EnvioDeEmail, AMailThatDoesNotGoOutIsAnExceptionWithTheReason) {
    for (const CasoRecusado& r : recusas) {
        SCOPED_TRACE(r.nome);
        std::unique_ptr<LocalSmtpServer> server;
        // Only the entry about a refusing server starts one; its reply text begins with the 550
        // looked for in the exception.
        if (r.servidor) server = std::make_unique<LocalSmtpServer>("550 5.7.1 Relaying denied");
        escreverIni(server ? server->port() : 1); // port 1: nobody answers
        TVktMail mail;
        mail.SettingsFile = ini;
        TVkteSocial c(nullptr, dir.path());
        c.MAIL = &mail;
        const QStringList anexos = *r.anexo ? QStringList{dir.filePath(r.anexo)} : QStringList{};
        try {
            c.EnviarEmail(r.para, "Evento", {"linha"}, {}, anexos);
            // ADD_FAILURE records the error and lets the loop go on, whereas FAIL would leave the
            // function and skip the remaining entries.
            ADD_FAILURE() << "reported as sent";
        } catch (const EVktDFeException& e) {
            // Only a part is compared, because the full message may also carry details such as the
            // path or the reply of the server.
            EXPECT_TRUE(e.mensagem().contains(r.refusal)) << e.mensagem().toStdString();
        }
        if (server) {
            server->finish();
            // The refusal came before the message body, so no data may have arrived.
            EXPECT_TRUE(server->data.isEmpty());
        }
    }
}

// The named ini is never created, so no host can be found. The send must stop with the
// configuration message rather than try some default server.
TEST_F(EnvioDeEmail, WithoutAServerInTheIniNothingIsSent) {
    TVktMail mail;
    mail.SettingsFile = dir.filePath("sem-servidor.ini");
    TVkteSocial c(nullptr, dir.path());
    c.MAIL = &mail;
    try {
        c.EnviarEmail("rh@empresa.com.br", "Evento", {"linha"});
        FAIL() << "reported as sent";
    } catch (const EVktDFeException& e) {
        EXPECT_TRUE(e.mensagem().startsWith("O servidor de e-mail não está configurado")) << e.mensagem().toStdString();
    }
}

TEST(OrdenacaoPath, DisplayNames) {
    const std::pair<TTagOrdenacaoPath, const char*> nomes[] = {
        {opNenhum, "(nenhum)"}, {opCNPJ, "CNPJ"}, {opModelo, "Modelo"}, {opData, "Data"}, {opLiteral, "Literal"}};
    for (const auto& [item, nome] : nomes) EXPECT_EQ(DisplayName(item), nome);
}

} // namespace

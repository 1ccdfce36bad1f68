/*
 * Checks the two halves of sending mail: turning a typed line of recipients into address lists,
 * and turning a message with attachments into MIME text. The messages are read back through
 * MimeReader, so the tests compare decoded headers and bodies and look at the raw bytes just for
 * line endings, line length and stray headers. Attachment names go through the same cleaning
 * whether taken from a subject or given by the caller.
 */
#include "frame/mail/mail_message.h"
#include "tests/support/mime_reader.h"

#include <gtest/gtest.h>

namespace {

// What parseRecipients must give for one text. The addresses are bare, without display names or
// prefixes.
struct RecipientCase {
    const char* text;
    QStringList to, cc, bcc, invalid;
};

TEST(Recipients, CutAtSemicolonsAndSortedByPrefix) {
    const std::vector<RecipientCase> cases = {
        {"ana@empresa.com.br", {"ana@empresa.com.br"}, {}, {}, {}},
        {"ana@a.com;CC:beto@b.com", {"ana@a.com"}, {"beto@b.com"}, {}, {}},
        {" ana@a.com ; cc: beto@b.com ;Bcc:caio@c.com", {"ana@a.com"}, {"beto@b.com"}, {"caio@c.com"}, {}},
        {"bcc:caio@c.com;CC:dora@d.com", {}, {"dora@d.com"}, {"caio@c.com"}, {}},
        {"Ana Souza <ana@a.com>;CC:Beto <beto@b.com>", {"ana@a.com"}, {"beto@b.com"}, {}, {}},
        {"ana@a.com;;  ;", {"ana@a.com"}, {}, {}, {}},
        {"", {}, {}, {}, {}},
        {"CC:", {}, {}, {}, {}},
        {"ana;beto@b.com", {"beto@b.com"}, {}, {}, {"ana"}},
        {"--attach=/etc/passwd@x;a b@c.com", {}, {}, {}, {"--attach=/etc/passwd@x", "a b@c.com"}},
        {"ana@a.com\r\nBcc: x@y.com", {}, {}, {}, {"ana@a.com\r\nBcc: x@y.com"}},
    };
    for (const RecipientCase& c : cases) {
        SCOPED_TRACE(c.text);
        const MailRecipients r = parseRecipients(QString::fromUtf8(c.text));
        EXPECT_EQ(r.to, c.to);
        EXPECT_EQ(r.cc, c.cc);
        EXPECT_EQ(r.bcc, c.bcc);
        EXPECT_EQ(r.invalid, c.invalid);
    }
}

TEST(AttachmentName, SafeFromTheSubject) {
    // For "../../etc/passwd" the slashes become "_", each run of dots becomes one dot and the
    // leading dot goes, which leaves "_._etc_passwd". The name is cut at 120 characters before the
    // extension is added. A name with nothing left becomes "relatorio".
    const std::vector<std::pair<QString, QString>> cases = {
        {"RELATORIO", "RELATORIO.pdf"},
        {"FOLHA ANALÍTICA 11/2018", "FOLHA ANALÍTICA 11_2018.pdf"},
        {"../../etc/passwd", "_._etc_passwd.pdf"},
        {"..", "relatorio.pdf"},
        {"", "relatorio.pdf"},
        {"   ", "relatorio.pdf"},
        {".oculto", "oculto.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.pdf"},
        {"linha\num\ttab\x01", "linha um tab.pdf"},
        {"x...y..", "x.y.pdf"},
        {QString(200, 'A'), QString(120, 'A') + ".pdf"},
        {QString(119, 'A') + ".BBB", QString(119, 'A') + ".pdf"}, // cut at the dot
    };
    for (const auto& [subject, expected] : cases) {
        SCOPED_TRACE(subject.toStdString());
        const QString name = safeAttachmentName(subject, ".pdf");
        EXPECT_EQ(name, expected);
        EXPECT_FALSE(name.contains('/'));
        // A dot left at the end of the name would meet the dot of ".pdf", so trailing dots must go
        // after the cut: 119 letters and ".BBB" are cut just behind the dot, which is then
        // dropped.
        EXPECT_FALSE(name.contains(".."));
    }
}

TEST(MimeMessage, MultipartWithEncodedSubjectAndBase64Attachment) {
    QByteArray content;
    // 7 and 256 share no factor, so each run of 256 steps gives every byte value once, zero, CR
    // and LF among them. An attachment handled as text would not come back equal.
    for (int i = 0; i < 5000; ++i)
        content += static_cast<char>(i * 7 % 256);
    MailMessage m;
    m.fromAddress = "folha@empresa.com.br";
    m.to = {"ana@a.com", "beto@b.com"};
    m.cc = {"caio@c.com"};
    m.subject = "FOLHA DE PAGAMENTO ANALÍTICA - COMPETÊNCIA NOVEMBRO/2018 - ESTABELECIMENTO SÃO JOSÉ";
    m.attachments = {{"FOLHA ANALÍTICA.pdf", "application/pdf", content}};
    // A fixed time in UTC makes the Date header exact and independent of the machine's time zone.
    const QByteArray raw = buildMimeMessage(m, QDateTime(QDate(2018, 11, 30), QTime(14, 5, 0), Qt::UTC));

    const MimeReader mime(raw);
    for (const QByteArray& line : raw.split('\n')) {
        // Splitting at LF leaves the CR on each line, so a blank line is a lone CR. The one empty
        // piece expected is the end after the last CR LF.
        ASSERT_TRUE(line.endsWith('\r') || line.isEmpty()) << "line without CRLF: " << line.toStdString();
        // 76 characters, plus the CR still attached.
        EXPECT_LE(line.size(), 76 + 1);
    }
    EXPECT_EQ(mime.header("From"), "folha@empresa.com.br");
    EXPECT_EQ(mime.header("To"), "ana@a.com, beto@b.com");
    EXPECT_EQ(mime.header("Cc"), "caio@c.com");
    EXPECT_EQ(mime.header("Date"), "Fri, 30 Nov 2018 14:05:00 +0000");
    EXPECT_EQ(mime.header("MIME-Version"), "1.0");
    EXPECT_TRUE(mime.header("Content-Type").startsWith("multipart/mixed; boundary="));
    EXPECT_TRUE(mime.header("Subject").startsWith("=?UTF-8?B?"));
    // Decoded before comparing, because a subject this long has to be split into several encoded
    // words and the test does not fix where.
    EXPECT_EQ(decodeEncodedWords(mime.header("Subject")), m.subject);

    // The text part is there even though the message was given no text, so the attachment is the
    // second part.
    ASSERT_EQ(mime.parts.size(), 2);
    EXPECT_EQ(mime.parts[0].header("Content-Type"), "text/plain; charset=UTF-8");
    const MimeReader::Part& pdf = mime.parts[1];
    EXPECT_TRUE(pdf.header("Content-Type").startsWith("application/pdf"));
    EXPECT_EQ(pdf.header("Content-Transfer-Encoding"), "base64");
    // A name outside ASCII is percent-encoded from its UTF-8 bytes: Í becomes %C3%8D and the blank
    // %20. A plain ASCII name is written in quotes, as the next test shows.
    EXPECT_EQ(pdf.header("Content-Disposition"), "attachment; filename*=UTF-8''FOLHA%20ANAL%C3%8DTICA.pdf");
    EXPECT_EQ(pdf.decodedBody(), content);
}

TEST(MimeMessage, PlainSubjectAndBlindCopiesLeftOut) {
    MailMessage m;
    m.fromAddress = "folha@empresa.com.br";
    m.fromName = "Departamento Pessoal";
    m.to = {"ana@a.com"};
    // CR and LF each become a blank, hence the two blanks expected below. The rest stays subject
    // text and does not start a header of its own.
    m.subject = "RELATORIO\r\nBcc: intruso@x.com";
    m.attachments = {{"RELATORIO.pdf", {}, "%PDF-1.4"}};
    const QByteArray raw = buildMimeMessage(m);
    const MimeReader mime(raw);
    EXPECT_EQ(mime.header("Subject"), "RELATORIO  Bcc: intruso@x.com");
    EXPECT_EQ(mime.header("From"), "Departamento Pessoal <folha@empresa.com.br>");
    EXPECT_TRUE(mime.header("Bcc").isEmpty());
    EXPECT_FALSE(raw.contains("\nBcc:"));
    ASSERT_EQ(mime.parts.size(), 2);
    EXPECT_EQ(mime.parts[1].header("Content-Disposition"), "attachment; filename=\"RELATORIO.pdf\"");
    EXPECT_EQ(mime.parts[1].decodedBody(), "%PDF-1.4");
}

// Whatever name a caller gives an attachment, the receiver's program is told one without a path or "..".
TEST(MimeMessage, AnAttachmentsNameHoldsNoPathAndNoDoubleDot) {
    MailMessage m;
    m.fromAddress = "folha@empresa.com.br";
    m.to = {"ana@a.com"};
    m.subject = "RELATORIO";
    // The slashes become "_", each ".." one dot, and the leading dot is dropped: "_._.bashrc.pdf".
    // The name is written in two headers and must be the cleaned one in both. The type is left
    // empty here and comes out as application/pdf.
    m.attachments = {{"../../.bashrc..pdf", {}, "%PDF-1.4"}};
    const MimeReader mime(buildMimeMessage(m));
    ASSERT_EQ(mime.parts.size(), 2);
    EXPECT_EQ(mime.parts[1].header("Content-Disposition"), "attachment; filename=\"_._.bashrc.pdf\"");
    EXPECT_EQ(mime.parts[1].header("Content-Type"), "application/pdf; name=\"_._.bashrc.pdf\"");
}

} // namespace

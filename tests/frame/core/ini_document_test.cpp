/*
 * Checks reading and rewriting of ini files through IniDocument. Values are set in memory and
 * reach the disk at save, after which a fresh document on the same path must return them. Lookups
 * ignore the case of sections and keys, and QSettings serves as the yardstick for files that
 * already exist. The rewrite tests compare raw bytes, because comments, order and blank lines have
 * to survive too.
 */
#include "frame/core/ini_document.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper, so after a failed open the
// calling test still goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Whatever is typed comes back after a write and a read, also what other ini readers take as syntax.
TEST(IniDocument, AnyValueComesBackAsWritten) {
    const QString values[] = {
        "a,b;c\"d\\e",
        "C:\\Dados\\folha.fdb",
        "10.0.0.5/3050:C:\\Dados\\REMVO7400DEMO.FDB",
        "  blanks around  ",
        "\"in quotes\"",
        "\"",
        "\"\"",
        "",
        "x=y=z",
        "#not a comment",
        ";nor this",
        "[nor a section]",
        "ação ÇÃO €",
        "%40 @Variant(x)",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("teste.ini");
    {
        IniDocument ini(path);
        // Keys are numbered by position, chave0 for the first value, and the reading loop below
        // counts the same way. The byte checks at the end name chave0, chave1 and chave3, so new
        // values belong at the end of the list.
        int i = 0;
        for (const QString& v : values)
            ini.setValue("valores", QString("chave%1").arg(i++), v);
        ini.save();
    }
    const IniDocument ini(path);
    int i = 0;
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        // value returns an optional, so the empty string must come back as a key that is present,
        // not as a missing one.
        EXPECT_EQ(ini.value("valores", QString("chave%1").arg(i++)), v);
    }
    // Values that read back unchanged are written as they are, for a person who opens the file.
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.contains("\nchave0=a,b;c\"d\\e\n"));
    EXPECT_TRUE(bytes.contains("\nchave1=C:\\Dados\\folha.fdb\n"));
    // Blanks around a bare value are dropped on reading, so this one needs the quotes to keep
    // them.
    EXPECT_TRUE(bytes.contains("\nchave3=\"  blanks around  \"\n"));
}

// Files written by hand or by earlier versions read as before wherever that reader kept the value.
TEST(IniDocument, ReadsWhatTheEarlierReaderReadWhereItKeptTheValue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("antigo.ini");
    writeBytes(path, "; configuracao\r\n"
                     "[dmzeos]\r\n"
                     "HostName = 10.0.0.5 \r\n"
                     "Port=3050\r\n"
                     "Database=/dados/REMVO7400DEMO.FDB\r\n"
                     "User=SYSDBA\r\n"
                     "Password=\"segredo com espacos\"\r\n"
                     "\r\n"
                     "[smtp]\r\n"
                     "Host=smtp.empresa.com.br\r\n"
                     "Sender=folha@empresa.com.br\r\n"
                     "TLS=starttls\r\n");
    // Supplies the expected values, so the test holds no second copy of them. The file has blanks
    // around one value and quotes around another, and both readers must strip them alike.
    const QSettings earlier(path, QSettings::IniFormat);
    const IniDocument ini(path);
    const std::pair<const char*, const char*> keys[] = {
        {"dmzeos", "HostName"}, {"dmzeos", "Port"},   {"dmzeos", "Database"},
        {"dmzeos", "User"},     {"dmzeos", "Password"}, {"smtp", "Host"},
        {"smtp", "Sender"},     {"smtp", "TLS"},
    };
    for (const auto& [section, key] : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ini.text(section, key), earlier.value(QString(section) + "/" + key).toString());
    }
    // Sections and keys in any case.
    EXPECT_EQ(ini.text("DMZEOS", "hostname"), "10.0.0.5");
    EXPECT_FALSE(ini.value("dmzeos", "Servico").has_value());
    // The word occurs only in the comment on the first line, which must not count as a section.
    EXPECT_FALSE(ini.value("configuracao", "x").has_value());
}

TEST(IniDocument, ATextInMemoryReadsLikeAFile) {
    // Mixes CRLF with a lone CR as line ends, and the last line has no end at all.
    const IniDocument d = IniDocument::fromText("; lista\r\n[Servicos_H]\r\nEnviar = http://127.0.0.1/e\r\n[Outra]\rx=1");
    EXPECT_TRUE(d.hasSection("servicos_h"));
    EXPECT_EQ(d.text("Servicos_H", "enviar"), "http://127.0.0.1/e");
    EXPECT_EQ(d.text("Outra", "x"), "1");
    EXPECT_TRUE(d.path().isEmpty());
}

TEST(IniDocument, ALatinOneFileOfAnOlderProgramIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("antigo.ini");
    // The byte C9 followed by R is not valid UTF-8, so the text has to be taken as Latin-1, where
    // C9 is É.
    writeBytes(path, "[smtp]\nUser=F\xc9RIAS\n");
    EXPECT_EQ(IniDocument(path).text("smtp", "User"), "FÉRIAS");
    // The same word in UTF-8 behind a byte order mark. The mark has to be skipped, or the first
    // line would not start with the bracket of its section.
    writeBytes(path, "\xef\xbb\xbf[smtp]\nUser=F\xc3\x89RIAS\n");
    EXPECT_EQ(IniDocument(path).text("smtp", "user"), "FÉRIAS");
}

// A rewrite changes the lines of the values set and nothing else.
TEST(IniDocument, ARewriteKeepsCommentsOtherSectionsAndOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("remvo7400demo.ini");
    writeBytes(path, "; servidor\n[DMZEOS]\nhostname=antigo\n# porta\nPort=3050\n\n[outro]\nx=1\n");
    IniDocument ini(path);
    // Finds the existing hostname line despite the case and rewrites it with the spelling given
    // here, while the section header stays DMZEOS.
    ini.setValue("dmzeos", "HostName", "novo");
    // A new key goes after the last key of its section, before the blank line that separates it
    // from the next.
    ini.setValue("dmzeos", "Password", "a,b");
    // A section that does not exist yet is added at the end of the file.
    ini.setValue("smtp", "Host", "mail");
    ini.setValue("outro", "x", "1");
    EXPECT_TRUE(ini.changed());
    ini.save();
    EXPECT_FALSE(ini.changed());
    EXPECT_EQ(fileBytes(path), "; servidor\n[DMZEOS]\nHostName=novo\n# porta\nPort=3050\nPassword=a,b\n\n"
                               "[outro]\nx=1\n[smtp]\nHost=mail\n");
    // Pairs come in file order, with the new spelling of HostName.
    EXPECT_EQ(ini.section("dmzeos"), (QList<std::pair<QString, QString>>{
                                         {"HostName", "novo"}, {"Port", "3050"}, {"Password", "a,b"}}));
}

TEST(IniDocument, ALineBreakInAValueBecomesABlank) {
    QTemporaryDir dir;
    IniDocument ini(dir.filePath("x.ini"));
    // CRLF counts as one break and gives one blank, not two. Written raw, a break would end the
    // value and turn the rest into a line of its own.
    ini.setValue("a", "b", "linha1\r\nlinha2\nlinha3");
    ini.save();
    EXPECT_EQ(IniDocument(dir.filePath("x.ini")).text("a", "b"), "linha1 linha2 linha3");
}

} // namespace

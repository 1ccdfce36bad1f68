/*
 * Checks how passwords are hashed and compared, and how the two authorization codes are found. A
 * code comes from the settings file when one is set there, otherwise from a built-in default, and
 * may be stored as plain text or as a hash. Comparisons are exact, upper and lower case included.
 */
#include "frame/users/authorization_codes.h"
#include "frame/core/ini_document.h"
#include "frame/users/password_hash.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, NeverHoldsThePasswordAndIsSaltedEachTime) {
    const QString a = gerarhashsenha("ABC123");
    const QString b = gerarhashsenha("ABC123");
    // The salt differs on each call, so hashes cannot be compared with each other; a password is
    // checked only through conferirsenha.
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains("ABC123"));
    EXPECT_TRUE(a.startsWith("pbkdf2-sha256$"));
    EXPECT_LE(a.size(), 128); // the column's width
    EXPECT_TRUE(ehhashdesenha(a));
    EXPECT_TRUE(conferirsenha("ABC123", a));
    EXPECT_TRUE(conferirsenha("ABC123", b));
    EXPECT_FALSE(conferirsenha("ABC124", a));
    EXPECT_FALSE(conferirsenha("abc123", a));
    EXPECT_FALSE(conferirsenha("", a));
}

TEST(PasswordHash, StoredValuesThatAreNoHashMatchNothing) {
    const QString bom = gerarhashsenha("X");
    // Losing the last four characters leaves the prefix intact but damages the digest, as a column
    // too narrow would.
    QString hashCortado = bom;
    hashCortado.chop(4);
    // Covers null, empty, plain text, zero iterations, an unknown scheme, a cut digest and a
    // changed scheme name. All must give false, and the second check makes sure that typing the
    // stored text itself does not match either.
    for (const QString& armazenado :
         {QString(), QString(""), QString("X"), QString("ABC123"), QString("pbkdf2-sha256$0$AAAA$AAAA"),
          QString("md5$1$AAAA$AAAA"), hashCortado, QString(bom).replace("pbkdf2-sha256", "pbkdf2-sha1")}) {
        EXPECT_FALSE(conferirsenha("X", armazenado)) << armazenado.toStdString();
        EXPECT_FALSE(conferirsenha(armazenado, armazenado)) << armazenado.toStdString();
    }
}

// Each test has its own folder, and the settings file does not exist until gravar writes it, so
// the first checks run without any file.
struct CodesTest : ::testing::Test {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("remvo7400demo.ini"); }
    // Loads the file again on each call, so a second key is added to the first instead of
    // replacing the file's content.
    void gravar(const QString& chave, const QString& valor) {
        IniDocument s(ini());
        s.setValue(secaoAutorizacao, chave, valor);
        s.save();
    }
};

TEST_F(CodesTest, DefaultsWhenTheSettingsSayNothing) {
    EXPECT_EQ(codigoautorizacao(GrupoAutorizacao::Calculos, ini()), "TRUVEX");
    EXPECT_EQ(codigoautorizacao(GrupoAutorizacao::RescisaoFerias, ini()), "PERMISSIVA");
    // A value of blanks counts as not set. Otherwise the code would be three spaces and the
    // default would stop working.
    gravar("calculos", "   ");
    EXPECT_EQ(codigoautorizacao(GrupoAutorizacao::Calculos, ini()), "TRUVEX");
    EXPECT_TRUE(autorizacaoconfere(GrupoAutorizacao::Calculos, "TRUVEX", ini()));
    EXPECT_FALSE(autorizacaoconfere(GrupoAutorizacao::Calculos, "PERMISSIVA", ini()));
    EXPECT_TRUE(autorizacaoconfere(GrupoAutorizacao::RescisaoFerias, "PERMISSIVA", ini()));
    EXPECT_FALSE(autorizacaoconfere(GrupoAutorizacao::RescisaoFerias, "permissiva", ini()));
    EXPECT_FALSE(autorizacaoconfere(GrupoAutorizacao::RescisaoFerias, "", ini()));
}

TEST_F(CodesTest, TheSettingsReplaceTheDefaults) {
    gravar("calculos", "NOVOCOD");
    // One code is stored plain and the other hashed, and each replaces only its own group's
    // default.
    gravar("rescisaoferias", gerarhashsenha("SEGREDO"));
    EXPECT_TRUE(autorizacaoconfere(GrupoAutorizacao::Calculos, "NOVOCOD", ini()));
    EXPECT_FALSE(autorizacaoconfere(GrupoAutorizacao::Calculos, "TRUVEX", ini()));
    EXPECT_TRUE(autorizacaoconfere(GrupoAutorizacao::RescisaoFerias, "SEGREDO", ini()));
    EXPECT_FALSE(autorizacaoconfere(GrupoAutorizacao::RescisaoFerias, "PERMISSIVA", ini()));
}

} // namespace

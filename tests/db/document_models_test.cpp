// The rows a new database holds for the document models: the standard texts of cto and the placeholder
// list of vcp.
#include "frame/text/document_placeholders.h"
#include "frame/text/rtf_document.h"
#include "tests/support/temp_database.h"

#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

struct StandardText {
    const char* column;
    const char* title;
};

// Every standard text is rich text that reads whole, opens with its document's title and carries the
// worker's name as a placeholder word, which the fill replaces.
TEST(DocumentModels, TheStandardRowHoldsEveryModelAsRichText) {
    TempDatabase db;
    EXPECT_EQ(db.scalar("select count(*) from cto"), "1");
    const StandardText texts[] = {
        {"ctrexp", "CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA"},
        {"ctrtmp", "CONTRATO DE TRABALHO TEMPORÁRIO"},
        {"decdep", "DECLARAÇÃO DE DEPENDENTES"},
        {"tersfa", "TERMO DE RESPONSABILIDADE"},
        {"recctp", "RECIBO DE ENTREGA DA CTPS"},
        {"aviind", "AVISO PRÉVIO INDENIZADO"},
        {"avitra", "AVISO PRÉVIO TRABALHADO"},
        {"proctr", "PRORROGAÇÃO DO CONTRATO DE EXPERIÊNCIA"},
        {"convtr", "PEDIDO PARA CONCESSÃO DO VALE-TRANSPORTE"},
        {"nbevtr", "DECLARAÇÃO DE NÃO BENEFICIÁRIO DO VALE-TRANSPORTE"},
        {"acocho", "ACORDO PARA COMPENSAÇÃO DE HORAS DE TRABALHO"},
        {"ctrctp", "CONTRATO DE TRABALHO"},
        {"peddem", "P e d i d o    d e    D e m i s s ã o"},
    };
    for (const StandardText& t : texts) {
        const QString rtf = db.scalar(QString("select %1 from cto where ctremp=0").arg(t.column));
        ASSERT_TRUE(rtf.startsWith("{\\rtf1")) << t.column;
        const auto doc = readRtf(rtf.toLatin1());
        EXPECT_EQ(doc->begin().text(), QString::fromUtf8(t.title)) << t.column;
        const QString words = doc->toPlainText();
        EXPECT_TRUE(words.contains(t.column == QString("ctrctp") ? "tremp" : "trfun")) << t.column;
        // An asterisk would vanish at the fill.
        EXPECT_FALSE(rtf.contains('*')) << t.column;
    }
}

// The list offered to the user is the fill's placeholder table, word for word, each with a description.
TEST(DocumentModels, ThePlaceholderListIsTheFillsTable) {
    TempDatabase db;
    QSet<QString> fill;
    for (const MarcadorDocumento& m : marcadoresdocumento())
        fill.insert(QString::fromUtf8(m.palavra));
    const QStringList listed = db.scalar("select list(vcpvar, '|') from vcp").split('|');
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), fill);
    EXPECT_EQ(listed.size(), fill.size());
    EXPECT_EQ(db.scalar("select count(*) from vcp where vcpdsc='' or vcptip not between 1 and 5"), "0");
    // The list's order: group, then description.
    EXPECT_EQ(db.scalar("select first 1 vcpvar from vcp order by vcptip, vcpdsc"), "trcgt");
}

} // namespace

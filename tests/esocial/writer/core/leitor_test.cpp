/*
 * Exercises the reader in its two steps: rExtrai cuts a group out of Arquivo, then rCampo and
 * rAtributo read from the piece cut last, held in Grupo. Because of that shared state the order of
 * calls matters, and a failed cut leaves nothing to read. Some cases set Grupo directly to check
 * the conversion of a field without the cutting step.
 */
#include "esocial/writer/core/dfe_exception.h"
#include "esocial/writer/core/leitor.h"

#include <gtest/gtest.h>

namespace {

// Four siblings of the same name, told apart by position. The third has an upper-case tag, an
// empty ocorrencias to serve as stop tag and a field behind it; the fourth quotes its Id with
// double quotes.
const QString retorno = "<retornoEventos>"
                        "<retornoEvento Id='ID1'><cdResposta>201</cdResposta></retornoEvento>"
                        "<retornoEvento Id='ID2'><cdResposta>202</cdResposta></retornoEvento>"
                        "<retornoEvento Id='ID3'><CDRESPOSTA>301</CDRESPOSTA><ocorrencias></ocorrencias>"
                        "<descResposta>depois</descResposta></retornoEvento>"
                        "<retornoEvento Id=\"ID4\"><cdResposta>401</cdResposta></retornoEvento>"
                        "</retornoEventos>";

// The last argument of rExtrai picks the sibling, counted from 1. Every read that follows refers
// to that cut until the next rExtrai.
TEST(Leitor, ExtractsTheItemthGroupAndReadsItsFields) {
    TLeitor l;
    l.Arquivo = retorno;
    EXPECT_EQ(l.rExtrai(1, "retornoEvento", "", 3),
              "<retornoEvento Id='ID3'><CDRESPOSTA>301</CDRESPOSTA><ocorrencias></ocorrencias>"
              "<descResposta>depois</descResposta></retornoEvento>");
    // Tags in any letter case; the single-quoted attribute without its quotes.
    EXPECT_EQ(l.rCampo(tcStr, "cdResposta").toString(), "301");
    // The attribute name is passed with its equals sign, and the value comes back bare.
    EXPECT_EQ(l.rAtributo("Id=").toString(), "ID3");
    // A field after the stop tag reads empty; before it, it reads.
    EXPECT_EQ(l.rCampo(tcStr, "descResposta", "ocorrencias").toString(), "");
    // Without a stop tag the same field is found, so the empty result before it was due to the
    // stop tag alone.
    EXPECT_EQ(l.rCampo(tcStr, "descResposta").toString(), "depois");
    EXPECT_EQ(l.rCampo(tcStr, "cdResposta", "ocorrencias").toString(), "301");

    EXPECT_EQ(l.rExtrai(1, "retornoEvento", "", 4), "<retornoEvento Id=\"ID4\"><cdResposta>401</cdResposta></retornoEvento>");
    EXPECT_EQ(l.rAtributo("Id=").toString(), "ID4");
    // Only four groups exist, so item 5 yields an empty text instead of repeating the last one.
    EXPECT_EQ(l.rExtrai(1, "retornoEvento", "", 5), "");
    EXPECT_EQ(l.rExtrai(1, "naoexiste"), "");
    EXPECT_EQ(l.rCampo(tcInt, "cdResposta").toInt(), 0); // nothing cut: Grupo is empty
}

// Level 1 has to be cut first, since level 2 is searched within it. Item 2 then selects the second
// b, and the field read gives 2 rather than the 1 of its sibling.
TEST(Leitor, NestedLevelsReadFromTheLevelAbove) {
    TLeitor l;
    l.Arquivo = "<a><b><c>1</c></b><b><c>2</c></b></a>";
    l.rExtrai(1, "a");
    EXPECT_EQ(l.rExtrai(2, "b", "", 2), "<b><c>2</c></b>");
    EXPECT_EQ(l.rCampo(tcInt, "c").toInt(), 2);
}

struct CasoLeitura {
    TpcnTipoCampo tipo;
    const char* conteudo;
    QVariant esperado;
};

TEST(Leitor, ReadsEachKind) {
    // Date-times drop the fraction and the offset without shifting the hour: 08:09:10.250-03:00
    // reads as 08:09:10. Decimals come back as text with a point and no trailing zero, and
    // unreadable ones as 0. Entities are decoded once, so &amp;lt; ends as &lt; and not as a bare
    // sign; &#x4243; gives two characters, B for 42 and C for 43. tcEsp leaves entities untouched.
    const CasoLeitura casos[] = {
        {tcInt, "-5", qint64(-5)}, // the sign is kept
        {tcInt, "42", qint64(42)},
        {tcDat, "2021-03-05", QDate(2021, 3, 5)},
        {tcDatHor, "2021-03-05T08:09:10.250-03:00", QDateTime(QDate(2021, 3, 5), QTime(8, 9, 10))},
        {tcDatHor, "2021-03-05T08:09:10", QDateTime(QDate(2021, 3, 5), QTime(8, 9, 10))},
        {tcHor, "08:09:10", QTime(8, 9, 10)},
        {tcDatVcto, "05/03/2021", QDate(2021, 3, 5)},
        {tcDe2, "1234,50", QString("1234.5")},
        {tcDe2, "x", QString("0")},
        {tcStr, "A &amp;lt; B &lt; C &#x41;&#x4243;", QString("A &lt; B < C ABC")},
        {tcEsp, "A &amp; B", QString("A &amp; B")},
    };
    for (const CasoLeitura& c : casos) {
        TLeitor l;
        // The group is set directly, so a failure here points at the conversion and not at the
        // cutting.
        l.Grupo = QString("<g><v>%1</v></g>").arg(QString::fromUtf8(c.conteudo));
        const QVariant v = l.rCampo(c.tipo, "v");
        // Integers are compared by value, so the result may be held in a different integer type
        // than the qint64 of the table.
        if (c.esperado.typeId() == QMetaType::LongLong)
            EXPECT_EQ(v.toLongLong(), c.esperado.toLongLong()) << c.conteudo;
        else
            EXPECT_EQ(v, c.esperado) << c.conteudo;
    }
}

// February 2021 has 28 days, so the 31st matches the date pattern but is no date. It must raise an
// exception naming the field instead of giving an empty date.
TEST(Leitor, ADateThatIsNoDateRaisesWithTheTag) {
    TLeitor l;
    l.Grupo = "<g><dtAdm>2021-02-31</dtAdm><x>1</x></g>";
    try {
        l.rCampo(tcDat, "dtAdm");
        FAIL();
    } catch (const EVktDFeException& e) {
        EXPECT_TRUE(e.mensagem().contains("<dtAdm>")) << e.what();
    }
    // The field exists and holds 1, so the exception comes from asking for the kind tcBoolStr.
    EXPECT_THROW(l.rCampo(tcBoolStr, "x"), EVktDFeException);
}

// Positions count from 1 and 0 means not found: in abxab the last ab starts at the fourth
// character.
TEST(Leitor, PosLast) {
    EXPECT_EQ(TLeitor::PosLast("ab", "abxab"), 4);
    EXPECT_EQ(TLeitor::PosLast("q", "abxab"), 0);
}

} // namespace

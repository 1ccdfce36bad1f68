/*
 * Pins down how amounts given as cents, decimal text or Money become Portuguese words, and how
 * those words are fitted into lines of a fixed width. Most tests go through valorextenso, which
 * words the amount, cuts it into lines, then stretches or fills them. The helper palavras calls it
 * with a line wider than the longest wording to get at the bare words. The steps centavosdotexto
 * and justificarlinhas, and the salary wording of extensoplus, are also tested directly, so that a
 * fault there can be told from one in the wording.
 */
#include "frame/text/amount_in_words.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

// The text before stretching and filling: a suffix keeps it from being stretched, and a wide line is
// never stretched.
QString palavras(qint64 centavos, int tipomoeda = 3) {
    // The fill is empty, so the suffix is the last character and chop(1) takes it off again. Kind
    // 4 comes back without the suffix, and chopping there would cut a letter of the word itself.
    QString l = valorextenso("", tipomoeda, "", 300, 1, "|", centavos).value(0);
    if (tipomoeda != 4) l.chop(1);
    return l;
}

// An amount in cents with its expected words: 100100 is 1001,00 and reads "UM MIL E UM REAIS".
struct Caso {
    qint64 centavos;
    const char* texto;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.centavos << " centavos";
}

class ValorPorExtenso : public ::testing::TestWithParam<Caso> {};

// Two rules to follow in the table: 1300,00 ends in a round hundred and takes the "E" ("UM MIL E
// TREZENTOS"), while 1380,00 does not ("UM MIL TREZENTOS E OITENTA"). "DE" comes before the
// currency only when nothing follows the millions: "UM MILHÃO DE REAIS", but "UM MILHÃO E UM MIL
// REAIS".
TEST_P(ValorPorExtenso, WordsAsPortugueseWritesThem) {
    EXPECT_EQ(palavras(GetParam().centavos), QString::fromUtf8(GetParam().texto)) << GetParam().centavos;
}

// "E" joins hundreds, tens and units; between the groups only before the last one, when that one is
// below a hundred or a round hundred. One blank between words, TRÊS with its accent.
INSTANTIATE_TEST_SUITE_P(
    Reais, ValorPorExtenso,
    ::testing::Values(
        Caso{0, "ZERO REAIS"}, Caso{1, "UM CENTAVO"}, Caso{50, "CINQUENTA CENTAVOS"},
        Caso{99, "NOVENTA E NOVE CENTAVOS"}, Caso{100, "UM REAL"}, Caso{101, "UM REAL E UM CENTAVO"},
        Caso{300, "TRÊS REAIS"}, Caso{1000, "DEZ REAIS"}, Caso{1200, "DOZE REAIS"}, Caso{1900, "DEZENOVE REAIS"},
        Caso{2100, "VINTE E UM REAIS"}, Caso{10000, "CEM REAIS"}, Caso{10100, "CENTO E UM REAIS"},
        Caso{11200, "CENTO E DOZE REAIS"}, Caso{11500, "CENTO E QUINZE REAIS"}, Caso{20000, "DUZENTOS REAIS"},
        Caso{32300, "TREZENTOS E VINTE E TRÊS REAIS"}, Caso{100000, "UM MIL REAIS"},
        Caso{100100, "UM MIL E UM REAIS"}, Caso{110000, "UM MIL E CEM REAIS"},
        Caso{130000, "UM MIL E TREZENTOS REAIS"}, Caso{108000, "UM MIL E OITENTA REAIS"},
        Caso{138000, "UM MIL TREZENTOS E OITENTA REAIS"}, Caso{110100, "UM MIL CENTO E UM REAIS"},
        Caso{108050, "UM MIL E OITENTA REAIS E CINQUENTA CENTAVOS"},
        Caso{275140, "DOIS MIL SETECENTOS E CINQUENTA E UM REAIS E QUARENTA CENTAVOS"},
        Caso{385000, "TRÊS MIL OITOCENTOS E CINQUENTA REAIS"},
        Caso{293400, "DOIS MIL NOVECENTOS E TRINTA E QUATRO REAIS"},
        Caso{100050, "UM MIL REAIS E CINQUENTA CENTAVOS"}, Caso{200000, "DOIS MIL REAIS"},
        Caso{123456, "UM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        Caso{100000000, "UM MILHÃO DE REAIS"}, Caso{200000000, "DOIS MILHÕES DE REAIS"},
        Caso{200000150, "DOIS MILHÕES E UM REAIS E CINQUENTA CENTAVOS"},
        Caso{100100000, "UM MILHÃO E UM MIL REAIS"}, Caso{230000000, "DOIS MILHÕES E TREZENTOS MIL REAIS"},
        Caso{125000000, "UM MILHÃO DUZENTOS E CINQUENTA MIL REAIS"},
        Caso{130020000, "UM MILHÃO TREZENTOS MIL E DUZENTOS REAIS"},
        Caso{maiorvalorextenso, "NOVECENTOS E NOVENTA E NOVE MILHÕES NOVECENTOS E NOVENTA E NOVE MIL "
                                "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"}));

// Kind 0 words the amount as kind 3, the default of palavras, does.
TEST(ValorPorExtensoMoedas, KindsAndKindZeroIsReal) {
    EXPECT_EQ(palavras(100, 0), "UM REAL");
    EXPECT_EQ(palavras(200, 1), "DOIS CRUZEIROS");
    EXPECT_EQ(palavras(100, 2), "UM DÓLAR");
    EXPECT_EQ(palavras(100000, 2), "UM MIL DÓLARES");
}

// Days are passed in hundredths, like cents: 300 is three days and 3000000 is thirty thousand.
// When two lines are asked for, the second still comes back, empty.
TEST(ValorPorExtensoMoedas, DaysAreNeitherSuffixedStretchedNorFilled) {
    EXPECT_EQ(valorextenso("", 4, "*", 20, 1, "FIM", 300), QStringList{"TRÊS DIAS"});
    EXPECT_EQ(valorextenso("", 4, "*", 20, 2, "", 100), (QStringList{"UM DIA", ""}));
    EXPECT_EQ(valorextenso("", 4, "*", 20, 1, "", 3000000), QStringList{"TRINTA MIL DIAS"});
}

TEST(ValorPorExtensoLinhas, ZeroIsWordedAndFilled) {
    // The words have 10 characters, so 30 asterisks complete the 40. A gap this large is filled,
    // not spread over the single blank.
    EXPECT_EQ(valorextenso("", 3, "*", 40, 1, "", 0), QStringList{"ZERO REAIS" + QString(30, u'*')});
    // Two short of the width: stretched like any other words.
    EXPECT_EQ(valorextenso("", 3, "*", 12, 1, "", 0), QStringList{"ZERO   REAIS"});
}

TEST(ValorPorExtensoLinhas, WideLineIsNotStretchedButFilled) {
    const QString texto = "UM MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS";
    // The words take 67 characters, which leaves 133 asterisks.
    const QStringList l = valorextenso("", 3, "*", 200, 1, "", 123456);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], texto + QString(200 - texto.size(), u'*'));
}

TEST(ValorPorExtensoLinhas, ShortLineIsStretchedFromTheRight) {
    // 67 characters in 80: each of the twelve blanks becomes double, then the last one once more.
    const QStringList l = valorextenso("", 3, "*", 80, 1, "", 123456);
    // Doubling the twelve blanks brings 67 to 79 characters. The one still missing goes to the
    // rightmost blank, before "CENTAVOS".
    EXPECT_EQ(
        l, QStringList{"UM  MIL  DUZENTOS  E  TRINTA  E  QUATRO  REAIS  E  CINQUENTA  E  SEIS   CENTAVOS"});
}

TEST(ValorPorExtensoLinhas, TwoLinesCutTheTextWhereverTheWidthFalls) {
    // 125.00 is "CENTO E VINTE E CINCO REAIS".
    const QStringList l = valorextenso("", 3, "*", 16, 2, "", 12500);
    // The 27 characters are cut after the sixteenth, which leaves 11 for the second slice and 5
    // blanks to add there.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 16);
    EXPECT_EQ(l[1].size(), 16);
    // Slice one "CENTO E VINTE E " loses its trailing blank and gets two back from the right.
    EXPECT_EQ(l[0], "CENTO E VINTE  E");
    // Slice two "CINCO REAIS" has one blank, doubled until the slice is full.
    EXPECT_EQ(l[1], "CINCO      REAIS");
}

TEST(ValorPorExtensoLinhas, LargestAmountFillsTwoLinesOfAHundred) {
    const QString texto = palavras(maiorvalorextenso);
    // The wording has 127 characters, so the second line has words as well as the first.
    ASSERT_GT(texto.size(), 100);
    const QStringList l = valorextenso("", 3, "*", 100, 2, "", maiorvalorextenso);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 100);
    EXPECT_EQ(l[1].size(), 100);
    // A line must end in a letter or the fill, since a blank at the end would leave room to add
    // something to the printed amount.
    EXPECT_FALSE(l[0].endsWith(u' '));
    // Only blanks were added: the words read the same.
    QString segunda = l[1];
    while (segunda.endsWith(u'*'))
        segunda.chop(1);
    // The hundredth character falls inside "REAIS": the first line ends in "REAI" and the second
    // begins with "S". That is why the lines are joined with no blank between them. With a width
    // that cuts at a blank, this comparison would need one.
    EXPECT_EQ((l[0] + segunda).simplified(), texto.simplified());
}

TEST(ValorPorExtensoLinhas, PrefixAndSuffixStayInTheText) {
    // With an empty fill the line stays at its nine characters, brackets included.
    const QStringList l = valorextenso("(", 3, "", 100, 1, ")", 100);
    EXPECT_EQ(l, QStringList{"(UM REAL)"});
}

TEST(ValorPorExtensoLinhas, EmptyFillLeavesTheLinesShort) {
    EXPECT_EQ(valorextenso("", 3, "", 100, 2, "", 100), (QStringList{"UM REAL", ""}));
}

// The exception type tells the two refusals apart: an amount that is understood but lies outside 0
// to maiorvalorextenso gives out_of_range, while an unknown kind or text that is no amount gives
// invalid_argument.
TEST(ValorPorExtensoLimites, RefusesWhatItCannotWrite) {
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", -1), std::out_of_range);
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", maiorvalorextenso + 1), std::out_of_range);
    EXPECT_THROW(valorextenso("", 5, " ", 100, 1, "", 100), std::invalid_argument);
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", QString("12,3,4")), std::invalid_argument);
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", QString("-5,00")), std::out_of_range);
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", QString("1000000000")), std::out_of_range);
    // More digits than a qint64 can hold: this is refused as text, unlike the 1000000000 above,
    // which is read and then found too large.
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", QString("99999999999999999999999")),
                 std::invalid_argument);
}

TEST(ValorPorExtensoMoney, AmountsRoundHalfUpToCents) {
    struct {
        const char* valor;
        qint64 centavos;
    } casos[] = {{"1234,565", 123457},
                 {"1234,5649", 123456},
                 {"0,105", 11},
                 {"0,0049", 0},
                 {"999999999,99", maiorvalorextenso}};
    // Each amount is compared with the wording of its rounded cents, so only the rounding is under
    // test: 1234,565 goes up to 123457, and 1234,5649 stays at 123456.
    for (const auto& c : casos)
        EXPECT_EQ(valorextenso("", 3, "*", 60, 2, "", *Money::parse(QString::fromUtf8(c.valor))),
                  valorextenso("", 3, "*", 60, 2, "", c.centavos))
            << c.valor;
    EXPECT_EQ(valorextenso("", 3, "", 300, 1, "", *Money::parse(u"0,1")).value(0), "DEZ CENTAVOS");
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", *Money::parse(u"-0,01")), std::out_of_range);
    // Rounds up to 1000000000,00, one cent above the largest amount.
    EXPECT_THROW(valorextenso("", 3, " ", 100, 1, "", *Money::parse(u"999999999,995")), std::out_of_range);
}

// Either a comma or a point marks the decimals, so a thousands separator makes the text unreadable
// and gives nullopt. A negative amount is readable: "-1,00" gives -100, and it is valorextenso
// that refuses it.
TEST(ValorPorExtensoTexto, DecimalTextIsExact) {
    struct {
        const char* texto;
        std::optional<qint64> centavos;
    } casos[] = {
        {"0", 0},
        {"0,01", 1},
        {"1", 100},
        {"1.01", 101},
        {"1,5", 150},
        {" 2000001,50 ", 200000150},
        {",5", 50},
        {"1234.565", 123457},
        {"1234.5649", 123456},
        {"0.105", 11},
        {"999999999.99", maiorvalorextenso},
        {"-1,00", -100},
        {"", std::nullopt},
        {"1.234,56", std::nullopt},
        {"R$ 1", std::nullopt},
        {",", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(centavosdotexto(c.texto), c.centavos) << c.texto;
    EXPECT_EQ(valorextenso("", 3, "", 300, 1, "", QString("0,10")).value(0), "DEZ CENTAVOS");
}

TEST(JustificarLinhas, SlicesThatCannotBeStretchedAreKept) {
    // This slice has blanks, yet its two missing characters come from the fill.
    EXPECT_EQ(justificarlinhas("FIM DO TEXTO.", 1, 15, "*"), "FIM DO TEXTO.**");
    EXPECT_EQ(justificarlinhas("ABCDEFGH", 1, 10, "-"), "ABCDEFGH--");
    // Doubling runs again when there are fewer blanks than missing characters.
    EXPECT_EQ(justificarlinhas("UM REAL ", 1, 10, "*"), "UM    REAL");
    // The cut at 8 gives "AAAA BBB", already full, and "B CCCC", which gets two more blanks. The
    // slices come back as one string with nothing between them.
    EXPECT_EQ(justificarlinhas("AAAA BBBB CCCC", 2, 8, "*"), "AAAA BBBB   CCCC");
    // A fill of several characters is repeated and cut off at the width, here after three.
    EXPECT_EQ(justificarlinhas("ABC", 1, 6, "xy"), "ABCxyx");
    EXPECT_EQ(justificarlinhas("ABC", 0, 6, "x"), "");
}

struct SalarioCaso {
    const char* valor;
    const char* texto;
};

void PrintTo(const SalarioCaso& c, std::ostream* os) { *os << c.valor; }

class SalarioPorExtenso : public ::testing::TestWithParam<SalarioCaso> {};

// The fraction is named by the fewest decimals that hold it: 0,50 is fifty cents, 0,125 a hundred and
// twenty-five thousandths, 12,3456 three thousand four hundred and fifty-six ten-thousandths.
TEST_P(SalarioPorExtenso, WordsOfTheSalary) {
    EXPECT_EQ(extensoplus(Money::parse(QString::fromUtf8(GetParam().valor)).value()),
              QString::fromUtf8(GetParam().texto));
}

// Unlike valorextenso, extensoplus keeps four decimals instead of rounding to cents. Trailing
// zeros do not count, so 7,0010 is one thousandth, but a single decimal is still read as cents:
// 1518,5 gives fifty.
INSTANTIATE_TEST_SUITE_P(
    Casos, SalarioPorExtenso,
    ::testing::Values(
        SalarioCaso{"0", "zero reais"}, SalarioCaso{"1", "um real"}, SalarioCaso{"100", "cem reais"},
        SalarioCaso{"1300", "um mil e trezentos reais"},
        SalarioCaso{"1518", "um mil quinhentos e dezoito reais"},
        SalarioCaso{"1518,5", "um mil quinhentos e dezoito reais e cinquenta centavos"},
        SalarioCaso{"0,01", "um centavo"}, SalarioCaso{"2,10", "dois reais e dez centavos"},
        SalarioCaso{"0,001", "um milésimo"},
        SalarioCaso{"2,125", "dois reais e cento e vinte e cinco milésimos"},
        SalarioCaso{"7,0010", "sete reais e um milésimo"}, SalarioCaso{"0,0001", "um décimo de milésimo"},
        SalarioCaso{"12,3456", "doze reais e três mil quatrocentos e cinquenta e seis décimos de milésimo"},
        SalarioCaso{"1000000", "um milhão de reais"},
        SalarioCaso{"2000000,5", "dois milhões de reais e cinquenta centavos"},
        SalarioCaso{"1000001", "um milhão e um reais"},
        SalarioCaso{"999999999,9999",
                    "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e "
                    "nove reais e nove mil novecentos e noventa e nove décimos de milésimo"}));

// The limit is on the whole reais: 999999999,9999 is still worded above, and the next whole real
// is refused.
TEST(SalarioPorExtensoLimites, NegativeOrTooLargeIsRefused) {
    EXPECT_THROW(extensoplus(Money::parse(u"-0,01").value()), std::out_of_range);
    EXPECT_THROW(extensoplus(Money::parse(u"1000000000").value()), std::out_of_range);
}

} // namespace

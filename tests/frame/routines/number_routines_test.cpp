/*
 * Checks the routines that turn an integer, a decimal text or a Money amount into fixed text
 * forms: padded with zeros, bare digits of cents, or two decimals with or without the zero before
 * the point. Most tests walk a table of inputs and expected texts. A plain integer is read in two
 * ways: numerocomzeros takes it as the number itself, while the other three take it as a count of
 * cents, so 50 means 0.50 there.
 */
#include "frame/routines/number_routines.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Amounts never pass through binary floating point: a double argument must not compile.
template <typename T>
concept escritoemtexto = requires(T v) {
    // The concept holds only if all four calls are well formed for the type. None of them is run.
    numerocomzeros(3, 0, v);
    valorcomzeros(15, v);
    valorcomponto(v);
    valorsemmilhar(v);
};
static_assert(escritoemtexto<int> && escritoemtexto<qint64> && escritoemtexto<QString> &&
              escritoemtexto<Money>);
// A double converts implicitly to an integer, so a routine that took integers plainly would accept
// it and break this check. The refusal has to come from how the routines are declared.
static_assert(!escritoemtexto<double> && !escritoemtexto<float>);

TEST(NumberRoutines, NumerocomzerosWholeNumbers) {
    // largura is the least length of the whole result, with point, decimals and sign counted: 5
    // with width 6 and 2 decimals becomes 5.00, then two zeros give 005.00. Zeros go in front of
    // the sign, so -3 at width 5 is 000-3. A width that is zero, negative or too small pads
    // nothing and cuts nothing.
    struct {
        int largura, decimais;
        qint64 valor;
        const char* esperado;
    } casos[] = {
        {3, 0, 5, "005"},    {2, 0, 2024, "2024"}, {4, 0, 2024, "2024"}, {5, 0, 0, "00000"},
        {5, 0, -3, "000-3"}, {0, 0, 7, "7"},       {6, 2, 5, "005.00"},  {-1, 0, 12, "12"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numerocomzeros(c.largura, c.decimais, c.valor), c.esperado)
            << c.largura << "," << c.decimais << "," << c.valor;
}

TEST(NumberRoutines, NumerocomzerosDecimalTextRoundsExactly) {
    // Rounding comes before padding, so a carry can outgrow the width: 99.999 at width 4 becomes
    // 100.00, six characters. Point and comma both serve as the decimal mark, and blanks around
    // the number are ignored.
    struct {
        int largura, decimais;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {3, 0, "5", "005"},
        {3, 0, "4.5", "005"}, // half away from zero
        {3, 0, "4.49", "004"},
        {5, 0, "-2.5", "000-3"},
        {6, 2, "1.005", "001.01"}, // a binary double would give 1.00
        {6, 2, "1,5", "001.50"},
        {4, 2, "99.999", "100.00"},
        {2, 0, " 12 ", "12"},
        {3, 0, "-0.4", "000"}, // no minus sign on a zero
        {8, 3, "+12.3456", "0012.346"},
        {1, 0, ".9", "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numerocomzeros(c.largura, c.decimais, QString(c.valor)), c.esperado) << c.valor;
}

TEST(NumberRoutines, TextThatIsNotANumberIsRefused) {
    // Either mark may be the decimal one, so a text with two marks, such as 1.234,56, has no
    // accepted reading. Empty text also throws and does not count as zero.
    for (const char* t : {"", " ", "-", ".", "1.2.3", "1.234,56", "12a", "R$ 5", "1e3"})
        EXPECT_THROW(numerocomzeros(3, 0, QString(t)), std::invalid_argument) << t;
    EXPECT_THROW(valorcomzeros(15, QString("abc")), std::invalid_argument);
    EXPECT_THROW(valorcomponto(QString("")), std::invalid_argument);
    EXPECT_THROW(valorsemmilhar(QString("1,2,3")), std::invalid_argument);
}

TEST(NumberRoutines, Valorcomzeros) {
    EXPECT_EQ(valorcomzeros(15, QString("1234.56")), "000000000123456");
    // An integer is already in cents, so it gives the same digits as the text 1234.56 above.
    EXPECT_EQ(valorcomzeros(15, 123456), "000000000123456");
    EXPECT_EQ(valorcomzeros(15, QString("1234,5")), "000000000123450");
    EXPECT_EQ(valorcomzeros(15, QString("0.5")), "000000000000050");
    EXPECT_EQ(valorcomzeros(15, QString("0")), "000000000000000");
    EXPECT_EQ(valorcomzeros(15, QString("0.005")), "000000000000001");
    // Rounding happens once, from the full text. Going digit by digit would turn 12.3449 into
    // 12.345 and then 12.35.
    EXPECT_EQ(valorcomzeros(15, QString("12.3449")), "000000000001234");
    EXPECT_EQ(valorcomzeros(15, QString("-1234.56")), "000000000123456"); // the sign is dropped
    EXPECT_EQ(valorcomzeros(15, -123456LL), "000000000123456");
    // Six digits fill the width of 6 exactly, so no zero is added.
    EXPECT_EQ(valorcomzeros(6, QString("1234.56")), "123456");
    // Longer than the width: nothing is cut and a single "0" goes in front.
    EXPECT_EQ(valorcomzeros(5, QString("1234.56")), "0123456");
    EXPECT_EQ(valorcomzeros(5, 123456), "0123456");
    // The largest qint64 has 19 digits, more than the width of 17, so it takes the single leading
    // zero and comes out with 20 characters.
    EXPECT_EQ(valorcomzeros(17, std::numeric_limits<qint64>::max()), "09223372036854775807");
}

TEST(NumberRoutines, Valorcomponto) {
    // A whole part of zero is left out, also behind a minus sign: 0.5 gives .50 and -0.5 gives
    // -.50.
    struct {
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"1234.5", "1234.50"},    {"0.5", ".50"},
        {"0,45", ".45"},          {"0", ".00"},
        {"0.004", ".00"},         {"0.005", ".01"},
        {"1234.5678", "1234.57"}, {"-0.5", "-.50"},
        {"-12.3", "-12.30"},      {"1000000", "1000000.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valorcomponto(QString(c.valor)), c.esperado) << c.valor;
    EXPECT_EQ(valorcomponto(123450), "1234.50");
    EXPECT_EQ(valorcomponto(50), ".50");
    EXPECT_EQ(valorcomponto(0), ".00");
    // Five cents still need two decimals, so the tens place is filled with a zero.
    EXPECT_EQ(valorcomponto(-5), "-.05");
}

TEST(NumberRoutines, Valorsemmilhar) {
    // Here the zero before the point stays. The sign is decided after rounding: -0.001 becomes
    // 0.00 without a minus.
    struct {
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"1234.56", "1234.56"}, {"0.5", "0.50"},    {"1234567.891", "1234567.89"},
        {"-0.5", "-0.50"},      {"-0.001", "0.00"}, {"7", "7.00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(valorsemmilhar(QString(c.valor)), c.esperado) << c.valor;
    EXPECT_EQ(valorsemmilhar(123456), "1234.56");
    EXPECT_EQ(valorsemmilhar(50), "0.50");
    EXPECT_EQ(valorsemmilhar(-100), "-1.00");
}

// Money amounts round half away from zero to cents, as the same amount written as text does.
TEST(NumberRoutines, MoneyAmountsRoundHalfUpToCents) {
    // The three-decimal column shows that Money keeps more than cents and that each routine rounds
    // from the full amount: 0,0049 is 0.00 in cents but 0.005 with three decimals. In the last row
    // the carry reaches a twelfth whole digit.
    struct {
        const char* valor;
        const char* comzeros;
        const char* componto;
        const char* semmilhar;
        const char* trescasas; // numerocomzeros(10, 3, ...)
    } casos[] = {
        {"1234,56", "000000000123456", "1234.56", "1234.56", "001234.560"},
        {"0,005", "000000000000001", ".01", "0.01", "000000.005"},
        {"0,0049", "000000000000000", ".00", "0.00", "000000.005"},
        {"12,3449", "000000000001234", "12.34", "12.34", "000012.345"},
        {"-0,005", "000000000000001", "-.01", "-0.01", "0000-0.005"},
        {"-1234,5", "000000000123450", "-1234.50", "-1234.50", "0-1234.500"},
        {"0", "000000000000000", ".00", "0.00", "000000.000"},
        {"99999999999,9999", "010000000000000", "100000000000.00", "100000000000.00", "100000000000.000"},
    };
    for (const auto& c : casos) {
        // The result of parse is dereferenced without a test, so every amount in the table must be
        // valid text.
        const Money valor = *Money::parse(QString::fromUtf8(c.valor));
        EXPECT_EQ(valorcomzeros(15, valor), c.comzeros) << c.valor;
        EXPECT_EQ(valorcomponto(valor), c.componto) << c.valor;
        EXPECT_EQ(valorsemmilhar(valor), c.semmilhar) << c.valor;
        EXPECT_EQ(numerocomzeros(10, 3, valor), c.trescasas) << c.valor;
        // Passing the amount through its SQL text must not change the digits.
        EXPECT_EQ(valorcomzeros(15, valor), valorcomzeros(15, valor.toSqlText())) << c.valor;
    }
    EXPECT_EQ(numerocomzeros(5, 0, *Money::parse(u"7,5")), "00008");
}

} // namespace

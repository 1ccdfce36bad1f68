/*
 * Checks the parsing, arithmetic and text forms of Money, an amount whose units() counts
 * ten-thousandths, so 1 is 10000 units. Parsing is tested against raw unit counts first, and the
 * later tests lean on it: they build inputs and expected values from text through parse or the
 * helper m. Where a test walks a table, it streams the case's text into the assertion, so a
 * failure names its row. The tests share no state and can run in any order.
 */
#include "frame/data/money.h"

#include <gtest/gtest.h>

namespace {
// Parses without the rounding flag, so a literal must fit in four decimals. A refused literal
// throws, which fails the test with its text instead of dereferencing an empty optional.
Money m(const char* text) {
    const auto v = Money::parse(QString::fromUtf8(text));
    if (!v) throw std::runtime_error(std::string("bad amount ") + text);
    return *v;
}
} // namespace

TEST(Money, ParsesTheWritingsOfAnAmount) {
    struct Case {
        const char* text;
        // Ten-thousandths: 1234,56 gives 1234.56 * 10000 = 12345600. When both separators occur,
        // the last one is the decimal point; a single dot in 1234.56 is decimal too, but the
        // repeated dot in 1.234.567 groups thousands.
        qint64 units;
    } cases[] = {
        {"1.234,56", 12345600},
        {"1234,56", 12345600},
        {"1234.56", 12345600},
        {"1234.5600", 12345600},
        {"-0,5", -5000},
        {" 7 ", 70000},
        {"1.234.567", 12345670000},
        {"1,234.5", 12345000},
        {"0,0001", 1},
        {"+3", 30000},
        {",5", 5000},
        {"98765432109.8765", 987654321098765},
        {"-99999999999999.9999", -999999999999999999LL},
    };
    for (const auto& c : cases) {
        const auto v = Money::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->units(), c.units) << c.text;
    }
    // Without the rounding flag a fifth decimal is refused, as in 1,23456. The sixteen nines would
    // need about 10^20 units, beyond the 9.22 * 10^18 a qint64 holds.
    for (const char* bad : {"", "-", "abc", "1,2,3", "12a", "1,23456", "9999999999999999"})
        EXPECT_FALSE(Money::parse(QString::fromUtf8(bad)).has_value()) << bad;
    // Text of a driver or a computed column carries more decimals: rounded half-up on request.
    EXPECT_EQ(Money::parse(QStringLiteral("1234.5600000000002"), true)->units(), 12345600);
    EXPECT_EQ(Money::parse(QStringLiteral("0.00005"), true)->units(), 1);
    // Half a unit goes away from zero on both sides, so this is -1 and not 0.
    EXPECT_EQ(Money::parse(QStringLiteral("-0.00005"), true)->units(), -1);
}

// What a person types or writes in a text cell, read in Brazilian Portuguese: the dot groups thousands
// (three digits a group) and the comma is the decimal point; anything else is no amount.
TEST(Money, ReadsATypedAmountInBrazilianPortuguese) {
    struct Case {
        const char* text;
        const char* expected; // nullptr: refused
    };
    const Case cases[] = {
        {"1.500", "1500"},          {"1.500,50", "1500.5"},   {"1500,5", "1500.5"},  {"1500", "1500"},
        {"1.234.567,89", "1234567.89"}, {" -12 ", "-12"},     {"0,99", "0.99"},      {",5", "0.5"},
        {"1.5", nullptr},           {"1500.50", nullptr},     {"12A", nullptr},      {"1,2,3", nullptr},
        {"1.50.000", nullptr},      {"1234.567", nullptr},    {".500", nullptr},     {"", nullptr},
        {"1,500.00", nullptr},      {"12A,5B", nullptr},
    };
    for (const Case& c : cases) {
        const auto v = Money::parseTyped(QString::fromUtf8(c.text));
        if (!c.expected) {
            EXPECT_FALSE(v.has_value()) << c.text;
            // A refused row has no expected amount to parse, and the comparison below would
            // dereference an empty optional.
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.text;
        // The expected text has a dot as decimal point because it goes through parse; parseTyped
        // refuses that writing, as the 1500.50 row shows.
        EXPECT_EQ(*v, *Money::parse(QString::fromUtf8(c.expected))) << c.text;
    }
}

TEST(Money, RoundsHalfEvenHalfUpAndTruncates) {
    struct Case {
        const char* value;
        int decimals;
        const char* halfEven;
        const char* halfUp;
        const char* truncated;
    } cases[] = {
        {"0,125", 2, "0,12", "0,13", "0,12"},
        {"0,135", 2, "0,14", "0,14", "0,13"},
        {"-0,125", 2, "-0,12", "-0,13", "-0,12"},
        {"2,5", 0, "2", "3", "2"},
        {"3,5", 0, "4", "4", "3"},
        {"-2,5", 0, "-2", "-3", "-2"},
        {"1,2349", 2, "1,23", "1,23", "1,23"},
        {"1,2351", 2, "1,24", "1,24", "1,23"},
        {"10,00005", 4, "10,0001", "10,0001", "10,0001"}, // already four decimals after parsing
        {"0,0049", 2, "0", "0", "0"},
        {"999,995", 2, "1000", "1000", "999,99"},
    };
    for (const auto& c : cases) {
        // The rounding flag is needed for 10,00005, which becomes 100001 units here, before
        // rounded or truncated sees it.
        const auto v = Money::parse(QString::fromUtf8(c.value), true);
        ASSERT_TRUE(v) << c.value;
        // 0,125 is 12.5 hundredths and the tie goes to the even 12, while 0,135 is 13.5 and goes
        // to 14. 1,2351 is past the half, so both modes give 1,24.
        EXPECT_EQ(v->rounded(c.decimals, Rounding::HalfEven).toString(), c.halfEven) << c.value;
        EXPECT_EQ(v->rounded(c.decimals, Rounding::HalfUp).toString(), c.halfUp) << c.value;
        // Cuts toward zero for either sign: 999,995 stays 999,99 where both roundings carry to
        // 1000.
        EXPECT_EQ(v->truncated(c.decimals).toString(), c.truncated) << c.value;
    }
}

TEST(Money, MultipliesAndDividesWithTheRoundingAsked) {
    // 1.5% of 1234,50 = 18,5175
    EXPECT_EQ(m("1234,50").mul(m("0,015"), Rounding::HalfUp, 2), m("18,52"));
    EXPECT_EQ(m("1234,50").mul(m("0,015"), Rounding::HalfUp), m("18,5175"));
    // 0,25 * 0,5 = 0,125: the half case
    EXPECT_EQ(m("0,25").mul(m("0,5"), Rounding::HalfEven, 2), m("0,12"));
    EXPECT_EQ(m("0,25").mul(m("0,5"), Rounding::HalfUp, 2), m("0,13"));
    EXPECT_EQ(m("-0,25").mul(m("0,5"), Rounding::HalfUp, 2), m("-0,13"));
    // 1/3 and a monthly salary per hour
    EXPECT_EQ(m("1").div(m("3"), Rounding::HalfUp), m("0,3333"));
    EXPECT_EQ(m("2").div(m("3"), Rounding::Truncate, 2), m("0,66"));
    EXPECT_EQ(m("2200").div(m("220"), Rounding::HalfEven, 2), m("10"));
    EXPECT_EQ(m("1").div(m("8"), Rounding::HalfEven, 2), m("0,12"));
    // The quotient is -0,125; half-up takes the tie away from zero, also when the sign comes from
    // the divisor.
    EXPECT_EQ(m("1").div(m("-8"), Rounding::HalfUp, 2), m("-0,13"));
    // Products beyond 64 bits in the middle are still exact.
    EXPECT_EQ(m("90000000000").mul(m("10000"), Rounding::HalfUp).div(m("10000"), Rounding::HalfUp),
              m("90000000000"));
    EXPECT_EQ(m("0,1") + m("0,2"), m("0,3"));
    EXPECT_EQ(m("10") - m("10,01"), m("-0,01"));
    EXPECT_EQ(m("1,11") * 3, m("3,33"));
    EXPECT_THROW(m("1").div(Money(), Rounding::HalfUp), std::domain_error);
    // The left operand itself fits, at 9 * 10^18 units, so it is the product that overflows and
    // not the parse in m.
    EXPECT_THROW(m("900000000000000").mul(m("100"), Rounding::HalfUp), std::overflow_error);
    EXPECT_THROW(m("1").rounded(5, Rounding::HalfUp), std::invalid_argument);
}

TEST(Money, ComparesAndConverts) {
    EXPECT_LT(m("-1"), m("0"));
    EXPECT_GT(m("0,0001"), Money());
    EXPECT_TRUE(m("0,00").isZero());
    EXPECT_TRUE(m("-3").isNegative());
    EXPECT_EQ(Money::fromCents(123456), m("1234,56"));
    EXPECT_EQ(Money::fromCents(-5).toString(), "-0,05");
    // 1234,565 is 123456.5 cents; half-even would give 123456, so this pins half-up.
    EXPECT_EQ(m("1234,565").cents(), 123457);
    EXPECT_EQ(m("-1234,565").cents(), -123457);
    EXPECT_EQ(Money::fromInt(7).units(), 70000);
    EXPECT_EQ(m("1234,5").toSqlText(), "1234.5000");
    // The whole part is zero and cannot carry the sign, so the minus must survive separately.
    EXPECT_EQ(m("-0,0001").toSqlText(), "-0.0001");
    EXPECT_EQ(Money().toSqlText(), "0.0000");
    EXPECT_EQ(m("-12,3").toSqlText(), "-12.3000");
    EXPECT_EQ(m("98765432109,1234").toSqlText(), "98765432109.1234");
    EXPECT_EQ(m("10,0809").toSqlText(), "10.0809");
    EXPECT_EQ(m("1234,5").toString(2), "1234,50");
    EXPECT_EQ(m("1234,5").toString(), "1234,5");
    EXPECT_EQ(Money().toString(), "0");
}

TEST(Money, FormatsWithTheDisplayFormatsOfTheForms) {
    struct Case {
        const char* value;
        // The pattern is written with a comma for grouping and a dot for decimals, but the output
        // swaps them. A 0 forces a digit (7 with 000 is 007), a # drops a zero (0,5 with #.## is
        // ,5), and extra whole digits are kept. Ties round half-up before grouping, so 999,999
        // becomes 1.000,00.
        const char* format;
        const char* text;
    } cases[] = {
        {"1234,56", ",0.00", "1.234,56"},
        {"1234567,891", ",0.00", "1.234.567,89"},
        {"0", ",0.00", "0,00"},
        {"-1234,565", ",0.00", "-1.234,57"},
        {"999,999", ",0.00", "1.000,00"},
        {"12,3", "0.00", "12,30"},
        {"1234,56", "#,##0.00", "1.234,56"},
        {"7", "000", "007"},
        {"3", "00", "03"},
        {"123", "00", "123"},
        {"1,2345", "0.0000", "1,2345"},
        {"0,5", "#.##", ",5"},
        {"2,5", "0", "3"},
        {"1234,56", "", "1234,56"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m(c.value).format(QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " " << c.format;
}

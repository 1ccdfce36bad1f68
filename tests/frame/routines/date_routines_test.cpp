/*
 * Fixes the expected results of the date helpers: month and year bounds, terms counted in months,
 * working days, ISO text and month names. The month bounds run as one parameterised test per
 * listed date, while the other tests walk small tables or check single dates. Many cases sit at
 * leap days, month ends and year ends, where calendar arithmetic easily goes wrong. The last test
 * holds the common rule for an invalid date: the result is an invalid date, zero or empty text.
 */
#include "frame/routines/date_routines.h"

#include <gtest/gtest.h>

namespace {

struct MonthCase {
    QDate data;
    QDate primeiro;
    QDate ultimo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MonthCase. A failing case is then shown by its date, such as 2024-02-15, instead of as raw
// bytes.
void PrintTo(const MonthCase& c, std::ostream* os) {
    *os << dataiso(c.data).toStdString();
}

class MonthBounds : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthBounds, FirstAndLastDayOfTheMonth) {
    const MonthCase& c = GetParam();
    EXPECT_EQ(primeirodiadomes(c.data), c.primeiro);
    EXPECT_EQ(ultimodiadomes(c.data), c.ultimo);
}

// 1900 divides by 100 but not by 400, so its February has 28 days, while that of 2000 has 29. The
// dates include first and last days, which must map to themselves, and December, whose following
// month lies in another year.
INSTANTIATE_TEST_SUITE_P(
    Dates, MonthBounds,
    ::testing::Values(MonthCase{QDate(2024, 2, 1), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                      MonthCase{QDate(2024, 2, 15), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                      MonthCase{QDate(2024, 2, 29), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                      MonthCase{QDate(2023, 2, 10), QDate(2023, 2, 1), QDate(2023, 2, 28)},
                      MonthCase{QDate(1900, 2, 10), QDate(1900, 2, 1), QDate(1900, 2, 28)},
                      MonthCase{QDate(2000, 2, 10), QDate(2000, 2, 1), QDate(2000, 2, 29)},
                      MonthCase{QDate(2023, 12, 1), QDate(2023, 12, 1), QDate(2023, 12, 31)},
                      MonthCase{QDate(2023, 12, 31), QDate(2023, 12, 1), QDate(2023, 12, 31)},
                      MonthCase{QDate(2023, 4, 30), QDate(2023, 4, 1), QDate(2023, 4, 30)},
                      MonthCase{QDate(2023, 1, 31), QDate(2023, 1, 1), QDate(2023, 1, 31)},
                      MonthCase{QDate(1899, 12, 30), QDate(1899, 12, 1), QDate(1899, 12, 31)}));

// Terms of months as the Código Civil (art. 132 § 3) counts them: they expire on the day of the same
// number, or on the day after when the month has none; a period ends the day before.
TEST(DateRoutines, ATermOfMonthsExpiresOnTheDayOfTheSameNumberOrTheDayAfter) {
    // vencimento is the day of expiry and fim the day before it. 29 February 2024 plus 12 months
    // finds no such day in 2025, so it expires on 1 March; plus 48 months it reaches leap year
    // 2028 and keeps the 29th. 31 January 2024 plus 1 month gives 1 March, not the 2 March that
    // carrying the surplus days over would give.
    const struct {
        QDate inicio;
        int meses;
        QDate vencimento;
        QDate fim;
    } casos[] = {
        {QDate(2024, 2, 29), 12, QDate(2025, 3, 1), QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 48, QDate(2028, 2, 29), QDate(2028, 2, 28)},
        {QDate(2025, 3, 1), 12, QDate(2026, 3, 1), QDate(2026, 2, 28)},
        {QDate(2024, 3, 10), 12, QDate(2025, 3, 10), QDate(2025, 3, 9)},
        {QDate(2024, 1, 31), 1, QDate(2024, 3, 1), QDate(2024, 2, 29)},
        {QDate(2023, 2, 28), 12, QDate(2024, 2, 28), QDate(2024, 2, 27)},
        {QDate(2024, 2, 29), 24, QDate(2026, 3, 1), QDate(2026, 2, 28)},
        {QDate(2024, 12, 31), 2, QDate(2025, 3, 1), QDate(2025, 2, 28)},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(vencimentoemmeses(c.inicio, c.meses), c.vencimento) << c.inicio.toString().toStdString();
        EXPECT_EQ(fimdoprazo(c.inicio, c.meses), c.fim) << c.inicio.toString().toStdString();
    }
    // An invalid start must not turn into a real end date.
    EXPECT_FALSE(fimdoprazo(QDate(), 12).isValid());
}

TEST(DateRoutines, FirstAndLastDayOfTheYear) {
    EXPECT_EQ(primeirodiadoano(QDate(2024, 7, 19)), QDate(2024, 1, 1));
    EXPECT_EQ(ultimodiadoano(QDate(2024, 7, 19)), QDate(2024, 12, 31));
    // A date already on the bound maps to itself, not to the year before or after.
    EXPECT_EQ(primeirodiadoano(QDate(2024, 1, 1)), QDate(2024, 1, 1));
    EXPECT_EQ(ultimodiadoano(QDate(2024, 12, 31)), QDate(2024, 12, 31));
}

TEST(DateRoutines, PartsOfADate) {
    const QDate d(2019, 3, 5);
    EXPECT_EQ(diadadata(d), 5);
    EXPECT_EQ(mesdadata(d), 3);
    EXPECT_EQ(anodadata(d), 2019);
    EXPECT_EQ(anodadata(QDate(1899, 12, 30)), 1899);
}

TEST(DateRoutines, IsoTextIsZeroPadded) {
    EXPECT_EQ(dataiso(QDate(2019, 3, 5)), "2019-03-05");
    EXPECT_EQ(dataiso(QDate(2024, 12, 31)), "2024-12-31");
    EXPECT_EQ(dataiso(QDate(1899, 12, 30)), "1899-12-30");
    // Years below 1000 are padded to four digits too, which keeps the texts in date order when
    // sorted.
    EXPECT_EQ(dataiso(QDate(999, 1, 2)), "0999-01-02");
}

// A weekday comes back unchanged; Saturday and Sunday go back to Friday, across a month or year
// end if need be.
TEST(DateRoutines, PreviousWorkingDay) {
    struct {
        QDate data, esperado;
    } casos[] = {
        {QDate(2024, 3, 2), QDate(2024, 3, 1)},   // Saturday
        {QDate(2024, 3, 3), QDate(2024, 3, 1)},   // Sunday
        {QDate(2024, 3, 1), QDate(2024, 3, 1)},   // Friday
        {QDate(2024, 3, 4), QDate(2024, 3, 4)},   // Monday
        {QDate(2024, 6, 2), QDate(2024, 5, 31)},  // Sunday into the month before
        {QDate(2022, 1, 1), QDate(2021, 12, 31)}, // Saturday into the year before
    };
    for (const auto& c : casos)
        EXPECT_EQ(diautilanterior(c.data), c.esperado) << dataiso(c.data).toStdString();
}

TEST(DateRoutines, MonthNamesAreCentredInNineCharacters) {
    // When the blanks cannot be shared equally, the extra one goes to the right: MAIO has five to
    // spare, two before and three after. The names are plain ASCII, MARCO without its cedilla.
    const char* esperados[12] = {" JANEIRO ", "FEVEREIRO", "  MARCO  ", "  ABRIL  ",
                                 "  MAIO   ", "  JUNHO  ", "  JULHO  ", " AGOSTO  ",
                                 "SETEMBRO ", " OUTUBRO ", "NOVEMBRO ", "DEZEMBRO "};
    for (int mes = 1; mes <= 12; ++mes) {
        // Day 28 exists in every month, so each date built here is valid.
        const QString nome = nomedomes(QDate(2018, mes, 28));
        EXPECT_EQ(nome, QString::fromLatin1(esperados[mes - 1]));
        EXPECT_EQ(nome.size(), 9);
    }
    EXPECT_EQ(nomedomes(QDate(2018, 3, 1)).trimmed() + "/" + QString::number(anodadata(QDate(2018, 3, 1))),
              "MARCO/2018");
    // The padding of the month name must not show here: MARCO is followed directly by the slash.
    EXPECT_EQ(mesdacompetencia(QDate(2018, 3, 1)), "MARCO/2018");
    EXPECT_EQ(mesdacompetencia(QDate(2024, 9, 30)), "SETEMBRO/2024");
}

TEST(DateRoutines, InvalidDateGivesNothing) {
    const QDate invalida;
    EXPECT_FALSE(primeirodiadomes(invalida).isValid());
    EXPECT_FALSE(ultimodiadomes(invalida).isValid());
    EXPECT_FALSE(diautilanterior(invalida).isValid());
    EXPECT_EQ(anodadata(invalida), 0);
    // An empty and a null QString compare equal, so these checks accept either.
    EXPECT_EQ(dataiso(invalida), "");
    EXPECT_EQ(nomedomes(invalida), "");
    EXPECT_EQ(mesdacompetencia(invalida), "");
}

} // namespace

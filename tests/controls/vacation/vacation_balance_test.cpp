#include "controls/vacation/vacation_balance.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <stdexcept>

namespace {
Money m(const char* t) {
    return Money::parse(QString::fromLatin1(t)).value();
}
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
} // namespace

// Months of entitlement, worked by hand:
// - 15/03/2023-14/03/2024 at August 2023: the period ends later, so the cut-off is 14/08/2023; steps on
//   15/03, 15/04, 15/05, 15/06, 15/07 (15/08 is past it) = 5, and 31 - 14 = 17 days left in August
//   (14 or more) add one: 6.
// - the same at August 2024: cut-off at the period end 14/03/2024, twelve steps 15/03/2023 .. 15/02/2024,
//   no fraction (the cut-off is before the limit month): 12.
// - the same at June 2023: cut-off 14/06/2023, three steps, 30 - 14 = 16 days add one: 4.
// - the same at March 2023: no step (15/03 is past 14/03), 17 days left: 1.
// - 20/03/2023-19/03/2024 at August 2023: five steps, 31 - 19 = 12 days left (under 14): 5.
// - 31/01/2023-30/01/2024 at March 2023: cut-off 30/03/2023; the running date goes 31/01, 28/02, 28/03
//   (the day cut at February stays cut), 28/04: 3. Stepping from the start date each time would reach
//   31/03, past the cut-off, and give 2.
// - 31/01/2024-30/01/2025 at March 2024 (leap year): 31/01, 29/02, 29/03, 29/04: 3.
// - 15/03/2025-14/03/2026 at August 2024 (the period begins after the limit month): no step, and the 17
//   days left after the cut-off 14/08/2024 are no fraction of it: 0, not 2.5 days not yet earned.
TEST(VacationBalance, MonthsOfEntitlementStepFromThePeriodStartToTheCutOff) {
    struct Caso {
        const char* ipa;
        const char* fpa;
        const char* mes;
        int meses;
    } casos[] = {
        {"2023-03-15", "2024-03-14", "2023-08-01", 6}, {"2023-03-15", "2024-03-14", "2024-08-01", 12},
        {"2023-03-15", "2024-03-14", "2023-06-01", 4}, {"2023-03-15", "2024-03-14", "2023-03-01", 1},
        {"2023-03-20", "2024-03-19", "2023-08-01", 5}, {"2023-01-31", "2024-01-30", "2023-03-01", 3},
        {"2024-01-31", "2025-01-30", "2024-03-01", 3}, {"2025-03-15", "2026-03-14", "2024-08-01", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mesesdedireito(d(c.ipa), d(c.fpa), d(c.mes)), c.meses) << c.ipa << " " << c.mes;
}

// Entitlement days and absences, worked by hand (absences in days, ferdfa):
// - six months (limit August 2023): 6 x 2.5 = 15 days; twelve months (August 2024): 30 days.
// - a full period loses 6, 12 or 18 days from 6, 15 and 24 days of absence, everything from 33; each
//   limit itself falls in the higher band, 5.99 reduces nothing: 30 - 6 = 24 net days with 10 days.
// - a proportional period (4 months at June 2023, 10 days) loses 0.5, 1 or 1.5 a month: 10 - 2 = 8 with
//   10 days, 10 - 4 = 6 with 15, 10 - 6 = 4 with 24, 0 with 33.
TEST(VacationBalance, AbsencesReduceTheEntitlementByBands) {
    struct Caso {
        const char* mes;
        const char* faltas;
        const char* dias;
        const char* desconto;
    } casos[] = {
        {"2024-08-01", "0", "30", "0"},     {"2024-08-01", "5.99", "30", "0"},  {"2024-08-01", "6", "30", "6"},
        {"2024-08-01", "10", "30", "6"},    {"2024-08-01", "14.99", "30", "6"}, {"2024-08-01", "15", "30", "12"},
        {"2024-08-01", "24", "30", "18"},   {"2024-08-01", "32.99", "30", "18"}, {"2024-08-01", "33", "30", "30"},
        {"2023-06-01", "10", "10", "2"},    {"2023-06-01", "15", "10", "4"},    {"2023-06-01", "24", "10", "6"},
        {"2023-06-01", "33", "10", "10"},   {"2023-06-01", "5.99", "10", "0"},  {"2023-08-01", "6", "15", "3"},
    };
    for (const Caso& c : casos) {
        PeriodoDoSaldo p{d("2023-03-15"), d("2024-03-14"), Money(), Money(), Money(), m(c.faltas)};
        const SaldoDeFerias s = saldodoperiodo(p, d(c.mes), horasdiariaspadrao());
        EXPECT_EQ(s.dias, m(c.dias)) << c.mes << " " << c.faltas;
        EXPECT_EQ(s.faltas, m(c.faltas)) << c.mes << " " << c.faltas;
        EXPECT_EQ(s.desconto, m(c.desconto)) << c.mes << " " << c.faltas;
        EXPECT_EQ(s.liquido(), m(c.dias) - m(c.desconto));
        EXPECT_EQ(s.pendentes, m(c.dias) - m(c.desconto));
    }
}

// Absences in hours become days with the daily hours: 40 / 7.3334 = 5.45449 -> 5.4545 -> 5.45, below the
// first band; plus the absences in days (2 + 5.45 = 7.45, then in the band of 6). Days enjoyed: ferdg1 plus
// a positive ferdg2; pending days may go below zero (30 - 20 - 15 = -5).
TEST(VacationBalance, HoursOfAbsenceDaysEnjoyedAndPendingDays) {
    PeriodoDoSaldo p{d("2023-03-15"), d("2024-03-14"), m("20"), m("15"), m("40"), Money()};
    SaldoDeFerias s = saldodoperiodo(p, d("2024-08-01"), horasdiariaspadrao());
    EXPECT_EQ(s.faltas, m("5.45"));
    EXPECT_EQ(s.desconto, Money());
    EXPECT_EQ(s.diasgozados, m("35"));
    EXPECT_EQ(s.pendentes, m("-5"));

    p.ferdfa = m("2");
    p.ferdg2 = m("-3"); // not counted
    s = saldodoperiodo(p, d("2024-08-01"), horasdiariaspadrao());
    EXPECT_EQ(s.faltas, m("7.45"));
    EXPECT_EQ(s.desconto, m("6"));
    EXPECT_EQ(s.diasgozados, m("20"));
    EXPECT_EQ(s.pendentes, m("4"));

    EXPECT_THROW(saldodoperiodo(p, d("2024-08-01"), Money()), std::runtime_error);
}

// The forecast: (salary + average) / working days, each step at four decimals half-even, times the days,
// plus a third, the result at two decimals half away from zero.
// - 3,102.6495 / 30 = 103.42165 -> 103.4216 (the tie goes to the even digit); x 30 = 3,102.6480; / 3 =
//   1,034.2160; 4,136.8640 -> 4,136.86 (rounding the tie up would give 4,136.87).
// - (3,000.00 + 150.00) / 30 = 105 x 15 = 1,575; + 525 = 2,100.00.
// - 3,100.10 / 30 = 103.33667 -> 103.3367 x 15 = 1,550.0505; / 3 = 516.68350; 2,066.7340 -> 2,066.73.
TEST(VacationBalance, ForecastValueRoundsEachStep) {
    EXPECT_EQ(valordaprevisao(m("3102.6495"), Money(), 30, m("30")), m("4136.86"));
    EXPECT_EQ(valordaprevisao(m("3000"), m("150"), 30, m("15")), m("2100"));
    EXPECT_EQ(valordaprevisao(m("3100.10"), Money(), 30, m("15")), m("2066.73"));
    EXPECT_THROW(valordaprevisao(m("3000"), Money(), 0, m("15")), std::runtime_error);
    EXPECT_EQ(numeroformatado(m("2066.73"), 10), "  2.066,73");
    EXPECT_EQ(numeroformatado(m("-5"), 5), "-5,00");
}

// The absences are those of the monthly payroll, counted as the vacation calculation counts them, each
// entry once: 2 days typed in May 2023 (written with their 16 hours) and 40 hours typed alone in July
// 2023, whose monthly row has 8 hours a day: 2 + 40 / 8 = 7 days, which take 6 of the 30. The period's
// own columns (40 hours here) are not read.
TEST_F(VacationControlsTest, AbsencesComeFromTheMonthlyPayrollEachEntryOnce) {
    trabalhador(1, "ANA");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmehpd) values (1, 1, '2023-05-01', 8)");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmehpd) values (1, 1, '2023-07-01', 8)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) values "
            "(1, 1, '2023-05-01', 1, 5012, 2, 16, 200)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) values "
            "(1, 1, '2023-07-01', 1, 5051, 0, 40, 500)");
    PeriodoDoSaldo p{d("2023-03-15"), d("2024-03-14"), Money(), Money(), m("40"), Money()};
    const SaldoDeFerias s = calcularsaldoferias(p, 1, d("2024-08-01"), false);
    EXPECT_EQ(s.faltas, m("7"));
    EXPECT_EQ(s.liquido(), m("24"));
    EXPECT_FALSE(s.previsao.has_value());
}

// With the forecast: the monthly data of August 2023 are made from the registry (salary 3,100.10, 30
// days), the average of a worker without history is 0, so 15 days cost 3,100.10 / 30 = 103.3367 x 15 =
// 1,550.0505 + 516.6835 = 2,066.73. The averages rows of that call (month, kind 1, the period, calculation
// 3) are deleted and committed; others stay; the worker and monthly datasets are closed.
TEST_F(VacationControlsTest, ForecastAsksTheAverageAndDeletesItsRows) {
    trabalhador(1, "ANA", "2020-01-01", "3100.10");
    const QString med = "insert into med (funemp, funcod, iniper, finper, funmac, funesp, calesp) values "
                        "(1, 1, '2023-03-15', '2024-03-14', '2023-08-01', 1, %1)";
    db.exec(med.arg(3));
    db.exec(med.arg(4));
    PeriodoDoSaldo p{d("2023-03-15"), d("2024-03-14"), Money(), Money(), Money(), Money()};
    const SaldoDeFerias s = calcularsaldoferias(p, 1, QDate(2023, 8, 1), true);
    EXPECT_EQ(s.meses, 6);
    EXPECT_EQ(s.dias, m("15"));
    ASSERT_TRUE(s.previsao.has_value());
    EXPECT_EQ(*s.previsao, m("2066.73"));
    EXPECT_EQ(db.scalar("select list(calesp) from med where funemp=1 and funcod=1"), "4");
    EXPECT_EQ(db.scalar("select cast(dmespm as numeric(18,2)) from dme where dmeemp=1 and dmecod=1 and "
                        "dmemac='2023-08-01'"),
              "3100.1");
    EXPECT_FALSE(dm2->funcionarios.isOpen());
    EXPECT_FALSE(dm2->dados.isOpen());
}

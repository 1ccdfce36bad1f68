#include "calc/engine/engine_totals.h"
#include "calc/engine/item_routines.h"
#include "calc/engine/leave_days.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/engine/engine_fixture.h"

#include <gtest/gtest.h>

// The engine's item routines against their database rules, on the payroll cases worked by hand below. Each
// rule is reached by both its callers: the monthly calculation (CALCULONORMAL, items in cal of kind 1) and
// the engine's walk, in a vacation (kind 3, items in cal of kind 3) or for a worker in complementary
// termination (condition 95 under calculation kind 7, items in rco at the competence). June 2025 has 30
// days; monthly employees have U = 30 days and 220 hours a month (a salary of 3,000.00 is 100.00 a day).
namespace {

class ItemRoutines : public EngineTest {
protected:
    void TearDown() override {
        percentualdsrdarescisao = Money();
        EngineTest::TearDown();
    }
    void funcionario(int cod, const QString& salario, const QString& admissao = "2020-01-01",
                     const QString& ajuste = {}) {
        monthlyEmployee(db, cod, salario, admissao);
        if (!ajuste.isEmpty()) db.exec(QString("update fun set %1 where funemp=1 and funcod=%2").arg(ajuste).arg(cod));
    }
    void afastamento(int cod, const QString& linha) {
        db.exec(QString("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, %1, %2, 1)")
                    .arg(cod)
                    .arg(linha));
    }
    // The engine's walk on worker cod: kind read k, kind written g, the days of the run context.
    void motor(int cod, int k, int g, int dias = 30, Money afastado = {}, Money domes = {}, Money maternidade = {}) {
        preparar(cod);
        executarsequencia(k, g, cod, competencia, QDate(), Money::fromInt(dias), Money(), afastado, domes,
                          maternidade);
    }
    // The walk of a complementary termination: the worker in condition 95, calculation kind 7; the items
    // land in rco at the competence, kind 1.
    void complementar(int cod, int dias = 30, Money afastado = {}, Money domes = {}, Money maternidade = {}) {
        db.exec(QString("update fun set funcon=95 where funemp=1 and funcod=%1").arg(cod));
        atual().tipodecalculo = 7;
        motor(cod, 1, 1, dias, afastado, domes, maternidade);
        atual().tipodecalculo = 1;
    }
    // CALCULONORMAL on what the test arranged so far through db (the engine's datasets commit their own).
    void calculonormal(int cod) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        EngineTest::calculonormal(cod);
    }
    // One amount column of an item with four decimals ("" without the item).
    QString coluna(int cod, int pro, int esp, const QString& tabela, const QString& campo) {
        Dataset q(tdm.zco);
        q.setSql("select " + campo + " from " + tabela +
                 " where calemp=1 and calcod=:cod and calmac=:mac and calesp=:esp and calpro=:pro");
        q.setParam("cod", cod);
        q.setParam("mac", competencia);
        q.setParam("esp", esp);
        q.setParam("pro", pro);
        q.open();
        return q.isEmpty() ? QString() : q.fieldAt(0).asMoney().toString(4);
    }
    // "value|suffix|reference" of an item, "-" without it.
    std::string v(int cod, int pro, int esp = 1, const QString& tabela = "cal") {
        const QString i = item(cod, pro, esp, tabela);
        return i.isEmpty() ? "-" : i.section('|', 0, 2).toStdString();
    }
    // CALCULONORMAL of another month, on the month's data as the test wrote it.
    void calculonormalem(int cod, const QDate& mes) {
        if (tdm.zco.inTransaction()) tdm.zco.commit();
        Dataset q(tdm.zco);
        q.setSql("execute procedure calculonormal (1, :cod, :mac, 1)");
        q.setParam("cod", cod);
        q.setParam("mac", mes);
        q.exec();
    }
};

// --- Leave days of the month and leave months of a period -------------------------------------------

TEST_F(ItemRoutines, LeaveDaysSplitBetweenSocialSecurityTheEmployerAndMaternity) {
    // June 2025, U = 30, the competence June. P the employer's days, A social security's, Mat maternity.
    const struct {
        const char* caso;
        QStringList faf; // funafa, funret, funcau; the most recent first or not, the order is the database's
        const char* pam; // "P/A/Mat"
    } casos[] = {
        // From the 10th back on the 20th: P = 20 - 10 = 10 (below 15); days 10..19 = 10; A = 10 - 10 = 0.
        {"sickness in the month", {"'2025-06-10', '2025-06-20', 5"}, "10/0/0"},
        // Began 22 May (10 days before the month), back 20 June: E = 22 May + 15 = 6 June, B = 10, P = 15 - 10
        // = 5; days 1..19 = 19; A = 19 - 5 = 14.
        {"accident from the month before", {"'2025-05-22', '2025-06-20', 2"}, "5/14/0"},
        // Since April, open: the whole month, A = Mat = 30, then A = 30 - 30 = 0.
        {"maternity all month", {"'2025-04-01', null, 4"}, "0/0/30"},
        // Open since the 10th: it lasts to 1 July; the employer pays the first 15 days (the 10th to the 24th),
        // days 10..30 = 21, A = 21 - 15 = 6.
        {"open sickness: the employer pays 15 days", {"'2025-06-10', null, 5"}, "15/6/0"},
        // Began 22 April, its first 15 days ended on 6 May; back 10 June: (E - start) - B = 15 - 30 < 0, so the
        // employer pays nothing in June; days 1..9 = 9 = A.
        {"first 15 days before the month", {"'2025-04-22', '2025-06-10', 5"}, "0/9/0"},
        // Two leaves with full rights take the two places; the sickness leave of 1 to 10 June is the third and
        // is never read.
        {"third leave", {"'2025-06-20', '2025-06-25', 1", "'2025-06-15', '2025-06-18', 1", "'2025-06-01', '2025-06-11', 5"},
         "0/0/0"},
        // Back from a sickness leave on 10 April (within 60 days of the competence), sick again on 10 June:
        // the new leave continues the old one, whose 10 days (1 to 10 April) come off the employer's 10:
        // P = 0, and social security pays the 10 days of June.
        {"continuation of a recent leave", {"'2025-06-10', '2025-06-20', 5", "'2025-04-01', '2025-04-10', 5"},
         "0/10/0"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        funcionario(++cod, "3000.00");
        for (const QString& l : c.faf)
            afastamento(cod, l);
        // The monthly calculation's count (the competence is the month itself).
        EXPECT_EQ(db.scalar(QString("select cast (afastamentodomes as integer) || '/' || cast (diasafastado as integer) "
                                    "|| '/' || cast (diasmaternidade as integer) from calc_diasdomes (1, %1, "
                                    "'2025-06-01')")
                                .arg(cod))
                      .toStdString(),
                  c.pam);
        // The engine's, for the complementary termination.
        preparar(cod);
        Money a, p, mat;
        diasdeafastamento(a, p, mat, competencia);
        EXPECT_EQ(QString("%1/%2/%3").arg(p.toString(0), a.toString(0), mat.toString(0)).toStdString(), c.pam);
    }
}

TEST_F(ItemRoutines, TheLeaveDaysPayTheSalaryAndTheEmployersDaysInBothCallers) {
    // Open sickness leave from 10 June: P = 15, A = 6, so r = 30 - 6 - 15 = 9 days of salary: 3,000.00 x 9 / 30
    // = 900.00, and item 21 = 15 days x 100.00 = 1,500.00.
    sequencia({1});
    for (int cod : {1, 2}) {
        funcionario(cod, "3000.00");
        afastamento(cod, "'2025-06-10', null, 5");
    }
    calculonormal(1);
    EXPECT_EQ(v(1, 1), "900,00|D|  9,00");
    EXPECT_EQ(v(1, 21), "1500,00|D| 15,00");
    preparar(2);
    Money a, p, mat;
    diasdeafastamento(a, p, mat, competencia);
    complementar(2, 30, a, p, mat);
    EXPECT_EQ(v(2, 1, 1, "rco"), "900,00|D|  9,00");
    EXPECT_EQ(v(2, 21, 1, "rco"), "1500,00|D| 15,00");
}

TEST_F(ItemRoutines, LeaveMonthsOfAPeriodPerCause) {
    // Sickness 1 March to 31 May: S = 1 March + 14 = 15 March, 16 days to the end of March and 14 from its
    // first day: March counts, April and May whole: 3 months of cause 5.
    funcionario(1, "3000.00");
    afastamento(1, "'2025-03-01', '2025-05-31', 5");
    preparar(1);
    int mat = -1, aci = -1, doe = -1, mil = -1, sem = -1;
    mesesafastadosporcausa(1, mat, aci, QDate(2025, 1, 1), QDate(2025, 12, 31), doe, mil, sem);
    EXPECT_EQ(QString("%1 %2 %3 %4 %5").arg(mat).arg(aci).arg(doe).arg(mil).arg(sem).toStdString(), "0 0 3 0 0");
    // Two later leaves with full rights: the sickness leave is the third, not read by the termination.
    afastamento(1, "'2025-07-01', '2025-07-05', 1");
    afastamento(1, "'2025-08-01', '2025-08-05', 1");
    mesesafastadosporcausa(1, mat, aci, QDate(2025, 1, 1), QDate(2025, 12, 31), doe, mil, sem);
    EXPECT_EQ(doe, 0);
}

// --- Salary step -------------------------------------------------------------------------------------

TEST_F(ItemRoutines, SalaryOfACompleteMonthAndOfSomeDays) {
    sequencia({1});
    // Condition 95, 30 days worked, U = 30: item 1 of 30 days is the month's salary.
    funcionario(1, "3000.00");
    complementar(1, 30);
    EXPECT_EQ(v(1, 1, 1, "rco"), "3000,00|D| 30,00");
    EXPECT_EQ(coluna(1, 1, 1, "rco", "calqtd"), "30,0000");
    // 12 days at S = 100.00: 1,200.00; in the monthly calculation, 12 days from an admission on 19 June.
    funcionario(2, "3000.00");
    complementar(2, 12);
    EXPECT_EQ(v(2, 1, 1, "rco"), "1200,00|D| 12,00");
    funcionario(3, "3000.00", "2025-06-19");
    calculonormal(3);
    EXPECT_EQ(v(3, 1), "1200,00|D| 12,00");
}

TEST_F(ItemRoutines, HourlyWorkersAndTeachers) {
    // A shift of 240 hours a month: 8 daily hours (240 / 30). Paid 12.50 an hour, r = 10 days: item 2 with
    // 10 x 8 = 80 hours, 80 x 12.50 = 1,000.00; no weekly rest (item 3) while r differs from U.
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turmen) values (1, 7, '2025-01-01', 'OITO', 240)");
    sequencia({1, 3});
    funcionario(1, "12.50", "2020-01-01", "funpag=1, funtur=7");
    complementar(1, 10);
    EXPECT_EQ(v(1, 2, 1, "rco"), "1000,00|H| 80,00");
    EXPECT_EQ(coluna(1, 2, 1, "rco", "calhrs"), "80,0000");
    EXPECT_EQ(v(1, 3, 1, "rco"), "-");
    funcionario(2, "12.50", "2025-06-21", "funpag=1, funtur=7"); // 10 days from the 21st
    calculonormal(2);
    EXPECT_EQ(v(2, 2), "1000,00|H| 80,00");
    EXPECT_EQ(v(2, 3), "-");
    // A teacher's contract of 20 weekly hours, coefficient 5.25 and 30.00 an hour: 20 x 5.25 = 105 hours a
    // month, x 30.00 = 3,150.00 for the whole month, with hours 20.
    for (int cod : {3, 4}) {
        funcionario(cod, "3000.00", "2020-01-01", "funtfu=7");
        db.exec(QString("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpsal, cdppro, cdpaul, cdpdsc) values "
                        "(1, %1, 1, 20, 30, 1, 5.25, 'AULAS')")
                    .arg(cod));
    }
    calculonormal(3);
    EXPECT_EQ(v(3, 1), "3150,00|H| 20,00");
    complementar(4, 30);
    EXPECT_EQ(v(4, 1, 1, "rco"), "3150,00|H| 20,00");
}

TEST_F(ItemRoutines, WorkedNoticeDays) {
    sequencia({1, 25});
    // Condition 83, 20 days of worked notice from the 5th, leaving on the 24th: N = 24 - 5 + 1 = 20;
    // item 25 = 20 x 100.00 = 2,000.00, and the salary keeps r = 30 - 20 = 10 days: 1,000.00. The same for a
    // worker in complementary termination (condition 95), whose notice was not counted before.
    const QString aviso = "resapt=20, resavp='2025-06-05', resafa='2025-06-24', rescau=1";
    funcionario(1, "3000.00", "2020-01-01", "funcon=83, " + aviso);
    calculonormal(1);
    EXPECT_EQ(v(1, 25), "2000,00|D| 20,00");
    EXPECT_EQ(v(1, 1), "1000,00|D| 10,00");
    funcionario(2, "3000.00", "2020-01-01", aviso);
    complementar(2, 30);
    EXPECT_EQ(v(2, 25, 1, "rco"), "2000,00|D| 20,00");
    EXPECT_EQ(v(2, 1, 1, "rco"), "1000,00|D| 10,00");
    // In dismissal (82), the termination (kind 4) of a worker dismissed without cause counts the notice
    // to the last day worked: N = 24, at S = 3,000.00 / 30 = 100.00: 2,400.00. Dismissed for cause
    // (rescau 2) he worked no notice.
    atual().tipodecalculo = 4;
    funcionario(3, "3000.00", "2020-01-01",
                "funcon=82, resapt=30, resavp='2025-05-26', resafa='2025-06-24', rescau=1");
    motor(3, 4, 4);
    EXPECT_EQ(v(3, 25, 4), "2400,00|D| 24,00");
    funcionario(4, "3000.00", "2020-01-01",
                "funcon=82, resapt=30, resavp='2025-05-26', resafa='2025-06-24', rescau=2");
    motor(4, 4, 4);
    EXPECT_EQ(v(4, 25, 4), "-");
    atual().tipodecalculo = 1;
}

// --- Premiums and hour items --------------------------------------------------------------------------

TEST_F(ItemRoutines, UnhealthyWorkPremiumOnTheMinimumWageLessAbsences) {
    // 20 % of a minimum wage of 1,000.00 for the whole month: 200.00, reference 20,00 %, hours the base.
    // With 8 hours of absence (item 5012) of 220: D = 30 x (220 - 8) / 220 = 28.9091, 200.00 x 28.9091 / 30
    // = 192.73.
    db.exec("update ime set indsal=1000");
    sequencia({5012, 7});
    for (int cod : {1, 2, 3, 4})
        funcionario(cod, "3000.00", "2020-01-01", "funpin=20, funmob=0");
    calculonormal(1);
    EXPECT_EQ(v(1, 7), "200,00|%| 20,00");
    EXPECT_EQ(coluna(1, 7, 1, "cal", "calhrs"), "1000,0000");
    motor(2, 3, 3);
    EXPECT_EQ(v(2, 7, 3), "200,00|%| 20,00");
    digitar(3, 5012, "dighrs", "8");
    calculonormal(3);
    EXPECT_EQ(v(3, 7), "192,73|%| 20,00");
    digitar(4, 5012, "dighrs", "8", 3);
    motor(4, 3, 3);
    EXPECT_EQ(v(4, 7, 3), "192,73|%| 20,00");
}

TEST_F(ItemRoutines, UnhealthyWorkPremiumOfTheMonthByItsBasis) {
    // 20 % of the union floor of level 2 (the third floor, 1,700.00): 340.00; of the minimum wage of
    // 1,000.00: 200.00; of base 9034 (funmob 3) without items in it: nothing.
    db.exec("update ime set indsal=1000");
    db.exec("insert into sin (sinemp, sincod, sinnom, sinsmc, sinsmc2, sinsmc3, sinsmc4) "
            "values (1, 2, 'PISOS', 1500, 1600, 1700, 1800)");
    const struct {
        const char* ajuste;
        const char* premio;
    } casos[] = {{"funpin=20, funmob=2, funsin=2, funnps=2", "340,00"},
                 {"funpin=20, funmob=0", "200,00"},
                 {"funpin=20, funmob=3", "0,00"},
                 {"funpin=0, funmob=0", "0,00"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        funcionario(++cod, "3000.00", "2020-01-01", c.ajuste);
        preparar(cod);
        Money premio = Money::fromInt(-1);
        valorinsalubridade(premio, 1, competencia);
        EXPECT_EQ(premio.toString(2).toStdString(), c.premio);
    }
}

TEST_F(ItemRoutines, NightWorkAndOvertime) {
    // 2,200.00 a month of 220 hours: 10.00 an hour. Night work of W = 10 days, 8 hours each: 80 hours at
    // 10.00 and 20 %: 160.00, quantity 10. In the monthly calculation W = 10 from an admission on the 21st.
    db.exec("update pro set propct=20 where empreg=1 and procod=600");
    db.exec("update pro set propct=150 where empreg=1 and procod=500");
    sequencia({600, 500});
    funcionario(1, "2200.00", "2025-06-21", "funnot=1");
    calculonormal(1);
    EXPECT_EQ(v(1, 600), "160,00|H| 80,00");
    EXPECT_EQ(coluna(1, 600, 1, "cal", "calqtd"), "10,0000");
    funcionario(2, "2200.00", "2020-01-01", "funnot=1");
    motor(2, 3, 3, 10);
    EXPECT_EQ(v(2, 600, 3), "160,00|H| 80,00");
    EXPECT_EQ(coluna(2, 600, 3, "cal", "calhrs"), "80,0000");
    // Overtime typed as a value of 150.00 at 150 %: 150.00 x 100 / (150 x 10.00) = 10 hours shown.
    funcionario(3, "2200.00");
    digitar(3, 500, "digval", "150");
    calculonormal(3);
    EXPECT_EQ(v(3, 500), "150,00|H| 10,00");
    funcionario(4, "2200.00");
    digitar(4, 500, "digval", "150", 3);
    motor(4, 3, 3);
    EXPECT_EQ(v(4, 500, 3), "150,00|H| 10,00");
    // An overtime item without a percentage keeps the typed value, with the reference 0,00 and no suffix.
    db.exec("update pro set propct=0 where empreg=1 and procod=501");
    sequencia({501});
    funcionario(5, "2200.00");
    digitar(5, 501, "digval", "80");
    calculonormal(5);
    EXPECT_EQ(v(5, 501), "80,00||  0,00");
}

TEST_F(ItemRoutines, WeeklyRestOnTheItemsCalculatedSoFar) {
    // Item 500 of 10 hours at 10.00 and 150 %: 150.00. In a termination (kind 4) with the form's "% Dsr" of
    // 20: item 1500 = 150.00 x 20 % = 30.00. A deduction (5001) gets no weekly rest even when its pay item
    // enters the rest base.
    db.exec("update pro set propct=150, prodsr=1 where empreg=1 and procod=500");
    db.exec("update pro set prodsr=1 where empreg=1 and procod=5001");
    sequencia({500, 31});
    funcionario(1, "2200.00");
    digitar(1, 500, "dighrs", "10", 4);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-06-01', 4, 5001, 100, 0)");
    percentualdsrdarescisao = Money::fromInt(20);
    atual().tipodecalculo = 4;
    motor(1, 4, 4);
    atual().tipodecalculo = 1;
    EXPECT_EQ(v(1, 500, 4), "150,00|H| 10,00");
    EXPECT_EQ(v(1, 1500, 4), "30,00|%| 20,00");
    EXPECT_EQ(v(1, 6001, 4), "-");
    // The monthly calculation takes the month's percentage: a shift whose rest is 20 %.
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turtat, turdsr) values (1, 9, '2025-01-01', 'T', 1, 20)");
    funcionario(2, "2200.00", "2020-01-01", "funtur=9");
    digitar(2, 500, "dighrs", "10");
    calculonormal(2);
    EXPECT_EQ(v(2, 1500), "30,00|%| 20,00");
}

// --- Union, seniority and travel allowances ------------------------------------------------------------

TEST_F(ItemRoutines, UnionFeeSeniorityAndTravelAllowances) {
    // Union fee 2 % of 2,000.00 = 40.00, below the minimum of 50.00: 50.00, the reference stays 2,00 %.
    db.exec("insert into sin (sinemp, sincod, sinnom, sinpms, sinmms) values (1, 1, 'SINDICATO', 2, 50)");
    db.exec("update pro set promsi=1, proanu=1 where empreg=1 and procod=1");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anudes) "
            "values (1, 1, '2020-01-01', 12, 1, 0, 'ANUENIO 1')");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anudes) "
            "values (1, 2, '2020-01-01', 36, 2, 10, 'ANUENIO 2')");
    sequencia({1, 5036, 14});
    // Admitted 1 May 2023: 25 months to June 2025, in the band up to 36 months: 2 % of 2,000.00 = 40.00
    // plus 10.00 = 50.00, hours 2,000.00 + 10.00 = 2,010.00.
    for (int cod : {1, 2})
        funcionario(cod, "2000.00", "2023-05-01", "funsin=1, fundms=1, funanu=1");
    calculonormal(1);
    EXPECT_EQ(v(1, 5036), "50,00|%|  2,00");
    EXPECT_EQ(v(1, 14), "50,00|%|  2,00");
    EXPECT_EQ(coluna(1, 14, 1, "cal", "calhrs"), "2010,0000");
    complementar(2);
    EXPECT_EQ(v(2, 5036, 1, "rco"), "50,00|%|  2,00");
    EXPECT_EQ(v(2, 14, 1, "rco"), "50,00|%|  2,00");
    EXPECT_EQ(coluna(2, 14, 1, "rco", "calhrs"), "2010,0000");

    // A travel allowance of 2,000.00 on a salary of 3,000.00: since November 2017 no part of it is
    // remuneration (CLT art. 457 § 2 as Lei 13.467/2017 wrote it), so the whole stays item 26, without the
    // "50.00" % of the excess; no item 27 (the excess above half the salary, remuneration before).
    sequencia({26});
    for (int cod : {3, 4}) {
        funcionario(cod, "3000.00");
        digitar(cod, 26, "digval", "2000");
    }
    calculonormal(3);
    EXPECT_EQ(v(3, 26), "2000,00||");
    EXPECT_EQ(v(3, 27), "-"); // none written
    complementar(4);
    EXPECT_EQ(v(4, 26, 1, "rco"), "2000,00||");
    EXPECT_EQ(v(4, 27, 1, "rco"), "-");
}

// --- Benefits and CPMF ---------------------------------------------------------------------------------

TEST_F(ItemRoutines, TransportVoucherOnTheWorkingDaysAndTheHealthPlan) {
    // "Dias Úteis": base 1,500.00 / 30 x 22 working days of the shift = 1,100.00; 6 % = 66.00. With vouchers
    // bought for 50.00, cheaper than that, the deduction is 50.00.
    db.exec("update emp set empvtr=1, empvam=100 where empcod=1");
    db.exec("update pro set provtr=1 where empreg=1 and procod=1");
    db.exec("update pro set propct=6 where empreg=1 and procod=5020");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turdme) values (1, 8, '2025-06-01', 'VT', 22)");
    sequencia({1, 5020, 5034});
    for (int cod : {1, 2, 3, 4})
        funcionario(cod, "1500.00", "2020-01-01", "funvat=1, funtur=8, funame=1, funvam=" + QString(cod % 2 ? "80" : "0"));
    for (int cod : {2, 4})
        db.exec(QString("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrtot) values (1, %1, 1, 1, "
                        "'2025-06-01', 50)")
                    .arg(cod));
    calculonormal(1);
    calculonormal(2);
    complementar(3);
    complementar(4);
    EXPECT_EQ(v(1, 5020), "66,00|%|  6,00");
    EXPECT_EQ(v(2, 5020), "50,00|%|  6,00");
    EXPECT_EQ(v(3, 5020, 1, "rco"), "66,00|%|  6,00");
    EXPECT_EQ(v(4, 5020, 1, "rco"), "50,00|%|  6,00");
    // The health plan: the worker's own 80.00 wins over the establishment's 100.00, which the others pay.
    EXPECT_EQ(v(1, 5034), "80,00||");
    EXPECT_EQ(v(2, 5034), "100,00||");
    EXPECT_EQ(v(3, 5034, 1, "rco"), "80,00||");
    EXPECT_EQ(v(4, 5034, 1, "rco"), "100,00||");
}

TEST_F(ItemRoutines, CpmfOfTheNetPayWithFourDecimals) {
    // 0.38 % of a net pay of 1,234.56: 4.691328, kept as 4.6913 (not rounded to cents).
    db.exec("update emp set empcpm=0.38 where empcod=1");
    sequencia({1});
    funcionario(1, "1234.56");
    calculonormal(1);
    EXPECT_EQ(coluna(1, 9005, 1, "cal", "calval"), "1234,5600");
    EXPECT_EQ(coluna(1, 93, 1, "cal", "calval"), "4,6913");
    EXPECT_EQ(v(1, 93), "4,69|%|  0,38");
    // The engine after its walk, in a vacation and in a complementary termination, on the net pay written.
    sequencia({});
    funcionario(2, "1234.56");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 2, '2025-06-01', 3, 9005, 1234.56, 2)");
    motor(2, 3, 3);
    EXPECT_EQ(coluna(2, 93, 3, "cal", "calval"), "4,6913");
    funcionario(3, "1234.56");
    db.exec("insert into rco (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 3, '2025-06-01', 1, 9005, 1234.56, 2)");
    complementar(3);
    EXPECT_EQ(coluna(3, 93, 1, "rco", "calval"), "4,6913");
    // Without a rate nothing runs.
    db.exec("update emp set empcpm=0 where empcod=1");
    funcionario(4, "1234.56");
    calculonormal(4);
    EXPECT_EQ(v(4, 93), "-");
}

// --- Typed items ---------------------------------------------------------------------------------------

TEST_F(ItemRoutines, TypedItemsOfCodesWithARuleOfTheirOwnAreNotWrittenTwice) {
    funcionario(1, "3000.00");
    digitar(1, 5001, "digval", "100");
    digitar(1, 99, "digval", "50");
    digitar(1, 73, "digval", "150");
    preparar(1);
    for (int c : {5001, 99, 73})
        calcularoutraverba(c, 1, 1, competencia);
    EXPECT_EQ(v(1, 5001), "-");
    EXPECT_EQ(v(1, 99), "-");
    EXPECT_EQ(v(1, 73), "150,00||");
}

TEST_F(ItemRoutines, ALoanNumbersItsInstalments) {
    // 150.00 in 10 instalments typed in June: 01/10; in July, 9 left and June's 150.00: 02/10; in August, 8
    // left after June and July: 03/10.
    sequencia({5028});
    monthlyEmployee(db, 1, "3000.00", "2020-01-01", {"2025-06-01", "2025-07-01", "2025-08-01"});
    const struct {
        QDate mes;
        int parcelas;
        const char* ref;
    } meses[] = {{{2025, 6, 1}, 10, "01/10"}, {{2025, 7, 1}, 9, "02/10"}, {{2025, 8, 1}, 8, "03/10"}};
    for (const auto& m : meses) {
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, digval, diginc) values (1, 1, '%1', "
                        "1, 5028, 150, %2)")
                    .arg(m.mes.toString(Qt::ISODate))
                    .arg(m.parcelas));
        calculonormalem(1, m.mes);
        EXPECT_EQ(item(1, 5028, 1, "cal", m.mes).section('|', 0, 2).toStdString(), "150,00||" + std::string(m.ref));
    }
    // The engine in a vacation, after the same value in April and May (kind 1): 03/10.
    funcionario(2, "3000.00");
    for (const char* mes : {"2025-04-01", "2025-05-01"})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 2, '%1', 1, "
                        "5028, 150, 1)")
                    .arg(mes));
    digitar(2, 5028, "digval, diginc", "150, 8", 3);
    motor(2, 3, 3);
    EXPECT_EQ(v(2, 5028, 3), "150,00||03/10");
}

TEST_F(ItemRoutines, TypedHoursAndQuantities) {
    // 1.50 hours in clock form (emphmr 1): 1,30, at 2,200.00 / 220 = 10.00 an hour: 15.00. Quantity 2 of an
    // item without unit value at 50 %: 2 x 100.00 (3,000.00 / 30) x 50 % = 100.00, one daily salary.
    db.exec("update emp set emphmr=1 where empcod=1");
    db.exec("update pro set propct=100, proval=0 where empreg=1 and procod=73");
    db.exec("update pro set propct=50, proval=0 where empreg=1 and procod=47");
    sequencia({73, 47});
    for (int cod : {1, 2}) {
        funcionario(cod, "2200.00");
        digitar(cod, 73, "dighrs", "1.5", cod == 1 ? 1 : 3);
    }
    for (int cod : {3, 4}) {
        funcionario(cod, "3000.00");
        digitar(cod, 47, "digqtd", "2", cod == 3 ? 1 : 3);
    }
    calculonormal(1);
    calculonormal(3);
    motor(2, 3, 3);
    motor(4, 3, 3);
    EXPECT_EQ(v(1, 73), "15,00|H|  1,30");
    EXPECT_EQ(v(2, 73, 3), "15,00|H|  1,30");
    EXPECT_EQ(v(3, 47), "100,00|D|  2,00");
    EXPECT_EQ(v(4, 47, 3), "100,00|D|  2,00");
}

// --- Failure -------------------------------------------------------------------------------------------

TEST_F(ItemRoutines, ADatabaseErrorRollsTheWholeWorkerBack) {
    // Without an INSS table the social-security rule stops the calculation after the salary was written:
    // the error reaches the caller and its write transaction leaves nothing behind.
    db.exec("delete from ins");
    sequencia({1, 73, 5001});
    for (int cod : {1, 2}) {
        funcionario(cod, "3000.00");
        digitar(cod, 73, "digval", "150");
    }
    preparar(1);
    EXPECT_THROW(runWrite(tdm.zco, [&] {
                     executarsequencia(1, 1, 1, competencia, QDate(), Money::fromInt(30), Money(), Money(), Money(),
                                       Money());
                 }),
                 DatabaseError);
    EXPECT_EQ(linhas("cal", 1), 0);
    EXPECT_THROW(runWrite(tdm.zco, [&] { calculonormal(2); }), DatabaseError);
    EXPECT_EQ(linhas("cal", 2), 0);
}

} // namespace

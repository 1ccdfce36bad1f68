#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Figures are worked by hand from the 2025 tables of the fixture (tests/support/payroll_fixtures.h). The
// worker earns 3,000.00 a month (100.00 a day), admitted on 10 March 2020; the termination month is June
// 2025.
namespace {

class TerminationCalculation : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override {
        cadastrarempregadorcomtabelas2025(db);
        int seq = 0;
        for (int c : {1, 5012, 5001, 5004, 5002, 5022, 99})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    }

    // A monthly employee with June 2025's data.
    void funcionario(int cod, const QString& salario, const QString& admissao = "2020-03-10") {
        monthlyEmployee(db, cod, salario, admissao);
    }

    // Two acquisition periods: 2023-24 enjoyed in time, 2024-25 complete and never enjoyed; the running
    // period (from 10 March 2025) is not recorded yet.
    void periodos(int cod) {
        db.exec(
            QString(
                "insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2023-03-10', '2024-03-09')")
                .arg(cod));
        db.exec(
            QString(
                "insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2024-03-10', '2025-03-09')")
                .arg(cod));
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferdgo) "
                        "values (1, %1, '2023-03-10', 1, '2024-07-01', '2024-07-30', 30)")
                    .arg(cod));
    }

    struct Rescisao {
        int cod = 1;
        const char* aviso = "2025-06-20";
        const char* ultimo = "2025-06-20";
        int causa = 1;
        int trabalhado = 0, indenizado = 45;
        const char* saldo = "10000";
        int acordo = 0, artigo479 = 0, artigonono = 0, mesanterior = 0;
        const char* exp1 = nullptr;
        const char* exp2 = nullptr;
    };

    void calcular(const Rescisao& r) {
        auto data = [](const char* d) { return d ? QString("'%1'").arg(d) : QString("null"); };
        db.exec(
            QString(
                "execute procedure calculodarescisao (1, 1, %1, '2025-06-01', 83, '2025-06-01', '%2', '%3', "
                "%4, %5, %6, %7, 0, %8, %9, %10, 4, 4, 4, 0, 0, %11, %12, %13, 0)")
                .arg(r.cod)
                .arg(r.aviso, r.ultimo)
                .arg(r.causa)
                .arg(r.artigonono)
                .arg(r.artigo479)
                .arg(r.mesanterior)
                .arg(r.trabalhado)
                .arg(r.indenizado)
                .arg(r.saldo)
                .arg(data(r.exp1), data(r.exp2))
                .arg(r.acordo));
    }

    std::string valor(int pro, int cod = 1, int esp = 4) {
        return db
            .scalar(
                QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                        "from cal "
                        "where calemp=1 and calcod=%1 and calmac='2025-06-01' and calesp=%2 and calpro=%3")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro))
            .toStdString();
    }

    std::string referencia(int pro, int cod = 1) {
        return db
            .scalar(QString("select trim (max (calref)) || max (calsre) "
                            "from cal where calemp=1 and calcod=%1 and calmac='2025-06-01' and calesp=4 and "
                            "calpro=%2")
                        .arg(cod)
                        .arg(pro))
            .toStdString();
    }
};

// Dismissal without just cause, 45 days of indemnified notice (five years of service), notice given on
// the last day worked, 20 June; FGTS balance 10,000.00.
TEST_F(TerminationCalculation, DismissalWithoutJustCauseWithIndemnifiedNotice) {
    funcionario(1, "3000");
    periodos(1);
    calcular({});

    EXPECT_EQ(valor(1), "2000.00"); // 20 days of June
    EXPECT_EQ(referencia(1), "20,00D");
    EXPECT_EQ(valor(4002), "4500.00"); // 45 days at 100.00
    EXPECT_EQ(referencia(4002), "45,00D");
    // January to June: six twelfths; the projection to 4 August adds July.
    EXPECT_EQ(valor(4001), "1500.00");
    EXPECT_EQ(referencia(4001), "06/12M");
    EXPECT_EQ(valor(4006), "250.00");
    // 2024-25 is owed whole; the running period has 3 months to 20 June and 2 more to 4 August.
    EXPECT_EQ(valor(4003), "3000.00");
    EXPECT_EQ(valor(4004), "750.00");
    EXPECT_EQ(referencia(4004), "7,50D");
    EXPECT_EQ(valor(4012), "500.00");
    EXPECT_EQ(valor(4005), "1416.67"); // one third of 4,250.00 (1,416.70 were 33.334 % a multiplier)
    // INSS on the salary balance by bands (113.85 + 43.38) and on the 13th apart: the 13th of the notice
    // projection is 13th salary and pays it too (only the notice itself is exempt), 1,500.00 + 250.00 =
    // 1,750.00: 1,518.00 x 7.5 % = 113.85 + 232.00 x 9 % = 20.88, 134.73. No income tax below the exempt
    // limit, the 13th's base counting both 13th items less its INSS.
    EXPECT_EQ(valor(5001), "157.23");
    EXPECT_EQ(valor(5004), "134.73");
    EXPECT_EQ(valor(5002), "0.00");
    // The termination's 13th-salary income-tax base is 9022 ("Base IRF 13R"; 9021 is the instalments'):
    // 1,750.00 - 134.73.
    EXPECT_EQ(valor(9022), "1615.27");
    // FGTS of the month on every incidence (2,000 + 1,500 + 250 + 4,500) and the guide by kind of base.
    EXPECT_EQ(valor(9014), "8250.00");
    EXPECT_EQ(valor(9006), "660.00");
    EXPECT_EQ(valor(9991), "2000.00");
    EXPECT_EQ(valor(4032), "160.00");
    EXPECT_EQ(valor(9997), "1500.00");
    EXPECT_EQ(valor(4033), "120.00");
    EXPECT_EQ(valor(9998), "250.00");
    EXPECT_EQ(valor(4034), "20.00");
    EXPECT_EQ(valor(9992), "4500.00");
    EXPECT_EQ(valor(4035), "360.00");
    EXPECT_EQ(valor(4031), "0.00");
    EXPECT_EQ(valor(4041), "64.00");
    EXPECT_EQ(valor(4042), "4000.00");
    EXPECT_EQ(valor(4043), "48.00");
    EXPECT_EQ(valor(4044), "8.00");
    EXPECT_EQ(valor(4045), "144.00");
    EXPECT_EQ(valor(9993), "10660.00");
    EXPECT_EQ(valor(5026), "4924.00"); // 660.00 of deposits and 4,264.00 of fines
    // The guide's deposits and fines are not paid to the worker.
    EXPECT_EQ(valor(9003), "13916.67");
    EXPECT_EQ(valor(9004), "291.96"); // 157.23 + 134.73
    EXPECT_EQ(valor(9005), "13624.71");
    EXPECT_EQ(db.scalar("select count(*) from basefgts where funemp=1 and funcod=1 and funesp=4").toInt(), 1);
}

TEST_F(TerminationCalculation, CausesNoticeAndAgreement) {
    struct Caso {
        const char* nome;
        Rescisao r;
        const char *saldo, *trabalhado, *aviso, *descontoaviso, *decimo, *vencidas, *proporcionais, *terco,
            *deposito, *multa, *guia;
    } casos[] = {
        // Resignation: the notice not worked is deducted; no projection, no guide.
        {"pedido",
         {.causa = 3, .indenizado = 30},
         "2000.00",
         "0.00",
         "0.00",
         "3000.00",
         "1500.00",
         "3000.00",
         "750.00",
         "1250.00",
         "0.00",
         "0.00",
         "0.00"},
        // Just cause: no 13th and no proportional vacation; the due vacation stays.
        {"justa causa",
         {.causa = 0, .indenizado = 0},
         "2000.00",
         "0.00",
         "0.00",
         "0.00",
         "0.00",
         "3000.00",
         "0.00",
         "1000.00",
         "0.00",
         "0.00",
         "0.00"},
        // Agreement: half the notice and a 20 % fine (2,000 + 32 + 24 + 4 + 36 of fines, 480 of deposits).
        {"acordo",
         {.acordo = 1},
         "2000.00",
         "0.00",
         "2250.00",
         "0.00",
         "1500.00",
         "3000.00",
         "750.00",
         "1416.67",
         "160.00",
         "32.00",
         "2576.00"},
        // Notice worked from 6 to 20 June: 15 days go to item 25, 5 remain as salary.
        {"aviso trabalhado",
         {.aviso = "2025-06-05", .trabalhado = 15, .indenizado = 0},
         "500.00",
         "1500.00",
         "0.00",
         "0.00",
         "1500.00",
         "3000.00",
         "750.00",
         "1250.00",
         "160.00",
         "64.00",
         "4392.00"},
    };
    int cod = 0;
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.r.cod = ++cod;
        funcionario(cod, "3000");
        periodos(cod);
        calcular(c.r);
        EXPECT_EQ(valor(1, cod), c.saldo);
        EXPECT_EQ(valor(25, cod), c.trabalhado);
        EXPECT_EQ(valor(4002, cod), c.aviso);
        EXPECT_EQ(valor(5016, cod), c.descontoaviso);
        EXPECT_EQ(valor(4001, cod), c.decimo);
        EXPECT_EQ(valor(4003, cod), c.vencidas);
        EXPECT_EQ(valor(4004, cod), c.proporcionais);
        EXPECT_EQ(valor(4005, cod), c.terco);
        EXPECT_EQ(valor(4032, cod), c.deposito);
        EXPECT_EQ(valor(4041, cod), c.multa);
        EXPECT_EQ(valor(5026, cod), c.guia);
        EXPECT_EQ(valor(4012, cod), std::string(c.r.indenizado > 0 && c.r.causa == 1 ? "500.00" : "0.00"));
    }
}

// Every cause as the law has it, on the fixture's worker (3,000.00, admitted 10 March 2020, last day
// 20 June 2025; 2024-25 owed whole; the running period from 10 March has 3 months to 20 June and 5 with
// 45 days of notice, 2 of them the notice's; FGTS balance 10,000.00). Deposits of 8 %: salary 2,000.00
// -> 160.00, 13th 1,500.00 -> 120.00, indemnified 13th 250.00 -> 20.00, notice 4,500.00 -> 360.00.
//   1 and 2 (indirect dismissal, CLT art. 483): notice 4,500.00, 13th 6/12 and 1/12 projected, vacation
//     7.5 days and 5 on the projection, a third of 4,250.00 (1,416.67); 40 % fines: 64 + 4,000 + 48 + 8 + 144,
//     guide 660.00 + 4,264.00.
//   10 (reciprocal fault, Súmula 14 TST; Lei 8.036 art. 18 §2): half the notice (2,250.00), half the 13th
//     (750.00 and 125.00) and half the proportional vacation (375.00 and 250.00), the due vacation whole;
//     a third of 3,625.00 = 1,208.33; deposits 160 + 60 + 10 + 180, fines of 20 %: 32 + 2,000 + 12 + 2 +
//     36; guide 2,492.00.
//   4 retirement, 5 death, 9 early end by the worker: no notice, 13th 6/12, vacation 3 months (the 10 days
//     of June fall short), a third of 3,750.00 (1,250.00); no guide.
//   6 and 7 (end of a fixed-term contract): the same, and the guide's deposits without fines: 280.00.
//   8 (early end by the employer): the same, with the 40 % fines: 160 + 120 + 64 + 4,000 + 48 = 4,392.00.
TEST_F(TerminationCalculation, CausesAsTheLawHasThem) {
    struct Caso {
        int causa, indenizado;
        const char *aviso, *decimo, *decimoaviso, *proporcionais, *projecao, *terco, *multasaldo, *guia;
    } casos[] = {
        {1, 45, "4500.00", "1500.00", "250.00", "750.00", "500.00", "1416.67", "4000.00", "4924.00"},
        {2, 45, "4500.00", "1500.00", "250.00", "750.00", "500.00", "1416.67", "4000.00", "4924.00"},
        {10, 45, "2250.00", "750.00", "125.00", "375.00", "250.00", "1208.33", "2000.00", "2492.00"},
        {4, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "0.00", "0.00"},
        {5, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "0.00", "0.00"},
        {6, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "0.00", "280.00"},
        {7, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "0.00", "280.00"},
        {8, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "4000.00", "4392.00"},
        {9, 0, "0.00", "1500.00", "0.00", "750.00", "0.00", "1250.00", "0.00", "0.00"},
    };
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.causa);
        funcionario(++cod, "3000");
        periodos(cod);
        Rescisao r;
        r.cod = cod;
        r.causa = c.causa;
        r.indenizado = c.indenizado;
        calcular(r);
        EXPECT_EQ(valor(1, cod), "2000.00");
        EXPECT_EQ(valor(4002, cod), c.aviso);
        EXPECT_EQ(valor(4001, cod), c.decimo);
        EXPECT_EQ(valor(4006, cod), c.decimoaviso);
        EXPECT_EQ(valor(4003, cod), "3000.00");
        EXPECT_EQ(valor(4004, cod), c.proporcionais);
        EXPECT_EQ(valor(4012, cod), c.projecao);
        EXPECT_EQ(valor(4005, cod), c.terco);
        EXPECT_EQ(valor(4042, cod), c.multasaldo);
        EXPECT_EQ(valor(5026, cod), c.guia);
    }
}

// A worker admitted on 1 September 2024 with no acquisition period recorded: his vacation counts from
// the admission. To 20 July with 30 days of notice: September to July, 11 months, one of them the
// notice's; 25 days proportional (2,500.00) and 2.5 on the projection (250.00), a third of it 916.67.
TEST_F(TerminationCalculation, VacationFromTheAdmissionWithoutARecordedPeriod) {
    funcionario(1, "3000", "2024-09-01");
    Rescisao r;
    r.indenizado = 30;
    calcular(r);
    EXPECT_EQ(valor(4003), "0.00");
    EXPECT_EQ(valor(4004), "2500.00");
    EXPECT_EQ(referencia(4004), "25,00D");
    EXPECT_EQ(valor(4012), "250.00");
    EXPECT_EQ(valor(4005), "916.67");
    EXPECT_EQ(valor(4002), "3000.00");
    EXPECT_GT(db.scalar("select calval from cal where calcod=1 and calesp=4 and calpro=9005").toDouble(), 0);
}

// A contract of experience of 45 + 45 days from 1 May 2025 ended by the employer on 4 June, ten days
// before the end of its first period: half of those days is the indemnity.
TEST_F(TerminationCalculation, EarlyEndOfAnExperienceContract) {
    funcionario(1, "3000", "2025-05-01");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2025-05-01', '2026-04-30')");
    Rescisao r;
    r.aviso = r.ultimo = "2025-06-04";
    r.causa = 8;
    r.indenizado = 0;
    r.artigo479 = 1;
    r.saldo = "0";
    r.exp1 = "2025-06-14";
    r.exp2 = "2025-07-29";
    calcular(r);
    EXPECT_EQ(valor(4007), "500.00");
    EXPECT_EQ(referencia(4007), "5,00D");
    EXPECT_EQ(valor(1), "400.00");
    EXPECT_EQ(valor(4001), "250.00"); // May only: 4 June falls short of 15 days
    EXPECT_EQ(valor(4004), "250.00"); // one month, 2.5 days
    EXPECT_EQ(valor(4005), "83.33"); // 250.00 / 3

    // Without the choice, or when the last day is the end of the first period, nothing is owed.
    r.artigo479 = 0;
    calcular(r);
    EXPECT_EQ(valor(4007), "0.00");
    r.artigo479 = 1;
    r.ultimo = "2025-06-14";
    calcular(r);
    EXPECT_EQ(valor(4007), "0.00");
}

// Entries typed for the termination win over the rules, items outside the sequence still come in, and
// calculating again replaces the result instead of adding to it.
TEST_F(TerminationCalculation, TypedEntriesWinAndARunReplacesThePreviousOne) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, 1, '2025-06-01', 4, "
            "4002, "
            "1234.56)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval, dignom) values (1, 1, "
            "'2025-06-01', 4, "
            "100, 300, 'CREDITO BANCO DE HORAS')");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, 1, '2025-06-01', 1, "
            "4003, "
            "999)"); // an entry of the monthly payroll is not the termination's
    calcular({});
    calcular({});
    EXPECT_EQ(valor(4002), "1234.56");
    EXPECT_EQ(
        db.scalar("select caltip from cal where calemp=1 and calcod=1 and calesp=4 and calpro=4002").toInt(),
        1);
    EXPECT_EQ(valor(4035), "98.76"); // 8 % of the typed notice: 98.7648
    EXPECT_EQ(valor(100), "300.00");
    EXPECT_EQ(valor(4003), "3000.00");
    EXPECT_EQ(db.scalar("select count(*) from cal where calemp=1 and calcod=1 and calesp=4 and calpro=9005")
                  .toInt(),
              1);
    // 2,000 + 1,234.56 + 1,500 + 250 + 3,000 + 750 + 500 + 1,416.67 + 300 of earnings.
    EXPECT_EQ(valor(9003), "10951.23");
    // Nothing of another kind or month is touched.
    EXPECT_EQ(valor(4003, 1, 1), "0.00");
}

// An entry typed for an item that a rule of the termination values wins over the rule (the entry's value,
// written as typed, caltip 1), whichever rule it is: the notice's deduction of a resignation, the 13th
// salary's months and its notice months; an item no rule writes (4046) comes in from its entry alone.
TEST_F(TerminationCalculation, AnEntryTypedForAnItemOfTheTerminationWinsOverItsRule) {
    struct Caso {
        int item;
        int causa;
        const char* digitado;
    };
    const Caso casos[] = {{5016, 3, "999.99"}, {4001, 1, "777.77"}, {4006, 1, "88.88"}, {4046, 1, "55.55"}};
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ++cod;
        funcionario(cod, "3000");
        periodos(cod);
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
                        "values (1, %1, '2025-06-01', 4, %2, %3)")
                    .arg(cod)
                    .arg(c.item)
                    .arg(c.digitado));
        Rescisao r;
        r.cod = cod;
        r.causa = c.causa;
        calcular(r);
        EXPECT_EQ(valor(c.item, cod), c.digitado);
        EXPECT_EQ(db.scalar(QString("select list (caltip) from cal where calemp=1 and calcod=%1 and calesp=4 "
                                    "and calpro=%2")
                                .arg(cod)
                                .arg(c.item))
                      .toStdString(),
                  "1");
    }
}

// Leave: a sickness leave of the whole of March and April 2025 (beyond its first 15 days) takes two
// twelfths off the 13th and, being under six months, leaves the vacation alone.
TEST_F(TerminationCalculation, LeaveMonthsLeaveTheThirteenthSalary) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2025-02-14', 5, "
            "'2025-05-01', 1)");
    calcular({});
    EXPECT_EQ(valor(4001), "1000.00"); // six months less March and April
    EXPECT_EQ(valor(4003), "3000.00");
    EXPECT_EQ(valor(4004), "750.00");
}

// Leave: a sickness leave from 1 April 2024 to the return on 1 January 2025 is nine months on benefit (April,
// from its 15th day, to December) within the 2024-25 period, more than six: that period's vacation is lost
// (CLT art. 133 IV); the running period, which it does not reach, and the 13th of 2025 stay whole.
TEST_F(TerminationCalculation, MoreThanSixMonthsOfSicknessBenefitTakeThePeriodsVacation) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2024-04-01', 5, "
            "'2025-01-01', 1)");
    calcular({});
    EXPECT_EQ(valor(4003), "0.00");
    EXPECT_EQ(valor(4004), "750.00");
    EXPECT_EQ(valor(4001), "1500.00");
}

// 6,000.00 a month: the salary balance and the 13th pay INSS by bands and income tax apart.
TEST_F(TerminationCalculation, TaxesOnTheSalaryBalanceAndOnTheThirteenthApart) {
    funcionario(1, "6000");
    periodos(1);
    calcular({});
    EXPECT_EQ(valor(1), "4000.00");
    // 113.85 + 114.8292 + 1,206.12 x 12 %; below the simplified discount 607.20, so the tax is on
    // 4,000.00 - 607.20 = 3,392.80 at 15 % less 394.16 (149.83 on 3,626.59 with the INSS alone).
    EXPECT_EQ(valor(5001), "373.41");
    EXPECT_EQ(valor(5002), "114.76");
    // 13th 3,000.00 + 500.00 = 3,500.00, both paying INSS: 113.85 + 114.8292 + 706.12 x 12 % = 84.7344,
    // 313.41; tax on 3,500.00 - 313.41 = 3,186.59 at 15 % less 394.16 = 83.83.
    EXPECT_EQ(valor(4001), "3000.00");
    EXPECT_EQ(valor(4006), "500.00");
    EXPECT_EQ(valor(5004), "313.41");
    EXPECT_EQ(valor(5022), "83.83");
}

// A period whose concession deadline passed before the notice ends, never enjoyed, is owed twice.
TEST_F(TerminationCalculation, VacationPastItsDeadlineIsPaidTwice) {
    funcionario(1, "3000");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2023-03-10', '2024-03-09')");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-03-10', '2025-03-09')");
    calcular({});
    EXPECT_EQ(valor(4003), "9000.00"); // 60 days of 2023-24 and 30 of 2024-25
    EXPECT_EQ(referencia(4003), "90,00D");
    EXPECT_EQ(valor(4005), "3416.67"); // (9,000.00 + 750.00 + 500.00 proportional) / 3
}

// Absences: 14 days typed in October 2024's payroll (written, as a typed day entry is, with the 102.67
// hours they stand for: they count 14, not 28) take 6 days off the complete period 2024-25 (CLT art. 130
// II: 24 days); 20 days typed for the termination (with their 146.67 hours, counted once; twice they would
// be 40 and take the whole period) take 1 day per month off the running period's 5 months (3 worked, 2 on
// the projection): 7.5 - 5 = 2.5 days proportional and 5 on the projection; they take June off the 13th
// (20 days less 20 absences) and are deducted.
TEST_F(TerminationCalculation, AbsencesReduceVacationAndThirteenth) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) values (1, 1, "
            "'2024-10-01', 1, 5012, 14, 102.67, 1400)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd, dighrs) values (1, 1, "
            "'2025-06-01', 4, 5012, 20, 146.67)");
    calcular({});
    EXPECT_EQ(valor(4003), "2400.00");
    EXPECT_EQ(valor(4004), "250.00");
    EXPECT_EQ(valor(4012), "500.00");
    EXPECT_EQ(valor(4001), "1250.00");
    EXPECT_EQ(valor(4006), "250.00");
    EXPECT_EQ(valor(5012), "2000.00");
}

// Admitted on 2 March 2025, dismissed on 30 June with 60 days of indemnified notice (to 29 August): the
// period counts 2/3-1/4, 2/4-1/5, 2/5-1/6 and 2/6-30/6 (29 days) to the last day worked, 4 months, 10
// days, 1,000.00 of proportional vacation (4004); the projection adds 2/7-1/8 and 2/8-29/8 (28 days),
// 2 months, 5 days, 500.00 (4012). The month of the last day is not counted on both sides.
TEST_F(TerminationCalculation, TheMonthOfTheLastDayIsProportionalVacationNotProjection) {
    funcionario(1, "3000", "2025-03-02");
    calcular({.aviso = "2025-06-30", .ultimo = "2025-06-30", .indenizado = 60});
    EXPECT_EQ(valor(4004), "1000.00");
    EXPECT_EQ(referencia(4004), "10,00D");
    EXPECT_EQ(valor(4012), "500.00");
    EXPECT_EQ(referencia(4012), "5,00D");
    // The 13th: March to June, 4 twelfths, and the projection's July and August, 2.
    EXPECT_EQ(valor(4001), "1000.00");
    EXPECT_EQ(referencia(4001), "04/12M");
    EXPECT_EQ(valor(4006), "500.00");
    EXPECT_EQ(referencia(4006), "02/12M");
}

// A worker without the month's data is not terminated as zero in silence: the run stops with the
// monthly calculation's message and writes nothing.
TEST_F(TerminationCalculation, WithoutTheMonthsDataTheRunStopsWithTheReason) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("delete from dme where dmecod=1 and dmemac='2025-06-01'");
    try {
        calcular({});
        ADD_FAILURE() << "sem erro";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(
            QString::fromUtf8("O funcionário 1 - FUNCIONARIO 1 não tem os dados do mês 06/2025. Atualize os "
                              "dados do funcionário antes de calcular.")))
            << e.message().toStdString();
    }
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1").toInt(), 0);
}

// Admitted on 2 September 2025, dismissed on 30 December with 60 days of notice (to 28 February 2026):
// the 13th of 2025 has September to December, 4/12 (1,000.00), and the notice projects January and
// February 2026 (28 days), 2/12 (500.00): the projection's months of the next year are not lost.
TEST_F(TerminationCalculation, TheNoticeProjectsTheThirteenthIntoTheNextYear) {
    funcionario(1, "3000", "2025-09-02");
    db.exec("update dme set dmemac='2025-12-01' where dmecod=1");
    db.exec("execute procedure calculodarescisao (1, 1, 1, '2025-12-01', 83, '2025-12-01', '2025-12-30', "
            "'2025-12-30', 1, 0, 0, 0, 0, 0, 60, 10000, 4, 4, 4, 0, 0, null, null, 0, 0)");
    auto dezembro = [&](int pro) {
        return db
            .scalar(QString("select cast (sum (calval) as numeric (18,2)) || ' ' || trim (max (calref)) || "
                            "max (calsre) from cal where calcod=1 and calmac='2025-12-01' and calesp=4 and "
                            "calpro=%1")
                        .arg(pro))
            .toStdString();
    };
    EXPECT_EQ(dezembro(4001), "1000.00 04/12M");
    EXPECT_EQ(dezembro(4006), "500.00 02/12M");
}

// The same 14 days on 6,000.00 (200.00 a day): 24 days of 2024-25, 4,800.00.
TEST_F(TerminationCalculation, AbsencesOfTheMonthlyPayrollReachTheDueVacation) {
    funcionario(1, "6000");
    periodos(1);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) values (1, 1, "
            "'2024-10-01', 1, 5012, 14, 102.67, 2800)");
    calcular({});
    EXPECT_EQ(valor(4003), "4800.00");
    EXPECT_EQ(referencia(4003), "24,00D");
}

// The extra month's salary when the projected notice ends in the 30 days before the union's date-base
// month (31 August is the eve of September; 2 August is 29 days earlier).
TEST_F(TerminationCalculation, ExtraSalaryBeforeTheDateBaseMonth) {
    struct Caso {
        int database, indenizado, escolha;
        const char* esperado;
    } casos[] = {{9, 43, 1, "3000.00"},
                 {9, 42, 1, "0.00"},
                 {9, 45, 1, "3000.00"},
                 {8, 45, 1, "0.00"},
                 {9, 45, 0, "0.00"}};
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(cod + 1);
        funcionario(++cod, "3000");
        periodos(cod);
        db.exec(QString("update dme set sindis=%1 where dmeemp=1 and dmecod=%2").arg(c.database).arg(cod));
        Rescisao r;
        r.cod = cod;
        r.indenizado = c.indenizado;
        r.artigonono = c.escolha;
        calcular(r);
        EXPECT_EQ(valor(4008, cod), c.esperado);
    }
}

// The previous month's FGTS joins the guide when asked, and its fine goes with the balance's; an
// apprentice deposits 2 % and has no fines.
TEST_F(TerminationCalculation, PreviousMonthAndApprenticeInTheGuide) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-05-01', 1, 9014, 3000, 2)");
    Rescisao r;
    r.mesanterior = 1;
    calcular(r);
    EXPECT_EQ(valor(9990), "3000.00");
    EXPECT_EQ(valor(4031), "240.00");
    EXPECT_EQ(valor(4042), "4096.00"); // 40 % of 10,000.00 + 240.00
    // A second 13th instalment calculated this month (FGTS base 1,000.00) joins the guide's 13th only.
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, bfgts13) values (1, 1, '2025-06-01', 6, "
            "1000)");
    calcular(r);
    EXPECT_EQ(valor(9997), "2500.00");
    EXPECT_EQ(valor(4033), "200.00");
    EXPECT_EQ(valor(9014), "8250.00");

    funcionario(2, "3000");
    periodos(2);
    db.exec("update fun set funcat=7 where funemp=1 and funcod=2");
    r.cod = 2;
    r.mesanterior = 0;
    calcular(r);
    EXPECT_EQ(valor(4032, 2), "40.00");
    EXPECT_EQ(valor(4041, 2), "0.00");
    EXPECT_EQ(valor(4042, 2), "0.00");
    EXPECT_EQ(valor(5026, 2), "165.00"); // 2 % of 2,000 + 1,500 + 250 + 4,500
}

// Family allowance for the days of the month up to the last day worked.
TEST_F(TerminationCalculation, FamilyAllowanceUpToTheLastDayWorked) {
    funcionario(1, "1518");
    periodos(1);
    db.exec("update dme set dmesfa=2 where dmeemp=1 and dmecod=1");
    calcular({});
    EXPECT_EQ(valor(1), "1012.00");
    EXPECT_EQ(valor(99), "86.67"); // 2 x 65.00 x 20 / 30
}

// A sickness leave of the month, 2 to 11 June, is the employer's: those days leave the balance for
// item 21. A 13th-salary advance paid with a vacation in April is deducted.
TEST_F(TerminationCalculation, LeaveOfTheMonthAndThirteenthAdvance) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2025-06-02', 5, "
            "'2025-06-12', 1)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-04-01', 3, 20, 700, 0)");
    calcular({});
    EXPECT_EQ(valor(1), "1000.00");
    EXPECT_EQ(valor(21), "1000.00");
    EXPECT_EQ(valor(5009), "700.00");
}

// Paid by the hour (15.00, 7.3333 hours a day, 220 a month): the balance in hours, the notice on the
// month's hours.
TEST_F(TerminationCalculation, HourlyWorker) {
    funcionario(1, "3300");
    periodos(1);
    db.exec("update fun set funpag=1 where funemp=1 and funcod=1");
    db.exec("update dme set dmesph=15 where dmeemp=1 and dmecod=1");
    calcular({});
    EXPECT_EQ(valor(1), "0.00");
    EXPECT_EQ(valor(2), "2199.99"); // 20 x 7.3333 hours
    EXPECT_EQ(referencia(2), "146,67H");
    EXPECT_EQ(valor(4002), "4950.00"); // 220 x 15.00 / 30 x 45
}

// The month's fortnightly advance is deducted; a worker without the month's data stops with the reason
// and nothing written (not a termination of zero); the items of the financial record (type 4) and other
// workers' results are left alone.
TEST_F(TerminationCalculation, AdvanceDeductedAndOnlyTheWorkersKindReplaced) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-06-01', 2, 9005, 1200, 2)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-06-01', 4, 73, 150, 4)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 2, '2025-06-01', 4, 1, 500, 0)");
    Worker(1, 3).employer(1).name("SEM DADOS").admitted(QDate(2020, 1, 1)).insert(db);
    calcular({});
    Rescisao r;
    r.cod = 3;
    EXPECT_THROW(calcular(r), DatabaseError);
    EXPECT_EQ(valor(9002), "1200.00");
    EXPECT_EQ(valor(73), "150.00");
    // 13,916.67 + 150.00 of earnings; 157.23 + 134.73 + 1,200.00 of deductions.
    EXPECT_EQ(valor(9003), "14066.67");
    EXPECT_EQ(valor(9005), "12574.71");
    EXPECT_EQ(valor(1, 2), "500.00");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=3").toInt(), 0);
}

// The sequence on its own, for a monthly payroll: salary, INSS and income tax of a whole month.
TEST_F(TerminationCalculation, SequenceForAMonthlyPayroll) {
    funcionario(1, "3000");
    db.exec("execute procedure calcularsequencia (1, 1, 1, 1, '2025-06-15', '2025-06-30', 30, 0, 0, 0, 0)");
    EXPECT_EQ(valor(1, 1, 1), "3000.00");
    EXPECT_EQ(valor(5001, 1, 1), "253.41");
    EXPECT_EQ(valor(5002, 1, 1), "0.00"); // 3,000.00 - simplified 607.20 = 2,392.80: exempt
    EXPECT_EQ(valor(4001, 1, 1), "0.00");
}

// A short notice from 5 June reaches no new month of the running period; the complete period is
// still owed as due vacation, not as vacation on the notice.
TEST_F(TerminationCalculation, ProjectionOnlyFromTheRunningPeriod) {
    funcionario(1, "3000");
    periodos(1);
    Rescisao r;
    r.aviso = r.ultimo = "2025-06-05";
    r.indenizado = 5;
    calcular(r);
    EXPECT_EQ(valor(4012), "0.00");
    EXPECT_EQ(valor(4003), "3000.00");
    EXPECT_EQ(valor(4004), "750.00"); // 10 March to 9 June: 3 months
}

// Averages of variable pay, for a worker whose monthly data asks for them, come from the database's
// averages procedure: here one that answers 300.00 for the vacation, 120.00 for the 13th and 600.00 for
// the notice, each only when asked for it.
// Commissions of 300.00 in every month since March 2024 (a value average over each period): the
// notice, the 13th salary and the vacation are paid on 3,300.00.
TEST_F(TerminationCalculation, AveragesJoinTheBases) {
    funcionario(1, "3000");
    periodos(1);
    funcionario(2, "3000");
    periodos(2);
    for (int cod : {1, 2})
        for (QDate m(2024, 3, 1); m <= QDate(2025, 5, 1); m = m.addMonths(1))
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                            "values (1, %1, '%2', 1, 18, 300)")
                        .arg(cod)
                        .arg(m.toString(Qt::ISODate)));
    db.exec("update dme set dmemed=1 where dmeemp=1 and dmecod=1");
    calcular({});
    EXPECT_EQ(valor(4002), "4950.00"); // 3,300.00 / 30 x 45
    EXPECT_EQ(valor(4001), "1650.00"); // 3,300.00 / 12 x 6
    EXPECT_EQ(valor(4003), "3300.00");
    EXPECT_EQ(valor(4004), "825.00"); // 7.5 days at 110.00
    EXPECT_EQ(valor(4012), "550.00");
    // Without the monthly data's switch the averages are not asked for.
    Rescisao r;
    r.cod = 2;
    calcular(r);
    EXPECT_EQ(valor(4002, 2), "4500.00");
    EXPECT_EQ(valor(4003, 2), "3000.00");
}

// An uneven salary: every amount is rounded once, at the end (2,777.77 x 6 / 12 is 1,388.885).
TEST_F(TerminationCalculation, AmountsAreRoundedOnceAtTheEnd) {
    funcionario(1, "2777.77");
    periodos(1);
    calcular({});
    EXPECT_EQ(valor(4001), "1388.89");
    EXPECT_EQ(valor(4002), "4166.66"); // 4,166.655
    EXPECT_EQ(valor(4004), "694.44");  // 694.4425
    EXPECT_EQ(valor(4012), "462.96");  // 462.9616
}

// A maternity leave of February to May: four months leave 4001 for 4010.
TEST_F(TerminationCalculation, MaternityMonthsOfTheThirteenth) {
    funcionario(1, "3000");
    periodos(1);
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2025-02-01', 4, "
            "'2025-05-31', 1)");
    calcular({});
    EXPECT_EQ(valor(4001), "500.00");
    EXPECT_EQ(valor(4010), "1000.00");
    EXPECT_EQ(valor(4006), "250.00");
    EXPECT_EQ(valor(4004), "750.00");
}

TEST_F(TerminationCalculation, CalledWithBoundParametersInsideTheCallersTransaction) {
    funcionario(1, "3000");
    periodos(1);
    Connection c("rescisao");
    c.open(db.settings());
    auto executar = [&] {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        ASSERT_TRUE(q.prepare(
            "execute procedure calculodarescisao (:emprega, :emp_cod, :fun_cod, :meseano, :condicao, "
            ":mesemcalculo, :datadoaviso, :ultimodiatrabalhado, :causarescisao, :pagarartigonono, "
            ":pagarartigo479, :fgtsmesanterior, :recgrfcpedido, :aptrabalhado, :apindenizado, "
            ":saldofgts, :esp_cal, :gravarpara, :calculoselecionado, :finalexperiencia1, "
            ":finalexperiencia2, :finalexp01, :finalexp02, :multafgts, :basecalculorescisao) "));
        const QVariantList valores = {1,
                                      1,
                                      1,
                                      QDate(2025, 6, 1),
                                      83,
                                      QDate(2025, 6, 1),
                                      QDate(2025, 6, 20),
                                      QDate(2025, 6, 20),
                                      1,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      45,
                                      10000,
                                      4,
                                      4,
                                      4,
                                      0,
                                      0,
                                      QDate(2020, 4, 23),
                                      QDate(2020, 6, 7),
                                      0,
                                      3600};
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    };
    executar();
    c.rollback();
    EXPECT_EQ(valor(9005), "0.00"); // nothing is committed by the procedure itself
    executar();
    c.commit();
    // The typed base values the notice, the 13th and the vacation: 3,600 / 30 = 120.00 a day.
    EXPECT_EQ(valor(4002), "5400.00");
    EXPECT_EQ(valor(4001), "1800.00");
    EXPECT_EQ(valor(4003), "3600.00");
    EXPECT_EQ(valor(4004), "900.00");
    // The caller removes negative totals afterwards; its statement runs on the result.
    db.exec(
        "delete from cal where calemp=1 and calcod=1 and calmac='2025-06-01' and calpro>9005 and calesp=4 "
        "and calval<0");
    EXPECT_EQ(valor(1), "2000.00");
}


// The termination's totals sum its five bases (9011, 9012, 9013, 9020, 9030) over one pass of the items
// (calc_bases); they summed them with five calc_base, each reading the items and their pay items again.
// Five terminations of different kinds are calculated with the procedure as it is and again with its
// former text: every row of cal of the termination and of basefgts is the same, column by column. The
// cases: 1 dismissal without just cause with 45 days of indemnified notice and a vacation due; 2 the
// same with two income-tax dependants (the deduction 9048 leaves base 9020); 3 a resignation (cause 4,
// no notice); 4 a worker with the family allowance (base 9030); 5 agreement (20 % fine, half the notice).
TEST_F(TerminationCalculation, TheFiveBasesOfOnePassLeaveTheRowsOfTheFormerTotals) {
    const Rescisao casos[] = {{.cod = 1}, {.cod = 2}, {.cod = 3, .causa = 4, .indenizado = 0},
                              {.cod = 4, .indenizado = 30}, {.cod = 5, .causa = 10, .indenizado = 45, .acordo = 1}};
    for (const Rescisao& r : casos) {
        funcionario(r.cod, r.cod == 4 ? "1518" : "3000");
        periodos(r.cod);
    }
    db.exec("update dme set dmeirf=2 where dmeemp=1 and dmecod=2");
    db.exec("update dme set dmesfa=2 where dmeemp=1 and dmecod=4");
    auto linhas = [&](const QString& tabela, const QString& filtro) { return db.wholeRows(tabela, filtro); };
    auto resultado = [&] {
        for (const Rescisao& r : casos)
            calcular(r);
        return linhas("cal", "calmac = '2025-06-01' and calesp = 4") +
               linhas("basefgts", "funmac = '2025-06-01' and funesp = 4");
    };
    const QStringList agora = resultado();
    // The cases reach what the bases take apart.
    EXPECT_NE(valor(9048, 2), "0.00");
    EXPECT_NE(valor(99, 4), "0.00");
    EXPECT_NE(valor(9030, 4), "0.00");
    EXPECT_NE(valor(9013, 1), "0.00");
    EXPECT_EQ(valor(4002, 3), "0.00");
    db.exec(R"(CREATE OR ALTER PROCEDURE resc_totais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE rpp SMALLINT;
DECLARE adiantamento NUMERIC(18,4) = 0;
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE base INTEGER;
DECLARE valor NUMERIC(18,4);
-- The bases are summed once: the base rows written in between are no items of any base.
DECLARE b9011 NUMERIC(18,4);
DECLARE b9012 NUMERIC(18,4);
DECLARE b9013 NUMERIC(18,4);
BEGIN
  SELECT funpcc, funtfu, funrpp FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu, :rpp;
  SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 9005) INTO :adiantamento;
  IF (adiantamento > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                         AND calesp = :esp AND calpro = 9002)) THEN
    EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9002, :pcc, 0, '', :adiantamento, 0, 0, 0, 0, '');
  SELECT COALESCE(SUM(IIF(c.calpro <= 5000, c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro > 5000, c.calval, 0)), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
    AND (c.calpro < 9000 OR c.calpro = 9002) AND c.calpro NOT BETWEEN 4031 AND 4045
    AND c.calpro NOT IN (4011, 5014, 5026)
    AND COALESCE(CASE WHEN :tfu = 8 THEN p.procsp WHEN :tfu = 3 THEN p.profav ELSE p.proesp END, 0) = 0
  INTO :proventos, :descontos;
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9003, 0, 0, '', :proventos, 0, 0, 0, 2,
                                     'TOTAL DE PROVENTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9004, 0, 0, '', :descontos, 0, 0, 0, 2,
                                     'TOTAL DE DESCONTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9005, 0, 0, '', :proventos - :descontos, 0, 0, 0, 2,
                                     'LIQUIDO A RECEBER');
  FOR SELECT b FROM (SELECT 9011 AS b FROM rdb$database UNION ALL SELECT 9012 FROM rdb$database
                     UNION ALL SELECT 9013 FROM rdb$database UNION ALL SELECT 9020 FROM rdb$database
                     UNION ALL SELECT 9030 FROM rdb$database)
      INTO :base
  DO
  BEGIN
    SELECT valor FROM calc_base (:emp, :cod, :mac, :esp, :base) INTO :valor;
    IF (base = 9011) THEN b9011 = valor;
    ELSE IF (base = 9012) THEN b9012 = valor;
    ELSE IF (base = 9013) THEN b9013 = valor;
    IF (valor > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac
                                    AND calesp = :esp AND calpro = :base)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :base, :pcc, 0, '', :valor, 0, 0, 0, 2, '');
  END
  UPDATE OR INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, funtfu, funrpp, binss, binss13, bfgts,
                                  vinss, vinss13, sfamilia)
  VALUES (:emp, :cod, :mac, :esp, :pcc, :tfu, :rpp,
          :b9011, :b9012 + :b9013,
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 9014)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5001)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 5004)),
          (SELECT total FROM calc_totalitem (:emp, :cod, :mac, :esp, 99)))
  MATCHING (funemp, funcod, funmac, funesp);
END)");
    const QStringList antes = resultado();
    EXPECT_GT(antes.size(), 150);
    EXPECT_EQ(agora, antes);
}
} // namespace

// A worker admitted on 24 June 2020 (3,000.00, 100.00 a day); the running period 24 June 2024 to 23 June
// 2025 is recorded open. To the last day 20 June it has 11 months and 28 days: the 28 days count as a
// twelfth, 12 x 2.5 = 30 days, yet the period has not ended, so they are proportional vacation (4004),
// which a dismissal for just cause does not pay; a dismissal without cause pays 12/12, 3,000.00. The
// period 2023-24, complete, is either enjoyed (30 days in July 2024) or owed whole (4003, 3,000.00; its
// deadline 23 June 2025 is not past). Ending on the last day (23 June) the running period is complete:
// due (4003) for either cause. One third: of 3,000.00 1,000.00, of 6,000.00 2,000.00.
TEST_F(TerminationCalculation, UnfinishedPeriodIsProportionalWhateverItsMonths) {
    struct Caso {
        const char* nome;
        int causa;
        bool gozado;
        const char* ultimo;
        const char *vencidas, *proporcionais, *terco;
    } casos[] = {
        {"justa causa, periodo incompleto", 0, true, "2025-06-20", "0.00", "0.00", "0.00"},
        {"sem justa causa, periodo incompleto", 1, true, "2025-06-20", "0.00", "3000.00", "1000.00"},
        {"justa causa, periodo anterior devido", 0, false, "2025-06-20", "3000.00", "0.00", "1000.00"},
        {"sem justa causa, periodo anterior devido", 1, false, "2025-06-20", "3000.00", "3000.00", "2000.00"},
        {"justa causa, periodo completo no ultimo dia", 0, true, "2025-06-23", "3000.00", "0.00", "1000.00"},
        {"sem justa causa, periodo completo no ultimo dia", 1, true, "2025-06-23", "3000.00", "0.00",
         "1000.00"},
    };
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        funcionario(++cod, "3000", "2020-06-24");
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2023-06-24', "
                        "'2024-06-23')")
                    .arg(cod));
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2024-06-24', "
                        "'2025-06-23')")
                    .arg(cod));
        if (c.gozado)
            db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferdgo) "
                            "values (1, %1, '2023-06-24', 1, '2024-07-01', '2024-07-30', 30)")
                        .arg(cod));
        Rescisao r;
        r.cod = cod;
        r.causa = c.causa;
        r.aviso = r.ultimo = c.ultimo;
        r.indenizado = 0;
        calcular(r);
        EXPECT_EQ(valor(4003, cod), c.vencidas);
        EXPECT_EQ(valor(4004, cod), c.proporcionais);
        EXPECT_EQ(valor(4005, cod), c.terco);
        EXPECT_EQ(valor(4012, cod), "0.00");
        if (std::string(c.proporcionais) != "0.00")
            EXPECT_EQ(referencia(4004, cod), "30,00D");
    }
}

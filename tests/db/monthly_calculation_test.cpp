#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Figures below are worked by hand from the 2025 tables of the fixture (tests/support/payroll_fixtures.h).
namespace {

class MonthlyCalculation : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override {
        cadastrarempregadorcomtabelas2025(db);
        db.exec("update emp set empadq=40 where empcod=1");
        sequencia({1, 500, 5012, 5001, 5004, 5002, 5022, 99, 73, 5028, 98});
    }

    void sequencia(std::initializer_list<int> codigos) {
        db.exec("delete from scm where empreg=1");
        int seq = 0;
        for (int c : codigos)
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    }

    // A monthly employee with the month's data for the given months (salary a whole month, 220 hours).
    void funcionario(int cod, const QString& salario, const QString& admissao = "2020-01-01", int filhos = 0,
                     int dependentes = 0, const QStringList& meses = {"2025-06-01"}) {
        monthlyEmployee(db, cod, salario, admissao, meses, filhos, dependentes);
    }

    void digitar(int cod, int pro, const QString& campo, const QString& valor, int esp = 1,
                 const QString& mes = "2025-06-01") {
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, %1) values (1, %2, '%3', "
                        "%4, %5, %6)")
                    .arg(campo)
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    }

    void calcular(int cod, int esp = 1, const QString& mes = "2025-06-01") {
        db.exec(QString("execute procedure calculonormal (1, %1, '%2', %3)").arg(cod).arg(mes).arg(esp));
    }

    std::string valor(int cod, int pro, int esp = 1, const QString& mes = "2025-06-01") {
        return texto(QString("select coalesce (sum (calval), 0) from cal where calemp=1 "
                             "and calcod=%1 and calmac='%2' and calesp=%3 and calpro=%4")
                         .arg(cod)
                         .arg(mes)
                         .arg(esp)
                         .arg(pro));
    }

    // Amounts with two decimals as text, whatever type the driver hands them in.
    std::string texto(const QString& sql) {
        return db
            .scalar("select cast (cast ((" + sql + ") as numeric (18,2)) as varchar (30)) from rdb$database")
            .toStdString();
    }

    std::string txt(const QString& sql) { return db.scalar(sql).toStdString(); }

    std::string linhas(int cod, int esp = 1) {
        return db
            .scalar(QString("select count(*) from cal where calemp=1 and calcod=%1 and calmac='2025-06-01' "
                            "and calesp=%2")
                        .arg(cod)
                        .arg(esp))
            .toStdString();
    }
};

TEST_F(MonthlyCalculation, WholeMonthEmployeesAgainstTheTables) {
    struct Caso {
        const char* salario;
        int filhos, dependentes;
        const char *salarioItem, *inss, *irf, *familia, *dependencia, *teto, *baseIrf, *fgts, *proventos,
            *descontos, *liquido;
    } casos[] = {
        // Third band: 113.85 + 114.8292 + 206.12 x 12 % = 253.4136; the simplified discount 607.20 is
        // larger, and 3,000.00 - 607.20 = 2,392.80 is exempt (23.83 on 2,746.59 with the INSS alone).
        {"3000", 0, 0, "3000.00", "253.41", "0.00", "0.00", "0.00", "0.00", "2746.59", "240.00", "3000.00",
         "253.41", "2746.59"},
        // Fourth band: 649.597; tax 5,350.40 x 27.5 % - 908.73.
        {"6000", 0, 0, "6000.00", "649.60", "562.63", "0.00", "0.00", "0.00", "5350.40", "480.00", "6000.00",
         "1212.23", "4787.77"},
        // Above the ceiling: the contribution stops at 951.6344 and 9009 carries the ceiling.
        {"10000", 0, 2, "10000.00", "951.63", "1475.30", "0.00", "379.18", "8157.41", "8669.19", "800.00",
         "10000.00", "2426.93", "7573.07"},
        // Minimum wage with two children: the allowance is an earning without INSS or FGTS.
        {"1518", 2, 0, "1518.00", "113.85", "0.00", "130.00", "0.00", "0.00", "1404.15", "121.44", "1648.00",
         "113.85", "1534.15"},
    };
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salario);
        funcionario(++cod, c.salario, "2020-01-01", c.filhos, c.dependentes);
        calcular(cod);
        EXPECT_EQ(valor(cod, 1), c.salarioItem);
        EXPECT_EQ(valor(cod, 5001), c.inss);
        EXPECT_EQ(valor(cod, 5002), c.irf);
        EXPECT_EQ(valor(cod, 99), c.familia);
        EXPECT_EQ(valor(cod, 9048), c.dependencia);
        EXPECT_EQ(valor(cod, 9009), c.teto);
        EXPECT_EQ(valor(cod, 9020), c.baseIrf);
        EXPECT_EQ(valor(cod, 9006), c.fgts);
        EXPECT_EQ(valor(cod, 9003), c.proventos);
        EXPECT_EQ(valor(cod, 9004), c.descontos);
        EXPECT_EQ(valor(cod, 9005), c.liquido);
    }
    // Reference and kind of the rows: 30 days, the effective INSS rate, totals as type 2.
    EXPECT_EQ(txt("select calref || calsre || caltip || calnom from cal "
                  "where calcod=1 and calpro=1"),
              " 30,00D0SALARIO MENSAL");
    // The rate is shown five wide ("%5.2n"): 253.41 / 3,000.00 = 8.447 % -> " 8,45" (it was six wide).
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=5001"), " 8,45%");
    EXPECT_EQ(txt("select caltip || calnom from cal where calcod=1 and calpro=9005"), "2LIQUIDO A RECEBER");
    // The bases of the month for the other calculations and the statutory files.
    EXPECT_EQ(txt("select cast (binss as numeric (18,2)) || '/' || cast (bfgts as numeric (18,2)) || '/' || "
                  "cast (vinss as numeric (18,2)) || '/' || cast (sfamilia as numeric (18,2)) from basefgts "
                  "where funemp=1 and funcod=4 and funmac='2025-06-01' and funesp=1"),
              "1518.00/1518.00/113.85/130.00");
}

TEST_F(MonthlyCalculation, BandLimitsOfContributionAndTax) {
    const struct {
        const char *base, *inss, *irf;
    } casos[] = {
        {"0", "0.00", "0.00"},
        {"1518.00", "113.85", "0.00"},     // the first band's limit is still the first band
        {"2428.80", "195.82", "0.00"},     // exempt limit: no tax
        {"2562.14", "207.82", "0.00"},     // tax 10.0005 rounds to the minimum: not withheld
        {"2562.30", "207.84", "10.01"},    // just above the minimum
        {"2793.88", "228.68", "27.38"},    // second INSS band's limit; tax in its own band
        {"2826.65", "232.61", "29.84"},    // the tax band's limit stays in that band
        {"8157.41", "951.63", "1334.56"},  // the INSS ceiling
        {"20000.00", "951.63", "4591.27"}, // above it the contribution stops
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(texto(QString("select contribuicao from calc_contribuicaoinss "
                                "('2025-06-01', %1)")
                            .arg(c.base)),
                  c.inss);
        EXPECT_EQ(texto(QString("select imposto from calc_impostoderenda "
                                "('2025-06-01', %1)")
                            .arg(c.base)),
                  c.irf);
    }
    // Before any table is in force nothing is due.
    EXPECT_EQ(texto("select contribuicao from calc_contribuicaoinss ('2024-12-01', 3000)"), "0.00");
}

TEST_F(MonthlyCalculation, ContributionWithOtherEmployments) {
    sequencia({1, 5001});
    const struct {
        const char* outros; // remuneration elsewhere
        int modo;           // how it was withheld there
        const char *inss, *salario;
    } casos[] = {
        {"2000", 1, "352.37", "0.00"},    // 509.60 on 5,000.00 less 157.23 on 2,000.00
        {"7000", 1, "162.03", "1157.41"}, // the ceiling is reached: 951.63 - 789.60, on what is left of it
        {"2000", 2, "0.00", "0.00"},      // the ceiling was withheld elsewhere
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.outros) + " " + std::to_string(c.modo));
        funcionario(++cod, "3000");
        db.exec(QString("insert into mvi (mviemp, mvimac, mvicod, mviseq, mviesp, indmv, mvivlr) "
                        "values (1, '2025-06-01', %1, 1, 1, %2, %3)")
                    .arg(cod)
                    .arg(c.modo)
                    .arg(c.outros));
        db.exec(QString("insert into mvi (mviemp, mvimac, mvicod, mviseq, mviesp, indmv, mvivlr) "
                        "values (1, '2025-06-01', %1, 2, 2, 1, 99999)")
                    .arg(cod)); // another kind of calculation
        calcular(cod);
        EXPECT_EQ(valor(cod, 5001), c.inss);
        EXPECT_EQ(valor(cod, 9009), c.salario);
    }
}

TEST_F(MonthlyCalculation, AdmissionInTheMonthWithTypedEntries) {
    funcionario(1, "3000", "2025-06-11");
    digitar(1, 5012, "digqtd", "2");                  // two days of absence at the daily salary of 100.00
    digitar(1, 73, "digval", "150");                  // an allowance typed as a value, no incidences
    digitar(1, 5028, "digval", "300");                // a loan
    digitar(1, 500, "dighrs", "10");                  // overtime at 150 % of 13.6364 an hour
    digitar(1, 73, "digval", "999", 1, "2025-07-01"); // other month
    digitar(1, 73, "digval", "888", 2);               // other kind
    digitar(1, 73, "digval", "777");
    db.exec("update dig set digcod=2 where digval=777"); // other worker
    calcular(1);
    EXPECT_EQ(valor(1, 1), "2000.00"); // 20 days from the 11th
    EXPECT_EQ(texto("select calqtd from cal where calcod=1 and calpro=1"), "20.00");
    EXPECT_EQ(valor(1, 5012), "200.00");
    EXPECT_EQ(valor(1, 73), "150.00");
    EXPECT_EQ(valor(1, 5028), "300.00");
    EXPECT_EQ(valor(1, 500), "204.55");
    EXPECT_EQ(txt("select caltip from cal where calcod=1 and calpro=5012"), "1");
    // INSS on 2,000 + 204.55 - 200: 113.85 + 486.55 x 9 %.
    EXPECT_EQ(valor(1, 5001), "157.64");
    EXPECT_EQ(valor(1, 9011), "2004.55");
    EXPECT_EQ(valor(1, 5002), "0.00"); // 1,846.91 is exempt
    EXPECT_EQ(valor(1, 9006), "160.36");
    EXPECT_EQ(valor(1, 9003), "2354.55");
    EXPECT_EQ(valor(1, 9004), "657.64");
    EXPECT_EQ(valor(1, 9005), "1696.91");

    // A typed contribution wins over the formula.
    funcionario(2, "3000");
    digitar(2, 5001, "digval", "99.99");
    calcular(2);
    EXPECT_EQ(valor(2, 5001), "99.99");
    EXPECT_EQ(txt("select caltip from cal where calcod=2 and calpro=5001"), "1");
}

// July 2025 has 31 days and the month counts 30: its last day counts as the 30th, so a worker admitted
// on the 31st is paid the one day of one admitted on the 30th, 1,518.00 / 30 = 50.60, INSS 7.5 % =
// 3.795 -> 3.80, and one child's quota for that day, 65.00 / 30 = 2.1667 -> 2.17 (nothing at all before).
TEST_F(MonthlyCalculation, AdmittedOnTheLastDayOfALongMonthIsPaidThatDay) {
    for (int cod : {1, 2}) {
        monthlyEmployee(db, cod, "1518", cod == 1 ? "2025-07-31" : "2025-07-30", {"2025-07-01"}, 1);
        calcular(cod, 1, "2025-07-01");
        SCOPED_TRACE(cod);
        EXPECT_EQ(valor(cod, 1, 1, "2025-07-01"), "50.60");
        EXPECT_EQ(texto(QString("select calqtd from cal where calcod=%1 and calpro=1").arg(cod)), "1.00");
        EXPECT_EQ(valor(cod, 5001, 1, "2025-07-01"), "3.80");
        EXPECT_EQ(valor(cod, 99, 1, "2025-07-01"), "2.17");
    }
}

TEST_F(MonthlyCalculation, SimplifiedDiscountReplacesSmallerLegalDeductions) {
    const struct {
        const char* limite; // last date of the discount
        const char *salario, *irf;
    } casos[] = {
        {"null", "3000", "0.00"},          // 3,000 - 607.20 = 2,392.80: exempt
        {"null", "6000", "562.63"},        // INSS 649.60 is larger than the discount
        {"'2025-12-31'", "3000", "0.00"},  // still in force
        {"'2025-05-31'", "3000", "23.83"}, // expired before the month
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.limite) + " " + c.salario);
        db.exec(QString("update ime set indvad=607.20, indlva=%1").arg(c.limite));
        funcionario(++cod, c.salario);
        calcular(cod);
        EXPECT_EQ(valor(cod, 5002), c.irf);
    }
}

TEST_F(MonthlyCalculation, AdvanceThenMonthlyPayrollDeductsIt) {
    funcionario(1, "3000");
    digitar(1, 5001, "digval", "50"); // a contribution typed for the advance is not a rule of the advance
    db.exec("update dig set digesp=2");
    calcular(1, 2);
    EXPECT_EQ(valor(1, 98, 2), "1200.00"); // 40 % of the salary
    EXPECT_EQ(valor(1, 5001, 2), "0.00");
    EXPECT_EQ(valor(1, 9006, 2), "0.00");
    EXPECT_EQ(valor(1, 9005, 2), "1200.00");
    calcular(1, 1);
    EXPECT_EQ(valor(1, 9002), "1200.00");
    EXPECT_EQ(valor(1, 5001), "253.41"); // the advance changes no base
    // 1,200.00 + 253.41; no tax, as 3,000.00 less the simplified discount 607.20 is exempt.
    EXPECT_EQ(valor(1, 9004), "1453.41");
    EXPECT_EQ(valor(1, 9005), "1546.59");
}

TEST_F(MonthlyCalculation, ThirteenthSalaryInstalments) {
    const struct {
        const char *admissao, *primeira, *integral, *inss, *liquido;
    } casos[] = {
        // March counts (22 days employed): 10 twelfths of 3,000.
        {"2025-03-10", "1250.00", "2500.00", "202.23", "1047.77"},
        // March does not (12 days): 9 twelfths; INSS on 2,250: 113.85 + 732 x 9 %.
        {"2025-03-20", "1125.00", "2250.00", "179.73", "945.27"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.admissao);
        funcionario(++cod, "3000", c.admissao, 0, 0, {"2025-11-01", "2025-12-01"});
        calcular(cod, 5, "2025-11-01");
        EXPECT_EQ(valor(cod, 10, 5, "2025-11-01"), c.primeira);
        EXPECT_EQ(valor(cod, 5004, 5, "2025-11-01"), "0.00");
        EXPECT_EQ(valor(cod, 9015, 5, "2025-11-01"), c.primeira);
        calcular(cod, 6, "2025-12-01");
        EXPECT_EQ(valor(cod, 11, 6, "2025-12-01"), c.integral);
        EXPECT_EQ(valor(cod, 5009, 6, "2025-12-01"), c.primeira);
        EXPECT_EQ(valor(cod, 5004, 6, "2025-12-01"), c.inss);
        EXPECT_EQ(valor(cod, 5022, 6, "2025-12-01"), "0.00");
        // FGTS only on what the first did not carry, under the second instalment's base 9016 (the payslip's
        // "Base Fgts 13º:"), the first's 9015 being "Base Fgts 1 P:".
        EXPECT_EQ(valor(cod, 9016, 6, "2025-12-01"), c.primeira);
        EXPECT_EQ(valor(cod, 9015, 6, "2025-12-01"), "0.00");
        EXPECT_EQ(valor(cod, 9016, 5, "2025-11-01"), "0.00");
        EXPECT_EQ(valor(cod, 9005, 6, "2025-12-01"), c.liquido);
        EXPECT_EQ(txt(QString("select cast (cast (bfgts13 as numeric (18,2)) as varchar (20)) from basefgts "
                              "where funcod=%1 and funmac='2025-12-01' and funesp=6")
                          .arg(cod)),
                  c.primeira);
    }
    // Deposits of 8 % on each instalment's base: 9007 for the first, 9008 for the second (1,250.00 each).
    EXPECT_EQ(valor(1, 9007, 5, "2025-11-01"), "100.00");
    EXPECT_EQ(valor(1, 9008, 5, "2025-11-01"), "0.00");
    EXPECT_EQ(valor(1, 9008, 6, "2025-12-01"), "100.00");
    EXPECT_EQ(valor(1, 9007, 6, "2025-12-01"), "0.00");
}

// The first instalment is paid once in the year: calculated again in December after November's, it has
// nothing to pay, and the second instalment deducts November's 1,500.00 alone: INSS 253.41, tax
// (3,000.00 - 253.41) x 7.5 % - 182.16 = 23.83 on the 2025 table, net 3,000.00 - 1,500.00 - 253.41 - 23.83
// = 1,222.76.
TEST_F(MonthlyCalculation, TheFirstInstalmentIsPaidOnceInTheYear) {
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-11-01", "2025-12-01"});
    calcular(1, 5, "2025-11-01");
    EXPECT_EQ(valor(1, 10, 5, "2025-11-01"), "1500.00");
    calcular(1, 5, "2025-12-01");
    EXPECT_EQ(valor(1, 10, 5, "2025-12-01"), "0.00");
    EXPECT_EQ(valor(1, 9005, 5, "2025-12-01"), "0.00");
    EXPECT_EQ(valor(1, 9007, 5, "2025-12-01"), "0.00");
    calcular(1, 6, "2025-12-01");
    EXPECT_EQ(valor(1, 5009, 6, "2025-12-01"), "1500.00");
    EXPECT_EQ(valor(1, 5022, 6, "2025-12-01"), "23.83");
    EXPECT_EQ(valor(1, 9005, 6, "2025-12-01"), "1222.76");
    // Recalculated in its own month, the first instalment is still due.
    calcular(1, 5, "2025-11-01");
    EXPECT_EQ(valor(1, 10, 5, "2025-11-01"), "1500.00");
}

// The first instalment counts its twelfths up to the final month chosen for it ("MÊS FINAL PARA CONTAGEM",
// dte.dtemfi, the last day of the month): October gives 3,000.00 x 10/12 / 2 = 1,250.00, December the
// whole half, 1,500.00, whatever month a 13th advance was recorded in (dteman). An advance typed in the
// monthly payroll of July (item 20, kind 1, 1,500.00) is the year's advance: no first instalment, and
// the second instalment deducts it (5009 1,500.00; net 3,000.00 - 1,500.00 - 253.41 - 23.83 = 1,222.76).
TEST_F(MonthlyCalculation, FirstInstalmentFinalMonthAndTheMonthlyAdvance) {
    const struct {
        const char *dtemfi, *dteman, *primeira;
    } casos[] = {{"2025-10-31", nullptr, "1250.00"}, {"2025-12-31", "2025-07-01", "1500.00"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dtemfi);
        funcionario(++cod, "3000", "2020-01-01", 0, 0, {"2025-11-01"});
        db.exec(QString("insert into dte (dteemp, dtecod, dteano, dtemfi, dteman) values (1, %1, 2025, '%2', %3)")
                    .arg(cod)
                    .arg(c.dtemfi)
                    .arg(c.dteman ? QString("'%1'").arg(c.dteman) : QString("null")));
        calcular(cod, 5, "2025-11-01");
        EXPECT_EQ(valor(cod, 10, 5, "2025-11-01"), c.primeira);
    }
    funcionario(++cod, "3000", "2020-01-01", 0, 0, {"2025-11-01", "2025-12-01"});
    db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                    "values (1, %1, '2025-07-01', 1, 20, 1500)")
                .arg(cod));
    calcular(cod, 5, "2025-11-01");
    EXPECT_EQ(valor(cod, 10, 5, "2025-11-01"), "0.00");
    calcular(cod, 6, "2025-12-01");
    EXPECT_EQ(valor(cod, 5009, 6, "2025-12-01"), "1500.00");
    EXPECT_EQ(valor(cod, 9005, 6, "2025-12-01"), "1222.76");
}

TEST_F(MonthlyCalculation, ThirteenthSalaryAverages) {
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-11-01", "2025-12-01"});
    db.exec("update dme set dmemed=1 where dmecod=1"); // the union asks for averages, as by default
    auto item = [&](int cod, const char* mes, int pro, const char* horas, const char* valor, int esp = 1) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) "
                        "values (1, %1, '%2', %3, %4, %5, %6)")
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(horas, valor));
    };
    item(1, "2025-01-01", 18, "0", "1100"); // commissions: average of the values
    item(1, "2025-06-01", 18, "0", "1100");
    item(1, "2025-02-01", 500, "11", "225"); // overtime: average of the hours at today's rate and 150 %
    item(1, "2025-07-01", 500, "11", "225");
    item(1, "2024-12-01", 18, "0", "5000");    // last year
    item(1, "2025-03-01", 18, "0", "5000", 2); // another kind
    calcular(1, 5, "2025-11-01");
    // Ten months: 2,200 / 10 + 2.2 h x 13.6364 x 150 %, half of it.
    EXPECT_EQ(valor(1, 41, 5, "2025-11-01"), "132.50");
    EXPECT_EQ(valor(1, 9007, 5, "2025-11-01"), "130.60"); // 8 % of 1,500 + 132.50
    calcular(1, 6, "2025-12-01");
    // Eleven months: 200.00 + 2 h x 13.6364 x 150 %.
    EXPECT_EQ(valor(1, 42, 6, "2025-12-01"), "240.91");
    EXPECT_EQ(valor(1, 5009, 6, "2025-12-01"), "1632.50");
    EXPECT_EQ(valor(1, 5004, 6, "2025-12-01"), "282.32"); // on 3,240.91
    EXPECT_EQ(valor(1, 5022, 6, "2025-12-01"), "49.63");  // 2,958.59 x 15 % - 394.16
    EXPECT_EQ(valor(1, 9008, 6, "2025-12-01"), "128.67");
    EXPECT_EQ(valor(1, 9005, 6, "2025-12-01"), "1276.46");
    EXPECT_EQ(
        txt("select list (calpro || ':' || cast (cast (calhrs as numeric (18,2)) as varchar (20)) || ':' || "
            "cast (cast (caltot as numeric (18,2)) as varchar (20)), ' ') from (select * from med "
            "where funemp=1 and funcod=1 and funmac='2025-12-01' and calesp=6 order by calpro)"),
        "18:0.00:200.00 500:2.00:40.91");
    calcular(1, 6, "2025-12-01"); // recalculated, the averages are not kept twice
    EXPECT_EQ(txt("select count(*) from med where funcod=1 and calesp=6"), "2");

    // An item that repeats its last value.
    db.exec("update pro set prodec=3 where empreg=1 and procod=73");
    funcionario(2, "3000", "2020-01-01", 0, 0, {"2025-12-01"});
    db.exec("update dme set dmemed=1 where dmecod=2");
    item(2, "2025-03-01", 73, "0", "50");
    item(2, "2025-09-01", 73, "0", "80");
    calcular(2, 6, "2025-12-01");
    EXPECT_EQ(valor(2, 42, 6, "2025-12-01"), "80.00");
}

// Alimony withheld on the 13th salary lowers the 13th's income-tax base, as the month's alimony lowers the
// month's. 5,000.00 a month, second instalment of December 2025 (no first-instalment alimony: the
// contribution bases of the first instalment are empty):
//   INSS 113.85 + 1,275.88 x 9 % + 1,396.95 x 12 % + 809.17 x 14 % = 509.597 -> 509.60.
//   30 % of the gross (9012 base 5,000.00): 1,500.00; base 5,000.00 - 509.60 - 1,500.00 = 2,990.40,
//   tax 2,990.40 x 15 % - 394.16 = 54.40 (334.85 on 4,490.40 if the alimony were not deducted);
//   net 5,000.00 - 2,500.00 - 509.60 - 1,500.00 - 54.40 = 436.00.
//   30 % of what is left after INSS and tax: A = 30 % x (4,490.40 - ((4,490.40 - A) x 15 % - 394.16))
//   = (1,263.30) / 0.955 = 1,322.83; base 3,167.57, tax 80.9755 -> 80.98, and 30 % x (4,490.40 - 80.98)
//   = 1,322.83 indeed; net 5,000.00 - 2,500.00 - 509.60 - 1,322.83 - 80.98 = 586.59.
TEST_F(MonthlyCalculation, AlimonyOnTheThirteenthLowersItsIncomeTaxBase) {
    sequencia({1, 5001, 5004, 5010, 5002, 5022});
    const struct {
        int liquidoapos;
        const char *pensao, *base, *irf, *liquido;
    } casos[] = {{1, "1500.00", "2990.40", "54.40", "436.00"}, {0, "1322.83", "3167.57", "80.98", "586.59"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pensao);
        funcionario(++cod, "5000", "2020-01-01", 0, 0, {"2025-11-01", "2025-12-01"});
        db.exec(QString("insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) "
                        "values (1, %1, 30, 2, %2, 1)")
                    .arg(cod)
                    .arg(c.liquidoapos));
        calcular(cod, 5, "2025-11-01");
        EXPECT_EQ(valor(cod, 10, 5, "2025-11-01"), "2500.00");
        EXPECT_EQ(valor(cod, 5010, 5, "2025-11-01"), "0.00");
        calcular(cod, 6, "2025-12-01");
        EXPECT_EQ(valor(cod, 5004, 6, "2025-12-01"), "509.60");
        EXPECT_EQ(valor(cod, 5010, 6, "2025-12-01"), c.pensao);
        EXPECT_EQ(valor(cod, 9021, 6, "2025-12-01"), c.base);
        EXPECT_EQ(valor(cod, 5022, 6, "2025-12-01"), c.irf);
        EXPECT_EQ(valor(cod, 9005, 6, "2025-12-01"), c.liquido);
    }
}

// The year's 13th-salary control (dte) records each instalment the calculation pays, its month and its
// "TOTAL DE PROVENTOS", and the second instalment reads the first's from it. Alimony of 30 % of the salary
// (its base the salary share, 3,000.00 a month, on the gross): the first instalment pays 30 % of its
// 1,500.00, 450.00; the second takes off the base the first paid on (450.00 x 100 / 30 = 1,500.00) and pays
// 30 % of the other 1,500.00, 450.00: 900.00 in the year, 30 % of the 13th 3,000.00 (1,350.00 when the
// first's base is not taken off). INSS on 3,000.00 is 253.41; the tax base 3,000.00 - 253.41 - 450.00 =
// 2,296.59 is exempt; net 3,000.00 - 1,500.00 - 253.41 - 450.00 = 796.59.
TEST_F(MonthlyCalculation, TheThirteenthsControlRecordsEachInstalmentForTheNext) {
    sequencia({1, 5001, 5004, 5010, 5002, 5022});
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-11-01", "2025-12-01"});
    db.exec("insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, 1, 30, 1, 1, 1)");
    calcular(1, 5, "2025-11-01");
    EXPECT_EQ(valor(1, 5010, 5, "2025-11-01"), "450.00");
    EXPECT_EQ(txt("select dtempr from dte where dtecod=1 and dteano=2025"), "2025-11-01");
    EXPECT_EQ(texto("select dtevpr from dte where dtecod=1 and dteano=2025"), "1500.00");
    EXPECT_EQ(txt("select dtemfi from dte where dtecod=1 and dteano=2025"), "2025-12-31");
    calcular(1, 6, "2025-12-01");
    EXPECT_EQ(valor(1, 5010, 6, "2025-12-01"), "450.00");
    EXPECT_EQ(valor(1, 9005, 6, "2025-12-01"), "796.59");
    EXPECT_EQ(txt("select dtemse from dte where dtecod=1 and dteano=2025"), "2025-12-01");
    EXPECT_EQ(texto("select dtevse from dte where dtecod=1 and dteano=2025"), "3000.00");
    // A first instalment calculated again in a later month has nothing to pay and leaves November's record.
    calcular(1, 5, "2025-12-01");
    EXPECT_EQ(valor(1, 9003, 5, "2025-12-01"), "0.00");
    EXPECT_EQ(txt("select dtempr from dte where dtecod=1 and dteano=2025"), "2025-11-01");
    EXPECT_EQ(texto("select dtevpr from dte where dtecod=1 and dteano=2025"), "1500.00");
}

TEST_F(MonthlyCalculation, TheSequenceDecidesWhatRuns) {
    funcionario(1, "3000");
    digitar(1, 73, "digval", "150");
    sequencia({12, 1, 73, 73}); // no INSS nor tax in this sequence; 73 listed twice runs twice
    calcular(1);
    EXPECT_EQ(valor(1, 1), "3000.00");
    EXPECT_EQ(valor(1, 73), "300.00");
    EXPECT_EQ(valor(1, 5001), "0.00");
    EXPECT_EQ(valor(1, 9005), "3300.00");

    sequencia({});
    calcular(1); // a new run replaces the previous one
    EXPECT_EQ(valor(1, 1), "0.00");
    EXPECT_EQ(linhas(1), "3"); // the three totals, at zero

    // An item of the financial record survives the recalculation and counts in the totals.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-06-01', 1, 5028, 80, 4)");
    calcular(1);
    EXPECT_EQ(valor(1, 5028), "80.00");
    EXPECT_EQ(valor(1, 9005), "-80.00");
}

TEST_F(MonthlyCalculation, PremiumsRestAndBenefits) {
    funcionario(1, "3000");
    db.exec("update fun set funper=30, funpin=20, funmob=0, funvat=1, funame=1, funsvg=1, funvsv=15.50");
    db.exec("update emp set empvam=120, empsvg=9, emppia=0");
    db.exec("update dme set dmepds=20");
    db.exec("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrtot) values (1, 1, 1, 1, "
            "'2025-06-01', 150)");
    db.exec("insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrtot) values (1, 1, 1, 2, "
            "'2025-07-01', 1)");
    digitar(1, 500, "dighrs", "10");
    digitar(1, 73, "digpct", "10");
    sequencia({1, 7, 500, 31, 8, 32, 5001, 5002, 5020, 5034, 5040});
    calcular(1);
    const struct {
        int item;
        const char* valor;
    } itens[] = {
        {7, "303.60"},                       // 20 % of the minimum wage of 1,518.00
        {500, "225.25"},                     // 10 h x (13.6364 + 303.60 / 220) x 150 %
        {1500, "45.05"},                     // 20 % weekly rest on the overtime
        {8, "1072.17"},                      // 30 % of 3,000 + 303.60 + 225.25 + 45.05
        {73, "300.00"},                      // 10 % of base 9039 (the salary)
        {9011, "4646.07"}, {5001, "460.05"}, // 113.85 + 114.8292 + 167.634 + 455.24 x 14 %
        // The simplified discount of 607.20 beats the INSS of 460.05: 4,646.07 - 607.20 = 4,038.87,
        // x 22.5 % - 675.49 = 233.26.
        {5002, "233.26"},
        {5020, "150.00"},                    // 6 % of 3,000 is 180.00, the vouchers cost less
        {5034, "120.00"},                    // the establishment's health plan
        {5040, "15.50"},                     // the worker's own insurance value wins
        {9006, "371.69"},  {9003, "4946.07"}, {9004, "978.81"}, {9005, "3967.26"},
    };
    for (const auto& i : itens)
        EXPECT_EQ(valor(1, i.item), i.valor) << i.item;

    // Counting working days: 1,500.00 / 30 x 22 days of the shift = 1,100.00, 6 % of it; with two days
    // absent (100.00 at 50.00 a day): 1,400.00 / 30 x 20 = 933.3333, 6 % of it.
    db.exec("update emp set empvtr=1");
    db.exec("insert into tur (empreg, turcod, turmac, turdme) values (1, 4, '2025-06-01', 22)");
    sequencia({1, 5012, 5020});
    const struct {
        int cod;
        const char *faltas, *vale;
    } vales[] = {{10, "0", "66.00"}, {11, "2", "56.00"}};
    for (const auto& c : vales) {
        funcionario(c.cod, "1500");
        db.exec(QString("update fun set funvat=1, funtur=4 where funcod=%1").arg(c.cod));
        if (QString(c.faltas) != "0") digitar(c.cod, 5012, "digqtd", c.faltas);
        calcular(c.cod);
        EXPECT_EQ(valor(c.cod, 5020), c.vale) << c.cod;
    }
    sequencia({5012, 7});

    // Twelve hours of absence take 12 of 220 hours' share off the premium's days.
    funcionario(2, "3000");
    db.exec("update fun set funpin=20, funmob=0 where funcod=2");
    digitar(2, 5012, "dighrs", "12");
    calcular(2);
    EXPECT_EQ(valor(2, 7), "287.04"); // 303.60 x (30 x 208 / 220) / 30
    // On the union's floor instead.
    funcionario(5, "3000");
    db.exec("update fun set funpin=20, funmob=2 where funcod=5");
    db.exec("update dme set sinsmc=1800 where dmecod=5");
    calcular(5);
    EXPECT_EQ(valor(5, 7), "360.00");

    // Where the dangerous-work premium is averaged into overtime, 30 % of the salary of 2,200.00 spread
    // over 220 hours raises the rate from 10.00 to 13.00.
    funcionario(3, "2200");
    db.exec("update emp set emppia=1, empppe=1");
    db.exec("update fun set funper=30 where funcod=3");
    digitar(3, 500, "dighrs", "10");
    sequencia({500});
    calcular(3);
    EXPECT_EQ(valor(3, 500), "195.00");
}

TEST_F(MonthlyCalculation, SeniorityCommissionTravelAndNightWork) {
    sequencia({1, 14, 18, 26, 600});
    db.exec("update pro set proanu=1 where empreg=1 and procod=1"); // the salary enters the seniority base
    // A band limited to earlier admissions is passed over; 25 months of service reach the 36-month band.
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval, anulim) "
            "values (1, 0, '2025-01-01', 36, 5, 0, '2023-01-01')");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval) values (1, 1, '2025-01-01', "
            "12, 1, 0)");
    db.exec("insert into anu (anuemp, anufai, anumac, anuqtd, anuper, anuval) values (1, 2, '2025-01-01', "
            "36, 2, 10)");
    funcionario(1, "2000", "2023-05-02");
    db.exec("update fun set funanu=1 where funcod=1");
    calcular(1);
    EXPECT_EQ(valor(1, 14), "50.00");
    EXPECT_EQ(txt("select cast (calhrs as numeric (18,2)) || '/' || calref || calsre "
                  "from cal where calcod=1 and calpro=14"),
              "2010.00/  2,00%");

    // Travel allowance above half the salary: since November 2017 no part of it is remuneration, so the
    // whole stays item 26 (the excess went to item 27, remuneration, before).
    funcionario(2, "3000");
    digitar(2, 26, "digval", "2000");
    digitar(2, 18, "digval", "800");
    calcular(2);
    EXPECT_EQ(valor(2, 26), "2000.00");
    EXPECT_EQ(valor(2, 27), "0.00");
    EXPECT_EQ(txt("select calsre from cal where calcod=2 and calpro=26"), "");
    EXPECT_EQ(valor(2, 18), "800.00");
    EXPECT_EQ(valor(2, 14), "0.00"); // not entitled
    funcionario(3, "3000");
    digitar(3, 26, "digval", "1000");
    calcular(3);
    EXPECT_EQ(valor(3, 26), "1000.00");
    EXPECT_EQ(valor(3, 27), "0.00");
    EXPECT_EQ(txt("select calsre from cal where calcod=3 and calpro=26"), "");

    // Night work all month: 30 days x 8 h at 10.00 an hour plus 20 %.
    funcionario(4, "2200");
    db.exec("update fun set funnot=1 where funcod=4");
    calcular(4);
    EXPECT_EQ(valor(4, 600), "480.00");
    // Paid only on the items informed, and none informed: nothing.
    db.exec("update fun set funbno=1 where funcod=4");
    calcular(4);
    EXPECT_EQ(valor(4, 600), "0.00");
}

TEST_F(MonthlyCalculation, UnionItems) {
    sequencia({1, 5036, 5018, 5017, 5007});
    db.exec("update pro set promsi=1 where empreg=1 and procod=1"); // the salary enters the fee's base
    const struct {
        const char *dados, *mensalidade, *reversao, *confederativa;
    } casos[] = {
        {"sinpms=2", "40.00", "0.00", "0.00"},            // 2 % of 2,000
        {"sinpms=2, sinmms=50", "50.00", "0.00", "0.00"}, // raised to the minimum
        {"sinpms=2, sinmam=30", "30.00", "0.00", "0.00"}, // cut to the maximum
        {"sindr1=6, sinprs=1", "0.00", "20.00", "0.00"},  // reversion month: 1 % of the salary
        {"sindr1=7, sinprs=1", "0.00", "0.00", "0.00"},   // not a reversion month
        {"sinvcc=25, sinmcc=30", "0.00", "0.00", "30.00"},
        {"sincfd=1, sintcc=15", "0.00", "0.00", "0.00"}, // no base 9036 and no minimum: nothing
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dados);
        funcionario(++cod, "2000");
        db.exec(QString("update fun set fundms=1 where funcod=%1").arg(cod));
        db.exec(QString("update dme set %1 where dmecod=%2").arg(c.dados).arg(cod));
        calcular(cod);
        EXPECT_EQ(valor(cod, 5036), c.mensalidade);
        EXPECT_EQ(valor(cod, 5018), c.reversao);
        EXPECT_EQ(valor(cod, 5017), c.confederativa);
        EXPECT_EQ(valor(cod, 5007), "0.00"); // June, admitted long ago
    }

    // The union contribution, one day of the union salary, only from those who have it deducted.
    const struct {
        const char *admissao, *mes;
        int desconta;
        const char* contribuicao;
    } contribuicoes[] = {
        {"2020-01-01", "2025-03-01", 1, "100.00"},
        {"2020-01-01", "2025-03-01", 0, "0.00"},
        {"2020-01-01", "2025-04-01", 1, "0.00"},
        {"2025-05-10", "2025-06-01", 1, "100.00"}, // the month after the admission
    };
    for (const auto& c : contribuicoes) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.admissao);
        funcionario(++cod, "3000", c.admissao, 0, 0, {c.mes});
        db.exec(QString("update fun set funcsi=%1 where funcod=%2").arg(c.desconta).arg(cod));
        db.exec(QString("update dme set dmesca=3000 where dmecod=%1").arg(cod));
        calcular(cod, 1, c.mes);
        EXPECT_EQ(valor(cod, 5007, 1, c.mes), c.contribuicao);
    }
}

TEST_F(MonthlyCalculation, AlimonyAsShareOfThePayOrOfThePayLeftAfterTaxes) {
    sequencia({1, 5012, 5001, 99, 5010, 5002});
    const struct {
        const char* salario;
        int filhos;
        const char *pensao, *irf, *liquido;
        const char* fpa; // percentage, base kind, deductions before the percentage
    } casos[] = {
        {"3000", 0, "900.00", "0.00", "1846.59",
         "30, 1, 1"}, // 30 % of the salary; it also lowers the tax base
        // 30 % of what is left after INSS; the rest falls into the exempt band: (3,000 - 253.41) x 30 %.
        {"3000", 0, "823.98", "0.00", "1922.61", "30, 1, 0"},
        // Solved in the top band: the tax on 9,048.37 - A is 1,144.88 and A is 20 % of what is left.
        {"10000", 0, "1580.70", "1144.88", "6322.79", "20, 1, 0"},
        // The family allowance attached to the alimony goes to the beneficiary whole.
        {"1518", 2, "585.40", "0.00", "948.75", "30, 1, 1"},
        // Only the items defined for the beneficiary: the salary less one day of absence.
        {"3000", 0, "290.00", "0.00", "2368.59", "10, 3, 1"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.salario) + " " + c.fpa);
        funcionario(++cod, c.salario, "2020-01-01", c.filhos);
        db.exec(
            QString(
                "insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, %1, %2, 1)")
                .arg(cod)
                .arg(c.fpa));
        if (c.filhos > 0)
            db.exec(QString("insert into dpa (dpaemp, dpacod, dpaseq, dpapro) values (1, %1, 5010, 99)")
                        .arg(cod));
        if (QString(c.fpa).endsWith("3, 1")) {
            db.exec(
                QString("insert into dpa (dpaemp, dpacod, dpaseq, dpapro) values (1, %1, 5010, 1)").arg(cod));
            db.exec(QString("insert into dpa (dpaemp, dpacod, dpaseq, dpapro) values (1, %1, 5010, 5012)")
                        .arg(cod));
            db.exec(
                QString("insert into dpa (dpaemp, dpacod, dpaseq, dpapro) values (1, %1, 5044, 1)").arg(cod));
            digitar(cod, 5012, "digqtd", "1");
        }
        calcular(cod);
        EXPECT_EQ(valor(cod, 5010), c.pensao);
        EXPECT_EQ(valor(cod, 5002), c.irf);
        EXPECT_EQ(valor(cod, 9005), c.liquido);
    }
    // A beneficiary who is not active gets nothing calculated, but an entry typed for it stands.
    funcionario(++cod, "3000");
    db.exec(QString("insert into fpa (fpaemp, fpacod, funpen2, funbpe2, funape2, funsit2) values (1, %1, 30, "
                    "1, 1, 0)")
                .arg(cod));
    calcular(cod);
    EXPECT_EQ(valor(cod, 5044), "0.00");
    digitar(cod, 5044, "digval", "200");
    calcular(cod);
    EXPECT_EQ(valor(cod, 5044), "200.00");
}

TEST_F(MonthlyCalculation, MealsBreakfastAndPercentageItems) {
    sequencia({1, 33, 68, 67, 5027, 5030});
    db.exec("update emp set empalm=20, empcrf=2, empdal=1, empcam=5, empccm=2, empdcm=0");
    db.exec("update pro set provad=1 where empreg=1 and procod=1");
    const struct {
        const char* empresa;
        int turno;
        const char *credito, *desconto;
    } casos[] = {
        {"empcrf=2", 0, "600.00", "20.00"}, // no meal days registered: the 30 days worked
        {"empcrf=2", 1, "60.00", "20.00"},  // the three meal days of the shift
        {"empcrf=3", 0, "420.00", "20.00"}, // June 2025 has 21 weekdays
    };
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 1, '2025-06-01', '2025-06-02')");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 1, '2025-06-01', '2025-06-03')");
    db.exec("insert into tme (empreg, tmecod, tmemac, tmedia) values (1, 1, '2025-06-01', '2025-06-04')");
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        db.exec(QString("update emp set %1").arg(c.empresa));
        funcionario(++cod, "3000");
        db.exec(QString("update fun set funrcr=1, funalm=1, funcmc=1, funtur=%1 where funcod=%2")
                    .arg(c.turno)
                    .arg(cod));
        calcular(cod);
        EXPECT_EQ(valor(cod, 61), c.credito);
        EXPECT_EQ(valor(cod, 5027), c.desconto);
        EXPECT_EQ(valor(cod, 65), "150.00"); // breakfast credit: 5.00 a day worked
        EXPECT_EQ(valor(cod, 5030), "0.00"); // no deduction mode
        EXPECT_EQ(valor(cod, 68), "0.00");   // no percentage of its own
    }
    // A typed meal credit replaces the calculated one; a typed zero writes nothing.
    funcionario(++cod, "3000");
    db.exec(QString("update fun set funrcr=1, funalm=1, funpva=10 where funcod=%1").arg(cod));
    digitar(cod, 61, "digqtd", "4");
    digitar(cod, 5027, "digval", "0");
    calcular(cod);
    EXPECT_EQ(valor(cod, 61), "80.00");
    EXPECT_EQ(valor(cod, 5027), "0.00");
    EXPECT_EQ(valor(cod, 68), "300.00"); // 10 % of the salary

    // Activity hours of a teacher: 12 % of the contract items.
    funcionario(++cod, "3000");
    db.exec(QString("update fun set funtfu=7, funhat=1 where funcod=%1").arg(cod));
    digitar(cod, 33, "digval", "2000");
    calcular(cod);
    EXPECT_EQ(valor(cod, 33), "2000.00");
    EXPECT_EQ(valor(cod, 67), "240.00");
}

// A teacher without a registry salary: the month's data takes the contracts' month, 20 hours a week x 4.5
// at 30.00 an hour = 2,700.00 (not the 30.00 an hour), so the 13th salary is 2,700.00 (first instalment
// 1,350.00) and its INSS 113.85 + 1,182.00 x 9 % = 220.23 on the 2025 table.
TEST_F(MonthlyCalculation, TeachersThirteenthOnTheContractsMonth) {
    funcionario(1, "0", "2020-01-01", 0, 0, {});
    db.exec("update fun set funtfu=7, funpag=1 where funcod=1");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdppro, cdphse, cdpaul, cdpsal, cdpdsc) "
            "values (1, 1, 1, 33, 20, 4.5, 30, 'MATEMATICA')");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-11-01')");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-12-01')");
    EXPECT_EQ(texto("select dmespm from dme where dmecod=1 and dmemac='2025-12-01'"), "2700.00");
    calcular(1, 5, "2025-11-01");
    EXPECT_EQ(valor(1, 10, 5, "2025-11-01"), "1350.00");
    calcular(1, 6, "2025-12-01");
    EXPECT_EQ(valor(1, 11, 6, "2025-12-01"), "2700.00");
    EXPECT_EQ(valor(1, 5009, 6, "2025-12-01"), "1350.00");
    EXPECT_EQ(valor(1, 5004, 6, "2025-12-01"), "220.23");
}

TEST_F(MonthlyCalculation, TeachersContractsAndPublicServantsCommission) {
    sequencia({34, 1}); // the typed contract item comes first and enters the teachers' rest base
    funcionario(1, "0");
    db.exec("update fun set funtfu=7, funpag=1 where funcod=1");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdppro, cdphse, cdpaul, cdpsal, cdpdsc) "
            "values (1, 1, 1, 33, 20, 5.25, 30, 'MATEMATICA')");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdppro, cdphse, cdpaul, cdpsal) values (1, 1, 2, 35, "
            "0, 5.25, 30)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdppro, cdphse, cdpaul, cdpsal) values (1, 1, 3, 34, "
            "10, 5.25, 30)");
    digitar(1, 34, "digval", "100"); // the typed contract item stands instead of its formula
    calcular(1);
    EXPECT_EQ(valor(1, 33), "3150.00"); // 20 h x 5.25 x 30.00
    EXPECT_EQ(txt("select calnom from cal where calcod=1 and calpro=33"), "MATEMATICA");
    EXPECT_EQ(valor(1, 35), "0.00");
    EXPECT_EQ(valor(1, 34), "100.00");
    EXPECT_EQ(valor(1, 43), "541.67"); // a sixth of the teachers' rest base 3,250.00
    EXPECT_EQ(valor(1, 1), "0.00");

    funcionario(2, "3000");
    db.exec("update fun set funtfu=8, funcom=1 where funcod=2");
    db.exec("update dme set funvco=700 where dmecod=2");
    calcular(2);
    EXPECT_EQ(valor(2, 1), "3000.00");
    EXPECT_EQ(valor(2, 18), "700.00");
}

TEST_F(MonthlyCalculation, SalaryByKindOfWorkerAndWayOfPayment) {
    sequencia({1, 5001, 5002});
    const struct {
        const char* fun; // worker changes
        const char* dme; // monthly data changes
        const char* admissao;
        int item;
        const char *salario, *inss, *fgts, *extra;
        int itemExtra;
    } casos[] = {
        // Hourly, whole month: 220 h at 12.50 plus 30 h of weekly rest; INSS on 3,125.00.
        {"funpag=1", "dmesph=12.50, dmehpd=8, dmehrs=220, dmedsr=30", "2020-01-01", 2, "2750.00", "268.41",
         "250.00", "375.00", 3},
        // Hourly from the 21st: 10 days of 8 h, no weekly rest for a broken month.
        {"funpag=1", "dmesph=12.50, dmehpd=8, dmehrs=220, dmedsr=30", "2025-06-21", 2, "1000.00", "75.00",
         "80.00", "0.00", 3},
        // Director with FGTS: the individual contributor's 11 % up to the ceiling.
        {"funtfu=1, funfgd=1", "", "2020-01-01", 49, "10000.00", "897.32", "800.00", "0.00", 3},
        {"funtfu=1, funfgd=0", "", "2020-01-01", 48, "10000.00", "897.32", "0.00", "0.00", 3},
        {"funtfu=1, funcat=26", "", "2020-01-01", 79, "10000.00", "897.32", "800.00", "0.00", 3},
        // Intern: no contribution.
        {"funtfu=6", "", "2020-01-01", 19, "10000.00", "0.00", "0.00", "0.00", 3},
        // Own pension regime: the establishment's rate on the whole base.
        {"funrpp=1", "", "2020-01-01", 44, "10000.00", "0.00", "800.00", "1400.00", 5042},
        // Notice running from the 11th: 20 days of worked notice, 10 of salary.
        {"funcon=81, resapt=30, resavp='2025-06-11'", "", "2020-01-01", 1, "3333.33", "951.63", "800.00",
         "6666.67", 25},
    };
    db.exec("update emp set empsrp=14");
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fun) + " " + c.admissao);
        funcionario(++cod, "10000", c.admissao);
        db.exec(QString("update fun set %1 where funcod=%2").arg(c.fun).arg(cod));
        if (*c.dme) db.exec(QString("update dme set %1 where dmecod=%2").arg(c.dme).arg(cod));
        calcular(cod);
        EXPECT_EQ(valor(cod, c.item), c.salario);
        EXPECT_EQ(valor(cod, 5001), c.inss);
        EXPECT_EQ(valor(cod, 9006), c.fgts);
        EXPECT_EQ(valor(cod, c.itemExtra), c.extra);
    }
}

TEST_F(MonthlyCalculation, FamilyAllowanceLimitsAndDays) {
    const struct {
        const char *salario, *admissao, *condicao;
        int filhos;
        const char* familia;
    } casos[] = {
        {"1906.04", "2020-01-01", "0", 1, "65.00"}, // remuneration equal to the limit still has the quota
        {"1906.05", "2020-01-01", "0", 1, "0.00"},  // one cent above: none
        {"1518", "2025-06-10", "0", 2, "91.00"},    // admitted on the 10th: 21 thirtieths of 130.00
        {"1518", "2020-01-01", "5", 2, "0.00"},     // back from a leave that began before the month
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.salario) + " " + c.admissao + " " + c.condicao);
        funcionario(++cod, c.salario, c.admissao, c.filhos);
        db.exec(QString("update fun set funcon=%1 where funcod=%2").arg(c.condicao).arg(cod));
        db.exec(QString("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) "
                        "values (1, %1, '2025-05-20', '2025-06-10', 5, %2)")
                    .arg(cod)
                    .arg(QString(c.condicao) == "5" ? 1 : 0));
        calcular(cod);
        EXPECT_EQ(valor(cod, 99), c.familia);
    }
    // The leave's days of the month: the 1st to the 9th, of which the 1st to the 3rd close its first 15.
    EXPECT_EQ(valor(cod, 1), "1062.60");
    EXPECT_EQ(valor(cod, 21), "151.80");

    // A worker without the month's data is not calculated as if he earned nothing: the calculation stops
    // with the reason and writes nothing, not even what was typed.
    Worker(1, 99).employer(1).name("SEM DADOS").kind(0).admitted(QDate(2020, 1, 1)).insert(db);
    digitar(99, 73, "digval", "150");
    EXPECT_THROW(calcular(99), DatabaseError);
    EXPECT_EQ(valor(99, 73), "0.00");
    EXPECT_EQ(valor(99, 1), "0.00");
    EXPECT_EQ(valor(99, 9005), "0.00");
}

TEST_F(MonthlyCalculation, VacationIncomeTaxSettledInTheMonthlyPayroll) {
    sequencia({1, 5003});
    auto item = [&](int cod, const char* mes, int esp, int pro, const char* valor, int tip) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
                        "values (1, %1, '%2', %3, %4, %5, %6)")
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor)
                    .arg(tip));
    };
    // An enjoyment from June to July: June's vacation base 3,000.00 had 55.84 withheld; July adds 1,500.00.
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-07-01"});
    db.exec("insert into fer (feremp, fercod, feripa, cfrmic1, cfrmfc1) values (1, 1, '2024-06-01', "
            "'2025-06-01', "
            "'2025-07-01')");
    item(1, "2025-06-01", 1, 9023, "3000", 2);
    item(1, "2025-06-01", 1, 5003, "55.84", 0);
    item(1, "2025-07-01", 1, 9, "1500", 4);
    calcular(1, 1, "2025-07-01");
    // With no legal deduction the simplified discount: (4,500 - 607.20) x 22.5 % - 675.49 = 200.39, less the
    // 55.84 withheld in June (281.17 on the whole 4,500).
    EXPECT_EQ(valor(1, 5003, 1, "2025-07-01"), "144.55");

    // Vacation paid this month, its enjoyment calculated, 4,500.00 of vacation pay taxed on the vacation
    // receipt with the simplified discount: (4,500.00 - 607.20) x 22.5 % - 675.49 = 200.39. A payroll that
    // repeats the vacation (items 9 and 37) shows that tax again beside it; one that does not owes only
    // what its own vacation items add: 4,500.00 + 500.00 of item 23 = 5,000.00, (5,000.00 - 607.20) x
    // 22.5 % - 675.49 = 312.89, less the 200.39 = 112.50. Without an enjoyment calculated in the month
    // nothing is settled.
    const struct {
        const char* caso;
        const char *ferias1, *diferenca1;
        bool gozo;
        const char* irf;
    } casos[] = {{"repete as ferias", "4500", nullptr, true, "200.39"},
                 {"so o recibo de ferias", nullptr, nullptr, true, "0.00"},
                 {"diferenca de ferias no mes", nullptr, "500", true, "112.50"},
                 {"sem gozo calculado", nullptr, "500", false, "0.00"}};
    int cod = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        funcionario(++cod, "3000", "2020-01-01", 0, 0, {"2025-07-01"});
        item(cod, "2025-07-01", 3, 9, "4500", 0);
        item(cod, "2025-07-01", 3, 5003, "200.39", 0);
        if (c.ferias1) item(cod, "2025-07-01", 1, 9, c.ferias1, 4);
        if (c.diferenca1) item(cod, "2025-07-01", 1, 23, c.diferenca1, 4);
        if (c.gozo)
            db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) "
                            "values (1, %1, '2024-06-01', 1, '2025-07-01')")
                        .arg(cod));
        calcular(cod, 1, "2025-07-01");
        EXPECT_EQ(valor(cod, 5003, 1, "2025-07-01"), c.irf);
    }
}

// Two enjoyments of 15 days in July, each with 2,250.00 of vacation pay taxed on its own receipt (each
// exempt: 2,250.00 is below 2,428.80). A payroll without vacation items of its own owes no vacation tax,
// although 4,500.00 together would bear 200.39; with 500.00 of item 23 it owes what those add, all with
// the simplified discount of 607.20: (5,000.00 - 607.20) x 22.5 % - 675.49 = 312.89, less the 4,500.00's
// (4,500.00 - 607.20) x 22.5 % - 675.49 = 200.39, 112.50.
TEST_F(MonthlyCalculation, VacationIncomeTaxOfAMonthWithTwoEnjoyments) {
    sequencia({1, 5003});
    auto item = [&](int cod, int esp, int pro, const char* valor, int per, int tip) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) "
                        "values (1, %1, '2025-07-01', %2, %3, %4, %5, %6, %7)")
                    .arg(cod)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor)
                    .arg(tip)
                    .arg(per)
                    .arg(per == 0 ? QString("null") : QString("'2024-06-01'")));
    };
    const struct {
        const char* caso;
        const char* diferenca1;
        const char* irf;
    } casos[] = {{"so os recibos", nullptr, "0.00"}, {"diferenca de ferias no mes", "500", "112.50"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        funcionario(++cod, "3000", "2020-01-01", 0, 0, {"2025-07-01"});
        for (int per : {1, 2}) {
            item(cod, 3, 9, "2250", per, 0);
            db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) "
                            "values (1, %1, '2024-06-01', %2, '2025-07-01')")
                        .arg(cod)
                        .arg(per));
        }
        if (c.diferenca1) item(cod, 1, 23, c.diferenca1, 0, 4);
        calcular(cod, 1, "2025-07-01");
        EXPECT_EQ(valor(cod, 5003, 1, "2025-07-01"), c.irf);
    }
}

// An enjoyment from Monday 7 July to 5 August: July keeps 6 of its 31 calendar days, so 30 - 25 = 5
// salary days (5 x 100.00 = 500.00); August loses its first 5 days, 25 x 100.00 = 2,500.00.
TEST_F(MonthlyCalculation, EnjoymentDaysOfTheMonthComeOffTheSalary) {
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-06-01", "2025-07-01", "2025-08-01"});
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) "
            "values (1, 1, '2024-06-01', 1, '2025-07-07', '2025-08-05', '2025-07-01')");
    const struct {
        const char* mes;
        const char* dias;
        const char* salario;
    } casos[] = {{"2025-07-01", "25", "500.00"}, {"2025-08-01", "5", "2500.00"}, {"2025-06-01", "0", "3000.00"}};
    for (const auto& c : casos) {
        EXPECT_EQ(txt(QString("select cast (diasdeferias as integer) from calc_diasdomes (1, 1, '%1')").arg(c.mes)),
                  c.dias)
            << c.mes;
        if (QString(c.mes) == "2025-06-01") continue;
        calcular(1, 1, c.mes);
        EXPECT_EQ(valor(1, 1, 1, c.mes), c.salario) << c.mes;
    }
}

TEST_F(MonthlyCalculation, SicknessLeaveSplitsTheSalary) {
    funcionario(1, "3000");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, ativo) values (1, 1, '2025-06-11', 5, 1)");
    EXPECT_EQ(
        txt("select cast (diastrabalhados as integer) || '/' || cast (diasafastado as integer) || '/' || "
            "cast (afastamentodomes as integer) from calc_diasdomes (1, 1, '2025-06-01')"),
        "30/5/15");
    calcular(1);
    EXPECT_EQ(valor(1, 1), "1000.00");  // the 10 days worked
    EXPECT_EQ(valor(1, 21), "1500.00"); // the 15 days paid by the employer
    EXPECT_EQ(valor(1, 9011), "2500.00");
}

TEST_F(MonthlyCalculation, TheCallersStatementsWorkOnTheResult) {
    funcionario(1, "3000", "2020-01-01", 0, 0, {"2025-06-01", "2025-12-01"});
    db.exec("update dme set dmemed=1 where dmecod=1"); // the union asks for averages, as by default
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-03-01', 1, "
            "18, 1100)");
    calcular(1, 1);
    calcular(1, 6, "2025-12-01");
    Connection c("chamadores");
    c.open(db.settings());
    auto executar = [&](const QString& sql, const QVariantMap& params) {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bindValue(":" + it.key(), it.value());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    };
    // The figures the 13th-salary files read from the bases.
    executar("select coalesce (sum (binss13),0) as pis13 from basefgts where funemp=:emp and "
             "funmac=:mac and funtfu<>2 and funesp=6 and funrpp=:rpp ",
             {{"emp", 1}, {"mac", QDate(2025, 12, 1)}, {"rpp", 0}});
    executar("update basefgts set binss=0 where funmac=:mac and funesp=:esp and binss<0 ",
             {{"mac", QDate(2025, 6, 1)}, {"esp", 1}});
    c.commit();
    EXPECT_EQ(texto("select binss13 from basefgts where funcod=1 and funesp=6"),
              "3100.00"); // 3,000 + 100 of averages
    // The removal of a worker's result of one month and kind, as the calculation form does it.
    const QVariantMap chave{{"emp", 1}, {"cod", 1}, {"mac", QDate(2025, 12, 1)}, {"esp", 6}};
    executar("delete from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ", chave);
    executar("delete from basefgts where funemp=:emp and funcod=:cod and funmac=:mac and funesp=:esp ",
             chave);
    executar("delete from med where funemp=:emp and funcod=:cod and funmac=:mac and calesp=:esp ", chave);
    c.commit();
    EXPECT_EQ(txt("select count(*) from cal where calcod=1 and calesp=6"), "0");
    EXPECT_EQ(txt("select count(*) from med where funcod=1"), "0");
    EXPECT_EQ(txt("select count(*) from basefgts where funcod=1"), "1"); // the monthly payroll's stays
    EXPECT_EQ(valor(1, 9005), "2746.59"); // 3,000.00 - 253.41; no tax after the simplified discount
}

// The reports select a worker's items by the account they were calculated under (calccc) and print its
// cost centre's name (calncc); the sheets of directors, casual workers and others by the stored kind.
TEST_F(MonthlyCalculation, ItemsCarryTheWorkersCostCentreAndKind) {
    db.exec("insert into cc0 (cc0cod, cc0nom, cc0mcc, cc0niv) values (1, 'PLANO', '9.99', 2)");
    db.exec("update emp set emppcc=1 where empcod=1");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (1, 7, '1.02', 'OFICINA', 2)");
    funcionario(1, "3000");
    db.exec("update fun set funtfu=1, funcat=5, funpcc=7, functa='1.02' where funcod=1");
    db.exec("update dme set funcon=0 where dmecod=1");
    calcular(1);
    EXPECT_EQ(txt("select count(*) from cal where calcod=1 and calesp=1"), linhas(1));
    for (const char* coluna : {"calccc", "calncc", "funtfu", "calcat", "emppcc"})
        EXPECT_EQ(txt(QString("select count(distinct %1) from cal where calcod=1").arg(coluna)), "1") << coluna;
    EXPECT_EQ(txt("select max(calccc) || ' ' || max(calncc) || ' ' || max(funtfu) || ' ' || max(calcat) "
                  "from cal where calcod=1"),
              "1.02 OFICINA 1 5");
    // The pay item's switches come along: the director's earnings count for INSS, as their items say.
    EXPECT_EQ(txt("select count(*) from cal c join pro p on p.empreg=1 and p.procod=c.calpro "
                  "where c.calcod=1 and (c.caliap<>p.proiap or c.calirf<>p.proirf or c.calfgt<>p.profgt)"),
              "0");
    EXPECT_NE(txt("select count(*) from cal where calcod=1 and caliap=1"), "0");
}

TEST_F(MonthlyCalculation, CalledWithBoundParametersInsideTheCallersTransaction) {
    funcionario(1, "3000");
    Connection c("calculo");
    c.open(db.settings());
    auto executar = [&] {
        c.ensureTransaction();
        QSqlQuery q(c.database());
        ASSERT_TRUE(q.prepare("execute procedure CALCULONORMAL (:emp, :cod, :mac, :esp)"));
        q.bindValue(":emp", 1);
        q.bindValue(":cod", 1);
        q.bindValue(":mac", QDate(2025, 6, 17)); // any day of the month stands for the month
        q.bindValue(":esp", 1);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    };
    executar();
    c.rollback();
    EXPECT_EQ(linhas(1), "0"); // nothing is committed by the procedure itself
    executar();
    c.commit();
    EXPECT_EQ(valor(1, 9005), "2746.59"); // 3,000.00 - 253.41; no tax after the simplified discount
}

// An item written with the worker's condition (the vacation's and the termination's engine) is the row that
// sp_gravarcalculos writes with the worker's values calc_gravaritem keeps, and its totals and bases follow
// in the same way, each write at once or waiting for the end: a second write of an item adds to its row,
// an empty name takes the pay item's, an item without a pay item has no name, a worker without an account
// leaves it empty, an item above 9002 brings no totals. Two databases arranged alike, one written each way,
// compare whole.
TEST_F(MonthlyCalculation, AnItemWrittenWithTheConditionIsTheStorageProceduresRow) {
    TempDatabase outro;
    for (const TempDatabase* d : {&db, &outro}) {
        if (d == &outro) {
            cadastrarempregadorcomtabelas2025(outro);
            outro.exec("update emp set empadq=40 where empcod=1");
        }
        monthlyEmployee(*d, 1, "3000", "2020-01-01");
        monthlyEmployee(*d, 2, "2500", "2020-01-01");
        d->exec("update fun set functa=null where funcod=1");
        d->exec("update fun set functa='1.02', funtfu=1, funcat=5 where funcod=2");
    }
    ASSERT_EQ(db.scalar("select count(*) from pro where procod=4321"), "0");
    const struct {
        int pro;
        const char* ref;
        const char* sre;
        const char* val;
        const char* nom;
        const char* periodo; // per, ipa
    } itens[] = {{9, "30", "", "1000", "", "1, '2024-01-01'"},
                 {37, "33.334", "%", "333.33", "UM TERCO DE FERIAS", "1, '2024-01-01'"},
                 {9, "30", "", "100.5", "", "1, '2024-01-01'"},
                 {5001, "7.5", "%", "75", "", "1, '2024-01-01'"},
                 {4321, "0", "", "50", "", "null, null"},
                 {9009, "0", "", "1333.33", "", "1, '2024-01-01'"}};
    // The engine's write, and the call of sp_gravarcalculos as calc_gravaritem made it, reading the values
    // it kept of the worker (calcitemfun, filled by a first write of the worker in the same transaction).
    auto gravar = [&](const TempDatabase& d, bool pelaprocedure, int cod, int esp, bool adiados) {
        QString bloco = "execute block as declare r integer; declare tfu integer; declare cat integer; "
                        "declare vem integer; declare tom integer; declare cau integer; declare fpd integer; "
                        "declare fpcc integer; declare cta varchar(30); declare ncc varchar(60); "
                        "declare planocentro integer; declare empreg integer; begin ";
        if (adiados) bloco += "r = rdb$set_context('USER_TRANSACTION', 'TOTAIS_ADIADOS', '1'); ";
        if (pelaprocedure)
            bloco += QString("execute procedure calc_gravaritem (1, %1, '2025-06-01', %2, 9999, 0, 0, '', 0, 0, 0, "
                             "0, 0, '', 1, '2024-01-01'); "
                             "delete from cal where calpro=9999; "
                             "select tfu, cat, vem, tom, cau, fpd, fpcc, cta, ncc, planocentro, empreg "
                             "from calcitemfun where emp=1 and cod=%1 and mac='2025-06-01' and pcc=0 "
                             "into :tfu, :cat, :vem, :tom, :cau, :fpd, :fpcc, :cta, :ncc, :planocentro, :empreg; ")
                         .arg(cod)
                         .arg(esp);
        for (const auto& i : itens) {
            const QString per = QString(i.periodo).section(',', 0, 0).trimmed();
            const QString ipa = QString(i.periodo).section(',', 1, 1).trimmed();
            if (pelaprocedure)
                bloco += QString("execute procedure sp_gravarcalculos (1, %1, '2025-06-01', %2, %3, 0, "
                                 "fn_referencia(%4), '%5', %6, 0, 0, 0, 0, 0, 1, '%7', "
                                 "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :tfu, 0, :fpcc, :cat, 0, 0, :planocentro, 0, 0, "
                                 ":cau, :fpd, 0, 0, :vem, :tom, 0, :cta, :ncc, coalesce(%8, 0), "
                                 "coalesce(%9, date '2025-06-01'), :empreg); ")
                             .arg(cod)
                             .arg(i.pro)
                             .arg(esp)
                             .arg(i.ref, i.sre, i.val, i.nom, per, ipa);
            else
                bloco += QString("execute procedure calc_gravaritem (1, %1, '2025-06-01', %2, %3, 0, %4, '%5', %6, "
                                 "0, 0, 0, 0, '%7', %8, 0, null); ")
                             .arg(cod)
                             .arg(esp)
                             .arg(i.pro)
                             .arg(i.ref, i.sre, i.val, i.nom, i.periodo);
        }
        if (adiados)
            bloco += "r = rdb$set_context('USER_TRANSACTION', 'TOTAIS_ADIADOS', null); "
                     "execute procedure sp_totaisadiados; ";
        d.exec(bloco + "end");
    };
    for (int cod : {1, 2}) {
        gravar(db, false, cod, 3, true);
        gravar(outro, true, cod, 3, true);
        gravar(db, false, cod, 1, false);
        gravar(outro, true, cod, 1, false);
    }
    const QStringList linhas = db.wholeRows("cal", "calemp=1");
    // Five items (two writes of one) and the three totals of each of the two periods written (the item
    // without a period is the month's), for each kind and worker.
    EXPECT_EQ(linhas.size(), 2 * 2 * (5 + 6));
    EXPECT_EQ(linhas, outro.wholeRows("cal", "calemp=1"));
    EXPECT_EQ(db.wholeRows("basefgts", "funemp=1"), outro.wholeRows("basefgts", "funemp=1"));
    EXPECT_EQ(db.scalar("select cast(calval as varchar(20)) from cal where calcod=1 and calesp=3 and calpro=9"),
              "1100.5000");
    EXPECT_EQ(db.scalar("select coalesce(calnom, '-') || '/' || coalesce(calccc, '-') from cal "
                        "where calcod=1 and calesp=3 and calpro=4321"),
              "-/-");
}

} // namespace

// The reference as the payslip shows it.
TEST(CalculatedItemReference, IsTheNumberWithADecimalCommaAtLeastSixWide) {
    TempDatabase db;
    const struct {
        const char* valor;
        const char* texto;
    } casos[] = {{"30", "[ 30,00]"},
                 {"8.4512", "[  8,45]"},
                 {"146.665", "[146,67]"},
                 {"1234.5", "[1.234,50]"},
                 {"1234567.891", "[1.234.567,89]"},
                 {"-2.5", "[ -2,50]"},
                 {"0", "[]"},
                 {"null", "[]"}};
    for (const auto& c : casos)
        EXPECT_EQ(
            db.scalar(QString("select '[' || fn_referencia (%1) || ']' from rdb$database").arg(c.valor)),
            c.texto)
            << c.valor;
}

// An item written by the calculation carries the same reference text as fn_referencia gives, on both
// sides of where calc_gravaritem writes the text itself (positive, rounding under a thousand): the
// rounding to a thousand, what rounds to zero, negatives, thousands points; six wide, and five wide as
// the rates are written (a text wider than that stays whole).
TEST(CalculatedItemReference, AWrittenItemCarriesTheReferenceAsThePayslipShowsIt) {
    TempDatabase db;
    const struct {
        const char* valor;
        int largura;
        const char* texto;
    } casos[] = {{"30", 6, " 30,00"},       {"8.4512", 6, "  8,45"},    {"146.665", 6, "146,67"},
                 {"999.994", 6, "999,99"},  {"999.995", 6, "1.000,00"}, {"1000", 6, "1.000,00"},
                 {"0.005", 6, "  0,01"},    {"0.004", 6, "  0,00"},     {"0.0001", 6, "  0,00"},
                 {"0.5", 6, "  0,50"},      {"1234.5", 6, "1.234,50"},  {"-2.5", 6, " -2,50"},
                 {"-0.004", 6, " -0,00"},   {"-999.99", 6, "-999,99"},  {"100", 6, "100,00"},
                 {"8.4512", 5, " 8,45"},    {"11.6666", 5, "11,67"},    {"99.994", 5, "99,99"},
                 {"99.995", 5, "100,00"},   {"146.665", 5, "146,67"},   {"999.995", 5, "1.000,00"},
                 {"0.004", 5, " 0,00"},     {"-2.5", 5, "-2,50"},       {"0", 5, ""}};
    int item = 0;
    for (const auto& c : casos) {
        ++item;
        db.exec(QString("execute procedure calc_gravaritem (1, 1, '2025-06-01', 1, %1, 0, %2, 'D', 1, 0, 0, 0, 1, "
                        "'x'%3)")
                    .arg(item)
                    .arg(c.valor, c.largura == 6 ? QString() : QString(", null, null, null, null, null, %1")
                                                                    .arg(c.largura)));
        const QString escrito = db.scalar(QString("select calref from cal where calpro = %1").arg(item));
        EXPECT_EQ(escrito, c.texto) << c.valor << " " << c.largura;
        EXPECT_EQ(escrito, db.scalar(QString("select fn_referencia (%1, %2) from rdb$database")
                                         .arg(c.valor)
                                         .arg(c.largura)))
            << c.valor << " " << c.largura;
    }
}

// The vacation's text of days and rates is fn_referencia's without width, on both sides of where it writes
// the text itself (positive, rounding under a thousand), and "0,00" for what rounds to nothing.
TEST(CalculatedItemReference, TheVacationsDaysAndRatesReadAsTheReference) {
    TempDatabase db;
    const struct {
        const char* valor;
        const char* texto;
    } casos[] = {{"30", "30,00"},        {"8.4512", "8,45"},     {"33.334", "33,33"},  {"146.665", "146,67"},
                 {"999.994", "999,99"}, {"999.995", "1.000,00"}, {"1234.5", "1.234,50"}, {"0.005", "0,01"},
                 {"0.5", "0,50"},       {"-2.5", "-2,50"},      {"-999.99", "-999,99"}, {"0.004", "0,00"},
                 {"-0.004", "0,00"},    {"0", "0,00"},          {"null", "0,00"}};
    for (const auto& c : casos) {
        const QString texto = db.scalar(QString("select fn_textodias (%1) from rdb$database").arg(c.valor));
        EXPECT_EQ(texto, c.texto) << c.valor;
        if (QString(c.texto) != "0,00")
            EXPECT_EQ(texto, db.scalar(QString("select fn_referencia (%1, 0) from rdb$database").arg(c.valor)))
                << c.valor;
    }
}

namespace {

// A director's pro-labore is the other contributors' INSS base of basefgts (binssout), which SEFIP
// declares for his category 11, not the employees' (binss). By hand: 12,000.00 of pro-labore (item 48),
// 11 % up to the ceiling 8,157.41 = 897.32, no FGTS; the employee beside him keeps his base in binss.
TEST_F(MonthlyCalculation, ADirectorsProLaboreIsTheOtherContributorsBase) {
    funcionario(1, "12000");
    funcionario(2, "3000");
    db.exec("update fun set funtfu=1, funcat=11, cateso='722' where funcod=1");
    db.exec("update dme set funtfu=1, funcat=11 where dmecod=1");
    calcular(1);
    calcular(2);
    EXPECT_EQ(valor(1, 48), "12000.00");
    EXPECT_EQ(valor(1, 5001), "897.32");
    EXPECT_EQ(valor(1, 9006), "0.00");
    const QString bases = "select cast (binss as numeric (18,2)) || '/' || cast (binssout as numeric (18,2)) || "
                          "'/' || cast (bfgts as numeric (18,2)) from basefgts where funemp=1 and funcod=%1 and "
                          "funmac='2025-06-01' and funesp=1";
    EXPECT_EQ(txt(bases.arg(1)), "0.00/12000.00/0.00");
    EXPECT_EQ(txt(bases.arg(2)), "3000.00/0.00/3000.00");
}

// The totals read the worker's items in one pass (the totals, the six bases, the bases a rule wrote and
// basefgts's sums); they read them in four statements and a procedure. A month of varied workers is
// calculated with calc_totais as it is and again with its former text: every row of cal and basefgts is
// the same, column by column. The cases: 1 a plain salary; 2 a high salary with two income-tax dependants
// (9048 off bases 9020 and 9021); 3 the minimum wage with two children (99, base 9030); 4 overtime typed
// with its weekly rest (1500, which has no pay item: its bases follow item 500's); 5 the advance, then the
// month deducting it (9002 in the deductions); 6 an item typed that is illustrative (it counts in no
// total but in its bases); 7 and 8 the 13th's two instalments (9015, 9016 and the 13th's INSS base); 9 a
// worker whose income-tax base a typed entry already wrote (9020 is not written again).
TEST_F(MonthlyCalculation, TheTotalsOfOnePassLeaveTheRowsOfTheFormerTotals) {
    sequencia({1, 500, 31, 73, 5012, 5001, 5004, 5002, 5022, 99, 5028, 98, 9020});
    const QStringList meses{"2025-06-01", "2025-11-01", "2025-12-01"};
    const char* salarios[] = {"3000", "10000", "1518", "2500", "4000", "5000", "3000", "3000", "7000"};
    for (int cod = 1; cod <= 9; ++cod)
        funcionario(cod, salarios[cod - 1], "2020-01-01", cod == 3 ? 2 : 0, cod == 2 ? 2 : 0, meses);
    digitar(4, 500, "dighrs", "10");
    db.exec("update dme set dmepds = 20 where dmeemp = 1 and dmecod = 4");
    db.exec("update pro set proesp = 1 where empreg = 1 and procod = 73");
    digitar(6, 73, "digval", "200");
    digitar(9, 9020, "digval", "1234.56");
    auto linhas = [&](const QString& tabela, const QString& filtro) { return db.wholeRows(tabela, filtro); };
    auto resultado = [&] {
        for (int cod = 1; cod <= 9; ++cod) {
            if (cod == 5) calcular(cod, 2);
            if (cod == 7 || cod == 8) {
                calcular(cod, 5, "2025-11-01");
                if (cod == 8) calcular(cod, 6, "2025-12-01");
            }
            calcular(cod);
        }
        return linhas("cal", "calemp = 1") + linhas("basefgts", "funemp = 1");
    };
    const QStringList agora = resultado();
    // The cases reach what the totals take apart.
    EXPECT_NE(valor(2, 9048), "0.00");
    EXPECT_NE(valor(3, 9030), "0.00");
    EXPECT_NE(valor(4, 1500), "0.00");
    EXPECT_NE(valor(5, 9002), "0.00");
    EXPECT_EQ(valor(6, 73), "200.00");
    EXPECT_EQ(valor(6, 9003), "5000.00");
    EXPECT_NE(valor(8, 9016, 6, "2025-12-01"), "0.00");
    EXPECT_EQ(valor(9, 9020), "1234.56");
    db.exec(R"sql(CREATE OR ALTER PROCEDURE calc_basesdostotais_anterior (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
RETURNS (b9011 NUMERIC(18,4), b9012 NUMERIC(18,4), b9020 NUMERIC(18,4), b9021 NUMERIC(18,4),
         b9023 NUMERIC(18,4), b9030 NUMERIC(18,4))
AS
DECLARE dep NUMERIC(18,4);
BEGIN
  SELECT COALESCE(SUM(v * p.proiap), 0), COALESCE(SUM(v * p.proidt), 0),
         COALESCE(SUM(v * IIF(p.procdc = 12, 0, p.proirf)), 0),
         COALESCE(SUM(v * IIF(:esp = 4, p.prordr,
                              IIF(:esp = 6 AND c.calpro IN (5010, 5044, 5045, 5046), 1, p.proird))), 0),
         COALESCE(SUM(v * IIF(:esp = 3 AND c.calpro IN (5001, 5042), 1, p.proife)), 0),
         COALESCE(SUM(v * p.prosfa), 0)
  FROM (SELECT calemp, calpro, calval * IIF(calpro > 5000, -1, 1) AS v FROM cal
        WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro < 9000) c
  JOIN emp e ON e.empcod = c.calemp
  LEFT JOIN pro r ON r.empreg = e.empreg AND r.procod = c.calpro
  JOIN pro p ON p.empreg = e.empreg
   AND p.procod = COALESCE(r.procod, IIF(c.calpro BETWEEN 1001 AND 1999, c.calpro - 1000, c.calpro))
  INTO :b9011, :b9012, :b9020, :b9021, :b9023, :b9030;
  SELECT COALESCE(SUM(calval), 0) FROM cal
  WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp AND calpro = 9048
  INTO :dep;
  b9020 = b9020 - dep;
  b9021 = b9021 - dep;
  IF (esp = 3) THEN b9023 = b9023 - dep;
  SUSPEND;
END
)sql");
    db.exec(R"sql(CREATE OR ALTER PROCEDURE calc_totais (emp INTEGER, cod INTEGER, mac DATE, esp INTEGER)
AS
DECLARE pcc INTEGER;
DECLARE tfu SMALLINT;
DECLARE rpp SMALLINT;
DECLARE adiantamento NUMERIC(18,4) = 0;
DECLARE proventos NUMERIC(18,4);
DECLARE descontos NUMERIC(18,4);
DECLARE base INTEGER;
DECLARE valor NUMERIC(18,4);
DECLARE binss NUMERIC(18,4);
DECLARE binss13 NUMERIC(18,4);
DECLARE binssout NUMERIC(18,4);
DECLARE bfgts NUMERIC(18,4);
DECLARE bfgts13 NUMERIC(18,4);
DECLARE b9020 NUMERIC(18,4);
DECLARE b9021 NUMERIC(18,4);
DECLARE b9023 NUMERIC(18,4);
DECLARE b9030 NUMERIC(18,4);
DECLARE e9011 SMALLINT;
DECLARE e9012 SMALLINT;
DECLARE e9020 SMALLINT;
DECLARE e9021 SMALLINT;
DECLARE e9023 SMALLINT;
DECLARE e9030 SMALLINT;
DECLARE vinss NUMERIC(18,4);
DECLARE vinss13 NUMERIC(18,4);
DECLARE salmat NUMERIC(18,4);
DECLARE sfamilia NUMERIC(18,4);
DECLARE i INTEGER;
BEGIN
  SELECT funpcc, funtfu, COALESCE(funrpp, 0) FROM fun WHERE funemp = :emp AND funcod = :cod INTO :pcc, :tfu, :rpp;
  IF (esp = 1) THEN
  BEGIN
    SELECT total FROM calc_totalitem (:emp, :cod, :mac, 2, 9005) INTO :adiantamento;
    IF (adiantamento > 0 AND NOT EXISTS (SELECT 1 FROM cal WHERE calemp = :emp AND calcod = :cod
                                           AND calmac = :mac AND calesp = 1 AND calpro = 9002)) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, 1, 9002, :pcc, 0, '', :adiantamento, 0, 0, 0, 0, '');
  END
  SELECT COALESCE(SUM(IIF(c.calpro <= 5000, c.calval, 0)), 0),
         COALESCE(SUM(IIF(c.calpro > 5000, c.calval, 0)), 0)
  FROM cal c
  JOIN emp e ON e.empcod = c.calemp
  LEFT JOIN pro p ON p.empreg = e.empreg AND p.procod = c.calpro
  WHERE c.calemp = :emp AND c.calcod = :cod AND c.calmac = :mac AND c.calesp = :esp
    AND (c.calpro < 9000 OR c.calpro = 9002)
    AND COALESCE(CASE WHEN :tfu = 8 THEN p.procsp WHEN :tfu = 3 THEN p.profav ELSE p.proesp END, 0) = 0
  INTO :proventos, :descontos;
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9003, 0, 0, '', :proventos, 0, 0, 0, 2,
                                     'TOTAL DE PROVENTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9004, 0, 0, '', :descontos, 0, 0, 0, 2,
                                     'TOTAL DE DESCONTOS');
  EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, 9005, 0, 0, '', :proventos - :descontos, 0, 0, 0, 2,
                                     'LIQUIDO A RECEBER');

  -- Bases the payslip and the other calculations read, unless a rule already wrote them. The items
  -- written here are bases themselves, which no base sums, so the worker's items are summed once.
  SELECT b9011, b9012, b9020, b9021, b9023, b9030 FROM calc_basesdostotais_anterior (:emp, :cod, :mac, :esp)
  INTO :binss, :binss13, :b9020, :b9021, :b9023, :b9030;
  -- Which of those bases a rule wrote, in one read of the worker's base rows (writing one base here
  -- changes no other's answer).
  SELECT COALESCE(MAX(IIF(calpro = 9011, 1, 0)), 0), COALESCE(MAX(IIF(calpro = 9012, 1, 0)), 0),
         COALESCE(MAX(IIF(calpro = 9020, 1, 0)), 0), COALESCE(MAX(IIF(calpro = 9021, 1, 0)), 0),
         COALESCE(MAX(IIF(calpro = 9023, 1, 0)), 0), COALESCE(MAX(IIF(calpro = 9030, 1, 0)), 0)
  FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
    AND calpro IN (9011, 9012, 9020, 9021, 9023, 9030)
  INTO :e9011, :e9012, :e9020, :e9021, :e9023, :e9030;
  i = 1;
  WHILE (i <= 6) DO
  BEGIN
    base = DECODE(i, 1, 9011, 2, 9012, 3, 9020, 4, 9021, 5, 9023, 9030);
    valor = DECODE(i, 1, binss, 2, binss13, 3, b9020, 4, b9021, 5, b9023, b9030);
    IF (valor > 0 AND DECODE(i, 1, e9011, 2, e9012, 3, e9020, 4, e9021, 5, e9023, e9030) = 0) THEN
      EXECUTE PROCEDURE calc_gravaritem (:emp, :cod, :mac, :esp, :base, :pcc, 0, '', :valor, 0, 0, 0, 2, '');
    i = i + 1;
  END

  -- The contribution bases and amounts of basefgts, each the sum of its item, in one read.
  SELECT COALESCE(SUM(IIF(calpro = 9014, calval, 0)), 0),
         COALESCE(SUM(IIF(calpro = IIF(:esp = 6, 9016, 9015), calval, 0)), 0),
         COALESCE(SUM(IIF(calpro = 5001, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 5004, calval, 0)), 0),
         COALESCE(SUM(IIF(calpro = 6, calval, 0)), 0), COALESCE(SUM(IIF(calpro = 99, calval, 0)), 0)
  FROM cal WHERE calemp = :emp AND calcod = :cod AND calmac = :mac AND calesp = :esp
    AND calpro IN (6, 99, 5001, 5004, 9014, 9015, 9016)
  INTO :bfgts, :bfgts13, :vinss, :vinss13, :salmat, :sfamilia;
  -- A director's, self-employed worker's or carrier's base is the other contributors' (binssout), which
  -- SEFIP declares for categories 05, 11, 13 and 15 and the summary keeps apart from the employees'.
  binssout = IIF(tfu IN (1, 4, 5), binss, 0);
  UPDATE OR INSERT INTO basefgts (funemp, funcod, funmac, funesp, funpcc, funtfu, funrpp, binss, binss13, bfgts,
                                  bfgts13, vinss, vinss13, salmat, sfamilia, binssout)
  VALUES (:emp, :cod, :mac, :esp, :pcc, :tfu, :rpp, :binss - :binssout, :binss13, :bfgts, :bfgts13, :vinss,
          :vinss13, :salmat, :sfamilia, :binssout)
  MATCHING (funemp, funcod, funmac, funesp);
END
)sql");
    const QStringList antes = resultado();
    EXPECT_GT(antes.size(), 120);
    EXPECT_EQ(agora, antes);
}

} // namespace

#include "calc/engine/item_routines.h"
#include "tests/calc/engine/engine_fixture.h"

#include <gtest/gtest.h>

// The engine's pay-item routines and the monthly calculation reach the same rules: each case runs one
// worker through the engine's walk (executarsequencia, kind 1) and a twin through CALCULONORMAL, and
// checks the hand-worked items of both. Figures from the 2025 tables of tests/support/payroll_fixtures.h.
namespace {

class EngineRules : public EngineTest {
protected:
    // Worker cod through the engine and cod + 100 through CALCULONORMAL, both monthly employees on the
    // salary; `ajuste` runs on both before the calculation (an SQL with %1 for the worker's code).
    void calcularambos(int cod, const QString& salario, const QStringList& ajustes = {},
                       const QString& admissao = "2020-01-01", int filhos = 0) {
        for (int c : {cod, cod + 100}) {
            monthlyEmployee(db, c, salario, admissao, {"2025-06-01"}, filhos);
            for (const QString& a : ajustes)
                db.exec(a.arg(c));
        }
        preparar(cod);
        executarsequencia(1, 1, cod, competencia, QDate(), Money::fromInt(30), Money(), Money(), Money(),
                          Money());
        calculonormal(cod + 100);
    }
    // The item's value with two decimals in both callers, "engine / CALCULONORMAL", "-" when absent.
    std::string ambos(int cod, int pro) {
        auto v = [&](int c) {
            const QString i = item(c, pro, 1);
            return i.isEmpty() ? QString("-") : i.section('|', 0, 0);
        };
        return (v(cod) + " / " + v(cod + 100)).toStdString();
    }
};

TEST_F(EngineRules, InssOnTheBandsAndAtTheCeiling) {
    // 3,000.00: 113.85 + 114.8292 + 24.7344 = 253.41 (see the walk test). At the ceiling 8,157.41:
    // 113.85 + 114.8292 + (4,190.83 - 2,793.88) x 12 % = 167.634 + (8,157.41 - 4,190.83) x 14 % = 555.3212,
    // 951.6344, so 951.63, and no 9009; above it (10,000.00) the same 951.63 and 9009 = the ceiling.
    sequencia({1, 5001});
    calcularambos(11, "3000.00");
    EXPECT_EQ(ambos(11, 5001), "253,41 / 253,41");
    EXPECT_EQ(ambos(11, 9009), "- / -");
    calcularambos(12, "8157.41");
    EXPECT_EQ(ambos(12, 5001), "951,63 / 951,63");
    EXPECT_EQ(ambos(12, 9009), "- / -");
    calcularambos(13, "10000.00");
    EXPECT_EQ(ambos(13, 5001), "951,63 / 951,63");
    EXPECT_EQ(ambos(13, 9009), "8157,41 / 8157,41");
}

TEST_F(EngineRules, ATaxEqualToTheMinimumIsNotWithheld) {
    // INSS stays below the simplified discount of 607.20, which then replaces the deductions: the base is
    // the salary less 607.20. 3,169.30 - 607.20 = 2,562.10 x 7.5 % - 182.16 = 9.9975, 10.00 = indmir: not
    // withheld. 3,170.00 - 607.20 = 2,562.80 x 7.5 % - 182.16 = 10.05: withheld.
    sequencia({1, 5001, 5002});
    calcularambos(21, "3169.30");
    EXPECT_EQ(ambos(21, 5002), "- / -");
    calcularambos(22, "3170.00");
    EXPECT_EQ(ambos(22, 5002), "10,05 / 10,05");
}

TEST_F(EngineRules, AlimonyOnTheMinimumWageWithoutDeductions) {
    // 30 % of a minimum wage of 1,000.00 "SEM DESCONTOS": 300.00; in the first 13th instalment (kind 5)
    // half of it, 150.00.
    db.exec("update ime set indsal=1000");
    sequencia({1, 5010});
    calcularambos(
        31, "3000.00",
        {"insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, %1, 30, 0, 1, 1)"});
    EXPECT_EQ(ambos(31, 5010), "300,00 / 300,00");
    calcularpensao(5, 5, 0, competencia, competencia);
    EXPECT_EQ(item(31, 5010, 5).section('|', 0, 0).toStdString(), "150,00");
}

TEST_F(EngineRules, FamilyAllowanceOfTheDaysBetweenAdmissionAndDismissal) {
    // Admitted on 10 June, dismissed on 20 June (termination in progress, condition 83), one child, a
    // 30-day month: D = 30 - 10 + 1 + 20 - 30 = 11 days of the quota 65.00: 65 x 11 / 30 = 23.8333, 23.83.
    sequencia({1, 99});
    calcularambos(41, "1500.00",
                  {"update fun set funcon=83, resafa='2025-06-20' where funemp=1 and funcod=%1",
                   "insert into fde (fdeemp, fdecod, fdenum, fdenom, fdepar, fdenct, fdeins) "
                   "values (1, %1, 1, 'FILHO', 1, '2020-03-01', 1)"},
                  "2025-06-10", 1);
    EXPECT_EQ(ambos(41, 99), "23,83 / 23,83");
}

TEST_F(EngineRules, AlimonyOnSeveralTaxBasesSolvesOnTheTaxAsWithheld) {
    // June 2025 under a reduction of the competence as the law gives it from 2026 (tax cancelled for an
    // income up to 5,000.00). Salary 4,500.00 (INSS 439.60, see the alimony cases of the rule tests) and
    // 3,000.00 of vacation-allowance difference typed in the month (item 24, vacation tax base only), so
    // there are two tax bases: the month's 9020 = 4,500.00 - 439.60 = 4,060.40 and the vacation's 9023 =
    // 3,000.00. The alimony is 10 % of the salary, "INSS - IRF".
    //   On the table alone the band walk settles the vacation base in the 7.5 % band and the month's in the
    //   15 % band: A = (4,060.40 - 609.06 + 394.16 - 225.00 + 182.16) x 10 % / (1 - 22.5 % x 10 %) = 389.02.
    //   As withheld both taxes are cancelled by the reduction (the month's income 4,500.00 and the
    //   vacation's 3,000.00 are below 5,000.00), so A = 10 % x (4,500.00 - 439.60) = 406.04, and no 5002.
    db.exec("insert into irr (irrmac, irrisn, irrlim, irrcon, irrfat) "
            "values ('2025-06-01', 5000, 7350, 978.62, 0.133145)");
    sequencia({1, 24, 5001, 5010, 5002});
    calcularambos(
        61, "4500.00",
        {"insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, %1, 10, 1, 0, 1)",
         "insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
         "values (1, %1, '2025-06-01', 1, 24, 3000)"});
    EXPECT_EQ(ambos(61, 24), "3000,00 / 3000,00");
    EXPECT_EQ(ambos(61, 5001), "439,60 / 439,60");
    EXPECT_EQ(ambos(61, 5010), "406,04 / 406,04");
    EXPECT_EQ(ambos(61, 5002), "- / -");
}

TEST_F(EngineRules, VacationAndThirteenthTaxesInTheVacationAndTheTermination) {
    // The engine's walk (worker cod) and the database's, as the termination runs it (cod + 100), in June
    // 2025 on the sequence 5003, 5022:
    //   kind 3, 4,000.00 of vacation pay and no legal deduction, so the simplified discount: (4,000.00 -
    //   607.20) x 15 % - 394.16 = 114.76 of 5003;
    //   kind 4, an enjoyment from May to June (no vacation pay of kind 3 in June): June's 2,000.00 of
    //   vacation pay and May's vacation base of 2,000.00 make 4,000.00, the same 114.76 less nothing
    //   withheld in May; the 13th salary's base 9022 = 3,000.00 of 4001 less 253.41 of 5004 = 2,746.59,
    //   2,746.59 x 7.5 % - 182.16 = 23.8343, 5022 = 23.83.
    sequencia({5003, 5022});
    const struct {
        int cod, esp;
        const char *irfferias, *base13, *irf13;
    } casos[] = {{51, 3, "114,76", "-", "-"}, {52, 4, "114,76", "2746,59", "23,83"}};
    auto linha = [&](int c, const char* mes, int esp, int pro, const char* valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, ferper) "
                        "values (1, %1, '%2', %3, %4, %5, 0)")
                    .arg(c)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esp);
        for (int c : {caso.cod, caso.cod + 100}) {
            monthlyEmployee(db, c, "3000.00", "2020-01-01", {"2025-06-01"});
            if (caso.esp == 3) {
                linha(c, "2025-06-01", 3, 9, "4000");
            } else {
                db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa, cfrmic1, cfrmfc1) "
                                "values (1, %1, '2024-05-01', '2025-04-30', '2025-05-01', '2025-06-01')")
                            .arg(c));
                linha(c, "2025-05-01", 1, 9023, "2000");
                linha(c, "2025-06-01", 4, 9, "2000");
                linha(c, "2025-06-01", 4, 4001, "3000");
                linha(c, "2025-06-01", 4, 5004, "253.41");
            }
        }
        preparar(caso.cod);
        executarsequencia(caso.esp, caso.esp, caso.cod, competencia, QDate(), m("30"), Money(), Money(),
                          Money(), Money());
        Dataset q(tdm.zco);
        q.setSql("execute procedure calcularsequencia (1, :esp, :esp, :cod, :mac, null, 30, 0, 0, 0, 0)");
        q.setParam("esp", caso.esp);
        q.setParam("cod", caso.cod + 100);
        q.setParam("mac", competencia);
        q.exec();
        auto ambas = [&](int pro) {
            auto v = [&](int c) {
                const QString i = item(c, pro, caso.esp);
                return i.isEmpty() ? QString("-") : i.section('|', 0, 0);
            };
            return (v(caso.cod) + " / " + v(caso.cod + 100)).toStdString();
        };
        EXPECT_EQ(ambas(5003), caso.irfferias + std::string(" / ") + caso.irfferias);
        EXPECT_EQ(ambas(9022), caso.base13 + std::string(" / ") + caso.base13);
        EXPECT_EQ(ambas(5022), caso.irf13 + std::string(" / ") + caso.irf13);
    }
}

// The complementary termination as the program runs it: condition 95, the sequence under kind 1, the
// items in rco at the competence (June 2025). Dismissed in May, whose termination (kind 4) had the 13th's
// base 9022 = 2,746.59 and withheld 23.83 of 5022; the complement adds 1,000.00 of 13th (4001) less its
// INSS 100.00 (5004): 9022 = 900.00 is written, and the 13th is taxed whole, 2,746.59 + 900.00 = 3,646.59
// x 15 % - 394.16 = 152.83, less the 23.83 withheld: 5022 = 129.00.
TEST_F(EngineRules, TheComplementaryTerminationTaxesTheWhole13thLessWhatTheTerminationWithheld) {
    sequencia({5022});
    monthlyEmployee(db, 54, "3000.00", "2020-01-01", {"2025-05-01", "2025-06-01"});
    db.exec("update fun set funcon=95, resmcr='2025-05-01' where funemp=1 and funcod=54");
    for (const auto& [pro, valor] : {std::pair{9022, "2746.59"}, std::pair{5022, "23.83"}})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (1, 54, '2025-05-01', 4, %1, %2)")
                    .arg(pro)
                    .arg(valor));
    for (const auto& [pro, valor] : {std::pair{4001, "1000"}, std::pair{5004, "100"}})
        db.exec(QString("insert into rco (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (1, 54, '2025-06-01', 1, %1, %2)")
                    .arg(pro)
                    .arg(valor));
    preparar(54);
    atual().tipodecalculo = 7;
    executarsequencia(1, 1, 54, competencia, QDate(), m("30"), Money(), Money(), Money(), Money());
    atual().tipodecalculo = 1;
    EXPECT_EQ(item(54, 9022, 1, "rco").section('|', 0, 0).toStdString(), "900,00");
    EXPECT_EQ(item(54, 5022, 1, "rco").section('|', 0, 2).toStdString(), "129,00|%|15,00");
    EXPECT_EQ(linhas("cal", 54), 2); // the termination's own rows only
}

TEST_F(EngineRules, TheComplementaryTerminationTaxesThe13thOnBase9022AndTakesOnlyATypedVacationTax) {
    // Condition 95, kind 7, at the competence June 2025 in rco: the 13th salary's base 9022 = 3,000.00 of
    // 4001 less 253.41 of 5004 = 2,746.59 gives 5022 = 23.83 (as in the termination); the vacation tax is
    // no rule of kind 7, so 5003 is only what was typed for it, 50.00.
    sequencia({5003, 5022});
    monthlyEmployee(db, 53, "3000.00", "2020-01-01", {"2025-06-01"});
    db.exec("update fun set funcon=95 where funemp=1 and funcod=53");
    for (const auto& [pro, valor] : {std::pair{4001, "3000"}, std::pair{5004, "253.41"}})
        db.exec(QString("insert into rco (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (1, 53, '2025-06-01', 7, %1, %2)")
                    .arg(pro)
                    .arg(valor));
    digitar(53, 5003, "digval", "50", 7);
    preparar(53);
    executarsequencia(7, 7, 53, competencia, QDate(), m("30"), Money(), Money(), Money(), Money());
    EXPECT_EQ(item(53, 9022, 7, "rco").section('|', 0, 0).toStdString(), "2746,59");
    EXPECT_EQ(item(53, 5022, 7, "rco").section('|', 0, 0).toStdString(), "23,83");
    EXPECT_EQ(item(53, 5003, 7, "rco").section('|', 0, 0).toStdString(), "50,00");
    EXPECT_EQ(linhas("cal", 53), 0);
}

} // namespace

#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// The pay-item rules as both callers run them: the monthly calculation (calculonormal, with the rules'
// first arguments only) and the program's engine, which adds where the items go (the enjoyment period of
// a vacation, the worker's condition, the competence of a complementary termination). Figures are worked
// by hand from the fixture's 2025 tables (tests/support/payroll_fixtures.h): INSS 7.5 / 9 / 12 / 14 % up
// to 1,518.00 / 2,793.88 / 4,190.83 / 8,157.41; income tax exempt up to 2,428.80, then 7.5 % less 182.16
// up to 2,826.65, 15 % less 394.16 up to 3,751.05, 22.5 % less 675.49 up to 4,664.68, 27.5 % less 908.73;
// simplified discount 607.20; minimum tax 10.00; family allowance 65.00 up to 1,906.04.
namespace {

class ItemRuleRouting : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override { cadastrarempregadorcomtabelas2025(db); }

    void sequencia(std::initializer_list<int> codigos) {
        db.exec("delete from scm where empreg=1");
        int seq = 0;
        for (int c : codigos)
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    }

    void funcionario(int cod, const QString& salario, const QString& mes = "2025-06-01",
                     const QString& admissao = "2020-01-01", int filhos = 0) {
        monthlyEmployee(db, cod, salario, admissao, {mes}, filhos);
    }

    void calcular(int cod, const QString& mes = "2025-06-01", int esp = 1) {
        db.exec(QString("execute procedure calculonormal (1, %1, '%2', %3)").arg(cod).arg(mes).arg(esp));
    }

    // A calculated item put in place, as an earlier step of the calculation writes it.
    void item(const QString& tabela, int cod, const QString& mes, int esp, int pro, const QString& valor,
              int per = 0, const QString& ipa = "null") {
        db.exec(QString("insert into %1 (calemp, calcod, calmac, calesp, calpro, calval, ferper, feripa) "
                        "values (1, %2, '%3', %4, %5, %6, %7, %8)")
                    .arg(tabela)
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor)
                    .arg(per)
                    .arg(ipa == "null" ? ipa : "'" + ipa + "'"));
    }

    // Amounts with two decimals as text; "0.00" when nothing matches.
    std::string soma(const QString& tabela, int cod, int pro, const QString& mes, int esp,
                     const QString& filtro = QString()) {
        return db
            .scalar(
                QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                        "from %1 where calemp=1 and calcod=%2 and calmac='%3' and calesp=%4 and calpro=%5 %6")
                    .arg(tabela)
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(filtro))
            .toStdString();
    }
    std::string valor(int cod, int pro, const QString& mes = "2025-06-01", int esp = 1) {
        return soma("cal", cod, pro, mes, esp);
    }
    std::string txt(const QString& sql) { return db.scalar(sql).toStdString(); }
    int contar(const QString& sql) { return db.scalar(sql).toInt(); }
};

// INSS by bands: 3,000.00 pays 113.85 + (2,793.88 - 1,518.00) x 9 % = 114.8292 + (3,000.00 - 2,793.88) x
// 12 % = 24.7344, 253.4136 -> 253.41, an effective rate of 8.447 % shown five wide as " 8,45". At the
// ceiling 8,157.41 the contribution is the maximum 951.6344 -> 951.63 (+ 167.634 + 555.3212 for the third
// and fourth bands) and no contribution salary is written; above it 9009 carries the ceiling.
TEST_F(ItemRuleRouting, InssByBandsInTheMonthlyCalculation) {
    sequencia({1, 5001});
    const struct {
        const char *salario, *inss, *teto;
    } casos[] = {{"3000", "253.41", "0.00"}, {"8157.41", "951.63", "0.00"}, {"9000", "951.63", "8157.41"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.salario);
        funcionario(++cod, c.salario);
        calcular(cod);
        EXPECT_EQ(valor(cod, 5001), c.inss);
        EXPECT_EQ(valor(cod, 9009), c.teto);
    }
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=5001"), " 8,45%");
}

// The engine's vacation (kind 3) reads and writes one enjoyment period: the period's 2,250.00 + 750.00 make
// the base of 3,000.00 (another period's 1,000.00 stays out), so 5001 = 253.41 lands in period 1 and the
// period's totals follow the write (9004 = 253.41, 9005 = 3,000.00 - 253.41 = 2,746.59).
TEST_F(ItemRuleRouting, InssOfAVacationPeriodFromTheEngine) {
    funcionario(1, "3000", "2025-07-01");
    item("cal", 1, "2025-07-01", 3, 9, "2250", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 3, 37, "750", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 3, 9, "1000", 2, "2023-07-01");
    db.exec("execute procedure calc_inss (1, 1, '2025-07-01', 3, 3, 1, '2024-07-01', 0, '2025-07-01')");
    const QString periodo = "and ferper=1 and feripa='2024-07-01'";
    EXPECT_EQ(soma("cal", 1, 5001, "2025-07-01", 3, periodo), "253.41");
    EXPECT_EQ(soma("cal", 1, 5001, "2025-07-01", 3, "and ferper=2"), "0.00");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=5001"), " 8,45%");
    EXPECT_EQ(soma("cal", 1, 9004, "2025-07-01", 3, periodo), "253.41");
    EXPECT_EQ(soma("cal", 1, 9005, "2025-07-01", 3, periodo), "2746.59");
}

// A dismissal in the month of a vacation: July 2025, 20 days enjoyed from the 1st (2,000.00 + 1/3 666.67,
// INSS 217.23 withheld on the vacation receipt) and 10 days of salary, 1,000.00, in the termination. The
// bands apply to both, as in the month's payroll: INSS on 3,666.67 = 113.85 + 114.8292 + 872.79 x 12 % =
// 333.41, less 217.23 = 116.18 (75.00 on the 1,000.00 alone).
TEST_F(ItemRuleRouting, InssOfATerminationInTheMonthOfAVacation) {
    funcionario(1, "3000", "2025-07-01");
    item("cal", 1, "2025-07-01", 3, 9, "2000", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 3, 37, "666.67", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 3, 5001, "217.23", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 4, 1, "1000");
    db.exec("execute procedure calc_inss (1, 1, '2025-07-01', 4, 4)");
    EXPECT_EQ(valor(1, 5001, "2025-07-01", 4), "116.18");
}

// A worker in complementary termination (condition 95) keeps his items in rco at the competence: the
// complementary salary of 3,000.00 written there for July gives 5001 = 253.41 in rco at July, although the
// calculation's month is June and cal holds 5,000.00 of June under kind 7; the total of the item reads rco
// at the competence.
TEST_F(ItemRuleRouting, ComplementaryTerminationWritesAndReadsRcoAtTheCompetence) {
    funcionario(1, "3000");
    db.exec("update fun set funcon=95 where funcod=1");
    item("rco", 1, "2025-07-01", 7, 1, "3000");
    item("cal", 1, "2025-06-01", 7, 1, "5000");
    db.exec("execute procedure calc_inss (1, 1, '2025-06-01', 7, 7, 0, null, 95, '2025-07-01')");
    EXPECT_EQ(soma("rco", 1, 5001, "2025-07-01", 7), "253.41");
    EXPECT_EQ(contar("select count(*) from cal where calpro=5001"), 0);
    EXPECT_EQ(txt("select cast (cast (total as numeric (18,2)) as varchar (20)) from calc_totalitem "
                  "(1, 1, '2025-06-01', 7, 5001, null, null, 95, '2025-07-01')"),
              "253.41");
    // A base asked of the engine's total answers with the base of the items: 9011 = 3,000.00 in rco.
    EXPECT_EQ(txt("select cast (cast (total as numeric (18,2)) as varchar (20)) from calc_totalitem "
                  "(1, 1, '2025-06-01', 7, 9011, null, null, 95, '2025-07-01')"),
              "3000.00");
    // The totals of rco follow the write: earnings 3,000.00, deductions 253.41.
    EXPECT_EQ(soma("rco", 1, 9004, "2025-07-01", 7), "253.41");
}

// Typed entries, both callers. Absences (5012) typed as 7.75 hours on 3,000.00 (13.6364 an hour):
// 105.6821 -> 105.68, shown "7,45" (7 hours and 45 minutes) where the establishment counts hours by the
// clock and "7,75" elsewhere; a typed reference replaces the number and clears the suffix.
TEST_F(ItemRuleRouting, TypedEntriesShowClockHoursAndTheTypedReference) {
    sequencia({1, 5012});
    const struct {
        int relogio;
        const char *campo, *valor, *referencia, *esperado, *ref;
    } casos[] = {{1, "dighrs", "7.75", "''", "105.68", "  7,45H"},
                 {0, "dighrs", "7.75", "''", "105.68", "  7,75H"},
                 {0, "digqtd", "2", "'DOIS DIAS'", "200.00", "DOIS DIAS"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado + std::string(" ") + c.ref);
        db.exec(QString("update emp set emphmr=%1 where empcod=1").arg(c.relogio));
        funcionario(++cod, "3000");
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, %1, digref) "
                        "values (1, %2, '2025-06-01', 1, 5012, %3, %4)")
                    .arg(c.campo)
                    .arg(cod)
                    .arg(c.valor, c.referencia));
        calcular(cod);
        EXPECT_EQ(valor(cod, 5012), c.esperado);
        EXPECT_EQ(txt(QString("select calref || calsre from cal where calcod=%1 and calpro=5012").arg(cod)),
                  c.ref);
    }
}

// In complementary termination the entries are the worker's own (kind 7) or the termination's typed as
// quantity (kind 4, no value): a value of 150.00 typed for the termination is not taken again; one day
// typed for it is, at 100.00 a day, into rco at the competence.
TEST_F(ItemRuleRouting, ComplementaryTerminationTakesNoValueTypedForTheTermination) {
    funcionario(1, "3000");
    db.exec("update fun set funcon=95 where funcod=1");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
            "values (1, 1, '2025-06-01', 4, 5012, 150)");
    EXPECT_EQ(contar("select achou from calc_verbadigitada (1, 1, '2025-06-01', 7, 7, 5012, null, null, 95, "
                     "'2025-07-01')"),
              0);
    EXPECT_EQ(contar("select count(*) from rco") + contar("select count(*) from cal"), 0);
    db.exec("update dig set digval=0, digqtd=1");
    EXPECT_EQ(contar("select achou from calc_verbadigitada (1, 1, '2025-06-01', 7, 7, 5012, null, null, 95, "
                     "'2025-07-01')"),
              1);
    EXPECT_EQ(soma("rco", 1, 5012, "2025-07-01", 7), "100.00");
}

// A tax equal to the minimum (10.00) is not withheld. 3,169.33 pays INSS 273.73 (< 607.20), so the base
// is 3,169.33 - 607.20 = 2,562.13: 2,562.13 x 7.5 % - 182.16 = 9.99975 -> 10.00, not withheld; 14 cents
// more give 2,562.27 x 7.5 % - 182.16 = 10.01025 -> 10.01, withheld.
TEST_F(ItemRuleRouting, ATaxEqualToTheMinimumIsNotWithheld) {
    sequencia({1, 5001, 5002});
    funcionario(1, "3169.33");
    funcionario(2, "3169.47");
    calcular(1);
    calcular(2);
    EXPECT_EQ(valor(1, 5002), "0.00");
    EXPECT_EQ(valor(2, 5002), "10.01");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=2 and calpro=5002"), " 7,50%");
}

// A base above the last band's limit is taxed at that band: a table of August 2025 whose last band
// (27.5 % less 908.73) ends at 6,000.00 still taxes 8,000.00: 8,000.00 x 27.5 % - 908.73 = 1,291.27.
TEST_F(ItemRuleRouting, ABaseAboveTheLastBandIsTaxedAtThatBand) {
    db.exec("insert into irf (irfmac, irffxa, irfval, irfper, irfded) select '2025-08-01', irffxa, "
            "iif (irffxa = 5, 6000, irfval), irfper, irfded from irf where irfmac='2025-05-01'");
    EXPECT_EQ(txt("select cast (cast (imposto as numeric (18,2)) as varchar (20)) || '/' || "
                  "cast (cast (aliquota as numeric (18,2)) as varchar (20)) "
                  "from calc_impostoderenda ('2025-08-01', 8000)"),
              "1291.27/27.50");
}

// Cash regime: a termination in progress (condition 83) paid on 20 June is taxed on June together with
// May's payroll (its base 2,000.00, no dependants). June's own base is 3,000.00 - 253.41 = 2,746.59 with
// 253.41 of legal deductions; with May's 2,000.00 the income is 5,000.00 and the simplified 607.20 beats
// the 253.41: 4,392.80 x 22.5 % - 675.49 = 312.89, less May's 20.00 withheld: 292.89; 9020 = 2,000.00 is
// written beside it. Paid in July, June is taxed alone: 2,392.80 is exempt.
TEST_F(ItemRuleRouting, CashRegimeTaxesTheMonthWithTheOtherPayment) {
    db.exec("update emp set emprir=1 where empcod=1");
    for (int cod : {1, 2}) {
        funcionario(cod, "3000");
        db.exec(QString("update fun set funcon=83, respag='%1' where funcod=%2")
                    .arg(cod == 1 ? "2025-06-20" : "2025-07-05")
                    .arg(cod));
        item("cal", cod, "2025-06-01", 1, 1, "3000");
        item("cal", cod, "2025-06-01", 1, 5001, "253.41");
        item("cal", cod, "2025-05-01", 1, 9020, "2000");
        item("cal", cod, "2025-05-01", 1, 5002, "20");
        db.exec(QString("execute procedure calc_irf (1, %1, '2025-06-01', 1, 1)").arg(cod));
    }
    EXPECT_EQ(valor(1, 5002), "292.89");
    EXPECT_EQ(valor(1, 9020), "2000.00");
    EXPECT_EQ(valor(2, 5002), "0.00");
    EXPECT_EQ(valor(2, 9020), "0.00");
}

// The vacation tax 5003 in the vacation itself and in the termination. Vacation (kind 3), period 1 with
// 4,000.00 of vacation pay and no legal deduction: the simplified discount, (4,000.00 - 607.20) x 15 % -
// 394.16 = 114.76 (224.51 on the whole 4,000.00). Termination (kind 4) in July of an enjoyment that began
// in June and ends in July: July's 2,000.00 and June's 2,000.00 make 4,000.00, the same 114.76, less
// nothing withheld in June.
TEST_F(ItemRuleRouting, VacationTaxInTheVacationAndInTheTermination) {
    funcionario(1, "3000", "2025-07-01");
    item("cal", 1, "2025-07-01", 3, 9, "4000", 1, "2024-07-01");
    db.exec("execute procedure calc_irfferias (1, 1, '2025-07-01', 3, 3, 1, '2024-07-01', 0, '2025-07-01')");
    EXPECT_EQ(soma("cal", 1, 5003, "2025-07-01", 3, "and ferper=1"), "114.76");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=5003"), "15,00%");

    funcionario(2, "3000", "2025-07-01");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa, cfrmic1, cfrmfc1) "
            "values (1, 2, '2024-06-01', '2025-05-31', '2025-06-01', '2025-07-01')");
    item("cal", 2, "2025-06-01", 1, 9023, "2000");
    item("cal", 2, "2025-07-01", 4, 9, "2000");
    db.exec("execute procedure calc_irfferias (1, 2, '2025-07-01', 4, 4)");
    EXPECT_EQ(valor(2, 5003, "2025-07-01", 4), "114.76");

    // A dismissal in the month of a vacation calculated and taxed on its receipt (114.76 on 4,000.00):
    // the termination pays none of the vacation again, so it withholds none of its tax again.
    funcionario(3, "3000", "2025-07-01");
    item("cal", 3, "2025-07-01", 3, 9, "4000", 1, "2024-07-01");
    item("cal", 3, "2025-07-01", 3, 5003, "114.76", 1, "2024-07-01");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) values (1, 3, '2024-07-01', 1, "
            "'2025-07-01')");
    item("cal", 3, "2025-07-01", 4, 4003, "3000");
    db.exec("execute procedure calc_irfferias (1, 3, '2025-07-01', 4, 4)");
    EXPECT_EQ(valor(3, 5003, "2025-07-01", 4), "0.00");
}

// The vacation receipt deducts the worker's dependants, as the month's tax does. July 2025, three
// dependants for income tax (3 x 189.59 = 568.77), period 1 with 4,000.00 of vacation pay and its INSS
// 373.41 (113.85 + 114.8292 + 1,206.12 x 12 % = 144.7344): the legal deductions, 942.18, beat the
// simplified 607.20: base 4,000.00 - 942.18 = 3,057.82, 3,057.82 x 15 % - 394.16 = 64.51 (114.76 with the
// simplified discount, which alone would count without the dependants). The deduction is written in the
// period (9048 = 568.77). The month's payroll, which does not repeat the vacation, owes nothing more: the
// tax on the vacation base with the same deductions is the 64.51 withheld.
TEST_F(ItemRuleRouting, VacationTaxDeductsTheDependants) {
    monthlyEmployee(db, 1, "3000", "2020-01-01", {"2025-07-01"}, 0, 3);
    item("cal", 1, "2025-07-01", 3, 9, "4000", 1, "2024-07-01");
    item("cal", 1, "2025-07-01", 3, 5001, "373.41", 1, "2024-07-01");
    db.exec("execute procedure calc_irfferias (1, 1, '2025-07-01', 3, 3, 1, '2024-07-01', 0, '2025-07-01')");
    const QString periodo = "and ferper=1 and feripa='2024-07-01'";
    EXPECT_EQ(soma("cal", 1, 5003, "2025-07-01", 3, periodo), "64.51");
    EXPECT_EQ(soma("cal", 1, 9048, "2025-07-01", 3, periodo), "568.77");

    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) values (1, 1, '2024-07-01', 1, "
            "'2025-07-01')");
    db.exec("execute procedure calc_irfferias (1, 1, '2025-07-01', 1, 1)");
    EXPECT_EQ(valor(1, 5003, "2025-07-01", 1), "0.00");

    // Recalculating the receipt writes the deduction once.
    db.exec("delete from cal where calcod=1 and calesp=3 and calpro=5003");
    db.exec("execute procedure calc_irfferias (1, 1, '2025-07-01', 3, 3, 1, '2024-07-01', 0, '2025-07-01')");
    EXPECT_EQ(soma("cal", 1, 9048, "2025-07-01", 3, periodo), "568.77");
    EXPECT_EQ(soma("cal", 1, 5003, "2025-07-01", 3, periodo), "64.51");
}

// The 13th salary's tax of a termination (kind 4) and of a complementary termination (kind 7) is on base
// 9022: 3,000.00 of 4001 less 5004 of 253.41 = 2,746.59: 2,746.59 x 7.5 % - 182.16 = 23.83.
TEST_F(ItemRuleRouting, ThirteenthTaxOfTheTerminationsOnBase9022) {
    funcionario(1, "3000", "2025-12-01");
    item("cal", 1, "2025-12-01", 4, 4001, "3000");
    item("cal", 1, "2025-12-01", 4, 5004, "253.41");
    db.exec("execute procedure calc_irfdecimo (1, 1, '2025-12-01', 4, 4)");
    EXPECT_EQ(valor(1, 5022, "2025-12-01", 4), "23.83");
    EXPECT_EQ(valor(1, 9022, "2025-12-01", 4), "2746.59");

    funcionario(2, "3000", "2025-12-01");
    db.exec("update fun set funcon=95 where funcod=2");
    item("rco", 2, "2026-01-01", 7, 4001, "3000");
    item("rco", 2, "2026-01-01", 7, 5004, "253.41");
    db.exec("execute procedure calc_irfdecimo (1, 2, '2025-12-01', 7, 7, 0, null, 95, '2026-01-01')");
    EXPECT_EQ(soma("rco", 2, 5022, "2026-01-01", 7), "23.83");
}

// Alimony "SEM DESCONTOS" on "SALÁRIO MINIMO" (1,000.00) at 30 %: 300.00 in the month, half in the first
// 13th instalment (150.00). In the second instalment the first's base comes off: 150.00 paid on 20
// November stands for 150.00 / 30 % = 500.00, so 30 % of 1,000.00 - 500.00 = 150.00.
TEST_F(ItemRuleRouting, AlimonyOnTheMinimumWageAsItIs) {
    sequencia({1, 5010});
    db.exec("update ime set indsal=1000");
    funcionario(1, "3000");
    db.exec(
        "insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, 1, 30, 0, 1, 1)");
    calcular(1);
    EXPECT_EQ(valor(1, 5010), "300.00");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=5010"), " 30,00%");
    db.exec("execute procedure calc_pensao (1, 1, '2025-06-01', 5, 5)");
    EXPECT_EQ(valor(1, 5010, "2025-06-01", 5), "150.00");

    db.exec("insert into dte (dteemp, dtecod, dteano, dtempr) values (1, 1, 2025, '2025-11-20')");
    item("cal", 1, "2025-11-01", 5, 5010, "150");
    db.exec("execute procedure calc_pensao (1, 1, '2025-12-01', 6, 6)");
    EXPECT_EQ(valor(1, 5010, "2025-12-01", 6), "150.00");
}

// Alimony "INSS - IRF" is a share of what is left after INSS and the tax as it is withheld.
//   June 2025, 4,000.00 at 5 %: INSS 373.41; with A near 175 the legal deductions 373.41 + A stay below the
//   simplified 607.20, so the tax is (4,000.00 - 607.20) x 15 % - 394.16 = 114.76 and A = 5 % x (4,000.00 -
//   373.41 - 114.76) = 175.5915 -> 175.59 (the table alone would give 175.15).
//   January 2026, 4,500.00 at 10 %: the income up to 5,000.00 pays no tax, so A = 10 % x (4,500.00 -
//   439.60) = 406.04 (390.41 on the table's tax).
TEST_F(ItemRuleRouting, AlimonyOnThePayLeftAfterTheTaxAsWithheld) {
    sequencia({1, 5001, 5010, 5002});
    const struct {
        const char *salario, *mes, *pct, *pensao, *irf, *liquido;
    } casos[] = {{"4000", "2025-06-01", "5", "175.59", "114.76", "3336.24"},
                 {"4500", "2026-01-01", "10", "406.04", "0.00", "3654.36"}};
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        funcionario(++cod, c.salario, c.mes);
        db.exec(QString("insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) "
                        "values (1, %1, %2, 1, 0, 1)")
                    .arg(cod)
                    .arg(c.pct));
        calcular(cod, c.mes);
        EXPECT_EQ(valor(cod, 5010, c.mes), c.pensao);
        EXPECT_EQ(valor(cod, 5002, c.mes), c.irf);
        EXPECT_EQ(valor(cod, 9005, c.mes), c.liquido);
    }
}

// Alimony on "VERBAS DEFINIDAS" in complementary termination reads the items of rco at the competence:
// 30 % of the 2,000.00 of item 1 there is 600.00 (cal's 5,000.00 of the month is not the termination's).
TEST_F(ItemRuleRouting, AlimonyOnDefinedItemsReadsRcoInComplementaryTermination) {
    funcionario(1, "3000");
    db.exec("update fun set funcon=95 where funcod=1");
    db.exec(
        "insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, 1, 30, 3, 1, 1)");
    db.exec("insert into dpa (dpaemp, dpacod, dpaseq, dpapro) values (1, 1, 5010, 1)");
    item("rco", 1, "2025-07-01", 7, 1, "2000");
    item("cal", 1, "2025-06-01", 7, 1, "5000");
    db.exec("execute procedure calc_pensao (1, 1, '2025-06-01', 7, 7, 0, null, 95, '2025-07-01')");
    EXPECT_EQ(soma("rco", 1, 5010, "2025-07-01", 7), "600.00");
}

// Family allowance of a worker admitted on the 10th and dismissed on the 20th of a 30-day month: D = 30 -
// 10 + 1 + 20 - 30 = 11 days of one quota, 65.00 x 11 / 30 = 23.8333 -> 23.83, shown as " 1,00" quota.
TEST_F(ItemRuleRouting, FamilyAllowanceOfAShortMonth) {
    sequencia({1, 99});
    funcionario(1, "1500", "2025-06-01", "2025-06-10", 1);
    db.exec("update fun set funcon=83, resafa='2025-06-20' where funcod=1");
    calcular(1);
    EXPECT_EQ(valor(1, 99), "23.83");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=1 and calpro=99"), " 1,00Q");
}

// The confederative contribution is a share of base 9036, the items that carry the confederative switch:
// 2 % of the 3,000.00 salary once the salary carries it, 60.00; nothing while no item does.
TEST_F(ItemRuleRouting, ConfederativeContributionOnBase9036) {
    sequencia({1, 5017});
    for (int cod : {1, 2}) {
        funcionario(cod, "3000");
        db.exec(QString("update dme set sincfd=2 where dmecod=%1").arg(cod));
    }
    calcular(1);
    db.exec("update pro set procfd=1 where empreg=1 and procod=1");
    calcular(2);
    EXPECT_EQ(valor(1, 5017), "0.00");
    EXPECT_EQ(valor(2, 5017), "60.00");
    EXPECT_EQ(txt("select calref || calsre from cal where calcod=2 and calpro=5017"), "  2,00%");
}

// The unhealthy-work premium of a worker in complementary termination takes the absences of rco at the
// competence: 20 % of a minimum wage of 1,000.00 is 200.00 for 30 days; the 3 days of absence typed for
// July's complementary termination leave 27, 200.00 x 27 / 30 = 180.00 in rco at July (the 10 days of
// June's cal are another calculation's).
TEST_F(ItemRuleRouting, UnhealthyWorkPremiumOfTheComplementaryTerminationTakesItsOwnAbsences) {
    db.exec("update ime set indsal=1000");
    funcionario(1, "3000");
    db.exec("update fun set funcon=95, funpin=20, funmob=0 where funcod=1");
    db.exec("insert into rco (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-07-01', 7, 5012, 3, 300)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-06-01', 7, 5012, 10, 1000)");
    db.exec("execute procedure calc_insalubridade (1, 1, '2025-06-01', 7, 7, 30, 0, null, 95, '2025-07-01')");
    EXPECT_EQ(soma("rco", 1, 7, "2025-07-01", 7), "180.00");
    EXPECT_EQ(contar("select count(*) from cal where calpro=7"), 0);
}

// The transport voucher of a worker in complementary termination, by working days, takes the absences of
// rco at the competence. Base 9031 there: the salary 3,000.00 less the absence of 200.00 = 2,800.00; the
// absence lowered the base already, so (2,800.00 + 200.00 - 200.00) / 30 x (22 working days - 2 days
// absent) = 1,866.67, 6 % = 112.00 (June's 10 days in cal, another calculation's, would give 67.20).
TEST_F(ItemRuleRouting, TransportVoucherOfTheComplementaryTerminationTakesItsOwnAbsences) {
    funcionario(1, "3000");
    db.exec("update emp set empvtr=1 where empcod=1");
    db.exec("insert into tur (empreg, turcod, turmac, turnom, turdme) values (1, 8, '2025-06-01', 'VT', 22)");
    db.exec("update fun set funcon=95, funvat=1, funtur=8 where funcod=1");
    db.exec("insert into rco (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-07-01', 7, 1, 30, 3000)");
    db.exec("insert into rco (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-07-01', 7, 5012, 2, 200)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-06-01', 7, 5012, 10, 1000)");
    db.exec("execute procedure calc_valetransporte (1, 1, '2025-06-01', 7, 7, 0, null, 95, '2025-07-01')");
    EXPECT_EQ(soma("rco", 1, 5020, "2025-07-01", 7), "112.00");
    EXPECT_EQ(contar("select count(*) from cal where calpro=5020"), 0);
}

} // namespace

#include "frame/data/connection.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// Golden cases of the payroll rules as the law stands, worked by hand from the fixture's 2025 tables
// (tests/support/payroll_fixtures.h: INSS 7.5 / 9 / 12 / 14 % up to 1,518.00 / 2,793.88 / 4,190.83 /
// 8,157.41; income tax from May 2025 exempt up to 2,428.80, so the simplified discount is 25 % of it,
// 607.20). The 2026 months keep those bands (the fixture has no later table), so only the reduction
// of Lei 15.270/2025 that a new database holds from January 2026 changes their figures. The worker's
// month is made by sp_dadosdofuncionario; every worker is a monthly employee admitted in 2020.
namespace {

class PayrollLawCases : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override {
        cadastrarempregadorcomtabelas2025(db);
        // The sequence in the standard order: whatever order it was entered in, recodificarscm puts the
        // absences before the premiums, the family allowance, the contributions and the tax, and the
        // alimony between INSS and the tax.
        int seq = 0;
        for (int c : {1, 99, 7, 26, 500, 31, 5001, 5002, 5003, 5010, 5012, 5020})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
        db.exec("execute procedure recodificarscm (1)");
    }

    void funcionario(int cod, const QString& salario, const QString& mes,
                     const QString& admissao = "2020-01-01") {
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat) "
                "values (1, %1, 1, 'FUNCIONARIO %1', 0, '%2', %3, 0, 1)")
                .arg(cod)
                .arg(admissao, salario));
        db.exec(QString("execute procedure sp_dadosdofuncionario (1, %1, '%2')").arg(cod).arg(mes));
    }

    void calcular(int cod, const QString& mes, int esp = 1) {
        db.exec(QString("execute procedure calculonormal (1, %1, '%2', %3)").arg(cod).arg(mes).arg(esp));
    }

    // A normal termination (kind 4) in the month of ultimo, as the termination form sends it: no notice
    // worked, the indemnified notice days given, FGTS balance 10,000.00.
    void rescindir(int cod, const QString& ultimo, int causa, int indenizado) {
        const QString mes = QDate::fromString(ultimo, Qt::ISODate).toString("yyyy-MM-01");
        db.exec(QString("execute procedure calculodarescisao (1, 1, %1, '%2', 83, '%2', '%3', '%3', %4, 0, 0, 0, "
                        "0, 0, %5, 10000, 4, 4, 4, 0, 0, null, null, 0, 0)")
                    .arg(cod)
                    .arg(mes, ultimo)
                    .arg(causa)
                    .arg(indenizado));
    }

    std::string texto(const QString& sql) {
        return db.scalar("select cast (cast ((" + sql + ") as numeric (18,2)) as varchar (30)) from rdb$database")
            .toStdString();
    }

    // The error of a statement that must fail (empty when it passed).
    std::string erro(const QString& sql) {
        try {
            db.exec(sql);
        } catch (const DatabaseError& e) {
            return e.what();
        }
        return "";
    }

    std::string valor(int cod, int pro, const QString& mes, int esp = 1) {
        return db
            .scalar(
                QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                        "from cal where calemp=1 and calcod=%1 and calmac='%2' and calesp=%3 and calpro=%4")
                    .arg(cod)
                    .arg(mes)
                    .arg(esp)
                    .arg(pro))
            .toStdString();
    }
};

TEST_F(PayrollLawCases, GoldenCases) {
    struct Caso {
        const char* nome;
        const char* salario;
        const char* mes;
        const char* admissao;
        std::vector<QString> preparo; // statements with %1 for the worker's code
        std::map<int, const char*> esperado;
    } casos[] = {
        // INSS 113.85 + 114.8292 + 706.12 x 12 % = 313.4136 -> 313.41, below the simplified 607.20:
        // (3,500.00 - 607.20) x 15 % - 394.16 = 39.76 (83.83 with the INSS as the only deduction).
        {"desconto simplificado 3.500",
         "3500",
         "2025-06-01",
         "2020-01-01",
         {},
         {{5001, "313.41"}, {5002, "39.76"}}},
        // INSS 253.41; 3,000.00 - 607.20 = 2,392.80 is inside the exempt band.
        {"desconto simplificado 3.000",
         "3000",
         "2025-06-01",
         "2020-01-01",
         {},
         {{5001, "253.41"}, {5002, "0.00"}}},
        // Travel allowances are no remuneration at any amount (CLT art. 457 § 2, Lei 8.212/1991 art. 28 § 9
        // "h" as Lei 13.467/2017 wrote them): 2,000.00 of travel on 3,000.00 (more than half) stay item 26
        // and no base takes them: INSS on 3,000.00 = 253.41, FGTS 3,000.00 x 8 % = 240.00, tax on 3,000.00
        // - 607.20 = 2,392.80, exempt. (With the old 50 % rule, 500.00 of item 27 would add INSS 60.00 and
        // FGTS 40.00.)
        {"diárias não são remuneração",
         "3000",
         "2025-06-01",
         "2020-01-01",
         {"insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, %1, '2025-06-01', 1, "
          "26, 2000)"},
         {{26, "2000.00"}, {27, "0.00"}, {5001, "253.41"}, {9014, "3000.00"}, {9006, "240.00"}, {5002, "0.00"}}},
        // 3 days of 4,000.00 / 30 = 400.00 absent lower the income, not the deductions: INSS on 3,600.00 is
        // 325.41 < 607.20, so (3,600.00 - 607.20) x 15 % - 394.16 = 54.76 (97.03 if absences were
        // deductions).
        {"faltas não são dedução",
         "4000",
         "2025-06-01",
         "2020-01-01",
         {"insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) values (1, %1, '2025-06-01', 1, "
          "5012, 3)"},
         {{5012, "400.00"}, {5001, "325.41"}, {5002, "54.76"}}},
        // January 2026, 4,500.00: INSS 439.60 < 607.20, tax (4,500.00 - 607.20) x 22.5 % - 675.49 = 200.39,
        // cancelled since the income is up to 5,000.00.
        {"redução 2026 até 5.000",
         "4500",
         "2026-01-01",
         "2020-01-01",
         {},
         {{5001, "439.60"}, {5002, "0.00"}}},
        // 5,000.00: INSS 509.60; (5,000.00 - 607.20) x 22.5 % - 675.49 = 312.89, the law's largest reduction.
        {"redução 2026 em 5.000", "5000", "2026-01-01", "2020-01-01", {}, {{5001, "509.60"}, {5002, "0.00"}}},
        // 6,000.00: INSS 649.60; 5,350.40 x 27.5 % - 908.73 = 562.63, less 978.62 - 0.133145 x 6,000.00 =
        // 179.75: 382.88.
        {"redução 2026 parcial",
         "6000",
         "2026-01-01",
         "2020-01-01",
         {},
         {{5001, "649.60"}, {5002, "382.88"}}},
        // 8,000.00 is above 7,350.00: INSS 929.60; 7,070.40 x 27.5 % - 908.73 = 1,035.63 whole.
        {"redução 2026 acima do limite",
         "8000",
         "2026-01-01",
         "2020-01-01",
         {},
         {{5001, "929.60"}, {5002, "1035.63"}}},
        // July 2025, 20 days of vacation enjoyed from the 1st (2,000.00 + 1/3 666.67, INSS 217.23 withheld on
        // 2,666.67):
        // the 10 days' 1,000.00 join them: INSS on 3,666.67 = 113.85 + 114.8292 + 872.79 x 12 % = 333.41,
        // less 217.23 = 116.18 (75.00 on 1,000.00 alone).
        {"INSS do mês com férias",
         "3000",
         "2025-07-01",
         "2020-01-01",
         {"insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calqtd, caltip) "
          "values (1, %1, '2025-07-01', 3, 9, 2000, 20, 0)",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
          "values (1, %1, '2025-07-01', 3, 37, 666.67, 0)",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
          "values (1, %1, '2025-07-01', 3, 5001, 217.23, 0)",
          "insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) "
          "values (1, %1, '2024-06-01', 1, '2025-07-01', '2025-07-20', '2025-07-01')"},
         {{1, "1000.00"}, {5001, "116.18"}}},
        // Admitted 15 June: 16 days of 1,518.01 = 1,518.01 x 16 / 30 = 809.6053 -> 809.61 (809.60 from the
        // daily salary rounded first).
        {"multiplica antes de dividir", "1518.01", "2025-06-01", "2025-06-15", {}, {{1, "809.61"}}},
        // November 2025 without a shift calendar: Sundays 2, 9, 16, 23 and 30 and the holidays of 15 (a
        // Saturday) and 20 November are 7 rest days against 23 working days; the rest on 300.00 of
        // overtime is 300.00 x 7 / 23 = 91.3043 -> 91.30 (60.00 with the Sundays alone, 91.29 from a
        // rate rounded to 30.43 %).
        // 2,000.00 with two children and 2 days absent (2 x 66.6667 = 133.33): the absences come first, so
        // the family allowance's remuneration is 1,866.67, within 1,906.04: 2 x 65.00 = 130.00 (0.00 on
        // 2,000.00 when the allowance ran before them). INSS on 1,866.67: 113.85 + 348.67 x 9 % = 145.23;
        // 1,866.67 - 607.20 is exempt.
        {"faltas antes do salário-família",
         "2000",
         "2025-06-01",
         "2020-01-01",
         {"update dme set dmesfa=2 where dmeemp=1 and dmecod=%1",
          "insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) values (1, %1, '2025-06-01', 1, "
          "5012, 2)"},
         {{5012, "133.33"}, {99, "130.00"}, {5001, "145.23"}, {5002, "0.00"}}},
        // January 2026, a vacation of 4,500.00 paid in the month (its base 9023 in the payroll, the
        // enjoyment calculated): the table's 4,500.00 x 22.5 % - 675.49 = 337.01 is cancelled, as the
        // vacation income is up to 5,000.00.
        {"redução 2026 no imposto das férias",
         "3000",
         "2026-01-01",
         "2020-01-01",
         {"insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, %1, '2026-01-01', "
          "1, 9, 4500, 4)",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, %1, '2026-01-01', "
          "3, 9, 4500, 0)",
          "insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) values (1, %1, '2025-01-01', 1, "
          "'2026-01-01')"},
         {{5003, "0.00"}}},
        // The same with 6,000.00, no legal deduction: the simplified discount, (6,000.00 - 607.20) x 27.5 %
        // - 908.73 = 574.29, less 978.62 - 0.133145 x 6,000.00 = 179.75: 394.54 (561.52 without the
        // discount).
        {"redução 2026 parcial no imposto das férias",
         "3000",
         "2026-01-01",
         "2020-01-01",
         {"insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, %1, '2026-01-01', "
          "1, 9, 6000, 4)",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, %1, '2026-01-01', "
          "3, 9, 6000, 0)",
          "insert into fergozo (feremp, fercod, feripa, ferper, cfrmac) values (1, %1, '2025-01-01', 1, "
          "'2026-01-01')"},
         {{5003, "394.54"}}},
        // Alimony of 20 % of the pay left after INSS and income tax, entered after the tax: the standard
        // order calculates it first, so the tax is worked on the base it lowered. INSS 951.63 (the
        // ceiling); in the top band A = 20 % x (10,000.00 - 951.63 - T) with T = (9,048.37 - A) x 27.5 %
        // - 908.73: A = 20 % x (9,048.37 x 72.5 % + 908.73) / (1 - 20 % x 27.5 %) = 1,493.76 / 0.945 =
        // 1,580.70 and T = 7,467.67 x 27.5 % - 908.73 = 1,144.88 (1,579.57 when the tax ran before the
        // alimony and missed its deduction).
        {"pensão antes do imposto",
         "10000",
         "2025-06-01",
         "2020-01-01",
         {"insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funape1, funsit1) values (1, %1, 20, 1, 0, 1)"},
         {{5001, "951.63"}, {5010, "1580.70"}, {5002, "1144.88"}}},
        // June 2025, 20 days of vacation from the 1st (9 2,000.00, 37 666.67 = 2,000.00 / 3, INSS 217.23
        // withheld on 2,666.67): the 10 days' 1,000.00 and the vacation
        // with its third make the month's FGTS base, 3,666.67, and the deposit 293.3336 -> 293.33 (80.00 on
        // the salary alone). The INSS settles as in July's case: 333.41 - 217.23 = 116.18.
        {"FGTS do mês com férias",
         "3000",
         "2025-06-01",
         "2020-01-01",
         {"insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calqtd, caltip, ferper, feripa) "
          "values (1, %1, '2025-06-01', 3, 9, 2000, 20, 0, 1, '2024-06-01')",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) "
          "values (1, %1, '2025-06-01', 3, 37, 666.67, 0, 1, '2024-06-01')",
          "insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) "
          "values (1, %1, '2025-06-01', 3, 5001, 217.23, 0, 1, '2024-06-01')",
          "insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) "
          "values (1, %1, '2024-06-01', 1, '2025-06-01', '2025-06-20', '2025-06-01')"},
         {{1, "1000.00"}, {9014, "3666.67"}, {9006, "293.33"}, {5001, "116.18"}}},
        // Transport vouchers of 2 a day on line 1 (4.40) and 1 a day on line 2 (5.05) for 4 days: 8 x 4.40 =
        // 35.20 and 4 x 5.05 = 20.20 (a row written without its value costs its count at its fare), 55.40 in
        // all; 6 % of 3,000.00 would be 180.00, the deduction is the cost.
        {"vale-transporte limitado ao custo",
         "3000",
         "2025-06-01",
         "2020-01-01",
         {"update fun set funvat=1 where funcod=%1",
          "insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrqdv, vtrqtd, vtruni, vtrtot) "
          "values (1, %1, 1, 1, '2025-06-01', 2, 8, 4.40, 35.20)",
          "insert into vtr (vtremp, vtrcod, vtretr, vtrlin, vtrmac, vtrqdv, vtrqtd, vtruni, vtrtot) "
          "values (1, %1, 1, 2, '2025-06-01', 1, 4, 5.05, 0)"},
         {{5020, "55.40"}}},
        {"DSR com feriados nacionais",
         "3000",
         "2025-11-01",
         "2020-01-01",
         {"insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, %1, '2025-11-01', 1, "
          "500, 300)"},
         {{500, "300.00"}, {1500, "91.30"}}},
    };
    int cod = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++cod;
        funcionario(cod, c.salario, c.mes, c.admissao);
        for (const QString& sql : c.preparo)
            db.exec(sql.arg(cod));
        calcular(cod, c.mes);
        for (const auto& [pro, esperado] : c.esperado)
            EXPECT_EQ(valor(cod, pro, c.mes), esperado) << pro;
    }
}

// One count of the 13th salary for the instalments and the termination. Sick from 16 February to 31 May
// 2025 (return on 1 June): the employer pays to 1 March, social security from 2 March, so March, April
// and May are benefit months and do not count; February (15 days worked) does: 9/12. Commissions of
// 1,100.00 in January and June are the only variable pay.
//   November, first instalment: 3,000.00 x 9 / 12 / 2 = 1,125.00; average of January to October
//   2,200.00 / 10 = 220.00, so 41 = 220.00 x 9 / 12 / 2 = 82.50.
//   December, second instalment: 11 = 3,000.00 x 9 / 12 = 2,250.00; average of January to November
//   2,200.00 / 11 = 200.00, 42 = 150.00; 5009 = 1,125.00 + 82.50 = 1,207.50.
//   A termination on 20 December (19 days of December count): 4001 = (3,000.00 + 200.00) x 9 / 12 =
//   2,400.00 = 11 + 42, and the same 5009.
TEST_F(PayrollLawCases, ThirteenthSalaryCountedAlikeInTheInstalmentsAndTheTermination) {
    funcionario(1, "3000", "2025-11-01");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-12-01')");
    db.exec("insert into faf (funemp, funcod, funafa, funret, funcau, ativo) values (1, 1, '2025-02-16', "
            "'2025-06-01', 5, 1)");
    for (const char* mes : {"2025-01-01", "2025-06-01"})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '%1', 1, "
                        "18, 1100)")
                    .arg(mes));
    calcular(1, "2025-11-01", 5);
    EXPECT_EQ(valor(1, 10, "2025-11-01", 5), "1125.00");
    EXPECT_EQ(valor(1, 41, "2025-11-01", 5), "82.50");
    calcular(1, "2025-12-01", 6);
    EXPECT_EQ(valor(1, 11, "2025-12-01", 6), "2250.00");
    EXPECT_EQ(valor(1, 42, "2025-12-01", 6), "150.00");
    EXPECT_EQ(valor(1, 5009, "2025-12-01", 6), "1207.50");
    rescindir(1, "2025-12-20", 1, 0);
    EXPECT_EQ(valor(1, 4001, "2025-12-01", 4), "2400.00");
    EXPECT_EQ(valor(1, 5009, "2025-12-01", 4), "1207.50");

    // The same months, the same deduction and the same average in both.
    auto meses = [&](int esp, int pro) {
        return db.scalar(QString("select cast (calqtd as integer) from cal where calcod=1 and calmac='2025-12-01' "
                                 "and calesp=%1 and calpro=%2")
                             .arg(esp)
                             .arg(pro))
            .toInt();
    };
    EXPECT_EQ(meses(6, 11), 9);
    EXPECT_EQ(meses(4, 4001), meses(6, 11));
    EXPECT_EQ(valor(1, 5009, "2025-12-01", 4), valor(1, 5009, "2025-12-01", 6));
    EXPECT_EQ(texto("select sum (calval) from cal where calcod=1 and calmac='2025-12-01' and calesp=6 "
                    "and calpro in (11, 42)"),
              valor(1, 4001, "2025-12-01", 4));
    EXPECT_EQ(texto("select caltot from med where funcod=1 and funmac='2025-12-01' and calesp=4 and funesp=2 "
                    "and calmed='MEDIA' and calpro=18"),
              texto("select caltot from med where funcod=1 and funmac='2025-12-01' and calesp=6 and calpro=18"));
}

// A month worked less than 15 days for absences does not count: 17 days absent in March 2025 leave 14
// days worked (31 - 17), so March is lost: 11/12 in the second instalment (3,000.00 x 11 / 12 =
// 2,750.00) and in a termination on 20 December alike.
TEST_F(PayrollLawCases, AMonthOfAbsencesLeavesTheThirteenth) {
    funcionario(1, "3000", "2025-12-01");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calval) "
            "values (1, 1, '2025-03-01', 1, 5012, 17, 1700)");
    calcular(1, "2025-12-01", 6);
    EXPECT_EQ(valor(1, 11, "2025-12-01", 6), "2750.00");
    rescindir(1, "2025-12-20", 1, 0);
    EXPECT_EQ(valor(1, 4001, "2025-12-01", 4), "2750.00");
}

// A new employer's sequence is the template's order. 3,000.00 in June 2025 with 2 days absent (200.00), the
// 2 rest days they lose (5038, 200.00) and 3.5 hours late (13.6364 x 3.5 = 47.73): INSS on 2,552.27 =
// 113.85 + 1,034.27 x 9 % = 206.9343 -> 206.93 (224.93, on 2,752.27, if the lost rest came after INSS);
// the base 9011 is that same 2,552.27 and the income, below the exempt band, has no tax.
// 1,950.00 with one child and a day absent (65.00): the remuneration 1,885.00 is within the limit
// 1,906.04, so the quota 65.00 is due (none if the allowance were worked before the absence, on 1,950.00).
TEST_F(PayrollLawCases, TheTemplatesOrderWorksTheAbsencesBeforeWhatTheyLower) {
    db.exec("delete from scm where empreg=1");
    db.exec("insert into scm (empreg, scmseq, scmcod, scmnom) "
            "select 1, proscm, procod, pronom from pro where empreg=1 and proscm>0");
    funcionario(1, "3000", "2025-06-01");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) values (1, 1, '2025-06-01', 1, 5012, 2)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) values (1, 1, '2025-06-01', 1, 5038, 2)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, dighrs) "
            "values (1, 1, '2025-06-01', 1, 5051, 3.5)");
    calcular(1, "2025-06-01");
    EXPECT_EQ(valor(1, 5012, "2025-06-01"), "200.00");
    EXPECT_EQ(valor(1, 5038, "2025-06-01"), "200.00");
    EXPECT_EQ(valor(1, 5051, "2025-06-01"), "47.73");
    EXPECT_EQ(valor(1, 9011, "2025-06-01"), "2552.27");
    EXPECT_EQ(valor(1, 5001, "2025-06-01"), "206.93");
    EXPECT_EQ(valor(1, 5002, "2025-06-01"), "0.00");

    funcionario(2, "1950", "2025-06-01");
    db.exec("update dme set dmesfa=1 where dmeemp=1 and dmecod=2");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digqtd) values (1, 2, '2025-06-01', 1, 5012, 1)");
    calcular(2, "2025-06-01");
    EXPECT_EQ(valor(2, 5012, "2025-06-01"), "65.00");
    EXPECT_EQ(valor(2, 9030, "2025-06-01"), "1885.00");
    EXPECT_EQ(valor(2, 99, "2025-06-01"), "65.00");
}

// The 13th advanced with a vacation (item 20, 1,500.00 in April) leaves no first instalment; the second
// deducts it whole.
TEST_F(PayrollLawCases, NoFirstInstalmentAfterTheAdvanceWithTheVacation) {
    funcionario(1, "3000", "2025-11-01");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-12-01')");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) "
            "values (1, 1, '2025-04-01', 3, 20, 1500, 0)");
    calcular(1, "2025-11-01", 5);
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calesp=5 and calpro in (10, 41)").toInt(), 0);
    calcular(1, "2025-12-01", 6);
    EXPECT_EQ(valor(1, 11, "2025-12-01", 6), "3000.00");
    EXPECT_EQ(valor(1, 5009, "2025-12-01", 6), "1500.00");
}

// The weekly rest on overtime follows its item into every average. Ten hours a month at 50 % on
// 3,000.00 (13.6364 an hour: 204.55) with their rest of 40.91 (a fifth, 2 hours' worth), from December
// 2024 to November 2025: each average is 12 h x 13.6364 x 150 % = 245.4552 -> 245.46, not the 204.55 of
// the hours alone.
//   Second instalment in December: 42 = 245.46 x 12 / 12.
//   Termination on 20 December, 30 days of notice: 4002 = 3,000.00 + 245.46 (notice average);
//   4001 = (3,000.00 + 245.46) x 12 / 12; the vacation average of the period from December 2024 is the
//   same 245.46.
TEST_F(PayrollLawCases, RestOnOvertimeFollowsItsItemIntoEveryAverage) {
    funcionario(1, "3000", "2025-12-01");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-12-01', '2025-11-30')");
    for (QDate m(2024, 12, 1); m <= QDate(2025, 11, 1); m = m.addMonths(1)) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) "
                        "values (1, 1, '%1', 1, 500, 10, 204.55)")
                    .arg(m.toString(Qt::ISODate)));
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) "
                        "values (1, 1, '%1', 1, 1500, 40.91)")
                    .arg(m.toString(Qt::ISODate)));
    }
    calcular(1, "2025-12-01", 6);
    EXPECT_EQ(valor(1, 42, "2025-12-01", 6), "245.46");
    rescindir(1, "2025-12-20", 1, 30);
    EXPECT_EQ(valor(1, 4002, "2025-12-01", 4), "3245.46");
    EXPECT_EQ(valor(1, 4001, "2025-12-01", 4), "3245.46");
    EXPECT_EQ(texto("select caltot from med where funcod=1 and calesp=4 and funesp=1 and iniper='2024-12-01' "
                    "and calmed='MEDIA' and calpro=500"),
              "245.46");
}

// The reduction is data of the competence: a later row, as the user records it, governs the months
// from its own on, and a row whose upper limit is below the exempt limit is refused.
TEST_F(PayrollLawCases, ReductionFollowsTheRowOfTheCompetence) {
    EXPECT_EQ(db.scalar("select count(*) from irr where irrmac='2026-01-01' and irrisn=5000 and irrlim=7350 "
                        "and irrcon=978.62 and irrfat=0.133145")
                  .toInt(),
              1);
    db.exec("insert into irr (irrmac, irrisn, irrlim, irrcon, irrfat) values ('2027-01-01', 5500, 8000, "
            "1000, 0.125)");
    funcionario(1, "6000", "2026-12-01");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2027-01-01')");
    calcular(1, "2026-12-01");
    calcular(1, "2027-01-01");
    EXPECT_EQ(valor(1, 5002, "2026-12-01"), "382.88"); // 562.63 - 179.75 by the 2026 row
    EXPECT_EQ(valor(1, 5002, "2027-01-01"), "312.63"); // 562.63 - (1,000.00 - 0.125 x 6,000.00)
    db.exec("update irr set irrisn=6000 where irrmac='2027-01-01'");
    calcular(1, "2027-01-01");
    EXPECT_EQ(valor(1, 5002, "2027-01-01"), "0.00"); // now cancelled up to 6,000.00

    const std::string recusa = erro("update irr set irrlim=4999 where irrmac='2027-01-01'");
    EXPECT_NE(recusa.find("limite superior da redução"), std::string::npos) << recusa;
    EXPECT_EQ(db.scalar("select irrlim from irr where irrmac='2027-01-01'").toDouble(), 8000);
}

// What no law has is refused in the legal tables, with the reason in Portuguese.
TEST_F(PayrollLawCases, LegalTablesRefuseWhatNoLawHas) {
    const struct {
        const char *sql, *mensagem;
    } casos[] = {
        {"insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2025-07-01', 1, 10000, -5, 0)",
         "alíquota da faixa do imposto de renda"},
        {"insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2025-07-01', 1, 10000, 101, 0)",
         "alíquota da faixa do imposto de renda"},
        {"update irf set irfded=-1 where irfmac='2025-05-01' and irffxa=2", "dedução da faixa"},
        {"update irf set irfval=-1 where irfmac='2025-05-01' and irffxa=1", "limite da faixa do imposto"},
        {"update ins set insper=-7.5 where insmac='2025-01-01' and insfxa=1", "alíquota da faixa do INSS"},
        {"update ins set insper=100.01 where insmac='2025-01-01' and insfxa=1", "alíquota da faixa do INSS"},
        {"update ins set insval=-1 where insmac='2025-01-01' and insfxa=1", "limite da faixa do INSS"},
        {"update ime set indirf=-189.59", "não podem ser negativos"},
        {"insert into irr (irrmac, irrisn, irrlim, irrcon, irrfat) values ('2028-01-01', -1, 7350, 978.62, "
         "0.13)",
         "não podem ser negativos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const std::string e = erro(c.sql);
        EXPECT_NE(e.find(c.mensagem), std::string::npos) << e;
    }
    // The rates and limits the law has pass: 0 % and 100 % are the ends.
    EXPECT_EQ(erro("update irf set irfper=0 where irfmac='2025-05-01' and irffxa=1"), "");
    EXPECT_EQ(erro("insert into ins (insmac, insfxa, insval, insper) values ('2025-08-01', 1, 100, 100)"),
              "");
    // A band with a negative rate no longer gives 10,000.00 no tax: the table still taxes it.
    EXPECT_EQ(
        db.scalar("select cast (imposto as numeric (18,2)) from calc_impostoderenda ('2025-06-01', 10000)")
            .toStdString(),
        "1841.27"); // 10,000.00 x 27.5 % - 908.73
}

// A run reads the month's legal tables once per transaction; a change of a table in that transaction is
// what the next calculation reads. June 2025, fixture's tables:
//   INSS on 2,000.00: 1,518.00 x 7.5 % = 113.85 + (2,000.00 - 1,518.00) x 9 % = 43.38 -> 157.23; with the
//   first band at 8 %: 1,518.00 x 8 % = 121.44 + 43.38 -> 164.82. Ceiling 8,157.41, then 8,500.00.
//   Income tax on 3,000.00 (third band): 3,000.00 x 15 % - 394.16 = 55.84; deduction 400.00 -> 50.00.
//   Deduction per dependant 189.59, then 200.00.
TEST_F(PayrollLawCases, ALegalTableChangedInTheTransactionIsReadByTheNextCalculation) {
    const QString lido = db.scalar(
        "execute block returns (r varchar (200)) as "
        "declare a numeric (18,2); declare b numeric (18,2); declare c numeric (18,2); declare d numeric (18,2); "
        "begin "
        "  select contribuicao from calc_contribuicaoinss ('2025-06-01', 2000) into :a; "
        "  select teto from calc_tabelainss ('2025-06-01') into :b; "
        "  select imposto from calc_impostoderenda ('2025-06-01', 3000) into :c; "
        "  select indirf from calc_tabelasdomes ('2025-06-01') into :d; "
        "  r = a || ' ' || b || ' ' || c || ' ' || d; "
        "  update ins set insper = 8 where insmac = '2025-01-01' and insfxa = 1; "
        "  update ins set insval = 8500 where insmac = '2025-01-01' and insfxa = 4; "
        "  update irf set irfded = 400 where irfmac = '2025-05-01' and irffxa = 3; "
        "  update ime set indirf = 200 where indmac = '2025-05-01'; "
        "  select contribuicao from calc_contribuicaoinss ('2025-06-01', 2000) into :a; "
        "  select teto from calc_tabelainss ('2025-06-01') into :b; "
        "  select imposto from calc_impostoderenda ('2025-06-01', 3000) into :c; "
        "  select indirf from calc_tabelasdomes ('2025-06-01') into :d; "
        "  r = r || ' | ' || a || ' ' || b || ' ' || c || ' ' || d; "
        "  suspend; "
        "end");
    EXPECT_EQ(lido.toStdString(), "157.23 8157.41 55.84 189.59 | 164.82 8500.00 50.00 200.00");
}

// The month's tables are kept for one transaction only: on the same connection, the transaction after
// the commit of a change made elsewhere reads the new deduction per dependant (189.59, then 200.00).
TEST_F(PayrollLawCases, TheLegalTablesKeptInATransactionEndWithIt) {
    Connection conexao("tabelasdomes");
    conexao.open(db.settings());
    auto deducao = [&] {
        conexao.ensureTransaction();
        QSqlQuery q(conexao.database());
        EXPECT_TRUE(q.exec("select indirf from calc_tabelasdomes ('2025-06-01')"));
        const QString valor = q.next() ? q.value(0).toString() : QString();
        q.finish();
        conexao.commit();
        return valor.toStdString();
    };
    EXPECT_EQ(deducao(), "189.59");
    db.exec("update ime set indirf = 200 where indmac = '2025-05-01'");
    EXPECT_EQ(deducao(), "200");
}

// The rules of every worker read the month's tables kept for the transaction, and a change of a table in
// the transaction reaches the next worker's calculation: two workers of 5,000.00 in June 2025, the second
// calculated after the first INSS band became 8 %, the fourth income-tax band's deduction 700.00 and the
// deduction per dependant 200.00, all in one transaction.
//   INSS: 1,518.00 x 7.5 % = 113.85, 1,275.88 x 9 % = 114.8292, 1,396.95 x 12 % = 167.634 and 809.17 x 14 %
//   = 113.2838: 509.60; with 8 % on the first band 121.44 instead of 113.85: 517.19.
//   Tax: the INSS is below the simplified discount (607.20), so the base is 5,000.00 - 607.20 = 4,392.80,
//   at 22.5 % = 988.38 less 675.49 = 312.89; less 700.00, 288.38.
//   The month's data of the second keep the new deduction per dependant (dme.indirf).
TEST_F(PayrollLawCases, AWorkerCalculatedAfterALegalTableChangedInTheTransactionTakesTheNewTable) {
    funcionario(1, "5000", "2025-06-01");
    funcionario(2, "5000", "2025-06-01");
    db.exec("execute block as begin "
            "  execute procedure calculonormal (1, 1, '2025-06-01', 1); "
            "  update ins set insper = 8 where insmac = '2025-01-01' and insfxa = 1; "
            "  update irf set irfded = 700 where irfmac = '2025-05-01' and irffxa = 4; "
            "  update ime set indirf = 200 where indmac = '2025-05-01'; "
            "  execute procedure sp_dadosdofuncionario (1, 2, '2025-06-01'); "
            "  execute procedure calculonormal (1, 2, '2025-06-01', 1); "
            "end");
    EXPECT_EQ(valor(1, 5001, "2025-06-01"), "509.60");
    EXPECT_EQ(valor(1, 5002, "2025-06-01"), "312.89");
    EXPECT_EQ(valor(2, 5001, "2025-06-01"), "517.19");
    EXPECT_EQ(valor(2, 5002, "2025-06-01"), "288.38");
    EXPECT_EQ(texto("select indirf from dme where dmeemp = 1 and dmecod = 1 and dmemac = '2025-06-01'"), "189.59");
    EXPECT_EQ(texto("select indirf from dme where dmeemp = 1 and dmecod = 2 and dmemac = '2025-06-01'"), "200.00");
}

// An item written directly takes the worker's kind, his month's condition and the account of its cost
// centre as the transaction has them when it is written, though the worker's values are read once for his
// items: a change of the worker, of his month's row, of a cost centre or of the establishment in the same
// transaction reaches the next item. Items 1 to 7, one after each change (kind/condition/account):
//   1 as registered (0/0/1.001); 3 after the kind 2 (2/0/1.001); 4 after the month's condition 7
//   (2/7/1.001); 5 in centre 10 (3.001); 6 after that centre's account became 3.002; 7 after the
//   establishment left its plan of centres (the worker's own account again).
TEST_F(PayrollLawCases, AnItemTakesTheWorkersValuesAsTheTransactionLeavesThem) {
    funcionario(5, "3000", "2025-06-01");
    db.exec("update fun set functa = '1.001' where funemp = 1 and funcod = 5");
    db.exec("update emp set emppcc = 1 where empcod = 1");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (1, 10, '3.001', 'MONTAGEM')");
    const auto item = [](int pro, int pcc) {
        return QString("execute procedure calc_gravaritem (1, 5, '2025-06-01', 1, %1, %2, 0, '', 100, 0, 0, 0, 0, ''); ")
            .arg(pro)
            .arg(pcc);
    };
    const QString lido = db.scalar(
        "execute block returns (r varchar (300)) as declare l varchar (60); begin " + item(1, 0) +
        "  update fun set funtfu = 2 where funemp = 1 and funcod = 5; " + item(3, 0) +
        "  update dme set funcon = 7 where dmeemp = 1 and dmecod = 5 and dmemac = '2025-06-01'; " + item(4, 0) +
        item(5, 10) + "  update pcc set pcccta = '3.002' where pccemp = 1 and pcccod = 10; " + item(6, 10) +
        "  update emp set emppcc = 0 where empcod = 1; " + item(7, 10) +
        "  r = ''; "
        "  for select calpro || ':' || funtfu || '/' || funcon || '/' || calccc from cal "
        "      where calemp = 1 and calcod = 5 and calmac = '2025-06-01' and calesp = 1 order by calpro into :l "
        "  do r = r || l || ' '; "
        "  suspend; "
        "end");
    EXPECT_EQ(lido.trimmed().toStdString(),
              "1:0/0/1.001 3:2/0/1.001 4:2/7/1.001 5:2/7/3.001 6:2/7/3.002 7:2/7/1.001");
}

// Nothing is calculated as zero in silence: the calculation stops with a Portuguese message and
// writes nothing.
TEST_F(PayrollLawCases, MissingDataStopsTheCalculation) {
    const struct {
        const char* mes;
        const char* salario;
        bool dados;
        const char* mensagem;
    } casos[] = {
        {"2024-12-01", "3000", true, "Não há tabela de INSS em vigor na competência 12/2024"},
        {"2025-03-01", "3000", true, "Não há tabela de imposto de renda em vigor na competência 03/2025"},
        {"2025-06-01", "3000", false, "não tem os dados do mês 06/2025"},
        {"2025-06-01", "0", true, "está sem salário (zero ou negativo) no mês 06/2025"},
        {"2025-06-01", "-100", true, "está sem salário"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.salario);
        ++cod;
        db.exec(
            QString(
                "insert into fun (funemp, funcod, empreg, funnom, funtfu, funadm, funsal, funpag, funcat) "
                "values (1, %1, 1, 'FUNCIONARIO %1', 0, '2020-01-01', %2, 0, 1)")
                .arg(cod)
                .arg(c.salario));
        if (c.dados)
            db.exec(QString("execute procedure sp_dadosdofuncionario (1, %1, '%2')").arg(cod).arg(c.mes));
        const std::string e =
            erro(QString("execute procedure calculonormal (1, %1, '%2', 1)").arg(cod).arg(c.mes));
        EXPECT_NE(e.find(c.mensagem), std::string::npos) << e;
        EXPECT_EQ(db.scalar(QString("select count(*) from cal where calcod=%1").arg(cod)).toInt(), 0);
        EXPECT_EQ(db.scalar(QString("select count(*) from basefgts where funcod=%1").arg(cod)).toInt(), 0);
    }
}

} // namespace

// Profit sharing is taxed apart from the month's pay, on its own annual table, over the year's payments
// less the profit-sharing tax already withheld; it bears no INSS and no FGTS. Table of May 2025: exempt up
// to 8,214.40; 7.5 % less 616.08 up to 9,922.28; 15 % less 1,360.25 up to 13,167.00; 22.5 % less 2,347.78
// up to 16,380.38; 27.5 % less 3,166.80 above.
TEST_F(PayrollLawCases, ProfitSharingIsTaxedApartOnItsAnnualTable) {
    db.exec("insert into scm (empreg, scmseq, scmcod) values (1, 20, 46)");
    db.exec("insert into scm (empreg, scmseq, scmcod) values (1, 21, 5048)");
    db.exec("execute procedure recodificarscm (1)");
    const char* faixas[] = {"1, 8214.40, 0, 0", "2, 9922.28, 7.5, 616.08", "3, 13167.00, 15, 1360.25",
                            "4, 16380.38, 22.5, 2347.78", "5, 999999999, 27.5, 3166.80"};
    for (const char* f : faixas)
        db.exec(QString("insert into irp (irpmac, irpfxa, irpval, irpper, irpded) values ('2025-05-01', %1)").arg(f));
    auto plr = [&](int cod, const QString& mes, const QString& valor) {
        db.exec(QString("insert into dig (digemp, digmac, digcod, digesp, digpro, digval) values (1, '%1', %2, 1, 46, %3)")
                    .arg(mes)
                    .arg(cod)
                    .arg(valor));
    };

    // 3,000.00 and 10,000.00 of PLR: the month's tax stays on the salary alone (INSS 253.41; 3,000.00 -
    // 607.20 = 2,392.80 exempt), the PLR pays 10,000.00 x 15 % - 1,360.25 = 139.75 (taxed with the salary
    // on the monthly table the month would have withheld (13,000.00 - 607.20) x 27.5 % - 908.73 = 2,499.29).
    funcionario(1, "3000", "2025-12-01");
    plr(1, "2025-12-01", "10000");
    calcular(1, "2025-12-01");
    EXPECT_EQ(valor(1, 5001, "2025-12-01"), "253.41");
    EXPECT_EQ(valor(1, 5002, "2025-12-01"), "0.00");
    EXPECT_EQ(valor(1, 5048, "2025-12-01"), "139.75");
    EXPECT_EQ(valor(1, 9011, "2025-12-01"), "3000.00");
    EXPECT_EQ(valor(1, 9014, "2025-12-01"), "3000.00");
    EXPECT_EQ(valor(1, 9020, "2025-12-01"), "2746.59");
    EXPECT_EQ(valor(1, 9005, "2025-12-01"), "12606.84"); // 13,000.00 - 253.41 - 139.75

    // A second payment of the year: July 9,000.00 withheld 9,000.00 x 7.5 % - 616.08 = 58.92; December's
    // 10,000.00 is taxed on 19,000.00: x 27.5 % - 3,166.80 = 2,058.20, less the 58.92 withheld: 1,999.28.
    // The PLR of December 2024 belongs to another year and does not count.
    funcionario(2, "3000", "2025-07-01");
    db.exec("execute procedure sp_dadosdofuncionario (1, 2, '2025-12-01')");
    db.exec("execute procedure calc_gravaritem (1, 2, '2024-12-01', 1, 46, 0, 0, '', 5000, 0, 0, 0, 1, '')");
    plr(2, "2025-07-01", "9000");
    calcular(2, "2025-07-01");
    EXPECT_EQ(valor(2, 5048, "2025-07-01"), "58.92");
    plr(2, "2025-12-01", "10000");
    calcular(2, "2025-12-01");
    EXPECT_EQ(valor(2, 5048, "2025-12-01"), "1999.28");
    EXPECT_EQ(valor(2, 5002, "2025-12-01"), "0.00");

    // Up to the exempt limit of the year nothing is withheld: 8,214.40.
    funcionario(3, "3000", "2025-12-01");
    plr(3, "2025-12-01", "8214.40");
    calcular(3, "2025-12-01");
    EXPECT_EQ(valor(3, 5048, "2025-12-01"), "0.00");

    // PLR paid in a month without a profit-sharing table in force stops the calculation.
    db.exec("delete from irp");
    funcionario(4, "3000", "2025-12-01");
    plr(4, "2025-12-01", "1000");
    EXPECT_NE(erro("execute procedure calculonormal (1, 4, '2025-12-01', 1)")
                  .find("Não há tabela de imposto de renda sobre PLR em vigor na competência 12/2025"),
              std::string::npos);
}

// A vacation from 16 June to 15 July 2025 on 3,000.00 (9 3,000.00 for 30 days, 37 1,000.00, kept in June,
// where it starts): its receipt withheld INSS on the whole 4,000.00, 113.85 + 114.8292 + 1,206.12 x 12 % =
// 373.41. Each month's payroll takes the vacation days of its own month: 15 of the 30 in June and 15 in
// July, so 2,000.00 each, and the receipt's withholding likewise, 373.41 x 15 / 30 = 186.705 -> 186.71 in
// June and the rest, 186.70, in July. June: 15 days' salary 1,500.00 + 2,000.00 = 3,500.00, INSS 113.85 +
// 114.8292 + 706.12 x 12 % = 313.41, less 186.71 = 126.70; July the same 3,500.00, 313.41 - 186.70 =
// 126.71. The two months bear 313.41 each, 626.82 with the receipt (692.09 when June took the whole
// vacation, 579.59 - 373.41 + July's 112.50 on its salary alone). The FGTS base of each month is its
// 3,500.00: 280.00.
TEST_F(PayrollLawCases, AVacationAcrossTwoMonthsCountsInEachMonthByItsDays) {
    funcionario(1, "3000", "2025-06-01");
    db.exec("execute procedure sp_dadosdofuncionario (1, 1, '2025-07-01')");
    for (const auto& [pro, val] : std::vector<std::pair<int, const char*>>{{9, "3000"}, {37, "1000"}, {5001, "373.41"}})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) "
                        "values (1, 1, '2025-06-01', 3, %1, %2, 0, 1, '2024-06-01')")
                    .arg(pro)
                    .arg(val));
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) "
            "values (1, 1, '2024-06-01', 1, '2025-06-16', '2025-07-15', '2025-06-01')");
    calcular(1, "2025-06-01");
    calcular(1, "2025-07-01");
    const struct {
        const char *mes, *salario, *inss, *fgts, *deposito;
    } meses[] = {{"2025-06-01", "1500.00", "126.70", "3500.00", "280.00"},
                 {"2025-07-01", "1500.00", "126.71", "3500.00", "280.00"}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.mes);
        EXPECT_EQ(valor(1, 1, m.mes), m.salario);
        EXPECT_EQ(valor(1, 5001, m.mes), m.inss);
        EXPECT_EQ(valor(1, 9014, m.mes), m.fgts);
        EXPECT_EQ(valor(1, 9006, m.mes), m.deposito);
    }
    EXPECT_EQ(texto("select sum (calval) from cal where calcod=1 and calpro=5001"), "626.82");
}

// Before March 2020 the whole contribution salary paid the rate of the band it falls in, up to the
// ceiling. June 2019 (bands up to 1,751.81 / 2,919.72 / 5,839.45 at 8 / 9 / 11 %): 2,000.00 pays 9 % =
// 180.00 (band by band it would be 140.14 + 22.34 = 162.48); 6,000.00 is above the ceiling: 5,839.45 x
// 11 % = 642.3395 -> 642.34, the ceiling written as 9009; 1,500.00 pays 8 % = 120.00. Paid 1,500.00 here and
// 1,500.00 elsewhere, the 3,000.00 of the month fall in the 11 % band: 1,500.00 x 11 % = 165.00. February
// 2020 (1,830.29 / 3,050.52 / 6,101.06): 3,000.00 x 9 % = 270.00.
TEST_F(PayrollLawCases, InssBeforeMarch2020PaysTheRateOfTheBandOfTheWholeBase) {
    const char* faixas[][4] = {{"2019-01-01", "1", "1751.81", "8"},  {"2019-01-01", "2", "2919.72", "9"},
                               {"2019-01-01", "3", "5839.45", "11"}, {"2020-01-01", "1", "1830.29", "8"},
                               {"2020-01-01", "2", "3050.52", "9"},  {"2020-01-01", "3", "6101.06", "11"}};
    for (auto& f : faixas)
        db.exec(QString("insert into ins (insmac, insfxa, insval, insper) values ('%1', %2, %3, %4)")
                    .arg(f[0], f[1], f[2], f[3]));
    const char* irf[][4] = {{"1", "1903.98", "0", "0"},
                            {"2", "2826.65", "7.5", "142.80"},
                            {"3", "3751.05", "15", "354.80"},
                            {"4", "4664.68", "22.5", "636.13"},
                            {"5", "999999999", "27.5", "869.36"}};
    for (auto& b : irf)
        db.exec(QString("insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2019-01-01', %1, %2, %3, %4)")
                    .arg(b[0], b[1], b[2], b[3]));
    db.exec("insert into ime (indmac, indsal, indmir, indirf, indsf1, indqt1, indsf2, indqt2) "
            "values ('2019-01-01', 998, 10, 189.59, 1364.43, 46.54, 1364.43, 46.54)");
    const struct {
        const char *mes, *salario, *outros, *inss, *referencia, *teto;
    } casos[] = {
        {"2019-06-01", "2000", "0", "180.00", " 9,00", "0.00"},
        {"2019-06-01", "6000", "0", "642.34", "11,00", "5839.45"},
        {"2019-06-01", "1500", "0", "120.00", " 8,00", "0.00"},
        {"2019-06-01", "1500", "1500", "165.00", "11,00", "0.00"},
        {"2020-02-01", "3000", "0", "270.00", " 9,00", "0.00"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.salario + " + " + c.outros);
        funcionario(++cod, c.salario, c.mes, "2015-01-01");
        if (QString(c.outros) != "0")
            db.exec(QString("insert into mvi (mviemp, mvimac, mvicod, mviseq, mvivlr, mviesp) values (1, '%1', %2, 1, "
                            "%3, 1)")
                        .arg(c.mes)
                        .arg(cod)
                        .arg(c.outros));
        calcular(cod, c.mes);
        EXPECT_EQ(valor(cod, 5001, c.mes), c.inss);
        EXPECT_EQ(db.scalar(QString("select calref from cal where calcod=%1 and calpro=5001").arg(cod)).toStdString(),
                  c.referencia);
        EXPECT_EQ(valor(cod, 9009, c.mes), c.teto);
    }
}

// Travel allowances before November 2017: above half the monthly salary they were remuneration at their
// whole amount (Lei 8.212/1991 art. 28 § 8 "a", CLT art. 457 § 2 as they stood), item 27 with INSS and
// FGTS and without income tax; up to half, and at any amount from November 2017 (Lei 13.467/2017), item
// 26 in no base. 2017's bands up to 1,659.38 / 2,765.66 / 5,531.31 at 8 / 9 / 11 %, the whole base at the
// rate of its band; income tax 7.5 % - 142.80 from 1,903.99 to 2,826.65.
// - October, 2,000.00 on 3,000.00 (above 1,500.00): 27 = 2,000.00; INSS on 5,000.00 x 11 % = 550.00, FGTS
//   400.00, tax (3,000.00 - 550.00) x 7.5 % - 142.80 = 40.95. (Only the 500.00 of excess as 27: INSS
//   385.00, FGTS 280.00, tax 53.33.)
// - October, 1,500.00 (not above half): 26; INSS on 3,000.00 x 11 % = 330.00, FGTS 240.00, tax 2,670.00 x
//   7.5 % - 142.80 = 57.45.
// - November, 2,000.00: 26 whole, the figures of 1,500.00 in October.
TEST_F(PayrollLawCases, TravelAllowancesAboveHalfTheSalaryWereWholeRemunerationBeforeNovember2017) {
    const char* faixas[][3] = {{"1", "1659.38", "8"}, {"2", "2765.66", "9"}, {"3", "5531.31", "11"}};
    for (auto& f : faixas)
        db.exec(QString("insert into ins (insmac, insfxa, insval, insper) values ('2017-01-01', %1, %2, %3)")
                    .arg(f[0], f[1], f[2]));
    const char* irf[][4] = {{"1", "1903.98", "0", "0"},
                            {"2", "2826.65", "7.5", "142.80"},
                            {"3", "3751.05", "15", "354.80"},
                            {"4", "4664.68", "22.5", "636.13"},
                            {"5", "999999999", "27.5", "869.36"}};
    for (auto& b : irf)
        db.exec(QString("insert into irf (irfmac, irffxa, irfval, irfper, irfded) values ('2017-01-01', %1, %2, %3, %4)")
                    .arg(b[0], b[1], b[2], b[3]));
    db.exec("insert into ime (indmac, indsal, indmir, indirf, indsf1, indqt1, indsf2, indqt2) "
            "values ('2017-01-01', 937, 10, 189.59, 859.88, 44.09, 1292.43, 31.07)");
    const struct {
        const char *mes, *diarias, *ate50, *acima50, *inss, *fgts, *imposto;
    } casos[] = {
        {"2017-10-01", "2000", "0.00", "2000.00", "550.00", "400.00", "40.95"},
        {"2017-10-01", "1500", "1500.00", "0.00", "330.00", "240.00", "57.45"},
        {"2017-11-01", "2000", "2000.00", "0.00", "330.00", "240.00", "57.45"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.diarias);
        funcionario(++cod, "3000", c.mes, "2015-01-01");
        db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, %1, '%2', 1, 26, "
                        "%3)")
                    .arg(cod)
                    .arg(c.mes, c.diarias));
        calcular(cod, c.mes);
        EXPECT_EQ(valor(cod, 26, c.mes), c.ate50);
        EXPECT_EQ(valor(cod, 27, c.mes), c.acima50);
        EXPECT_EQ(valor(cod, 5001, c.mes), c.inss);
        EXPECT_EQ(valor(cod, 9006, c.mes), c.fgts);
        EXPECT_EQ(valor(cod, 5002, c.mes), c.imposto);
    }
}

// The vacation receipt's income tax takes the more favourable of its legal deductions and the simplified
// monthly discount (607.20 on the table of May 2025), then the 2026 reduction, as the month's tax does.
// Sold days (13) and their third (38) are in no base of the receipt.
TEST_F(PayrollLawCases, VacationIncomeTaxTakesTheSimplifiedDiscountAndLeavesTheSoldDaysOut) {
    const struct {
        const char* nome;
        const char* mes;
        int dependentes;
        std::vector<std::pair<int, const char*>> itens;
        const char *base9011, *base9023, *imposto;
    } casos[] = {
        // 30 days on 3,000.00: 4,000.00 with INSS 373.41, below 607.20: (4,000.00 - 607.20) x 15 % - 394.16
        // = 508.92 - 394.16 = 114.76 (149.83 on 3,626.59 with the INSS deducted).
        {"desconto simplificado", "2025-06-01", 0, {{9, "3000"}, {37, "1000"}, {5001, "373.41"}}, "4000.00",
         "3626.59", "114.76"},
        // 6,000.00 (8,000.00 with the third, INSS 929.60) and two dependants (379.18): the legal deductions
        // of 1,308.78 beat 607.20: 6,691.22 x 27.5 % - 908.73 = 931.3555 -> 931.36.
        {"deduções legais maiores", "2025-06-01", 2, {{9, "6000"}, {37, "2000"}, {5001, "929.60"}}, "8000.00",
         "6691.22", "931.36"},
        // 20 days enjoyed and 10 sold on 3,000.00 with an average of 204.5454...: 9 = 3,204.5454 x 20 / 30
        // = 2,136.36, 37 = 712.12, 13 = 1,068.18, 38 = 356.06. INSS on 2,848.48 alone: 113.85 + 114.8292 +
        // 54.60 x 12 % = 235.23; the base 9023 is 2,848.48 - 235.23 = 2,613.25, and with the simplified
        // discount 2,848.48 - 607.20 = 2,241.28 is exempt: 0.00 (the sold days in the base gave
        // (4,272.72 - 607.20) x 15 % - 394.16 = 155.67).
        {"abono fora das bases",
         "2025-06-01",
         0,
         {{9, "2136.36"}, {37, "712.12"}, {13, "1068.18"}, {38, "356.06"}, {5001, "235.23"}},
         "2848.48",
         "2613.25",
         "0.00"},
        // January 2026: the 114.76 of the first case, on an income of 4,000.00, is cancelled (up to 5,000.00).
        {"redução 2026", "2026-01-01", 0, {{9, "3000"}, {37, "1000"}, {5001, "373.41"}}, "4000.00", "3626.59",
         "0.00"},
        // January 2026, 6,000.00 with INSS 600.00 and one dependant (189.59): the legal deductions of 789.59
        // beat 607.20: 5,210.41 x 27.5 % - 908.73 = 524.13275 -> 524.13, lowered by 978.62 - 0.133145 x
        // 6,000.00 = 179.75 (the income between 5,000.00 and 7,350.00): 344.38.
        {"redução parcial 2026", "2026-01-01", 1, {{9, "4500"}, {37, "1500"}, {5001, "600.00"}}, "6000.00",
         "5210.41", "344.38"},
    };
    int cod = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        funcionario(++cod, "3000", c.mes);
        db.exec(QString("update dme set dmeirf=%1 where dmecod=%2").arg(c.dependentes).arg(cod));
        for (const auto& [pro, val] : c.itens)
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) "
                            "values (1, %1, '%2', 3, %3, %4, 0, 1, '2024-06-01')")
                        .arg(cod)
                        .arg(c.mes)
                        .arg(pro)
                        .arg(val));
        EXPECT_EQ(texto(QString("select valor from calc_base (1, %1, '%2', 3, 9011, 1, '2024-06-01')").arg(cod).arg(c.mes)),
                  c.base9011);
        db.exec(QString("execute procedure calc_irfferias (1, %1, '%2', 3, 3, 1, '2024-06-01', 0, '%2')")
                    .arg(cod)
                    .arg(c.mes));
        EXPECT_EQ(texto(QString("select valor from calc_base (1, %1, '%2', 3, 9023, 1, '2024-06-01')").arg(cod).arg(c.mes)),
                  c.base9023);
        EXPECT_EQ(valor(cod, 5003, c.mes, 3), c.imposto);
    }
    // Nor the FGTS base of the receipt: 2,848.48.
    EXPECT_EQ(texto("select valor from calc_base (1, 3, '2025-06-01', 3, 9014, 1, '2024-06-01')"), "2848.48");
}

// Averages stay exact until the amount paid: ten hours at 50 % in each month of 2025 on 3,000.00 (13.6364
// an hour, 204.55 paid each month) average 10 h x 13.6364 x 150 % = 204.546, and the first instalment's
// 41 in November, twelve twelfths of the year halved, is 204.546 / 2 = 102.273 -> 102.27 (102.28 from the
// average rounded first to 204.55).
TEST_F(PayrollLawCases, AveragesAreRoundedOnceWhereTheyArePaid) {
    funcionario(1, "3000", "2025-11-01");
    for (QDate m(2025, 1, 1); m <= QDate(2025, 10, 1); m = m.addMonths(1))
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) "
                        "values (1, 1, '%1', 1, 500, 10, 204.55)")
                    .arg(m.toString(Qt::ISODate)));
    calcular(1, "2025-11-01", 5);
    EXPECT_EQ(valor(1, 41, "2025-11-01", 5), "102.27");
    EXPECT_EQ(db.scalar("select cast (caltot as varchar (30)) from med where funcod=1 and calesp=5 and calpro=500")
                  .toStdString(),
              "204.5460");
}

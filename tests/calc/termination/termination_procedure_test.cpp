#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// The termination procedure on the cases the termination form relies on: teachers, a vacation enjoyed in
// the termination month, the 13th salary of the leave months, the automatic loan and the payment of the
// net pay. Figures worked by hand from the 2025 tables of the fixture (tests/support/payroll_fixtures.h);
// the termination month is June 2025, the last day worked the 20th.
namespace {

class TerminationProcedure : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override {
        cadastrarempregadorcomtabelas2025(db);
        int seq = 0;
        for (int c : {1, 5012, 5001, 5004, 5002, 5022, 99})
            db.exec(QString("insert into scm (empreg, scmseq, scmcod) values (1, %1, %2)").arg(++seq).arg(c));
    }

    void calcular(int cod, int causa, int indenizado) {
        db.exec(QString("execute procedure calculodarescisao (1, 1, %1, '2025-06-01', 83, '2025-06-01', "
                        "'2025-06-20', '2025-06-20', %2, 0, 0, 0, 0, 0, %3, 0, 4, 4, 4, 0, 0, null, null, 0, 0)")
                    .arg(cod)
                    .arg(causa)
                    .arg(indenizado));
    }

    std::string valor(int pro, int cod = 1) {
        return db
            .scalar(QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                            "from cal where calemp=1 and calcod=%1 and calmac='2025-06-01' and calesp=4 "
                            "and calpro=%2")
                        .arg(cod)
                        .arg(pro))
            .toStdString();
    }

    std::string referencia(int pro, int cod = 1) {
        return db
            .scalar(QString("select trim (max (calref)) || max (calsre) from cal where calemp=1 and calcod=%1 "
                            "and calmac='2025-06-01' and calesp=4 and calpro=%2")
                        .arg(cod)
                        .arg(pro))
            .toStdString();
    }
};

// A teacher (kind 7) with one contract of item 2: 20 hours a week x 5.25 classes x 30.00 = 3,150.00 a
// month, the item paying the weekly rest (prodsc 1): 3,150.00 / 6 = 525.00. The month's data carry the
// 3,150.00 as the salary.
// - Salary balance as the monthly salary pays contracts: 105 hours x 20 / 30 days x 30.00 = 2,100.00,
//   under the contract's item, reference its weekly hours.
// - 30 indemnified days: class pay 3,150.00 + rest 525.00 (no premium, no average) = 3,675.00.
// - 13th base 3,150.00 + 525.00 = 3,675.00: January to June, 6/12 = 1,837.50.
TEST_F(TerminationProcedure, TeacherPaidByTheContracts) {
    monthlyEmployee(db, 1, "3150", "2020-03-10");
    db.exec("update fun set funtfu=7 where funemp=1 and funcod=1");
    db.exec("update pro set prodsc=1 where empreg=1 and procod=2");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdphse, cdpsal, cdppro, cdpaul, cdpdsc) "
            "values (1, 1, 1, 20, 30, 2, 5.25, 'AULAS MATEMATICA')");
    calcular(1, 1, 30);
    EXPECT_EQ(valor(1), "0.00");
    EXPECT_EQ(valor(2), "2100.00");
    EXPECT_EQ(referencia(2), "20,00H");
    EXPECT_EQ(valor(4002), "3675.00");
    EXPECT_EQ(referencia(4002), "30,00D");
    EXPECT_EQ(valor(4001), "1837.50");
}

// The complete period 2024-25 had 10 days enjoyed from 1 June (the vacation calculation of June, kind 3,
// holds 10 days of item 9). Worked to the 20th: 20 days less the 10 of vacation leave 10 days of salary
// (1,000.00); the period still owes 30 - 10 = 20 days (2,000.00).
TEST_F(TerminationProcedure, VacationEnjoyedInTheTerminationMonth) {
    monthlyEmployee(db, 1, "3000", "2020-03-10");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2023-03-10', '2024-03-09')");
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-03-10', '2025-03-09')");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferdgo) "
            "values (1, 1, '2023-03-10', 1, '2024-07-01', '2024-07-30', 30)");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferdgo) "
            "values (1, 1, '2024-03-10', 1, '2025-06-01', '2025-06-10', 10)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calqtd, caltip) "
            "values (1, 1, '2025-06-01', 3, 9, 1000, 10, 0)");
    calcular(1, 1, 0);
    EXPECT_EQ(valor(1), "1000.00");
    EXPECT_EQ(referencia(1), "10,00D");
    EXPECT_EQ(valor(4003), "2000.00");
    EXPECT_EQ(referencia(4003), "20,00D");
}

// A leave of 14 February to 1 May takes March and April off the 13th (4001: 4/12 of 3,000.00 =
// 1,000.00); the two months are valued apart as 4010 values maternity months: 2/12 = 500.00, as 4009
// for an accident (cause 2 of the leave) and 4011 for sickness (cause 5). 4011 is paid by social
// security: the sickness worker's earnings total is 500.00 below the accident worker's.
TEST_F(TerminationProcedure, ThirteenthOfTheAccidentAndSicknessMonths) {
    monthlyEmployee(db, 1, "3000", "2020-03-10");
    monthlyEmployee(db, 2, "3000", "2020-03-10");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 1, '2025-02-14', 2, "
            "'2025-05-01', 1)");
    db.exec("insert into faf (funemp, funcod, funafa, funcau, funret, ativo) values (1, 2, '2025-02-14', 5, "
            "'2025-05-01', 1)");
    calcular(1, 1, 0);
    calcular(2, 1, 0);
    EXPECT_EQ(valor(4001, 1), "1000.00");
    EXPECT_EQ(valor(4009, 1), "500.00");
    EXPECT_EQ(referencia(4009, 1), "02/12M");
    EXPECT_EQ(valor(4011, 1), "0.00");
    EXPECT_EQ(valor(4001, 2), "1000.00");
    EXPECT_EQ(valor(4011, 2), "500.00");
    EXPECT_EQ(valor(4009, 2), "0.00");
    const double acidente = std::stod(valor(9003, 1));
    const double doenca = std::stod(valor(9003, 2));
    EXPECT_DOUBLE_EQ(acidente - doenca, 500.0);
}

// Dismissal for just cause of a worker admitted on 10 January 2025 at 1,500.00 (50.00 a day), the
// sequence reduced to the salary: 20 days = 1,000.00 and nothing else of his own (no 13th, no
// proportional vacation). The net pay is recorded as the payment of the termination (5014), which
// counts in no total; deductions above the earnings are lent to the worker (item 30) and leave nothing
// to pay; an entry of item 4013 is taken as typed.
TEST_F(TerminationProcedure, AutomaticLoanAndPaymentOfTheTermination) {
    struct Caso {
        int item;
        const char* digitado;
        const char *emprestimo, *pagamento, *liquido, *proventos;
    };
    const Caso casos[] = {
        {0, "0", "0.00", "1000.00", "1000.00", "1000.00"},
        {5013, "1200", "200.00", "0.00", "0.00", "1200.00"},    // 1,000.00 - 1,200.00
        {4013, "300", "0.00", "1300.00", "1300.00", "1300.00"}, // typed 4013 joins the earnings
    };
    db.exec("delete from scm where scmcod<>1");
    int cod = 0;
    for (const Caso& c : casos) {
        ++cod;
        monthlyEmployee(db, cod, "1500", "2025-01-10");
        if (c.item)
            db.exec(QString("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, %1, "
                            "'2025-06-01', 4, %2, %3)")
                        .arg(cod)
                        .arg(c.item)
                        .arg(c.digitado));
        calcular(cod, 0, 0);
        SCOPED_TRACE(c.item);
        EXPECT_EQ(valor(1, cod), "1000.00");
        if (c.item)
            EXPECT_EQ(valor(c.item, cod), QString("%1.00").arg(c.digitado).toStdString());
        EXPECT_EQ(valor(30, cod), c.emprestimo);
        EXPECT_EQ(valor(5014, cod), c.pagamento);
        EXPECT_EQ(valor(9005, cod), c.liquido);
        EXPECT_EQ(valor(9003, cod), c.proventos);
    }
}

} // namespace

#include "frame/data/money.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/payroll_fixtures.h"
#include "tests/support/temp_database.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

// The termination items of a complementary termination: the same procedures as the normal termination,
// called with the engine's routing for condition 95, so that the items go to rco at the competence and
// the salaries are those of the competence's monthly data (the difference the complement pays).
// Figures are worked by hand. The worker was dismissed in June 2025 (the termination month, mac) on a
// salary of 3,000.00; the competence is September 2025, whose monthly data carry a difference of 300.00
// a month (10.00 a day) and the new base salary of 3,300.00 (resvrc).
namespace {

constexpr const char* mes = "'2025-06-01'";
constexpr const char* competencia = "'2025-09-01'";

class ComplementaryTerminationItems : public ::testing::Test {
protected:
    TempDatabase db;

    void SetUp() override { cadastrarempregadorcomtabelas2025(db); }

    // A dismissed worker in complementary termination with June's and September's monthly data.
    void trabalhador(int cod, const QString& admissao = "2020-03-10", const QString& diferenca = "300") {
        monthlyEmployee(db, cod, "3000", admissao, {"2025-06-01"});
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, dmeudi, dmespd, dmesdm, dmehpd, dmehrs, dmesph, "
                "dmespm, dmesca, dmecme, resvrc, funcon) values (1, %1, %2, 30, "
                "round (cast (%3 as numeric (18,8)) / 30, 2), %3, 7.3333, 220, "
                "cast (%3 as numeric (18,8)) / 220, %3, %3, 220, 3000 + %3, 95)")
                .arg(cod)
                .arg(competencia, diferenca));
        db.exec(QString("update fun set funcon=95, resafa='2025-06-20', resmcr='2025-06-01' where funcod=%1")
                    .arg(cod));
    }

    // The routing of condition 95 that ends every call: per, ipa, con, cmp.
    static QString rota() { return QString("null, null, 95, %1").arg(competencia); }

    std::string valor(int pro, int cod = 1) {
        return db
            .scalar(
                QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                        "from rco where calemp=1 and calcod=%1 and calmac=%2 and calesp=1 and calpro=%3")
                    .arg(cod)
                    .arg(competencia)
                    .arg(pro))
            .toStdString();
    }
    std::string referencia(int pro, int cod = 1) {
        return db
            .scalar(
                QString(
                    "select trim (max (calref)) || max (calsre) from rco where calemp=1 and calcod=%1 and "
                    "calmac=%2 and calesp=1 and calpro=%3")
                    .arg(cod)
                    .arg(competencia)
                    .arg(pro))
            .toStdString();
    }
    int linhasemcal(int cod = 1) {
        return db.scalar(QString("select count (*) from cal where calcod=%1").arg(cod)).toInt();
    }

    // Absence days typed in a month's payroll, written with the hours they stand for (7.3333 a day): each
    // entry counts once, by its days.
    void faltas(int cod, const QString& mes, int dias) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calqtd, calhrs, calval) "
                        "values (1, %1, '%2', 1, 5012, %3, round (%3 * 7.3333, 2), %3 * 100)")
                    .arg(cod)
                    .arg(mes)
                    .arg(dias));
    }

    void ferias(int cod, int causa, const QString& base, const QString& afa = "2025-06-20",
                int indenizado = 0) {
        db.exec(QString("execute procedure resc_ferias (1, %1, %2, 1, 1, '%3', '%3', %4, 0, %5, %6, %7)")
                    .arg(cod)
                    .arg(mes, afa)
                    .arg(causa)
                    .arg(indenizado)
                    .arg(base, rota()));
    }
};

// A complete period (March 2024 to March 2025) loses days to its absences typed in October 2024's
// payroll: 14 take 6 days, 15 take 12, 33 take them all. The base is typed (3,000.00: 100.00 a day). The running period, from 10 March 2025
// to 20 June, has 3 months (7.5 days, 750.00) as proportional vacation (a resignation, cause 3).
TEST_F(ComplementaryTerminationItems, AbsencesTakeDaysOffACompletePeriod) {
    struct Caso {
        int cod, faltas;
        const char *dias, *vencidas, *terco;
    } casos[] = {
        {1, 14, "24,00D", "2400.00", "1050.00"}, // (2,400 + 750) / 3
        {2, 15, "18,00D", "1800.00", "850.00"},  // (1,800 + 750) / 3
        {3, 33, "", "0.00", "250.00"},           // 750 / 3
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.faltas);
        trabalhador(c.cod);
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2024-03-10', "
                        "'2025-03-09')")
                    .arg(c.cod));
        faltas(c.cod, "2024-10-01", c.faltas);
        ferias(c.cod, 3, "3000");
        EXPECT_EQ(referencia(4003, c.cod), c.dias);
        EXPECT_EQ(valor(4003, c.cod), c.vencidas);
        EXPECT_EQ(valor(4004, c.cod), "750.00");
        EXPECT_EQ(referencia(4004, c.cod), "7,50D");
        EXPECT_EQ(valor(4005, c.cod), c.terco);
        EXPECT_EQ(linhasemcal(c.cod), 1); // the absence entry alone
    }
}

// Admitted on 10 November 2024, dismissed on 20 June 2025: 7 months of the running period (17.5 days);
// 20 absence days (15 to 24) take one day a month: 10.5 days proportional, 1,050.00 at 100.00 a day.
// Dismissed for just cause the same period pays no proportional vacation.
TEST_F(ComplementaryTerminationItems, ProportionalVacationAfterAbsencesAndNoneForJustCause) {
    for (int causa : {3, 0}) {
        const int cod = causa == 3 ? 1 : 2;
        trabalhador(cod, "2024-11-10");
        db.exec(QString("insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2024-11-10', "
                        "'2025-11-09')")
                    .arg(cod));
        faltas(cod, "2025-02-01", 20);
        ferias(cod, causa, "3000");
        if (causa == 3) {
            EXPECT_EQ(valor(4004, cod), "1050.00");
            EXPECT_EQ(referencia(4004, cod), "10,50D");
        } else {
            EXPECT_EQ(valor(4004, cod), "0.00");
            EXPECT_EQ(valor(4005, cod), "0.00");
        }
    }
}

// Thirty due days are the whole base, and the bonus at the item's 33.334 % is one third: 1,000.00 on
// 3,000.00.
TEST_F(ComplementaryTerminationItems, BonusAtTheItemsPercentage) {
    trabalhador(1);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-03-10', '2025-03-09')");
    ferias(1, 0, "3000");
    EXPECT_EQ(valor(4003), "3000.00");
    EXPECT_EQ(valor(4004), "0.00");
    EXPECT_EQ(valor(4005), "1000.00");
    EXPECT_EQ(referencia(4005), "33,33%");
}

// 13th salary on the competence's difference (300.00 a month, 25.00 a twelfth), the base not typed.
TEST_F(ComplementaryTerminationItems, ThirteenthSalaryMonthsAndNoticeMonths) {
    // Admitted on 10 March 2025, last day 20 June: March (21 days), April, May and June (19) count.
    trabalhador(1, "2025-03-10");
    db.exec(QString("execute procedure resc_decimoterceiro (1, 1, %1, 1, 1, '2025-06-20', 1, 0, 0, %2)")
                .arg(mes, rota()));
    EXPECT_EQ(valor(4001), "100.00");
    EXPECT_EQ(referencia(4001), "04/12M");

    // 80 hours of absence at 8 hours a day in March's payroll are 10 days: March (21 - 10 < 14) is lost,
    // 3 months remain. With 30 days of notice the projection (20 July) reaches July: 7 - 3 + 1 = 5 months
    // less the 3 counted and the lost one leaves 1 notice month.
    trabalhador(2, "2025-03-10");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmeudi, dmehpd, dmespd, dmespm) "
            "values (1, 2, '2025-03-01', 30, 8, 100, 3000)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) "
            "values (1, 2, '2025-03-01', 1, 5012, 80, 1000)");
    db.exec(QString("execute procedure resc_decimoterceiro (1, 2, %1, 1, 1, '2025-06-20', 1, 30, 0, %2)")
                .arg(mes, rota()));
    EXPECT_EQ(valor(4001, 2), "75.00");
    EXPECT_EQ(valor(4006, 2), "25.00");

    // Admitted years before, last day 20 November, 33 days of notice: 11 months; the projection to
    // 23 December gives 12 - 11 = 1 notice month.
    trabalhador(3);
    db.exec("update fun set resafa='2025-11-20', resmcr='2025-11-01' where funcod=3");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmeudi) values (1, 3, '2025-11-01', 30)");
    db.exec(
        QString(
            "execute procedure resc_decimoterceiro (1, 3, '2025-11-01', 1, 1, '2025-11-20', 1, 33, 0, %1)")
            .arg(rota()));
    EXPECT_EQ(valor(4001, 3), "275.00");
    EXPECT_EQ(referencia(4001, 3), "11/12M");
    EXPECT_EQ(valor(4006, 3), "25.00");
    EXPECT_EQ(linhasemcal(1) + linhasemcal(2) + linhasemcal(3), 1); // only March's absence
}

// A salary difference is remuneration of the month it belongs to (Lei 8.212/1991 art. 28 I): 3,000.00 ->
// 3,300.00 after a termination of November 2026 whose month's INSS base was 2,000.00 (20 days, INSS
// 113.85 + 482.00 x 9 % = 157.23) and whose 13th was 3,000.00 (11/12 + 1/12 of the notice; INSS 113.85 +
// 114.8292 + 206.12 x 12 % = 253.41, the fixture's bands). The complement pays 200.00 of the month and
// 300.00 of the 13th:
// - 5001: INSS on 2,200.00 = 113.85 + 682.00 x 9 % = 175.23, less 157.23 = 18.00 (15.00 at the first
//   band alone);
// - 5004: INSS on 3,300.00 = 113.85 + 114.8292 + 506.12 x 12 % = 289.41, less 253.41 = 36.00 (22.50).
TEST_F(ComplementaryTerminationItems, InssOfTheDifferenceJoinsTheTerminationsMonth) {
    trabalhador(1);
    auto linha = [&](const char* tabela, const char* mes, int esp, int pro, const char* valor) {
        db.exec(QString("insert into %1 (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '%2', %3, "
                        "%4, %5)")
                    .arg(tabela, mes)
                    .arg(esp)
                    .arg(pro)
                    .arg(valor));
    };
    for (auto [pro, v] : {std::pair{1, "2000"}, {5001, "157.23"}, {4001, "2750"}, {4006, "250"}, {5004, "253.41"}})
        linha("cal", "2026-11-01", 4, pro, v);
    for (auto [pro, v] : {std::pair{1, "200"}, {4001, "275"}, {4006, "25"}})
        linha("rco", "2026-12-01", 1, pro, v);
    const QString rota = "null, null, 95, '2026-12-01'";
    db.exec("execute procedure calc_inss (1, 1, '2026-11-01', 1, 1, " + rota + ")");
    db.exec("execute procedure calc_inssdecimo (1, 1, '2026-11-01', 1, 1, " + rota + ")");
    auto rco = [&](int pro) {
        return db
            .scalar(QString("select cast (cast (coalesce (sum (calval), 0) as numeric (18,2)) as varchar (30)) "
                            "from rco where calcod=1 and calmac='2026-12-01' and calesp=1 and calpro=%1")
                        .arg(pro))
            .toStdString();
    };
    EXPECT_EQ(rco(5001), "18.00");
    EXPECT_EQ(rco(5004), "36.00");
}

TEST_F(ComplementaryTerminationItems, NoticeAndEarlyEndOfAnExperienceContract) {
    // A resignation with 15 days of notice not worked and a typed base of 3,000.00: the base counts,
    // pro rata: 3,000 x 15 / 30 = 1,500.00 (the difference of the competence is 2,000.00).
    trabalhador(1, "2020-03-10", "2000");
    db.exec(
        QString(
            "execute procedure resc_aviso (1, 1, %1, 1, 1, '2025-06-20', 3, 15, 0, 0, 0, 0, null, null, 0, "
            "3000, %2)")
            .arg(mes, rota()));
    EXPECT_EQ(valor(5016), "1500.00");
    EXPECT_EQ(referencia(5016), "15,00D");
    EXPECT_EQ(valor(4002), "0.00");

    // A whole notice of a resignation is the salary alone, never the typed base.
    trabalhador(2, "2020-03-10", "2000");
    db.exec(
        QString(
            "execute procedure resc_aviso (1, 2, %1, 1, 1, '2025-06-20', 3, 30, 0, 0, 0, 0, null, null, 0, "
            "3000, %2)")
            .arg(mes, rota()));
    EXPECT_EQ(valor(5016, 2), "2000.00");

    // The employer ends an experience contract 20 days before its first period ends (10 July), the
    // article 479 indemnity chosen: half the 20 days, 10 days of the difference's 300 / 30 = 100.00.
    trabalhador(3, "2025-04-12");
    db.exec(
        QString("execute procedure resc_aviso (1, 3, %1, 1, 1, '2025-06-20', 8, 0, 0, 1, 0, 0, '2025-07-10', "
                "'2025-08-09', 0, 0, %2)")
            .arg(mes, rota()));
    EXPECT_EQ(valor(4007, 3), "100.00");
    EXPECT_EQ(referencia(4007, 3), "10,00D");

    // A dismissal by agreement keeps half the notice: 30 days of 300.00 give 150.00.
    trabalhador(4);
    db.exec(
        QString(
            "execute procedure resc_aviso (1, 4, %1, 1, 1, '2025-06-20', 1, 30, 0, 0, 0, 0, null, null, 1, "
            "0, %2)")
            .arg(mes, rota()));
    EXPECT_EQ(valor(4002, 4), "150.00");
    EXPECT_EQ(linhasemcal(1) + linhasemcal(2) + linhasemcal(3) + linhasemcal(4), 0);
}

// The FGTS of the complement from its own items in rco: salary items (calfgt 1, calirf below 4)
// 8,000.00 and vacation items (calirf 4) 1,000.00 at 8 %: 640.00 and 80.00; the 40 % fine on the
// 720.00 of deposits, 288.00; the guide 640 + 80 + 288 = 1,008.00. A worker of the own regime (funrpp)
// has no deposit, no fine and no guide; an agreement has a fine of 20 % (144.00).
TEST_F(ComplementaryTerminationItems, FgtsFromTheComplementsItems) {
    struct Caso {
        int cod, rpp, acordo;
        const char *salario, *ferias, *multa, *guia;
    } casos[] = {
        {1, 0, 0, "640.00", "80.00", "288.00", "1008.00"},
        {2, 1, 0, "0.00", "0.00", "0.00", "0.00"},
        {3, 0, 1, "640.00", "80.00", "144.00", "864.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        trabalhador(c.cod);
        db.exec(QString("update fun set funrpp=%1 where funcod=%2").arg(c.rpp).arg(c.cod));
        for (auto [pro, irf, val] : {std::tuple{1, 0, "8000"}, std::tuple{9, 4, "1000"}})
            db.exec(QString("insert into rco (calemp, calcod, calmac, calesp, calpro, calval, calfgt, "
                            "calirf, funcon) "
                            "values (1, %1, %2, 1, %3, %4, 1, %5, 95)")
                        .arg(c.cod)
                        .arg(competencia)
                        .arg(pro)
                        .arg(val)
                        .arg(irf));
        db.exec(QString("execute procedure resc_fgts (1, %1, %2, 1, 1, 1, 0, 0, 0, %3, %4)")
                    .arg(c.cod)
                    .arg(mes)
                    .arg(c.acordo)
                    .arg(rota()));
        EXPECT_EQ(valor(4032, c.cod), c.salario);
        EXPECT_EQ(valor(4038, c.cod), c.ferias);
        EXPECT_EQ(valor(4041, c.cod), c.multa);
        EXPECT_EQ(valor(5026, c.cod), c.guia);
        EXPECT_EQ(valor(9006, c.cod), "0.00"); // no monthly deposit of its own
        EXPECT_EQ(linhasemcal(c.cod), 0);
    }
}

// The 13th-salary and notice differences of a complement deposit like the termination's, by their pay
// items' switches (the rows carry calfgt 0, the plain FGTS switch of 4001, 4006 and 4002). Cause 1, 8 %:
// 4001 275.00 -> 4033 22.00 and fine 4043 8.80; 4006 100.00 -> 4034 8.00, 4044 3.20; 4002 300.00 ->
// 4035 24.00, 4045 9.60; 5026 = 22.00 + 8.00 + 24.00 + 8.80 + 3.20 + 9.60 = 75.60.
TEST_F(ComplementaryTerminationItems, ThirteenthAndNoticeDifferencesDeposit) {
    trabalhador(1);
    for (auto [pro, val] : {std::pair{4001, "275"}, std::pair{4006, "100"}, std::pair{4002, "300"}})
        db.exec(QString("insert into rco (calemp, calcod, calmac, calesp, calpro, calval, calfgt, calirf, funcon) "
                        "values (1, 1, %1, 1, %2, %3, 0, 0, 95)")
                    .arg(competencia)
                    .arg(pro)
                    .arg(val));
    db.exec(QString("execute procedure resc_fgts (1, 1, %1, 1, 1, 1, 0, 0, 0, 0, %2)").arg(mes, rota()));
    EXPECT_EQ(valor(9997), "275.00");
    EXPECT_EQ(valor(4033), "22.00");
    EXPECT_EQ(valor(4034), "8.00");
    EXPECT_EQ(valor(4035), "24.00");
    EXPECT_EQ(valor(4043), "8.80");
    EXPECT_EQ(valor(4044), "3.20");
    EXPECT_EQ(valor(4045), "9.60");
    EXPECT_EQ(valor(5026), "75.60");
    EXPECT_EQ(valor(4032), "0.00");
}

// The leave bases that concluirafastamento recorded for the complement join its deposits.
TEST_F(ComplementaryTerminationItems, LeaveBasesJoinTheDeposits) {
    trabalhador(1);
    db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp, bfgtsafa, bfgts13afa) "
                    "values (1, 1, %1, 1, 500, 250)")
                .arg(competencia));
    db.exec(QString("execute procedure resc_fgts (1, 1, %1, 1, 1, 1, 0, 0, 0, 0, %2)").arg(mes, rota()));
    EXPECT_EQ(valor(9991), "500.00");
    EXPECT_EQ(valor(4032), "40.00");
    EXPECT_EQ(valor(9997), "250.00");
    EXPECT_EQ(valor(4033), "20.00");
}

// The vacation part of a termination, for one enjoyment of the period 2024-25.
class VacationPartOfATermination : public ComplementaryTerminationItems {
protected:
    void gozo(int cod, const QString& mes, const QString& inicio, const QString& fim, const QString& colunas,
              const QString& valores) {
        db.exec(
            QString(
                "insert into fer (feremp, fercod, feripa, ferfpa) values (1, %1, '2024-03-10', '2025-03-09')")
                .arg(cod));
        db.exec(
            QString("insert into fergozo (feremp, fercod, feripa, ferper, cfrmic, cfrmfc, ferigo, ferfgo%1) "
                    "values (1, %2, '2024-03-10', 1, '%3', '%3', '%4', '%5'%6)")
                .arg(colunas.isEmpty() ? "" : ", " + colunas)
                .arg(cod)
                .arg(mes, inicio, fim, valores.isEmpty() ? "" : ", " + valores));
    }
    void calcular(int cod, const QString& mes, int diasgozo) {
        // A selectable procedure runs as its rows are fetched.
        db.scalar(QString("select dias from resc_feriasrescisao (1, %1, '%2', 1, 1, 1, '2024-03-10', "
                          "'2025-03-09', %3, 0, "
                          "95, %4)")
                      .arg(cod)
                      .arg(mes)
                      .arg(diasgozo)
                      .arg(competencia));
    }
};

// A one-month vacation calculation in the termination month (MI = MF = June) of 30 days with 10 days of
// paid leave: the 10 days go to item 69, the 20 others are the vacation. The vacation calculation paid
// the 10 days (1,000.00) and the vacation with its third already; the complement pays the difference
// only: 69 on the month's salary, which is the difference of 300.00 (10 x 300.00 / 30 = 100.00, not the
// stored 1,000.00 again); the new base (3,300.00) for 20 days is 2,200.00 against 2,000.00 paid on the
// old base (3,000.00): 200.00 (23), with its third, 200.00 / 3 = 66.67 (39). Neither 9 nor its third 37
// (the stored 666.68) comes again.
TEST_F(VacationPartOfATermination, PaidLeaveDaysAndTheVacationDifference) {
    trabalhador(1);
    gozo(1, "2025-06-01", "2025-06-01", "2025-06-30", "cfrd09, cfrv09, cfrv37, cfrd69, cfrv69, cfrvba",
         "20, 2000, 666.68, 10, 1000, 3000");
    calcular(1, "2025-06-01", 30);
    EXPECT_EQ(valor(69), "100.00");
    EXPECT_EQ(referencia(69), "10,00D");
    EXPECT_EQ(valor(9), "0.00"); // the vacation itself was paid by the vacation calculation
    EXPECT_EQ(valor(37), "0.00");
    EXPECT_EQ(valor(23), "200.00");
    EXPECT_EQ(referencia(23), "20,00D");
    EXPECT_EQ(valor(39), "66.67");
    EXPECT_EQ(linhasemcal(), 0);
}

// The sold days and the double vacation of a June enjoyment pay only the difference over what the
// vacation calculation stored, whether the day counts match the stored ones or not. Old base 3,000.00,
// new 3,300.00, a difference of 300.00 a month (10.00 a day), 30-day month.
// - Sold days 21 to 30 June (10 days): 24 = 3,300.00 x 10 / 30 - the 10 days paid. Stored 10 days
//   (1,000.00): 1,100.00 - 1,000.00 = 100.00; stored 0 days (counts differ): the old base's share
//   3,000.00 x 10 / 30 = 1,000.00, again 100.00. Its third 40 = 33.33; 13 and 38 (333.34 stored) not
//   again.
// - Double vacation 1 to 10 June, 10 days stored at 1,000.00 (or stored as 12 days): 75 = 10 days of
//   the difference, 100.00; its third 76 = 33.33; 89 = 300.00 x 10 / 30 - 100.00 = 0, not written.
TEST_F(VacationPartOfATermination, SoldDaysAndDoubleVacationPayTheDifferenceOnly) {
    struct {
        int cod;
        const char* abono;  // cfrd13
        const char* dobro;  // cfrd75
    } casos[] = {{1, "10", "10"}, {2, "0", "12"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        trabalhador(c.cod);
        gozo(c.cod, "2025-06-01", "2025-06-01", "2025-06-10",
             "cfrvba, feriab, ferfab, ferabo, cfrd13, cfrv13, cfrv38, cfrd75, cfrv75",
             QString("3000, '2025-06-21', '2025-06-30', 10, %1, 1000, 333.34, %2, 1000").arg(c.abono, c.dobro));
        calcular(c.cod, "2025-06-01", 10);
        EXPECT_EQ(valor(13, c.cod), "0.00");
        EXPECT_EQ(valor(24, c.cod), "100.00");
        EXPECT_EQ(referencia(24, c.cod), "10,00D");
        EXPECT_EQ(valor(38, c.cod), "0.00");
        EXPECT_EQ(valor(40, c.cod), "33.33");
        EXPECT_EQ(valor(75, c.cod), "100.00");
        EXPECT_EQ(referencia(75, c.cod), "10,00D");
        EXPECT_EQ(valor(76, c.cod), "33.33");
        EXPECT_EQ(valor(89, c.cod), "0.00");
    }
}

// In a month of 31 days the new base's share of the enjoyment days, up to the day's pay of the difference
// plus one (10.00 + 1), pays no 23: a new base of 10.00 gives 10.00 / 30 x 31 = 10.33 for July's 31 days,
// nothing; June's 30 days give 10.00, written (no old base stored).
TEST_F(VacationPartOfATermination, NoDifferenceOfADaysPayInAMonthOf31Days) {
    for (auto [cod, mes, fim] :
         {std::tuple{1, "2025-07-01", "2025-07-31"}, std::tuple{2, "2025-06-01", "2025-06-30"}}) {
        trabalhador(cod, "2020-03-10");
        db.exec(QString("update dme set resvrc=10 where dmecod=%1 and dmemac=%2").arg(cod).arg(competencia));
        gozo(cod, mes, mes, fim, "", "");
        calcular(cod, mes, 31);
    }
    EXPECT_EQ(valor(23, 1), "0.00");
    EXPECT_EQ(valor(23, 2), "10.00");
}

// Both sides of the 31-day rule. X = new base x L / 30 (the competence's 30 days), L the enjoyment days
// from the termination month on; in a month of 31 days X <= the difference's day's pay + 1 pays no 23,
// otherwise 23 = X - the old base (cfrvba) x L / 30. For a monthly worker X <= (new - old) / 30 + 1 needs
// (L - 1) x new + old <= 30: a real raise always keeps its 23, even for one day.
//  July, 1-31 July (L 31), 3,000.00 -> 3,300.00: X 3,410.00 > 11.00; 3,410.00 - 3,100.00 = 310.00.
//  July, 20 June-1 July (L 1), the same raise: X 110.00 > 11.00; 110.00 - 100.00 = 10.00.
//  July, L 1, 20.00 -> 50.00 (30.00 a month, 1.00 a day): X 1.67 <= 2.00, no 23.
//  July, L 1, 30.00 -> 60.00: X 2.00 = 1.00 + 1, no 23 (the bound is included).
//  July, L 1, 30.30 -> 60.30: X 2.01 > 2.00; 2.01 - 1.01 = 1.00.
//  June (30 days), 20 May-1 June (L 1), 20.00 -> 50.00: no rule; 1.67 - 0.6667 = 1.0033, 1.00.
TEST_F(VacationPartOfATermination, ThirtyOneDayRuleOnBothSides) {
    struct {
        int cod;
        const char *mes, *inicio, *fim, *novo, *diferenca, *antigo, *d23;
    } casos[] = {
        {1, "2025-07-01", "2025-07-01", "2025-07-31", "3300", "300", "3000", "310.00"},
        {2, "2025-07-01", "2025-06-20", "2025-07-01", "3300", "300", "3000", "10.00"},
        {3, "2025-07-01", "2025-06-20", "2025-07-01", "50", "30", "20", "0.00"},
        {4, "2025-07-01", "2025-06-20", "2025-07-01", "60", "30", "30", "0.00"},
        {5, "2025-07-01", "2025-06-20", "2025-07-01", "60.30", "30", "30.30", "1.00"},
        {6, "2025-06-01", "2025-05-20", "2025-06-01", "50", "30", "20", "1.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        trabalhador(c.cod, "2020-03-10", c.diferenca);
        db.exec(QString("update dme set resvrc=%1 where dmecod=%2 and dmemac=%3")
                    .arg(c.novo)
                    .arg(c.cod)
                    .arg(competencia));
        gozo(c.cod, c.mes, c.inicio, c.fim, "cfrvba", c.antigo);
        calcular(c.cod, c.mes, 1);
        EXPECT_EQ(valor(23, c.cod), c.d23);
    }
}

// The complement's typed entries (kind 7, in the termination month) of the vacation differences are read
// back by the vacation part of an enjoyment in that month (1 to 10 June): a typed 23 of 750.00 gives its
// third 39, 750.00 / 3 = 250.00, unless 39 is typed too (300.00). With a salary item of 8,000.00 the
// deposits are 8 % x 8,000.00 = 640.00 (4032) and 8 % x 1,000.00 = 80.00 (4038); the fine 40 % x 720.00 =
// 288.00; the guide 640 + 80 + 288 = 1,008.00. With the typed third: 8 % x 1,050.00 = 84.00, the fine
// 40 % x 724.00 = 289.60, the guide 1,013.60.
TEST_F(VacationPartOfATermination, TypedDifferencesAreReadBackAndFeedTheFgts) {
    struct {
        int cod;
        const char *terco, *d39, *base, *d4038, *d4041, *d5026;
    } casos[] = {{1, nullptr, "250.00", "1000.00", "80.00", "288.00", "1008.00"},
                 {2, "300", "300.00", "1050.00", "84.00", "289.60", "1013.60"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cod);
        trabalhador(c.cod);
        gozo(c.cod, "2025-06-01", "2025-06-01", "2025-06-10", "cfrd09, cfrv09, cfrv37, cfrvba",
             "10, 1000, 333.34, 3000");
        const QString digitar("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) "
                              "values (1, %1, %2, 7, %3, %4)");
        db.exec(digitar.arg(c.cod).arg(mes).arg(23).arg(750));
        if (c.terco) db.exec(digitar.arg(c.cod).arg(mes).arg(39).arg(c.terco));
        calcular(c.cod, "2025-06-01", 10);
        EXPECT_EQ(valor(23, c.cod), "750.00");
        EXPECT_EQ(valor(39, c.cod), c.d39);
        EXPECT_EQ(valor(9, c.cod), "0.00");
        db.exec(QString("insert into rco (calemp, calcod, calmac, calesp, calpro, calval, calfgt, calirf, funcon) "
                        "values (1, %1, %2, 1, 1, 8000, 1, 1, 95)")
                    .arg(c.cod)
                    .arg(competencia));
        db.exec(QString("execute procedure resc_fgts (1, %1, %2, 1, 1, 1, 0, 0, 0, 0, %3)")
                    .arg(c.cod)
                    .arg(mes, rota()));
        EXPECT_EQ(valor(9996, c.cod), c.base);
        EXPECT_EQ(valor(4032, c.cod), "640.00");
        EXPECT_EQ(valor(4038, c.cod), c.d4038);
        EXPECT_EQ(valor(4041, c.cod), c.d4041);
        EXPECT_EQ(valor(5026, c.cod), c.d5026);
        EXPECT_EQ(linhasemcal(c.cod), 0);
    }
}

// The 13th-salary advance paid with a vacation that began in the month comes back with its FGTS: 2 % for
// an apprentice (category 7), 8 % for the others (categories 1 and 2), on 1,500.00: 30.00 and 120.00.
TEST_F(VacationPartOfATermination, ThirteenthAdvanceWithItsFgts) {
    for (auto [cod, cat, fgts] :
         {std::tuple{1, 7, "30.00"}, std::tuple{2, 1, "120.00"}, std::tuple{3, 2, "120.00"}}) {
        trabalhador(cod);
        db.exec(QString("update fun set funcat=%1 where funcod=%2").arg(cat).arg(cod));
        gozo(cod, "2025-06-01", "2025-06-10", "2025-06-29", "cfrv20", "1500");
        calcular(cod, "2025-06-01", 20);
        EXPECT_EQ(valor(20, cod), "1500.00");
        EXPECT_EQ(referencia(20, cod), "50,00%");
        EXPECT_EQ(valor(9991, cod), "1500.00");
        EXPECT_EQ(valor(4033, cod), fgts);
        EXPECT_EQ(Money::parse(db.scalar(QString("select dtevan from dte where dtecod=%1 and dteano=2025").arg(cod))),
                  Money::fromInt(1500));
    }
}

} // namespace

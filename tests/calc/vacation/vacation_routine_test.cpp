#include "tests/calc/vacation/vacation_fixture.h"

using VacationRoutine = VacationTest;

TEST_F(VacationRoutine, ThirtyDaysOfAMonthlySalaryAndTheirThird) {
    // 3,000.00 / 30 x 30 = 3,000.00; its third, the catalogue's 33.334 %, is one third: 3,000.00 / 3 =
    // 1,000.00 (1,000.02 were 33.334 % a multiplier).
    funcionario(1);
    preparar(1);
    rodar(entradas(1));
    EXPECT_EQ(ferias(1, 9).toStdString(), "3000.00|30,00|D");
    EXPECT_EQ(ferias(1, 37).toStdString(), "1000.00|33,33|%");
    EXPECT_EQ(ferias(1, 20), "");
    EXPECT_EQ(ferias(1, 69), "");
    // The enjoyment row, its days counted by the trigger and the acquisition period kept in step.
    EXPECT_EQ(
        escalar(
            "select cast (cfrv09 as numeric(18,2)) || '|' || cast (cfrv37 as numeric(18,2)) || '|' || "
            "cast (cfrvba as numeric(18,2)) || '|' || cfrmac || '|' || cast (ferdgo as integer) from fergozo "
            "where feremp=1 and fercod=1 and feripa='2024-01-01' and ferper=1")
            .toStdString(),
        "3000.00|1000.00|3000.00|2025-06-01|30");
    EXPECT_EQ(
        escalar(
            "select fersta || '|' || cast (ferdgo as integer) || '|' || ferig1 || '|' || cfrmic1 || '|' || "
            "cfrmfc1 from fer where feremp=1 and fercod=1 and feripa='2024-01-01'")
            .toStdString(),
        "1|30|2025-06-01|2025-06-01|2025-06-01");
    // The worker is on vacation in the competence.
    EXPECT_EQ(escalar("select funsfe from fun where funemp=1 and funcod=1"), "1");
    // The contribution of the vacation was calculated by the engine for the period.
    EXPECT_NE(ferias(1, 5001), "");
}

TEST_F(VacationRoutine, TheVacationTaxIsWorkedOnThePayLessItsContribution) {
    // 6,000.00 of vacation and its third 2,000.00: INSS on 8,000.00 by the 2025 bands = 113.85 + 114.8292 +
    // 167.634 + 3,809.17 x 14 % = 929.60, above the simplified 607.20; the tax on 8,000.00 - 929.60 =
    // 7,070.40 is 7,070.40 x 27.5 % - 908.73 = 1,035.63 (1,291.27 on the whole 8,000.00; June 2025 has no
    // reduction).
    funcionario(9, "6000.00");
    preparar(9);
    rodar(entradas(9));
    EXPECT_EQ(ferias(9, 37).toStdString(), "2000.00|33,33|%");
    EXPECT_EQ(ferias(9, 5001).toStdString(), "929.60|11,62|%");
    EXPECT_EQ(ferias(9, 5003).toStdString(), "1035.63|27,50|%");
}

TEST_F(VacationRoutine, ACollectiveVacationPaysTheDaysAboveTheEntitlementAsLeave) {
    // 30 days of which 5 are above the entitlement: 3,000.00 / 30 x 5 = 500.00 as item 69, and
    // 3,000.00 / 30 x 25 = 2,500.00 as the vacation; its third 2,500.00 / 3 = 833.3333 -> 833.33.
    funcionario(2);
    preparar(2);
    EntradasDasFerias e = entradas(2);
    e.licencaremunerada = 1;
    e.diaslicenca = m("5");
    rodar(e);
    EXPECT_EQ(ferias(2, 69).toStdString(), "500.00|5,00|D");
    EXPECT_EQ(ferias(2, 9).toStdString(), "2500.00|25,00|D");
    EXPECT_EQ(ferias(2, 37).toStdString(), "833.33|33,33|%");
    EXPECT_EQ(
        escalar("select cast (cfrd69 as integer) || '|' || cast (cfrd09 as integer) || '|' || ferefe from "
                "fergozo where fercod=2")
            .toStdString(),
        "5|25|1");
}

TEST_F(VacationRoutine, AThirdTypedByTheUserIsAppliedAsTyped) {
    // Item 37 at 50 % in the employer's pay items: 3,000.00 x 50 % = 1,500.00.
    funcionario(7);
    db.exec("update pro set propct=50 where empreg=1 and procod=37");
    preparar(7);
    rodar(entradas(7));
    EXPECT_EQ(ferias(7, 37).toStdString(), "1500.00|50,00|%");
}

// Ten hours at 50 % in each month of 2024 on 3,000.00 (13.6364 an hour, 204.55 paid each month): the
// average is 10 h x 13.6364 x 150 % = 204.546, kept whole until the amount is paid. 20 days enjoyed and 10
// sold from 1 June 2025: 9 = 3,204.546 x 20 / 30 = 2,136.364 -> 2,136.36 (2,136.37 from an average rounded
// first to 204.55), 37 = 2,136.36 / 3 = 712.12, 13 = 3,204.546 x 10 / 30 = 1,068.18, 38 = 356.06. The sold
// days and their third are in no base: INSS on 2,848.48 = 113.85 + 114.8292 + 54.60 x 12 % = 235.23, the
// FGTS base 2,848.48, and the tax nothing (2,848.48 - 607.20 = 2,241.28 is exempt).
TEST_F(VacationRoutine, TwentyDaysAndTenSoldWithTheAverageRoundedOnce) {
    funcionario(6);
    for (QDate m(2024, 1, 1); m <= QDate(2024, 12, 1); m = m.addMonths(1))
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calhrs, calval) "
                        "values (1, 6, '%1', 1, 500, 10, 204.55)")
                    .arg(m.toString(Qt::ISODate)));
    preparar(6);
    EntradasDasFerias e = entradas(6);
    e.dmemed = 1;
    e.fimgozo = QDate(2025, 6, 20);
    e.fimgozoferiados = e.fimgozo;
    e.diasgozo = m("20");
    e.diasdeabono = m("10");
    e.diastotais = m("30");
    rodar(e);
    EXPECT_EQ(ferias(6, 9).toStdString(), "2136.36|20,00|D");
    EXPECT_EQ(ferias(6, 37).toStdString(), "712.12|33,33|%");
    EXPECT_EQ(ferias(6, 13).toStdString(), "1068.18|10,00|D");
    EXPECT_EQ(ferias(6, 38).toStdString(), "356.06|33,33|%");
    EXPECT_EQ(ferias(6, 5001).toStdString(), "235.23|8,26|%");
    EXPECT_EQ(ferias(6, 5003), "");
    for (const char* base : {"9011", "9014"})
        EXPECT_EQ(escalar(QString("select cast (valor as numeric(18,2)) from calc_base (1, 6, '2025-06-01', 3, %1, 1, "
                                  "'2024-01-01')")
                              .arg(base))
                      .toStdString(),
                  "2848.48")
            << base;
    EXPECT_EQ(escalar("select cast (valor as numeric(18,2)) from calc_base (1, 6, '2025-06-01', 3, 9023, 1, "
                      "'2024-01-01')")
                  .toStdString(),
              "2613.25");
}

TEST_F(VacationRoutine, ACollectiveVacationOfSeventeenAndAHalfDaysHasOneThirdOfItsPay) {
    // 20 days of a worker short of a year, 17.5 of them vacation: 3,000.00 / 30 x 17.5 = 1,750.00, its third
    // 1,750.00 / 3 = 583.3333 -> 583.33 (583.35 at 33.334 %); the 2.5 days above it 250.00 of leave.
    funcionario(8);
    preparar(8);
    EntradasDasFerias e = entradas(8);
    e.fimgozo = QDate(2025, 6, 20);
    e.fimgozoferiados = e.fimgozo;
    e.diasgozo = m("20");
    e.diastotais = m("20");
    e.licencaremunerada = 1;
    e.diaslicenca = m("2,5");
    rodar(e);
    EXPECT_EQ(ferias(8, 9).toStdString(), "1750.00|17,50|D");
    EXPECT_EQ(ferias(8, 37).toStdString(), "583.33|33,33|%");
    EXPECT_EQ(ferias(8, 69).toStdString(), "250.00|2,50|D");
}

TEST_F(VacationRoutine, TheAdvanceOfThe13thIsHalfTheSalaryAndUpdatesTheYearsRow) {
    // (3,000.00 + 0 insalubrity + 0 hazard + 0 13th average) / 2 = 1,500.00.
    funcionario(3);
    db.exec("insert into dte (dteemp, dtecod, dteano, dtevan) values (1, 3, 2025, 10)");
    preparar(3);
    EntradasDasFerias e = entradas(3);
    e.adiantamentodecimo = 1;
    rodar(e);
    EXPECT_EQ(ferias(3, 20).toStdString(), "1500.00|50,00|%");
    EXPECT_EQ(
        escalar("select dteman || '|' || cast (dtevan as numeric(18,2)) from dte where dteemp=1 and dtecod=3 "
                "and dteano=2025")
            .toStdString(),
        "2025-06-01|1500.00");
    EXPECT_EQ(escalar("select ferdte from fergozo where fercod=3"), "1");
}

TEST_F(VacationRoutine, ABaseBelowTheUnionFloorTakesTheFloor) {
    // Salary 1,200.00 below the floor of 1,518.00: the vacation is 1,518.00 / 30 x 20 = 1,012.00 and the
    // 10 sold days 1,518.00 / 30 x 10 = 506.00.
    funcionario(4, "1200.00");
    preparar(4);
    EntradasDasFerias e = entradas(4);
    e.pisocategoria = m("1518");
    e.fimgozo = QDate(2025, 6, 20);
    e.diasgozo = m("20");
    e.diasdeabono = m("10");
    e.diastotais = m("30");
    rodar(e);
    EXPECT_EQ(ferias(4, 9).toStdString(), "1012.00|20,00|D");
    EXPECT_EQ(ferias(4, 13).toStdString(), "506.00|10,00|D");
    EXPECT_EQ(escalar("select cast (cfrvba as numeric(18,2)) || '' from fergozo where fercod=4"), "1518.00");
}

TEST_F(VacationRoutine, PeriodTwoKeepsPeriodOnesAveragesAndRowsAndMatchesByPeriod) {
    funcionario(5);
    db.exec("insert into med (funemp, funcod, funmac, funesp, funseq, iniper, finper, calesp) values "
            "(1, 5, '2025-05-01', 1, 1, '2024-01-01', '2024-12-31', 3)");
    preparar(5);
    EntradasDasFerias e = entradas(5);
    e.fimgozo = QDate(2025, 6, 15);
    e.diasgozo = m("15");
    e.diastotais = m("15");
    rodar(e);
    // Period 1 deletes the averages of the acquisition period.
    EXPECT_EQ(escalar("select count(*) from med where funcod=5"), "0");
    db.exec("insert into med (funemp, funcod, funmac, funesp, funseq, iniper, finper, calesp) values "
            "(1, 5, '2025-05-01', 1, 1, '2024-01-01', '2024-12-31', 3)");
    EntradasDasFerias e2 = entradas(5);
    e2.periodo = 2;
    e2.iniciogozo = QDate(2025, 6, 16);
    e2.fimgozo = QDate(2025, 6, 30);
    e2.diasgozo = m("15");
    e2.diastotais = m("15");
    rodar(e2);
    rodar(e2); // a repetition replaces the period's row
    EXPECT_EQ(escalar("select count(*) from med where funcod=5"), "1");
    EXPECT_EQ(ferias(5, 9, 1).toStdString(), "1500.00|15,00|D");
    EXPECT_EQ(ferias(5, 9, 2).toStdString(), "1500.00|15,00|D");
    EXPECT_EQ(
        escalar("select list (ferper || ':' || ferigo, ',') from (select ferper, ferigo from fergozo where "
                "fercod=5 order by ferper)")
            .toStdString(),
        "1:2025-06-01,2:2025-06-16");
    // Each period keeps its own active eSocial row, which undoing period 1 looks for.
    EXPECT_EQ(
        escalar("select list (ferper || ':' || ferigo, ',') from (select ferper, ferigo from efer where "
                "fercod=5 and ativo=1 order by ferper)")
            .toStdString(),
        "1:2025-06-01,2:2025-06-16");
    // Both enjoyments make 30 days: the acquisition period is enjoyed.
    EXPECT_EQ(
        escalar("select fersta || '|' || cast (ferdgo as integer) || '|' || ferig2 from fer where fercod=5")
            .toStdString(),
        "1|30|2025-06-16");
}

TEST_F(VacationRoutine, TheTotalRowsCarryTheWorkersValuesAndLeaveThemToNoOtherRows) {
    // The period's three total rows carry the account, the centre's name, the condition, the kind and the
    // service taker handed in (earnings 3,000.00 of vacation + 1,000.00 of its third = 4,000.00; the net is
    // the earnings less the deductions); total rows written afterwards in the same transaction for another
    // calculation of the worker, here an enjoyment period 2 without items, carry the shared writer's own
    // (no account, no centre, zeros) and nought.
    funcionario(12);
    preparar(12);
    EntradasDasFerias e = entradas(12);
    e.functa = "1.02.003";
    e.centro = "PRODUÇÃO E MANUTENÇÃO";
    e.funcon = 1;
    e.funtfu = 2;
    e.tomtip = 3;
    runWrite(tdm.zco, [&] {
        mediasdeferias(e);
        Dataset q(tdm.zco);
        q.setSql("execute procedure sp_totalizarcalculo (1, 12, '2025-06-01', 3, 2, '2024-01-01', 0)");
        q.exec();
    });
    const QString linhas =
        "select list (linha, ' ; ') from (select ferper || '|' || calpro || '|' || coalesce (calccc, '<null>') || "
        "'|' || coalesce (calncc, '<null>') || '|' || funcon || '|' || funtfu || '|' || tomtip || '|' || calexc "
        "as linha from cal where calemp=1 and calcod=12 and calmac='2025-06-01' and calesp=3 and calpro between "
        "9003 and 9005 order by ferper, calpro)";
    EXPECT_EQ(escalar(linhas).toStdString(),
              "1|9003|1.02.003|PRODUÇÃO E MANUTENÇÃO|1|2|3|0 ; 1|9004|1.02.003|PRODUÇÃO E MANUTENÇÃO|1|2|3|0 ; "
              "1|9005|1.02.003|PRODUÇÃO E MANUTENÇÃO|1|2|3|0 ; 2|9003||<null>|0|0|0|0 ; "
              "2|9004||<null>|0|0|0|0 ; 2|9005||<null>|0|0|0|0");
    EXPECT_EQ(ferias(12, 9003).toStdString(), "4000.00||");
    EXPECT_EQ(escalar("select count(*) from cal where calemp=1 and calcod=12 and calesp=3 and calpro=9005 and "
                      "ferper=1 and calval = (select sum (iif (calpro = 9003, calval, -calval)) from cal "
                      "where calemp=1 and calcod=12 and calesp=3 and ferper=1 and calpro in (9003, 9004))"),
              "1");
    EXPECT_EQ(escalar("select count(*) from cal where calemp=1 and calcod=12 and calesp=3 and ferper=2 and "
                      "calval <> 0"),
              "0");
}

TEST_F(VacationRoutine, TheDeletionOfTheAveragesIsPartOfTheCallersTransaction) {
    // A failure after the averages were deleted rolls their deletion back too.
    funcionario(6);
    db.exec("insert into med (funemp, funcod, funmac, funesp, funseq, iniper, finper, calesp) values "
            "(1, 6, '2025-05-01', 1, 1, '2024-01-01', '2024-12-31', 3)");
    db.exec("delete from ins");
    preparar(6);
    EXPECT_THROW(rodar(entradas(6)), DatabaseError);
    EXPECT_EQ(escalar("select count(*) from med where funcod=6"), "1");
    EXPECT_EQ(escalar("select count(*) from cal where calcod=6"), "0");
    EXPECT_EQ(escalar("select count(*) from fergozo where fercod=6"), "0");
}

TEST_F(VacationRoutine, ThePeriodOfTheTriggerFollowsDeletionsAndLostPeriodsStayLost) {
    funcionario(7);
    preparar(7);
    EntradasDasFerias e = entradas(7);
    e.fimgozo = QDate(2025, 6, 20);
    e.diasgozo = m("20");
    e.diastotais = m("20");
    rodar(e);
    // 20 days: still pending.
    EXPECT_EQ(escalar("select fersta || '|' || cast (ferdgo as integer) from fer where fercod=7"), "0|20");
    db.exec("delete from fergozo where fercod=7");
    EXPECT_EQ(
        escalar("select fersta || '|' || cast (ferdgo as integer) || '|' || coalesce (ferig1, 'vazio') from "
                "fer where fercod=7"),
        "0|0|vazio");
    db.exec("update fer set fersta=9 where fercod=7");
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferabo) values "
            "(1, 7, '2024-01-01', 1, '2025-06-01', '2025-06-30', 0)");
    EXPECT_EQ(escalar("select fersta || '|' || cast (ferdgo as integer) from fer where fercod=7"), "9|30");
}

TEST_F(VacationRoutine, DaysValuesAreMultipliedFirstAndRoundedOnce) {
    // 1,000.00 / 31 x 7 = 225.806... -> 225.81; 0.01 / 30 x 15 = 0.005 -> 0.01 (half away from zero).
    EXPECT_EQ(valordosdias(m("1000"), m("31"), m("7")), m("225.81"));
    EXPECT_EQ(valordosdias(m("0.01"), m("30"), m("15")), m("0.01"));
    EXPECT_EQ(valordosdias(m("3000"), m("30"), m("30")), m("3000"));
    EXPECT_EQ(valordosdias(m("3000"), Money(), m("30")), Money());
}

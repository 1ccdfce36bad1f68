#include "calc/engine/calculated_items.h"
#include "calc/engine/engine_totals.h"
#include "calc/engine/item_routines.h"
#include "frame/data/database_errors.h"
#include "frame/data/write_transaction.h"
#include "tests/calc/engine/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

class TypedEntries : public EngineTest {};

// A typed entry gives the same item through both callers: the engine's reader (calcularverbadigitada) and
// CALCULONORMAL, whose sequence reads the entries of 5012 and 5051 too. Worker 1 goes through the engine,
// worker 2 through CALCULONORMAL; both earn 2,400.00 a month: daily salary 80.00, hourly 2400 / 220.
TEST_F(TypedEntries, QuantitiesAreValuedAtTheUnitValueOrTheDailySalaryThroughBothCallers) {
    struct Caso {
        int item;
        const char* proval;
        const char* esperado;
    };
    // 3 x 25.00 at 100 % = 75.00 "Q"; without a unit value 3 x 80.00 = 240.00 "D"; the reference is the
    // quantity right-aligned in six characters.
    const Caso casos[] = {{5012, "25.00", "75,00|Q|  3,00|1"}, {5051, "0", "240,00|D|  3,00|1"}};
    sequencia({1, 5012, 5051});
    for (int cod : {1, 2})
        monthlyEmployee(db, cod, "2400.00", "2020-01-01");
    for (const Caso& c : casos) {
        db.exec(QString("update pro set proval=%1, propct=100 where empreg=1 and procod=%2").arg(c.proval).arg(c.item));
        for (int cod : {1, 2})
            digitar(cod, c.item, "digqtd", "3");
    }
    preparar(1);
    for (const Caso& c : casos)
        EXPECT_TRUE(calcularverbadigitada(1, 1, c.item, competencia, 0, 1, 1));
    calculonormal(2);
    for (const Caso& c : casos) {
        EXPECT_EQ(item(1, c.item, 1).toStdString(), c.esperado) << "engine, item " << c.item;
        EXPECT_EQ(item(2, c.item, 1).toStdString(), c.esperado) << "CALCULONORMAL, item " << c.item;
    }
}

TEST_F(TypedEntries, ATypedReferenceReplacesTheFormattedOneAndClearsTheSuffix) {
    sequencia({1, 5012});
    for (int cod : {1, 2}) {
        monthlyEmployee(db, cod, "2400.00", "2020-01-01");
        digitar(cod, 5012, "digqtd, digref", "2, 'MEIO DIA'");
    }
    preparar(1);
    EXPECT_TRUE(calcularverbadigitada(1, 1, 5012, competencia, 0, 1, 1));
    calculonormal(2);
    // 2 x 80.00 = 160.00 at the item's 100 %.
    for (int cod : {1, 2})
        EXPECT_EQ(item(cod, 5012, 1).toStdString(), "160,00||MEIO DIA|1") << cod;
}

TEST_F(TypedEntries, HoursShowInClockFormWhenTheEstablishmentCountsHoursSo) {
    // 7.75 hours at 2400 / 220 an hour: 7.75 x 10.9091 = 84.55; shown as 7 hours and 45 minutes.
    db.exec("update emp set emphmr=1 where empcod=1");
    atual().modohoras = 1;
    sequencia({1, 5012});
    for (int cod : {1, 2}) {
        monthlyEmployee(db, cod, "2400.00", "2020-01-01");
        digitar(cod, 5012, "dighrs", "7.75");
    }
    preparar(1);
    EXPECT_TRUE(calcularverbadigitada(1, 1, 5012, competencia, 0, 1, 1));
    calculonormal(2);
    for (int cod : {1, 2})
        EXPECT_EQ(item(cod, 5012, 1).section('|', 1, 2).toStdString(), "H|  7,45") << cod;
}

TEST_F(TypedEntries, TheComplementaryTerminationTakesNoValueTypedForTheTermination) {
    // Condition 95: an entry of kind 4 with a value (150.00) and no entry of kind 7: the reader finds
    // nothing and nothing is written; a kind-4 entry of a quantity is taken.
    monthlyEmployee(db, 5, "2400.00", "2020-01-01");
    db.exec("update fun set funcon=95 where funemp=1 and funcod=5");
    digitar(5, 5012, "digval", "150.00", 4);
    preparar(5);
    EXPECT_FALSE(calcularverbadigitada(1, 5, 5012, competencia, 0, 7, 7));
    EXPECT_EQ(linhas("cal", 5) + linhas("rco", 5), 0);
    int especie = 7;
    especiedigitada(1, 5, 5012, competencia, especie);
    EXPECT_EQ(especie, 0);
    digitar(5, 5051, "digqtd", "2", 4);
    especie = 7;
    especiedigitada(1, 5, 5051, competencia, especie);
    EXPECT_EQ(especie, 4);
    digitar(5, 5051, "digqtd", "1", 7);
    especie = 4;
    especiedigitada(1, 5, 5051, competencia, especie);
    EXPECT_EQ(especie, 7);
}

class ItemWriters : public EngineTest {};

TEST_F(ItemWriters, AComplementaryTerminationItemLandsInRcoAtTheCompetenceAndIsSummedThere) {
    monthlyEmployee(db, 6, "2400.00", "2020-01-01");
    db.exec("update fun set funcon=95 where funemp=1 and funcod=6");
    preparar(6);
    // Written for March, kept at the competence (June) in rco; the sum of any months reads June's rco.
    gravarcalculo(1, 6, 1, QDate(2025, 3, 1), 0, "30,00", "D", m("1000.00"), Money(), m("30"), Money(), 7, 0, 1,
                  "");
    gravarcalculo(1, 6, 1, QDate(2025, 3, 1), 0, "30,00", "D", m("234.56"), Money(), m("30"), Money(), 7, 0, 1, "");
    EXPECT_EQ(linhas("cal", 6), 0);
    EXPECT_EQ(item(6, 1, 7, "rco").section('|', 0, 0).toStdString(), "1234,56");
    Money total = m("99");
    totalnoperiodo(7, 1, total, QDate(2025, 1, 1), QDate(2025, 2, 1));
    EXPECT_EQ(total, m("1234.56"));
    totalnoperiodoferias(7, 1, 3, QDate(2025, 1, 1), QDate(2025, 2, 1), QDate(2024, 1, 1), total);
    EXPECT_EQ(total, m("1234.56"));
    totalnoperiodo(1, 1, total, competencia, competencia);
    EXPECT_EQ(total, Money());
}

TEST_F(ItemWriters, TheTotalRowsOfAWorkerAreWrittenAsTypeTwo) {
    monthlyEmployee(db, 7, "2400.00", "2020-01-01");
    preparar(7);
    gravarcalculo(1, 7, 1, competencia, 0, "30,00", "D", m("2400.00"), Money(), m("30"), Money(), 1, 0, 1, "");
    gravarcalculo(1, 7, 5001, competencia, 0, " 7,50", "%", m("180.00"), Money(), Money(), Money(), 1, 0, 1, "");
    Dataset q(tdm.zco);
    q.setSql("delete from cal where calemp=1 and calcod=7 and calpro>=9003");
    q.exec();
    gravarbases(1, 7, 0, competencia, 0, 0, 0, "", "", 0, 0, competencia);
    // 2,400.00 earned, 180.00 deducted, 2,220.00 net.
    q.setSql("select calpro, calnom, calval, caltip from cal where calemp=1 and calcod=7 and calpro>=9003 "
             "and calpro<=9005 order by calpro");
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << q.field("calpro").asString() + " " + q.field("calnom").asString() + " " +
                      q.field("calval").asMoney().toString(2) + " " + q.field("caltip").asString();
    EXPECT_EQ(linhas.join(" / ").toStdString(),
              "9003 TOTAL DE PROVENTOS 2400,00 2 / 9004 TOTAL DE DESCONTOS 180,00 2 / "
              "9005 LIQUIDO A RECEBER 2220,00 2");
}

TEST_F(ItemWriters, AMissingPayItemIsReportedWithItsFourDigitCode) {
    Money percentual = m("5");
    percentualdaverba(777, percentual);
    EXPECT_EQ(percentual, Money());
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].title.toStdString(), "Cálculos");
    EXPECT_EQ(mensagens.shown()[0].text.toStdString(), "Verba 0777 -> Não Localizada");
    db.exec("update pro set propct=6 where empreg=1 and procod=5020");
    percentualdaverba(5020, percentual);
    EXPECT_EQ(percentual, m("6"));
    EXPECT_EQ(mensagens.shown().size(), 1);
}

class SupportRoutines : public EngineTest {};

TEST_F(SupportRoutines, TheDangerPremiumByPercentageOnlyWhenTheEstablishmentAveragesItSo) {
    // 30 % of the monthly salary 2,500.00 = 750.00 under "Percentual" (empppe 1); nothing under the
    // average of the value paid (empppe 0), whatever funper is.
    monthlyEmployee(db, 15, "2500.00", "2020-01-01");
    db.exec("update fun set funper=30 where funemp=1 and funcod=15");
    db.exec("update emp set empppe=1 where empcod=1");
    preparar(15);
    Money premio;
    valorpericulosidade(premio);
    EXPECT_EQ(premio, m("750.00"));
    db.exec("update emp set empppe=0 where empcod=1");
    valorpericulosidade(premio);
    EXPECT_EQ(premio, Money());
}

TEST_F(SupportRoutines, DaysAnItemOfTheMonthlyPayrollStandsFor) {
    // Daily hours 8 and daily salary 100.00: 16 hours are 2 days, 300.00 are 3 days, a quantity counts
    // as it is; rows of another kind are not counted.
    monthlyEmployee(db, 16, "3000.00", "2020-01-01");
    preparar(16);
    Dataset jornada(tdm.zco);
    jornada.setSql("update dme set dmehpd=8, dmespd=100 where dmeemp=1 and dmecod=16 and dmemac='2025-06-01'");
    jornada.exec();
    gravarcalculo(1, 16, 5012, competencia, 0, "", "H", m("109.09"), m("16"), Money(), Money(), 1, 1, 1, "");
    gravarcalculo(1, 16, 5051, competencia, 0, "", " ", m("300.00"), Money(), Money(), Money(), 1, 1, 1, "");
    gravarcalculo(1, 16, 5051, competencia, 1, "1,50", "D", m("150.00"), Money(), m("1.5"), Money(), 1, 1, 1, "");
    gravarcalculo(1, 16, 5012, competencia, 0, "5,00", "D", m("500.00"), Money(), m("5"), Money(), 3, 1, 1, "");
    Money dias;
    quantidadeemdias(dias, 1, 16, competencia, 5012);
    EXPECT_EQ(dias, m("2"));
    quantidadeemdias(dias, 1, 16, competencia, 5051);
    EXPECT_EQ(dias, m("4.5"));
    quantidadeemdias(dias, 1, 16, competencia, 5036);
    EXPECT_EQ(dias, Money());
}

class EngineRoutines : public EngineTest {};

// The engine's walk and CALCULONORMAL reach the same procedures: worker 8 through the engine, worker 9
// through CALCULONORMAL, both on 3,000.00. INSS by the 2025 bands: 1,518.00 x 7.5 % = 113.85;
// (2,793.88 - 1,518.00) x 9 % = 114.8292; (3,000.00 - 2,793.88) x 12 % = 24.7344; 253.41 in all.
// Income tax: base 3,000.00 - 253.41 = 2,746.59 against the simplified discount 607.20 (larger), so
// 3,000.00 - 607.20 = 2,392.80, inside the exempt band: no 5002.
TEST_F(EngineRoutines, TheWalkGivesTheSameItemsAsTheMonthlyCalculation) {
    for (int cod : {8, 9})
        monthlyEmployee(db, cod, "3000.00", "2020-01-01");
    sequencia({1, 5001, 5002});
    preparar(8);
    executarsequencia(1, 1, 8, competencia, QDate(), m("30"), Money(), Money(), Money(), Money());
    calculonormal(9);
    EXPECT_EQ(item(8, 1, 1).section('|', 0, 0).toStdString(), "3000,00");
    // The rate applied, 253.41 / 3,000.00 = 8.45 %, five wide.
    EXPECT_EQ(item(8, 5001, 1).section('|', 0, 2).toStdString(), "253,41|%| 8,45");
    for (int pro : {1, 5001, 5002})
        EXPECT_EQ(item(8, pro, 1).toStdString(), item(9, pro, 1).toStdString()) << pro;
}

TEST_F(EngineRoutines, TheContributionOfAComplementaryTerminationVacationGoesToRco) {
    // Condition 95, kind 3: the salary of 3,000.00 written by the engine lands in rco at the competence,
    // and the contribution on it (253.41, as above) is read from and written there as well.
    monthlyEmployee(db, 17, "3000.00", "2020-01-01");
    db.exec("update fun set funcon=95 where funemp=1 and funcod=17");
    preparar(17);
    gravarcalculo(1, 17, 1, QDate(2025, 3, 1), 0, "30,00", "D", m("3000.00"), Money(), m("30"), Money(), 3, 0, 1, "");
    calcularinss(3, 3, 0, QDate(2025, 3, 1), QDate(2025, 3, 1));
    EXPECT_EQ(item(17, 5001, 3, "rco").section('|', 0, 2).toStdString(), "253,41|%| 8,45");
    EXPECT_EQ(linhas("cal", 17), 0);
    Money total;
    totalnoperiodo(3, 5001, total, QDate(2025, 3, 1), QDate(2025, 3, 1));
    EXPECT_EQ(total, m("253.41"));
}

TEST_F(EngineRoutines, AnErrorOfARoutineRollsTheWholeWorkerBackInTheCaller) {
    // No INSS table in force: the salary is written, then the contribution stops the walk.
    monthlyEmployee(db, 10, "3000.00", "2020-01-01");
    db.exec("delete from ins");
    sequencia({1, 5001});
    preparar(10);
    EXPECT_THROW(runWrite(tdm.zco,
                          [&] {
                              executarsequencia(1, 1, 10, competencia, QDate(), m("30"), Money(), Money(), Money(),
                                                Money());
                          }),
                 DatabaseError);
    EXPECT_EQ(linhas("cal", 10), 0);
}

} // namespace

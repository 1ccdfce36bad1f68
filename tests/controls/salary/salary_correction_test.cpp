// The collective salary correction on a real database: the proportional table, the parameter row, the
// call of the procedure in its parameters' order, effect and cancel.
#include "controls/salary/salary_correction.h"

#include "frame/data/dataset.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

// Runs the collective correction on two workers who differ in admission date and position.
// parametros() builds the input, simularcorrecao fills the dataset and saves the parameter row in
// aum, and efetivarcorrecao and cancelarcorrecao then take that same dataset and parameters. The
// simulation therefore comes first, and aumsit in aum tells whether the correction is in effect.
class SalaryCorrection : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        // ANA, admitted years ago, earns 2000; BETO, admitted in October 2023 (5 months), 1000.
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2020, 1, 10)).salary("2000").insert(db);
        Worker(21, 2).employer(3).name("BETO").admitted(QDate(2023, 10, 2)).salary("1000").insert(db);
        db.exec("update fun set funcar=7, funcon=0 where funemp=21");
        // BETO moves to position 9 while ANA stays on 7, so a filter on carcod 9 selects him
        // alone.
        db.exec("update fun set funcar=9 where funemp=21 and funcod=2");
    }
    // The percentage is parsed from text with a decimal comma, as a user types it. opcao keeps its
    // default, which the cancel test reads back as 1.
    ParametrosCorrecao parametros(const char* pct = "12,5") const {
        ParametrosCorrecao p;
        p.empresa = 21;
        p.competencia = QDate(2024, 3, 1);
        p.percentual = Money::parse(QString::fromUtf8(pct)).value();
        p.motivo = "DISSIDIO 2024";
        return p;
    }
    static QStringList linhas(const Dataset& r) {
        QStringList l;
        for (int i = 0; i < r.recordCount(); ++i)
            l << QString::number(r.value(i, r.columnIndex("fun_cod")).toInt()) + "|" +
                     r.value(i, r.columnIndex("fun_sal")).value<Money>().toString(2) + "|" +
                     r.value(i, r.columnIndex("salario")).value<Money>().toString(2);
        return l;
    }
};

TEST_F(SalaryCorrection, TheProportionalTableFillsEmptyMonthsAndKeepsATypedValue) {
    ParametrosCorrecao p = parametros();
    // Index k - 1 holds the percentage for k months, so index 4 is five months.
    p.proporcional[4] = Money::fromInt(3); // 5 months typed beforehand
    preencherproporcional(p);
    // 12.5 x k / 12: 11 -> 11.458333, 6 -> 6.25, 1 -> 1.041666.
    EXPECT_EQ(p.proporcional[10].toString(), "11,4583");
    EXPECT_EQ(p.proporcional[5].toString(), "6,25");
    EXPECT_EQ(p.proporcional[0].toString(), "1,0417");
    EXPECT_EQ(p.proporcional[4].toString(), "3");
    EXPECT_EQ(usaproporcional(p), 1);
    p.opcao = 0; // "NÍVEIS E TABELAS"
    // Under option 0 the table is cleared rather than filled, and the 3 typed by hand goes too.
    preencherproporcional(p);
    for (const Money& m : p.proporcional)
        EXPECT_TRUE(m.isZero());
    EXPECT_EQ(usaproporcional(p), 0);
}

TEST_F(SalaryCorrection, TheProcedureGetsThePositionCodeAndTheProportionalPercentages) {
    ParametrosCorrecao p = parametros();
    preencherproporcional(p);
    Dataset r(dm->zco);
    simularcorrecao(dm->zco, r, p);
    // ANA 2000 x 12.5% = 2250; BETO with 5 months gets 12.5 x 5 / 12 = 5.2083%: 1052.083 -> 1052.08.
    EXPECT_EQ(linhas(r), (QStringList{"1|2000,00|2250,00", "2|1000,00|1052,08"}));
    p.carcod = 9; // the position code, not the occupation text
    simularcorrecao(dm->zco, r, p);
    EXPECT_EQ(linhas(r), QStringList{"2|1000,00|1052,08"});
    // Two simulations of the same competence leave one parameter row, and it holds the values of
    // the second.
    EXPECT_EQ(db.scalar("select count(*) from aum"), "1");
    // aumsit 0 means simulated only. aum005 is the five-month share, 12.5 x 5 / 12, kept at four
    // decimals as 5.2083.
    EXPECT_EQ(db.scalar("select aumcar||'|'||aumsit||'|'||aum005||'|'||aum011||'|'||aummot from aum"),
              "9|0|5.2083|11.4583|DISSIDIO 2024");
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=2"), "1000") << "a simulation writes nothing";
}

TEST_F(SalaryCorrection, EffectMarksTheRowEffectiveAndANewSimulationKeepsItSo) {
    ParametrosCorrecao p = parametros("10");
    Dataset r(dm->zco);
    simularcorrecao(dm->zco, r, p);
    EXPECT_FALSE(correcaoefetuada(dm->zco, 21, p.competencia));
    // The last argument limits the effect to worker 1; the cancel test passes 0 to take both
    // workers.
    efetivarcorrecao(dm->zco, r, p, 1);
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=1"), "2200");
    EXPECT_EQ(db.scalar("select funsal from fun where funcod=2"), "1000") << "only the worker asked for";
    EXPECT_EQ(db.scalar("select aumsit from aum"), "1");
    simularcorrecao(dm->zco, r, p);
    EXPECT_EQ(db.scalar("select aumsit from aum"), "1");
    EXPECT_TRUE(correcaoefetuada(dm->zco, 21, p.competencia));
}

TEST_F(SalaryCorrection, CancelPutsTheSalariesBackAndRefusesAPercentageWithoutParameters) {
    ParametrosCorrecao p = parametros("10");
    Dataset r(dm->zco);
    simularcorrecao(dm->zco, r, p);
    efetivarcorrecao(dm->zco, r, p, 0);
    EXPECT_EQ(db.scalar("select list (funsal) from (select funsal from fun order by funcod)"),
              "2200.0000,1100.0000");
    ParametrosCorrecao outro = parametros("7");
    // No row was saved for 7 percent, so the call returns false and the 10 percent correction
    // stays in effect.
    EXPECT_FALSE(cancelarcorrecao(dm->zco, r, outro));
    EXPECT_EQ(db.scalar("select aumsit from aum"), "1");
    ParametrosCorrecao mesmo = parametros("10");
    mesmo.opcao = 0; // the saved row tells the option
    // The parameters are changed by the call: opcao goes in as 0 and comes back as 1 from the
    // saved row.
    EXPECT_TRUE(cancelarcorrecao(dm->zco, r, mesmo));
    EXPECT_EQ(mesmo.opcao, 1);
    EXPECT_EQ(db.scalar("select list (funsal) from (select funsal from fun order by funcod)"),
              "2000.0000,1000.0000");
    EXPECT_EQ(db.scalar("select aumsit from aum"), "0");
}

} // namespace

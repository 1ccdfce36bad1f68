#include "tests/calc/vacation/collective/collective_fixture.h"

// The un-calculation of a collective vacation and the enabled state of its command.

class CollectiveUncalculation : public CollectiveTest {
protected:
    // Worker cod's period 1 of 2024 calculated in `mes`: its enjoyment row, kind-3 items of several codes
    // (one above 9999), a kind-1 item of the month, an item of another period and the efer copy.
    void calculado(int cod, const QString& mes = "2025-06-01") {
        trabalhador(cod);
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) values "
                        "(1, %1, '2024-01-01', 1, '2025-06-01', '2025-06-30', '%2')")
                    .arg(cod)
                    .arg(mes));
        for (const auto& [pro, esp, per] : {std::tuple{9, 3, 1}, {5001, 3, 1}, {9005, 3, 1}, {10010, 3, 1},
                                            {1, 1, 0}, {9, 3, 2}})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, "
                            "feripa) values (1, %1, '%2', %3, %4, 100, 0, %5, '2024-01-01')")
                        .arg(cod)
                        .arg(mes)
                        .arg(esp)
                        .arg(pro)
                        .arg(per));
        db.exec(QString("insert into efer (empreg, fercod, feripa, ferper) values (1, %1, '2024-01-01', 1)").arg(cod));
    }
    // The worker's row in this connection's selection, as a run leaves it (an enjoyed period is no
    // longer a candidate).
    void selecionado1(int cod) {
        runWrite(tdm.zco, [cod] {
            Dataset q(dm->zco);
            q.setSql("insert into calcfe (funemp, funcod, funnom, feripa, ferfpa, periodof) values (1, :cod, "
                     "'FUNCIONARIO', '2024-01-01', '2024-12-31', 1)");
            q.setParam("cod", cod);
            q.exec();
        });
    }
    void posicionar(int cod) {
        abrirselecionados();
        ASSERT_TRUE(dm2->funcionarios.locate("funcod", {cod}));
        abrirperiododoselecionado(1);
    }
    QString contagem(int cod, const QString& onde) {
        return db.scalar(QString("select count(*) from cal where calcod=%1 and %2").arg(cod).arg(onde));
    }
};

// Period 1 calculated in the competence: its enjoyment row and every kind-3 item of the month go
// whatever the code (10010 included), and so do the month's kind-1 items (the competence); efer stays.
TEST_F(CollectiveUncalculation, RemovesThePeriodAndTheMonthsItemsAndLeavesEfer) {
    calculado(1);
    selecionado1(1);
    posicionar(1);
    EXPECT_EQ(dm2->cferias.field("cfrmac1").asDate(), QDate(2025, 6, 1));
    EXPECT_TRUE(descalcularcoletiva());
    EXPECT_EQ(db.scalar("select count(*) from fergozo where fercod=1"), "0");
    EXPECT_EQ(contagem(1, "calesp=3"), "0");
    EXPECT_EQ(contagem(1, "calesp=1"), "0");
    EXPECT_EQ(db.scalar("select count(*) from efer where fercod=1"), "1");
    // The period's row goes back to pending without enjoyment.
    EXPECT_EQ(db.scalar("select fersta || '|' || coalesce (ferig1, 'none') from fer where fercod=1"), "0|none");
}

// Calculated for the next month (July): only the period's kind-3 items of July go; June stays.
TEST_F(CollectiveUncalculation, AMonthAfterTheCompetenceKeepsTheCompetencesItems) {
    calculado(1, "2025-07-01");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values "
            "(1, 1, '2025-06-01', 1, 1, 3000, 0)");
    selecionado1(1);
    posicionar(1);
    EXPECT_TRUE(descalcularcoletiva());
    EXPECT_EQ(contagem(1, "calmac='2025-07-01' and calesp=3 and ferper=1"), "0");
    EXPECT_EQ(contagem(1, "calmac='2025-07-01' and calesp=3 and ferper=2"), "1");
    EXPECT_EQ(contagem(1, "calmac='2025-07-01' and calesp=1"), "1");
    EXPECT_EQ(contagem(1, "calmac='2025-06-01'"), "1");
}

TEST_F(CollectiveUncalculation, NothingCalculatedInTheCompetenceOrLaterDeletesNothing) {
    calculado(1, "2025-05-01");
    selecionado1(1);
    posicionar(1);
    EXPECT_FALSE(descalcularcoletiva());
    EXPECT_EQ(db.scalar("select count(*) from fergozo where fercod=1"), "1");
    EXPECT_EQ(contagem(1, "calesp=3"), "5");
}

TEST_F(CollectiveUncalculation, TheCommandIsEnabledByTheCalculationMonth) {
    const QDate jun(2025, 6, 1), mai(2025, 5, 1), jul(2025, 7, 1);
    const struct {
        int funsfe;
        QDate funmac;
        int periodo;
        QDate mac1, mac2;
        std::optional<bool> esperado;
    } casos[] = {
        // funsfe 1 in the competence: either month in the competence or later.
        {1, jun, 1, jun, {}, true},
        {1, jun, 1, mai, jul, true},
        {1, jun, 1, mai, {}, false},
        {1, mai, 1, jun, {}, std::nullopt},
        {2, jun, 1, jun, {}, std::nullopt},
        // funsfe 0, period 1: the competence for a worker of another month, later for one of this month.
        {0, mai, 1, jun, {}, true},
        {0, mai, 1, jul, {}, false},
        {0, jun, 1, jul, {}, true},
        {0, jun, 1, jun, {}, false},
        {0, jun, 1, {}, {}, std::nullopt},
        // period 2: after the competence only.
        {0, jun, 2, {}, jul, true},
        {0, jun, 2, {}, jun, false},
        {0, jun, 3, jun, jun, std::nullopt},
    };
    int n = 0;
    for (const auto& c : casos)
        EXPECT_EQ(descalculohabilitado(c.funsfe, c.funmac, c.periodo, c.mac1, c.mac2, jun), c.esperado) << n++;
}

// The whole road with the real vacation routine: the run calculates, the un-calculation undoes it.
TEST_F(CollectiveUncalculation, ARealRunIsUndone) {
    trabalhador(1);
    preparar(1); // the engine's datasets (the sequence, the establishment)
    selecionar({1});
    const ResultadoDaColetiva r = [&] {
        abrirselecionados();
        return calcularcoletivas(opcoes());
    }();
    ASSERT_EQ(r.calculados, 1) << log().join("\n").toStdString();
    EXPECT_NE(contagem(1, "calesp=3 and calmac='2025-06-01' and ferper=1 and calpro=9005"), "0");
    EXPECT_EQ(db.scalar("select ferigo || '|' || ferfgo from fergozo where fercod=1 and ferper=1"),
              "2025-06-01|2025-06-30");
    posicionar(1);
    EXPECT_TRUE(descalcularcoletiva());
    EXPECT_EQ(contagem(1, "calesp=3"), "0");
    EXPECT_EQ(db.scalar("select count(*) from fergozo where fercod=1"), "0");
}

#include "controls/other/averages_control.h"
#include "controls/other/averages_form.h"

#include <QComboBox>
#include "frame/data/connection.h"

#include <QRegularExpression>
#include "tests/controls/vacation/vacation_controls_fixture.h"

namespace {
class AveragesControlTest : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        db.exec("insert into sin (sinemp, sincod, sinnom, sincom) values (1, 3, 'COMERCIARIOS', 6)");
        trabalhador(1, "ANA", "2020-01-01", "2200.00", "01");
        db.exec("update fun set funsin=3 where funcod=1");
        periodo(1, "2023-01-01", "2023-12-31");
        periodo(1, "2024-01-01", "2024-12-31");
        periodo(1, "2022-01-01", "2022-12-31", "fersta", "1"); // enjoyed: no call
        trabalhador(2, "BIA", "2020-01-01", "12.3456789", "01"); // stored as 12.3457
        db.exec("update fun set funpag=1, funsin=99 where funcod=2"); // a union not registered
        trabalhador(3, "CAIO", "2020-01-01", "2200.0110", "01");
    }
    // The worker list of centre "01" on the worker.
    void posicionar(Dataset& f, int cod) {
        abrirfuncionariosdasmedias(f, 1, "01");
        ASSERT_TRUE(f.locate("funcod", {cod}));
    }
    QString mme(int cod) {
        return db.scalar(QString("select list(funesp || ':' || inicio || ':' || divisor, ' ') from (select * from mme "
                                 "where funemp=1 and funcod=%1 and funmac='2024-08-01' order by funesp, inicio)")
                             .arg(cod));
    }
};
} // namespace

// The hourly salary: the salary itself for an hourly worker, else / 220, at four decimals half-even:
// 2,200.00 / 220 = 10.0000; 12.3456789 (kept as 12.3457) stays 12.3457; 2,200.0110 / 220 = 10.00005, a tie
// that goes to the even 10.0000.
TEST_F(AveragesControlTest, HourlySalaryAtFourDecimals) {
    Dataset f(tdm.zco);
    const struct {
        int cod;
        const char* sph;
    } casos[] = {{1, "10.0000"}, {2, "12.3457"}, {3, "10.0000"}};
    for (const auto& c : casos) {
        posicionar(f, c.cod);
        const auto chamadas = chamadasdasmedias(f, 1, competencia);
        ASSERT_FALSE(chamadas.isEmpty());
        EXPECT_EQ(chamadas.last().sph.toSqlText(), c.sph) << c.cod;
    }
    EXPECT_EQ(salariohora(Money::parse(u"2200.011").value(), 0), Money::parse(u"10").value());
    EXPECT_EQ(salariohora(Money::parse(u"2200.033").value(), 0), Money::parse(u"10.0002").value()); // 10.00015
}

// A worker with two open periods: esp 1 with exc 1 and 2, then esp 2 exc 1 on the competence; his union's
// months (6) as mme; a worker whose union is not found passes 0.
TEST_F(AveragesControlTest, CallsPerOpenPeriodThenThe13thSalary) {
    Dataset f(tdm.zco);
    posicionar(f, 1);
    const auto c = chamadasdasmedias(f, 1, competencia);
    ASSERT_EQ(c.size(), 3);
    QStringList r;
    for (const ChamadaDaMedia& x : c)
        r << QString("%1/%2 %3 %4 mme%5").arg(x.esp).arg(x.exc).arg(x.ini.toString(Qt::ISODate), x.fin.toString(Qt::ISODate)).arg(x.mme);
    QStringList esperado = {"1/1 2023-01-01 2023-12-31 mme6", "1/2 2024-01-01 2024-12-31 mme6",
                            "2/1 2024-08-01 2024-08-01 mme6"};
    // The periods come in the database's order; compare the vacation calls as a set, their numbers in order.
    EXPECT_EQ(c[0].exc, 1);
    EXPECT_EQ(c[1].exc, 2);
    QStringList ferias = r.mid(0, 2);
    ferias.replaceInStrings(QRegularExpression("^1/\\d"), "1/n");
    ferias.sort();
    EXPECT_EQ(ferias, (QStringList{"1/n 2023-01-01 2023-12-31 mme6", "1/n 2024-01-01 2024-12-31 mme6"}));
    EXPECT_EQ(r[2], esperado[2]);
    EXPECT_EQ(c[0].mac, competencia);
    EXPECT_EQ(c[0].adm, QDate(2020, 1, 1));
    EXPECT_EQ(c[0].prv, 0);

    posicionar(f, 2);
    const auto semsindicato = chamadasdasmedias(f, 1, competencia);
    ASSERT_EQ(semsindicato.size(), 1);
    EXPECT_EQ(semsindicato[0].mme, 0);
}

// The refresh leaves in mme the rows of both periods and the 13th salary (the first call of each kind clears
// the old ones) and commits once; the averages list shows them with their origin. A failing call rolls
// everything back: the old rows stay.
TEST_F(AveragesControlTest, RefreshWritesTheAveragesOrRollsBack) {
    db.exec("insert into mme (funemp, funcod, funmac, funesp, inicio) values (1, 1, '2024-08-01', 1, '2019-01-01')");
    Dataset f(tdm.zco);
    Dataset medias(tdm.zco);
    posicionar(f, 1);
    atualizarmedias(f, medias, 1, competencia);
    // Divisors: 2023 is over, six months (mme 6) up to December 2023 -> 6; 2024 runs to July (the month before
    // the competence), limited to six months from February -> 6; the 13th salary, as its calculation takes
    // it, averages the months of the year, January to July -> 7.
    EXPECT_EQ(mme(1), "1:2023-01-01:6 1:2024-01-01:6 2:2024-08-01:7");
    ASSERT_EQ(medias.recordCount(), 3);
    EXPECT_EQ(medias.field("origem").asString().trimmed().toStdString(), "FÉRIAS");
    medias.last();
    EXPECT_EQ(QString(medias.field("origem").asString()).toStdString(), "13º SALÁRIO");

    // Another workstation holds the 13th-salary row: its call fails after the vacation calls ran.
    db.exec("insert into mme (funemp, funcod, funmac, funesp, inicio) values (1, 1, '2024-08-01', 1, '2019-01-01')");
    Connection outra("outra");
    outra.open(db.settings());
    Dataset prender(outra);
    prender.setSql("update mme set total=total where funemp=1 and funcod=1 and funesp=2");
    prender.exec();
    EXPECT_THROW(atualizarmedias(f, medias, 1, competencia), DatabaseError);
    outra.rollback();
    outra.close();
    EXPECT_EQ(mme(1), "1:2019-01-01:0 1:2023-01-01:6 1:2024-01-01:6 2:2024-08-01:7");
}

namespace {
// Centres "01" (ANA, BIA) and "02" (CAIO) of plan 7; a value item paid in July 2024: 600.00 to ANA, 700.00 to
// CAIO.
class AveragesReportData : public AveragesControlTest {
protected:
    void SetUp() override {
        AveragesControlTest::SetUp();
        atual().planocentro = 7;
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 1, '01', 'ADMINISTRACAO', 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, 2, '02', 'PRODUCAO', 1)");
        db.exec("update fun set functa='02' where funcod=3");
        db.exec("update pro set prodec=2 where empreg=1 and procod=(select min(procod) from pro where empreg=1)");
        for (const char* v : {"1, 600", "3, 700"})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) select 1, %1, "
                            "'2024-07-01', 1, min(procod), %2 from pro where empreg=1")
                        .arg(QString(v).section(',', 0, 0), QString(v).section(',', 1, 1)));
    }
};
} // namespace

// The report walks the centres and workers, refreshing each worker's averages. ANA (union of 6 months): the
// 2024 period averages February to July, 600.00 / 6 = 100.00, the 13th salary the year's January to July,
// 600.00 / 7 = 85.7143 (an average keeps its four places until it is paid; the report shows 85,71); the 2023
// period has no pay: her total 185.7143. BIA and CAIO (no union): the 13th salary over January to July, 0 and
// 700.00 / 7 = 100.00. "Total Geral" after centre 01 is 185.7143 and after centre 02 runs on to 285.7143.
// The selected worker
// alone gives one block whose "Total Geral" equals his own sums.
TEST_F(AveragesReportData, TotalsRunOnFromCentreToCentre) {
    Dataset centro(tdm.zco), funcionarios(tdm.zco), medias(tdm.zco);
    abrircentrosdasmedias(centro, 7, 1, competencia, 1);
    ASSERT_EQ(centro.recordCount(), 2);
    QList<CentroDasMedias> r = montarrelatoriomedias(centro, funcionarios, medias, EscopoDasMedias::Todos, 1, competencia);
    ASSERT_EQ(r.size(), 2);
    ASSERT_EQ(r[0].funcionarios.size(), 2);
    EXPECT_EQ(r[0].funcionarios[0].funnom, "ANA");
    EXPECT_EQ(r[0].funcionarios[0].linhas.size(), 3);
    EXPECT_EQ(r[0].funcionarios[0].total, Money::fromUnits(1857143));
    EXPECT_EQ(r[0].funcionarios[1].total, Money());
    EXPECT_EQ(r[0].total, Money::fromUnits(1857143));
    EXPECT_EQ(r[0].valor, Money::fromUnits(1857143));
    EXPECT_EQ(r[1].funcionarios[0].total, Money::fromInt(100));
    EXPECT_EQ(r[1].total, Money::fromUnits(2857143));

    centro.locate("pccnom", {"PRODUCAO"});
    abrirfuncionariosdasmedias(funcionarios, 1, "02");
    r = montarrelatoriomedias(centro, funcionarios, medias, EscopoDasMedias::FuncionarioSelecionado, 1, competencia);
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r[0].funcionarios.size(), 1);
    EXPECT_EQ(r[0].funcionarios[0].funnom, "CAIO");
    EXPECT_EQ(r[0].total, r[0].funcionarios[0].total);
    EXPECT_EQ(r[0].total, Money::fromInt(100));
}

// The form: a worker's averages are refreshed when he becomes current; a failed refresh (another workstation
// holds his averages) rolls back and shows the error window of "urelmme".
TEST_F(AveragesReportData, FormRefreshesTheCurrentWorkerAndShowsFailures) {
    Tfrelmme f;
    f.show();
    ASSERT_EQ(f.nivel->count(), 1);
    EXPECT_EQ(f.nivel->itemText(0), "001");
    f.abrirlistas();
    ASSERT_EQ(f.centro.recordCount(), 2);
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "ANA");
    EXPECT_EQ(f.medias.recordCount(), 3);
    EXPECT_EQ(db.scalar("select count(*) from mme where funcod=1"), "3"); // committed

    Connection outra("outra");
    outra.open(db.settings());
    Dataset prender(outra);
    prender.setSql("insert into mme (funemp, funcod, funmac, funesp, inicio) values (1, 2, '2024-08-01', 2, '2024-08-01')");
    prender.exec();
    f.funcionarios.next(); // BIA
    outra.rollback();
    outra.close();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "urelmme");
    EXPECT_EQ(db.scalar("select count(*) from mme where funcod=2"), "0");
}

// A worker whose periods are all enjoyed still gets the 13th-salary call, and the averages of his periods
// that are no longer open go with it: only the 13th salary is shown.
TEST_F(AveragesControlTest, PeriodsNoLongerOpenLeaveTheAverages) {
    Dataset f(tdm.zco);
    Dataset medias(tdm.zco);
    posicionar(f, 1);
    atualizarmedias(f, medias, 1, competencia);
    EXPECT_EQ(medias.recordCount(), 3);
    db.exec("update fer set fersta=1 where feremp=1 and fercod=1");
    atualizarmedias(f, medias, 1, competencia);
    EXPECT_EQ(mme(1), "2:2024-08-01:7");
    ASSERT_EQ(medias.recordCount(), 1);
    EXPECT_EQ(medias.field("origem").asString().toStdString(), "13º SALÁRIO");
}

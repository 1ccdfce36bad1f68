#include "controls/vacation/limit_control.h"
#include "controls/vacation/limit_form.h"
#include "controls/vacation/vacation_lists.h"
#include "frame/data/data_grid.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QComboBox>
#include <QDateEdit>

namespace {
// Cost-centre plan 7: level 1 "01" and "02", level 2 "0101", "0102" and "0201"; workers under them with open
// and closed periods, limits around the end of August 2024 (the competence).
class LimitControlTest : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        atual().planocentro = 7;
        const char* centros[][4] = {{"1", "01", "ADMINISTRACAO", "1"}, {"2", "02", "PRODUCAO", "1"},
                                    {"3", "0101", "DIRETORIA", "2"},   {"4", "0102", "FINANCEIRO", "2"},
                                    {"5", "0201", "FABRICA", "2"}};
        for (const auto& c : centros)
            db.exec(QString("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (7, %1, '%2', '%3', %4)")
                        .arg(c[0], c[1], c[2], c[3]));
        trabalhador(1, "ANA", "2020-01-01", "3000.00", "0101");
        trabalhador(2, "BIA", "2020-01-01", "3000.00", "0102");
        trabalhador(3, "CAIO", "2020-01-01", "3000.00", "0201");
        trabalhador(4, "DIVA", "2020-01-01", "3000.00", "0101");
        db.exec("update fun set funtfu=7 where funcod=4");
        trabalhador(5, "EVA", "2024-09-01", "3000.00", "0101");
        const QString c = "ferdfi, fersta, ferdg1";
        periodo(1, "2021-03-15", "2022-03-14", c, "'2023-02-14', 0, 10"); // overdue, 20 pending
        periodo(1, "2022-03-15", "2023-03-14", c, "'2024-02-14', 0, 0");
        periodo(1, "2023-03-15", "2024-03-14", c, "'2025-02-14', 0, 0");  // limit after August
        periodo(1, "2020-03-15", "2021-03-14", c, "'2022-02-14', 1, 30"); // enjoyed
        periodo(2, "2022-09-01", "2023-08-31", c, "'2024-08-31', 0, 0");  // limit on the last day
        periodo(2, "2022-09-02", "2023-09-01", c, "'2024-09-01', 0, 0");  // the day after
        periodo(3, "2022-01-10", "2023-01-09", c, "'2024-01-10', 0, 0");
        periodo(4, "2021-01-01", "2021-12-31", c, "'2023-01-01', 0, 0");  // a teacher
        periodo(5, "2021-01-01", "2021-12-31", c, "'2023-01-01', 0, 0");  // admitted after August
    }
    QStringList listados(const QString& cta, int tfu = 0) {
        Dataset q(tdm.zco);
        abrirperiodoslimite(q, 1, competencia, tfu, cta);
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << q.field("funnom").asString() + " " + q.field("limite").asDate().toString(Qt::ISODate);
        return r;
    }
};
} // namespace

// The open periods with a limit by the end of the month, each one a row, earliest limit first; only the
// centre's workers of the kind chosen, admitted by then.
TEST_F(LimitControlTest, ListsOpenPeriodsByTheEndOfTheMonthEarliestFirst) {
    EXPECT_EQ(listados("01"), (QStringList{"ANA 2023-02-14", "ANA 2024-02-14", "BIA 2024-08-31"}));
    EXPECT_EQ(listados("0102"), QStringList{"BIA 2024-08-31"});
    EXPECT_EQ(listados("02"), QStringList{"CAIO 2024-01-10"});
    EXPECT_EQ(listados("01", 7), QStringList{"DIVA 2023-01-01"});
}

// Title and the red rows: a limit on or before the last day of the competence month.
TEST(LimitControlRules, TitleAndOverdueRows) {
    EXPECT_EQ(QString(titulolimite(QDate(2024, 8, 1))).toStdString(), "LIMITE GOZO DE FÉRIAS (ATÉ AGOSTO/2024)");
    struct Caso {
        QDate limite;
        bool vermelho;
    } casos[] = {{QDate(2024, 8, 31), true}, {QDate(2024, 9, 1), false}, {QDate(2023, 2, 14), true}, {QDate(), false}};
    for (const Caso& c : casos)
        EXPECT_EQ(limitevencido(c.limite, QDate(2024, 8, 1)), c.vermelho) << c.limite.toString(Qt::ISODate).toStdString();
}

// The report with forecasts: every period here is a whole one (30 days) of a 3,000.00 salary without
// history: 3,000.00 / 30 = 100 x 30 = 3,000.00 + 1,000.00 = 4,000.00. Below the first level each centre's
// total starts anew (0101: two periods 8,000.00; 0102: 4,000.00; 0201: 4,000.00); at the first level no
// title band resets it, so the second centre's footer runs on (01: 12,000.00; 02: 16,000.00). The general
// total is 16,000.00 either way. Pending days: 30 - 10 enjoyed = 20.
TEST_F(LimitControlTest, ReportTotalsPerCentreAndOverall) {
    OpcoesDoLimite o;
    o.empresa = 1;
    o.mes = competencia;
    o.competencia = competencia;
    o.previsao = true;

    Dataset centros(tdm.zco);
    abrircentros(centros, 7, 2);
    o.primeironivel = false;
    RelatorioDoLimite r = montarrelatoriolimite(centros, false, o);
    ASSERT_EQ(r.centros.size(), 3);
    EXPECT_EQ(QString(r.nomedorelatorio).toStdString(), "LIMITE GOZO DE FÉRIAS (ATÉ AGOSTO/2024)");
    EXPECT_EQ(r.mesextenso, "AGOSTO/2024");
    EXPECT_EQ(r.centros[0].pccnom, "DIRETORIA");
    ASSERT_EQ(r.centros[0].linhas.size(), 2);
    EXPECT_EQ(r.centros[0].linhas[0].quantidadeferias, "20,00");
    EXPECT_EQ(r.centros[0].linhas[0].valorprevisao, "  4.000,00");
    EXPECT_EQ(r.centros[0].valortotalcentro, "  8.000,00");
    EXPECT_EQ(r.centros[1].valortotalcentro, "  4.000,00");
    EXPECT_EQ(r.centros[2].valortotalcentro, "  4.000,00");
    EXPECT_EQ(r.valortotal, " 16.000,00");

    abrircentros(centros, 7, 1);
    o.primeironivel = true;
    r = montarrelatoriolimite(centros, false, o);
    ASSERT_EQ(r.centros.size(), 2);
    EXPECT_EQ(r.centros[0].valortotalcentro, " 12.000,00");
    EXPECT_EQ(r.centros[1].valortotalcentro, " 16.000,00");
    EXPECT_EQ(r.valortotal, " 16.000,00");

    // The selected centre only; without a forecast the value stays empty and nothing is totalled.
    centros.locate("pccnom", {"PRODUCAO"});
    o.previsao = false;
    r = montarrelatoriolimite(centros, true, o);
    ASSERT_EQ(r.centros.size(), 1);
    EXPECT_EQ(r.centros[0].pccnom, "PRODUCAO");
    ASSERT_EQ(r.centros[0].linhas.size(), 1);
    EXPECT_TRUE(r.centros[0].linhas[0].valorprevisao.isEmpty());
    EXPECT_EQ(r.totalgeral, Money());
}

// The form: levels "001", "002"; a grid's focus opens the centres of the chosen level, a centre its
// periods (red when overdue at the competence); a selection control closes the lists; "IMPRIMIR CENTRO
// SELECIONADO" hands the report of the current centre to the reports and keeps the current rows.
TEST_F(LimitControlTest, FormListsCentresAndPeriodsAndPrintsTheCurrentCentre) {
    Tflimifer f;
    f.show();
    ASSERT_EQ(f.nivel->count(), 2);
    EXPECT_EQ(f.nivel->itemText(0), "001");
    EXPECT_EQ(f.mesinformado->date(), competencia);
    f.nivel->setCurrentIndex(1);
    f.abrirlistas();
    ASSERT_EQ(f.centro.recordCount(), 3);
    EXPECT_EQ(f.centro.field("pccnom").asString(), "DIRETORIA");
    ASSERT_EQ(f.funcionarios.recordCount(), 2);
    EXPECT_EQ(f.funcionarios.field("limite").asDate(), QDate(2023, 2, 14));

    f.mesinformado->setDate(QDate(2023, 6, 1)); // a month before ANA's second limit
    f.fecharlistas();
    EXPECT_FALSE(f.centro.isOpen());
    EXPECT_FALSE(f.funcionarios.isOpen());
    f.abrirlistas();
    EXPECT_EQ(f.funcionarios.recordCount(), 1);
    auto* estilo = static_cast<RowStyleDelegate*>(f.RxDBGrid2->itemDelegate());
    EXPECT_EQ(estilo->styled(f.RxDBGrid2->model()->index(0, 1)).palette.color(QPalette::Text), QColor(Qt::red));

    f.mesinformado->setDate(competencia);
    f.fecharlistas();
    f.abrirlistas();
    f.centro.locate("pccnom", {"FINANCEIRO"});
    QList<RelatorioDoLimite> impressos;
    Tflimifer::imprimir = [&](const RelatorioDoLimite& r, QWidget*) { impressos << r; };
    f.imprimirClick(true);
    Tflimifer::imprimir = nullptr;
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].centros.size(), 1);
    EXPECT_EQ(impressos[0].centros[0].pccnom, "FINANCEIRO");
    EXPECT_FALSE(impressos[0].primeironivel);
    EXPECT_EQ(f.centro.field("pccnom").asString(), "FINANCEIRO");
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BIA");
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
}

// A period written without a limit date gets the last day on which thirty days can still start inside its
// concession period: 14/03/2024 + 11 months = 14/02/2025 (14/02/2024 for the period before); a limit the
// program writes stays.
TEST_F(LimitControlTest, APeriodWithoutALimitDateGetsElevenMonthsAfterItsEnd) {
    periodo(2, "2023-03-15", "2024-03-14");
    periodo(3, "2023-01-10", "2024-01-09", "ferdfi", "'2024-06-30'");
    EXPECT_EQ(db.scalar("select ferdfi from fer where fercod=2 and feripa='2023-03-15'"), "2025-02-14");
    EXPECT_EQ(db.scalar("select ferdfi from fer where fercod=3 and feripa='2023-01-10'"), "2024-06-30");
    db.exec("update fer set ferdfi=null where fercod=2 and feripa='2023-03-15'");
    EXPECT_EQ(db.scalar("select ferdfi from fer where fercod=2 and feripa='2023-03-15'"), "2025-02-14");
}

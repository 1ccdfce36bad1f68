#include "controls/vacation/due_date_forms.h"
#include "controls/vacation/due_dates.h"
#include "frame/data/data_grid.h"
#include "tests/controls/vacation/vacation_controls_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QTest>

namespace {
class DueDatesTest : public VacationControlsTest {
protected:
    void SetUp() override {
        VacationControlsTest::SetUp();
        // Experience: ANA 45 + 45 days, BRUNO the default 90, both admitted on 1 March 2024.
        trabalhador(1, "ANA", "2024-03-01");
        db.exec("update fun set funex1=45, funex2=45 where funcod=1");
        trabalhador(2, "BRUNO", "2024-03-01");
        db.exec("update fun set funex1=0, funex2=0 where funcod=2");
        // Vacation: CARLA with two open periods ended long ago, one open period not yet ended and one closed.
        trabalhador(3, "CARLA", "2020-01-01");
        periodo(3, "2021-01-01", "2021-12-31", "ferdfi", "'2022-12-31'");
        periodo(3, "2022-01-01", "2022-12-31", "ferdfi", "'2023-12-31'");
        periodo(3, "2023-07-01", "2024-06-30", "ferdfi", "'2025-06-30'");
        periodo(3, "2024-07-01", "2025-06-30", "ferdfi", "'2026-06-30'");
        periodo(3, "2020-01-01", "2020-12-31", "ferdfi, fersta", "'2021-12-31', 1");
        // Not listed: admitted after June, a domestic worker, an inactive one.
        trabalhador(4, "DANI", "2024-07-01");
        periodo(4, "2021-01-01", "2021-12-31");
        trabalhador(5, "EDU", "2020-01-01");
        db.exec("update fun set funtfu=2 where funcod=5");
        periodo(5, "2021-01-01", "2021-12-31");
        trabalhador(6, "FABI", "2020-01-01");
        db.exec("update fun set ativo=0 where funcod=6");
        periodo(6, "2021-01-01", "2021-12-31");
    }
    QStringList experiencia(const QDate& mes) {
        Dataset q(tdm.zco);
        abrirvencimentosexperiencia(q, 1, mes);
        QStringList r;
        for (q.first(); !q.eof(); q.next())
            r << QString("%1 %2 %3")
                     .arg(q.field("funnom").asString(), q.field("termino1").asDate().toString("dd/MM"),
                          q.field("termino2").isNull() ? "-" : q.field("termino2").asDate().toString("dd/MM"));
        return r;
    }
};
} // namespace

// Experience ends at admission + 89, or + funex1 - 1 and + funex1 + funex2 - 1: 01/03/2024 with 45 and 45
// ends on 14/04 and 29/05 and is listed in April and May; with neither on 29/05, listed in May only.
TEST_F(DueDatesTest, ExperienceEndsListTheWorkerInEachMonthOnce) {
    EXPECT_EQ(experiencia(QDate(2024, 3, 1)), QStringList());
    EXPECT_EQ(experiencia(QDate(2024, 4, 1)), QStringList{"ANA 14/04 29/05"});
    EXPECT_EQ(experiencia(QDate(2024, 5, 1)), (QStringList{"ANA 14/04 29/05", "BRUNO 29/05 -"}));
    EXPECT_EQ(experiencia(QDate(2024, 6, 1)), QStringList());
}

// The vacation list of June 2024: every open period ended by 30 June (no lower bound), one row each.
TEST_F(DueDatesTest, VacationListsOpenPeriodsEndedByTheMonthEnd) {
    Dataset q(tdm.zco);
    abrirvencimentosferias(q, 1, QDate(2024, 6, 1));
    QStringList r;
    for (q.first(); !q.eof(); q.next())
        r << q.field("funnom").asString() + " " + q.field("ferfpa").asDate().toString(Qt::ISODate) + " " +
                 q.field("ferdfi").asDate().toString(Qt::ISODate);
    r.sort();
    EXPECT_EQ(r, (QStringList{"CARLA 2021-12-31 2022-12-31", "CARLA 2022-12-31 2023-12-31",
                              "CARLA 2024-06-30 2025-06-30"}));
}

TEST(DueDateTexts, TitlesAndColumnsOfTheReport) {
    const ImpressaoDeVencimentos f = impressaoferias(QDate(2024, 6, 1));
    EXPECT_EQ(QString(f.nomedorelatorio).toStdString(), "VENCIMENTOS DE FÉRIAS ATÉ 30/06/2024");
    EXPECT_EQ(f.mesextenso, "JUNHO/2024");
    EXPECT_EQ(f.titulos, (QStringList{"Início Período", "Final Período", "Limite de Gozo"}));
    EXPECT_EQ(f.campos, (QStringList{"FERIPA", "FERFPA", "FERDFI"}));
    const ImpressaoDeVencimentos e = impressaoexperiencia(QDate(2024, 5, 1));
    EXPECT_EQ(QString(e.nomedorelatorio).toStdString(), "VENCIMENTOS DE EXPERIÊNCIA ENTRE 01/05/2024 E 31/05/2024");
    EXPECT_EQ(e.titulos, (QStringList{"Data de Admissão", "Vcto 1º Período", "Vcto 2º Período"}));
    EXPECT_EQ(e.campos, (QStringList{"FUNADM", "TERMINO1", "TERMINO2"}));
}

// The experience form: the month starts on the competence; the list follows the month typed; F10 hands the
// list and the month's texts to the report; Esc from the grid goes back to the month, from there closes.
TEST_F(DueDatesTest, ExperienceFormListsAndPrintsTheMonthTyped) {
    Tfvexper f;
    f.show();
    EXPECT_EQ(QString(f.windowTitle()).toStdString(), "   VENCIMENTO DE EXPERIÊNCIA");
    EXPECT_EQ(f.mesinformado->date(), competencia);
    f.mesinformado->setDate(QDate(2024, 4, 1));
    f.abrirlista();
    ASSERT_EQ(f.lista.recordCount(), 1);
    EXPECT_EQ(f.lista.field("termino1").asDate(), QDate(2024, 4, 14));

    QStringList impressos;
    FormularioDeVencimentos::imprimir = [&](const ImpressaoDeVencimentos& i, Dataset& lista, QWidget*) {
        impressos << i.nomedorelatorio << QString::number(lista.recordCount());
    };
    f.mesinformado->setDate(QDate(2024, 5, 1));
    f.abrirlista();
    f.imprimirClick();
    FormularioDeVencimentos::imprimir = nullptr;
    EXPECT_EQ(impressos, (QStringList{"VENCIMENTOS DE EXPERIÊNCIA ENTRE 01/05/2024 E 31/05/2024", "2"}));

    QApplication::setActiveWindow(&f);
    f.grade->setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.grade, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(f.mesinformado->hasFocus());
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(f.mesinformado, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(erros().isEmpty()) << erros().toStdString();
}

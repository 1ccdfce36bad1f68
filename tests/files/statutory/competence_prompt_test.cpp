/*
 * Tests the prompt that asks for a month before a statutory screen opens, first as a bare rule and
 * then through the form. The kind of screen comes from atual().arquivocompetencia and the limit
 * from atual().competenciaatual; an accepted month is stored in the global competenciainformada
 * and abrirtela is then called with the kind. Since these values are shared by the whole program,
 * the fixture clears the current values around each test and puts a recorder in place of the real
 * screens.
 */
#include "files/statutory/competence_prompt.h"

#include "frame/core/current_values.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The refusal for kinds 1 and 4, which stop at the current month; the next text belongs to kinds 2
// and 3, which may go one month further.
const QString anteriorouigual = "Informe Competência Anterior ou Igual ao Mês Atual";
const QString messeguinte = "Competência Máxima Permitida Até o Mês Seguinte ao Mês e Ano em Cálculo";

TEST(RecusaDaCompetencia, ByKindAgainstTheCurrentMonth) {
    const QDate julho(2026, 7, 1);
    struct Caso {
        int tipo;
        QDate mes, atual;
        QString recusa;
    };
    // The limit is tested on both sides: with July current, kinds 2 and 3 take August and refuse
    // September. December 2026 with January 2027 checks that the next month crosses the year, and
    // the old dates show no lower limit.
    const Caso casos[] = {
        {4, julho, julho, ""},
        {4, QDate(2020, 1, 1), julho, ""},
        {4, QDate(2026, 8, 1), julho, anteriorouigual},
        {1, QDate(2026, 8, 1), julho, anteriorouigual},
        {2, QDate(2026, 8, 1), julho, ""},
        {3, QDate(2026, 8, 1), julho, ""},
        {2, QDate(2026, 9, 1), julho, messeguinte},
        {3, QDate(2026, 9, 1), julho, messeguinte},
        {2, QDate(2027, 1, 1), QDate(2026, 12, 1), ""},
        {3, QDate(2001, 1, 1), julho, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(c.tipo).arg(c.mes.toString("MM/yyyy")).toStdString());
        EXPECT_EQ(recusadacompetencia(c.tipo, c.mes, c.atual), c.recusa);
    }
}

struct CompetenciaTest : ::testing::Test {
    ScriptedMessages msgs;
    QList<QPair<int, QDate>> abertas;

    void SetUp() override {
        limparValoresAtuais();
        atual().competenciaatual = QDate(2026, 7, 1);
    }
    void TearDown() override { limparValoresAtuais(); }
    void mostrar(Tfcompete& f) {
        // Records the global month at the moment of the call, so a screen opened before the month
        // was stored would show up as a wrong date.
        f.abrirtela = [this](int tipo) { abertas << qMakePair(tipo, competenciainformada); };
        f.show();
        // QApplication::focusWidget() gives nothing while no window of the application is active,
        // so the focus checks depend on this wait.
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    void prosseguir(Tfcompete& f, const QString& mes) {
        f.mesinformado->setText(mes);
        f.botaoconfirma->click();
    }
};

TEST_F(CompetenciaTest, KindFourAcceptsUpToTheCurrentMonthAndARefusedMonthIsNotKept) {
    atual().arquivocompetencia = 4;
    Tfcompete f;
    EXPECT_EQ(f.windowTitle(), "  COMPETÊNCIA ");
    mostrar(f);
    EXPECT_EQ(f.mesinformado->text(), "07/2026");
    EXPECT_EQ(competenciainformada, QDate(2026, 7, 1));
    // January 2020 is accepted and stored; August is past July and refused, so the stored month
    // must still be January afterwards.
    prosseguir(f, "01/2020");
    prosseguir(f, "08/2026");
    EXPECT_EQ(msgs.texts("information"), QStringList({anteriorouigual}));
    EXPECT_EQ(competenciainformada, QDate(2020, 1, 1)) << "the refused month does not become the competence";
    EXPECT_EQ(QApplication::focusWidget(), f.mesinformado);
    prosseguir(f, "07/2026");
    EXPECT_EQ(abertas, (QList<QPair<int, QDate>>{{4, QDate(2020, 1, 1)}, {4, QDate(2026, 7, 1)}}));
    EXPECT_EQ(QApplication::focusWidget(), f.mesinformado) << "the prompt stays open for another month";
}

TEST_F(CompetenciaTest, CagedAndUnemploymentInsuranceTakeTheNextMonth) {
    for (int tipo : {2, 3}) {
        SCOPED_TRACE(tipo);
        atual().arquivocompetencia = tipo;
        // The recorder and the messages belong to the fixture and outlive one pass of the loop, so
        // they are emptied for the second kind.
        abertas.clear();
        msgs.clear();
        Tfcompete f;
        mostrar(f);
        prosseguir(f, "08/2026");
        prosseguir(f, "09/2026");
        EXPECT_EQ(msgs.texts("information"), QStringList({messeguinte}));
        EXPECT_EQ(abertas, (QList<QPair<int, QDate>>{{tipo, QDate(2026, 8, 1)}}));
        EXPECT_EQ(competenciainformada, QDate(2026, 8, 1));
    }
}

TEST_F(CompetenciaTest, EscGoesToTheMonthAndThenCloses) {
    atual().arquivocompetencia = 4;
    Tfcompete f;
    mostrar(f);
    // The focus starts away from the month, so the first Esc only moves it back and the second one
    // closes the form.
    f.botaoconfirma->setFocus();
    QTest::keyClick(f.botaoconfirma, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.mesinformado);
    QTest::keyClick(f.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(CompetenciaTest, AnUnknownKindOpensNothing) {
    atual().arquivocompetencia = 9;
    Tfcompete f;
    mostrar(f);
    // Must come after mostrar, which installs the recorder; here the real dispatcher receives kind
    // 9. The month itself is valid and is kept even though no screen opens.
    f.abrirtela = [&f](int tipo) { abrirteladacompetencia(tipo, &f); };
    prosseguir(f, "06/2026");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(competenciainformada, QDate(2026, 6, 1));
}

} // namespace

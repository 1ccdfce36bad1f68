/*
 * Drives the CAGED screen on a real database and checks the lines it builds in cg2, the changes it
 * makes in fun and the text of its report. The fixture stores the establishments and workers
 * first, because the screen makes its lines from them when it opens. The keys are sent to the
 * grid: Delete toggles a line's mark, F2 asks for a postal code and F10 prints the workers without
 * PIS. Answers to the dialogs must be queued before the key that opens them. The last test comes
 * in through the competence prompt, whose call returns only after the screen closes.
 */
#include "files/statutory/caged/caged_form.h"

#include "files/statutory/competence_prompt.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/report/report_document.h"
#include "frame/services/wait_window.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Current competence 05/2019, establishment "ALFA" (1) with ANA admitted on the 6th (first job) and
// BRUNO, without PIS, at the end of his contract on the 20th; "BETA" (2) without movement.
class CagedFormTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2019, 5, 1));
        // The competence typed at the prompt is kept apart from the database's current one, and
        // both are set to May 2019 here. No prompt runs in the first two tests, so the value has
        // to be in place before the form is made.
        competenciainformada = QDate(2019, 5, 1);
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").insert(db);
        Worker(1, 1).employer(1).name("ANA").pis("10000000001").admitted(QDate(2019, 5, 6)).insert(db);
        Worker(1, 2)
            .employer(1)
            .name("BRUNO")
            .pis("")
            .admitted(QDate(2015, 1, 5))
            .set("resafa", QDate(2019, 5, 20))
            .set("rescau", 6)
            .insert(db);
    }
    // Focus and key presses need an active window, so the helper waits for activation before
    // focusing the grid. A failed ASSERT_TRUE leaves only this helper, and the calling test goes
    // on.
    void mostrar(Tfcaged& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.RxDBGrid1->setFocus();
        QApplication::processEvents();
    }
    // Gives code:mark pairs such as "1:1,2:0". The inner select sorts them, since list() promises
    // no order.
    QString marcasdaslinhas() {
        return db.scalar("select list(cg2cod || ':' || cg2son, ',') from (select * from cg2 order by cg2cod)");
    }
};

TEST_F(CagedFormTest, OpeningListsTheLinesAndDelTogglesThemCommitted) {
    // The pointer is not kept: opening the form must destroy the window, which then shows as a
    // null fsplash.
    new Tfsplash;
    mensagemdeespera("O Sistema Está Selecionando as Empresas Com Movimentação");
    {
        Tfcaged f;
        mostrar(f);
        EXPECT_EQ(f.windowTitle(), u("  CAGED (VERSÃO 4.06)"));
        EXPECT_TRUE(fsplash.isNull()) << "the screen closes the prompt's wait window";
        EXPECT_EQ(f.mesinformado->text(), "05/2019");
        ASSERT_EQ(f.empresas.recordCount(), 1) << "BETA has no line";
        EXPECT_EQ(f.emp_cod, 1);
        ASSERT_EQ(f.cg2.recordCount(), 2);
        EXPECT_EQ(f.cg2.field("movimento").asString(), u("ADMISSÃO (1º EMPREGO)"));
        f.cg2.setRow(1);
        EXPECT_EQ(f.cg2.field("movimento").asString(), "TERMINO DE CONTRATO");
        auto* estilo = dynamic_cast<RowStyleDelegate*>(f.RxDBGrid1->itemDelegate());
        ASSERT_NE(estilo, nullptr);
        // The delegate is asked for the row's style, so nothing has to be painted: BRUNO's row is
        // red and ANA's is not.
        EXPECT_EQ(estilo->styled(f.RxDBGrid1->model()->index(1, 0)).palette.color(QPalette::Text), QColor(Qt::red));
        EXPECT_NE(estilo->styled(f.RxDBGrid1->model()->index(0, 0)).palette.color(QPalette::Text), QColor(Qt::red));
        // Delete removes no line. It turns the mark cg2son from 1 to 0, which cg2opc displays as
        // NÃO.
        QTest::keyClick(f.RxDBGrid1, Qt::Key_Delete);
        EXPECT_EQ(f.cg2.field("cg2cod").asInteger(), 2) << "the cursor stays";
        EXPECT_EQ(f.cg2.field("cg2opc").asString(), u("NÃO"));
    }
    EXPECT_EQ(marcasdaslinhas(), "1:1,2:0") << "committed";
    Tfcaged f;
    mostrar(f);
    EXPECT_EQ(marcasdaslinhas(), "1:1,2:0") << "the mark survives reopening";
    f.segurodesemprego->setCurrentIndex(1);
    EXPECT_TRUE(f.cg2.isEmpty()) << "nobody in unemployment insurance";
    f.marcartodaslinhasClick(0); // an empty list: nothing happens
    EXPECT_EQ(marcasdaslinhas(), "1:1,2:0");
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

TEST_F(CagedFormTest, ThePostalCodeAndTheWorkersWithoutPis) {
    Tfcaged f;
    QStringList impressos;
    // Takes the report in place of the preview and keeps the text of its first page, so the size
    // of impressos tells how many reports were printed.
    f.visualizar = [&](ReportLayout& r) {
        const ReportDocument d = renderReport(r);
        impressos << d.pageText(0);
    };
    mostrar(f);
    f.cg2.setRow(1); // BRUNO
    // Each F2 uses up one queued answer. The first has seven digits and the second a hyphen; both
    // are refused, while the eight plain digits of 22041001 pass.
    mensagens.answerText("2204100");
    mensagens.answerText("22041-001");
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F2);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F2);
    EXPECT_EQ(mensagens.texts("information"), QStringList({u("O Cep Informado é Inválido"), u("O Cep Informado é Inválido")}));
    mensagens.answerText("22041001");
    mensagens.answerYes();
    // funtat is moved off 0 beforehand, so the 0 read back proves that saving the postal code
    // resets it.
    db.exec("update fun set funtat=5 where funcod=2");
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F2);
    EXPECT_TRUE(mensagens.saw(u("Confirma Atualizar o Cep Para o Funcionário Selecionado?")));
    EXPECT_EQ(db.scalar("select funcep || ':' || funtat from fun where funcod=2"), "22041001:0");

    QTest::keyClick(f.RxDBGrid1, Qt::Key_F10);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos[0].contains(u("FUNCIONÁRIOS SEM PIS 05/2019"))) << impressos[0].toStdString();
    EXPECT_TRUE(impressos[0].contains("BRUNO"));
    EXPECT_FALSE(impressos[0].contains("ANA"));

    // Only the line in cg2 gets a PIS, while fun still holds none. The report must go by the line,
    // so nobody is left to print and a message appears instead.
    db.exec("update cg2 set cg2pis='1' where cg2cod=2");
    mensagens.clear();
    f.imprimirsempisClick();
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({u("Não Localizado Funcionário Sem PIS na Competência Selecionada")}));
    EXPECT_FALSE(f.geraroarquivo->isEnabled()) << "the CAGED goes through the eSocial";
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

TEST_F(CagedFormTest, ThePromptsKindTwoOpensTheScreenBehindItsWaitWindow) {
    // Starts at -1 so that a screen that was not found differs from one that listed nothing.
    int listadas = -1;
    // The screen is looked for until its opening is over (the wait window gone): the wait window lets the
    // events run while the screen is made and shown, and a dialog closed there would never leave exec().
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (fcaged == nullptr || !fcaged->isVisible() || !fsplash.isNull()) return;
        // Stopped before the dialog is closed, so a later tick cannot reject the screen again.
        espera.stop();
        listadas = fcaged->empresas.recordCount();
        fcaged->reject();
    });
    // The timer must run before the call below, which blocks until the screen is closed.
    espera.start(10);
    abrirteladacompetencia(2, nullptr);
    EXPECT_EQ(listadas, 1);
    // Closing must also clear the global, or later code would find a pointer to a screen that is
    // gone.
    EXPECT_EQ(fcaged, nullptr);
}

} // namespace

/*
 * Drives the look-up dialog through its keys and checks what the caller finds afterwards.
 * Typically pesquisacadastro fills the search object that Pesquisa1() returns, a ModalDriver is
 * built, and Mostrar() then blocks until the driver's lambda closes the dialog. The driver has to
 * exist before Mostrar(), since nothing after that call runs while the dialog is open. The lambdas
 * store what they see in captured locals, and the checks after Mostrar() compare those together
 * with PesqOK and the row left current in Dados.
 */
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/app/shared_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "tests/frame/search/search_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace {
// Puts four unions under establishment 7, the one the base SetUp makes current, so the unfiltered
// look-up starts from four rows.
struct SearchDialogTest : SearchFixture {
    void SetUp() override {
        SearchFixture::SetUp();
        db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 1, 'ALFA')");
        db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 2, 'JOSE DOS SANTOS')");
        db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 3, 'MAJORITARIO')");
        // The doubled quote is SQL's escape: the stored name is O'BRIEN, the one name here that
        // contains a quote.
        db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 4, 'O''BRIEN')");
    }
};

// Finds the filter by its object name instead of by focus, so it still works after focus has moved
// to the grid. It gives null when the dialog has no such child, and callers rely on it being
// there.
QLineEdit* filterBox(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>("campos1");
}

// Walks the whole keyboard route: typing filters, the first Return moves focus from the filter to
// the grid, Down goes to the second row and the second Return chooses it. "JO" is in JOSE DOS
// SANTOS and inside MAJORITARIO, so two of the four rows remain and Down lands on MAJORITARIO,
// code 3.
TEST_F(SearchDialogTest, TypingNarrowsAndEnterChoosesTheRow) {
    pesquisacadastro("sindicato");
    TPesquisaZ& pesquisa = Pesquisa1();
    int linhasFiltradas = -1;
    bool gradeComFoco = false;
    QString titulo;
    ModalDriver driver([&](QWidget* dialog) {
        titulo = dialog->windowTitle();
        QTest::keyClicks(keyTarget(dialog), "jo");
        // Read straight after the keystrokes with no wait, so the filter must already be applied
        // when keyClicks returns.
        linhasFiltradas = pesquisa.Dados.recordCount();
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        gradeComFoco = qobject_cast<DataGrid*>(dialog->focusWidget()) != nullptr;
        QTest::keyClick(keyTarget(dialog), Qt::Key_Down);
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
    });
    pesquisa.Mostrar();
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(titulo, "  PESQUISA SINDICATOS");
    EXPECT_EQ(linhasFiltradas, 2); // JOSE DOS SANTOS, MAJORITARIO: typed text upper-cased, anywhere
    EXPECT_TRUE(gradeComFoco);
    EXPECT_TRUE(pesquisa.PesqOK);
    EXPECT_EQ(pesquisa.Dados.field("sinnom").asString(), "MAJORITARIO");
    EXPECT_EQ(pesquisa.Dados.field("sincod").asInteger(), 3);
    // Closing emptied the column lists; the statement and the chosen row stay.
    EXPECT_TRUE(pesquisa.GridFields.isEmpty());
    EXPECT_FALSE(pesquisa.Sql().isEmpty());
}

// The entry field drops a typed quote; "%" reaches the filter as a bound text and keeps its LIKE meaning.
TEST_F(SearchDialogTest, QuoteAndPercentInTheFilterAreHarmless) {
    pesquisacadastro("sindicato");
    TPesquisaZ& pesquisa = Pesquisa1();
    QString comAspas;
    int linhasComAspas = -1;
    ModalDriver driver([&](QWidget* dialog) {
        // The quote is dropped and the filter holds OB. O'BRIEN has its quote between those two
        // letters and no other name contains OB, hence zero rows.
        QTest::keyClicks(keyTarget(dialog), "O'B");
        comAspas = filterBox(dialog)->text();
        linhasComAspas = pesquisa.Dados.recordCount();
        // Without clearing, the next keys would be added after OB. S%S then asks for two S with
        // anything between them, which JOSE DOS SANTOS alone has.
        filterBox(dialog)->clear();
        QTest::keyClicks(keyTarget(dialog), "S%S");
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
    });
    pesquisa.Mostrar();
    EXPECT_EQ(comAspas.toStdString(), "OB");
    EXPECT_EQ(linhasComAspas, 0);
    EXPECT_TRUE(messages.texts("error").isEmpty()) << messages.texts("error").join("\n").toStdString();
    EXPECT_TRUE(pesquisa.PesqOK);
    EXPECT_EQ(pesquisa.Dados.recordCount(), 1);
    EXPECT_EQ(pesquisa.Dados.field("sinnom").asString(), "JOSE DOS SANTOS");
}

// PesqOK outlives a search, so a cancelled search has to reset it; otherwise the caller would take
// the earlier row as a new choice.
TEST_F(SearchDialogTest, EscapeLeavesNoChoiceEvenAfterAnEarlierChoice) {
    pesquisacadastro("sindicato");
    {
        // Nothing is typed, so the first Return only goes to the grid and the second takes the row
        // current there. The enclosing block ends this driver before the next search: its
        // two-second clock runs from its own action and would count against the same window if it
        // were shown again.
        ModalDriver escolhe([](QWidget* dialog) {
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        });
        Pesquisa1().Mostrar();
    }
    // Without a real earlier choice the final check would prove nothing, so the test stops here if
    // there was none.
    ASSERT_TRUE(Pesquisa1().PesqOK);
    // The look-up is configured again because closing the dialog empties its column lists.
    pesquisacadastro("sindicato");
    ModalDriver cancela([](QWidget* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Escape); });
    Pesquisa1().Mostrar();
    EXPECT_TRUE(cancela.acted());
    EXPECT_FALSE(Pesquisa1().PesqOK);
}

// Bank numbers run against bank codes (code 1 has number 341, code 2 has number 1), so each order
// puts a different bank first and the current row shows which order is in force.
TEST_F(SearchDialogTest, TitleClicksChangeTheFilterColumnAndToggleTheOrder) {
    pesquisacadastro("banco");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum) values (7, 1, 341, 'ITAU', '10')");
    db.exec("insert into ban (banemp, bancod, bannum, bannom, agenum) values (7, 2, 1, 'BRASIL', '20')");
    TPesquisaZ& pesquisa = Pesquisa1();
    QStringList ordens, colunas;
    int linhas = -1;
    ModalDriver driver([&](QWidget* dialog) {
        colunas << pesquisa.colunaFiltro();
        ordens << pesquisa.ordemAtual();
        // The first click on a title makes that column both the filter and the ascending order.
        // BRASIL, number 1, comes first; the second click on the same title reverses it and ITAU,
        // number 341, leads.
        pesquisa.clicarTitulo(1);
        colunas << pesquisa.colunaFiltro();
        ordens << pesquisa.ordemAtual() + "=" + pesquisa.Dados.field("bannom").asString();
        pesquisa.clicarTitulo(1);
        ordens << pesquisa.ordemAtual() + "=" + pesquisa.Dados.field("bannom").asString();
        // Goes to the filter box by name, so the typing does not depend on where the title clicks
        // left the focus. "34" is contained in 341 but not in 1.
        QTest::keyClicks(filterBox(dialog), "34");
        linhas = pesquisa.Dados.recordCount();
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    });
    pesquisa.Mostrar();
    EXPECT_EQ(colunas, QStringList({"BANNOM", "BANNUM"}));
    EXPECT_EQ(ordens, QStringList({"BANCOD ASC", "BANNUM ASC=BRASIL", "BANNUM DESC=ITAU"}));
    EXPECT_EQ(linhas, 1); // a numeric column filters by its digits
}

// The registered lambda stands in for the registry window: it adds a fifth union and commits. The
// count is taken right after F2, while the dialog is still open, so 5 shows that the list was read
// again without closing the search.
TEST_F(SearchDialogTest, F2OpensTheRegisteredRegistryAndShowsItsNewRows) {
    int aberturas = 0;
    registrarModulo("cadastrodesindicatos", [&] {
        ++aberturas;
        Dataset novo(dm->zco); // the registry saves on the main connection
        novo.setSql("insert into sin (sinemp, sincod, sinnom) values (7, 9, 'NOVO')");
        novo.exec();
        dm->zco.commit();
    });
    pesquisacadastro("sindicato");
    TPesquisaZ& pesquisa = Pesquisa1();
    int linhas = -1;
    ModalDriver driver([&](QWidget* dialog) {
        QTest::keyClick(keyTarget(dialog), Qt::Key_F2);
        linhas = pesquisa.Dados.recordCount();
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    });
    pesquisa.Mostrar();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(linhas, 5);
}

// Both modules raise the same counter, so it is checked after every call: 0 when the right is
// missing, 1 for the municipalities, still 1 when no module is registered, 2 once the user type
// allows it.
TEST_F(SearchDialogTest, F2OpensNothingWithoutARegistryOrPermission) {
    int aberturas = 0;
    registrarModulo("cadastrodesindicatos", [&] { ++aberturas; });
    // The key is taken from cadastrodocampo itself, so the test follows whatever item that field
    // maps to.
    registrarModulo(cadastrodocampo("CMUNOM").item, [&] { ++aberturas; });
    EXPECT_TRUE(cadastrodocampo("CTBNOM").item.isEmpty());
    atual().usuarioatual = 5;
    atual().tipousuario = 0;
    abrircadastrodocampo("SINNOM"); // no right to the unions registry
    EXPECT_EQ(aberturas, 0);
    abrircadastrodocampo("CMUNOM"); // municipalities open for everyone
    EXPECT_EQ(aberturas, 1);
    abrircadastrodocampo("CARNOM"); // positions registry not registered
    EXPECT_EQ(aberturas, 1);
    // Only the user type changes; user 5 still has no right of its own, so type 2 alone opens the
    // registry.
    atual().tipousuario = 2;
    abrircadastrodocampo("SINNOM");
    EXPECT_EQ(aberturas, 2);
}

// The test inserts no bank itself, so the two rows counted after Ctrl+F2 come from that key. Plain
// F2 is a different command, which opens the registry.
TEST_F(SearchDialogTest, CtrlF2InTheDialogCreatesTheDefaultRows) {
    pesquisacadastro("banco");
    TPesquisaZ& pesquisa = Pesquisa1();
    int linhas = -1;
    ModalDriver driver([&](QWidget* dialog) {
        QTest::keyClick(keyTarget(dialog), Qt::Key_F2, Qt::ControlModifier);
        linhas = pesquisa.Dados.recordCount();
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    });
    pesquisa.Mostrar();
    EXPECT_EQ(linhas, 2);
}

TEST_F(SearchDialogTest, AComboEditWritesBackTheChosenCodeAndName) {
    TQzComboEdit codigo;
    QLineEdit nome;
    // Ties the code box to SINCOD and the name box to SINNOM; both are filled from the chosen row.
    ligarpesquisa(&codigo, "sindicato", "sincod", &nome, "sinnom");
    {
        ModalDriver driver([](QWidget* dialog) {
            QTest::keyClicks(keyTarget(dialog), "ALF");
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        });
        // The key press does not return until the dialog it opens has closed, so the driver must
        // already be running and both boxes can be checked right after.
        QTest::keyClick(&codigo, Qt::Key_F2);
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(codigo.text(), "1");
    EXPECT_EQ(nome.text(), "ALFA");

    ModalDriver cancela([](QWidget* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Escape); });
    // The button opens the same search as F2. Leaving with Escape must keep the pair written
    // before, neither clearing it nor replacing half of it.
    codigo.button()->click();
    EXPECT_TRUE(cancela.acted());
    EXPECT_EQ(codigo.text(), "1");
    EXPECT_EQ(nome.text(), "ALFA");
}
} // namespace

// The CNAE look-up declares its code column for a smaller font: the code is shown whole all the same
// ("6201501", not "6201…"), and the description keeps its declared width.
TEST_F(SearchDialogTest, TheCnaeLookUpShowsTheWholeCode) {
    // This row is not inserted by the test; it has to come with the fresh database. If it is
    // missing the test stops here instead of measuring a grid without the code.
    ASSERT_EQ(db.scalar("select cnanom from cna where cnacod = '6201501'"),
              "DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA");
    pesquisacadastro("cnae");
    TPesquisaZ& pesquisa = Pesquisa1();
    int largura = 0, descricao = 0, texto = 0;
    ModalDriver driver([&](QWidget* dialog) {
        QTest::keyClicks(keyTarget(dialog), "desenvolvimento de p");
        auto* grade = dialog->findChild<DataGrid*>("grade");
        // A failed ASSERT leaves only this lambda, so Escape is not sent; the driver then closes
        // the dialog after two seconds.
        ASSERT_NE(grade, nullptr);
        // Pixels of a cell that the text cannot use: Qt's item margin (focus frame margin plus 1)
        // on both sides, plus 2 more. With a frame margin of 2 that is 2 * (2 + 1) + 2 = 8.
        const int margens = 2 * (grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1) + 2;
        largura = grade->columnWidth(0) - margens;
        descricao = grade->columnWidth(1);
        texto = grade->fontMetrics().horizontalAdvance("6201501");
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    });
    pesquisa.Mostrar();
    // All three widths start at 0, and 0 >= 0 would pass, so the action must have run before they
    // are compared.
    ASSERT_TRUE(driver.acted());
    EXPECT_GE(largura, texto);
    EXPECT_EQ(descricao, 509);
}

// The CBO look-up declares 19 pixels for the occupation's two digits: they are shown whole, not "…".
TEST_F(SearchDialogTest, TheCboLookUpShowsBothPartsOfTheCode) {
    // Configures the shared search by hand instead of through pesquisacadastro. The three lists go
    // by position: cbocro is shown under a blank title and declares 19 pixels.
    TPesquisaZ& pesquisa = Pesquisa1();
    pesquisa.Caption = "  PESQUISA CBO";
    pesquisa.Focus = "CBONOM";
    pesquisa.GridFields = QStringList{"cbocod", "cbocro", "cbonom"};
    pesquisa.GridDisplay = QStringList{"Cbo", "   ", "Descrição"};
    pesquisa.GridColLargura = QStringList{"33", "19", "355"};
    pesquisa.setSql("select * from cbo");
    bool inteiros = false;
    QString familia, ocupacao;
    ModalDriver driver([&](QWidget* dialog) {
        QTest::keyClicks(keyTarget(dialog), "administrador");
        auto* grade = dialog->findChild<DataGrid*>("grade");
        ASSERT_NE(grade, nullptr);
        const int margens = 2 * (grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1) + 2;
        // Starts false outside the lambda so that an action that never ran fails; from here one
        // cut cell is enough to turn it false for good.
        inteiros = true;
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            for (int c : {0, 1}) {
                const QString texto = grade->model()->index(r, c).data().toString();
                inteiros = inteiros && grade->columnWidth(c) - margens >= grade->fontMetrics().horizontalAdvance(texto);
                // The filter matches anywhere in the name, so longer names may be listed too;
                // equality picks the exact row. Column 0 gives the first part and column 1 the
                // last two digits: "2521" and "05" join to 252105. This also proves that the loop
                // saw at least one row.
                if (grade->model()->index(r, 2).data().toString() == "ADMINISTRADOR")
                    (c == 0 ? familia : ocupacao) = texto;
            }
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    });
    pesquisa.Mostrar();
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(familia + ocupacao, "252105");
    EXPECT_TRUE(inteiros);
}

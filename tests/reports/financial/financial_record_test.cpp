/*
 * Tests the financial record: for each worker, the items of a period in one column per month with
 * their total. ListasDaFicha holds the options and two lists, the workers and the record of one of
 * them; the tests open the workers first, then the record, whose rows lie in the table fichaf
 * until fechar empties them. The user's choice of items is kept apart, in pff, and limits the
 * record when the option verbas is on. Further tests cover the period and its columns, the print,
 * the two forms with their keys and drags, and the menu.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/write_transaction.h"
#include "reports/financial/financial_record_form.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/row_drop.h"

#include <QApplication>
#include <QTest>

namespace {

// Competence 12/2026: ANA's monthly SALARIO was 1.000,00 in 10/2025 and 1.100,00 in 01/2026, with an
// FGTS base 9006 of 80,00 in 10/2025.
class FinancialRecordTest : public ReportDatabaseTest {
protected:
    // Each test starts with one worker and three calculated amounts. November and December 2025
    // stay empty on purpose, to show what a month without amounts gives.
    void SetUp() override {
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO')");
        Worker(1, 1)
            .employer(1)
            .name("ANA")
            .admitted(QDate(2020, 1, 1))
            .set("funmat", "0001")
            .cpf("12345678901")
            .insert(db);
        calculado("2025-10-01", 1, "1000");
        calculado("2025-10-01", 9006, "80");
        calculado("2026-01-01", 1, "1100");
        // The options are filled by position, so a member added in the middle of their type would
        // shift the values after it. The dates span October 2025 to January 2026; the tests later
        // change bases and verbas by name.
        listas.opcoes = {1, QDate(2025, 10, 1), QDate(2026, 1, 1), 0, 0, 0, 1, 0, 0, 1, 1};
    }
    // Writes one amount of item pro for ANA in the month given. The value is passed as text and
    // goes into the statement as written.
    void calculado(const char* mes, int pro, const char* val) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, "
                        "'%1', 1, %2, %3)")
                    .arg(mes)
                    .arg(pro)
                    .arg(val));
    }
    ListasDaFicha listas{tdm.zco};
};

TEST_F(FinancialRecordTest, ThePeriodGivesItsMonthColumnsTheTotalAndEmptyOnesUpToThirteen) {
    const QList<GridColumn> c = colunasdaficha(QDate(2025, 10, 1), QDate(2026, 1, 1));
    // Two fixed columns and thirteen more. Here four months and the total take five of the
    // thirteen, and eight stay empty.
    ASSERT_EQ(c.size(), 15);
    EXPECT_EQ(c[0].caption, "CÓD");
    EXPECT_EQ(c[1].caption, "DESCRIÇÃO");
    QStringList titulos, campos;
    // Indexes 2 to 6 are the four months and the total, which follows the last month directly and
    // not the empty columns.
    for (int i = 2; i < 7; ++i) {
        titulos << c[i].caption;
        campos << c[i].field;
    }
    EXPECT_EQ(titulos, (QStringList{"out/25", "nov/25", "dez/25", "jan/26", "Total"}));
    EXPECT_EQ(campos, (QStringList{"CAL_OUT", "CAL_NOV", "CAL_DEZ", "CAL_JAN", "CAL_TOT"}));
    for (int i = 7; i < 15; ++i)
        EXPECT_TRUE(c[i].field.isEmpty() && c[i].caption.isEmpty()) << i; // eight empty columns
}

TEST_F(FinancialRecordTest, ThePeriodIsCheckedAndTheFinalMonthProposed) {
    EXPECT_EQ(messagesOf(conferirperiododaficha(QDate(2026, 3, 1), QDate(2026, 2, 1))),
              QStringList{"Informe o Período Corretamente"});
    // January to January is thirteen months with both ends counted; February to January, below, is
    // twelve and passes.
    EXPECT_EQ(messagesOf(conferirperiododaficha(QDate(2025, 1, 1), QDate(2026, 1, 1))),
              QStringList{"Quantidade Máxima de 12 Meses Para o Relatório"});
    EXPECT_TRUE(conferirperiododaficha(QDate(2025, 2, 1), QDate(2026, 1, 1)).isEmpty());
    // The proposal is eleven months after the start: March 2025 gives February 2026. June 2026
    // would give May 2027 and is held at the competence, December 2026.
    EXPECT_EQ(mesfinalproposto(QDate(2025, 3, 1), QDate(2026, 12, 1)), QDate(2026, 2, 1));
    EXPECT_EQ(mesfinalproposto(QDate(2026, 6, 1), QDate(2026, 12, 1)), QDate(2026, 12, 1))
        << "at most the competence";
}

TEST_F(FinancialRecordTest, TheRecordIsBuiltOnceAndTwoWorkstationsNeverMix) {
    // The workers come first, since the record belongs to one of them.
    listas.abrirfuncionarios();
    ASSERT_EQ(listas.funcionarios.recordCount(), 1);
    listas.abrirficha();
    ASSERT_EQ(listas.ficha.recordCount(), 1) << "no bases without \"Bases\"";
    EXPECT_EQ(listas.ficha.field("cal_out").displayText(), "1.000,00");
    EXPECT_EQ(listas.ficha.field("cal_jan").displayText(), "1.100,00");
    // 1.000,00 of October and 1.100,00 of January.
    EXPECT_EQ(listas.ficha.field("cal_tot").displayText(), "2.100,00");

    // Another workstation on the same database sees none of these rows and empties only its own.
    Connection outra("outraestacao");
    outra.open(db.settings());
    ListasDaFicha dela(outra);
    dela.opcoes = listas.opcoes;
    dela.opcoes.bases = 1;
    Dataset lidas(outra);
    // The first record is open at this moment, yet a count through the other connection must give
    // 0.
    lidas.setSql("select count(*) as n from fichaf");
    lidas.open();
    EXPECT_EQ(lidas.field("n").asInteger(), 0);
    dela.abrirfuncionarios();
    dela.abrirficha();
    EXPECT_EQ(dela.ficha.recordCount(), 2) << "with the base 9006";
    // The other workstation closes first, so that its clearing could reach the first one's rows if
    // they were shared.
    dela.fechar();
    // Opened a second time, the record still has one row: nothing is added twice.
    listas.abrirficha();
    EXPECT_EQ(listas.ficha.recordCount(), 1) << "the first workstation's record stays";
    listas.fechar();
    // After fechar the workstation's own rows are gone too, so the next record starts from an
    // empty table.
    Dataset minhas(tdm.zco);
    minhas.setSql("select count(*) as n from fichaf");
    minhas.open();
    EXPECT_EQ(minhas.field("n").asInteger(), 0);
    outra.close();
}

TEST_F(FinancialRecordTest, TheUsersChoiceOfItems) {
    EXPECT_FALSE(temverbasdaficha(tdm.zco, 1));
    // User 1 chooses the base 9006 and user 2 the SALARIO, both for establishment 1. The two
    // inserts share one write transaction.
    runWrite(tdm.zco, [&] {
        incluirverbadaficha(tdm.zco, 1, 1, 9006, "BASE FGTS");
        incluirverbadaficha(tdm.zco, 1, 2, 1, "SALARIO");
    });
    EXPECT_TRUE(temverbasdaficha(tdm.zco, 1));
    // The item chosen is a base, so both options are on: verbas limits the record to the choice,
    // bases lets 9006 in.
    listas.opcoes.verbas = 1;
    listas.opcoes.bases = 1;
    listas.abrirfuncionarios();
    listas.abrirficha();
    // One row: neither the worker's SALARIO nor the choice of user 2 comes in.
    ASSERT_EQ(listas.ficha.recordCount(), 1);
    EXPECT_EQ(listas.ficha.field("cal_pro").asInteger(), 9006);
    runWrite(tdm.zco, [&] { limparverbasdaficha(tdm.zco, 1); });
    EXPECT_FALSE(temverbasdaficha(tdm.zco, 1));
    EXPECT_TRUE(temverbasdaficha(tdm.zco, 2)) << "another user's choice stays";
    listas.fechar();
}

TEST_F(FinancialRecordTest, ThePrintShowsTheWorkerBandAndTheMonths) {
    listas.abrirfuncionarios();
    // Only the workers have been opened here; the record itself is left to the layout. It gets the
    // same columns as the grid, built from the same period as the options.
    Tffrtfin layout(listas, colunasdaficha(QDate(2025, 10, 1), QDate(2026, 1, 1)), true, true, false,
                    &tdm.zco);
    const QString texto = pdfPages(layout).join("\n");
    EXPECT_TRUE(texto.contains("RELATÓRIO FICHA FINANCEIRA"));
    // The number is stored as eleven plain digits and printed with its points and dash.
    EXPECT_TRUE(texto.contains("0001 ANA Cpf: 123.456.789-01")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("out/25 nov/25 dez/25 jan/26 Total"));
    // Months without amounts are printed as 0,00 and not left blank.
    EXPECT_TRUE(texto.contains("SALARIO 1.000,00 0,00 0,00 1.100,00 2.100,00"));
    listas.fechar();
}

TEST_F(FinancialRecordTest, TheFormAsksForTheItemsWhenNoneIsChosen) {
    Tfrelfin form;
    form.show();
    QApplication::processEvents();
    // With the competence at December 2026 the form proposes January, which makes twelve months
    // with both ends counted.
    EXPECT_EQ(form.mesinicial->date(), QDate(2026, 1, 1));
    form.mesinicial->setDate(QDate(2025, 10, 1));
    form.mesfinal->setDate(QDate(2026, 1, 1));
    // Index 1 asks for the user's own items and enables the button that chooses them. None has
    // been chosen yet, so entering the grids is refused with a message.
    form.verba->setCurrentIndex(1);
    EXPECT_TRUE(form.botaodasverbas->isEnabled());
    EXPECT_FALSE(form.entrarnasgrades());
    EXPECT_EQ(mensagens.texts(),
              QStringList{"É Necessário Selecionar as Verbas Para a Montagem da Ficha Financeira"});
    form.fecharlista();
    // Back to all items, where no choice is needed and the same call succeeds.
    form.verba->setCurrentIndex(0);
    ASSERT_TRUE(form.entrarnasgrades());
    // After the two fixed columns come October, November, December and January, so January has
    // index 5.
    EXPECT_EQ(form.colunas[5].caption, "jan/26");
    EXPECT_EQ(form.listas.ficha.recordCount(), 1);
    form.mesinicial->setDate(QDate(2026, 3, 1));
    // Eleven months after March 2026 would be February 2027, so the competence is proposed again.
    form.propormesfinal();
    EXPECT_EQ(form.mesfinal->date(), QDate(2026, 12, 1));
    form.done(0);
}

// Alt+L finds a worker from either grid (by name, then registration); Esc goes from the record to the
// workers, from any option to the workers, from the workers to the initial month and closes from there; F7
// puts the focus on the initial month, which closes the list.
TEST_F(FinancialRecordTest, FindEscAndF7) {
    segundaempresa(db);
    // A second worker, so that a search has somewhere to move to.
    Worker(1, 2).employer(1).name("BRUNO").admitted(QDate(2021, 1, 1)).set("funmat", "0002").insert(db);
    Tfrelfin form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.RxDBGrid1->setFocus();
    ASSERT_EQ(form.listas.funcionarios.recordCount(), 2);
    EXPECT_EQ(form.localizar->text(), "LOCALIZAR FUNCIONÁRIO");
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "bru"));
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString().trimmed(), "BRUNO");
    form.RxDBGrid2->setFocus();
    // The search from the record's grid moves the list of workers, this time by registration.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "0001"));
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString().trimmed(), "ANA");
    QTest::keyClick(form.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    form.verba->setFocus();
    EXPECT_FALSE(form.listas.funcionarios.isOpen()) << "entering an option closes the list";
    QTest::keyClick(form.verba, Qt::Key_Escape);
    // Going back to the workers opens their list again, as the next line requires.
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    ASSERT_TRUE(form.listas.funcionarios.isOpen());
    outraempresacomf7(form.RxDBGrid1);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.focusWidget(), form.mesinicial);
    EXPECT_FALSE(form.listas.funcionarios.isOpen());
    // An establishment without workers gives an open but empty list, and Esc must still lead back
    // to the initial month without a message.
    form.RxDBGrid1->setFocus();
    EXPECT_TRUE(form.listas.funcionarios.isEmpty()) << "establishment 2 has no workers";
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinicial);
    QTest::keyClick(form.mesinicial, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

// The choice of items: a row dragged from the catalogue is chosen, one dragged back is dropped, neither grid
// takes its own rows; Alt+L finds in the catalogue by name, then code; Esc in the chosen grid goes back to
// the catalogue and closes from there.
TEST_F(FinancialRecordTest, TheChoiceOfItemsDragsFindsAndWalksBack) {
    // With SALARIO from the fixture the catalogue has three items: 1, 30 and 5001.
    db.exec("insert into pro (empreg, procod, pronom) values (1, 30, 'HORAS EXTRAS')");
    db.exec("insert into pro (empreg, procod, pronom) values (1, 5001, 'INSS')");
    Tfprovsel form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "hor"));
    EXPECT_EQ(form.proventos.field("procod").asInteger(), 30);
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "5001"));
    EXPECT_EQ(form.proventos.field("pronom").asString().trimmed(), "INSS");
    EXPECT_FALSE(soltar(form.RxDBGrid1, form.RxDBGrid1));
    // The drag takes the current row, which is INSS since the last search.
    ASSERT_TRUE(soltar(form.RxDBGrid1, form.RxDBGrid2));
    form.proventos.setRow(0); // SALARIO
    ASSERT_TRUE(soltar(form.RxDBGrid1, form.RxDBGrid2));
    ASSERT_EQ(form.selecionados.recordCount(), 2);
    // Makes INSS the current row of the chosen items, so that it is the one dragged back.
    form.selecionados.locate("procod", {5001});
    EXPECT_FALSE(soltar(form.RxDBGrid2, form.RxDBGrid2));
    ASSERT_TRUE(soltar(form.RxDBGrid2, form.RxDBGrid1));
    ASSERT_EQ(form.selecionados.recordCount(), 1);
    // SALARIO is left, which shows that the drag back removed the right row.
    EXPECT_EQ(form.selecionados.field("procod").asInteger(), 1);
    form.RxDBGrid2->setFocus();
    QTest::keyClick(form.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // Read from the table after the form has closed: the choice must have been saved, and the item
    // dragged back must be gone there as well.
    Dataset q(tdm.zco);
    q.setSql("select procod from pff where codigo=1");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("procod").asInteger(), 1);
}

TEST_F(FinancialRecordTest, TheMenuItemsAreBehindTheGuard) {
    // Emptied before the registration, so that only the menu's own modules are there, and again at
    // the end, so that the next test finds none.
    limparModulos();
    registrarModulosDoMenu();
    // No establishment selected is the case the guard stops.
    atual().empresaatual = 0;
    // The result is true although the report does not open: the item is known, and the guard
    // answers with its message.
    EXPECT_TRUE(abrirModuloDoItem("relatoriofinanceira"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace

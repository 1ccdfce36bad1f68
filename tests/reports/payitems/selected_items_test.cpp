/*
 * Drives the choice of pay items and the report built on it against a real temporary database,
 * first through the lists object alone and then through the form. Data flows one way: the choice
 * is written in a transaction, the catalogue is reopened so the lists see it, the centres are
 * opened from the choice and the options, and the result is opened for the current centre.
 * Printing, the title and the spreadsheet read that last state, so a test that changes an early
 * step repeats the ones after it. The form tests go the same way through clicks, drags and keys,
 * with messages, file picking and the preview captured instead of shown.
 */
#include "frame/data/write_transaction.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "reports/payitems/selected_items_form.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/row_drop.h"

#include <QApplication>
#include <QTest>

namespace {

// March 2026, level 2 of plan 5: ANA (PRODUCAO, 1.001) has SALARIO 3.000,00 with 220 hours, HORAS EXTRAS
// 450,50 with 20 hours and INSS 330,00; BRUNO (ESCRITORIO, 1.002) SALARIO 2.000,00.
class SelectedItemsTest : public ReportDatabaseTest {
protected:
    // The rows go in from the establishment down to the calculated items, and the catalogue is
    // opened last so that it reads a filled database. No item is chosen here; a test that needs
    // some chooses them itself.
    void SetUp() override {
        abrirbanco(QDate(2026, 3, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        // Both arrays are read by the same index and stand in code order. Tests rely on that order
        // when they pick a catalogue row by number: row 0 is SALARIO and row 1 is HORAS EXTRAS.
        const char* nomes[] = {"SALARIO", "HORAS EXTRAS", "ADICIONAL NOTURNO", "DSR", "COMISSOES", "INSS"};
        const int codigos[] = {1, 30, 31, 32, 33, 5001};
        for (int i = 0; i < 6; ++i)
            db.exec(QString("insert into pro (empreg, procod, pronom) values (1, %1, '%2')")
                        .arg(codigos[i])
                        .arg(nomes[i]));
        Worker(1, 1).employer(1).name("ANA").cpf("11122233344").set("functa", "1.001").insert(db);
        Worker(1, 2).employer(1).name("BRUNO").cpf("55566677788").set("functa", "1.002").insert(db);
        item(1, 1, "3000", "1.001", 220);
        item(1, 30, "450.50", "1.001", 20);
        item(1, 5001, "330", "1.001", 0);
        item(2, 1, "2000", "1.002", 220);
        listas.abrircatalogo(1);
        listas.opcoes = {1, 1, QDate(2026, 3, 1), 9, "", 2, 5, 2};
    }
    // The two-string arg call fills %3 and %4 in one pass, which leaves %5 for the hours. The
    // value goes in unquoted, so it must be written as an SQL number, "450.50" and not "450,50".
    void item(int cod, int pro, const char* val, const char* cta, int hrs) {
        db.exec(
            QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calhrs) values "
                    "(1, %1, '2026-03-01', 1, %2, %3, '%4', %5)")
                .arg(cod)
                .arg(pro)
                .arg(val, cta)
                .arg(hrs));
    }
    // Chooses the codes as one transaction, taking each name from the catalogue table, so a code
    // must exist in pro for employer 1. The catalogue is reopened after the write has finished,
    // otherwise the lists would still show the earlier choice.
    void escolher(std::initializer_list<int> codigos) {
        runWrite(tdm.zco, [&] {
            for (int c : codigos) {
                Dataset nome(tdm.zco);
                nome.setSql(QString("select pronom from pro where empreg=1 and procod=%1").arg(c));
                nome.open();
                escolherverba(tdm.zco, 1, c, nome.field("pronom").asString());
            }
        });
        listas.abrircatalogo(1);
    }
    ListasDasVerbas listas{tdm.zco};
};

// The opening of the centres reports refusal through the messages it returns, and an empty list
// means it went through. That is why other tests assert isEmpty() on the same call before they go
// on.
TEST_F(SelectedItemsTest, NoChosenItemIsRefusedAndOpensNothing) {
    EXPECT_EQ(messagesOf(listas.abrircentros()), QStringList{"É Necessário Informar as Verbas Para Seleção"});
    EXPECT_FALSE(listas.centro.isOpen());
}

TEST_F(SelectedItemsTest, TheChoiceIsKeptPerEmployerAndOnlyTheFirstFiveInCodeOrderTakePart) {
    runWrite(tdm.zco, [&] {
        // Inserted from the highest code to the lowest, so the ascending order expected below
        // can't come from the order of insertion. The code itself serves as a provisional name.
        for (int c : {5001, 33, 32, 31, 30, 1})
            escolherverba(tdm.zco, 1, c, QString::number(c));
        escolherverba(tdm.zco, 1, 30, "HORAS EXTRAS"); // chosen again: one row, its name renewed
        escolherverba(tdm.zco, 2, 7, "OUTRO EMPREGADOR");
    });
    listas.abrircatalogo(1);
    // Eight calls leave six rows: the second 30 replaced its own row, and code 7 belongs to
    // employer 2.
    ASSERT_EQ(listas.selecionados.recordCount(), 6);
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    QList<int> codigos;
    for (const VerbaEscolhida& v : listas.verbas)
        codigos << v.codigo;
    // 5001 is the sixth in code order and is left out, although it was the first one chosen.
    EXPECT_EQ(codigos, (QList<int>{1, 30, 31, 32, 33}));
    // The name was "30" after the loop, so finding the text here shows that the second choice
    // rewrote it.
    EXPECT_EQ(listas.verbas[1].nome, "HORAS EXTRAS");
    // The result opens even with six items chosen; the limit is enforced by the check made before
    // printing. That check refuses although verbas holds just five, so it goes by the whole choice
    // and not by the part that was kept.
    listas.abrirrelatorio();
    // More than five print nothing, now with its message.
    EXPECT_EQ(messagesOf(conferirimpressaodevalores(listas)),
              QStringList{"Selecione No Máximo 5 Verbas Para Este Relatório"});
    // With 5001 gone exactly five remain, the largest number the values print accepts. The three
    // lists are reopened in order because each still holds what it read before the removal.
    runWrite(tdm.zco, [&] { retirarverba(tdm.zco, 1, 5001); });
    listas.abrircatalogo(1);
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.abrirrelatorio();
    EXPECT_TRUE(conferirimpressaodevalores(listas).isEmpty());
}

// The hours print has a lower limit than the values print: four items are refused and three pass.
// The centres and the result open in both cases, so here too the limit acts at printing time.
TEST_F(SelectedItemsTest, FourItemsRefuseTheHoursPrint) {
    escolher({1, 30, 31, 32});
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.abrirrelatorio();
    EXPECT_EQ(messagesOf(conferirimpressaodehoras(listas)),
              QStringList{"Selecione Apenas 3 Verbas Para Este Relatório!!!"});
    // Dropping 32 leaves 1, 30 and 31, the upper limit itself, which must be accepted.
    runWrite(tdm.zco, [&] { retirarverba(tdm.zco, 1, 32); });
    listas.abrircatalogo(1);
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.abrirrelatorio();
    EXPECT_TRUE(conferirimpressaodehoras(listas).isEmpty());
}

TEST_F(SelectedItemsTest, EachCentreShowsItsOwnRowsAndOneItemNamesTheTitle) {
    runWrite(tdm.zco, [&] { escolherverba(tdm.zco, 1, 1, "SALARIO"); });
    listas.abrircatalogo(1);
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    // The centres come in name order, not account order: ESCRITORIO (1.002) is row 0 and PRODUCAO
    // (1.001) is row 1. The other tests use setRow(1) for PRODUCAO on this ground.
    ASSERT_EQ(listas.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    listas.abrirrelatorio();
    ASSERT_EQ(listas.relatorio.recordCount(), 1);
    EXPECT_EQ(listas.relatorio.field("fun_nom").asString(), "BRUNO");
    // Moving the centre's row does not refresh the result when the lists are used without the
    // form, so it has to be opened again to get from BRUNO to ANA.
    listas.centro.setRow(1);
    listas.abrirrelatorio();
    ASSERT_EQ(listas.relatorio.recordCount(), 1);
    EXPECT_EQ(listas.relatorio.field("fun_nom").asString(), "ANA");
    // A single item lends its own name to the title. Two or more give the general wording, with
    // the centre in brackets either way.
    EXPECT_EQ(titulodasverbas(listas.verbas, "PRODUCAO"), "SALARIO (PRODUCAO)");
    EXPECT_EQ(titulodasverbas({{1, "SALARIO"}, {30, "HORAS EXTRAS"}}, "PRODUCAO"),
              "VERBAS ESCOLHIDAS (PRODUCAO)");
    // The second argument selects the print: false for values alone, true for hours beside the
    // values. The report takes the centre and rows that the lists hold now, here those of
    // PRODUCAO.
    auto r = relatoriodeverbas(listas, false, &tdm.zco);
    const QString pagina = pdfPages(*r).join("\n");
    EXPECT_TRUE(pagina.contains("SALARIO (PRODUCAO)")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("ANA 3.000,00")) << pagina.toStdString();
    // BRUNO also has SALARIO, so his absence shows that the print stays within the current centre.
    EXPECT_FALSE(pagina.contains("BRUNO"));

    // A typed account overrides the level.
    listas.opcoes.conta = "1.002";
    // The options are read when the centres are opened, so changing the account is enough without
    // touching the choice. Account 1.002 leaves one centre where level 2 had given two.
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    ASSERT_EQ(listas.centro.recordCount(), 1);
    EXPECT_EQ(listas.centro.field("pccnom").asString(), "ESCRITORIO");
}

TEST_F(SelectedItemsTest, TheHoursPrintPairsHoursAndValues) {
    escolher({1, 30});
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.centro.setRow(1);
    listas.abrirrelatorio();
    auto r = relatoriodeverbas(listas, true, &tdm.zco);
    const QString pagina = pdfPages(*r).join("\n");
    // Each item contributes its hours and then its value, in code order: 220,00 with 3.000,00 for
    // SALARIO, then 20,00 with 450,50 for HORAS EXTRAS.
    EXPECT_TRUE(pagina.contains("ANA 220,00 3.000,00 20,00 450,50")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("VERBAS ESCOLHIDAS (PRODUCAO)"));
    // Each item's title whole over its pair of columns.
    EXPECT_TRUE(pagina.contains("FUNCIONÁRIO\nSALARIO\nHoras Valor\nHORAS EXTRAS\nHoras Valor"))
        << pagina.toStdString();
}

TEST_F(SelectedItemsTest, TheSpreadsheetHoldsTheSelectedCentresRowsOnly) {
    escolher({1, 5001});
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.centro.setRow(1);
    listas.abrirrelatorio();
    const QString arquivo = pasta.filePath("verbas.xlsx");
    gravarplanilhadeverbas(listas, arquivo);
    const Spreadsheet s = readSpreadsheet(arquivo);
    // One heading row and one row for ANA. BRUNO has a SALARIO too, so a third row would mean that
    // the other centre had leaked into the file.
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.text(0, 0), "Funcionário");
    EXPECT_EQ(s.text(0, 1), "Cpf");
    // The item names are stored in capitals and become headings with just the first letter
    // capital; the columns follow the code order, 1 before 5001.
    EXPECT_EQ(s.text(0, 2), "Salario");
    EXPECT_EQ(s.text(0, 3), "Inss");
    EXPECT_EQ(s.text(1, 0), "ANA");
    EXPECT_EQ(s.text(1, 1), "11122233344");
    // Amounts are compared as money read from the cell, not as formatted text: 3.000,00 is 300000
    // cents and 330,00 is 33000.
    EXPECT_EQ(cellAmount(s.cell(1, 2)), Money::fromCents(300000));
    EXPECT_EQ(cellAmount(s.cell(1, 3)), Money::fromCents(33000));
}

TEST_F(SelectedItemsTest, TheFormChoosesItemsAndRefusesWithoutThem) {
    Tfrelverb form;
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(form.listas.proventos.isOpen());
    // With nothing chosen the form gets the same refusal as the lists do, shows it as a message
    // and returns false, so the centres are not entered.
    EXPECT_FALSE(form.entrarnoscentros());
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Informar as Verbas Para Seleção"});
    form.listas.proventos.setRow(0); // SALARIO
    // Chooses the catalogue's current row, which is why the row is set first. The form refreshes
    // its own lists afterwards, with no explicit reopening here.
    form.inserirClick();
    ASSERT_EQ(form.listas.selecionados.recordCount(), 1);
    EXPECT_EQ(form.nivel->currentText(), "001");
    // The level combo counts from 0, so index 1 is the second level, the one where PRODUCAO and
    // ESCRITORIO are apart.
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnoscentros());
    form.listas.centro.setRow(1); // PRODUCAO: the result follows the centre
    ASSERT_EQ(form.listas.relatorio.recordCount(), 1);
    EXPECT_EQ(form.listas.relatorio.field("fun_nom").asString(), "ANA");
    QString titulo;
    // Replacing this hook keeps the preview from opening and gives the test the report's title as
    // the form composed it.
    form.mostrar = [&](Tffrtver& r) { titulo = r.nomedorelatorio; };
    form.imprimir(false);
    EXPECT_EQ(titulo, "SALARIO (PRODUCAO)");
    QString aberto;
    // The two hooks stand in for the file dialog and for the program that would open the file. The
    // path handed to the second is then read back, which ties the written file to the chosen name.
    form.escolherplanilha = [&] { return pasta.filePath("f.xlsx"); };
    form.abrirplanilha = [&](const QString& a) { aberto = a; };
    form.exportarClick();
    EXPECT_EQ(readSpreadsheet(aberto).text(1, 0), "ANA");
    // Removing the sole chosen item also closes the centres, since the result on screen would no
    // longer match any choice.
    form.retirarClick();
    EXPECT_TRUE(form.listas.selecionados.isEmpty());
    EXPECT_FALSE(form.listas.centro.isOpen());
    form.done(0);
}

} // namespace

namespace {

// A chosen item that cannot be written shows the error window and leaves the choice as it was.
TEST_F(SelectedItemsTest, AFailedWriteShowsTheErrorWindowAndKeepsTheChoice) {
    Tfrelverb form;
    form.show();
    QApplication::processEvents();
    db.exec("create exception nao_grava 'sem gravação'");
    // The trigger makes each insert into protmp, the table that holds the choice, fail inside the
    // database, so the form goes through its real error path.
    db.exec("create trigger protmp_recusa for protmp before insert as begin exception nao_grava; end");
    form.listas.proventos.setRow(0);
    form.inserirClick();
    EXPECT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(form.listas.selecionados.isEmpty());
    form.done(0);
    // Counted with a fresh query on the application's own connection, because an empty grid alone
    // would not prove that the table stayed empty.
    Dataset q(tdm.zco);
    q.setSql("select count(*) as n from protmp");
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 0);
}

} // namespace

namespace {

// A catalogue row dragged onto the chosen grid is chosen, a chosen one dragged back is dropped; neither grid
// takes its own rows. Alt+L finds in the grid that has the focus; Esc walks back from the result to the
// centres, the chosen items, the catalogue and the month, and closes from there; F7 brings the other
// establishment's levels with the focus on the month.
TEST_F(SelectedItemsTest, DragFindEscAndF7) {
    // The second establishment has to exist before the F7 step near the end, which switches to it.
    segundaempresa(db);
    Tfrelverb form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Key shortcuts such as Alt+L reach a form when its window is active, so the test stops here
    // if the window system did not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.RxDBGrid1->setFocus();
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "dsr"));
    EXPECT_EQ(form.listas.proventos.field("procod").asInteger(), 32);
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "5001"));
    EXPECT_EQ(form.listas.proventos.field("pronom").asString().trimmed(), "INSS") << "by the code";
    EXPECT_FALSE(soltar(form.RxDBGrid1, form.RxDBGrid1));
    // The search by code left the catalogue on INSS, and a drag carries the current row, so INSS
    // is what gets chosen.
    ASSERT_TRUE(soltar(form.RxDBGrid1, form.RxDBGrid3));
    form.listas.proventos.setRow(1); // HORAS EXTRAS
    ASSERT_TRUE(soltar(form.RxDBGrid1, form.RxDBGrid3));
    ASSERT_EQ(form.listas.selecionados.recordCount(), 2);
    form.RxDBGrid3->setFocus();
    // The search takes a part of the name in either case, "ins" for INSS, and here it moves the
    // chosen list, not the catalogue.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid3, QKeySequence(Qt::ALT | Qt::Key_L), "ins"));
    EXPECT_EQ(form.listas.selecionados.field("procod").asInteger(), 5001);
    EXPECT_FALSE(soltar(form.RxDBGrid3, form.RxDBGrid3));
    ASSERT_TRUE(soltar(form.RxDBGrid3, form.RxDBGrid1));
    ASSERT_EQ(form.listas.selecionados.recordCount(), 1);
    // The row dragged back was 5001, where the search had stopped; 30 must be the one left.
    EXPECT_EQ(form.listas.selecionados.field("procod").asInteger(), 30);
    form.nivel->setCurrentIndex(1);
    // Giving the focus to the centres' grid is what opens them, so the level has to be set before
    // this line.
    form.RxDBGrid4->setFocus();
    ASSERT_EQ(form.listas.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    // The search moves the centre from ESCRITORIO to PRODUCAO and the result follows without being
    // reopened by hand.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid4, QKeySequence(Qt::ALT | Qt::Key_L), "prod"));
    EXPECT_EQ(form.listas.relatorio.field("fun_nom").asString().trimmed(), "ANA");
    form.RxDBGrid2->setFocus();
    // The casts give the list one element type. Each Esc is sent to the widget that has the focus
    // at that moment, so every pass begins where the previous one ended and a wrong step shows at
    // once.
    for (QWidget* proximo :
         {static_cast<QWidget*>(form.RxDBGrid4), static_cast<QWidget*>(form.RxDBGrid3),
          static_cast<QWidget*>(form.RxDBGrid1), static_cast<QWidget*>(form.mesinformado)}) {
        QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(form.focusWidget(), proximo) << proximo->objectName().toStdString();
    }
    EXPECT_FALSE(form.listas.centro.isOpen()) << "entering the month closes the result";
    form.RxDBGrid1->setFocus();
    // Switching the establishment refills the level combo and opens the catalogue again, while the
    // chosen item 30 stays.
    outraempresacomf7(form.RxDBGrid1);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_TRUE(form.listas.proventos.isOpen());
    EXPECT_EQ(form.listas.selecionados.recordCount(), 1) << "the choice is the employer's";
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // None of the searches, refused drops or Esc steps may have raised a message on the way.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

} // namespace

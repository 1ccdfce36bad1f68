/*
 * Checks the list of workers by union: the contribution base, the simple and duplicated layouts,
 * and the form's keyboard paths. The options are set first, then the centres are opened, a centre
 * is chosen and its unions are opened; relacaodesindicatos builds the report from those lists.
 * Reports are checked through their line records, where rows are counted, and through the PDF
 * text, where titles and totals are read.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "reports/unions/union_list_form.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// March 2026, PRODUCAO (1.001): ANA, hourly (funpag 1) at 12,50 for 8 hours a day, and BRUNO, monthly at
// 12,50 (a wage typed per month), both of union 7, each with a union contribution 5007 of 35,00.
class UnionListTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 3, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        db.exec("insert into sin (sinemp, sincod, sinnom, sincgc, sinces) values (1, 7, 'SINDICATO DOS "
                "METALURGICOS', "
                "'12345678000195', '0007')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 5007, 'CONTRIBUICAO SINDICAL')");
        pessoa(1, "ANA", 1, "0001234", "01234567890");
        pessoa(2, "BRUNO", 0, "0000000", "");
    }
    // Writes what the report needs for one worker: the registration, the month's dme row and the
    // 35,00 of item 5007. The dme figures are the same for both workers, so a different base can
    // only come from funpag.
    void pessoa(int cod, const QString& nome, int funpag, const QString& ctps, const QString& pis) {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .pis(pis)
            .set("funpag", funpag)
            .set("funsin", 7)
            .set("functp", ctps)
            .set("funcao", "OPERADOR")
            .insert(db);
        db.exec(
            QString("insert into dme (dmeemp, dmecod, dmemac, funnom, functa, dmesca, dmehpd, dmespm) values "
                    "(1, %1, '2026-03-01', '%2', '1.001', 12.5, 8, 2000)")
                .arg(cod)
                .arg(nome));
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, "
                        "'2026-03-01', 1, "
                        "5007, 35)")
                    .arg(cod));
    }
    // Only the third value, the option, changes between tests; everything else stays on
    // establishment 1 and March 2026.
    OpcoesDaContribuicao opcoes(int opcao = 0) {
        return {1, QDate(2026, 3, 1), opcao, 2, 5, 1, QDate(2026, 3, 1)};
    }
    ListasDaContribuicao listas{tdm.zco};
};

TEST_F(UnionListTest, TheBaseOfTheContributionByOption) {
    // Only worker 1 gets item 9046, with an amount unlike the other sources, so each expected base
    // points to a single origin.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-03-01', 1, "
            "9046, 2500)");
    const struct {
        int opcao, funcod, funpag;
        qint64 centavos;
    } casos[] = {
        {0, 1, 1, 300000}, // 12,50 x (8 x 30) = 3.000,00
        {0, 2, 0, 1250},   // a monthly wage: 12,50 itself
        {1, 1, 1, 250000}, // item 9046
        {3, 1, 1, 200000}, // dmespm
        {4, 1, 1, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(basedacontribuicao(tdm.zco, opcoes(c.opcao), c.funcod, c.funpag, 0),
                  Money::fromCents(c.centavos))
            << c.opcao << " " << c.funcod;
    // With empbcs the month's accumulated item 935.
    db.exec("update emp set empbcs=1 where empcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2026-03-01', 1, "
            "935, 1800)");
    // The same call gave 3.000,00 in the table above; with the flag on, the accumulated 1.800,00
    // takes the place of the wage times the hours.
    EXPECT_EQ(basedacontribuicao(tdm.zco, opcoes(0), 1, 1, 0), Money::fromCents(180000));
}

TEST_F(UnionListTest, TheDuplicatedListIsFilledToWholePages) {
    const struct {
        // Fewer than 21 workers are raised to 21, and 22 and 30 stay as they are. The larger
        // counts go up to a multiple of 21: 35 to 42 and 60 to 63.
        int funcionarios, linhas;
    } casos[] = {{8, 21}, {15, 21}, {21, 21}, {22, 22}, {30, 30}, {35, 42}, {60, 63}};
    for (const auto& c : casos)
        EXPECT_EQ(linhasdaduplicada(c.funcionarios), c.linhas) << c.funcionarios;
}

TEST_F(UnionListTest, TheSimpleListWithItsTotalsAndTheFourthOptionWithoutBaseAndPis) {
    listas.opcoes = opcoes(0);
    listas.abrircentros();
    // The centre is chosen before the unions are opened, because the unions listed are those of
    // the chosen centre.
    listas.centro.setRow(1); // PRODUCAO
    listas.abrirsindicatos();
    ASSERT_EQ(listas.sindicatos.recordCount(), 1);
    auto r = relacaodesindicatos(listas, 0, false, "CONTRIBUICAO SINDICAL", &tdm.zco);
    const QString texto = pdfPages(*r).join("\n");
    EXPECT_TRUE(texto.contains("RELAÇÃO DE FUNCIONÁRIOS - CONTRIBUICAO SINDICAL"));
    // The number printed is sinces, 0007, and not the key sincod, 7. The fourteen digits of sincgc
    // come out punctuated.
    EXPECT_TRUE(texto.contains("0007 - SINDICATO DOS METALURGICOS Cnpj: 12.345.678/0001-95"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("Pis Base Valor"));
    EXPECT_TRUE(texto.contains("ANA OPERADOR 0001234")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("3.000,00 35,00"));
    EXPECT_TRUE(texto.contains("BRUNO OPERADOR 0000000")) << "the simple list prints the zeros";
    // ANA's 3.000,00 and BRUNO's 12,50 make 3.012,50, and two contributions of 35,00 make 70,00.
    EXPECT_TRUE(texto.contains("TOTAL 3.012,50 70,00"));

    // Moves both contributions to item 5008, which option 4 reads; the total of 70,00 below shows
    // that they were found there.
    db.exec("update cal set calpro=5008 where calpro=5007");
    listas.opcoes = opcoes(4);
    listas.abrircentros();
    // No centre row is chosen after reopening, unlike above, and the total still covers both
    // workers.
    auto r4 = relacaodesindicatos(listas, 0, false, "ASSISTENCIAL", &tdm.zco);
    const QString texto4 = pdfPages(*r4).join("\n");
    EXPECT_TRUE(texto4.contains("Série Valor")) << texto4.toStdString();
    // The search covers the whole text and is case-sensitive, so neither the title nor a name in
    // the test data may contain these words.
    EXPECT_FALSE(texto4.contains("Pis"));
    EXPECT_FALSE(texto4.contains("Base"));
    EXPECT_TRUE(texto4.contains("TOTAL 70,00"));
}

TEST_F(UnionListTest, TheDuplicatedListPrintsTwiceWithBlankNumbersForZeros) {
    listas.opcoes = opcoes(0);
    listas.abrircentros();
    listas.centro.setRow(1);
    listas.abrirsindicatos();
    auto r = relacaodesindicatos(listas, 2, true, "CONTRIBUICAO SINDICAL", &tdm.zco);
    int detalhes = 0;
    // Filler rows carry type D like the workers' rows, so two workers filled to 21 rows and
    // printed twice count as 42.
    for (const LinhaDoRelatorio& l : r->linhas)
        if (l.tipo == "D") ++detalhes;
    EXPECT_EQ(detalhes, 42) << "21 rows in each copy";
    for (const LinhaDoRelatorio& l : r->linhas)
        if (l.texto == "BRUNO") EXPECT_EQ(l.valores[1], "") << "0000000 left blank";
    const QStringList paginas = pdfPages(*r);
    ASSERT_EQ(paginas.size(), 1);
    // Each copy has its own total, and the filler rows add nothing to it.
    EXPECT_EQ(paginas[0].count("TOTAL 3.012,50 70,00"), 2);
}

TEST_F(UnionListTest, PrintingAllWithDuplicatedPrintsTheSimpleListAndSetsSimples) {
    Tfrelcsi form;
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.opcao->itemText(0), "CONTRIBUICAO SINDICAL");
    form.nivel->setCurrentIndex(1);
    form.impressao->setCurrentIndex(1);
    // Starts at -1 so that a report that was never shown differs from one shown without rows.
    int detalhes = -1;
    form.mostrar = [&](Tffrtlinhas& r) {
        detalhes = 0;
        for (const LinhaDoRelatorio& l : r.linhas)
            if (l.tipo == "D") ++detalhes;
    };
    // The form is set to the duplicated layout, yet printing all must give the two plain worker
    // rows and put the choice back to SIMPLES.
    form.imprimir(0);
    EXPECT_EQ(detalhes, 2) << "the simple list";
    EXPECT_EQ(form.impressao->currentText(), "SIMPLES");
    form.done(0);
}

// Alt+L finds in the grid that has the focus; Esc walks back from the workers to the unions, the centres
// and the month, from an option to the centres, and closes from the month; F7 brings the other
// establishment's levels with the focus on the month.
TEST_F(UnionListTest, FindEscAndF7) {
    // The second establishment has to exist before F7 can switch to it later in the test.
    segundaempresa(db);
    Tfrelcsi form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Shortcuts and focus need an active window, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.nivel->setCurrentIndex(1);
    form.RxDBGrid1->setFocus();
    ASSERT_EQ(form.listas.centro.recordCount(), 2);
    // Part of the name in lower case is enough. The search moves the centre row to PRODUCAO, and
    // the checks that follow depend on that row.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "prod"));
    EXPECT_EQ(form.listas.centro.field("pccnom").asString().trimmed(), "PRODUCAO");
    ASSERT_EQ(form.listas.sindicatos.recordCount(), 1);
    form.RxDBGrid2->setFocus();
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "sind"));
    // With the union found, the worker list already holds its two workers without any further
    // call.
    ASSERT_EQ(form.listas.funcionarios.recordCount(), 2);
    form.RxDBGrid3->setFocus();
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid3, QKeySequence(Qt::ALT | Qt::Key_L), "bru"));
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString().trimmed(), "BRUNO");
    QTest::keyClick(form.RxDBGrid3, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid2);
    QTest::keyClick(form.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_FALSE(form.listas.centro.isOpen()) << "entering the month closes the lists";
    // The focus is put on an option directly, to test the other way back: Esc leads to the centres
    // and not to the previous control.
    form.calculo->setFocus();
    QTest::keyClick(form.calculo, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    outraempresacomf7(form.RxDBGrid1);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    // The lists stay closed after the change, so no rows of establishment 1 remain under the new
    // one.
    EXPECT_FALSE(form.listas.centro.isOpen());
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // The whole walk, the three searches included, must raise no message.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

TEST_F(UnionListTest, TheMenuItemIsBehindTheGuard) {
    // The registry outlives a single test, so it is emptied before registering and again at the
    // end.
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    EXPECT_TRUE(abrirModuloDoItem("contsindical"));
    EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    limparModulos();
}

} // namespace

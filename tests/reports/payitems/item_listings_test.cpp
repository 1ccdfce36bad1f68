/*
 * Drives two listings over a database seeded for March 2026: items found by their value and items
 * typed for each worker. One group of tests works on the list objects and the reports printed from
 * them, another on the forms, with their keys and focus, and a last test on the menu entries.
 * Control runs downwards: the options open the centres, the current centre opens the found items
 * or the workers, and the current worker opens the entries. A test on the list objects must
 * therefore open each level in that order and pick its row before opening the next.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "reports/payitems/item_listing_forms.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// March 2026, plan 5 (GERAL above PRODUCAO 1.001 and ESCRITORIO 1.002).
class ItemListingsTest : public ReportDatabaseTest {
protected:
    // Derived fixtures call this first, since their rows hang on the establishment and on the
    // centres of plan 5 created here. The plan number given to the establishment is the 5 that
    // ends up in the options of both fixtures.
    void SetUp() override {
        abrirbanco(QDate(2026, 3, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
    }
    // Writes one calculated item of establishment 1 for the month. The value goes into the
    // statement unquoted, so it is SQL text with a decimal point ("150.01"), not the printed form
    // with a comma.
    void calculado(int cod, int pro, const char* nome, const char* val, const char* cta) {
        db.exec(
            QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval, calccc) values "
                    "(1, %1, '2026-03-01', 1, %2, '%3', %4, '%5')")
                .arg(cod)
                .arg(pro)
                .arg(nome, val, cta));
    }
    // Writes the monthly record of one worker. An empty resafa becomes SQL null, that is, no
    // dismissal date; any other text is quoted as a date. The registration is "000" before the
    // code, so only codes of one digit give the four digits the searches type: code 3 gives 0003.
    // Without a cta the worker belongs to PRODUCAO.
    void mensal(int cod, const QString& nome, int funcon, const QString& resafa,
                const QString& cta = "1.001") {
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, funnom, funmat, funadm, funafp, funcon, resafa, "
                "funtfu, functa) values (1, %1, '2026-03-01', '%2', '000%1', '2020-01-01', 1, %3, %4, 0, "
                "'%5')")
                .arg(cod)
                .arg(nome)
                .arg(funcon)
                .arg(resafa.isEmpty() ? "null" : "'" + resafa + "'", cta));
    }
    // Stores the number of months and the monthly value separately; no balance is written, so the
    // total that the tests read is worked out when the entries are listed.
    void digitado(int cod, int pro, const char* nome, int meses, const char* val) {
        db.exec(
            QString("insert into dig (digemp, digcod, digmac, digpro, dignom, diginc, digval, digesp) values "
                    "(1, %1, '2026-03-01', %2, '%3', %4, %5, 1)")
                .arg(cod)
                .arg(pro)
                .arg(nome)
                .arg(meses)
                .arg(val));
    }
};

// ANA (1.001) has SALARIO 150,00 and the FGTS base 9006 of 150,00; BRUNO (1.001) 150,01; CARLA, a
// director of ESCRITORIO (1.002), an overtime of 150,00.
class InformedValueTest : public ItemListingsTest {
protected:
    void SetUp() override {
        ItemListingsTest::SetUp();
        Worker(1, 1).employer(1).name("ANA").set("funmat", "0001").kind(0).insert(db);
        Worker(1, 2).employer(1).name("BRUNO").set("funmat", "0002").kind(0).insert(db);
        Worker(1, 3).employer(1).name("CARLA").set("funmat", "0003").kind(1).insert(db);
        calculado(1, 1, "SALARIO", "150", "1.001");
        calculado(1, 9006, "BASE FGTS", "150", "1.001");
        calculado(2, 1, "SALARIO", "150.01", "1.001");
        calculado(3, 30, "HORAS EXTRAS", "150", "1.002");
        // Level 2 gives ESCRITORIO and PRODUCAO a row each. They come in name order, so PRODUCAO
        // is row 1 although its code is the lower one. The starting selecao lets both kinds of
        // worker through, and bases is off; 15000 cents are the 150,00 that BRUNO misses by one
        // cent.
        listas.opcoes = {1, QDate(2026, 3, 1), 1, 9, Money::fromCents(15000), false, "", 2, 5};
    }
    // Turns each found row into "NAME item", such as "ANA 9006", so that one comparison checks the
    // worker, the item and the order together. Rows are read by index and columns by name; the
    // name is trimmed because padding would break the comparison.
    QStringList nomes() {
        QStringList r;
        for (int i = 0; i < listas.relatorio.recordCount(); ++i)
            r << listas.relatorio.value(i, listas.relatorio.columnIndex("funnom")).toString().trimmed() +
                     " " + listas.relatorio.value(i, listas.relatorio.columnIndex("calpro")).toString();
        return r;
    }
    // Constructed with the fixture, before SetUp runs, which is why the options are filled there
    // and not here.
    ListasDoValor listas{tdm.zco};
};

TEST_F(InformedValueTest, AValueOfZeroIsRefusedBeforeAnySearch) {
    listas.opcoes.valor = Money();
    // abrircentros hands its messages back to the caller instead of showing them; an empty result
    // means that the centres are open, which is what the other tests assert before they go on.
    EXPECT_EQ(messagesOf(listas.abrircentros()),
              QStringList{"É Necessário Informar o Valor das Verbas Para Seleção"});
    EXPECT_FALSE(listas.centro.isOpen());
}

TEST_F(InformedValueTest, TheMatchIsExactAndTheBasesOnlyWhenAsked) {
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    listas.centro.setRow(1); // PRODUCAO
    // Searches within the current centre, so the row has to be set first.
    listas.abrirvalores();
    EXPECT_EQ(nomes(), QStringList{"ANA 1"}) << "150,01 is not 150,00; the base 9006 stays out";
    // Changing an option does nothing to rows already found; abrirvalores has to run again. The
    // centres may stay open meanwhile.
    listas.opcoes.bases = true;
    listas.abrirvalores();
    EXPECT_EQ(nomes(), (QStringList{"ANA 1", "ANA 9006"}));
    EXPECT_EQ(titulodovalor(listas.opcoes.valor),
              "Relatório Verbas Selecionadas Por Valor Informado (150,00)");
}

TEST_F(InformedValueTest, SelecaoFiltersByTheKindOfWorker) {
    listas.opcoes.nivel = 1; // GERAL gathers both centres
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    // GERAL is the first row and the list opens on it, so no row is picked here. BRUNO is under
    // GERAL too and still stays out for his one cent.
    listas.abrirvalores();
    EXPECT_EQ(nomes(), (QStringList{"ANA 1", "CARLA 30"}));
    listas.opcoes.selecao = 1; // directors
    listas.abrirvalores();
    EXPECT_EQ(nomes(), QStringList{"CARLA 30"});
    listas.opcoes.selecao = 0;
    listas.abrirvalores();
    EXPECT_EQ(nomes(), QStringList{"ANA 1"});
}

TEST_F(InformedValueTest, PrintingAllGivesACentreWithoutItemsAPageWithItsNameAlone) {
    listas.opcoes.selecao = 0; // CARLA, a director, leaves ESCRITORIO without items
    ASSERT_TRUE(listas.abrircentros().isEmpty());
    // The second argument asks for all the centres instead of the current one. They print in list
    // order, so ESCRITORIO is page 0 and PRODUCAO page 1.
    auto r = relatoriodovalor(listas, true, &tdm.zco);
    const QStringList paginas = pdfPages(*r);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("ESCRITORIO"));
    // The column heading goes with the items: the empty centre keeps its name and the report title
    // but must not print a heading over nothing.
    EXPECT_FALSE(paginas[0].contains("COLABORADORES"));
    EXPECT_TRUE(paginas[0].contains("Relatório Verbas Selecionadas Por Valor Informado (150,00)"))
        << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("PRODUCAO"));
    EXPECT_TRUE(paginas[1].contains("COLABORADORES"));
    EXPECT_TRUE(paginas[1].contains("0001 ANA 1 SALARIO 150,00")) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains("150,00"));
    // Printing all has to visit row 1 for PRODUCAO, so the row held before must be put back
    // afterwards.
    EXPECT_EQ(listas.centro.row(), 0) << "back on the centre the user stood on";
}

// ANA (active) typed SALARIO for 6 months of 150,00 (balance 900,00), an allowance of 999 months of
// 150,00 (150,00, it has no end) and one of 1.000 months (never listed); BRUNO was dismissed on the
// month's first day, CARLA on its second.
class TypedItemsTest : public ItemListingsTest {
protected:
    // Workers come from the monthly records here, not from Worker rows. The two pro rows are what
    // the item check looks up, so a code absent from them counts as nonexistent. The lists are
    // left open down to the workers of PRODUCAO, with ANA current; each test opens the entries
    // itself.
    void SetUp() override {
        ItemListingsTest::SetUp();
        db.exec("insert into pro (empreg, procod, pronom) values (1, 1, 'SALARIO')");
        db.exec("insert into pro (empreg, procod, pronom) values (1, 5007, 'CONTRIBUICAO SINDICAL')");
        mensal(1, "ANA", 0, "");
        mensal(2, "BRUNO", 99, "2026-03-01");
        mensal(3, "CARLA", 99, "2026-03-02");
        mensal(4, "DIEGO", 0, "");
        digitado(1, 1, "SALARIO", 6, "150");
        digitado(1, 40, "AJUDA DE CUSTO", 999, "150");
        digitado(1, 41, "GRATIFICACAO", 1000, "150");
        digitado(2, 1, "SALARIO", 1, "100");
        digitado(3, 5007, "CONTRIBUICAO SINDICAL", 1, "35");
        // The last option is the item wanted: 0 lists them all, a code lists that one alone.
        listas.opcoes = {1, QDate(2026, 3, 1), 0, 1, 2, 5, 0};
        listas.abrircentros();
        listas.centro.setRow(1); // PRODUCAO
        listas.abrirfuncionarios();
    }
    ListasDigitadas listas{tdm.zco};
};

TEST_F(TypedItemsTest, TheBalanceIsTheMonthsTimesTheValueUpTo999Months) {
    QStringList nomes;
    for (int i = 0; i < listas.funcionarios.recordCount(); ++i)
        nomes << listas.funcionarios.value(i, listas.funcionarios.columnIndex("funnom")).toString();
    // The limit lies between the two dismissals: 2026-03-01 leaves the worker out, 2026-03-02
    // keeps her in. DIEGO shows that a worker needs no entry to be listed.
    EXPECT_EQ(nomes, (QStringList{"ANA", "CARLA", "DIEGO"})) << "BRUNO left on the month's first day";
    listas.abrirlancamentos();
    ASSERT_EQ(listas.dmensal.recordCount(), 2) << "1.000 months are not listed";
    EXPECT_EQ(listas.dmensal.field("total").displayText(), "900,00");
    // field() reads the current row, so the second entry is reached by moving to it. Its 999
    // months count the value once: 150,00 and not 149.850,00.
    listas.dmensal.setRow(1);
    EXPECT_EQ(listas.dmensal.field("total").displayText(), "150,00");
}

TEST_F(TypedItemsTest, ThePendingBalanceSumsWhatPrinted) {
    // Mode 0 covers the listed workers. BRUNO's typed 100,00 must stay out of the sum with him,
    // otherwise it would read 1.185,00.
    auto r = relatoriodigitadas(listas, 0, &tdm.zco);
    const QString texto = pdfPages(*r).join("\n");
    // ANA 900,00 + 150,00 and CARLA's 35,00; DIEGO has no entry and prints nothing.
    EXPECT_TRUE(texto.contains("SALDO PENDENTE: 1.085,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ANA 0001"));
    EXPECT_TRUE(texto.contains("CONTRIBUICAO SINDICAL"));
    EXPECT_FALSE(texto.contains("DIEGO"));
    EXPECT_FALSE(texto.contains("GRATIFICACAO"));
    // The current worker alone.
    listas.funcionarios.setRow(1); // CARLA
    // On the bare list object the test reopens the entries after changing the worker; in the form
    // they follow by themselves.
    listas.abrirlancamentos();
    r = relatoriodigitadas(listas, 2, &tdm.zco);
    EXPECT_TRUE(pdfPages(*r).join("\n").contains("SALDO PENDENTE: 35,00"));
    // The user's place among the workers must survive the printing.
    EXPECT_EQ(listas.funcionarios.field("funnom").asString(), "CARLA");
}

TEST_F(TypedItemsTest, OnlyTotalsAndBasesAreRefusedAsInternal) {
    QString nome;
    EXPECT_TRUE(conferirverbadigitada(tdm.zco, 1, 5007, nome).isEmpty()) << "a typed deduction";
    EXPECT_EQ(nome, "CONTRIBUICAO SINDICAL");
    // The limit is inclusive: 9003 is itself refused, while 5007 above passes because it lies
    // below and exists in pro.
    EXPECT_EQ(
        messagesOf(conferirverbadigitada(tdm.zco, 1, 9003, nome)),
        QStringList{"A Verba Informada é Interna do Sistema, Informe Verbas Inferiores ao Código 9003"});
    // 4000 is below the limit, so it gets past the internal check and fails for want of a pro row,
    // with the other message.
    EXPECT_EQ(messagesOf(conferirverbadigitada(tdm.zco, 1, 4000, nome)),
              QStringList{"Verba Informada é Inexistente"});
    // Code 0 means that no item was chosen; it is valid and leaves the name empty.
    EXPECT_TRUE(conferirverbadigitada(tdm.zco, 1, 0, nome).isEmpty());
    EXPECT_EQ(nome, "");
    // One item alone.
    listas.opcoes.verba = 5007;
    // Row 1 is CARLA, whose single entry is item 5007, so the filter keeps it.
    listas.funcionarios.setRow(1);
    listas.abrirlancamentos();
    EXPECT_EQ(listas.dmensal.recordCount(), 1);
}

TEST_F(TypedItemsTest, TheFormRefusesAnInternalItemBeforeTheLists) {
    Tfreldig form;
    form.show();
    QApplication::processEvents();
    form.verba->setText("9005");
    // The form owns its lists, apart from those of the fixture, and shows the refusal as a
    // message, so the text is read from mensagens and not from a return value.
    EXPECT_FALSE(form.entrarnasgrades());
    EXPECT_EQ(
        mensagens.texts(),
        QStringList{"A Verba Informada é Interna do Sistema, Informe Verbas Inferiores ao Código 9003"});
    EXPECT_FALSE(form.listas.centro.isOpen());
    // An empty field counts as code 0, so the same form can now open its lists with every item.
    form.verba->setText("");
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    // Moving the centre is enough in the form: workers and entries are refilled without a call
    // from the test.
    form.listas.centro.setRow(1);
    EXPECT_EQ(form.listas.funcionarios.recordCount(), 3);
    EXPECT_EQ(form.listas.dmensal.recordCount(), 2) << "ANA's entries follow the worker";
    QString mes;
    // mostrar receives the report built by imprimir, which lets the test read its month text.
    form.mostrar = [&](Tffrtlinhas& r) { mes = r.mesextenso; };
    form.imprimir(1);
    EXPECT_EQ(mes, "03/2026");
    form.done(0);
}

// The shared keys: entering an option closes the lists, Alt+L finds in the grid that has the focus, Esc walks
// back from the found items to the centres and the month and closes from there, and F7 brings another
// establishment's levels with the focus on the month.
TEST_F(InformedValueTest, FindEscAndF7) {
    segundaempresa(db);
    Tfrelvlr form;
    form.show();
    // Focus moves and key presses only work as for a user when the window is active, and the lists
    // open and close on focus, so the test waits for that first.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.valor->setText("150,00");
    form.nivel->setCurrentIndex(1);
    // Focus entering the grid is what opens the lists, with the options as they stand at that
    // moment; value and level must be set before.
    form.RxDBGrid1->setFocus();
    ASSERT_EQ(form.listas.centro.recordCount(), 2); // ESCRITORIO, PRODUCAO
    // The search ignores case and accepts the start of a name. Moving to PRODUCAO also refills the
    // found items, hence ANA on the next check.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "prod"));
    EXPECT_EQ(form.listas.centro.field("pccnom").asString().trimmed(), "PRODUCAO");
    EXPECT_EQ(form.listas.relatorio.field("funnom").asString().trimmed(), "ANA");
    form.RxDBGrid2->setFocus();
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "0001"));
    EXPECT_EQ(form.listas.relatorio.field("funnom").asString().trimmed(), "ANA") << "by the registration";
    QTest::keyClick(form.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_FALSE(form.listas.centro.isOpen()) << "entering an option closes the lists";
    form.RxDBGrid1->setFocus();
    ASSERT_TRUE(form.listas.centro.isOpen());
    form.valor->setFocus();
    EXPECT_FALSE(form.listas.centro.isOpen());
    form.RxDBGrid1->setFocus();
    EXPECT_EQ(form.selecionarempresa->text(), "SELECIONAR OUTRA EMPRESA");
    // Called with the focus in a grid and the lists open, the harder case: both must be undone,
    // and the level box refilled with the 3 levels of establishment 2.
    outraempresacomf7(form.RxDBGrid1);
    EXPECT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_FALSE(form.listas.centro.isOpen());
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

// The typed items: Alt+L over the centres and the workers (name, then registration), Esc from the entries
// back to the workers, the centres and the month, F7 with the other establishment's levels.
TEST_F(TypedItemsTest, FindEscAndF7) {
    segundaempresa(db);
    Tfreldig form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.nivel->setCurrentIndex(1);
    form.RxDBGrid1->setFocus();
    ASSERT_EQ(form.listas.centro.recordCount(), 2);
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid1, QKeySequence(Qt::ALT | Qt::Key_L), "prod"));
    EXPECT_EQ(form.listas.centro.field("pccnom").asString().trimmed(), "PRODUCAO");
    ASSERT_EQ(form.listas.funcionarios.recordCount(), 3); // ANA, CARLA, DIEGO
    form.RxDBGrid2->setFocus();
    // Text and digits go through the same search: "die" matches a name, "0003" the registration of
    // CARLA, who stands above DIEGO, so the search is not limited to the rows below.
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "die"));
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString().trimmed(), "DIEGO");
    EXPECT_TRUE(procurarcomatecla(&form, form.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "0003"));
    EXPECT_EQ(form.listas.funcionarios.field("funnom").asString().trimmed(), "CARLA");
    form.RxDBGrid3->setFocus();
    QTest::keyClick(form.RxDBGrid3, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid2);
    QTest::keyClick(form.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.RxDBGrid1);
    QTest::keyClick(form.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    EXPECT_FALSE(form.listas.centro.isOpen());
    // The last Esc closed the lists; focus goes straight to the workers' grid, so F7 is tried from
    // the second level this time.
    form.RxDBGrid2->setFocus();
    outraempresacomf7(form.RxDBGrid2);
    EXPECT_EQ(form.nivel->count(), 3);
    EXPECT_EQ(form.focusWidget(), form.mesinformado);
    QTest::keyClick(form.mesinformado, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

TEST_F(InformedValueTest, TheMenuItemsAreBehindTheGuard) {
    // The registry is shared by the whole program, so it is emptied before the menu's modules are
    // registered and again at the end, leaving nothing for other tests.
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    for (const char* item : {"verbasescolhidas", "valorverba", "verbasdigitadas"}) {
        SCOPED_TRACE(item);
        mensagens.clear();
        // True means that the item is known and was handled, even though with no establishment
        // selected (0) the guard answers with its message instead of opening the form.
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
    limparModulos();
}

} // namespace

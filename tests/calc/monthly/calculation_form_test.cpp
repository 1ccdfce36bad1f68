/*
 * Drives the payroll calculation form through its click handlers, named commands and menu items
 * against a test database. Tests store the workers and any earlier rows first and set the kind in
 * atual(), then build and show a Tfcalculo, because the caption, the lists and the shortcuts are
 * checked for the state found at that moment. Calls that open a modal window get a ModalDriver
 * beforehand, and questions get their answers queued before the click. Results are then read from
 * the datasets of dm2, from the rows in the database and from the recorded messages. The row
 * colours are also checked alone, as plain functions without a database.
 */
#include "app/menu_modules.h"
#include "calc/monthly/calculation_dialogs.h"
#include "calc/monthly/calculation_form.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "registries/workers/worker_form_hook.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

class CalculationForm : public CalcTest {
protected:
    // The whole list is returned rather than the last text, so tests can also check how many
    // messages were given.
    QStringList informacoes() const { return mensagens.texts("information"); }
    // A failure of every item written for that establishment and worker (0: any worker).
    void falharcalculo(int emp, int cod) {
        // The exception must exist before the trigger that names it is created.
        db.exec("create exception ex_teste_calculo 'falha de teste'");
        // Both places marked %2 receive the code: (2, 0) gives "0 = 0 or ...", true for every
        // worker of establishment 2, while (1, 1) leaves only "new.calcod = 1". The trigger acts
        // on inserts alone, so a calculation can still delete its old items before it fails, and
        // only a rollback brings them back.
        db.exec(QString("create trigger tg_teste_calculo for cal before insert as begin "
                        "if (new.calemp = %1 and (%2 = 0 or new.calcod = %2)) then exception ex_teste_calculo; end")
                    .arg(emp)
                    .arg(cod));
    }
};

// Until it is shown the form carries "   LANÇAMENTOS E CALCULOS", so the module's entry audit line names
// it that way; shown, it takes the kind's caption.
TEST_F(CalculationForm, TheCaptionFollowsTheKindOnceShown) {
    cadastrar(trabalhador(1, "ANA"), 1);
    // Kind 5 is set before the module opens, yet the entry line must still carry the general
    // caption, since that line is written before the form is shown.
    atual().tipodecalculo = 5;
    atual().usuarioatual = 5;
    QString legenda;
    // The driver has to exist before abrirmodulo, which returns only after the window closes. It
    // copies the title while the window lives and then rejects it so that the call can return.
    ModalDriver fechar([&](QWidget* w) {
        legenda = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    abrirmodulo(fcalculo);
    EXPECT_TRUE(fechar.acted());
    EXPECT_EQ(legenda.toStdString(), "   CÁLCULO DA 1ª PARCELA 13º SALÁRIO ");
    // The audit lines hold the caption without the blanks that surround it in the window title.
    // Ordering by modseq makes the first row the entry line.
    EXPECT_EQ(db.scalar("select first 1 moddsc from audmod order by modseq"),
              "ACESSO AO MODULO DE LANÇAMENTOS E CALCULOS");
    // The exit line names the caption the form closed with.
    EXPECT_EQ(db.scalar("select list(moddsc, '|') from (select moddsc from audmod order by modseq)"),
              "ACESSO AO MODULO DE LANÇAMENTOS E CALCULOS|SAIDA DO MODULO DE CÁLCULO DA 1ª PARCELA 13º SALÁRIO");
}

// The calculation items of the main menu open the form behind the module guard.
TEST_F(CalculationForm, TheMenuItemsOpenTheForm) {
    cadastrar(trabalhador(1, "ANA"), 1);
    // Emptying the registry first makes the checks below depend only on what
    // registrarModulosDoMenu adds, not on registrations left by another test.
    limparModulos();
    registrarModulosDoMenu();
    for (const char* item : {"menumensal", "menuquinzenal", "menuprimeira", "menusegunda", "menurescisaocomplementar"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    // The kind and the item opened below both stand for the second instalment, so this test does
    // not tell which of the two decides the caption.
    atual().tipodecalculo = 6;
    QString legenda;
    ModalDriver fechar([&](QWidget* w) {
        legenda = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_TRUE(abrirModuloDoItem("menusegunda"));
    EXPECT_TRUE(fechar.acted());
    EXPECT_EQ(legenda.toStdString(), "   CÁLCULO DA 2ª PARCELA 13º SALÁRIO ");
    // The global form pointer must be null again once the window has closed, so that nothing
    // reaches a form that is gone.
    EXPECT_EQ(fcalculo, nullptr);
    // The registrations are not held by the fixture, so they are removed here before the next
    // test.
    limparModulos();
}

// The salary of 3,000.00 in the header is the one the fixture's worker comes with; only ncausa and
// funcao are set here.
TEST_F(CalculationForm, ShowsTheSelectedWorkersItemsAndHeader) {
    cadastrar(trabalhador(1, "ANA").set("ncausa", "TRABALHANDO").set("funcao", "TORNEIRO"), 1);
    // The item is stored before the form is built, so it must appear on opening without any
    // calculation.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values (1, 1, '2025-06-01', 1, 1, "
            "'SALARIO MENSAL', 3000)");
    Tfcalculo f;
    EXPECT_EQ(f.windowTitle(), "   LANÇAMENTOS E CALCULOS");
    f.show();
    EXPECT_EQ(f.windowTitle(), "   CÁLCULO MENSAL ");
    // These two are assertions because the field read below needs a current row.
    ASSERT_EQ(dm2->funcionarios.recordCount(), 1);
    ASSERT_EQ(dm2->cmensal.recordCount(), 1);
    EXPECT_EQ(dm2->cmensal.field("calval").displayText(), "3.000,00");
    EXPECT_EQ(f.funcao->text(), "TORNEIRO");
    EXPECT_EQ(f.salario->text(), " SALÁRIO: 3.000,00 (M)");
    EXPECT_EQ(f.comando("calcular")->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(f.comando("calculartodos")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(f.comando("calcularempresas")->isEnabled());
}

// F4 opens the final month of the first instalment in the 13th-salary kinds ("MÊS FINAL PARA CONTAGEM")
// and the casual workers' production in the monthly kinds ("PRODUÇÃO AVULSOS-RPA-FRETES").
TEST_F(CalculationForm, F4FollowsTheKind) {
    cadastrar(trabalhador(1, "ANA"), 1);
    // Both commands exist in each of these kinds, but only one may hold F4: Qt treats a key shared
    // by two enabled actions of a window as ambiguous and triggers neither.
    const struct {
        int tipo;
        const char *comF4, *semF4;
    } casos[] = {{5, "mesfinal", "avulsos"}, {6, "mesfinal", "avulsos"}, {1, "avulsos", "mesfinal"},
                 {2, "avulsos", "mesfinal"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        atual().tipodecalculo = c.tipo;
        // A new form is built in each pass, after the kind is set, so no shortcut can be left over
        // from the previous kind.
        Tfcalculo f;
        f.show();
        EXPECT_EQ(f.comando(c.comF4)->shortcut(), QKeySequence(Qt::Key_F4));
        EXPECT_TRUE(f.comando(c.semF4)->shortcut().isEmpty());
    }
    atual().tipodecalculo = 5;
    Tfcalculo f;
    f.show();
    EXPECT_TRUE(f.comando("mesfinal")->isEnabled());
    QString legenda;
    ModalDriver fechar([&](QWidget* w) {
        legenda = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    f.comando("mesfinal")->trigger();
    EXPECT_TRUE(fechar.acted());
    EXPECT_EQ(legenda.toStdString(), "  MÊS FINAL 1ª PARCELA");
}

// Opened at its own size, the form shows every column of both grids, the items' values included.
TEST_F(CalculationForm, BothGridsShowAllTheirColumns) {
    cadastrar(trabalhador(1, "ANA"), 1);
    Tfcalculo f;
    f.show();
    // The pending layout events must run first; before that the viewports may not have their final
    // width.
    QCoreApplication::processEvents();
    for (DataGrid* g : {f.lista, f.itens}) {
        // The header's length is the sum of its visible columns, so a viewport at least that wide
        // shows them all. The scroll bar's maximum of 0 confirms that nothing is left to scroll
        // to.
        EXPECT_GE(g->viewport()->width(), g->horizontalHeader()->length()) << g->objectName().toStdString();
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << g->objectName().toStdString();
    }
}

// Ctrl+D opens the worker registry form on the selected worker, as an existing worker.
TEST_F(CalculationForm, CtrlDOpensTheWorkerRegistryOnTheSelectedWorker) {
    cadastrar(trabalhador(1, "ANA"), 1);
    cadastrar(trabalhador(2, "BIA"), 2);
    // The starting values all differ from the expected 2, 0 and false, so the checks below also
    // fail if the hook is never called.
    int aberto = -1, tipo = -1;
    bool mensal = true;
    // The hook stands in for the worker registry form. It copies the current values during the
    // call, because that is the moment at which the real form would read them.
    definirabrircadastrodotrabalhador([&](QWidget*) {
        aberto = atual().codigoselecionado;
        tipo = atual().tipotrabalhador;
        mensal = atual().cadastromensal;
    });
    Tfcalculo f;
    f.show();
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {2}));
    ASSERT_TRUE(f.comando("cadastro")->isEnabled());
    // With 9 left here, the expected 0 can only come from the command setting the worker kind
    // itself.
    atual().tipotrabalhador = 9; // what a worker list of another kind left
    EXPECT_EQ(f.comando("cadastro")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    f.comando("cadastro")->trigger();
    EXPECT_EQ(aberto, 2);
    EXPECT_EQ(tipo, 0);
    EXPECT_FALSE(mensal);
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2);
    // The hook captures this test's local variables by reference, so it must be emptied before
    // they go out of scope.
    definirabrircadastrodotrabalhador({});
}

// F10: SP_EXCLUSAOINDIVIDUAL, then CALCULONORMAL, one commit; the item grid shows the new result.
TEST_F(CalculationForm, F10CalculatesTheSelectedWorkerAndCommits) {
    cadastrar(trabalhador(1, "ANA"), 1);
    // Item 777 marks the earlier result. Its absence after the run shows that the old items were
    // deleted, and not merely that new ones were added beside them.
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 1, 777, 1)");
    Tfcalculo f;
    f.show();
    f.calcularClick();
    EXPECT_EQ(erros(), "");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calpro=777"), "0");
    // The value column keeps four decimals, so 3000 comes back as "3000.0000" once cast to text.
    EXPECT_EQ(db.scalar("select cast(calval as varchar(20)) from cal where calcod=1 and calmac='2025-06-01' and calesp=1 and calpro=1"),
              "3000.0000");
    // This looks in the form's own dataset: the item is found only if the grid's rows were read
    // again after the calculation.
    EXPECT_TRUE(dm2->cmensal.locate("calpro", {1}));
    // One tone for the whole calculation.
    EXPECT_EQ(mensagens.tones().size(), 1);
}

// In the complementary-termination kind F10 opens the complement's form on the selected worker.
TEST_F(CalculationForm, F10OfTheComplementaryKindOpensItsForm) {
    cadastrar(trabalhador(1, "ANA").set("funcon", 99).set("resafa", QDate(2025, 5, 20)).set("resmcr", QDate(2025, 5, 1)),
              1);
    // The handler is the same one that calculates at once in the monthly kind; with kind 7 it must
    // open a window instead, which is why a driver is prepared before the click.
    atual().tipodecalculo = 7;
    Tfcalculo f;
    f.show();
    ASSERT_TRUE(posicionar(1));
    QString aberto;
    ModalDriver fechar([&](QWidget* w) {
        // The object name and the title are joined so that one comparison checks both which form
        // opened and for which worker.
        aberto = w->objectName() + "|" + w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    f.calcularClick();
    EXPECT_TRUE(fechar.acted());
    EXPECT_EQ(aberto.toStdString(), "fcalcrco| RESCISÃO COMPLEMENTAR - (ANA)");
    EXPECT_EQ(erros(), "");
}

// A failure rolls back: the previous result stays, and the error window names the unit "ucalculo".
TEST_F(CalculationForm, AFailedCalculationRollsBackAndShowsTheErrorWindow) {
    cadastrar(trabalhador(1, "ANA"), 1);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 1, 777, 1)");
    // The trigger breaks the first insert, after the old items have been deleted. Finding 777
    // still there at the end therefore proves the rollback.
    falharcalculo(1, 1);
    Tfcalculo f;
    f.show();
    f.calcularClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(unidadedoerro(), "ucalculo");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1 and calpro=777"), "1");
}

// F9 asks, runs every listed worker in one transaction and gives the summary.
TEST_F(CalculationForm, F9CalculatesEveryWorkerAndGivesTheSummary) {
    cadastrar(trabalhador(1, "ANA"), 1);
    // Condition 83 does not take a worker out of the run: the summary below must count both.
    cadastrar(trabalhador(2, "BETO").set("funcon", 83), 2);
    Tfcalculo f;
    f.show();
    // The answer is queued before the click, because the question is asked inside the handler.
    mensagens.answerYes();
    f.calculartodosClick();
    EXPECT_EQ(erros(), "");
    ASSERT_EQ(informacoes().size(), 1);
    // The count is padded with zeros to five digits, so two workers read 00002.
    EXPECT_TRUE(informacoes().first().contains("Quantidade Funcionários.: 00002"));
    EXPECT_GT(itenscomitados(1, 1), 0);
    // While the run lasts, the form is in another state. Afterwards the progress display must be
    // hidden, the list visible and the global flag calculandotodos cleared.
    EXPECT_FALSE(f.progresso->isVisible());
    EXPECT_TRUE(f.lista->isVisible());
    EXPECT_FALSE(calculandotodos);

    // No: nothing is calculated.
    db.exec("delete from cal");
    // The items were deleted just above, so the count starts from zero and any calculation made in
    // spite of the No would show.
    mensagens.answerNo();
    f.calculartodosClick();
    EXPECT_EQ(itenscomitados(1, 1), 0);
}

// Ctrl+G commits establishment by establishment: a failure loses only the one in progress.
TEST_F(CalculationForm, CtrlGCommitsEachEstablishment) {
    Establishment(1, 2).name("BETA FILIAL").cnpj("11222333000262").insert(db);
    cadastrar(trabalhador(1, "ANA"), 1);
    // This worker has code 1 in establishment 2, the same code as ANA in establishment 1, so the
    // two results are told apart only by the establishment, the last argument of itenscomitados.
    Worker w(2, 1);
    w.employer(1).name("BIA").kind(0).admitted(QDate(2020, 1, 1)).salary("2000.00").insert(db);
    mensais(1, 2);
    // Code 0 makes every insert of establishment 2 fail, while establishment 1, which comes first,
    // is calculated and committed.
    falharcalculo(2, 0);
    Tfcalculo f;
    f.show();
    ASSERT_EQ(dm->empresas.recordCount(), 2);
    mensagens.answerYes();
    f.calcularempresasClick();
    EXPECT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(unidadedoerro(), "ucalculo");
    EXPECT_GT(itenscomitados(1, 1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 1, 2), 0);
    // The run ended by an error, not in the normal way, and must still leave establishment 1 as
    // the current one and the flag cleared.
    EXPECT_EQ(atual().empresaatual, 1);
    EXPECT_FALSE(calculandotodos);
}

// The third establishment has no workers. It must neither stop the run nor raise an error, and one
// summary covers all establishments together.
TEST_F(CalculationForm, CtrlGCalculatesEveryEstablishmentAndSkipsTheEmptyOnes) {
    Establishment(1, 2).name("BETA FILIAL").cnpj("11222333000262").insert(db);
    Establishment(1, 3).name("GAMA FILIAL").cnpj("11222333000343").insert(db);
    cadastrar(trabalhador(1, "ANA"), 1);
    Worker w(2, 1);
    w.employer(1).name("BIA").kind(0).admitted(QDate(2020, 1, 1)).salary("2000.00").insert(db);
    mensais(1, 2);
    Tfcalculo f;
    f.show();
    mensagens.answerYes();
    f.calcularempresasClick();
    EXPECT_EQ(erros(), "");
    ASSERT_EQ(informacoes().size(), 1);
    EXPECT_TRUE(informacoes().first().contains("Quantidade Funcionários.: 00002")); // the empty one does not count
    EXPECT_GT(itenscomitados(1, 1, 1), 0);
    EXPECT_GT(itenscomitados(1, 1, 2), 0);
}

// Ctrl+T: the warning window first; in kind 2 then "Disponível Somente Para o Cálculo Mensal", nothing deleted.
TEST_F(CalculationForm, CtrlTWarnsAndDeletesOnlyInTheMonthlyKind) {
    cadastrar(trabalhador(1, "ANA").set("funadt", 1), 1);
    // The two entries differ only in digesp, 2 and 1, so what remains at the end tells which kind
    // the deletion took.
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro) values (1, 1, '2025-06-01', 2, 10)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro) values (1, 1, '2025-06-01', 1, 10)");
    atual().tipodecalculo = 2;
    Tfcalculo f;
    f.show();
    QString legenda;
    {
        // The block ends this driver before the next one is made. The window is left through its
        // OK button, not rejected, because the handler must go on to its check of the kind.
        ModalDriver aviso([&](QWidget* w) {
            legenda = w->windowTitle();
            static_cast<Tfblink*>(w)->ok->click();
        });
        f.excluirdigitacaoClick();
        EXPECT_TRUE(aviso.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "   EXCLUSÃO DE DIGITAÇÃO MENSAL   (TODOS OS FUNCIONÁRIOS)");
    EXPECT_EQ(informacoes(), QStringList{"Disponível Somente Para o Cálculo Mensal"});
    EXPECT_EQ(db.scalar("select count(*) from dig"), "2");

    atual().tipodecalculo = 1;
    // Two Yes answers are queued before the click, ahead of the questions of the monthly deletion.
    mensagens.answerYes();
    mensagens.answerYes();
    {
        ModalDriver aviso([](QWidget* w) { static_cast<Tfblink*>(w)->ok->click(); });
        f.excluirdigitacaoClick();
    }
    // Only the entry of kind 2 is left: the monthly deletion took the one of kind 1.
    EXPECT_EQ(db.scalar("select list(digesp) from dig"), "2");
    // The list still holds the refusal from the first part, so the text is searched for and the
    // whole list is not compared.
    EXPECT_TRUE(informacoes().contains("Os Lançamentos Digitados Foram Excluídos OK"));
}

// Delete in kind 2 asks nothing and takes kinds 1 and 2; a worker in termination is refused.
TEST_F(CalculationForm, DeleteInTheAdvanceAsksNothing) {
    cadastrar(trabalhador(1, "ANA").set("funadt", 1), 1);
    cadastrar(trabalhador(2, "BETO").set("funadt", 1).set("funcon", 82).set("resafa", QDate(2025, 6, 2)), 2);
    // Each worker gets one item in kind 1 and one in kind 2, four rows in all, so a deletion that
    // took only the current kind would leave a row behind.
    for (int cod : {1, 2})
        for (int esp : {1, 2})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, %1, "
                            "'2025-06-01', %2, 1, 100)")
                        .arg(cod)
                        .arg(esp));
    atual().tipodecalculo = 2;
    Tfcalculo f;
    f.show();
    ASSERT_TRUE(posicionar(1));
    f.excluirClick();
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    EXPECT_EQ(itenscomitados(1, 1), 0);
    EXPECT_EQ(itenscomitados(1, 2), 0);
    ASSERT_TRUE(posicionar(2));
    f.excluirClick();
    // The list holds this one text, so the first worker's deletion gave no message of its own.
    EXPECT_EQ(informacoes(), QStringList{"A Condição Atual do Funcionário Não Permite Exclusão"});
    EXPECT_EQ(itenscomitados(2, 2), 1);
}


TEST(CalculationDrawing, TheRowsColoursFollowTheKindAndTheCondition) {
    struct Caso {
        int tipo, condicao, funsit;
        QDate resmrc;
        CorDaLinha cor;
    };
    const QDate calculada(2025, 5, 1);
    // The cases differ in pairs. In kind 7 the date alone turns condition 99 red. With funsit 1
    // the row is grey in kind 1 but normal in kind 2. Condition 82 stays grey while 83 is red,
    // even with funsit 1, so red wins over grey.
    for (const Caso& c : {Caso{7, 99, 0, calculada, CorDaLinha::Vermelho}, Caso{7, 99, 0, {}, CorDaLinha::Normal},
                          Caso{1, 0, 1, {}, CorDaLinha::Cinza}, Caso{1, 82, 1, {}, CorDaLinha::Cinza},
                          Caso{2, 0, 1, {}, CorDaLinha::Normal}, Caso{1, 0, 0, {}, CorDaLinha::Normal},
                          Caso{1, 83, 1, {}, CorDaLinha::Vermelho}, Caso{5, 83, 0, {}, CorDaLinha::Vermelho}})
        EXPECT_EQ(cordofuncionario(c.tipo, c.condicao, c.funsit, c.resmrc), c.cor)
            << "kind " << c.tipo << " condition " << c.condicao << " funsit " << c.funsit;
    EXPECT_EQ(cordoitem(9003), CorDaLinha::Verde);
    EXPECT_EQ(cordoitem(9004), CorDaLinha::Vermelho);
    EXPECT_EQ(cordoitem(9005), CorDaLinha::Marinho);
    // The code just past the three totals has no colour of its own.
    EXPECT_EQ(cordoitem(9006), CorDaLinha::Normal);
    EXPECT_EQ(cordoitem(1), CorDaLinha::Normal);
}

// The grids draw the rows so: a calculated worker in grey (white when selected), one in condition 83 in
// red; the three totals bold in green, red and navy.
TEST_F(CalculationForm, TheGridsDrawTheCalculatedWorkersAndTheTotals) {
    cadastrar(trabalhador(1, "ANA").set("funsit", 1), 1);
    cadastrar(trabalhador(2, "BETO").set("funcon", 83), 2);
    cadastrar(trabalhador(3, "CAIO"), 3);
    // The ordinary item has the lowest code, so it takes row 0 and the totals take rows 1 to 3 in
    // the order of the colours below.
    for (int pro : {1, 9003, 9004, 9005})
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', "
                        "1, %1, 10)")
                    .arg(pro));
    Tfcalculo f;
    f.show();
    // CAIO is made the current worker, so that the two coloured rows are read while neither is
    // selected.
    ASSERT_TRUE(posicionar(3));
    // The cast gives null for any other delegate, and the assertion then ends the test before the
    // pointer is used.
    auto* lista = dynamic_cast<RowStyleDelegate*>(f.lista->itemDelegate());
    ASSERT_NE(lista, nullptr);
    auto cor = [](RowStyleDelegate* d, QAbstractItemModel* m, int linha, QPalette::ColorRole papel) {
        return d->styled(m->index(linha, 1)).palette.color(papel);
    };
    QAbstractItemModel* funcionarios = f.lista->model();
    // The list is in name order, so rows 0, 1 and 2 are ANA, BETO and CAIO.
    EXPECT_EQ(cor(lista, funcionarios, 0, QPalette::Text), QColor(93, 93, 93));      // ANA, calculated
    EXPECT_EQ(cor(lista, funcionarios, 0, QPalette::HighlightedText), QColor(Qt::white));
    EXPECT_EQ(cor(lista, funcionarios, 1, QPalette::Text), QColor(Qt::red));         // BETO, condition 83
    EXPECT_NE(cor(lista, funcionarios, 2, QPalette::Text), QColor(Qt::red));         // CAIO
    EXPECT_NE(cor(lista, funcionarios, 2, QPalette::Text), QColor(93, 93, 93));

    // The item dataset follows the current worker, so ANA has to be selected before her four items
    // can be read.
    ASSERT_TRUE(posicionar(1));
    ASSERT_EQ(dm2->cmensal.recordCount(), 4);
    auto* itens = dynamic_cast<RowStyleDelegate*>(f.itens->itemDelegate());
    ASSERT_NE(itens, nullptr);
    QAbstractItemModel* modelo = f.itens->model();
    EXPECT_FALSE(itens->styled(modelo->index(0, 2)).font.bold());
    const QList<QColor> totais = {QColor(43, 123, 61), QColor(Qt::red), QColor(0, 0, 128)};
    // Row 1 is item 9003 and takes totais[0], green; row 3 is item 9005 and takes totais[2], navy.
    for (int linha = 1; linha <= 3; ++linha) {
        const QStyleOptionViewItem o = itens->styled(modelo->index(linha, 2));
        EXPECT_TRUE(o.font.bold()) << linha;
        EXPECT_EQ(o.palette.color(QPalette::Text), totais[linha - 1]) << linha;
        // Without the focus the selected row keeps the colour.
        EXPECT_EQ(o.palette.color(QPalette::HighlightedText), totais[linha - 1]) << linha;
    }
}

// The worker-name title is bold once shown; a click on another title orders by it and makes it the
// only bold one.
TEST_F(CalculationForm, TheClickedTitleIsTheOnlyBoldOne) {
    // The names run against the codes, so ordering by name gives 2, 1 and ordering by code gives
    // 1, 2; neither order can pass for the other.
    cadastrar(trabalhador(1, "ZECA"), 1);
    cadastrar(trabalhador(2, "ANA"), 2);
    Tfcalculo f;
    f.show();
    QAbstractItemModel* m = f.lista->model();
    // The bold type is read from the model's font role. A column with no font there gives a
    // default QFont, which is not bold.
    auto negrito = [&](int coluna) { return m->headerData(coluna, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(); };
    EXPECT_TRUE(negrito(1));
    EXPECT_FALSE(negrito(0));
    EXPECT_EQ(listados(), (QList<int>{2, 1})); // by name
    // Emitting the header's signal has the effect of a click on the title of column 0, without
    // needing mouse coordinates.
    emit f.lista->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(negrito(0));
    EXPECT_FALSE(negrito(1));
    EXPECT_EQ(listados(), (QList<int>{1, 2})); // by registration
}

} // namespace

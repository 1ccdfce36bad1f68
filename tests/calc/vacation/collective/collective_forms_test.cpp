/*
 * Drives the collective vacation's selection and calculation forms the way a user does, by
 * clicking buttons and triggering commands by name, then checks the messages, the focus and the
 * rows left behind. The fixtures put workers in the database, and the calculation tests also
 * select two of them before their form is built, because that form works on the rows already in
 * calcfe. Answers to questions are scripted before the command that asks them. A command that
 * opens a modal window blocks until it closes, so a driver set up beforehand inspects and
 * dismisses the window from inside the call.
 */
#include "calc/calc_menu.h"
#include "calc/vacation/collective/collective_calculation_form.h"
#include "calc/vacation/collective/collective_selection_form.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/calc/vacation/collective/collective_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// The selection and calculation forms offscreen, answering through the scripted message service.
class CollectiveForms : public CollectiveTest {
protected:
    // The datasets belong to the shared data modules and not to a form, so they outlive each
    // test's form and are closed here, before the base fixture tears down what lies under them.
    void TearDown() override {
        // A static member: a value left in it would carry over into the next test.
        Tfcalcfco::imprimiraviso = {};
        for (Dataset* d : {&dm2->calculos, &dm2->pensao})
            d->close();
        dm->contratos.close();
        CollectiveTest::TearDown();
    }
    // Counts through contar, on the application's own connection, because calcfe is a temporary
    // table whose rows another connection would count as 0. The name is pasted into the SQL, so
    // pass only literal table names.
    int linhas(const QString& tabela) { return contar("select count(*) from " + tabela); }
};

// The same worker, with funcon 82, meets both ways of inserting: alone he is refused with a
// message, while inserting everyone passes over him silently and takes only worker 2.
TEST_F(CollectiveForms, SelectionButtonsRefuseInsertAndEmptyOnClose) {
    trabalhador(1);
    trabalhador(2);
    db.exec("update fun set funcon=82 where funcod=1");
    {
        Tfselfco form;
        form.show();
        ASSERT_TRUE(form.cferias->locate("funcod", {1}));
        form.inserirselecionado->click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Funcionário Em Desligamento, Não É Possível o Calculo das Férias"});
        EXPECT_EQ(form.funcionarios->recordCount(), 0);
        // Without this the refusal above would still be in the list and the check for silence
        // would fail.
        mensagens.clear();
        form.inserirtodos->click();
        EXPECT_TRUE(mensagens.texts().isEmpty());
        ASSERT_EQ(form.funcionarios->recordCount(), 1);
        EXPECT_EQ(form.funcionarios->field("funcod").asInteger(), 2);
        form.close();
    }
    // Counted after the block, when the form has been both closed and destroyed.
    EXPECT_EQ(linhas("calcfe"), 0);
}

TEST_F(CollectiveForms, F10WithoutSelectionAsksToSelect) {
    trabalhador(1);
    Tfselfco form;
    form.show();
    form.comando("efetuarcalculos")->trigger();
    // The trailing blank is part of the expected text. The null fcalcfco below shows that no
    // calculation form was left open.
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Selecionar Funcionário(s) "});
    EXPECT_EQ(fcalcfco, nullptr);
    form.close();
}

// F2 lists the candidates of the cost centre chosen in the search (accounts starting with the centre's); a
// search left with Esc lists every centre's candidates again.
TEST_F(CollectiveForms, F2ListsTheCandidatesOfTheChosenCostCentre) {
    // Has to match the pccemp of the rows inserted below.
    atual().planocentro = 5;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 1, '1', 'RAIZ', 1)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 2, '1.001', 'PRODUCAO', 2)");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (5, 3, '1.002', 'VENDAS', 2)");
    for (int cod : {1, 2, 3})
        trabalhador(cod);
    // Centres match by the start of the account: 1.002.001 falls under VENDAS (1.002) and
    // 1.001.001 under PRODUCAO (1.001).
    db.exec("update fun set functa='1.002.001' where funcod in (1, 3)");
    db.exec("update fun set functa='1.001.001' where funcod=2");
    Tfselfco form;
    form.show();
    EXPECT_TRUE(form.comando("selecionarcentro")->isEnabled());
    // Walks the form's own dataset, leaving it at its end, and sorts the codes so that the
    // comparison does not depend on the listing order.
    auto candidatos = [&] {
        QList<int> r;
        for (form.cferias->first(); !form.cferias->eof(); form.cferias->next())
            r << int(form.cferias->field("funcod").asInteger());
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(candidatos(), (QList<int>{1, 2, 3}));
    // Triggers the command and answers the search it opens with the given text, returning the
    // search window's title. A null text stands for leaving with Esc.
    auto centro = [&](const char* texto) {
        return responderpesquisa([&] { form.comando("selecionarcentro")->trigger(); }, texto);
    };
    EXPECT_EQ(centro("VENDAS"), QString("  PESQUISA CENTRO DE CUSTOS"));
    EXPECT_EQ(candidatos(), (QList<int>{1, 3}));
    centro("PRODUCAO");
    EXPECT_EQ(candidatos(), (QList<int>{2}));
    centro(nullptr);
    EXPECT_EQ(candidatos(), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("|").toStdString();
    form.close();
}

class CollectiveCalculationForm : public CollectiveForms {
protected:
    // The selection has to come after the workers exist and before any test builds its form.
    void SetUp() override {
        CollectiveForms::SetUp();
        trabalhador(1);
        trabalhador(2);
        selecionar({1, 2});
    }
    // Fills both dates and the payment itself, so the tests using it do not rely on the values
    // iniciosaiu proposes.
    void preencher(Tfcalcfco& f, const QString& inicio, const QString& fim, int abono, const QString& pagamento) {
        f.vfunig->setText(inicio);
        f.vfunfg->setText(fim);
        f.vfunab->setValor(abono);
        f.vfunpa->setText(pagamento);
    }
};

TEST_F(CollectiveCalculationForm, BadInputGetsItsMessageAndFocusAndWritesNothing) {
    Tfcalcfco form;
    form.show();
    // No case goes over 30 days, so the question about a long period cannot add a second message:
    // 2 to 21 June is 20 days plus 5 sold, 30 May to 28 June is 30, and 2 June to 1 July is 30.
    const struct {
        const char* inicio;
        const char* fim;
        int abono;
        const char* media;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"02/06/2025", "21/06/2025", 5, "", "Abono Não Pode Ser Inferior Nem Superior a 10 Dias", "vfunab"},
        {"30/05/2025", "28/06/2025", 0, "", "Cálculo Permitido Somente do Mês Atual e Mes Posterior", "vfunig"},
        {"02/06/2025", "", 0, "", "Informe a Data Final de Gozo", "vfunfg"},
        // "1.5" is no amount (it had gone out as 0).
        {"02/06/2025", "01/07/2025", 0, "1.5", "Valor Incorreto em Média Férias Informada", "mediaferiasinformada"},
    };
    for (const auto& c : casos) {
        mensagens.clear();
        preencher(form, c.inicio, c.fim, c.abono, "30/05/2025");
        // Set on every pass, even when empty, because one form serves all the cases.
        form.mediaferiasinformada->setText(c.media);
        form.comando("calcularnormais")->trigger();
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem}) << c.mensagem;
        // Asks the form for its own focus child, which Qt keeps even when the window is not the
        // active one, as may happen offscreen.
        EXPECT_EQ(form.focusWidget() ? form.focusWidget()->objectName() : QString(), c.foco)
            << c.mensagem;
    }
    EXPECT_EQ(linhas("errofe"), 0);
    EXPECT_EQ(db.scalar("select count(*) from dff"), "0");
    form.close();
}

TEST_F(CollectiveCalculationForm, ThirtyFiveDaysAskFirstAndNoWritesNothing) {
    Tfcalcfco form;
    form.show();
    preencher(form, "02/06/2025", "26/06/2025", 10, "30/05/2025"); // 25 days + 10 sold
    // Scripted before the trigger, since the question is answered while the command is still
    // running.
    mensagens.answerNo();
    form.comando("calcularnormais")->trigger();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].kind, "question");
    // No is the default button, so a hasty Enter does not confirm the longer period.
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.shown()[0].text, "O PERÍODO INFORMADO EXCEDE A \"30 DIAS\"\r\r\rCONFIRMA PROSSEGUIR COM O "
                                         "CÁLCULO???");
    EXPECT_EQ(form.focusWidget()->objectName(), "vfunig");
    EXPECT_EQ(linhas("errofe"), 0);
    EXPECT_EQ(db.scalar("select count(*) from dff"), "0");
    EXPECT_EQ(selecionado(1, "coalesce (ferigo, 'none')"), "none");
    form.close();
}

TEST_F(CollectiveCalculationForm, LeavingAMondayStartProposesTheFridayAndTheEnd) {
    Tfcalcfco form;
    form.show();
    form.vfunab->setValor(10);
    form.vfunig->setText("02/06/2025"); // Monday
    // Called directly, standing in for the user leaving the start field.
    form.iniciosaiu();
    EXPECT_EQ(form.vfunpa->text(), "30/05/2025");
    // With 10 days sold, 20 remain to enjoy: 2 June plus 19 is 21 June, both ends counted.
    EXPECT_EQ(form.vfunfg->text(), "21/06/2025"); // 2 June + 29 - 10
    EXPECT_EQ(form.vfunfgi->text(), "21/06/2025");
    form.vfunig->setText("");
    form.iniciosaiu();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe o Inicio das Férias do Funcionário"});
    form.close();
}

// Worker 1 has a leave starting on 5 June, inside the vacation of 1 to 30 June. The run is
// expected to log one line and still write worker 2's rows.
TEST_F(CollectiveCalculationForm, F10RunsLogsAndOpensTheLogWindow) {
    db.exec("insert into faf (funemp, funcod, funafa, funcau, ativo) values (1, 1, '2025-06-05', 5, 1)");
    preparar(2);
    Tfcalcfco form;
    form.show();
    preencher(form, "01/06/2025", "30/06/2025", 0, "30/05/2025");
    QString legenda;
    int linhasdolog = 0;
    {
        ModalDriver driver([&](QWidget* w) {
            auto* log = qobject_cast<Tferrofer*>(w);
            ASSERT_NE(log, nullptr);
            legenda = log->windowTitle();
            // The -1 keeps a grid without a model distinct from a log with no lines.
            linhasdolog = log->grade->model() ? log->grade->model()->rowCount() : -1;
            log->reject();
        });
        form.comando("calcularnormais")->trigger();
        // Proves that the log window really opened; otherwise the checks inside the driver would
        // never have run.
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "  INFORMAÇÕES / ERROS DO CÁLCULO COLETIVO DE FÉRIAS");
    EXPECT_EQ(linhasdolog, 1);
    EXPECT_EQ(db.scalar("select count(*) from dff where dffcod=2"), "1");
    EXPECT_EQ(db.scalar("select count(*) from fergozo where fercod=2"), "1");
    form.close();
    EXPECT_EQ(linhas("errofe"), 0); // the log goes with the form
}

TEST_F(CollectiveCalculationForm, UncalculateAllAsksAndCountsTheSkippedWorkers) {
    // Worker 1 calculated in the competence, worker 2 never: his command is disabled and he is counted.
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) values "
            "(1, 1, '2024-01-01', 1, '2025-06-01', '2025-06-30', '2025-06-01')");
    db.exec("update fun set funsfe=1 where funcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) values "
            "(1, 1, '2025-06-01', 3, 9, 100, 0, 1, '2024-01-01')");
    Tfcalcfco form;
    form.show();
    mensagens.answerYes();
    form.comando("descalculartodos")->trigger();
    // Guards the indexing below: the confirmation comes first and the count of skipped workers
    // after it.
    ASSERT_GE(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.shown()[0].text, "Confirma Descalcular as Férias de Todos os Funcionários?");
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Férias Não Descalculadas Para 1 Funcionário(s)"});
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1"), "0");
    form.close();
}

// A failing deletion rolls the whole un-calculation back and shows the error window with the unit.
TEST_F(CollectiveCalculationForm, AnUncalculationErrorRollsBackAndShowsTheErrorWindow) {
    db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) values "
            "(1, 1, '2024-01-01', 1, '2025-06-01', '2025-06-30', '2025-06-01')");
    db.exec("update fun set funsfe=1 where funcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, ferper, feripa) values "
            "(1, 1, '2025-06-01', 3, 9, 100, 0, 1, '2024-01-01')");
    // The exception must exist before the trigger that raises it. Together they make any deletion
    // from cal fail midway through the un-calculation.
    db.exec("create exception ex_teste_bloqueio 'registro bloqueado'");
    db.exec("create trigger tr_teste_bloqueio for cal before delete as begin exception ex_teste_bloqueio; end");
    Tfcalcfco form;
    form.show();
    // The command acts on the current row of this dataset, so worker 1 must be current before its
    // state is checked.
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {1}));
    // Triggering a disabled action does nothing, which would otherwise show up only as a missing
    // message further down.
    ASSERT_TRUE(form.comando("descalculo")->isEnabled());
    form.comando("descalculo")->trigger();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].kind, "error");
    EXPECT_EQ(mensagens.shown()[0].title, "ucalcfco");
    // The cal row would survive the blocked deletion anyway; the fergozo row still being there
    // shows that the rest of the un-calculation was not kept either.
    EXPECT_EQ(db.scalar("select count(*) from fergozo where fercod=1"), "1");
    EXPECT_EQ(db.scalar("select count(*) from cal where calcod=1"), "1");
    form.close();
}

TEST_F(CollectiveForms, TheMenuItemOpensTheSelection) {
    // Registration comes first, because the menu item is opened by its registered name.
    registrarmoduloscalculo();
    ASSERT_TRUE(moduloRegistrado("calculocoletivas"));
    atual().tipodecalculo = 3;
    atual().modulochamador = 3;
    QString legenda;
    {
        ModalDriver driver([&legenda](QWidget* w) {
            auto* f = qobject_cast<Tfselfco*>(w);
            ASSERT_NE(f, nullptr);
            legenda = f->windowTitle();
            // Closes the form from inside abrirModuloDoItem, which can then return.
            f->reject();
        });
        EXPECT_TRUE(abrirModuloDoItem("calculocoletivas"));
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "   CÁLCULO DE FÉRIAS  (COLETIVAS - EM GRUPO) -  (SELEÇÃO DE FUNCIONÁRIOS)");
    // The global pointer must be null again once the form has gone, or later code would reach a
    // destroyed form.
    EXPECT_EQ(fselfco, nullptr);
}

#include "calc/entries/manual_entries_form.h"
#include "calc/termination/notice_cancellation_form.h"
#include "calc/termination/termination_calculation_form.h"
#include "calc/termination/termination_reprint_form.h"
#include "calc/termination/termination_workbench.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "registries/workers/worker_form_hook.h"
#include "tests/calc/calc_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

// The workbench, the calculation form and the notice cancellation, offscreen. ANA (funcod 1) earns
// 3,000.00; June 2025 is the competence.
namespace {

class TerminationForms : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        atual().tipodecalculo = 4;
        cadastrar(trabalhador(1, "ANA"), 1);
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-01-01', '2024-12-31')");
    }
    void TearDown() override {
        rescisaosimulada = true;
        CalcTest::TearDown();
    }
    // The workbench shown, on ANA.
    std::unique_ptr<Tfselres> bancada() {
        auto b = std::make_unique<Tfselres>();
        b->show();
        posicionar(1);
        return b;
    }
};

// A sent notice is marked with character 128 (the euro sign of the establishment's code page).
TEST_F(TerminationForms, SentNoticeIsMarked) {
    cadastrar(trabalhador(2, "BIA"), 2);
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado) values (1, 1, 1, '2025-06-20', 1)");
    auto b = bancada();
    Dataset& f = dm2->funcionarios;
    ASSERT_TRUE(posicionar(1));
    EXPECT_EQ(f.field("esocial").asString(), QString(QChar(0x20AC)));
    ASSERT_TRUE(posicionar(2));
    EXPECT_EQ(f.field("esocial").asString(), "");
}

// Every print command hands the TRCT what it prints: the list's Ctrl+F the normal termination (its kind
// 4) with the worker's stored term, whatever was printed before; the reprint's F10 and Ctrl+P the normal
// and the complementary one with the term chosen.
TEST_F(TerminationForms, PrintCommandsHandTheKindOfTermination) {
    QList<QList<int>> chamadas;
    Tfselres::imprimirrescisao = [&](int origem, bool complementar, bool simulada, int termo, int campo56,
                                     QWidget*) {
        chamadas << QList<int>{origem, complementar, simulada, termo, campo56};
    };
    QList<QList<int>> guias;
    Tfselres::imprimirgrrf = [&](int origem, bool complementar, QWidget*) { guias << QList<int>{origem, complementar}; };
    db.exec("update fun set resthq=2, resmcr='2025-06-01', resmrc='2025-07-01' where funcod=1");
    {
        auto b = bancada();
        ASSERT_TRUE(b->comando("imprimir")->isEnabled());
        b->comando("imprimir")->trigger();
        b->comando("imprimirgrrf")->trigger();
    }
    db.exec("update fun set funcon=99 where funcod=1");
    {
        Tfrelresc form;
        form.show();
        form.abrirlista();
        ASSERT_FALSE(dm2->funcionarios.isEmpty());
        form.quitacao->setCurrentIndex(1);
        form.comando("imprimir1621")->trigger();
        form.campo56->setCurrentIndex(1); // "NÃO IMPRIMIR"
        form.comando("imprimircomp1621")->trigger();
        EXPECT_EQ(db.scalar("select resthq from fun where funcod=1"), "1"); // the choice saved first
        form.comando("imprimirgrfc")->trigger();
        // A row of the complementary months prints the complementary guide.
        db.exec("update dme set funcon=99, resmrc='2025-07-01' where dmecod=1");
        form.selecao->setCurrentIndex(1);
        form.abrirlista();
        ASSERT_FALSE(dm2->funcionarios.isEmpty());
        form.comando("imprimirgrfc")->trigger();
        form.hide();
    }
    Tfselres::imprimirrescisao = nullptr;
    Tfselres::imprimirgrrf = nullptr;
    EXPECT_EQ(chamadas, (QList<QList<int>>{{0, 0, 1, 2, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}}));
    EXPECT_EQ(guias, (QList<QList<int>>{{0, 0}, {1, 0}, {1, 1}}));
}

// Conditions 81 to 83 open the calculation form official; the others get the mode dialog first.
TEST_F(TerminationForms, ConditionChoosesTheModeDialogOrTheOfficialForm) {
    struct Caso {
        int condicao;
        const char* aberto;
        bool simulada;
    };
    const Caso casos[] = {{83, "fcalcres", false}, {81, "fcalcres", false}, {0, "fopcresc", true}};
    for (const Caso& c : casos) {
        db.exec(QString("update fun set funcon=%1 where funcod=1").arg(c.condicao));
        auto b = bancada();
        QString aberto;
        bool simulada = true;
        ModalDriver driver([&](QWidget* w) {
            aberto = w->objectName();
            simulada = rescisaosimulada;
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        b->calcularClick();
        EXPECT_EQ(aberto, c.aberto) << c.condicao;
        EXPECT_EQ(simulada, c.simulada) << c.condicao;
    }
}

// Users other than user 1 are stopped by the first eSocial check that finds a row.
TEST_F(TerminationForms, ESocialCheckStopsOtherUsers) {
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, cadastro, enviado) values (1, 'S2200', 1, 1, 0, "
            "0)");
    atual().usuarioatual = 2;
    auto b = bancada();
    b->calcularClick();
    ASSERT_EQ(mensagens.texts("information").size(), 1);
    EXPECT_TRUE(mensagens.texts("information")[0].startsWith(
        "Trabalhador Com Evento a Ser Enviado Para o Ambiente do ESocial"));
}

// A simulation proposes the term by the admission: 364 days before the month's end "Imprimir
// Quitação", 365 "Imprimir Homologação".
TEST_F(TerminationForms, SimulationProposesTheTerm) {
    const char* admissoes[] = {"2024-07-01", "2024-06-30"};
    const int termos[] = {1, 2};
    for (int i = 0; i < 2; ++i) {
        db.exec(QString("update fun set funadm='%1' where funcod=1").arg(admissoes[i]));
        auto b = bancada();
        rescisaosimulada = true;
        Tfcalcres form;
        form.show();
        EXPECT_EQ(form.resthq->currentIndex(), termos[i]) << admissoes[i];
        EXPECT_EQ(form.rescau->currentIndex(), 1);
        form.hide();
    }
}

// Notice on Thursday 5 June, no notice days, cause 1: the last day is that Thursday and the payment,
// 9 days later a Saturday, the Friday before it.
TEST_F(TerminationForms, NoticeOnAThursdayPaysOnTheFriday) {
    auto b = bancada();
    rescisaosimulada = true;
    Tfcalcres form;
    form.show();
    form.rescau->setCurrentIndex(1);
    form.resavp->setData(QDate(2025, 6, 5));
    form.proporpeloaviso();
    EXPECT_EQ(form.resafa->data().value_or(QDate()), QDate(2025, 6, 5));
    EXPECT_EQ(form.respag->data().value_or(QDate()), QDate(2025, 6, 13));
    form.hide();
}

// A run rolled back shows the error window alone, never "Cálculo da Rescisão Finalizado".
TEST_F(TerminationForms, FailedRunShowsOnlyTheError) {
    db.exec("update fun set funadm='2025-01-10' where funcod=1");
    auto b = bancada();
    rescisaosimulada = false;
    Tfcalcres form;
    form.show();
    form.rescau->setCurrentIndex(1);
    form.resavp->setData(QDate(2025, 6, 20));
    form.resafa->setData(QDate(2025, 6, 20));
    form.respag->setData(QDate(2025, 6, 27));
    form.resapi->setValor(30);
    form.resdes->setText("02");
    // A key longer than its column (25) makes the official update fail.
    form.reschi->setMaxLength(40);
    form.reschi->setText(QString(30, 'X'));
    mensagens.answerYes(); // the FGTS balance not typed
    form.calcularClick();
    EXPECT_FALSE(mensagens.saw("Cálculo da Rescisão Finalizado"));
    EXPECT_EQ(unidadedoerro(), "ucalcres");
    EXPECT_EQ(itenscomitados(1, 4), 0);
    form.hide();
}

// An amount typed that is no amount ("1.5" as the FGTS balance) is refused with its caption before any
// check or question, and nothing is calculated (it had gone out as a balance of 0).
TEST_F(TerminationForms, AnAmountThatIsNoAmountStopsTheRun) {
    db.exec("update fun set funadm='2025-01-10' where funcod=1");
    auto b = bancada();
    rescisaosimulada = false;
    Tfcalcres form;
    form.show();
    form.rescau->setCurrentIndex(1);
    form.resavp->setData(QDate(2025, 6, 20));
    form.resafa->setData(QDate(2025, 6, 20));
    form.respag->setData(QDate(2025, 6, 27));
    form.resapi->setValor(30);
    form.resdes->setText("02");
    form.ressfg->setText("1.5");
    QApplication::setActiveWindow(&form);
    form.calcularClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Saldo Fgts"});
    EXPECT_TRUE(form.ressfg->hasFocus());
    EXPECT_EQ(itenscomitados(1, 4), 0);
    form.hide();
}

// The cancellation's date after the month of the last day worked is refused, and the dialog stays.
TEST_F(TerminationForms, CancellationDateAfterTheMonth) {
    TrabalhadorEmRescisao t;
    t.funcionario = 1;
    t.mesdocalculo = QDate(2025, 6, 1);
    t.ultimodia = QDate(2025, 6, 20);
    Tfcancavp d;
    d.setTrabalhador(t);
    d.show();
    d.resdca->setData(QDate(2025, 7, 1));
    d.gravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Data de Cancelamento Posterior ao Final do Mês do Afastamento"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.desfeito());
    // Every caption of the fixed-size dialog shows whole (the reason's was cut to "Motivo Cancela").
    for (QLabel* rotulo : d.findChildren<QLabel*>())
        EXPECT_LE(rotulo->sizeHint().width(), rotulo->width()) << rotulo->text().toStdString();
    d.hide();
}

} // namespace

namespace {

// The reprint: the rows of complementary months carry the worker's keys and his calculation month; a
// save that fails is rolled back whole and shown with the form's unit.
class TerminationReprint : public TerminationForms {};

TEST_F(TerminationReprint, ComplementaryRowsCarryTheWorkersKeys) {
    db.exec("update fun set funcon=99, resmcr='2025-05-01', resmrc='2025-06-01' where funcod=1");
    db.exec("update dme set funcon=99, resmrc='2025-06-01' where dmecod=1");
    Tfrelresc form;
    form.show();
    form.selecao->setCurrentIndex(1);
    form.abrirlista();
    Dataset& f = dm2->funcionarios;
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(f.field("funemp").asInteger(), 1);
    EXPECT_EQ(f.field("funcod").asInteger(), 1);
    EXPECT_EQ(f.field("resmcr").asDate(), QDate(2025, 5, 1));
    form.hide();
}

TEST_F(TerminationReprint, FailedSaveRollsBack) {
    db.exec("update fun set funcon=99, resmcr='2025-06-01', ressda=1000 where funcod=1");
    Tfrelresc form;
    form.show();
    form.abrirlista();
    form.antepenultimosalario->setValor(Money::fromInt(5000));
    form.chaveidentificacao->setMaxLength(40);
    form.chaveidentificacao->setText(QString(30, 'X')); // longer than its column
    EXPECT_FALSE(form.salvar());
    EXPECT_EQ(unidadedoerro(), "urelresc");
    EXPECT_EQ(db.scalar("select cast (cast (ressda as numeric (18,2)) as varchar (20)) from fun where funcod=1"), "1000.00");
    form.hide();
}

// "1.5" is no amount: the save before printing is refused with the field's caption and the stored salary
// stays (it had been written as 0).
TEST_F(TerminationReprint, AnAmountThatIsNoAmountIsNotSaved) {
    db.exec("update fun set funcon=99, resmcr='2025-06-01', ressda=1000 where funcod=1");
    Tfrelresc form;
    form.show();
    form.abrirlista();
    form.antepenultimosalario->setText("1.5");
    EXPECT_FALSE(form.salvar());
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Antep. Salário"});
    EXPECT_EQ(db.scalar("select cast (cast (ressda as numeric (18,2)) as varchar (20)) from fun where funcod=1"), "1000.00");
    form.hide();
}

} // namespace

namespace {

// Delete on a termination whose notice was sent to eSocial opens the cancellation instead of the
// question; an unsent one asks "Confirma Descalcular a Rescisão Selecionada?".
TEST_F(TerminationForms, SentNoticeOpensTheCancellation) {
    db.exec("update fun set funcon=83, resant=0, resmcr='2025-06-01', resafa='2025-06-20', resavp='2025-06-20' "
            "where funcod=1");
    {
        auto b = bancada();
        mensagens.answerNo();
        b->descalcularClick();
        EXPECT_EQ(mensagens.texts("question"), QStringList{"Confirma Descalcular a Rescisão Selecionada?"});
    }
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado) values (1, 1, 1, '2025-06-20', 1)");
    mensagens.clear();
    auto b = bancada();
    QString aberto;
    ModalDriver driver([&](QWidget* w) {
        aberto = w->objectName();
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    b->descalcularClick();
    EXPECT_EQ(aberto, "fcancavp");
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
}

} // namespace

namespace {

// The calculation form's side commands open their forms with the worker selected: the registry, the pay
// items and the control by their hooks and items, the others as modal forms (the agreement differences
// with modulochamador 23, then back to the kind of calculation).
TEST_F(TerminationForms, SideCommandsOfTheCalculationFormOpenTheirForms) {
    QStringList abertos;
    int selecionado = 0;
    definirabrircadastrodotrabalhador([&](QWidget*) {
        abertos << "cadastro";
        selecionado = atual().codigoselecionado;
    });
    registrarModulo("provdescontos", [&] { abertos << "provdescontos"; });
    registrarModulo("controlececasa", [&] { abertos << "controlececasa"; });
    auto b = bancada();
    rescisaosimulada = true;
    Tfcalcres form;
    form.show();
    ASSERT_TRUE(form.comando("controlececasa")->isEnabled());
    for (const char* c : {"cadastrodofuncionario", "provdescontos", "controlececasa"})
        form.comando(c)->trigger();
    EXPECT_EQ(abertos, (QStringList{"cadastro", "provdescontos", "controlececasa"}));
    EXPECT_EQ(selecionado, 1);
    const struct {
        const char* comando;
        const char* forma;
        int chamador;
    } casos[] = {{"diferencacctrescisao", "fdigiaum", 23},
                 {"examestoxicologicos", "fcadetox", 4},
                 {"tabeladeirf", "firfins", 4}};
    for (const auto& c : casos) {
        QString aberto;
        int chamador = -1;
        ModalDriver driver([&](QWidget* w) {
            aberto = w->objectName();
            chamador = atual().modulochamador;
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        form.comando(c.comando)->trigger();
        EXPECT_EQ(aberto, c.forma) << c.comando;
        EXPECT_EQ(chamador, c.chamador) << c.comando;
        EXPECT_EQ(atual().modulochamador, 4) << c.comando;
    }
    // A dismissed worker's registry is refused.
    abertos.clear();
    db.exec("update fun set funcon=99 where funcod=1");
    dm2->funcionarios.refresh();
    posicionar(1);
    form.comando("cadastrodofuncionario")->trigger();
    EXPECT_TRUE(abertos.isEmpty());
    form.hide();
    definirabrircadastrodotrabalhador({});
    limparModulos();
}

// F2 asks first; entries changed in the entries form undo the termination (condition back to resant,
// the calculation month gone), entries left alone keep it.
TEST_F(TerminationForms, TypedEntriesUndoTheTerminationWhenChanged) {
    db.exec("update fun set funcon=82, resant=1, resmcr='2025-06-01', resafa='2025-06-20', resavp='2025-06-20' "
            "where funcod=1");
    auto b = bancada();
    rescisaosimulada = false;
    Tfcalcres form;
    form.show();
    mensagens.answerNo();
    {
        bool aberto = false;
        ModalDriver driver([&](QWidget* w) {
            aberto = true;
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        form.digitacaoClick();
        EXPECT_FALSE(aberto);
    }
    EXPECT_TRUE(mensagens.texts("question").value(0).startsWith(
        "ATENÇÃO, AO EFETUAR QUALQUER LANÇAMENTO O CÁLCULO DE RESCISÃO SERÁ EXCLUÍDO"));
    for (bool alterada : {false, true}) {
        mensagens.answerYes();
        QString aberto;
        int chamador = -1;
        ModalDriver driver([&](QWidget* w) {
            aberto = w->objectName();
            chamador = atual().modulochamador;
            digitacaoalterada = alterada;
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        });
        form.digitacaoClick();
        EXPECT_EQ(aberto, "fdigimen");
        EXPECT_EQ(chamador, 20);
        EXPECT_EQ(atual().modulochamador, 4);
        EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), alterada ? "1" : "82") << alterada;
        EXPECT_EQ(db.scalar("select coalesce (cast (resmcr as varchar (10)), '-') from fun where funcod=1"),
                  alterada ? "-" : "2025-06-01")
            << alterada;
    }
    form.hide();
}

} // namespace

namespace {

// The workbench's F6 lists the workers of the cost centre picked (of every centre when the search is left),
// its Ctrl+D opens the registry on the worker and refreshes the list, and Ctrl+C opens the control.
TEST_F(TerminationForms, WorkbenchFiltersByCostCentreAndOpensTheRegistry) {
    atual().planocentro = 1;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, ativo, pccafp) values (1, 5, '1.01', 'COLHEITA', 2, 1, 1)");
    cadastrar(trabalhador(2, "BIA"), 2);
    db.exec("update fun set functa='1.01.003' where funcod=1");
    db.exec("update fun set functa='1.02.001' where funcod=2");
    int controle = 0;
    registrarModulo("controlececasa", [&] { controle = atual().codigoselecionado; });
    auto b = bancada();
    auto nomes = [] {
        QStringList n;
        Dataset& f = dm2->funcionarios;
        for (f.first(); !f.eof(); f.next())
            n << f.field("funnom").asString();
        return n;
    };
    ASSERT_EQ(nomes(), (QStringList{"ANA", "BIA"}));
    EXPECT_EQ(responderpesquisa([&] { b->comando("selecionarcentro")->trigger(); }, "COLHEITA"),
              QString("  PESQUISA CENTRO DE CUSTOS"));
    EXPECT_EQ(nomes(), QStringList{"ANA"});
    responderpesquisa([&] { b->comando("selecionarcentro")->trigger(); }, nullptr);
    EXPECT_EQ(nomes(), (QStringList{"ANA", "BIA"}));

    int selecionado = 0;
    definirabrircadastrodotrabalhador([&](QWidget*) {
        selecionado = atual().codigoselecionado;
        db.exec("update fun set funsal=3500 where funcod=2");
    });
    posicionar(2);
    b->comando("cadastrodofuncionario")->trigger();
    EXPECT_EQ(selecionado, 2);
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2);
    EXPECT_EQ(dm2->funcionarios.field("funsal").asMoney(), Money::fromInt(3500));
    ASSERT_TRUE(b->comando("controlececasa")->isEnabled());
    b->comando("controlececasa")->trigger();
    EXPECT_EQ(controle, 2);
    definirabrircadastrodotrabalhador({});
    limparModulos();
}

} // namespace

namespace {

// The averages of the list and of the form: without a last day worked the message and nothing opened; with
// one, the kind-4 averages of its month, closed again after the composition.
TEST_F(TerminationForms, AveragesOpenTheTerminationMonthsKind4) {
    int linhas = -1;
    Tfselres::imprimirmedias = [&](QWidget*) { linhas = dm2->medias.isOpen() ? dm2->medias.recordCount() : -1; };
    db.exec("insert into med (funemp, funcod, funmac, calesp, iniper, funseq) values (1, 1, '2025-06-01', 4, "
            "'2024-06-01', 1)");
    db.exec("insert into med (funemp, funcod, funmac, calesp, iniper, funseq) values (1, 1, '2025-06-01', 1, "
            "'2024-06-01', 1)");
    {
        auto b = bancada();
        b->comando("imprimirmedias")->trigger();
        EXPECT_EQ(mensagens.texts("information"),
                  QStringList{"Não Existe Cálculo Para Montagem de Médias No Período Selecionado"});
        EXPECT_EQ(linhas, -1);
    }
    db.exec("update fun set funcon=83, resmcr='2025-06-01', resafa='2025-06-20' where funcod=1");
    auto b = bancada();
    ASSERT_TRUE(b->comando("imprimirmedias")->isEnabled());
    b->comando("imprimirmedias")->trigger();
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(dm2->medias.isOpen());
    linhas = -1;
    rescisaosimulada = false;
    Tfcalcres form;
    form.show();
    form.comando("impressaomedias")->trigger();
    EXPECT_EQ(linhas, 1);
    form.hide();
    Tfselres::imprimirmedias = {};
}

} // namespace

namespace {

// F2 and F3 of the reprint, worked by hand for a termination calculated in June 2025:
//   April: item 10 FGTS earnings 1,000.00 + dmespm 200.00 (item 43 of 500.00 left out) = 1,200.00
//   May:   item 10 1,100.00 (item 11 outside the FGTS left out), no monthly data       = 1,100.00
//   June:  item 10 1,300.00 + dmespm 500.00 (item 4002 of 900.00 left out)               = 1,800.00
//   previous month's remuneration: May's earnings 9003 2,000.00 - 5012 150.00 - 5038 50.00 = 1,800.00
TEST_F(TerminationReprint, UpdatesTheLastSalariesAndThePreviousRemuneration) {
    db.exec("update fun set funcon=83, resmcr='2025-06-01', ressda=1, ressdp=2, ressdu=3, resrma=4 where funcod=1");
    const struct {
        const char* mes;
        int item, fgts;
        const char* valor;
    } itens[] = {{"2025-04-01", 10, 1, "1000"}, {"2025-04-01", 43, 1, "500"},  {"2025-05-01", 10, 1, "1100"},
                 {"2025-05-01", 11, 0, "300"},  {"2025-06-01", 10, 1, "1300"}, {"2025-06-01", 4002, 1, "900"},
                 {"2025-05-01", 9003, 0, "2000"}, {"2025-05-01", 5012, 0, "150"}, {"2025-05-01", 5038, 0, "50"}};
    for (const auto& i : itens)
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calfgt) values (1, 1, '%1', "
                        "1, %2, %3, %4)")
                    .arg(i.mes)
                    .arg(i.item)
                    .arg(i.valor)
                    .arg(i.fgts));
    db.exec("update or insert into dme (dmeemp, dmecod, dmemac, dmespm) values (1, 1, '2025-04-01', 200) "
            "matching (dmeemp, dmecod, dmemac)");
    db.exec("update or insert into dme (dmeemp, dmecod, dmemac, dmespm) values (1, 1, '2025-06-01', 500) "
            "matching (dmeemp, dmecod, dmemac)");
    Tfrelresc form;
    form.show();
    form.abrirlista();
    ASSERT_TRUE(posicionar(1));
    form.comando("atualizarsalarios")->trigger();
    form.comando("atualizarrma")->trigger();
    EXPECT_EQ(db.scalar("select cast (ressda as numeric (18,2)) || ' ' || cast (ressdp as numeric (18,2)) || ' ' || "
                        "cast (ressdu as numeric (18,2)) || ' ' || cast (resrma as numeric (18,2)) || ' ' || funtat "
                        "from fun where funcod=1"),
              "1200.00 1100.00 1800.00 1800.00 2");
    EXPECT_EQ(form.antepenultimosalario->valor(), Money::fromInt(1200));
    EXPECT_EQ(form.ultimosalario->valor(), Money::fromInt(1800));
    EXPECT_EQ(form.resrma->valor(), Money::fromInt(1800));
    EXPECT_TRUE(mensagens.texts("error").isEmpty());
    form.hide();
}

// The term and the FGTS code table show each worker's stored choice as the list moves, so printing
// without touching them saves nothing: ANA has the homologation term and the old codes, BIA neither.
TEST_F(TerminationReprint, CombosShowTheWorkersChoices) {
    QList<QList<int>> chamadas;
    Tfselres::imprimirrescisao = [&](int origem, bool complementar, bool, int termo, int, QWidget*) {
        chamadas << QList<int>{origem, complementar, termo};
    };
    cadastrar(trabalhador(2, "BIA"), 2);
    db.exec("update fun set funcon=99, resmcr='2025-06-01', resthq=2, rescfr=1, funtat=0 where funcod=1");
    db.exec("update fun set funcon=99, resmcr='2025-06-01', resthq=0, rescfr=0, funtat=0 where funcod=2");
    Tfrelresc form;
    form.show();
    form.abrirlista();
    ASSERT_TRUE(posicionar(1));
    EXPECT_EQ(form.quitacao->currentIndex(), 2);
    EXPECT_EQ(form.codigofgts->currentIndex(), 1);
    form.comando("imprimir1621")->trigger();
    ASSERT_TRUE(posicionar(2));
    EXPECT_EQ(form.quitacao->currentIndex(), 0);
    EXPECT_EQ(form.codigofgts->currentIndex(), 0);
    form.comando("imprimir1621")->trigger();
    Tfselres::imprimirrescisao = nullptr;
    EXPECT_EQ(db.scalar("select list (resthq || '/' || rescfr || '/' || funtat, ' ') from "
                        "(select resthq, rescfr, funtat from fun where funcod in (1, 2) order by funcod)"),
              "2/1/0 0/0/0");
    EXPECT_EQ(chamadas, (QList<QList<int>>{{1, 0, 2}, {1, 0, 0}}));
    form.hide();
}

// F6 narrows the reprint's list to the workers of the cost centre picked.
TEST_F(TerminationReprint, CostCentreNarrowsTheList) {
    atual().planocentro = 1;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, ativo, pccafp) values (1, 5, '1.01', 'COLHEITA', 2, 1, 1)");
    cadastrar(trabalhador(2, "BIA"), 2);
    db.exec("update fun set funcon=83, functa='1.01.003' where funcod=1");
    db.exec("update fun set funcon=83, functa='1.02.001' where funcod=2");
    Tfrelresc form;
    form.show();
    form.abrirlista();
    EXPECT_EQ(dm2->funcionarios.recordCount(), 2);
    responderpesquisa([&] { form.comando("selecionarcentro")->trigger(); }, "COLHEITA");
    ASSERT_EQ(dm2->funcionarios.recordCount(), 1);
    EXPECT_EQ(dm2->funcionarios.field("funnom").asString(), "ANA");
    // F7 opens the establishment picker; the same establishment kept leaves the list as it was.
    QString aberto;
    ModalDriver driver([&](QWidget* w) {
        aberto = w->objectName();
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    form.comando("selecionarempresa")->trigger();
    EXPECT_EQ(aberto, "fselemp");
    EXPECT_EQ(dm2->funcionarios.recordCount(), 1);
    form.hide();
}

} // namespace

namespace {

// Opened at its own size, the workbench shows every column of both grids, the items' values included.
TEST_F(TerminationForms, WorkbenchGridsShowAllTheirColumns) {
    auto b = bancada();
    QCoreApplication::processEvents();
    for (const char* nome : {"RxDBGrid1", "RxDBGrid2"}) {
        auto* g = b->findChild<DataGrid*>(nome);
        ASSERT_NE(g, nullptr) << nome;
        EXPECT_GE(g->viewport()->width(), g->horizontalHeader()->length()) << nome;
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << nome;
    }
    EXPECT_LE(b->width(), 1366);
}

// The calculation form fits a 1366 x 768 screen.
TEST_F(TerminationForms, CalculationFormFitsTheScreen) {
    auto b = bancada();
    Tfcalcres form;
    form.show();
    EXPECT_LE(form.sizeHint().width(), 1366);
    EXPECT_LE(form.sizeHint().height(), 740);
    EXPECT_LE(form.minimumSizeHint().width(), 1366);
    form.hide();
}

} // namespace

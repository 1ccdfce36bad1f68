#include "calc/calc_menu.h"
#include "calc/monthly/calculation_control.h"
#include "calc/vacation/vacation_calculation_form.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/module_registry.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "frame/users/authorization_boxes.h"
#include "registries/legaltables/monthly_indices_form.h"
#include "registries/workers/worker_form_hook.h"
#include "tests/calc/vacation/vacation_fixture.h"
#include "tests/frame/services/modal_driver.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The workbench's choice of the period to calculate and the calculation form's fields, offscreen.
class VacationForms : public VacationTest {
protected:
    void TearDown() override {
        numeroperiodo = 0;
        funcionarioferias = 0;
        for (Dataset* d : {&dm2->cferias, &dm2->fergozo, &dm2->calculos, &dm2->afastamentos, &dm2->pensao})
            d->close();
        dm->contratos.close();
        VacationTest::TearDown();
    }
    EscolhaDoPeriodo escolher(int cod, const QDate& ipa, int periodo, int situacao = 0) {
        return escolherperiodo(1, cod, true, 0, true, ipa, situacao, periodo, competencia);
    }
    void gozo(int cod, int periodo, const QString& ipa, const QString& inicio, const QString& fim) {
        db.exec(QString("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, cfrmac) values "
                        "(1, %1, '%2', %3, '%4', '%5', '2025-06-01')")
                    .arg(cod)
                    .arg(ipa)
                    .arg(periodo)
                    .arg(inicio, fim));
    }
    // The workbench's datasets on worker cod and its acquisition period starting at ipa.
    void bancada(int cod, const QString& ipa = "2024-01-01") {
        preparar(cod);
        funcionarioferias = cod;
        dm2->cferias.close();
        dm2->cferias.setSql("select f.*, 1 as feriam, 0 as ferida, 0 as fercnp from fer f where feremp=1 and "
                            "fercod=:cod and feripa='" +
                            ipa + "'");
        dm2->cferias.setParam("cod", cod);
        dm2->cferias.open();
        dm2->fergozo.close();
        dm2->fergozo.setSql("select * from fergozo where feremp=1 and fercod=:cod order by feripa, ferper");
        dm2->fergozo.setParam("cod", cod);
        dm2->fergozo.open();
    }
};

TEST_F(VacationForms, PeriodsAreCalculatedFromTheFirstAndInSequence) {
    funcionario(1);
    const QDate ipa(2024, 1, 1);
    // Nothing calculated: periods 2 and 3 are refused, period 1 opens.
    EXPECT_EQ(escolher(1, ipa, 2).mensagem.toStdString(),
              "Prezado, Inicie os Cálculos \"SEMPRE\" Pelo Período 1 OK!!!");
    EXPECT_EQ(escolher(1, ipa, 2).periodo, 0);
    EXPECT_EQ(escolher(1, ipa, 1).periodo, 1);
    // Only period 1 calculated (15 days): period 3 is out of sequence, period 2 opens.
    gozo(1, 1, "2024-01-01", "2025-06-01", "2025-06-15");
    EXPECT_EQ(escolher(1, ipa, 3).mensagem.toStdString(), "Prezado, Cálcule \"SEMPRE\" em Sequencia OK!!!");
    EXPECT_EQ(escolher(1, ipa, 2).periodo, 2);
    // With periods 1 and 2, period 3 opens while the days stay below 30.
    gozo(1, 2, "2024-01-01", "2025-06-16", "2025-06-25");
    EXPECT_EQ(escolher(1, ipa, 3).periodo, 3);
    // A lost period never opens; a worker in dismissal neither.
    EXPECT_EQ(escolher(1, ipa, 1, 9).mensagem.toStdString(),
              "Não Detectado Período, Saldo Pendente ou Período Anterior Não Calculado");
    EXPECT_EQ(escolherperiodo(1, 1, true, 83, true, ipa, 0, 1, competencia).mensagem.toStdString(),
              "A Condição Não Permite o Acesso ao Cálculo de Férias");
}

TEST_F(VacationForms, AnOlderPendingPeriodBlocksTheLaterOnes) {
    funcionario(1);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2023-01-01', '2023-12-31')");
    const EscolhaDoPeriodo e = escolher(1, QDate(2024, 1, 1), 1);
    EXPECT_EQ(e.periodo, 0);
    EXPECT_EQ(e.mensagem.toStdString(),
              "Não Detectado Período, Saldo Pendente ou Período Anterior Não Calculado");
    // The older one itself opens.
    EXPECT_EQ(escolher(1, QDate(2023, 1, 1), 1).periodo, 1);
}

TEST_F(VacationForms, AnEnjoyedPeriodOpensOnlyForARecalculationInTheCompetence) {
    funcionario(1);
    gozo(1, 1, "2024-01-01", "2025-06-01", "2025-06-30");
    // 30 days enjoyed (the trigger marks the period enjoyed): period 1 opens again, calculated in June.
    EXPECT_EQ(escolher(1, QDate(2024, 1, 1), 1, 1).periodo, 1);
    db.exec("update fergozo set cfrmac='2025-05-01' where fercod=1");
    EXPECT_EQ(escolher(1, QDate(2024, 1, 1), 1, 1).periodo, 0);
}

TEST_F(VacationForms, TheWorkbenchShowsTheRefusalsOfItsKeys) {
    funcionario(1);
    db.exec("update fun set funafp=1 where funcod=1");
    Tfselfer bancada;
    bancada.show();
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {1}));
    ASSERT_FALSE(dm2->cferias.isEmpty());
    // F3: the second period with nothing calculated.
    bancada.comando("periodo2")->trigger();
    EXPECT_EQ(mensagens.texts("information").value(0).toStdString(),
              "Prezado, Inicie os Cálculos \"SEMPRE\" Pelo Período 1 OK!!!");
    EXPECT_EQ(numeroperiodo, 0);
    // Ctrl+F10 with a wrong authorisation code does nothing.
    mensagens.clear();
    {
        ModalDriver driver([](QWidget* w) {
            auto* caixa = qobject_cast<Tftelaaut*>(w);
            ASSERT_NE(caixa, nullptr);
            caixa->senha->setText("ERRADO");
            caixa->prosseguir->click();
        });
        bancada.comando("recalcular")->trigger();
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(numeroperiodo, 0);
    EXPECT_EQ(fcalcfer, nullptr);
    EXPECT_TRUE(mensagens.shown().isEmpty());
    bancada.close();
}

TEST_F(VacationForms, TheWorkbenchShowsTheOptionsOfEachPeriodsLatestCalculation) {
    funcionario(1);
    funcionario(2);
    db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2023-01-01', '2023-12-31')");
    // Worker 1's period of 2024 has an older row and a later one (a collective's, without an enjoyment
    // period); worker 2's row of the same period is the latest of all; worker 1's period of 2023 has one.
    const auto opcoes = [&](int seq, int cod, const QString& ipa, const QString& per, int iam, int ida, int cnp) {
        db.exec(QString("insert into dff (dffseq, dffemp, dffcod, feripa, ferper, feriam, ferida, fercnp) values "
                        "(%1, 1, %2, '%3', %4, %5, %6, %7)")
                    .arg(seq)
                    .arg(cod)
                    .arg(ipa, per)
                    .arg(iam)
                    .arg(ida)
                    .arg(cnp));
    };
    opcoes(5, 1, "2024-01-01", "1", 0, 1, 0);
    opcoes(9, 1, "2024-01-01", "null", 1, 0, 1);
    opcoes(12, 2, "2024-01-01", "1", 0, 0, 0);
    opcoes(3, 1, "2023-01-01", "1", 0, 1, 1);
    Tfselfer bancada;
    bancada.show();
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {1}));
    QStringList periodos;
    Dataset& c = dm2->cferias;
    for (c.first(); !c.eof(); c.next())
        periodos << c.field("feripa").asDate().toString(Qt::ISODate) + ":" + c.field("feriam").asString() + ":" +
                        c.field("ferida").asString() + ":" + c.field("fercnp").asString();
    EXPECT_EQ(periodos.join(" ").toStdString(), "2024-01-01:1:0:1 2023-01-01:0:1:1");
    bancada.close();
}

TEST_F(VacationForms, AnEstablishmentThatCannotBeLoadedClosesTheWorkbenchNotTheProgram) {
    funcionario(1);
    Tfselfer bancada;
    bancada.show();
    EXPECT_FALSE(bancada.assumirempresa(999));
    EXPECT_EQ(mensagens.texts("information").value(0).toStdString(),
              "Dados da Empresa Não Localizados, Não É Possível Prosseguir");
    EXPECT_FALSE(bancada.isVisible());
    EXPECT_EQ(atual().empresaatual, 1);
}

TEST_F(VacationForms, LeavingAMondayStartProposesThePaymentAndTheEnd) {
    funcionario(1);
    bancada(1);
    numeroperiodo = 1;
    Tfcalcfer form;
    form.show();
    EXPECT_EQ(form.periodoacalcular->text(), "PERÍODO 1");
    EXPECT_EQ(form.periodoferias->text(), "01/01/2024 A 31/12/2024");
    form.vfunab->setValor(5);
    form.vfunig->setText("02/06/2025"); // a Monday
    form.iniciosaiu();
    EXPECT_EQ(form.vfunpa->text(), "30/05/2025");
    EXPECT_EQ(form.vfunfg->text(), "26/06/2025"); // 2 June + 29 - 5
    EXPECT_EQ(form.vfunfgi->text(), "26/06/2025");
    form.close();
}

TEST_F(VacationForms, TheFormCalculatesAndShowsTheItemsOrRefusesWithItsMessage) {
    funcionario(1);
    bancada(1);
    numeroperiodo = 1;
    Tfcalcfer form;
    form.show();
    // No start: the message, nothing written.
    form.comando("calcularnormais")->trigger();
    EXPECT_EQ(mensagens.texts("information").value(0).toStdString(),
              "Informe o Inicio das Férias do Funcionário");
    EXPECT_EQ(escalar("select count(*) from fergozo where fercod=1"), "0");
    // 30 days from 1 June.
    mensagens.clear();
    form.vfunig->setText("01/06/2025");
    form.iniciosaiu();
    // "1.5" is no amount: refused with its caption, nothing written (it had gone out as 0).
    form.mediadecimoinformada->setText("1.5");
    form.calcular->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Média 13º Informada"});
    EXPECT_EQ(escalar("select count(*) from fergozo where fercod=1"), "0");
    mensagens.clear();
    form.mediadecimoinformada->setValor(Money());
    form.calcular->click();
    EXPECT_TRUE(mensagens.texts("information").isEmpty()) << mensagens.texts().join("|").toStdString();
    EXPECT_EQ(escalar("select count(*) from fergozo where fercod=1"), "1");
    ASSERT_FALSE(form.calculos->isEmpty());
    EXPECT_TRUE(form.calculos->locate("calpro", {9}));
    EXPECT_EQ(form.calculos->field("calval").asMoney(), m("3000"));
    // The payment date proposed for 1 June (a Sunday: 30 May, Friday) went with the calculation.
    EXPECT_EQ(escalar("select cfrpag from fergozo where fercod=1"), "2025-05-30");
    form.close();
}

// Ctrl+D opens the worker registry on the competence's snapshot, offered only for a worker whose row is of
// another month.
TEST_F(VacationForms, CtrlDOpensTheWorkerRegistryOfAWorkerOfAnotherMonth) {
    funcionario(1);
    funcionario(2);
    db.exec("update fun set funafp=1");
    db.exec("update fun set funmac='2025-05-01' where funcod=2");
    int aberto = -1;
    bool mensal = false;
    definirabrircadastrodotrabalhador([&](QWidget*) {
        aberto = atual().codigoselecionado;
        mensal = atual().cadastromensal;
    });
    Tfselfer bancada;
    bancada.show();
    EXPECT_TRUE(bancada.comando("localizar")->isEnabled());
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {1}));
    EXPECT_FALSE(bancada.comando("cadastro")->isEnabled()); // funmac is June 2025, the competence
    ASSERT_TRUE(dm2->funcionarios.locate("funcod", {2}));
    ASSERT_TRUE(bancada.comando("cadastro")->isEnabled());
    bancada.comando("cadastro")->trigger();
    EXPECT_EQ(aberto, 2);
    EXPECT_TRUE(mensal);
    EXPECT_EQ(dm2->funcionarios.field("funcod").asInteger(), 2);
    definirabrircadastrodotrabalhador({});
}

TEST_F(VacationForms, TheMenuItemOpensTheWorkbench) {
    funcionario(1);
    registrarmoduloscalculo();
    ASSERT_TRUE(moduloRegistrado("menuferias"));
    atual().tipodecalculo = 3;
    atual().modulochamador = 3;
    QString legenda;
    {
        ModalDriver driver([&legenda](QWidget* w) {
            auto* bancada = qobject_cast<Tfselfer*>(w);
            ASSERT_NE(bancada, nullptr);
            legenda = bancada->windowTitle();
            bancada->reject();
        });
        EXPECT_TRUE(abrirModuloDoItem("menuferias"));
        EXPECT_TRUE(driver.acted());
    }
    EXPECT_EQ(legenda.toStdString(), "   CÁLCULO DE FÉRIAS");
    EXPECT_EQ(fselfer, nullptr);
}

// F6 lists the workers of the cost centre chosen in the registry search: those whose account starts with
// the centre's; Ctrl+F2 then lists the dismissed workers of every centre again.
TEST_F(VacationForms, F6ListsTheWorkersOfTheChosenCostCentre) {
    atual().planocentro = 5;
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (5, 1, '1', 'RAIZ')");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (5, 2, '1.001.001', 'PRODUCAO')");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (5, 3, '1.002.001', 'VENDAS')");
    for (int cod : {1, 2, 3})
        funcionario(cod);
    db.exec("update fun set funafp=1");
    db.exec("update fun set functa='1.002.001' where funcod in (1, 3)");
    db.exec("update fun set functa='1.001.001' where funcod=2");
    Tfselfer bancada;
    bancada.show();
    EXPECT_TRUE(bancada.comando("centro")->isEnabled());
    auto listados = [] {
        QList<int> r;
        for (dm2->funcionarios.first(); !dm2->funcionarios.eof(); dm2->funcionarios.next())
            r << int(dm2->funcionarios.field("funcod").asInteger());
        std::sort(r.begin(), r.end());
        return r;
    };
    EXPECT_EQ(listados(), (QList<int>{1, 2, 3}));
    auto centro = [&](const char* texto) {
        responderpesquisa([&] { bancada.comando("centro")->trigger(); }, texto);
    };
    centro("VENDAS");
    EXPECT_EQ(listados(), (QList<int>{1, 3}));
    // A search left with Esc keeps the list as it is.
    centro(nullptr);
    EXPECT_EQ(listados(), (QList<int>{1, 3}));
    centro("PRODUCAO");
    EXPECT_EQ(listados(), (QList<int>{2}));
    // The dismissed workers are listed from every centre.
    db.exec("update fun set funcon=99 where funcod=3");
    bancada.comando("desligados")->trigger();
    EXPECT_EQ(listados(), (QList<int>{3}));
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("|").toStdString();
    bancada.close();
}

// Ctrl+B opens the tax tables of the competence, from the workbench and from the calculation form.
TEST_F(VacationForms, CtrlBOpensTheTaxTablesFromTheWorkbenchAndTheForm) {
    funcionario(1);
    db.exec("update fun set funafp=1");
    auto abreastabelas = [](QAction* acao) {
        QString legenda;
        ModalDriver driver([&legenda](QWidget* w) {
            auto* tabelas = qobject_cast<Tfirfins*>(w);
            ASSERT_NE(tabelas, nullptr);
            legenda = tabelas->windowTitle();
            tabelas->reject();
        });
        ASSERT_TRUE(acao->isEnabled());
        EXPECT_EQ(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        acao->trigger();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(legenda.toStdString(), "TABELAS DE IMPOSTO DE RENDA E INSS (JUNHO/2025)");
        EXPECT_EQ(firfins, nullptr);
    };
    {
        Tfselfer bancada;
        bancada.show();
        abreastabelas(bancada.comando("tabelairf"));
        bancada.close();
    }
    bancada(1);
    numeroperiodo = 1;
    Tfcalcfer form;
    form.show();
    abreastabelas(form.comando("tabeladeirf"));
    form.close();
}

// The workbench reads the public-servant reference of the installation's ini file when it loads its
// establishment: the documents carry it only where the establishment is of the configured municipality.
TEST_F(VacationForms, ThePublicServantDocumentsFollowTheEstablishmentsMunicipality) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile ini(pasta.filePath("remvo7400demo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        "[servidorpublico]\nMunicipio=3509502\nLinha1=REGIME\nLinha2=LEI\nLinha3=CAPITULO\nLinha4=ARTIGO\n");
    ini.close();
    definirPastaPrograma(pasta.path());
    funcionario(1);
    for (const auto& [municipio, servidor] : {std::pair{"3509502", true}, std::pair{"3550308", false}}) {
        SCOPED_TRACE(municipio);
        db.exec(QString("update emp set empmun='%1' where empcod=1").arg(municipio));
        dm->empresas.close();
        documentosservidor = !servidor;
        Tfselfer bancada;
        bancada.show();
        EXPECT_EQ(documentosservidor, servidor);
        EXPECT_EQ(referenciadoservidor.linhas, (QStringList{"REGIME", "LEI", "CAPITULO", "ARTIGO"}));
        bancada.close();
    }
    definirPastaPrograma(QString());
    referenciadoservidor = ReferenciaDoServidor{};
    documentosservidor = false;
}

// The cost-centre, position and salary control opens for the list's worker of kinds 0, 7 and 8 only, with that
// worker selected; other kinds open nothing.
TEST_F(VacationForms, TheCostCentreControlOpensForWorkersOfKinds0_7And8Only) {
    funcionario(1);
    int aberto = -1;
    registrarModulo("controlececasa", [&aberto] { aberto = atual().codigoselecionado; });
    const struct {
        int tipo;
        bool abre;
    } casos[] = {{0, true}, {7, true}, {8, true}, {1, false}, {4, false}};
    for (const auto& c : casos) {
        db.exec(QString("update fun set funtfu=%1 where funcod=1").arg(c.tipo));
        Dataset lista(dm->zco);
        lista.setSql("select funcod, funtfu from fun where funcod=1");
        lista.open();
        aberto = -1;
        atual().codigoselecionado = 0;
        EXPECT_EQ(abrircontrolececasa(lista), c.abre) << c.tipo;
        EXPECT_EQ(aberto, c.abre ? 1 : -1) << c.tipo;
        lista.close();
        dm->zco.endRead();
    }
    limparModulos();
}

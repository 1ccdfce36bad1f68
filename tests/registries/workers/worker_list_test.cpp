// The worker list offscreen: its caption by kind, the active and dismissed lists, the red rows, the
// refusals of alter and delete, the logical deletion and the rectification, each question answered by
// the scripted message service.
#include "registries/workers/worker_list.h"

#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "registries/workers/worker_form_hook.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class WorkerList : public RegistryFormTest {
protected:
    QList<int> abertos; // codigoselecionado each time the registry form was opened

    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().loginusuario = "ANA";
        atual().podealterarfuncionario = true;
        definirabrircadastrodotrabalhador([this](QWidget*) {
            abertos << atual().codigoselecionado;
            EXPECT_FALSE(atual().cadastromensal);
        });
    }
    void TearDown() override {
        definirabrircadastrodotrabalhador(nullptr);
        limparModulos();
        RegistryFormTest::TearDown();
    }

    // A worker of establishment 21 of employer 3, registered in the competence.
    void trabalhador(int cod, const QString& nome, int tipo, int funcon, int funftr = 0, int enviado = 0) {
        Worker(21, cod)
            .employer(3)
            .name(nome)
            .kind(tipo)
            .set("funcon", funcon)
            .set("funftr", funftr)
            .set("enviado", enviado)
            .set("cateso", "101")
            .set("protocolo", "1.2.202403.0000001")
            .set("id", "ID1112223330000002024030112000000001")
            .set("funmac", QDate(2024, 3, 1))
            .insert(db);
    }

    std::unique_ptr<Tfseltrab> lista(int tipo) {
        atual().tipotrabalhador = tipo;
        auto f = std::make_unique<Tfseltrab>();
        f->show();
        processar();
        return f;
    }

    static QStringList nomes(const Tfseltrab& f) {
        QStringList n;
        for (int i = 0; i < f.lista.recordCount(); ++i)
            n << f.lista.value(i, f.lista.columnIndex("funnom")).toString();
        return n;
    }

    static void posicionar(Tfseltrab& f, int funcod) { ASSERT_TRUE(f.lista.locate("funcod", {funcod})); }
};

TEST_F(WorkerList, TheCaptionFollowsTheKind) {
    const struct {
        int tipo;
        const char* legenda;
    } casos[] = {
        {0, "   CADASTRO DE TRABALHADORES"},           {1, "   CADASTRO DE DIRETORES"},
        {2, "   CADASTRO DE TRABALHADORES DOMÉSTICOS"}, {3, "   CADASTRO DE TRABALHADORES AVULSOS"},
        {4, "   CADASTRO DE TRABALHADORES AUTONOMOS"},  {5, "   CADASTRO DE TRANSPORTADORES AUTONOMOS"},
        {6, "   CADASTRO DE ESTAGIÁRIOS"},              {7, "   CADASTRO DE PROFESSORES"},
        {8, "   CADASTRO DE SERVIDORES PÚBLICOS"},      {9, "   CADASTRO DE TRABALHADORES"},
    };
    for (const auto& c : casos) {
        auto f = lista(c.tipo);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.legenda)) << c.tipo;
    }
}

// The active list holds the kind's workers up to condition 83; F2 from one of them shows the dismissed
// workers (above 83) of every kind, and F2 from a dismissed worker the active list again. Conditions
// 83, 95 and 99 are red.
TEST_F(WorkerList, F2SwitchesBetweenTheActiveAndTheDismissedListsAndTerminationsAreRed) {
    trabalhador(1, "ANA", 0, 0);
    trabalhador(2, "BRUNO", 0, 83);
    trabalhador(3, "CARLA", 1, 0);
    trabalhador(4, "DANIEL", 0, 99);
    trabalhador(5, "EDUARDA", 3, 95);
    auto f = lista(0);
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BRUNO"}));
    EXPECT_EQ(cordalinha(f->lista, 0), QColor(0, 0, 128));
    EXPECT_EQ(cordalinha(f->lista, 1), QColor(Qt::red));

    posicionar(*f, 2); // condition 83 still belongs to the active list
    f->inverter->trigger();
    EXPECT_EQ(f->listaatual(), ListaDeTrabalhadores::Desligados);
    EXPECT_EQ(nomes(*f), QStringList({"DANIEL", "EDUARDA"}));
    EXPECT_EQ(cordalinha(f->lista, 0), QColor(Qt::red));
    EXPECT_EQ(cordalinha(f->lista, 1), QColor(Qt::red));

    f->inverter->trigger();
    EXPECT_EQ(f->listaatual(), ListaDeTrabalhadores::Ativos);
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BRUNO"}));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

// An empty list: every command on a worker asks for a registration; F2 keeps the active list; the
// protocol query asks for the sending first; the rectification asks for workers.
// A click on a title orders the list by that column; from the name on, workers alike in the column
// follow their names, whatever order an earlier click left them in. The two eSocial columns order by
// their field alone.
TEST_F(WorkerList, TitlesOrderTheListByTheirColumnAndThenByName) {
    Worker(21, 1).employer(3).name("ANA").set("funmat", "000003").set("funcao", "VENDEDOR").set("arqdig", 1)
        .set("funmac", QDate(2024, 3, 1)).insert(db);
    Worker(21, 2).employer(3).name("BRUNO").set("funmat", "000001").set("funcao", "VENDEDOR").set("arqdig", 2)
        .set("funmac", QDate(2024, 3, 1)).insert(db);
    Worker(21, 3).employer(3).name("CARLA").set("funmat", "000002").set("funcao", "CAIXA").set("arqdig", 1)
        .set("funmac", QDate(2024, 3, 1)).insert(db);
    auto f = lista(0);
    ASSERT_EQ(nomes(*f), QStringList({"ANA", "BRUNO", "CARLA"}));
    QHeaderView* titulos = f->grid->horizontalHeader();

    emit titulos->sectionClicked(3); // FUNMAT
    EXPECT_EQ(nomes(*f), QStringList({"BRUNO", "CARLA", "ANA"}));
    emit titulos->sectionClicked(6); // FUNCAO: the two salesmen by name, not by registration
    EXPECT_EQ(nomes(*f), QStringList({"CARLA", "ANA", "BRUNO"}));
    emit titulos->sectionClicked(6); // reversed: the salesmen first, still by name
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BRUNO", "CARLA"}));

    emit titulos->sectionClicked(3); // FUNMAT again
    emit titulos->sectionClicked(1); // ARQDIG alone: the rows alike keep the order they had
    EXPECT_EQ(nomes(*f), QStringList({"CARLA", "ANA", "BRUNO"}));
}

TEST_F(WorkerList, AnEmptyListAsksForRegistrations) {
    trabalhador(4, "DANIEL", 0, 99); // dismissed: not in the active list
    auto f = lista(0);
    ASSERT_EQ(f->lista.recordCount(), 0);
    f->alterar->trigger();
    f->excluir->trigger();
    f->protocolo->trigger();
    f->retificar->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"É Necessário Efetuar Cadastros", "É Necessário Efetuar Cadastros",
                           "Ops, Tem Que Enviar Primeiro Para Depois Consultar Protocolo OK!!!",
                           "É Necessário Cadastrar Trabalhadores"}));
    f->inverter->trigger();
    EXPECT_EQ(f->listaatual(), ListaDeTrabalhadores::Ativos);
    EXPECT_TRUE(abertos.isEmpty());
    // The sub-registers whose forms exist ask for a worker; the cost aid does nothing. The others
    // wait for their forms.
    mensagens.clear();
    for (QAction* a : f->subcadastros)
        if (QStringList{"dependentes", "afastamentos", "ferias"}.contains(a->objectName()))
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : f->subcadastros) {
        if (!a->isEnabled()) continue;
        a->trigger();
        const QStringList esperado =
            a->objectName() == "ajudadecustos" ? QStringList() : QStringList({"É Necessário Efetuar Cadastros"});
        EXPECT_EQ(mensagens.texts(), esperado) << a->text().toStdString();
        mensagens.clear();
    }
}

TEST_F(WorkerList, AlterRefusesTransfersAndUsersWithoutTheRightAndAsksForATerminationInProgress) {
    trabalhador(1, "ANA", 0, 7);
    trabalhador(2, "BRUNO", 0, 0, 1);
    trabalhador(3, "CARLA", 0, 0);
    trabalhador(4, "DANIEL", 0, 83);
    auto f = lista(0);
    const struct {
        int cod;
        bool direito;
        const char* mensagem;
    } recusas[] = {
        {1, true, "Funcionario Com Processo de Transferencia (7-Origem), Acesso Negado"},
        {2, true, "Funcionario Com Processo de Transferencia (1-Origem), Acesso Negado"},
        {3, false, "Alteração Bloqueada Para ANA"},
    };
    for (const auto& r : recusas) {
        mensagens.clear();
        atual().podealterarfuncionario = r.direito;
        posicionar(*f, r.cod);
        f->alterar->trigger();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(r.mensagem)}) << r.cod;
    }
    EXPECT_TRUE(abertos.isEmpty());

    atual().podealterarfuncionario = true;
    mensagens.clear();
    posicionar(*f, 4);
    mensagens.answerNo();
    f->alterar->trigger();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    EXPECT_TRUE(mensagens.shown().front().text.startsWith("Trabalhador em Desligamento"));
    EXPECT_TRUE(abertos.isEmpty());
    mensagens.answerYes();
    f->alterar->trigger();
    posicionar(*f, 3);
    f->alterar->trigger();
    EXPECT_EQ(abertos, QList<int>({4, 3}));
    EXPECT_EQ(f->lista.field("funcod").asInteger(), 3); // the refresh keeps the worker
}

TEST_F(WorkerList, InsertOpensTheFormForANewWorkerAndFindsItAfterwards) {
    trabalhador(1, "ANA", 0, 0);
    auto f = lista(0);
    definirabrircadastrodotrabalhador([this](QWidget*) {
        abertos << atual().codigoselecionado;
        trabalhador(9, "ZECA", 0, 0);
        atual().codigoselecionado = 9; // the form leaves the saved worker's code
    });
    f->inserir->trigger();
    EXPECT_EQ(abertos, QList<int>({0}));
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "ZECA"}));
    EXPECT_EQ(f->lista.field("funcod").asInteger(), 9);
}

// Delete refuses a termination or dismissal and a transfer; otherwise, after No as the default, only the
// live row is marked with ativo 9 and funtat 1, and it leaves the list.
TEST_F(WorkerList, DeleteRefusesTerminationsAndTransfersAndMarksTheRowOtherwise) {
    trabalhador(1, "ANA", 0, 83);
    trabalhador(2, "BRUNO", 0, 0, 1);
    trabalhador(3, "CARLA", 0, 7);
    auto f = lista(0);
    posicionar(*f, 1);
    f->excluir->trigger();
    posicionar(*f, 2);
    f->excluir->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Trabalhador em Desligamento ou Desligado, Não Será Possível Excluir",
                           "Trabalhador tem Processo de Transferência, Não Será Possível Excluir"}));

    mensagens.clear();
    posicionar(*f, 3); // condition 7 without a transfer mark can be deleted
    mensagens.answerNo();
    f->excluir->trigger();
    EXPECT_EQ(db.scalar("select ativo from fun where funcod=3"), "1");
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    EXPECT_EQ(mensagens.shown().front().text,
              QString("Não Será Possível Restaurar os Dados do Trabalhador\n\n"
                      "CONFIRMA PROSSEGUIR COM A EXCLUSÃO DO TRABALHADOR SELECIONADO?"));
    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(db.scalar("select ativo || '/' || funtat from fun where funcod=3"), "9/1");
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BRUNO"}));
}

TEST_F(WorkerList, TheRectificationIsCreatedOfferedForCancellationWhileQueuedAndCreatedAgain) {
    trabalhador(1, "ANA", 0, 0, 0, 0);
    trabalhador(2, "BRUNO", 0, 83, 0, 1);
    trabalhador(3, "CARLA", 0, 0, 0, 1);
    auto f = lista(0);
    posicionar(*f, 1);
    f->retificar->trigger();
    posicionar(*f, 2);
    f->retificar->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({"O Trabalhador Ainda Não Foi Enviado ao Ambiente do ESocial OK!!!",
                                              "A Condição do Trabalhador Não Permite Retificação"}));

    mensagens.clear();
    posicionar(*f, 3);
    mensagens.answerYes();
    f->retificar->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Não Será Possível Retroceder a Retificação do Trabalhador\n\n"
                           "CONFIRMA PROSSEGUIR COM A RETIFICAÇÃO DO TRABALHADOR SELECIONADO?",
                           "Retificação Criada Com Sucesso, Enviar o Evento S-2200 Disponível"}));
    EXPECT_EQ(db.scalar("select empreg || '/' || meseano || '/' || codigo || '/' || cateso || '/' || ativo "
                        "from retif"),
              "3/2024-03-01/3/101/1");

    // Its event waits in the queue: the command offers only the cancellation.
    db.exec("insert into esocial (sequencia, tabela, codigo1, codigo2, cadastro, enviado) "
            "values (1, 'S2200', 3, 3, 39, 0)");
    mensagens.clear();
    mensagens.answerYes();
    f->retificar->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({"DESEJA CANCELAR A RETIFICAÇÃO JÁ INFORMADA?"}));
    EXPECT_EQ(db.scalar("select ativo from retif"), "9");

    // Cancelled: the next request opens a new rectification.
    mensagens.clear();
    mensagens.answerYes();
    f->retificar->trigger();
    EXPECT_TRUE(mensagens.saw("Retificação Criada Com Sucesso, Enviar o Evento S-2200 Disponível"));
    EXPECT_EQ(db.scalar("select count(*) from retif where ativo=1"), "1");
    EXPECT_EQ(db.scalar("select count(*) from retif where ativo=9"), "1");
}

TEST_F(WorkerList, AFailedRectificationIsRolledBackAndShownWithTheRegistrysUnit) {
    trabalhador(3, "CARLA", 0, 0, 0, 1);
    auto f = lista(0);
    falharGravacao("retif");
    mensagens.answerYes();
    f->retificar->trigger();
    EXPECT_EQ(erros("ucadtrab"), 1);
    EXPECT_FALSE(mensagens.saw("Retificação Criada Com Sucesso, Enviar o Evento S-2200 Disponível"));
    EXPECT_EQ(db.scalar("select count(*) from retif"), "0");
    EXPECT_FALSE(tdm.zco.inTransaction());
}

TEST_F(WorkerList, TheProtocolOfASentWorkerGoesToTheClipboardAndTheScreen) {
    trabalhador(3, "CARLA", 0, 0, 0, 1);
    auto f = lista(0);
    f->protocolo->trigger();
    const QString clipboard = QApplication::clipboard()->text();
    EXPECT_TRUE(clipboard.startsWith("TRABALHADOR(a): CARLA\r\rPROTOCOLO.....: 1.2.202403.0000001\r\r"));
    EXPECT_TRUE(clipboard.endsWith("IDENTIFICACAO.: ID1112223330000002024030112000000001"));
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().front().endsWith("Na Área de Transferência, Utilize [CTRL+V]"));
}

// Dependents, leaves and vacation periods open their forms for the selected worker; a worker in
// termination is asked the leaving question first, and No opens nothing.
TEST_F(WorkerList, TheSubRegistersOpenTheirFormsForTheSelectedWorker) {
    trabalhador(2, "BRUNO", 0, 0);
    trabalhador(4, "DANIEL", 0, 83);
    auto f = lista(0);
    auto comando = [&](const QString& nome) {
        for (QAction* a : f->subcadastros)
            if (a->objectName() == nome) return a;
        return static_cast<QAction*>(nullptr);
    };
    const struct {
        const char* nome;
        const char* legenda;
    } casos[] = {{"dependentes", "   CONTROLE DE DEPENDENTES   (BRUNO)"},
                 {"afastamentos", "   CONTROLE DE AFASTAMENTOS   (BRUNO)"},
                 {"ferias", "   CONTROLE DE FÉRIAS   (BRUNO)"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        posicionar(*f, 2);
        QString aberta;
        {
            ModalDriver driver([&](QWidget* w) {
                aberta = w->windowTitle();
                qobject_cast<QDialog*>(w)->reject();
            });
            comando(c.nome)->trigger();
            EXPECT_TRUE(driver.acted());
        }
        EXPECT_EQ(aberta, QString::fromUtf8(c.legenda));
        EXPECT_EQ(atual().codigoselecionado, 2);

        mensagens.clear();
        posicionar(*f, 4);
        mensagens.answerNo();
        ModalDriver nenhum([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        comando(c.nome)->trigger();
        EXPECT_FALSE(nenhum.acted());
        ASSERT_EQ(mensagens.shown().size(), 1);
        EXPECT_TRUE(mensagens.shown().front().text.startsWith("Trabalhador em Desligamento"));
    }
}

// The nine worker items of the main menu open the list behind the module guard.
TEST_F(WorkerList, TheNineWorkerItemsAreRegisteredBehindTheGuard) {
    limparModulos();
    registrarModulosDoMenu();
    atual().empresaatual = 0;
    for (const char* item : {"cadastrofuncionarios", "cadastrodiretores", "domesticos", "avulsos", "autonomos",
                             "transportadores", "estagiarios", "cadastroprofessores", "cadastroservidor"}) {
        SCOPED_TRACE(item);
        mensagens.clear();
        EXPECT_TRUE(abrirModuloDoItem(item));
        EXPECT_EQ(mensagens.texts(), QStringList({"Pressione [F7] Para Selecionar Uma Empresa"}));
    }
}

// The sub-registers of alimony, contracts, acts, plan, loans, history, exams, unhealthy conditions,
// cost aid and termination data: their refusals, and the question of a termination in progress asked
// only by those that change the worker's data.
TEST_F(WorkerList, TheSubRegistersRefuseWhatTheirWorkerCannotHave) {
    trabalhador(1, "ANA", 0, 82);
    auto f = lista(0);
    posicionar(*f, 1);
    auto comando = [&](const char* nome) {
        for (QAction* a : f->subcadastros)
            if (a->objectName() == nome) return a;
        return static_cast<QAction*>(nullptr);
    };
    for (const char* nome : {"contratos", "pensao", "historico", "toxicologicos", "atos", "ajudadecustos",
                             "beneficios", "assistenciamedica", "consignado", "insalubridade", "desligamento"}) {
        ASSERT_NE(comando(nome), nullptr) << nome;
        EXPECT_TRUE(comando(nome)->isEnabled()) << nome;
    }
    comando("contratos")->trigger();
    comando("beneficios")->trigger();
    comando("desligamento")->trigger();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Permitido Somente Para Professôres", "Permitido Somente Para Servidores Públicos Com Regime Próprio",
                           "Trabalhador Não Encontra-se em Desligamento ou Desligado ou Transferido"}));
    EXPECT_EQ(recusabeneficios(8, 1, 0),
              QString("Habilite a Opção de \"Recebimento de Benefício Previdenciário\" no Cadastro do Servidor"));
    EXPECT_EQ(recusabeneficios(8, 1, 1), "");
    EXPECT_EQ(recusacontratos(7), "");
    EXPECT_EQ(recusadesligamento(83), "");
}

TEST_F(WorkerList, ATerminationInProgressAsksBeforeAlimonyButNotBeforeTheHistory) {
    trabalhador(2, "BRUNO", 0, 83);
    auto f = lista(0);
    posicionar(*f, 2);
    QAction* pensao = nullptr;
    QAction* historico = nullptr;
    for (QAction* a : f->subcadastros) {
        if (a->objectName() == "pensao") pensao = a;
        if (a->objectName() == "historico") historico = a;
    }
    mensagens.answerNo();
    pensao->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({perguntadesligamento()}));
    // The history opens at once: it is closed as soon as it shows.
    mensagens.clear();
    atual().codigoselecionado = 0;
    QString aberto;
    QTimer::singleShot(0, [&] {
        if (auto* w = QApplication::activeModalWidget()) {
            aberto = w->objectName();
            w->close();
        }
    });
    historico->trigger();
    EXPECT_EQ(aberto, "fcadhist");
    EXPECT_EQ(atual().codigoselecionado, 2);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

} // namespace

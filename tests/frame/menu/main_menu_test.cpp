// The main menu as the user meets it: the window's menu bar and tree, the handlers, the guard.
#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_document.h"
#include "frame/core/ini_file.h"
#include "frame/menu/desktop_programs.h"
#include "frame/menu/main_menu.h"
#include "tests/frame/menu/url_recorder.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

// Guarded items show this text when no establishment is selected. The tests compare whole
// messages, so it must match the menu's wording letter for letter.
const QString semEmpresa = "Pressione [F7] Para Selecionar Uma Empresa";

// What a module found in the current values when it was opened.
struct Visto {
    // registrar fills this struct by position. A field moved or inserted here must move there too,
    // since swapped ints would still compile and the checks would read the wrong value.
    QString item;
    int tipodecalculo = 0;
    int modulochamador = 0;
    int tipotrabalhador = 0;
    int codigoselecionado = 0;
    int tipotransferencia = 0;
    int arquivocompetencia = 0;
    QString documentoeditor;
    QString separador;
};

// Each test registers stub modules, opens the window, chooses items by name and then looks at two
// records: vistos, what the stubs saw as they opened, and mensagens, what the user was told. The
// current values, the module registry and dm outlive a test, so they are reset on both sides of
// it.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        limparModulos();
        // The connection is opened before dm points to it, so that code reaching the database
        // through dm finds it ready.
        tdm.zco.open(db.settings());
        dm = &tdm;
        ValoresAtuais& v = atual();
        // MenuColoursChooseBarTreeOrBoth updates the usuarios row with id 2, so this number and
        // that statement must stay in step.
        v.usuarioatual = 2;
        v.loginusuario = "SUPERVISOR";
        v.tipousuario = 2;
        // Other tests lean on this month: the profit-sharing rows are dated around it, and the
        // financial record test expects a text ending in "/2026".
        v.competenciaatual = QDate(2026, 3, 1);
        // Taken from the locale the test runs under instead of assuming a comma, so the comparison
        // after an eSocial event holds on any machine.
        separadorOriginal = QLocale().decimalPoint();
    }

    void TearDown() override {
        // The window goes first, while dm and the registered modules it may still use are in
        // place.
        janela.reset();
        dm = nullptr;
        // The stubs hold a pointer to this fixture, so they must leave the registry before the
        // fixture is destroyed.
        limparModulos();
        limparValoresAtuais();
    }

    // A stub module for every item of the menu that opens one, recording what it saw.
    void registrarTodos() {
        // Call this before abrirJanela: an item whose module is not registered when the window is
        // built starts out disabled, and choosing it would do nothing.
        for (const ItemDoMenu& item : itensDoMenuPrincipal())
            if (item.acao == AcaoDoItem::Modulo) registrar(item.nome);
    }

    // Tests may register a name a second time and expect the later stub to run, as the eSocial
    // test does to make one module fail. The optional depois plays the part of a module that
    // changes the current values or throws.
    void registrar(const QString& nome, std::function<void()> depois = {}) {
        registrarModulo(nome, [this, nome, depois] {
            const ValoresAtuais& v = atual();
            // The record is taken before depois runs, so it shows what the handler prepared, never
            // what the stub itself changed. It is kept even when depois throws.
            vistos.push_back({nome, v.tipodecalculo, v.modulochamador, v.tipotrabalhador, v.codigoselecionado,
                              v.tipotransferencia, v.arquivocompetencia, v.documentoeditor,
                              QLocale().decimalPoint()});
            if (depois) depois();
        });
    }

    // The fixture keeps ownership. The reference is good until TearDown or until the next call,
    // which replaces the window.
    Tfprincip& abrirJanela() {
        janela = std::make_unique<Tfprincip>();
        return *janela;
    }

    // Test data written through the program's own connection, so that its next reads see it.
    void gravar(const QString& sql) {
        Dataset q(tdm.zco);
        q.setSql(sql);
        q.exec();
        tdm.zco.commit();
    }

    // Looks the action up by object name, which is the item's name in the table. It gives null
    // when there is none, and the window must already be open.
    QAction* acao(const QString& nome) const { return janela->findChild<QAction*>(nome); }

    // trigger runs the handler before it returns, and processEvents then delivers what the handler
    // queued. Qt ignores trigger on a disabled action, so such an item simply leaves vistos
    // unchanged. The ASSERT leaves only this helper, not the test that called it.
    void escolher(const QString& nome) {
        QAction* a = acao(nome);
        ASSERT_NE(a, nullptr) << nome.toStdString();
        a->trigger();
        QCoreApplication::processEvents();
    }

    // Flattens the tree, each parent before its children, into the captions of column 0. Callers
    // look for captions, so nesting is not checked here.
    QStringList nosDaArvore() const {
        QStringList nos;
        // A std::function and not a plain auto lambda, because the body has to call itself by
        // name.
        std::function<void(QTreeWidgetItem*)> visitar = [&](QTreeWidgetItem* no) {
            nos << no->text(0);
            for (int i = 0; i < no->childCount(); ++i)
                visitar(no->child(i));
        };
        for (int i = 0; i < janela->treemenu->topLevelItemCount(); ++i)
            visitar(janela->treemenu->topLevelItem(i));
        return nos;
    }

    // Members are destroyed in reverse order, so tdm, which holds the connection, goes before the
    // database it was opened on.
    TempDatabase db;
    Tdm tdm;
    // Messages pile up over a test. Steps that compare the whole list call clear first.
    ScriptedMessages mensagens;
    std::unique_ptr<Tfprincip> janela;
    std::vector<Visto> vistos;
    QString separadorOriginal;
};

} // namespace

TEST_F(MainMenu, TheBarIsBuiltFromTheTable) {
    registrarTodos();
    Tfprincip& j = abrirJanela();
    // Every menu holds its items in the table's order, each named, captioned and keyed as its row.
    QHash<QString, QList<QAction*>> filhos;
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        SCOPED_TRACE(item.nome.toStdString());
        QAction* a = acao(item.nome);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), item.legenda);
        EXPECT_EQ(a->shortcut(), QKeySequence(item.atalho));
        EXPECT_EQ(a->isVisible(), item.visivel);
        // Only Submenu rows may own a menu; a module or command row that had one would fail here.
        EXPECT_EQ(a->menu() != nullptr, item.acao == AcaoDoItem::Submenu);
        if (item.acao == AcaoDoItem::Submenu) {
            // The submenu carries the same object name as its action, so the type given to
            // findChild decides which of the two is found.
            EXPECT_EQ(j.findChild<QMenu*>(item.nome), a->menu());
        }
        // Groups the actions under their parent's name, with the empty name standing for the bar
        // itself. Appending while walking the table keeps its order for the comparison below.
        filhos[item.pai] << a;
    }
    for (auto it = filhos.cbegin(); it != filhos.cend(); ++it) {
        // Comparing whole lists of pointers checks order and completeness at once: an action in
        // the menu that has no row in the table, even a separator, makes the lists differ.
        const QList<QAction*> noMenu =
            it.key().isEmpty() ? j.MainMenu->actions() : acao(it.key())->menu()->actions();
        EXPECT_EQ(noMenu, it.value()) << it.key().toStdString();
    }
    // The keys work whether the bar or only the tree is shown.
    const QStringList teclas = {"F1",     "F2",     "F3",     "F4",      "F5",     "F6",
                                "F7",     "F8",     "F9",     "F10",     "F11",    "F12",
                                "Ctrl+F", "Ctrl+D", "Ctrl+O", "Ctrl+U",  "Ctrl+A", "Ctrl+T",
                                "Ctrl+E", "Ctrl+P", "Ctrl+S", "Alt+F11", "Alt+F12"};
    QStringList daJanela;
    // The window's own action list is read, not the bar's, because a shortcut attached to the
    // window still works when the bar is hidden. PortableText keeps the key names the same under
    // every language.
    for (QAction* a : j.actions())
        daJanela << a->shortcut().toString(QKeySequence::PortableText);
    for (const QString& t : teclas)
        EXPECT_EQ(daJanela.count(t), 1) << t.toStdString();
}

TEST_F(MainMenu, HandlersSetTheirValuesBeforeTheModuleOpens) {
    registrarTodos();
    abrirJanela();
    // With an establishment selected the guard lets every case through, so what is tested is only
    // the values.
    atual().empresaatual = 1;
    // A -1 means the handler must leave that value as it found it. Zero cannot serve as the mark,
    // because it is a real expected value, as in the row for cadastrofuncionarios.
    const struct {
        const char* item;
        int tipodecalculo, modulochamador, tipotrabalhador, tipotransferencia, arquivocompetencia;
    } casos[] = {
        {"menumensal", 1, 1, -1, -1, -1},
        {"menuquinzenal", 2, 2, -1, -1, -1},
        {"menuferias", 3, 3, -1, -1, -1},
        {"calculocoletivas", 3, 3, -1, -1, -1},
        {"menurescisaonormal", 4, 4, -1, -1, -1},
        {"menuprimeira", 5, 5, -1, -1, -1},
        {"menusegunda", 6, 6, -1, -1, -1},
        {"menurescisaocomplementar", 7, 7, -1, -1, -1},
        {"financeiramanual", -1, 32, -1, -1, -1},
        {"cadastrofuncionarios", -1, -1, 0, -1, -1},
        {"cadastrodiretores", -1, -1, 1, -1, -1},
        {"domesticos", -1, -1, 2, -1, -1},
        {"avulsos", -1, -1, 3, -1, -1},
        {"autonomos", -1, -1, 4, -1, -1},
        {"transportadores", -1, -1, 5, -1, -1},
        {"estagiarios", -1, -1, 6, -1, -1},
        {"cadastroprofessores", -1, -1, 7, -1, -1},
        {"cadastroservidor", -1, -1, 8, -1, -1},
        {"transferenciamesmogrupo", -1, -1, -1, 0, -1},
        {"transferenciaestabelecimentos", -1, -1, -1, 1, -1},
        {"gfip", -1, -1, -1, -1, 1},
        {"admitidosdemitidos", -1, -1, -1, -1, 2},
        {"segurodesemprego", -1, -1, -1, -1, 3},
        {"gfipcomplementar", -1, -1, -1, -1, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        // Leftovers of another item, so that each value must be set by this handler.
        ValoresAtuais& v = atual();
        // 99 is expected by no row, so a value that is still 99 was not touched. For menumensal
        // the stub must see 1 and 1 in the first two values and 99 in the other three.
        v.tipodecalculo = v.modulochamador = v.tipotrabalhador = v.tipotransferencia = v.arquivocompetencia =
            99;
        vistos.clear();
        escolher(c.item);
        ASSERT_EQ(vistos.size(), 1u);
        const Visto& visto = vistos.front();
        // The item must open the module registered under its own name, even where several items
        // set the same values, as menuferias and calculocoletivas do.
        EXPECT_EQ(visto.item, c.item);
        EXPECT_EQ(visto.tipodecalculo, c.tipodecalculo < 0 ? 99 : c.tipodecalculo);
        EXPECT_EQ(visto.modulochamador, c.modulochamador < 0 ? 99 : c.modulochamador);
        EXPECT_EQ(visto.tipotrabalhador, c.tipotrabalhador < 0 ? 99 : c.tipotrabalhador);
        EXPECT_EQ(visto.tipotransferencia, c.tipotransferencia < 0 ? 99 : c.tipotransferencia);
        EXPECT_EQ(visto.arquivocompetencia, c.arquivocompetencia < 0 ? 99 : c.arquivocompetencia);
    }
    EXPECT_FALSE(mensagens.saw(semEmpresa));

    // A selection left by earlier work must be back to 0 by the time this module opens.
    atual().codigoselecionado = 57;
    vistos.clear();
    escolher("controlecentrocargosalario");
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos.front().codigoselecionado, 0);
}

TEST_F(MainMenu, WithoutAnEstablishmentTheGuardRefusesAndTheValuesAreSetAllTheSame) {
    registrarTodos();
    abrirJanela();
    atual().tipodecalculo = 0;
    // SetUp left no establishment selected, so the guard refuses. The two values checked below
    // must have been written before it was asked.
    escolher("menumensal");
    EXPECT_TRUE(vistos.empty());
    EXPECT_EQ(mensagens.texts(), QStringList{semEmpresa});
    EXPECT_EQ(atual().tipodecalculo, 1);
    EXPECT_EQ(atual().modulochamador, 1);

    // Set after the guard: a refusal leaves it alone.
    atual().arquivocompetencia = 0;
    // This handler would set 3, as the table of the previous test shows, so a 0 afterwards proves
    // that it stopped at the guard.
    escolher("segurodesemprego");
    EXPECT_EQ(atual().arquivocompetencia, 0);

    // Every guarded item refuses and opens nothing.
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        if (!item.guarda) continue;
        SCOPED_TRACE(item.nome.toStdString());
        atual().usacontabilidade = true; // past the accounting layout check, which comes first
        mensagens.clear();
        escolher(item.nome);
        // vistos is not cleared in the loop: no item may add to it, so one that opened would make
        // every later pass fail as well.
        EXPECT_TRUE(vistos.empty());
        ASSERT_FALSE(mensagens.texts().isEmpty());
        // Only the first message is compared, because the expiry items add one of their own after
        // the guard's.
        EXPECT_EQ(mensagens.texts().front(), semEmpresa);
    }
}

TEST_F(MainMenu, ItemsWithoutTheGuardOpenWithoutAnEstablishment) {
    registrarTodos();
    abrirJanela();
    atual().empregadoratual = 3; // the establishments registry asks only for an employer
    for (const ItemDoMenu& item : itensDoMenuPrincipal()) {
        // Leaves out submenus and commands, which open no module, and guarded items, which would
        // refuse here.
        if (item.acao != AcaoDoItem::Modulo || item.guarda) continue;
        SCOPED_TRACE(item.nome.toStdString());
        vistos.clear();
        mensagens.clear();
        escolher(item.nome);
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos.front().item, item.nome);
        EXPECT_TRUE(mensagens.texts().isEmpty());
    }
}

TEST_F(MainMenu, ExpiryItemsAddTheirMessageToTheGuards) {
    registrarTodos();
    abrirJanela();
    for (const char* item : {"vctferias", "vctexperiencia"}) {
        mensagens.clear();
        escolher(item);
        // The list is compared in order: the guard's message comes first and the item's own
        // follows it.
        EXPECT_EQ(mensagens.texts(), QStringList({semEmpresa, mensagemCadastrosNecessarios})) << item;
    }
    EXPECT_TRUE(vistos.empty());
}

TEST_F(MainMenu, EstablishmentsRegistryNeedsAnEmployer) {
    registrarTodos();
    abrirJanela();
    escolher("cadastroempresas");
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Cadastrar e Selecionar Estabelecimentos"});
    EXPECT_TRUE(vistos.empty());
    mensagens.clear();
    // empresaatual stays unset, so the employer alone is enough for this item to open.
    atual().empregadoratual = 1;
    escolher("cadastroempresas");
    EXPECT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(MainMenu, ProfitSharingNeedsTheTableOfTheMonth) {
    registrarTodos();
    abrirJanela();
    atual().empresaatual = 4;
    // A table of another establishment and of another month does not count.
    gravar("insert into tabplr (plremp, plrmac, plrfxa) values (5, '2026-03-01', 1)");
    // Each of these two rows misses in a single column: the first has the right month but
    // establishment 5, the second has establishment 4 but February. A lookup that ignored either
    // column would let the item open.
    gravar("insert into tabplr (plremp, plrmac, plrfxa) values (4, '2026-02-01', 1)");
    escolher("calculoplr");
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Cadastrar a Tabela de PLR"});
    EXPECT_TRUE(vistos.empty());

    mensagens.clear();
    // Establishment and month both match the current values now, so the same choice goes through.
    gravar("insert into tabplr (plremp, plrmac, plrfxa) values (4, '2026-03-01', 1)");
    escolher("calculoplr");
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(MainMenu, AccountingExportNeedsALayoutOrASwitch) {
    registrarTodos();
    abrirJanela();
    const QString semLeiaute =
        "Arquivo de Lay-Out Não Configurado, Não Será Possível Gerar Arquivo de Exportação";
    atual().empresaatual = 4;
    gravar("insert into lco (lcoemp, lcoseq, lcopin) values (4, 1, 0)"); // a field without a position
    // A row for establishment 0 counts only while the single-layout switch is on, so for now it
    // must not help establishment 4.
    gravar("insert into lco (lcoemp, lcoseq, lcopin) values (0, 1, 1)"); // the shared layout
    escolher("arquivocontabil");
    EXPECT_EQ(mensagens.texts(), QStringList{semLeiaute});
    EXPECT_TRUE(vistos.empty());

    // The layout kept for all establishments.
    definirLeiauteContabilUnico([] { return true; });
    mensagens.clear();
    escolher("arquivocontabil");
    EXPECT_EQ(vistos.size(), 1u);
    // The switch is kept outside the fixture. Emptying it here also makes sure that the next
    // opening is owed to the establishment's own layout.
    definirLeiauteContabilUnico({});

    // The establishment's own layout.
    gravar("insert into lco (lcoemp, lcoseq, lcopin) values (4, 2, 10)");
    escolher("arquivocontabil");
    // vistos is not cleared in this test, so the expected size grows by one with each way of
    // getting through.
    EXPECT_EQ(vistos.size(), 2u);
    // Removes the shared and the own layout alike, so that each switch below has to open the item
    // by itself.
    gravar("delete from lco");

    // Either switch dispenses with the layout.
    atual().exportacaosemleiaute = true;
    escolher("arquivocontabil");
    EXPECT_EQ(vistos.size(), 3u);
    atual().exportacaosemleiaute = false;
    atual().usacontabilidade = true;
    escolher("arquivocontabil");
    EXPECT_EQ(vistos.size(), 4u);
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // The layout check comes before the guard.
    atual().usacontabilidade = false;
    atual().empresaatual = 0;
    escolher("arquivocontabil");
    // Layout and establishment are both missing now. Only the layout message appears, so the
    // handler stops there and never asks the guard.
    EXPECT_EQ(mensagens.texts(), QStringList{semLeiaute});
}

TEST_F(MainMenu, ESocialEventsRunWithADecimalPointAndTheEditorWithNoDocument) {
    registrarTodos();
    // The stub leaves a document behind, as an editor might, so that the last check of this test
    // can tell whether the handler drops it.
    registrar("editordetextos", [] { atual().documentoeditor = "/tmp/contrato.rtf"; });
    abrirJanela();
    atual().empresaatual = 1;
    for (const char* item :
         {"eventosiniciais", "eventosnaoperiodicos", "eventosperiodicos", "reenvioeconsulta"}) {
        vistos.clear();
        escolher(item);
        ASSERT_EQ(vistos.size(), 1u);
        // The three event items must open with "." as separator whatever the locale, while
        // reenvioeconsulta keeps the original one. The stub reads it during the call, and the next
        // check reads it after the return.
        EXPECT_EQ(vistos.front().separador,
                  QString(item) == "reenvioeconsulta" ? separadorOriginal : QString("."))
            << item;
        EXPECT_EQ(QLocale().decimalPoint(), separadorOriginal) << item;
    }

    // Also a module that fails gives the separator back.
    registrar("eventosperiodicos", [] { throw std::runtime_error("falha no evento"); });
    escolher("eventosperiodicos");
    EXPECT_EQ(QLocale().decimalPoint(), separadorOriginal);
    EXPECT_EQ(mensagens.texts("error"), QStringList{"falha no evento"});

    vistos.clear();
    // An old path must be gone before the editor opens, and the path set by the stub must be gone
    // after it returns. The two checks below cover one side each.
    atual().documentoeditor = "/tmp/antigo.rtf";
    escolher("editordetextos");
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(vistos.front().documentoeditor.isEmpty());
    EXPECT_TRUE(atual().documentoeditor.isEmpty());
}

TEST_F(MainMenu, FinancialRecordReloadsTheEstablishmentHoweverItEnds) {
    registrar("financeiramanual", [] { atual().competenciaatual = QDate(2025, 1, 1); });
    abrirJanela();
    // Guard refused: the current values are read again all the same.
    atual().competenciatexto.clear();
    escolher("financeiramanual");
    EXPECT_TRUE(vistos.empty());
    EXPECT_EQ(atual().modulochamador, 32);
    EXPECT_TRUE(atual().competenciatexto.endsWith("/2026")) << atual().competenciatexto.toStdString();

    // The module moved the competence: caption and status bar follow it.
    atual().empresaatual = 1;
    escolher("financeiramanual");
    // The stub moved the competence to January 2025 after its record was taken, so the new year in
    // the text can only come from a reload made once the module had returned.
    EXPECT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(atual().competenciatexto.endsWith("/2025")) << atual().competenciatexto.toStdString();
}

TEST_F(MainMenu, AnUnregisteredModuleLeavesItsItemDisabledAndOutOfTheTree) {
    // The only module registered in this test, so every other item that opens one has to start
    // disabled.
    registrar("cadastrodeturnos");
    Tfprincip& j = abrirJanela();
    EXPECT_TRUE(acao("cadastrodeturnos")->isEnabled());
    EXPECT_FALSE(acao("cadastrodesindicatos")->isEnabled());
    // Items that are not modules need no registration.
    for (const char* item : {"calculadora", "blocodenotas", "manualdeuso", "sairdosistema"})
        EXPECT_TRUE(acao(item)->isEnabled()) << item;

    // A permission "S" does not bring a missing module to life.
    aplicarpermissao(&j, "cadastrodesindicatos", "S");
    EXPECT_FALSE(acao("cadastrodesindicatos")->isEnabled());

    j.montarArvore();
    const QStringList nos = nosDaArvore();
    EXPECT_TRUE(nos.contains("TURNOS DE TRABALHO"));
    EXPECT_FALSE(nos.contains("SINDICATOS DE CLASSE"));
    EXPECT_TRUE(nos.contains("CALCULADORA"));
    // The caption is looked for with and without its "&" mark, so that the item cannot be in the
    // tree under the other spelling and go unnoticed.
    EXPECT_FALSE(nos.contains("A&TUALIZAR O BANCO DE DADOS"));
    EXPECT_FALSE(nos.contains("ATUALIZAR O BANCO DE DADOS"));

    // Triggered anyway (by name), it opens nothing and says nothing.
    executaritem("cadastrodesindicatos", JanelaDoMenu{});
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(MainMenu, APermissionNDisablesTheItemAndTakesItOutOfTheTree) {
    registrarTodos();
    gravar("insert into usuarios (usu_id, usu_login, usutipo) values (5, 'MARIA', 0)");
    gravar("insert into aem (aemcod, aememp) values (5, 1)");
    // usu_objeto holds the item's name and usu_permissao an S or an N. SINDICATOS DE CLASSE has no
    // row yet and must still be in the tree below.
    gravar("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
           "values (5, 1, 'cadastrodeturnos', 'S')");
    ValoresAtuais& v = atual();
    v.usuarioatual = 5;
    v.loginusuario = "MARIA";
    v.tipousuario = 0;
    v.empresaatual = 1;
    Tfprincip& j = abrirJanela();
    // Permissions go first, because the tree takes only the items that are enabled when it is
    // built.
    aplicarpermissoesdousuario(&j);
    j.montarArvore();
    EXPECT_TRUE(nosDaArvore().contains("SINDICATOS DE CLASSE"));

    // Writing the row changes nothing in the open window. The N takes effect when the permissions
    // are next read, which the guard does in the following step.
    gravar("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
           "values (5, 2, 'cadastrodesindicatos', 'N')");
    // The guard of the next module applies the permissions again; the tree follows.
    escolher("cadastrodeturnos");
    EXPECT_EQ(vistos.size(), 1u);
    EXPECT_FALSE(acao("cadastrodesindicatos")->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(nosDaArvore().contains("SINDICATOS DE CLASSE"));
    EXPECT_TRUE(nosDaArvore().contains("TURNOS DE TRABALHO"));
    EXPECT_FALSE(j.treemenu->isHidden());

    // A disabled submenu takes its items with it.
    gravar("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
           "values (5, 3, 'menuanuenio', 'N')");
    aplicarpermissoesdousuario(&j);
    j.montarArvore();
    EXPECT_FALSE(acao("menuanuenio")->isEnabled());
    EXPECT_FALSE(nosDaArvore().contains("TABELAS POR TEMPO DE SERVIÇO"));
    EXPECT_FALSE(nosDaArvore().contains("TABELA DE ANUÊNIO"));
}

TEST_F(MainMenu, SeniorityItemsTakeTheEmployersNames) {
    registrarTodos();
    Tfprincip& j = abrirJanela();
    EXPECT_EQ(acao("tabelaanuenio")->text(), "TABELA DE ANUÊNIO");
    ValoresAtuais& v = atual();
    v.nomeanuenio = "ADICIONAL POR ANO";
    v.nomebienio = "BIENIO";
    v.nometrienio = "TRIENIO";
    // An empty name must leave the item with the caption from the table, which the check on
    // tabelaquinquenio compares together with its trailing blanks.
    v.nomequinquenio = "";
    // Builds the tree before the item is chosen, so the new name found in it later shows that it
    // was built again.
    j.montarArvore();
    escolher("selecionarempresa"); // the picker loads the establishment and its employer's names
    EXPECT_EQ(acao("tabelaanuenio")->text(), "ADICIONAL POR ANO");
    EXPECT_EQ(acao("tabelabienio")->text(), "BIENIO");
    EXPECT_EQ(acao("tabelatrienio")->text(), "TRIENIO");
    EXPECT_EQ(acao("tabelaquinquenio")->text(), "TABELA DE QUINQUÊNIO                 ");
    QCoreApplication::processEvents();
    EXPECT_TRUE(nosDaArvore().contains("ADICIONAL POR ANO"));

    // Also when the menu opens, whatever changed the names.
    v.nomeanuenio = "ANUENIO NOVO";
    // Emitted by hand to stand for the user opening the menu. Nothing else runs between the change
    // of name and the check, so this signal alone must refresh the caption.
    emit acao("menuanuenio")->menu()->aboutToShow();
    EXPECT_EQ(acao("tabelaanuenio")->text(), "ANUENIO NOVO");
}

TEST_F(MainMenu, MenuColoursChooseBarTreeOrBoth) {
    registrarTodos();
    Tfprincip& j = abrirJanela();
    const struct {
        int modelo;
        // The last case repeats the first on purpose: going from 2 back to 0 shows that the tree
        // is hidden again and not merely never shown.
        bool barra, arvore;
    } casos[] = {{0, true, false}, {1, false, true}, {2, true, true}, {0, true, false}};
    for (const auto& c : casos) {
        gravar(QString("update usuarios set modelo=%1 where usu_id=2").arg(c.modelo));
        // The stub changes nothing, so the new look comes from the handler reading the user's
        // modelo, written just above.
        escolher("coresemenudeacesso");
        // isHidden is asked because the window is never shown in this test, and a child of an
        // unshown window is never visible, whatever was chosen for it.
        EXPECT_EQ(!j.MainMenu->isHidden(), c.barra) << c.modelo;
        EXPECT_EQ(!j.treemenu->isHidden(), c.arvore) << c.modelo;
        const VisibilidadeDoMenu vis = visibilidadeDoModelo(c.modelo);
        EXPECT_EQ(vis.barra, c.barra);
        EXPECT_EQ(vis.arvore, c.arvore);
    }
    // A number that this test gives no modelo falls back to 0, the bar alone.
    EXPECT_EQ(modelodomenu(999), 0);
}

TEST_F(MainMenu, LeavingAsksFirst) {
    registrarTodos();
    Tfprincip& j = abrirJanela();
    // The window must be on show first, or the last check could not tell staying from leaving.
    j.show();
    // The answer is set up beforehand, because the question is asked and answered inside escolher.
    mensagens.answerNo();
    escolher("sairdosistema");
    EXPECT_EQ(mensagens.texts("question"), QStringList{"CONFIRMA A SAÍDA DO SISTEMA ???"});
    EXPECT_TRUE(j.isVisible());
}

TEST_F(MainMenu, CalculatorAndNotepadStartTheConfiguredPrograms) {
    QTemporaryDir pasta;
    {
        IniDocument ini(caminhoIni(pasta.path()));
        // The quotes hold two words together: the line must split into the program galculator and
        // two arguments, --modo and "cientifica basica" without its quotes.
        ini.setValue("programas", "Calculadora", "galculator --modo \"cientifica basica\"");
        ini.save();
    }
    QList<QPair<QString, QStringList>> iniciados;
    // Replaces the starter for the whole process, so that no real program runs, and keeps the
    // former one. The lambda refers to the local list, so it must not stay installed after the
    // test.
    auto anterior = definirIniciadorDePrograma([&](const QString& p, const QStringList& a) {
        iniciados.append({p, a});
        return true;
    });
    JanelaDoMenu janelaDoMenu;
    janelaDoMenu.pastaPrograma = pasta.path() + "/";
    executaritem("calculadora", janelaDoMenu);
    ASSERT_EQ(iniciados.size(), 1);
    EXPECT_EQ(iniciados[0].first, "galculator");
    EXPECT_EQ(iniciados[0].second, QStringList({"--modo", "cientifica basica"}));
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // A program that cannot start is said so.
    definirIniciadorDePrograma([](const QString&, const QStringList&) { return false; });
    executaritem("calculadora", janelaDoMenu);
    // The message names the program alone, without the arguments from the setting.
    EXPECT_EQ(mensagens.texts(), QStringList{"Não Foi Possível Iniciar o Programa galculator"});
    definirIniciadorDePrograma(anterior);
}

TEST(DesktopPrograms, TheIniSettingComesFirstThenTheUsualPrograms) {
    QTemporaryDir pasta;
    const QString ini = caminhoIni(pasta.path());
    {
        IniDocument s(ini);
        // The comma belongs to the argument: the value must come back as one piece and not be
        // split into a list, as QSettings does with an unquoted comma.
        s.setValue("programas", "BlocoDeNotas", "gedit --new-window,x");
        s.save();
    }
    // The third argument looks a program up and returns its full path, or an empty string. This
    // one never finds any, so a result must come from the ini file.
    const auto nenhum = [](const QString&) { return QString(); };
    const auto bloco = comandoDoPrograma(ini, chaveBlocoDeNotas, nenhum);
    ASSERT_TRUE(bloco.has_value());
    EXPECT_EQ(bloco->programa, "gedit");
    EXPECT_EQ(bloco->argumentos, QStringList{"--new-window,x"});

    // No setting: the first usual program installed.
    const auto achados = [](const QString& p) {
        // Two of the usual programs count as installed. The result must be galculator, which shows
        // that it is tried before xcalc.
        return p == "galculator" || p == "xcalc" ? "/usr/bin/" + p : QString();
    };
    const auto calc = comandoDoPrograma(ini, chaveCalculadora, achados);
    ASSERT_TRUE(calc.has_value());
    EXPECT_EQ(calc->programa, "/usr/bin/galculator");
    EXPECT_TRUE(calc->argumentos.isEmpty());
    EXPECT_FALSE(comandoDoPrograma(ini, chaveCalculadora, nenhum).has_value());
    // A missing ini file counts as one without the setting: the usual programs are tried, and with
    // none found there is no command.
    EXPECT_FALSE(comandoDoPrograma(pasta.filePath("naoexiste.ini"), chaveBlocoDeNotas, nenhum).has_value());
}

TEST(DesktopPrograms, AProgramThatCannotStartIsSaid) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    const QString ini = caminhoIni(pasta.path());
    {
        IniDocument s(ini);
        // This test installs no starter of its own, so the name must be one that no machine can
        // run.
        s.setValue("programas", "Calculadora", "programa-que-nao-existe-em-lugar-algum");
        s.save();
    }
    EXPECT_FALSE(iniciarprogramadesktop(chaveCalculadora, ini));
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Não Foi Possível Iniciar o Programa programa-que-nao-existe-em-lugar-algum"});
}

TEST(DesktopPrograms, TheManualOpensThroughTheDesktop) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    // With no manual in the folder the path is empty, and abrirmanual turns that into a message
    // and a false result.
    EXPECT_TRUE(caminhoDoManual(pasta.path()).isEmpty());
    EXPECT_FALSE(abrirmanual(pasta.path()));
    EXPECT_EQ(mensagens.texts(), QStringList{"Manual de Uso Não Encontrado (ManualInicial.chm)"});

    QFile manual(QDir(pasta.path()).filePath("ManualInicial.chm"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("ITSF");
    manual.close();
    UrlRecorder gravador;
    // Sends file addresses to the recorder, so no viewer starts. Qt calls "abrir" by name, so it
    // has to remain a slot or invokable method of UrlRecorder.
    QDesktopServices::setUrlHandler("file", &gravador, "abrir");
    JanelaDoMenu janela;
    janela.pastaPrograma = pasta.path();
    // Goes through the menu item instead of calling abrirmanual, which also checks that the item
    // passes on the program folder.
    executaritem("manualdeuso", janela);
    // The handler is registered for the whole process while the recorder is local to this test, so
    // it is removed before the checks, which may end the test early.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(gravador.abertas.size(), 1);
    EXPECT_EQ(gravador.abertas.front(),
              QUrl::fromLocalFile(QDir(pasta.path()).filePath("ManualInicial.chm")));
}

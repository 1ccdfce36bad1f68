/*
 * Checks the pay item registry from its rules on code ranges up to the Tfcadpro window. The window
 * tests show the form, which opens dm->proventos, then locate a row, because the commands act on
 * the current one. ScriptedMessages answers the questions and records the texts, and the outcome
 * is read back from table pro. The hooks imprimir and abrireditor are static, shared by all forms,
 * so a test that replaces one puts the former value back.
 */
#include "app/menu_modules.h"
#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "registries/payitems/pay_item_form.h"

#include <QAction>
#include "tests/registries/payitems/pay_items_fixture.h"

namespace {

using PayItemRegistry = PayItemsTest;

// Accepted codes run from 2001 to 2999 and from 7001 to 7999; the round numbers on either side are
// refused. 3005 is refused by itself although inactivating 2005 takes it along.
TEST(PayItemRules, OnlyUserItemsMayBeInactivated) {
    for (int c : {2001, 2500, 2999, 7001, 7999})
        EXPECT_TRUE(permiteinativacao(c)) << c;
    for (int c : {1, 2000, 3000, 3005, 5001, 7000, 8000, 9002})
        EXPECT_FALSE(permiteinativacao(c)) << c;
}

TEST(PayItemRules, TheRegistryIsJoinedToItsMenuItem) {
    // The module registry outlives a test, so it is emptied before and after.
    limparModulos();
    registrarModulosDoMenu();
    EXPECT_TRUE(moduloRegistrado("provdescontos"));
    limparModulos();
}

TEST_F(PayItemRegistry, ThePrintCommandsPrintThroughTheHookTheReportsInstall) {
    const auto anterior = Tfcadpro::imprimir;
    // Emptied first, so that a hook found after the registration can only have come from it.
    Tfcadpro::imprimir = nullptr;
    limparModulos();
    registrarModulosDoMenu(); // the reports register their print commands with the rest
    EXPECT_TRUE(Tfcadpro::imprimir);
    limparModulos();

    QList<Tfcadpro::Impressao> impressos;
    QList<QWidget*> donos;
    // The lambda refers to the local lists, so the former hook must be back before they go out of
    // scope.
    Tfcadpro::imprimir = [&](Tfcadpro::Impressao i, QWidget* dono) {
        impressos << i;
        donos << dono;
    };
    {
        Tfcadpro form;
        form.imprimirmodelo1->trigger();
        form.imprimirmodelo2->trigger();
        form.imprimirincidencias->trigger();
        EXPECT_EQ(impressos, (QList<Tfcadpro::Impressao>{Tfcadpro::Impressao::Modelo1, Tfcadpro::Impressao::Modelo2,
                                                         Tfcadpro::Impressao::Incidencias}));
        EXPECT_EQ(donos, (QList<QWidget*>{&form, &form, &form}));
    }
    Tfcadpro::imprimir = anterior;
}

// The cases sit on the limits: 31 warns and still opens, 32 serves only the sequence, 9002 is the
// last code here that opens and 9003 the first internal one.
TEST(PayItemRules, TheIncidenceCommandDependsOnTheCode) {
    EXPECT_EQ(acessoincidencias(1), AcessoIncidencias::Abrir);
    EXPECT_EQ(acessoincidencias(31), AcessoIncidencias::AvisarEAbrir);
    EXPECT_EQ(acessoincidencias(32), AcessoIncidencias::SomenteSequencia);
    EXPECT_EQ(acessoincidencias(9002), AcessoIncidencias::Abrir);
    EXPECT_EQ(acessoincidencias(9003), AcessoIncidencias::Interna);
    EXPECT_EQ(acessoincidencias(9999), AcessoIncidencias::Interna);
}

// The companion of 2005 is 2005 + 1000 = 3005, so two items change; employer 2 keeps its own 2005.
// The 7000 range has no such pair: 7005 changes alone and 8005 stays active. The function ends its
// own transaction, so the caller has nothing to commit.
TEST_F(PayItemRegistry, InactivatingAUserEarningTakesItsCompanion) {
    verbadeusuario(1, 2005);
    verbadeusuario(1, 3005);
    verbadeusuario(1, 7005);
    verbadeusuario(1, 8005);
    verbadeusuario(2, 2005);
    EXPECT_EQ(inativarverba(dm->zco, 1, 2005), 2);
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(valor(1, 2005, "ativo"), "9");
    EXPECT_EQ(valor(1, 3005, "ativo"), "9");
    EXPECT_EQ(valor(2, 2005, "ativo"), "1");

    EXPECT_EQ(inativarverba(dm->zco, 1, 7005), 1);
    EXPECT_EQ(valor(1, 7005, "ativo"), "9");
    EXPECT_EQ(valor(1, 8005, "ativo"), "1");
}

TEST_F(PayItemRegistry, TheListShowsTheCurrentEmployersActiveItems) {
    verbadeusuario(1, 2001);
    db.exec("update pro set ativo=9 where empreg=1 and procod=2001");
    Tfcadpro form;
    form.show();
    ASSERT_TRUE(dm->proventos.isOpen());
    // These are items copied from the template; 2001 is not among them because its ativo is 9.
    // Adding or removing template items changes this number.
    EXPECT_EQ(dm->proventos.recordCount(), 238);
    EXPECT_FALSE(dm->proventos.locate("procod", {2001}));
    EXPECT_TRUE(dm->empresas.isOpen());
    EXPECT_EQ(form.rxdbgrid1->model()->headerData(1, Qt::Horizontal).toString(), "Cód");
}

TEST_F(PayItemRegistry, InactivationRefusesSystemItemsAndTheTopOfTheUserRanges) {
    verbadeusuario(1, 3000);
    verbadeusuario(1, 8000);
    verbadeusuario(1, 2005);
    verbadeusuario(1, 3005);
    Tfcadpro form;
    form.show();
    // 3000 and 8000 close the user ranges and 5001 comes from the template. Each gets the refusal
    // as its only message, so no confirmation is asked first. The list of texts is cleared for
    // each code because it accumulates.
    for (int codigo : {3000, 8000, 5001}) {
        mensagens.clear();
        ASSERT_TRUE(dm->proventos.locate("procod", {codigo}));
        form.inativarClick();
        EXPECT_EQ(mensagens.texts(), QStringList{"Faixa Selecionada Não Permite Inativação de Verbas"})
            << codigo;
        EXPECT_EQ(valor(1, codigo, "ativo"), "1");
    }

    ASSERT_TRUE(dm->proventos.locate("procod", {2005}));
    mensagens.answerNo();
    form.inativarClick();
    EXPECT_EQ(valor(1, 2005, "ativo"), "1");

    mensagens.answerYes();
    form.inativarClick();
    EXPECT_TRUE(mensagens.saw("Confirma Inativar a Verba Selecionada?"));
    EXPECT_EQ(valor(1, 2005, "ativo"), "9");
    EXPECT_EQ(valor(1, 3005, "ativo"), "9");
    // The list is read again after the change, so both items leave it without the form being
    // reopened.
    EXPECT_FALSE(dm->proventos.locate("procod", {2005}));
    EXPECT_FALSE(dm->proventos.locate("procod", {3005}));
}

TEST_F(PayItemRegistry, AnEmptyListHasNothingToInactivateOrEdit) {
    // Employer 5 has no items, since the fixture copies the template to employer 1 only.
    atual().empregadoratual = 5;
    Tfcadpro form;
    int aberturas = 0;
    // The lambda captures nothing, so it reaches the local counter through a static pointer.
    static int* contador = nullptr;
    contador = &aberturas;
    const auto anterior = Tfcadpro::abrireditor;
    Tfcadpro::abrireditor = [](QWidget*) { ++*contador; };
    form.show();
    form.inativarClick();
    form.incidenciasClick();
    Tfcadpro::abrireditor = anterior;
    // Both commands ran but there is one message: with no row, the incidence command returns
    // silently.
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Cadastrar Verbas Para Inativação"});
    EXPECT_EQ(aberturas, 0);
}

// One code with the message its incidence command shows and whether the editor opens. The two are
// independent: 31 has both, 109 neither.
struct Abertura {
    int codigo;
    QString aviso; // empty: none
    bool abre;
};

class IncidenceCommand : public PayItemsTest, public ::testing::WithParamInterface<Abertura> {};

TEST_P(IncidenceCommand, OpensTheEditorOnlyForEditableItems) {
    const Abertura& a = GetParam();
    // Gives the internal code a row, without which the locate below would fail.
    if (a.codigo > 9002) verbadeusuario(1, a.codigo, "INTERNA");
    Tfcadpro form;
    // A static keeps its value from one parameter to the next, hence the reset.
    static int aberturas;
    aberturas = 0;
    const auto anterior = Tfcadpro::abrireditor;
    Tfcadpro::abrireditor = [](QWidget*) { ++aberturas; };
    form.show();
    ASSERT_TRUE(dm->proventos.locate("procod", {a.codigo}));
    // Starts from a value other than 0, so the check below proves that the click reset it, even
    // for items whose editor stays closed.
    operacaoverba = 2;
    form.incidenciasClick();
    Tfcadpro::abrireditor = anterior;
    EXPECT_EQ(operacaoverba, 0);
    EXPECT_EQ(aberturas, a.abre ? 1 : 0);
    if (a.aviso.isEmpty())
        EXPECT_TRUE(mensagens.texts().isEmpty());
    else
        EXPECT_EQ(mensagens.texts(), QStringList{a.aviso});
}

INSTANTIATE_TEST_SUITE_P(
    Codes, IncidenceCommand,
    ::testing::Values(Abertura{1, "", true}, Abertura{31, avisoverba31, true},
                      Abertura{32, "Verba Utilizada Somente Para Sequencia de Cálculos", false},
                      Abertura{9002, "", true},
                      Abertura{9003, "Verba Interna Controlada Pelo Sistema", false},
                      Abertura{109, "", false}), // reserved to eSocial, locked without an authorisation
    [](const ::testing::TestParamInfo<Abertura>& info) {
        // Test names take only letters, digits and underscores, so the number gets a plain prefix,
        // as in Item31.
        return "Item" + std::to_string(info.param.codigo);
    });

// The grid draws deductions red and internal items from 9006 black, and the nature code to the right.
TEST_F(PayItemRegistry, TheGridColoursItemsByRangeAndAlignsTheNatureCode) {
    db.exec("insert into proeso (codigo, nome, descricao) values (1002, 'DSR', 'TEXTO')");
    db.exec("update pro set codeso=1002 where empreg=1 and procod=1");
    verbadeusuario(1, 9005);
    verbadeusuario(1, 9006);
    Tfcadpro form;
    form.show();
    // The delegate is asked for its style options directly, which gives colour, text and alignment
    // without painting.
    auto* delegado = dynamic_cast<DelegateDeVerbas*>(form.rxdbgrid1->itemDelegate());
    ASSERT_NE(delegado, nullptr);
    const QAbstractItemModel* modelo = form.rxdbgrid1->model();
    const auto opcao = [&](int codigo, int coluna) {
        EXPECT_TRUE(dm->proventos.locate("procod", {codigo})) << codigo;
        QStyleOptionViewItem o;
        // locate moves the dataset to the item, so row() gives the line of the grid to ask about.
        delegado->initStyleOption(&o, modelo->index(dm->proventos.row(), coluna));
        return o;
    };
    // 9002 is red like 5001, and the pair 9005 and 9006 fixes the point where the text turns from
    // dark blue to black.
    for (auto [codigo, cor] : {std::pair{1, QColor(Qt::darkBlue)},
                               {5001, QColor(Qt::red)},
                               {9002, QColor(Qt::red)},
                               {9005, QColor(Qt::darkBlue)},
                               {9006, QColor(Qt::black)}})
        EXPECT_EQ(opcao(codigo, 2).palette.color(QPalette::Text), cor) << codigo;
    const QStyleOptionViewItem natureza = opcao(1, 3);
    EXPECT_EQ(natureza.text, "1002");
    EXPECT_TRUE(natureza.displayAlignment & Qt::AlignRight);
    // The same row in another column shows that the alignment belongs to the nature column, not to
    // the row.
    EXPECT_FALSE(opcao(1, 2).displayAlignment & Qt::AlignRight);
}

TEST_F(PayItemRegistry, LinkingAndUnlinkingANature) {
    db.exec(
        "insert into proeso (codigo, nome, descricao) values (1000, 'SALARIO, VENCIMENTO, SOLDO', 'TEXTO')");
    Tfcadpro form;
    form.show();
    ASSERT_TRUE(dm->proventos.locate("procod", {1}));
    mensagens.answerNo();
    form.vincularnaturezaescolhida(1000, "SALARIO");
    // Answering no leaves the code at 0, the value for no nature linked.
    EXPECT_EQ(valor(1, 1, "codeso"), "0");

    mensagens.answerYes();
    form.vincularnaturezaescolhida(1000, "SALARIO");
    EXPECT_EQ(valor(1, 1, "codeso"), "1000");
    // The template row of employer 0 has the same procod and must not change with it.
    EXPECT_EQ(valor(0, 1, "codeso"), "0");
    // The name comes from the proeso row, not from the shorter text passed in the call. The list
    // was read again, yet it stays on item 1.
    EXPECT_EQ(dm->proventos.field("nomeso").asString(), "SALARIO, VENCIMENTO, SOLDO");
    EXPECT_EQ(dm->proventos.field("procod").asInteger(), 1);

    mensagens.answerYes();
    form.desvincularClick();
    EXPECT_EQ(valor(1, 1, "codeso"), "0");
    // Drops the earlier texts, so the next check sees only the second unlinking, which finds 0 and
    // asks nothing.
    mensagens.clear();
    form.desvincularClick();
    EXPECT_EQ(mensagens.texts(), QStringList{"Inexistente Código Vinculado na Verba Selecionada"});
}

TEST_F(PayItemRegistry, AFailedWriteRollsBackAndShowsTheErrorWindow) {
    // A database that refuses the change.
    db.exec("create trigger tr_recusar for pro before update as begin "
            "if (new.codeso = 1000) then exception ex_identificador_invalido; end");
    Tfcadpro form;
    form.show();
    ASSERT_TRUE(dm->proventos.locate("procod", {1}));
    mensagens.answerYes();
    form.vincularnaturezaescolhida(1000, "X");
    // Counts error windows apart from the confirmation, which is also recorded. The failed change
    // must leave neither an open transaction nor a new codeso.
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "ucadpro");
    EXPECT_FALSE(dm->zco.inTransaction());
    EXPECT_EQ(valor(1, 1, "codeso"), "0");
}

} // namespace

/*
 * Checks the command that fills a registry with its default rows from the search dialog, on a test
 * database. The path has a fixed order: pesquisacadastro prepares the dialog for a keyword,
 * executaSQL opens the list, and cadastropadraoClick creates the rows and refreshes that list. The
 * tests then read the tables directly. The company 7, the employer 3 and the month 2024-05-01 in
 * the queries are current values that the tests do not set themselves, so they depend on the
 * fixture.
 */
#include "frame/app/shared_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "tests/frame/search/search_fixture.h"

namespace {
using DefaultRowsTest = SearchFixture;

// Ctrl+F2 on a keyword's search, twice.
void criarDuasVezes(const char* palavra) {
    // Each call has its own dialog, so nothing carries over from one keyword to the next except
    // the database. The second click must find the rows of the first one there.
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, palavra);
    pesquisa.executaSQL();
    cadastropadraoClick(pesquisa);
    cadastropadraoClick(pesquisa);
}

TEST_F(DefaultRowsTest, CreatesEachRegistrysDefaultRowsOnceAndNeverTwice) {
    struct Caso {
        const char* palavra;
        const char* contagem;
        int linhas;
    };
    // The order counts: cargo comes before funcao, and the codes checked below depend on which of
    // them draws first from the shared generator.
    const Caso casos[] = {
        {"sindicato", "select count(*) from sin where sinemp=7", 1},
        {"cargo", "select count(*) from car where empreg=3", 1},
        {"funcao", "select count(*) from fnc where empreg=3", 1},
        {"turno", "select count(*) from tur where empreg=3 and turmac='2024-05-01'", 1},
        {"banco", "select count(*) from ban where banemp=7", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavra);
        criarDuasVezes(c.palavra);
        EXPECT_EQ(db.scalar(c.contagem), QString::number(c.linhas));
    }
    // Checked apart from the counts, because a second click could leave the right number of rows
    // and still report an error.
    EXPECT_TRUE(messages.texts("error").isEmpty()) << messages.texts("error").join("\n").toStdString();

    // The rows as the registry's default: the establishment's city, its state as a code.
    EXPECT_EQ(db.scalar("select sinnom || '|' || sincid || '|' || sinest from sin where sinemp=7"),
              "SINDICATO DA CLASSE|CAMPINAS|SP");
    // The default position and function take their codes from the generator they share with the
    // careers, never 0 (which the positions' editor would save as a new row).
    EXPECT_EQ(db.scalar("select carnom || '|' || carcbo || '|' || carcod || '|' || tipo from car"),
              "GERENTE DE RECURSOS HUMANOS|142210|1|0");
    // The position took 1 from the shared generator, so the function gets 2.
    EXPECT_EQ(db.scalar("select fnccod from fnc"), "2");
    // The times are joined without a separator, so 08:0012:0013:0018:00 is four times of five
    // characters. The "::" is two fields, Saturday and Sunday, each holding only the colon of an
    // empty time.
    EXPECT_EQ(
        db.scalar("select turnom || '|' || turdin || '|' || turman || turalm || turtde || tursda || '|' || "
                  "sexman || sexsda || '|' || sabman || domsda || '|' || cast(turmen as integer) from tur"),
        "TURNO ADMINISTRATIVO|1|08:0012:0013:0018:00|08:0018:00|::|220");
    // The inner query sorts by bank number, so that the joined text has a settled order.
    EXPECT_EQ(
        db.scalar(
            "select list(bannum || ' ' || bannom || ' ' || bancmp || ' ' || agenum || ' ' || agenom || ' ' "
            "|| agecid || ' ' || ageest, ';') from (select * from ban order by bannum)"),
        "1 BANCO DO BRASIL 001 0001 CENTRO CAMPINAS SP;104 CAIXA ECONOMICA FEDERAL 001 0001 CENTRO CAMPINAS "
        "SP");
}

TEST_F(DefaultRowsTest, AnExistingUnionKeepsTheRegistryAsItIs) {
    // The row differs from the default in both code and name, so any union of the company is
    // enough to stop the command.
    db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 40, 'SINDICATO PROPRIO')");
    criarDuasVezes("sindicato");
    EXPECT_EQ(db.scalar("select count(*) from sin"), "1");
}

TEST_F(DefaultRowsTest, TheRefreshedListShowsTheNewRows) {
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, "banco");
    pesquisa.executaSQL();
    EXPECT_TRUE(pesquisa.Dados.isEmpty());
    cadastropadraoClick(pesquisa);
    // The test does not run the search again, so the click itself must have reread the list.
    EXPECT_EQ(pesquisa.Dados.recordCount(), 2);
}

TEST_F(DefaultRowsTest, OtherFocusColumnsCreateNothing) {
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, "municipio");
    pesquisa.executaSQL();
    // The template holds the IBGE list: the command adds no row to it.
    const QString antes = db.scalar("select count(*) from cmu");
    // The count is compared with the one taken before, since this table is not empty at the start.
    cadastropadraoClick(pesquisa);
    EXPECT_EQ(db.scalar("select count(*) from cmu"), antes);
}

TEST_F(DefaultRowsTest, DefaultCostCentrePlanTakesTheNextFreeCode) {
    // The generator lags behind the plans already there.
    db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom) values (4, 4, 'ANTIGO')");
    // The plan with code 4 was inserted directly, without drawing from the generator. The new plan
    // must look at the codes in use and take 5.
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, "centro0");
    pesquisa.executaSQL();
    cadastropadraoClick(pesquisa);
    ASSERT_TRUE(messages.texts("error").isEmpty()) << messages.texts("error").join("\n").toStdString();
    EXPECT_EQ(db.scalar("select cc0nom || '|' || cc0pco || '|' || cc0mcc from cc0 where cc0cod=5"),
              "PADRAO VKT|5|9.999.999");
    // pccemp holds the code of the plan, so these are the accounts created together with plan 5.
    EXPECT_EQ(db.scalar("select count(*) from pcc where pccemp=5"), "10");
    EXPECT_EQ(db.scalar("select pccnom || '|' || tomtip || '|' || lotcod || '|' || lotseq from pcc "
                        "where pccemp=5 and pcccta='1.003.001'"),
              "OBRA PROPRIA 001|2|01|3");
    // Within the plan the accounts are numbered from 1 without gaps.
    EXPECT_EQ(
        db.scalar("select list(pcccod, ',') from (select pcccod from pcc where pccemp=5 order by pcccod)"),
        "1,2,3,4,5,6,7,8,9,10");
    // The refreshed list holds the old plan 4 and the new plan 5.
    EXPECT_EQ(pesquisa.Dados.recordCount(), 2);
    // The next plan follows without colliding.
    criarcentropadrao();
    // The second plan gets code 6 and its own ten accounts, called here without any dialog.
    EXPECT_EQ(db.scalar("select count(*) from pcc where pccemp=6"), "10");
}
} // namespace

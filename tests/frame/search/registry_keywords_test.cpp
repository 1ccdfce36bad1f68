/*
 * Checks the table of keywords that configure the search dialog, from the definition of each
 * keyword to the rows its statement lists. pesquisacadastro copies a keyword's caption, columns
 * and SQL into a dialog, and executaSQL then runs the statement into Dados. One test runs every
 * keyword against the database, others compare a few settings in detail, and the last one inserts
 * rows to see which of them the current values let through.
 */
#include "frame/search/registry_keywords.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "tests/frame/search/search_fixture.h"

#include <QSet>

namespace {
using RegistryKeywordsTest = SearchFixture;

// Every statement runs on the payroll database and gives the listed columns and the columns that the
// look-ups read back.
TEST_F(RegistryKeywordsTest, EveryKeywordStatementRunsAndGivesItsColumns) {
    const auto& palavras = palavrasChaveCadastro();
    // The count is fixed, so adding or removing a keyword means changing this number too.
    ASSERT_EQ(palavras.size(), 50u);
    QSet<QString> vistas;
    for (const PalavraChaveCadastro& p : palavras) {
        SCOPED_TRACE(p.palavra.toStdString());
        // Keywords are looked up by name, so each name may occur only once.
        EXPECT_FALSE(vistas.contains(p.palavra));
        vistas.insert(p.palavra);
        TPesquisaZ pesquisa(dm->zco);
        pesquisacadastro(pesquisa, p.palavra);
        // A statement that fails would leave nothing to compare, so the test stops at that
        // keyword. The trace above tells which one it was.
        ASSERT_NO_THROW(pesquisa.executaSQL());
        EXPECT_TRUE(pesquisa.Dados.isOpen());
        for (const QString& campo : pesquisa.GridFields)
            EXPECT_TRUE(pesquisa.Dados.hasField(campo)) << campo.toStdString();
        // lidas names columns that callers read from the chosen row. They need not be shown in the
        // grid, so they are checked apart from GridFields.
        for (const QString& campo : p.lidas)
            EXPECT_TRUE(pesquisa.Dados.hasField(campo)) << campo.toStdString();
        // Fields, headings and widths are parallel lists matched by position, so their lengths
        // must agree.
        EXPECT_EQ(pesquisa.GridFields.size(), pesquisa.GridDisplay.size());
        EXPECT_EQ(pesquisa.GridFields.size(), pesquisa.GridColLargura.size());
        // Every caption starts with two blanks, except that of "cid".
        EXPECT_EQ(pesquisa.Caption.startsWith("  "), p.palavra != "cid");
    }
}

TEST_F(RegistryKeywordsTest, SetUpAsTheKeywordGivesIt) {
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, "banco");
    EXPECT_EQ(pesquisa.Caption, "  PESQUISA BANCOS");
    EXPECT_EQ(pesquisa.Focus, "BANNOM");
    EXPECT_EQ(pesquisa.GridFields, QStringList({"bancod", "bannum", "agenum", "bannom", "agenom"}));
    EXPECT_EQ(pesquisa.GridDisplay,
              QStringList({"Código", "Nº", "Agência", "Nome do Banco", "Nome da Agência"}));
    EXPECT_EQ(pesquisa.GridColLargura, QStringList({"39", "52", "53", "215", "156"}));
    // The parameter is still in the text, because the search has not been run yet.
    EXPECT_EQ(pesquisa.Sql(), "SELECT * FROM BAN WHERE BANEMP=:EMPRESA");

    TPesquisaZ terceiros(dm->zco);
    pesquisacadastro(terceiros, "ter");
    // The mask goes with the columns named here and not with the whole grid.
    EXPECT_EQ(terceiros.GridFieldsMask, QStringList({"ctepte"}));
    EXPECT_EQ(terceiros.GridMask, "0.00");

    TPesquisaZ agentes(dm->zco);
    pesquisacadastro(agentes, "cag");
    // Headings may be empty, but there is still one entry for each of the six columns.
    EXPECT_EQ(agentes.GridDisplay, QStringList(6, QString()));
    EXPECT_EQ(palavraChaveCadastro("cid")->caption, "Código Internacional de Doenças");
}

TEST_F(RegistryKeywordsTest, AnUnknownKeywordLeavesTheDialogAsItWas) {
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, "cargo");
    // Keywords respect case, so "Cargo" is as unknown as "inexistente", and neither call raises an
    // error or clears the earlier setup.
    pesquisacadastro(pesquisa, "Cargo");
    pesquisacadastro(pesquisa, "inexistente");
    EXPECT_EQ(pesquisa.Caption, "  PESQUISA CARGOS");
    EXPECT_EQ(pesquisa.GridFields.size(), 3);
}

// The current values reach the statements: only the current establishment's, employer's, plan's and
// competence's rows are listed.
TEST_F(RegistryKeywordsTest, TheCurrentValuesSelectTheRows) {
    db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 1, 'SIND A')");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (8, 2, 'SIND B')");
    // The two shifts share the employer and differ in month, so only the month can keep ABRIL out.
    db.exec("insert into tur (empreg, turcod, turmac, turnom) values (3, 1, '2024-05-01', 'MAIO')");
    db.exec("insert into tur (empreg, turcod, turmac, turnom) values (3, 2, '2024-04-01', 'ABRIL')");
    // RAIZ and FOLHA belong to the current plan 5 and OUTRO PLANO to plan 6. "centro" lists both
    // accounts of plan 5, while "ultimocentro" and "centrocalculo" leave out the root account 1
    // and keep 1.001.001.
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (5, 1, '1', 'RAIZ')");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (5, 2, '1.001.001', 'FOLHA')");
    db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (6, 3, '1.001.001', 'OUTRO PLANO')");
    // The search must show the code 11 as a text, which is what the "paj" case compares.
    db.exec("insert into paj (empreg, pajnum, pajtip, pajsus) values (3, '123', 1, 11)");

    struct Caso {
        const char* palavra;
        const char* coluna;
        QStringList valores;
    };
    const Caso casos[] = {
        {"sindicato", "sinnom", {"SIND A"}},     {"turno", "turnom", {"MAIO"}},
        {"centro", "pccnom", {"RAIZ", "FOLHA"}}, {"ultimocentro", "pccnom", {"FOLHA"}},
        {"centrocalculo", "pccnom", {"FOLHA"}},  {"paj", "suspensao", {"SEM SUSPENSAO DA EXIGIBILIDADE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavra);
        TPesquisaZ pesquisa(dm->zco);
        pesquisacadastro(pesquisa, c.palavra);
        pesquisa.executaSQL();
        QStringList valores;
        for (pesquisa.Dados.first(); !pesquisa.Dados.eof(); pesquisa.Dados.next())
            valores << pesquisa.Dados.field(c.coluna).asString().trimmed(); // CASE texts come blank-padded
        // Both lists are sorted before they are compared, so the order of the rows is not part of
        // this test.
        valores.sort();
        QStringList esperados = c.valores;
        esperados.sort();
        EXPECT_EQ(valores, esperados);
    }
}
} // namespace

/*
 * Checks the search statements without a dialog: a condition builder turns typed input into an SQL
 * fragment with its parameters, and filtered() joins that to a look-up's own statement, runs it
 * and returns one column. A builder gives an empty optional when the input cannot make a
 * condition. Sorted results keep the checks independent of the order in which a statement lists
 * its rows.
 */
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/search/search_statement.h"
#include "tests/frame/search/search_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {
using SearchStatementTest = SearchFixture;

// Reads from the first row whatever the current position, and leaves the dataset at its end.
// Sorting lets callers compare plain lists.
QStringList rows(Dataset& q, const QString& column) {
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << q.field(column).asString();
    out.sort();
    return out;
}

// Opens a keyword's statement narrowed by a condition, as the dialog does.
QStringList filtered(const QString& palavra, const std::optional<CondicaoPesquisa>& condicao,
                     const QString& column) {
    // A local search object, so nothing carries over from one call to the next or into the shared
    // one.
    TPesquisaZ pesquisa(dm->zco);
    pesquisacadastro(pesquisa, palavra);
    Dataset q(dm->zco);
    q.setSql(condicao ? sqlFiltrado(pesquisa.Sql(), condicao->condicao) : pesquisa.Sql());
    // The look-up's own parameters come first and the condition's are added to them; all must be
    // set before open(). Dates go through toDate() so that the date overload of setParam is
    // chosen, not the variant one.
    QVariantMap todos = pesquisa.Parametros;
    if (condicao) todos.insert(condicao->parametros);
    for (auto it = todos.begin(); it != todos.end(); ++it)
        it.value().metaType().id() == QMetaType::QDate ? q.setParam(it.key(), it.value().toDate())
                                                       : q.setParam(it.key(), it.value());
    q.open();
    return rows(q, column);
}

// Rows 1 to 3 belong to establishment 7 and row 4 to 8. "JO" matches row 4 as well, so its absence
// shows that the look-up's own restriction survives the added condition.
TEST_F(SearchStatementTest, TypedTextIsBoundNeverPastedAndAQuoteIsHarmless) {
    db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 1, 'SIND D''AVILA')");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 2, 'JOAO 50% DESCONTO')");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (7, 3, 'JOAO 5000 DESCONTO')");
    db.exec("insert into sin (sinemp, sincod, sinnom) values (8, 4, 'JOAO DE OUTRA LOJA')");

    const auto quote = condicaoTexto("SINNOM", "D'AV");
    ASSERT_TRUE(quote);
    EXPECT_FALSE(quote->condicao.contains("D'AV"));
    EXPECT_EQ(filtered("sindicato", quote, "sinnom"), QStringList({"SIND D'AVILA"}));
    EXPECT_EQ(filtered("sindicato", condicaoTexto("SINNOM", "JO"), "sinnom"),
              QStringList({"JOAO 50% DESCONTO", "JOAO 5000 DESCONTO"}));
    // "%" keeps its LIKE meaning: "50%D" is "50", anything, "D".
    EXPECT_EQ(filtered("sindicato", condicaoTexto("SINNOM", "%"), "sinnom").size(), 3);
    EXPECT_EQ(filtered("sindicato", condicaoTexto("SINNOM", "50%D"), "sinnom"),
              QStringList({"JOAO 50% DESCONTO", "JOAO 5000 DESCONTO"}));
    // An attempt to widen the statement is just a text that no name contains.
    EXPECT_TRUE(filtered("sindicato", condicaoTexto("SINNOM", "' OR 1=1 --"), "sinnom").isEmpty());
    // The same idea with a parenthesis closed as well as the quote, for a condition that is
    // wrapped in parentheses.
    EXPECT_TRUE(filtered("sindicato", condicaoTexto("SINNOM", "') OR ('1'='1"), "sinnom").isEmpty());
    // Nothing typed: every row of the establishment.
    EXPECT_EQ(filtered("sindicato", condicaoTexto("SINNOM", ""), "sinnom").size(), 3);
}

// Covers columns that are not plain text of one table. For CARCOD, "2" is in 12 but not in 30;
// both CBO codes, 252 and 421, contain a 2, so filtering the wrong column would also return CAIXA.
TEST_F(SearchStatementTest, FiltersNumericAliasedAndSharedColumns) {
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 12, 'ANALISTA', '252')");
    db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 30, 'CAIXA', '421')");
    // The state may already be there, so the row is matched by code and updated instead of
    // inserted twice.
    db.exec("update or insert into uf (codigo, nome) values (25, 'SP') matching (codigo)");
    db.exec("update or insert into uf (codigo, nome) values (11, 'MG') matching (codigo)");
    db.exec("insert into vara (codigo, nome, cidade, uf) values (1, 'VARA SP', 'SAO PAULO', 25)");
    db.exec("insert into vara (codigo, nome, cidade, uf) values (2, 'VARA MG', 'BH', 11)");
    // "nome" is in both joined tables, "estado" is an alias: both filter the listed column.
    EXPECT_EQ(filtered("vara", condicaoTexto("NOME", "SP"), "nome"), QStringList({"VARA SP"}));
    EXPECT_EQ(filtered("vara", condicaoTexto("ESTADO", "MG"), "nome"), QStringList({"VARA MG"}));

    EXPECT_EQ(filtered("cargo", condicaoTexto("CARCOD", "2"), "carnom"), QStringList({"ANALISTA"}));
    // A column name cannot be bound as a parameter, so text that is not a plain name gives no
    // condition at all.
    EXPECT_FALSE(condicaoTexto("CARCOD; DROP TABLE CAR", "2"));
}

// ANA is admitted on the first day of the range, BIA on the last and CAIO one day after, so both
// limits are tested from inside and the upper one from outside.
TEST_F(SearchStatementTest, DateFilterNeedsBothDatesAndIncludesThem) {
    Worker(7, 1).name("ANA").admitted(QDate(2024, 3, 1)).insert(db);
    Worker(7, 2).name("BIA").admitted(QDate(2024, 3, 31)).insert(db);
    Worker(7, 3).name("CAIO").admitted(QDate(2024, 4, 1)).insert(db);
    // An unfilled date mask and a day that does not exist (31 February) both give no condition,
    // even though the other date is good.
    EXPECT_FALSE(condicaoData("FUNADM", "  /  /    ", "31/03/2024"));
    EXPECT_FALSE(condicaoData("FUNADM", "31/02/2024", "31/03/2024"));
    EXPECT_EQ(filtered("funcionario", condicaoData("FUNADM", "01/03/2024", "31/03/2024"), "funnom"),
              QStringList({"ANA", "BIA"}));
}

// Each table entry reads "shown=stored", so TOMADOR is looked up and compared as 10. The shown
// text must be complete: TOMA gives no condition instead of a partial match.
TEST_F(SearchStatementTest, ConversionTableGivesAnExactValue) {
    db.exec("insert into lotacoes (lotcod, lotnom) values ('01', 'PROPRIA')");
    db.exec("insert into lotacoes (lotcod, lotnom) values ('10', 'TOMADOR')");
    const QStringList tabela = {"PROPRIA=01", "TOMADOR=10"};
    EXPECT_EQ(filtered("lotacoes", condicaoConversao("LOTCOD", "TOMADOR", tabela), "lotnom"),
              QStringList({"TOMADOR"}));
    EXPECT_FALSE(condicaoConversao("LOTCOD", "TOMA", tabela));
    // Ordering by a converted column uses its replacement from the second list; case and
    // surrounding spaces do not matter when matching. A column outside the first list is returned
    // unchanged.
    EXPECT_EQ(colunaDeOrdem("LOTCOD", {" lotcod "}, {"LOTNOM"}), "LOTNOM");
    EXPECT_EQ(colunaDeOrdem("LOTNOM", {"LOTCOD"}, {"LOTNOM"}), "LOTNOM");
}
} // namespace

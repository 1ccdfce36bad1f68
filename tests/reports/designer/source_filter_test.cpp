// The filter and ordering of a data source: the conditions each kind of row writes, the values that
// reach the statement only as numbers or quoted literals, the WHERE part joined from the link, the base
// condition and the rows, the ordering; and the value control each column's type gets from the database.
#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "reports/designer/data_sources.h"
#include "reports/designer/source_filter.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

using namespace designer;

// The captions in double quotes are the names a row is added by. The statement has no WHERE of its
// own, so the FUNEMP condition in the results below was put there by montarfiltro.
const QString funcionarios = R"(SELECT FUNEMP AS "COD. EMPRESA" , FUNCOD AS "COD. FUNCIONARIO" ,FUNNOM AS "NOME" FROM FUN)";
// A fixed day, so that the dates a new date row starts with can be compared exactly.
const QDate hoje(2026, 12, 20);

// A row of the workers' table as the dialog adds it, for a column of the type given.
LinhaDoFiltro linha(const QString& caption, int codtipo, const QString& operador, const QString& texto = {},
                    int escala = 0) {
    // Each call starts from an empty filter, so the same caption can be used over and over without
    // meeting the refusal of a field already present. adicionar also settles the row's column and
    // its value control.
    FiltroDaFonte f;
    EXPECT_EQ(f.adicionar("FUNCIONARIOS", caption, codtipo, escala, 40, hoje), std::nullopt);
    LinhaDoFiltro l = f.linhas().first();
    // Operator and text replace what adicionar put there. Rows whose value is not a text, such as
    // a kind or an amount, get it from the test through their own member.
    l.operador = operador;
    l.texto = texto;
    return l;
}

// For rows that must be accepted. A refusal fails here, and the empty statement that comes with it
// fails the caller's comparison too.
QString montado(const QList<LinhaDoFiltro>& linhas, const Ordenacao& ordem = {}, const QString& ligacao = {}) {
    const FiltroMontado m = montarfiltro(funcionarios, "FUNCIONARIOS", ligacao, linhas, ordem);
    EXPECT_EQ(m.recusa, std::nullopt);
    return m.sql;
}

TEST(SourceFilter, EachRowWritesItsConditionAfterTheBaseCondition) {
    // The statements are compared blank by blank: this base ends in a blank and the rows begin
    // with " AND ", hence two blanks between # and AND.
    const QString base = funcionarios + " WHERE FUNEMP = # ";
    // One row per case. D'ARC has its quote doubled to 'D''ARC'; an empty text turns Igual into IS
    // NULL and Diferente into IS NOT NULL; "1, 2,3" loses its blank and becomes IN (1,2,3), while
    // a single number is still written in quotes. The bracketed text on NOME stays inside its
    // literal.
    const struct {
        LinhaDoFiltro linha;
        QString condicao;
    } casos[] = {
        {linha("NOME", 37, "Começa com", "MAR"), "FUNNOM like 'MAR%'"},
        {linha("NOME", 37, "Contenha", "ANA"), "FUNNOM like '%ANA%'"},
        {linha("NOME", 37, "Termina com", "SILVA"), "FUNNOM like '%SILVA'"},
        {linha("NOME", 37, "Igual", "D'ARC"), "FUNNOM = 'D''ARC'"},
        {linha("NOME", 37, "Igual", ""), "FUNNOM IS NULL"},
        {linha("NOME", 37, "Diferente", ""), "FUNNOM IS NOT NULL"},
        {linha("QTDE VT", 8, "Contido", "1, 2,3"), "FUNQVT IN (1,2,3)"},
        {linha("QTDE VT", 8, "Maior que", "7"), "FUNQVT > '7'"},
        {linha("NOME", 37, "Igual", "1) or (1=1"), "FUNNOM = '1) or (1=1'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(montado({c.linha}), base + " AND " + c.condicao) << c.condicao.toStdString();

    LinhaDoFiltro kind = linha("TIPO FUNCIONARIO", 7, "Igual");
    EXPECT_EQ(kind.valor, ValorDoFiltro::TipoFuncionario);
    EXPECT_EQ(montado({kind}), base); // no kind chosen: no condition
    // The kind is read from its own member and not from texto, which is still empty here.
    kind.tipofuncionario = 6;
    EXPECT_EQ(montado({kind}), base + " AND FUNTFU = '6'");

    // Type 16 with scale -2 makes the row an amount, and its condition takes quantia.
    LinhaDoFiltro salario = linha("SALARIO", 16, "Maior igual a", {}, -2);
    EXPECT_EQ(salario.valor, ValorDoFiltro::Quantia);
    // Read in Brazilian notation, with the point for thousands and the comma for decimals. The
    // statement gets 1500.5, with a decimal point, no separator and no closing zero.
    salario.quantia = *Money::parse(u"1.500,50");
    EXPECT_EQ(montado({salario}), base + " AND FUNSAL >= '1500.5'");
    // A negative amount is written as zero, so -3 gives '0'.
    salario.quantia = *Money::parse(u"-3");
    EXPECT_EQ(montado({salario}), base + " AND FUNSAL >= '0'");
}

TEST(SourceFilter, TwoDateRowsEachGiveTheirOwnIntervalJoinedByAnd) {
    FiltroDaFonte f;
    ASSERT_EQ(f.adicionar("FUNCIONARIOS", "ADMISSAO", 12, 0, 4, hoje), std::nullopt);
    ASSERT_EQ(f.adicionar("FUNCIONARIOS", "NASCIMENTO", 12, 0, 4, hoje), std::nullopt);
    // A date row begins as an interval starting on the day handed to adicionar.
    EXPECT_EQ(f.linhas()[0].operador, "Intervalo");
    EXPECT_EQ(f.linhas()[0].de, hoje);
    // The rows are changed in place in the filter's own list, which is then handed to montado.
    // Both ends of each interval belong to it, and the dates are written year first.
    f.linhas()[0].de = QDate(2026, 1, 1);
    f.linhas()[0].ate = QDate(2026, 6, 30);
    f.linhas()[1].de = QDate(1980, 3, 5);
    f.linhas()[1].ate = QDate(1990, 12, 31);
    EXPECT_EQ(montado(f.linhas()),
              funcionarios + " WHERE FUNEMP = #  AND FUNADM >= '2026/01/01' and FUNADM <= '2026/06/30' and "
                             "FUNNCT >= '1980/03/05' and FUNNCT <= '1990/12/31'");

    // The refusal leaves the list as it was, with its two rows.
    EXPECT_EQ(f.adicionar("FUNCIONARIOS", "ADMISSAO", 12, 0, 4, hoje)->message, "Este campo já consta no formulário");
    EXPECT_EQ(f.linhas().size(), 2);
}

TEST(SourceFilter, WhatIsNoNumberForANumericColumnIsRefusedAndNothingBuilt) {
    // The items that are no numbers: a bracket with a condition, the empty item between two
    // commas, a number followed by more text, and nothing at all after Maior que.
    for (const auto& [operador, texto] : {std::pair{"Contido", "1) or (1=1"}, {"Contido", "1,,2"},
                                          {"Igual", "5 or 1=1"}, {"Maior que", ""}}) {
        // montarfiltro is called directly because montado expects no refusal.
        const FiltroMontado m =
            montarfiltro(funcionarios, "FUNCIONARIOS", {}, {linha("QTDE VT", 8, operador, texto)}, {});
        // Must hold before the message is read from the refusal below.
        ASSERT_TRUE(m.recusa) << texto;
        EXPECT_TRUE(m.recusa->message.startsWith("Valor Incorreto em QTDE VT")) << m.recusa->message.toStdString();
        // No part of a statement is left that a caller could run by mistake.
        EXPECT_TRUE(m.sql.isEmpty());
    }
    // On a text column every item is a quoted literal.
    EXPECT_EQ(montarfiltro(funcionarios, "FUNCIONARIOS", {}, {linha("NOME", 37, "Contido", "ANA, 'BIA',1) or (1=1")},
                           {})
                  .recusa,
              std::nullopt);
}

TEST(SourceFilter, NoRowsGiveTheLinkAndBaseConditionsAndTheOrderingFollowsTheLastDirection) {
    const QString dependentes = R"(SELECT FDEEMP AS "COD. EMPRESA" , FDECOD AS "COD. FUNCIONARIO" ,FDENOM AS "NOME" FROM FDE)";
    // The link is asked for by the two table codes, master first, and must turn up unchanged after
    // WHERE. Without link and rows, DEPENDENTES gets no WHERE at all, unlike FUNCIONARIOS with its
    // base condition.
    const QString ligacao = getRelacionamento("FUN", "FDE");
    EXPECT_EQ(montarfiltro(dependentes, "DEPENDENTES", ligacao, {}, {}).sql, dependentes + " WHERE " + ligacao);
    EXPECT_EQ(montarfiltro(dependentes, "DEPENDENTES", {}, {}, {}).sql, dependentes);
    const QString cargos = R"(SELECT CARNOM AS "DESCRICAO" FROM CAR)";
    // The ordering is given by caption and written by column: DESCRICAO becomes CARNOM. The flag
    // false gives ASC.
    EXPECT_EQ(montarfiltro(cargos, "CARGOS", {}, {}, {{"DESCRICAO"}, false}).sql, cargos + " ORDER BY CARNOM ASC");

    // The direction is written once, after the last column. In SQL it then belongs to FUNSAL
    // alone, and FUNNOM is sorted ascending.
    EXPECT_EQ(montado({}, {{"NOME", "SALARIO"}, true}), funcionarios + " WHERE FUNEMP = #  ORDER BY FUNNOM , FUNSAL DESC");
    EXPECT_EQ(montado({}, {{"SEXOFUN", "CAUSA RESCISAO"}, false}),
              funcionarios + " WHERE FUNEMP = #  ORDER BY FUNSEX , RESCAU ASC");
    // A filter on a source linked to its master keeps the link first.
    FiltroDaFonte f;
    // The operator is left as adicionar set it: a text row starts out comparing for equality.
    ASSERT_EQ(f.adicionar("DEPENDENTES", "NOME", 37, 0, 40, hoje), std::nullopt);
    f.linhas()[0].texto = "LIA";
    EXPECT_EQ(montarfiltro(dependentes, "DEPENDENTES", ligacao, f.linhas(), {}).sql,
              dependentes + " WHERE " + ligacao + " AND FDENOM = 'LIA'");
    // The expression captions filter by their plain columns.
    ASSERT_EQ(f.adicionar("DEPENDENTES", "PARENTESCO", 7, 0, 2, hoje), std::nullopt);
    EXPECT_EQ(f.linhas()[1].coluna, "FDEPAR");
}

TEST(SourceFilter, TheStatementWithoutFilterEndsBeforeWhereOrElseBeforeOrder) {
    // Cutting at WHERE takes the ordering behind it away as well.
    EXPECT_EQ(sqlsemfiltro(funcionarios + " WHERE FUNEMP = # ORDER BY FUNNOM"), funcionarios);
    // Both blanks before ORDER BY go too, so the result equals the bare statement.
    EXPECT_EQ(sqlsemfiltro(funcionarios + "  ORDER BY FUNNOM ASC"), funcionarios);
    EXPECT_EQ(sqlsemfiltro(funcionarios), funcionarios);
}

// The type codes the database gives for the dictionary's columns pick the value control that fits them.
TEST(SourceFilter, TheDatabaseTypesOfTheDictionaryColumnsPickTheirValueControls) {
    TempDatabase db;
    Connection zco("zco");
    zco.open(db.settings());
    Dataset q(zco);
    q.setSql("SELECT * FROM retornatipo(:tabela, :campo, 3)");
    const struct {
        QString tabela, caption;
        ValorDoFiltro valor;
    } casos[] = {
        {"FUN", "NOME", ValorDoFiltro::Texto},        {"FUN", "SALARIO", ValorDoFiltro::Quantia},
        {"FUN", "ADMISSAO", ValorDoFiltro::Data},     {"FUN", "MATRICULA", ValorDoFiltro::Texto},
        {"FUN", "TIPO FUNCIONARIO", ValorDoFiltro::TipoFuncionario},
        {"CAL", "VALOR", ValorDoFiltro::Quantia},     {"CAL", "CODIGO", ValorDoFiltro::Numero},
        {"FDE", "NCTO", ValorDoFiltro::Data},         {"PCC", "NIVEL", ValorDoFiltro::Numero},
        {"EMP", "%PREV", ValorDoFiltro::Quantia},
    };
    for (const auto& c : casos) {
        // The procedure wants the table's code, but colunadeordenacao wants its caption, so the
        // caption is looked up in the dictionary first.
        QString tabela;
        for (const DictionaryTable& t : tabelasdicionario())
            if (t.code == c.tabela) tabela = t.caption;
        const QString coluna = colunadeordenacao(tabela, c.caption);
        // Closed before the parameters change, so that open runs the query again for this column.
        q.close();
        q.setParam("tabela", c.tabela);
        q.setParam("campo", coluna);
        q.open();
        // Without a row there would be no type or scale to read below.
        ASSERT_FALSE(q.isEmpty()) << coluna.toStdString();
        EXPECT_EQ(valordofiltro(c.caption, int(q.field("codtipo").asInteger()), int(q.field("escala").asInteger())),
                  c.valor)
            << coluna.toStdString() << " type " << q.field("codtipo").asInteger() << " scale "
            << q.field("escala").asInteger();
    }
    zco.endRead();
    zco.close();
}

} // namespace

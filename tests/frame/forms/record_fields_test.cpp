/*
 * Checks the table of fields that record forms are made from: one table parses typed text, makes
 * the insert and update statements, binds the values and reads a row back as shown text.
 * Statements and binding must be given the same table, since the parameters one names are those
 * the other fills; keys outside the table, such as id, are bound by hand. The database tests write
 * to a temporary database, commit, and compare the stored text.
 */
#include "frame/data/dataset.h"
#include "frame/forms/record_fields.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

// The column valor stands here twice. The second entry goes by the name valor2, so the two do not
// clash among the values, and it is not stored, so no statement sets the column twice. sinnom is
// only shown and comes from the query.
const RecordFields campos = {
    textField("nome", "Nome", 20),
    amountField("valor", "Cesta Básica: Valor"),
    integerField("qtd", "Sócios", 3),
    dateField("inicio", "Inicio Atividades").refusedAs("Data de Início das Atividades Incorreta"),
    listField("tipo", "Tipo", {"A", "B", "C"}),
    lookupField("sin", "Sindicato", 6).numeric(),
    shownField("sinnom", "Nome do Sindicato"),
    amountField("valor", "Alíquota").named("valor2").locked().notStored(),
};

// A value that does not parse is a refusal naming its field, never a 0.
TEST(RecordFields, TypedValuesThatDoNotParseAreRefused) {
    // Blank amounts, numbers and dates are accepted, including a date of bare slashes. A refusal
    // reads as kind, "em" and label, except for inicio, whose refusedAs text replaces the whole
    // message.
    struct Caso {
        const char* valor;
        const char* qtd;
        const char* inicio;
        QStringList esperado;
    } casos[] = {
        {"1.234,56", "12", "05/03/2020", {}},
        {"", "", "  /  /    ", {}},
        {"12a,50", "1", "", {"Valor Incorreto em Cesta Básica: Valor"}},
        {"1,2,3",
         "x",
         "31/02/2024",
         {"Valor Incorreto em Cesta Básica: Valor", "Número Incorreto em Sócios",
          "Data de Início das Atividades Incorreta"}},
    };
    for (const Caso& c : casos) {
        RecordValues v;
        v.set("valor", c.valor);
        v.set("qtd", c.qtd);
        v.set("inicio", c.inicio);
        // A valid amount, so that refusals can come from the three typed columns alone.
        v.set("valor2", "0,00");
        const Refusals r = checkTyped(campos, v);
        EXPECT_EQ(messagesOf(r), c.esperado) << c.valor << " " << c.qtd << " " << c.inicio;
        if (!r.isEmpty()) {
            EXPECT_EQ(r.first().field, r.first().message.contains("Valor") ? "valor" : "qtd");
        }
    }
}

TEST(RecordFields, StatementsNameEachStoredColumnOnce) {
    // valor2 and sinnom are left out though the whole table is passed. The extra "copia=:nome" is
    // added as written and reuses the parameter bound for nome.
    EXPECT_EQ(sqlUpdate("t", campos, "id=:id", {"copia=:nome"}),
              "update t set nome=:nome, valor=:valor, qtd=:qtd, inicio=:inicio, tipo=:tipo, sin=:sin, "
              "copia=:nome where id=:id ");
    // The first seven entries drop valor2 but keep sinnom, which still gets no column. For an
    // insert the extra is a bare name, used both as column and as parameter.
    const RecordFields sem = campos.mid(0, 7);
    EXPECT_EQ(sqlInsert("t", sem, {"id"}),
              "insert into t (nome, valor, qtd, inicio, tipo, sin, id) values (:nome, :valor, :qtd, :inicio, "
              ":tipo, :sin, :id) ");
}

// Written through the statements the table makes and read back: each kind keeps its type.
TEST(RecordFields, ARowWrittenAndReadBackKeepsItsValues) {
    TempDatabase db;
    db.exec("create table t (id integer, nome varchar(20), valor numeric(18,4), qtd integer, inicio date, "
            "tipo integer, sin integer)");
    Connection c("zco-kit");
    c.open(db.settings());
    const RecordFields gravados = campos.mid(0, 7);
    RecordValues v;
    v.set("nome", "  ALFA ");
    v.set("valor", "1.234,56");
    v.set("qtd", "");
    v.set("inicio", "05/03/2020");
    v.set("tipo", "2");
    v.set("sin", "15");
    Dataset q(c);
    q.setSql(sqlInsert("t", gravados, {"id"}));
    bindRecord(q, gravados, v);
    q.setParam("id", 1);
    q.exec();
    c.commit();
    // The blanks around ALFA are trimmed and the empty qtd is stored as 0, not null: a null in
    // this joined text would make the whole result null.
    EXPECT_EQ(db.scalar("select nome || '|' || valor || '|' || qtd || '|' || inicio || '|' || tipo || '|' || "
                        "sin from t"),
              "ALFA|1234.5600|0|2020-03-05|2|15");

    Dataset linha(c);
    // t has no sinnom column, so the query must supply one under that name for the shown field to
    // read.
    linha.setSql("select t.*, 'SINDICATO' as sinnom from t");
    linha.open();
    const RecordValues lido = valuesOfRow(campos, linha);
    EXPECT_EQ(lido.raw("nome"), "ALFA");
    EXPECT_EQ(lido.raw("valor"), "1.234,56");
    // valor2 is filled from the column valor but kept under its own name.
    EXPECT_EQ(lido.raw("valor2"), "1.234,56");
    EXPECT_EQ(lido.raw("inicio"), "05/03/2020");
    EXPECT_EQ(lido.raw("tipo"), "2");
    EXPECT_EQ(lido.raw("sinnom"), "SINDICATO");
    EXPECT_EQ(lido.amount("valor"), Money::fromCents(123456));
}

// A box binds 1 or 0, a password as typed (blanks kept), an amount as the value given (the form's
// half rounds what is typed to what its field shows, see the form tests).
TEST(RecordFields, BoxesBindAsNumbersPasswordsAsTypedAmountsAsGiven) {
    const RecordFields tabela = {
        amountField("sal", "Salário"),
        amountField("taxa", "Taxa").formatted("0.000"),
        checkField("ativo", "Ativo"),
        passwordField("senha", "Senha", 6).locked(),
    };
    // A copy, so that marking the password as stored leaves the first table as it was; both are
    // needed below.
    RecordFields gravados = tabela;
    gravados[3].stored = true; // a password is stored only when a form says so
    EXPECT_FALSE(tabela[3].stored);
    // Counts the digits after the dot, so a format without a dot has none.
    EXPECT_EQ(decimalsOf(",0.00"), 2);
    EXPECT_EQ(decimalsOf("0.0000"), 4);
    EXPECT_EQ(decimalsOf("0.000"), 3);
    EXPECT_EQ(decimalsOf("00"), 0);

    TempDatabase db;
    db.exec("create table t (sal numeric(18,4), taxa numeric(18,4), ativo integer, senha varchar(6))");
    Connection c("zco-kit");
    c.open(db.settings());
    // 1.412,555 is stored as 1412.5550 and 1,2345 keeps its fourth decimal although taxa shows
    // three: binding does not round. A blank amount or box becomes 0.
    struct Caso {
        const char* sal;
        const char* taxa;
        const char* ativo;
        const char* senha;
        const char* gravado;
    } casos[] = {
        {"1.412,555", "1,2345", "1", " a b ", "1412.5550|1.2345|1| a b "},
        {"1.412,55", "7,5", "0", "x", "1412.5500|7.5000|0|x"},
        {"-0,005", "", "", "", "-0.0050|0.0000|0|"},
    };
    for (const Caso& k : casos) {
        RecordValues v;
        v.set("sal", k.sal);
        v.set("taxa", k.taxa);
        v.set("ativo", k.ativo);
        v.set("senha", k.senha);
        EXPECT_TRUE(checkTyped(gravados, v).isEmpty());
        // Leaves one row at most, so the single value read back belongs to this case.
        db.exec("delete from t");
        Dataset q(c);
        q.setSql(sqlInsert("t", gravados));
        bindRecord(q, gravados, v);
        q.exec();
        c.commit();
        // The coalesce is for the empty password: if it came back as null, the whole joined text
        // would be null.
        EXPECT_EQ(db.scalar("select sal || '|' || taxa || '|' || ativo || '|' || coalesce(senha, '') from t"),
                  k.gravado)
            << k.sal;
    }

    // "1.412,560" is the "1.412,56" read: no change to write; a password not stored is none either. A
    // box ticked is one.
    db.exec("delete from t");
    db.exec("insert into t values (1412.56, 2, 0, 'abc')");
    Dataset linha(c);
    linha.setSql("select * from t");
    linha.open();
    const LoadedRecord lido = loadedRecord(tabela, linha);
    EXPECT_EQ(lido.shown.raw("ativo"), "0");
    EXPECT_FALSE(lido.shown.has("senha")); // a password is never shown
    // Starts from the values shown, as a form does, so a field left alone cannot count as changed.
    RecordValues digitado = lido.shown;
    digitado.set("sal", "1.412,560");
    digitado.set("senha", "abc");
    EXPECT_TRUE(changedFields(tabela, lido, digitado).isEmpty());
    // sal and senha keep what was typed above, so finding one change also shows that those two
    // still do not count.
    digitado.set("ativo", "1");
    const RecordFields mudados = changedFields(tabela, lido, digitado);
    ASSERT_EQ(mudados.size(), 1);
    EXPECT_EQ(mudados[0].column, "ativo");
}

} // namespace

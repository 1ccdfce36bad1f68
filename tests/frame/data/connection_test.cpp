#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "tests/support/temp_database.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

TEST(Connection, WritesOnlyLastAfterCommit) {
    TempDatabase db;
    db.exec("create table t (a integer)");
    Connection c("zco-test");
    c.open(db.settings());
    c.ensureTransaction();
    QSqlQuery q(c.database());
    ASSERT_TRUE(q.exec("insert into t values (1)"));
    c.rollback();
    EXPECT_EQ(db.scalar("select count(*) from t"), "0");
    c.ensureTransaction();
    ASSERT_TRUE(q.exec("insert into t values (2)"));
    c.commit();
    EXPECT_EQ(db.scalar("select count(*) from t"), "1");
}

TEST(Connection, WrongPathFailsWithTheServerMessage) {
    Connection c("zco-missing");
    ConnectionSettings s;
    s.database = "/nonexistent/folder/x.fdb";
    s.user = "SYSDBA";
    EXPECT_THROW(c.open(s), DatabaseError);
    EXPECT_FALSE(c.isOpen());
}

// Reads see what other connections committed meanwhile, but never end a transaction that holds writes.
TEST(Connection, ReadsSeeOtherCommitsUnlessOwnWorkIsPending) {
    TempDatabase db;
    db.exec("create table t (a integer)");
    Connection c("zco-visibility");
    c.open(db.settings());
    Dataset contar(c);
    contar.setSql("select count(*) as n from t");
    const auto linhas = [&] {
        contar.open();
        return contar.field("n").asInteger();
    };

    EXPECT_EQ(linhas(), 0);
    db.exec("insert into t values (1)"); // another connection, committed
    EXPECT_EQ(linhas(), 1) << "a transaction that only read does not hide newer rows";

    Dataset inserir(c);
    inserir.setSql("insert into t values (2)");
    inserir.exec();
    EXPECT_EQ(linhas(), 2) << "own pending row";
    db.exec("insert into t values (3)");
    EXPECT_EQ(linhas(), 2) << "the pending transaction keeps its view until it ends";
    c.rollback();
    EXPECT_EQ(linhas(), 2) << "the rollback undid the own row, the other two stay";
    EXPECT_EQ(db.scalar("select list(a) from (select a from t order by a)"), "1,3");
}

// endRead ends what reads began as the next read would: the transaction is over, a failed read leaves the
// connection usable, rows a selectable procedure wrote stay as a later read would have kept them, and a
// statement that wrote outside a write transaction is undone.
TEST(Connection, EndReadEndsTheReadingTransaction) {
    TempDatabase db;
    db.exec("create table t (a integer)");
    db.exec("create procedure gravar returns (a integer) as begin insert into t values (5); a = 5; suspend; end");
    Connection c("zco-endread");
    c.open(db.settings());
    Dataset ler(c);

    ler.setSql("select count(*) as n from t");
    ler.open();
    ASSERT_TRUE(c.inTransaction());
    c.endRead();
    EXPECT_FALSE(c.inTransaction());
    c.endRead(); // nothing open: nothing happens

    ler.setSql("select count(*) from tabela_que_nao_existe");
    EXPECT_THROW(ler.open(), DatabaseError);
    c.endRead();
    EXPECT_FALSE(c.inTransaction());

    ler.setSql("select a from gravar");
    ler.open();
    c.endRead();
    EXPECT_EQ(db.scalar("select list(a) from t"), "5") << "a read's transaction ends as the next read ends it";

    Dataset inserir(c);
    inserir.setSql("insert into t values (9)");
    inserir.exec();
    c.endRead();
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select list(a) from t"), "5") << "a write outside a write transaction is undone";
}

// The kept statements run again and again in turn, in one transaction and past its commit: a procedure's
// execution and a write with "returning" (no cursor), a select and a selectable procedure (a cursor the
// next execution must close first), each giving its own rows every time.
TEST(Connection, KeptStatementsWithAndWithoutACursorRunInTurn) {
    TempDatabase db;
    db.exec("create table t (a integer)");
    db.exec("create procedure dobro (n integer) returns (d integer) as begin d = 2 * n; end");
    db.exec("create procedure ate (n integer) returns (i integer) as begin i = 1; "
            "while (i <= n) do begin suspend; i = i + 1; end end");
    Connection c("zco-cursors");
    c.open(db.settings());
    Dataset dobro(c), inserir(c), somar(c), contar(c), bloco(c), semlinhas(c), mudar(c), dividir(c);
    dobro.setSql("execute procedure dobro (:n)");
    inserir.setSql("insert into t values (:a) returning a");
    somar.setSql("select count(*) as n, sum(a) as s from t");
    contar.setSql("select i from ate (:n)");
    // A block that returns rows opens a cursor as a query does; one that returns none, and an update,
    // open none; a query whose execution fails leaves none, and runs again.
    bloco.setSql("execute block (n integer = :n) returns (i integer) as begin i = 0; "
                 "while (i < n) do begin i = i + 1; suspend; end end");
    semlinhas.setSql("execute block (a integer = :a) as begin insert into t values (:a); end");
    mudar.setSql("update t set a = a + 0 where a = :a");
    dividir.setSql("select cast(12 / cast(:d as integer) as integer) as q from rdb$database");
    int soma = 0;
    for (int vez = 1; vez <= 2; ++vez) {
        c.ensureTransaction();
        for (int i = 1; i <= 4; ++i) {
            bloco.setParam("n", i);
            bloco.open();
            EXPECT_EQ(bloco.recordCount(), i) << "vez " << vez;
            semlinhas.setParam("a", 0);
            semlinhas.exec();
            mudar.setParam("a", 0);
            mudar.exec();
            dividir.setParam("d", 0);
            EXPECT_THROW(dividir.open(), DatabaseError);
            dividir.setParam("d", i);
            dividir.open();
            EXPECT_EQ(dividir.field("q").asInteger(), 12 / i);
            dobro.setParam("n", i);
            dobro.open();
            ASSERT_EQ(dobro.field("d").asInteger(), 2 * i);
            inserir.setParam("a", 10 * i);
            inserir.exec();
            EXPECT_EQ(inserir.field("a").asInteger(), 10 * i);
            soma += 10 * i;
            somar.open();
            EXPECT_EQ(somar.field("s").asInteger(), soma);
            contar.setParam("n", i);
            contar.open();
            EXPECT_EQ(contar.recordCount(), i) << "vez " << vez;
        }
        c.commit();
    }
    EXPECT_EQ(db.scalar("select sum(a) from t"), "200");
    EXPECT_EQ(db.scalar("select count(*) from t"), "16");
}

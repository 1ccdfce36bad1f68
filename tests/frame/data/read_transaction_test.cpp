#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/temp_database.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

// Reads outside a write share the connection's read-only, read-committed transaction: no commit and no
// start per read, and still every commit of another connection is seen by the next read.
namespace {

struct ReadTransactionTest : ::testing::Test {
    TempDatabase db;
    Connection c{"zco-read-transaction"};
    void SetUp() override {
        db.exec("create table t (id integer not null primary key, a integer not null)");
        db.exec("insert into t values (1, 10)");
        c.open(db.settings());
    }
    // The rows of t as "id:a,..." and the transaction the read ran in.
    QString ler(qlonglong* transacao = nullptr) {
        Dataset q(c);
        q.setSql("select (select list(id || ':' || a, ',') from (select id, a from t order by id)) as l, "
                 "current_transaction as tr from rdb$database");
        q.open();
        if (transacao) *transacao = q.field("tr").asInteger();
        return q.field("l").asString();
    }
    void exec(const QString& sql) {
        Dataset q(c);
        q.setSql(sql);
        q.exec();
    }
};

} // namespace

TEST_F(ReadTransactionTest, ReadsShareOneTransactionAndSeeEachCommitOfAnotherConnection) {
    qlonglong primeira = 0, segunda = 0, terceira = 0;
    EXPECT_EQ(ler(&primeira), "1:10");
    const quint64 iniciadas = c.transactionsStarted();
    db.exec("insert into t values (2, 20)"); // another connection, committed after the first read
    EXPECT_EQ(ler(&segunda), "1:10,2:20");
    db.exec("update t set a = 11 where id = 1");
    EXPECT_EQ(ler(&terceira), "1:11,2:20");
    EXPECT_EQ(segunda, primeira);
    EXPECT_EQ(terceira, primeira);
    EXPECT_EQ(c.transactionsStarted(), iniciadas) << "no transaction started for a read";

    // The server's own view of it: read only, read committed (record version), and pre-committed, so that
    // it holds back neither the oldest snapshot nor the garbage collection of what others commit.
    const QString numero = QString::number(primeira);
    EXPECT_EQ(db.scalar("select mon$read_only || ',' || mon$isolation_mode from mon$transactions "
                        "where mon$transaction_id = " + numero),
              "1,2");
    db.exec("update t set a = 12 where id = 1");
    EXPECT_GT(db.scalar("select mon$oldest_snapshot from mon$database").toLongLong(), primeira);
    EXPECT_GT(db.scalar("select mon$oldest_active from mon$database").toLongLong(), primeira);
    EXPECT_TRUE(c.inTransaction());
    EXPECT_FALSE(c.holdsWrites());
}

// A write after reads ends the read transaction and runs in a write transaction of its own, which the
// reads then share (they see its rows) until it commits; a failed write is rolled back whole.
TEST_F(ReadTransactionTest, AWriteAfterReadsRunsInItsOwnTransactionAndItsReadsSeeItsRows) {
    qlonglong leitura = 0, naescrita = 0, depois = 0;
    EXPECT_EQ(ler(&leitura), "1:10");
    {
        WriteTransaction w(c);
        exec("insert into t values (2, 20)");
        EXPECT_TRUE(c.holdsWrites());
        EXPECT_EQ(ler(&naescrita), "1:10,2:20") << "a read inside the write sees its uncommitted row";
        EXPECT_NE(naescrita, leitura) << "the write did not run in the read-only transaction";
        db.exec("insert into t values (3, 30)");
        EXPECT_EQ(ler(), "1:10,2:20") << "the write transaction keeps its snapshot until it ends";
        exec("update t set a = a + 1 where id = 2");
        w.commit();
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select list(id || ':' || a, ',') from (select id, a from t order by id)"), "1:10,2:21,3:30");
    EXPECT_EQ(ler(&depois), "1:10,2:21,3:30");
    EXPECT_NE(depois, naescrita);

    // The second statement fails (a key already there): the first is undone with it, and reads go on.
    EXPECT_THROW(runWrite(c,
                          [&] {
                              exec("update t set a = 99 where id = 1");
                              exec("insert into t values (3, 0)");
                          }),
                 DatabaseError);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(ler(), "1:10,2:21,3:30");
}

// Inside a WriteTransaction, the reads before its first write begin the transaction it writes in: the
// write fails on a row another user changed after the last read, as it did when every read had a write
// transaction of its own, rather than writing over a change it never read.
TEST_F(ReadTransactionTest, AWriteSeesItsRowsAsItsLastReadSawThem) {
    WriteTransaction w(c);
    EXPECT_EQ(ler(), "1:10");
    db.exec("update t set a = 50 where id = 1");
    EXPECT_EQ(ler(), "1:50") << "a read before the first write sees the newer commit";
    db.exec("update t set a = 60 where id = 1");
    EXPECT_THROW(exec("update t set a = a + 1 where id = 1"), DatabaseError);
    w.rollback();
    EXPECT_EQ(db.scalar("select a from t where id = 1"), "60");
}

// A select of a procedure that writes is refused by a read-only transaction: it runs in a transaction that
// may write (every time, known by its text), whose rows the next read commits, as before.
TEST_F(ReadTransactionTest, ASelectOfAProcedureThatWritesRunsInATransactionThatMayWrite) {
    db.exec("create procedure gravar (n integer) returns (id integer) as begin "
            "insert into t values (:n, 0); id = n; suspend; end");
    Dataset gravar(c);
    gravar.setSql("select id from gravar (:n)");
    for (int n : {5, 6}) {
        gravar.setParam("n", n);
        gravar.open();
        EXPECT_EQ(gravar.field("id").asInteger(), n);
        EXPECT_FALSE(c.inReadTransaction());
        EXPECT_FALSE(c.holdsWrites());
        EXPECT_EQ(ler(), n == 5 ? "1:10,5:0" : "1:10,5:0,6:0");
        EXPECT_TRUE(c.inReadTransaction());
    }
    EXPECT_EQ(db.scalar("select count(*) from t"), "3");

    // A connection that only reads refuses it, as it refuses any write.
    Connection consulta("zco-read-only");
    consulta.open(db.settings());
    consulta.setSomenteConsulta(true);
    Dataset recusada(consulta);
    recusada.setSql("select id from gravar (7)");
    EXPECT_THROW(recusada.open(), DatabaseError);
    consulta.endRead();
    EXPECT_EQ(db.scalar("select count(*) from t"), "3");
}

// The read transaction ends when the program waits for the user: the next piece of work reads in a new
// one, where the kept statements are checked against the schema again.
TEST_F(ReadTransactionTest, TheReadTransactionEndsWhenTheEventLoopWaits) {
    qlonglong antes = 0, depois = 0;
    ler(&antes);
    ASSERT_TRUE(c.inReadTransaction());
    QEventLoop laco;
    QTimer::singleShot(0, &laco, &QEventLoop::quit);
    laco.exec();
    EXPECT_FALSE(c.inTransaction());
    ler(&depois);
    EXPECT_GT(depois, antes);

    // A write waiting for the user is kept.
    WriteTransaction w(c);
    exec("insert into t values (2, 20)");
    QTimer::singleShot(0, &laco, &QEventLoop::quit);
    laco.exec();
    EXPECT_TRUE(c.holdsWrites());
    w.commit();
    EXPECT_EQ(db.scalar("select count(*) from t"), "2");
}

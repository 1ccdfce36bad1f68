#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

struct WriteTransactionTest : ::testing::Test {
    TempDatabase db;
    Connection c{"zco-write"};
    void SetUp() override {
        db.exec("create table t (a integer not null)");
        db.exec("insert into t values (1)");
        c.open(db.settings());
    }
    void exec(const QString& sql) {
        Dataset q(c);
        q.setSql(sql);
        q.exec();
    }
};

TEST_F(WriteTransactionTest, CommittedStatementsLast) {
    {
        WriteTransaction t(c);
        exec("insert into t values (2)");
        exec("update t set a = a * 10");
        t.commit();
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select list(a, ',') from (select a from t order by a)"), "10,20");
}

// A failure in the second statement leaves the database as it was: the first one is undone too.
TEST_F(WriteTransactionTest, AFailureInTheSecondStatementUndoesTheFirst) {
    EXPECT_THROW(runWrite(c,
                          [&] {
                              exec("insert into t values (2)");
                              exec("insert into t values (null)");
                          }),
                 DatabaseError);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select list(a, ',') from t"), "1");
}

// Leaving without commit (an early return) rolls back.
TEST_F(WriteTransactionTest, LeavingWithoutCommitRollsBack) {
    {
        WriteTransaction t(c);
        exec("delete from t");
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from t"), "1");
}

TEST_F(WriteTransactionTest, RunWriteGivesBackTheResult) {
    const int n = runWrite(c, [&] {
        Dataset q(c);
        q.setSql("insert into t values (7) returning a");
        q.exec();
        return int(q.field("a").asInteger());
    });
    EXPECT_EQ(n, 7);
    EXPECT_EQ(db.scalar("select count(*) from t"), "2");
}

} // namespace

// A savepoint takes back only what ran after it, a failure included, and the write goes on: the rows
// before it, a released part and what follows are committed together. A part left without release is
// taken back too.
TEST_F(WriteTransactionTest, ASavepointTakesBackItsPartAlone) {
    {
        WriteTransaction t(c);
        exec("insert into t values (2)");
        {
            Savepoint guardado(c);
            exec("insert into t values (3)");
            guardado.release();
        }
        {
            Savepoint falhou(c);
            exec("insert into t values (4)");
            EXPECT_THROW(exec("insert into t values (null)"), DatabaseError);
            falhou.rollback();
        }
        {
            Savepoint esquecido(c);
            exec("insert into t values (5)");
        }
        exec("insert into t values (6)");
        t.commit();
    }
    EXPECT_EQ(db.scalar("select list(a, ',') from (select a from t order by a)"), "1,2,3,6");
}

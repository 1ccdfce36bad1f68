#include "frame/data/snapshot_write.h"

#include "frame/data/dataset.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// A write that reads and then writes in one snapshot, begun when it begins.
namespace {

struct SnapshotWriteTest : ::testing::Test {
    TempDatabase db;
    Connection c{"zco-snapshot-write"};
    void SetUp() override {
        db.exec("create table t (id integer not null primary key, a integer not null)");
        db.exec("insert into t values (1, 10)");
        db.exec("insert into t values (2, 20)");
        c.open(db.settings());
    }
    qlonglong a(int id) {
        Dataset q(c);
        q.setSql("select a from t where id = :id");
        q.setParam("id", id);
        q.open();
        return q.field("a").asInteger();
    }
    void exec(const QString& sql) {
        Dataset q(c);
        q.setSql(sql);
        q.exec();
    }
};

} // namespace

// Read before its first write, each row would begin the write's transaction anew (a plain runWrite starts
// one per read); here the reads and the write share one transaction, whatever the rows read.
TEST_F(SnapshotWriteTest, ItsReadsAndWritesShareOneTransaction) {
    a(1); // the connection's read-only transaction, ended by the write
    const quint64 antes = c.transactionsStarted();
    runWrite(c, [&] {
        for (int i = 0; i < 5; ++i) a(1 + i % 2);
    });
    EXPECT_EQ(c.transactionsStarted() - antes, 5u) << "a plain write begins its transaction at each read";

    const quint64 depois = c.transactionsStarted();
    const qlonglong soma = runSnapshotWrite(c, [&] {
        qlonglong s = 0;
        for (int i = 0; i < 5; ++i) s += a(1 + i % 2);
        exec("update t set a = a + 1 where id = 2");
        return s + a(2);
    });
    EXPECT_EQ(soma, 10 + 20 + 10 + 20 + 10 + 21);
    EXPECT_EQ(c.transactionsStarted() - depois, 1u);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select a from t where id = 2"), "21");
}

// The snapshot begins with the write: it sees what others committed before, and a row another user
// changes after it began fails the write, which leaves nothing written.
TEST_F(SnapshotWriteTest, ARowChangedByAnotherUserAfterItBeganFailsTheWrite) {
    EXPECT_EQ(a(1), 10);
    db.exec("update t set a = 11 where id = 1");
    EXPECT_THROW(runSnapshotWrite(c,
                                  [&] {
                                      EXPECT_EQ(a(1), 11) << "committed before the write began";
                                      exec("update t set a = 0 where id = 2");
                                      db.exec("update t set a = 12 where id = 1");
                                      EXPECT_EQ(a(1), 11) << "the write's own snapshot";
                                      exec("update t set a = a + 100 where id = 1");
                                  }),
                 DatabaseError);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(db.scalar("select list(id || ':' || a, ',') from (select id, a from t order by id)"), "1:12,2:20");
}

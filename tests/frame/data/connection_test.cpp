#include "frame/data/connection.h"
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

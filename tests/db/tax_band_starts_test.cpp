/*
 * Runs the same scenario on two tables in one temporary database, reading band starts back after
 * each insert or update. The steps build on one another: later expectations depend on the bands
 * and limits left by earlier ones.
 */
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// The forms write 0 into the start of a new band; the database keeps it one cent above the band below.
TEST(TaxBands, EachBandStartsOneCentAboveTheLimitOfTheBandBelow) {
    TempDatabase db;
    db.clearLegalTables();
    const struct {
        const char* table;
        const char* prefix;
    } tables[] = {{"ins", "ins"}, {"irf", "irf"}};
    for (const auto& t : tables) {
        // The prefix builds the column names; the two-argument arg fills %1 and %2 together,
        // leaving %3 and %4 for the calls that follow.
        const QString tb = t.table, p = t.prefix;
        auto inserir = [&](int faixa, const char* limite) {
            db.exec(QString("insert into %1 (%2mac, %2fxa, %2vin, %2val, %2per) values ('2026-12-01', %3, 0, %4, 7.5)")
                        .arg(tb, p)
                        .arg(faixa)
                        .arg(limite));
        };
        auto inicio = [&](int faixa) {
            // Comparing as text also pins the four decimals, so 1518.01 must read "1518.0100".
            return db.scalar(QString("select cast (%2vin as varchar (20)) from %1 where %2mac='2026-12-01' and "
                                     "%2fxa=%3")
                                 .arg(tb, p)
                                 .arg(faixa));
        };
        inserir(1, "1518.00");
        inserir(2, "2793.88");
        // Band 3 is skipped on purpose: band 2's limit exists, yet band 4 must stay at zero, so
        // only the adjacent number counts as the band below.
        inserir(4, "8157.41");
        EXPECT_EQ(inicio(1), "0.0000") << t.table;
        EXPECT_EQ(inicio(2), "1518.0100") << t.table;
        EXPECT_EQ(inicio(4), "0.0000") << t.table << ": no band below yet";

        inserir(3, "4190.83");  // a band put in between gives the one above its start too
        EXPECT_EQ(inicio(3), "2793.8900") << t.table;
        EXPECT_EQ(inicio(4), "4190.8400") << t.table;

        // Band 3 follows band 2's limit, still 2793.88, so the change moves one start only.
        db.exec(QString("update %1 set %2val=1600 where %2mac='2026-12-01' and %2fxa=1").arg(tb, p));
        EXPECT_EQ(inicio(2), "1600.0100") << t.table << ": a changed limit moves the next start";
        EXPECT_EQ(inicio(3), "2793.8900") << t.table;

        // Another month's bands are left alone.
        db.exec(QString("insert into %1 (%2mac, %2fxa, %2vin, %2val, %2per) values ('2027-01-01', 2, 5, 3000, 9)")
                    .arg(tb, p));
        // This month has no band 1; borrowing the other month's would give 1600.0100 instead of
        // the typed 5.
        EXPECT_EQ(db.scalar(QString("select cast (%2vin as varchar (20)) from %1 where %2mac='2027-01-01'").arg(tb, p)),
                  "5.0000")
            << t.table;
    }
}

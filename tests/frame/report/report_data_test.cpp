#include "frame/data/dataset.h"
#include "frame/report/report_document.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

namespace {

struct SnapshotTest : ::testing::Test {
    TempDatabase db;
    Connection zco{"zco-snapshot-test"};
    void SetUp() override {
        db.exec("create table pagamentos (cod integer not null primary key, nome varchar(40), "
                "data date, valor numeric(18,4))");
        db.exec("insert into pagamentos values (1, 'ANA', '2018-11-05', 1234.5678)");
        db.exec("insert into pagamentos values (2, 'BETO', null, -0.5)");
        db.exec("insert into pagamentos values (3, 'CAIO', '1899-12-30', null)");
        db.exec("insert into pagamentos values (4, 'DINA', '2024-02-29', 98765432109.8765)");
        zco.open(db.settings());
    }
};

TEST_F(SnapshotTest, RowsTakeTheReportTextOfAmountsDatesAndNullsWithoutMovingTheCursor) {
    Dataset q(zco);
    q.sql().add("select cod, nome, data, valor from pagamentos order by cod");
    q.open();
    q.setRow(2);
    const auto table = snapshotOf(q, {"nome", "DATA", "valor"});
    EXPECT_EQ(q.row(), 2);
    ASSERT_EQ(table->rowCount(), 4);
    const QStringList expected[] = {{"ANA", "2018-11-05", "1234.5678"},
                                    {"BETO", "", "-0.5000"},
                                    {"CAIO", "1899-12-30", ""},
                                    {"DINA", "2024-02-29", "98765432109.8765"}};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(QStringList({table->value(r, "nome"), table->value(r, "data"), table->value(r, "valor")}),
                  expected[r])
            << r;
    EXPECT_THROW(snapshotOf(q, {"nome", "semcampo"}), DatabaseError);
}

TEST_F(SnapshotTest, AReportOverADatasetPrintsAndSumsItsAmountsExactly) {
    Dataset q(zco);
    q.sql().add("select nome, data, valor from pagamentos order by cod");
    q.open();
    ReportLayout layout;
    layout.setSource(snapshotOf(q, {"nome", "data", "valor"}));
    layout.data.detail.height = 16;
    layout.data.detail.field(QRectF(0, 0, 100, 16), "nome");
    layout.data.detail.field(QRectF(100, 0, 100, 16), "data", "dd/MM/yyyy");
    layout.data.detail.field(QRectF(200, 0, 200, 16), "valor", "#,##0.00");
    layout.summary.height = 16;
    layout.summary.sum(QRectF(200, 0, 200, 16), "valor").prefixed("TOTAL ");
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.pageText(0).split('\n'),
              QStringList({"ANA", "05/11/2018", "1.234,57", "BETO", "", "-0,50", "CAIO", "", "", "DINA",
                           "29/02/2024", "98.765.432.109,88", "TOTAL 98.765.433.343,94"}));
}

} // namespace

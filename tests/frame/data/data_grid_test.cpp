#include "frame/core/colors.h"
#include "frame/data/data_grid.h"
#include "tests/support/temp_database.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {
struct DataGridTest : ::testing::Test {
    TempDatabase db;
    Connection zco{"zco-grid-test"};
    void SetUp() override {
        db.exec("create table grdins (insmac date not null, insfxa integer not null, insval numeric(18,4), "
                "primary key (insmac, insfxa))");
        db.exec("insert into grdins values ('2024-01-01', 1, 1412)");
        db.exec("insert into grdins values ('2024-01-01', 2, 2666.68)");
        db.exec("insert into grdins values ('2024-01-01', 3, 4000.03)");
        db.exec("insert into grdins values ('2024-01-01', 4, 908.855)");
        zco.open(db.settings());
    }
};

void clickTitle(DataGrid& grid, int section) {
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
}
} // namespace

TEST_F(DataGridTest, ShowsTheDatasetAndFollowsItsCurrentRow) {
    Dataset q(zco);
    q.setSql("select insfxa, insval from grdins order by insfxa");
    q.setDisplayFormat("insfxa", "00");
    q.setDisplayFormat("insval", ",0.00");
    q.open();

    DataGrid grid;
    grid.setColumns({{"insfxa", "Faixa", 40}, {"insval", "Valor", 120}});
    grid.setDataset(&q);
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    auto* model = grid.model();
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Valor");
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(model->index(1, 0).data().toString(), "02");
    EXPECT_EQ(model->index(1, 1).data().toString(), "2.666,68");
    EXPECT_EQ(model->index(3, 1).data().toString(), "908,86");
    EXPECT_EQ(grid.palette().color(QPalette::AlternateBase), colorFromBgr(corFormulario));
    EXPECT_EQ(grid.palette().color(QPalette::AlternateBase), QColor(0xDC, 0xE6, 0xDC));
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    // The dataset moves: the grid follows.
    EXPECT_EQ(grid.currentIndex().row(), 0);
    q.next();
    q.next();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    // The user moves in the grid: the dataset follows.
    const QRect cell = grid.visualRect(model->index(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(q.row(), 1);
    EXPECT_EQ(q.field("insfxa").asInteger(), 2);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(q.field("insfxa").asInteger(), 3);

    // A click on a title orders by that column; a second click reverses; the cursor keeps its row.
    clickTitle(grid, 1);
    EXPECT_EQ(model->index(0, 1).data().toString(), "908,86");
    EXPECT_EQ(model->index(3, 1).data().toString(), "4.000,03");
    EXPECT_EQ(q.field("insfxa").asInteger(), 3);
    EXPECT_EQ(grid.currentIndex().row(), q.row());
    EXPECT_EQ(q.row(), 3);
    clickTitle(grid, 1);
    EXPECT_EQ(model->index(0, 1).data().toString(), "4.000,03");
    EXPECT_EQ(q.row(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // Closing empties the grid; opening fills it again.
    q.close();
    EXPECT_EQ(model->rowCount(), 0);
    q.open();
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), q.row());
}

// A title wider than its declared width widens the column, also when the grid's font grows after the
// columns are set (a form sets its look after building its grid): "Inicio Aquisitivo" is never "nicio Aquisitivo".
TEST_F(DataGridTest, AColumnIsNeverNarrowerThanItsTitle) {
    Dataset q(zco);
    q.setSql("select insfxa, insval from grdins order by insfxa");
    q.open();
    DataGrid grid;
    grid.setColumns({{"insfxa", "Inicio Aquisitivo", 30}, {"insval", "Valor", 300}});
    grid.setDataset(&q);
    const auto cabe = [&](int coluna, const QString& titulo) {
        QFont negrito = grid.horizontalHeader()->font();
        negrito.setBold(true);
        return grid.columnWidth(coluna) >= QFontMetrics(negrito).horizontalAdvance(titulo);
    };
    EXPECT_TRUE(cabe(0, "Inicio Aquisitivo"));
    EXPECT_EQ(grid.columnWidth(1), 300);
    QFont maior = grid.font();
    maior.setPixelSize(26);
    grid.setFont(maior);
    EXPECT_TRUE(cabe(0, "Inicio Aquisitivo"));
    EXPECT_EQ(grid.columnWidth(1), 300);
    EXPECT_GE(grid.columnsWidth(), grid.columnWidth(0) + 300);
}

// A code, a number or a date is shown whole however narrow its declared width (the look-ups declare the
// widths of a smaller font: the CNAE "6201501" read "6201…" and the CBO's "05" only "…"); a column of
// words keeps its width and may cut a long text.
TEST_F(DataGridTest, ACodeOrAnAmountIsNeverCutButAColumnOfWordsKeepsItsWidth) {
    db.exec("create table grdcna (cnacod varchar(7), cnacro varchar(2), cnanom varchar(120), cnaval numeric(18,4))");
    db.exec("insert into grdcna values ('6201501', '05', 'DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA', "
            "1234567.89)");
    db.exec("insert into grdcna values ('0111301', '10', 'CULTIVO DE ARROZ', 5)");
    Dataset q(zco);
    q.setSql("select * from grdcna order by cnacod");
    q.setDisplayFormat("cnaval", ",0.00");
    q.open();
    DataGrid grid;
    grid.setColumns({{"cnacod", "Cód", 20}, {"cnacro", " ", 10}, {"cnanom", "Descrição", 90}, {"cnaval", "Valor", 20}});
    grid.setDataset(&q);
    grid.resize(600, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    // Shown whole: the cell's width less its text margins and grid line, with a pixel to spare, holds the
    // text, so nothing is elided.
    const int margens = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
    const auto inteiro = [&](int coluna, const QString& texto) {
        return grid.columnWidth(coluna) - margens >= grid.fontMetrics().horizontalAdvance(texto);
    };
    EXPECT_TRUE(inteiro(0, "6201501"));
    EXPECT_TRUE(inteiro(0, "0111301"));
    EXPECT_TRUE(inteiro(1, "05"));
    EXPECT_TRUE(inteiro(3, "1.234.567,89"));
    EXPECT_EQ(grid.columnWidth(2), 90);
    EXPECT_FALSE(inteiro(2, "DESENVOLVIMENTO DE PROGRAMAS DE COMPUTADOR SOB ENCOMENDA"));

    // A narrower filter keeps the codes whole; an empty one leaves the declared widths.
    q.close();
    q.setSql("select * from grdcna where cnacod = '0111301'");
    q.open();
    EXPECT_TRUE(inteiro(0, "0111301"));
    q.close();
    q.setSql("select * from grdcna where cnacod = 'X'");
    q.open();
    EXPECT_EQ(grid.columnWidth(2), 90);
    EXPECT_GE(grid.columnWidth(3), 20);
}

TEST_F(DataGridTest, WithoutColumnsShowsEveryColumnByName) {
    Dataset q(zco);
    q.setSql("select insfxa, insval, insmac from grdins order by insfxa");
    q.open();
    DataGrid grid;
    grid.setDataset(&q);
    ASSERT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "INSMAC");
    EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "01/01/2024");
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "1412");
}

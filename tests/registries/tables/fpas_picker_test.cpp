/*
 * Checks the FPAS picker, a modal window over table fpas, and fpasescolhido, which turns the
 * closed window and its result into a choice. Each test builds a picker, passes executar an action
 * that ends by closing it, and then looks at the result. The choice is read from the picker after
 * exec returns, so the picker must still be alive at that point.
 */
#include "registries/tables/fpas_picker.h"

#include "frame/app/main_data_module.h"
#include "frame/data/data_grid.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/temp_database.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FpasPickerTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;

    void SetUp() override {
        // The rows go in out of order, 515/0115, 515/0003, 507/0079, so the order seen in the
        // picker cannot be that of insertion. Two rows share code 515 and differ only in terc.
        db.exec("insert into fpas (codigo, terc, recolhe, aliq, seduc, incra, senac, sesc, sebrae) "
                "values ('515', '0115', 'SAL ED/INCRA/SENAC/SESC/SEBRAE', 5.8, 2.5, 0.2, 1, 1.5, 0.6)");
        db.exec("insert into fpas (codigo, terc, recolhe, aliq, seduc, incra) "
                "values ('515', '0003', 'SAL ED/INCRA', 2.7, 2.5, 0.2)");
        db.exec("insert into fpas (codigo, terc, recolhe, aliq, seduc, incra, senai, sesi, sebrae) "
                "values ('507', '0079', 'SAL ED/INCRA/SENAI/SESI/SEBRAE', 5.8, 2.5, 0.2, 1, 1.5, 0.6)");
        // dm must point to an open connection before a test uses a picker.
        dm = &tdm;
        dm->zco.open(db.settings());
    }
    // Runs before the members are destroyed, so dm does not point to a dead tdm.
    void TearDown() override { dm = nullptr; }

    // Shows the picker and lets the action close it; returns its result.
    int executar(Tfpesqfpas& f, std::function<void(Tfpesqfpas&)> acao) {
        // Set up before exec, which returns only once the action has closed the window. The
        // references held by the lambda stay valid until then.
        ModalDriver driver([&](QWidget*) { acao(f); });
        return f.exec();
    }
};

TEST_F(FpasPickerTest, ListsEveryOtherEntitiesCodeOrderedWithRatesFormatted) {
    Tfpesqfpas f;
    executar(f, [](Tfpesqfpas& p) {
        const Dataset& q = p.fpas;
        ASSERT_EQ(q.recordCount(), 3);
        const int codigo = q.columnIndex("codigo"), terc = q.columnIndex("terc");
        // Code and terc are joined to check both sort keys at once: 507 first, then 515 with 0003
        // before 0115.
        EXPECT_EQ(q.value(0, codigo).toString() + q.value(0, terc).toString(), "5070079");
        EXPECT_EQ(q.value(1, codigo).toString() + q.value(1, terc).toString(), "5150003");
        EXPECT_EQ(q.value(2, codigo).toString() + q.value(2, terc).toString(), "5150115");
        // Row 2 is 515/0115, whose 5.8 is shown with a comma and two decimals.
        EXPECT_EQ(p.grid->model()->index(2, 3).data().toString(), "5,80");
        EXPECT_EQ(p.grid->model()->index(2, 4).data().toString(), "2,50");
        EXPECT_EQ(p.grid->model()->headerData(4, Qt::Horizontal).toString(), "Sal Ed");
        // Nothing else in this action closes the window, and exec would keep waiting.
        p.done(QDialog::Rejected);
    });
    EXPECT_EQ(f.windowTitle(), "  PESQUISA CEP");
}

TEST_F(FpasPickerTest, EnterOrDoubleClickHandsBackTheChosenRow) {
    // Both ways of choosing must give the same row and the same result.
    for (bool duploclique : {false, true}) {
        SCOPED_TRACE(duploclique ? "duplo clique" : "enter");
        Tfpesqfpas f;
        const int resultado = executar(f, [duploclique](Tfpesqfpas& p) {
            p.grid->setFocus();
            p.grid->setCurrentIndex(p.grid->model()->index(2, 0));
            if (duploclique) {
                const QRect celula = p.grid->visualRect(p.grid->model()->index(2, 0));
                // A single click comes before the double click, as with a real mouse.
                QTest::mouseClick(p.grid->viewport(), Qt::LeftButton, {}, celula.center());
                QTest::mouseDClick(p.grid->viewport(), Qt::LeftButton, {}, celula.center());
            } else {
                QTest::keyClick(p.grid, Qt::Key_Return);
            }
        });
        EXPECT_EQ(resultado, QDialog::Accepted);
        const EscolhaFpas e = fpasescolhido(f, resultado);
        ASSERT_TRUE(e.escolhido);
        EXPECT_EQ(e.codigo, "515");
        EXPECT_EQ(e.terc, "0115");
        // Money counts in ten-thousandths here: 5.8 × 10000 = 58000.
        EXPECT_EQ(e.aliq, Money::fromUnits(58000));
    }
}

TEST_F(FpasPickerTest, EscCancelsAndNothingIsChosen) {
    Tfpesqfpas f;
    const int resultado = executar(f, [](Tfpesqfpas& p) { QTest::keyClick(p.grid, Qt::Key_Escape); });
    EXPECT_EQ(resultado, QDialog::Rejected);
    // The picker has rows, so it is the Rejected result that prevents a choice.
    EXPECT_FALSE(fpasescolhido(f, resultado).escolhido);
}

// Enter accepts the window even with no rows, so Accepted alone does not prove a choice. Callers
// must test escolhido before using the other fields.
TEST_F(FpasPickerTest, AnEmptyTableGivesNoChoiceEvenOnOk) {
    db.exec("delete from fpas");
    Tfpesqfpas f;
    const int resultado = executar(f, [](Tfpesqfpas& p) { QTest::keyClick(p.grid, Qt::Key_Return); });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_FALSE(fpasescolhido(f, resultado).escolhido);
}

} // namespace

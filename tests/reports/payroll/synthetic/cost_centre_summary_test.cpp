/*
 * Checks the cost-centre summary from the query to the printed page against a small payroll whose
 * sums can be done by hand. The fixture stores the items, the form's entrarnagrade fills resumo
 * from them, and the tests compare its rows as text. The layout then prints that same dataset, so
 * a listing has to succeed before anything is rendered. The other tests cover an unknown account
 * and a query that fails.
 */
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/report/report_document.h"
#include "reports/payroll/synthetic/cost_centre_summary.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"

#include <QDateEdit>
#include <QLineEdit>

// The cost-centre summary of June 2025: PRODUCAO 2,500.00 - 200.00 and ESCRITORIO 1,000.00 - 80.00 in the
// monthly payroll, and a fortnightly advance that must not count.
class CostCentreSummaryTest : public PayrollSheetTest {
protected:
    void SetUp() override {
        PayrollSheetTest::SetUp();
        trabalhador({1, "ANA"});
        folhamensal(1);
        trabalhador({2, "BRUNO", "1.002"});
        // The arguments run worker, kind of calculation, item, amount and account.
        item(2, 1, 1, "1000.00", "1.002");
        item(2, 1, 5001, "80.00", "1.002");
        // Kind 2 is the advance. If it counted, 1.002 would show 1.400,00 and account 1 would show
        // 3.900,00.
        item(2, 2, 1, "400.00", "1.002");
    }
    // One string per row, read by row index. The amounts use displayText, so the comparison covers
    // their formatting as well as their values.
    QStringList linhas(const Dataset& r) {
        QStringList l;
        for (int i = 0; i < r.recordCount(); ++i)
            l << QStringList{Field(&r, r.columnIndex("rfp_ccc"), i).asString(),
                             Field(&r, r.columnIndex("rfp_cre"), i).displayText(),
                             Field(&r, r.columnIndex("rfp_deb"), i).displayText(),
                             Field(&r, r.columnIndex("rfp_liq"), i).displayText()}
                     .join(' ');
        return l;
    }
};

TEST_F(CostCentreSummaryTest, AnEmptyAccountListsEveryAccountOfTheMonthlyPayroll) {
    Tfrelrcc form;
    form.show();
    EXPECT_EQ(form.mesinicial->date(), junho);
    ASSERT_TRUE(form.entrarnagrade());
    EXPECT_TRUE(form.resumo.prepared().sql.contains("from sp_resumocc ("));
    // Account 1 sums its sub-accounts: 2,500 + 1,000 = 3,500.00, less 200 + 80 = 280.00, leaves
    // 3,220.00.
    EXPECT_EQ(linhas(form.resumo), QStringList({"1 3.500,00 280,00 3.220,00", "1.001 2.500,00 200,00 2.300,00",
                                                "1.002 1.000,00 80,00 920,00"}));
    EXPECT_TRUE(form.imprimir->isEnabled());
    // An account narrows the list to it and its sub-accounts.
    form.vpcccod->setText("1.002");
    // setText alone does not raise QLineEdit's editingFinished, so the test calls the exit handler
    // itself.
    ASSERT_TRUE(form.contaSaida());
    EXPECT_EQ(form.vpccnom->text(), "ESCRITORIO");
    ASSERT_TRUE(form.entrarnagrade());
    EXPECT_EQ(linhas(form.resumo), QStringList({"1.002 1.000,00 80,00 920,00"}));

    // The layout: a line per account, no totals.
    form.vpcccod->clear();
    // Until this runs again resumo holds only the 1.002 row, and the 3.220,00 expected on the page
    // belongs to account 1.
    ASSERT_TRUE(form.entrarnagrade());
    Tffrtrcc layout(form.resumo, &tdm.zco);
    layout.mesextenso = "JUNHO/2025";
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    const QString texto = d.pageText(0);
    for (const char* t : {"RESUMO DO CENTRO DE CUSTOS", "CONTA", "DESCRIÇÃO", "LÍQUIDO", "ESCRITORIO", "3.220,00",
                          "Cnpj: 12.345.678/0001-95", "JUNHO/2025"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Total", Qt::CaseInsensitive));
    form.done(0);
}

TEST_F(CostCentreSummaryTest, AnAccountOutsideThePlanIsRefused) {
    Tfrelrcc form;
    form.show();
    form.vpcccod->setText("9.999");
    EXPECT_FALSE(form.contaSaida());
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Conta Não Localizada"});
    EXPECT_TRUE(form.vpccnom->text().isEmpty());
    form.vpcccod->setText("");
    // The refusal left the name empty, so a stale one is planted to prove that an empty code
    // clears it.
    form.vpccnom->setText("ANTIGO");
    EXPECT_TRUE(form.contaSaida());
    EXPECT_TRUE(form.vpccnom->text().isEmpty());
    form.done(0);
}

TEST_F(CostCentreSummaryTest, AFailingListShowsTheErrorWindowAndKeepsTheForm) {
    Tfrelrcc form;
    form.show();
    // The listing selects from this procedure, so dropping it makes the query fail while the form
    // is already open.
    db.exec("drop procedure sp_resumocc");
    EXPECT_FALSE(form.entrarnagrade());
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "urelrcc");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.resumo.isOpen());
    EXPECT_FALSE(form.imprimir->isEnabled());
    form.done(0);
}

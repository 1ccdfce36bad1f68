#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "reports/payroll/synthetic/period_summary_form.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"
#include "tests/support/report_pdf.h"

#include <QDateEdit>
#include <QListWidget>

// ANA's salary under PRODUCAO in April (1,000.00), May (2,000.00) and June 2025 (2,500.00).
class PeriodSummaryTest : public PayrollSheetTest {
protected:
    void SetUp() override {
        PayrollSheetTest::SetUp();
        trabalhador({1, "ANA"});
        folhamensal(1);
        for (const auto& [mes, valor] : {std::pair{"2025-04-01", "1000.00"}, {"2025-05-01", "2000.00"}})
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, calnom) values "
                            "(1, 1, '%1', 1, 1, %2, '1.001', 'SALARIO')")
                        .arg(mes, valor));
    }
    void marcar(Tfrelrfp2& f, const QList<int>& marcados) {
        for (int i = 0; i < f.CheckGroup->count(); ++i)
            f.CheckGroup->item(i)->setCheckState(marcados.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(PeriodSummaryTest, PeriodTextAndTitle) {
    const QList<QDate> m = mesesdoperiodo(QDate(2018, 1, 15));
    ASSERT_EQ(m.size(), 12);
    EXPECT_EQ(m[11], QDate(2018, 12, 1));
    EXPECT_EQ(textodoperiodo(m, {0, 1, 2}), "JAN/2018 - FEV/2018 - MAR/2018");
    EXPECT_EQ(mesdalista(m[1]), "FEVEREIRO/2018");
    EXPECT_EQ(titulodoperiodo(7), QString::fromUtf8("Folha de Pagamento Sintética Por Período (Mensal + Complementar)"));
}

TEST_F(PeriodSummaryTest, TheTickedMonthsAddUpPerItem) {
    Tfrelrfp2 form;
    form.show();
    // The starting month is the competence less twelve months, all twelve ticked.
    EXPECT_EQ(form.mesinformado->date(), QDate(2024, 6, 1));
    ASSERT_EQ(form.CheckGroup->count(), 12);
    EXPECT_EQ(form.CheckGroup->item(0)->text(), "JUNHO/2024");
    form.mesinformado->setDate(QDate(2025, 4, 1));
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    EXPECT_EQ(form.CheckGroup->item(0)->text(), "ABRIL/2025");
    // Months 1 and 3 of the list: April + June = 3,500.00, grouped or as individual items.
    marcar(form, {0, 2});
    for (int opcao : {0, 1}) {
        SCOPED_TRACE(opcao);
        form.opcaoverbas->setCurrentIndex(opcao);
        ASSERT_TRUE(form.entrarnasgrades());
        ASSERT_EQ(form.centro.field("pccnom").asString(), "ESCRITORIO");
        form.centro.locate("pccnom", {"PRODUCAO"});
        ASSERT_TRUE(form.resumo.locate("rfppro", {1}));
        EXPECT_EQ(form.resumo.field("rfpval").asMoney().toString(2), "3500,00");
    }
    form.opcaoverbas->setCurrentIndex(0);
    const QStringList p = pdfPages(form.documentodaimpressao(false));
    // ESCRITORIO has no lines and prints nothing.
    ASSERT_EQ(p.size(), 1) << p.join("\f").toStdString();
    for (const char* t : {"ABR/2025 - JUN/2025", "ABRIL/2025", "Folha de Pagamento Sintética Por Período (Mensal)",
                          "PRODUCAO", "Cód Descrição Quantidade Horas Total", "0001 SALARIO 2,00 0,00 3.500,00"})
        EXPECT_TRUE(p[0].contains(QString::fromUtf8(t))) << t << "\n" << p[0].toStdString();
    EXPECT_FALSE(p[0].contains("TOTAL DAS BASES"));
    // No month ticked: the centres stay, their lines are empty and nothing prints.
    marcar(form, {});
    ASSERT_TRUE(form.entrarnasgrades());
    EXPECT_EQ(form.centro.recordCount(), 2);
    EXPECT_TRUE(form.resumo.isEmpty());
    EXPECT_FALSE(pdfPages(form.documentodaimpressao(false)).join("").contains("PRODUCAO"));
    // A new starting month ticks all twelve again.
    form.mesinformado->setDate(QDate(2025, 3, 1));
    ASSERT_TRUE(form.entrarnasgrades());
    EXPECT_EQ(form.CheckGroup->item(0)->text(), "MARCO/2025");
    EXPECT_EQ(form.CheckGroup->item(11)->checkState(), Qt::Checked);
    form.done(0);
}

// A domestic worker's bases 900.00 (911) and 600.00 (912): "TOTAL DAS BASES.: " 1,500.00 and the domestic
// employer's 8 % (LC 150/2015 art. 34) = 120.00 (180.00 at the older 12 %).
TEST_F(PeriodSummaryTest, DomesticFooterShowsTheBasesAndTheDomesticEmployersEightPercent) {
    trabalhador({2, "CIDA", "1.001", 0, 2});
    item(2, 1, 911, "900.00", "1.001", 0, "BASE", 2);
    item(2, 1, 912, "600.00", "1.001", 0, "BASE", 2);
    Tfrelrfp2 form;
    form.show();
    form.mesinformado->setDate(QDate(2025, 6, 1));
    form.selecao->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    const QStringList p = pdfPages(form.documentodaimpressao(false));
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].contains("0911")) << p[0].toStdString();
    EXPECT_FALSE(p[0].contains("SALARIO")); // ANA is no domestic worker
    EXPECT_TRUE(p[0].contains("TOTAL DAS BASES.: 1.500,00")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains(QString::fromUtf8("8% SÔBRE A BASE: 120,00"))) << p[0].toStdString();
    form.done(0);
}

TEST_F(PeriodSummaryTest, ADatabaseErrorShowsTheErrorWindow) {
    db.exec("drop view rfp");
    Tfrelrfp2 form;
    form.show();
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnasgrades());
    // Each listing of the lines (on opening and after the level changed) shows it.
    ASSERT_EQ(mensagens.texts("error").size(), 2);
    EXPECT_EQ(mensagens.shown().back().title, "urelrfp2");
    EXPECT_FALSE(form.resumo.isOpen());
    EXPECT_TRUE(form.isVisible());
    form.done(0);
}

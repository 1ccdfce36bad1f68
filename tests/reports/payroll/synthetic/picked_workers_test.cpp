#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "reports/payroll/synthetic/picked_workers_form.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>

// ANA (salary 2,500.00 over 220 hours, overtime 14 of 100.00 over 10 hours) and BRUNO (2,500.00) in June
// 2025.
class PickedWorkersTest : public PayrollSheetTest {
protected:
    void SetUp() override {
        PayrollSheetTest::SetUp();
        trabalhador({1, "ANA"});
        folhamensal(1);
        item(1, 1, 14, "100.00", "1.001", 0, "HORAS EXTRAS");
        db.exec("update cal set calhrs=220 where calcod=1 and calpro=1");
        db.exec("update cal set calhrs=10 where calcod=1 and calpro=14");
        trabalhador({2, "BRUNO", "1.002"});
        folhamensal(2, "1.002");
    }
    QStringList escolhidos(Tfrelfps& f) {
        QStringList n;
        for (f.folha.funcionarios.first(); !f.folha.funcionarios.eof(); f.folha.funcionarios.next())
            n << f.folha.funcionarios.field("funnom").asString();
        return n;
    }
};

TEST_F(PickedWorkersTest, AWorkerIsPickedOnceAndEnteringAnOptionEmptiesTheList) {
    Tfrelfps form;
    form.show();
    // "TODOS" keeps the kind of calculation at "MENSAL".
    EXPECT_EQ(form.selecao->currentIndex(), 9);
    EXPECT_FALSE(form.calculo->isEnabled());
    ASSERT_TRUE(form.entrarnagrade());
    ASSERT_EQ(form.cadastrados.recordCount(), 2);
    EXPECT_EQ(form.cadastrados.field("funnom").asString(), "ANA");
    form.escolher();
    form.escolher();
    EXPECT_EQ(escolhidos(form), QStringList{"ANA"});
    form.escolhertodos();
    EXPECT_EQ(escolhidos(form), QStringList({"ANA", "BRUNO"}));
    form.folha.funcionarios.locate("funnom", {"ANA"});
    form.excluirescolhido();
    EXPECT_EQ(escolhidos(form), QStringList{"BRUNO"});
    // Merely entering a print option empties the picked list.
    QFocusEvent entrada(QEvent::FocusIn);
    QApplication::sendEvent(form.bases, &entrada);
    EXPECT_TRUE(form.escolhidos.isEmpty());
    EXPECT_FALSE(form.folha.funcionarios.isOpen());
    EXPECT_FALSE(form.cadastrados.isOpen());
    form.done(0);
}

// The summary of ANA alone: salary 2,500.00 with its 220 hours, overtime 100.00 without hours, INSS 200.00 and
// the totals on the right.
TEST_F(PickedWorkersTest, GraphicSheetChainsTheSummaryOfThePickedWorkers) {
    Tfrelfps form;
    form.show();
    ASSERT_TRUE(form.entrarnagrade());
    form.escolher();
    const QStringList p = pdfPages(form.documentografico());
    ASSERT_GE(p.size(), 2);
    EXPECT_TRUE(p.front().contains("ANA")) << p.front().toStdString();
    EXPECT_FALSE(p.join("\f").contains("BRUNO"));
    EXPECT_TRUE(p.front().contains(QString::fromUtf8("Folha de Pagamento Analítica Mensal (Todos)")));
    const QString r = p.back();
    for (const char* t : {"RESUMO GERAL (FUNCIONÁRIOS SELECIONADOS)",
                          "0001 SALARIO 1,00 220,00 2.500,00 5001 INSS 1,00 0,00 200,00",
                          "0014 HORAS EXTRAS 1,00 0,00 100,00 9003 TOTAL DE PROVENTOS 1,00 0,00 2.500,00"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(t))) << t << "\n" << r.toStdString();
    EXPECT_FALSE(r.contains("I N S S"));
    form.done(0);
}

TEST_F(PickedWorkersTest, DotMatrixRunEndsWithTheSummaryPage) {
    Tfrelfps form;
    form.show();
    ASSERT_TRUE(form.entrarnagrade());
    form.escolhertodos();
    const ReportDocument d = form.documentomatricial();
    ASSERT_GE(d.pageCount(), 2);
    const QString r = d.pageText(d.pageCount() - 1);
    for (const QString& t :
         {QString::fromUtf8("Resumo Folha de Pagamento Mensal"),
          QString("COD-DESCRICAO             QTDE         VALOR     COD-DESCRICAO             QTDE         VALOR"),
          QString("0001 SALARIO              00002      5.000,00     5001 INSS                 00002        400,00"),
          QString("0014 HORAS EXTRAS         00001        100,00     9003 TOTAL DE PROVENTOS   00002      5.000,00")})
        EXPECT_TRUE(r.contains(t)) << t.toStdString() << "\n" << r.toStdString();
    // The sheet itself is the analytic one over the picked workers.
    EXPECT_TRUE(d.pageText(0).contains("BRUNO"));
    EXPECT_EQ(form.folha.funcionarios.recordCount(), 2);
    form.done(0);
}

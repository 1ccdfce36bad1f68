#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "reports/payroll/synthetic/picked_workers_form.h"
#include "tests/reports/payroll/analytic/payroll_sheet_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/row_drop.h"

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

// A worker dragged from the available list onto the picked one is picked; the picked list takes no drag of
// its own rows, and the available list none at all.
TEST_F(PickedWorkersTest, AWorkerDraggedOntoThePickedListIsPicked) {
    Tfrelfps form;
    form.show();
    ASSERT_TRUE(form.entrarnagrade());
    form.cadastrados.locate("funnom", {"BRUNO"});
    ASSERT_TRUE(soltar(form.RxDBGrid1, form.RxDBGrid2));
    EXPECT_EQ(escolhidos(form), QStringList{"BRUNO"});
    EXPECT_FALSE(soltar(form.RxDBGrid2, form.RxDBGrid2));
    EXPECT_FALSE(soltar(form.RxDBGrid2, form.RxDBGrid1));
    EXPECT_FALSE(soltar(form.RxDBGrid1, form.RxDBGrid1));
    EXPECT_EQ(escolhidos(form), QStringList{"BRUNO"});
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

// `Tffrtfocs`: with the hidden level off the first (level 002, where ESCRITORIO holds BRUNO and PRODUCAO
// ANA) the picked workers print grouped, each under his own centre only: BRUNO's 2.500,00 under
// ESCRITORIO, ANA's 2.600,00 (salary and overtime) under PRODUCAO, "Total Geral" 5.100,00 / 400,00 /
// 4.700,00 (ANA's 9003 is the fixture's 2.500,00 plus the 100,00 set below), and no summary after it.
TEST_F(PickedWorkersTest, APlanLevelOtherThanTheFirstPrintsTheSheetGroupedByCentre) {
    db.exec("update cal set calval=2600 where calcod=1 and calpro=9003");
    db.exec("update cal set calval=2400 where calcod=1 and calpro=9005");
    Tfrelfps form;
    form.show();
    form.nivel->setCurrentIndex(1);
    ASSERT_TRUE(form.entrarnagrade());
    ASSERT_EQ(form.centro.recordCount(), 2);
    form.escolhertodos(); // ESCRITORIO: BRUNO
    form.centro.next();
    form.escolhertodos(); // PRODUCAO: ANA
    const ReportDocument d = form.documentografico();
    QStringList p;
    for (int i = 0; i < d.pageCount(); ++i)
        p << d.pageText(i);
    const QString t = p.join("\f");
    ASSERT_EQ(p.size(), 2) << t.toStdString();
    EXPECT_TRUE(p[0].contains("ESCRITORIO") && p[0].contains("BRUNO") && !p[0].contains("ANA")) << p[0].toStdString();
    EXPECT_TRUE(p[1].contains("PRODUCAO") && p[1].contains("ANA") && !p[1].contains("BRUNO")) << p[1].toStdString();
    EXPECT_EQ(t.count("BRUNO"), 1);
    EXPECT_EQ(t.count("ANA"), 1);
    EXPECT_TRUE(p[0].contains("TOTAL ESCRITORIO"));
    EXPECT_TRUE(p[1].contains("TOTAL PRODUCAO"));
    for (const char* s : {"Total Geral", "Créditos:     5.100,00", "Débitos:       400,00", "Líquido:     4.700,00"})
        EXPECT_TRUE(p[1].contains(QString::fromUtf8(s))) << s << "\n" << p[1].toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("RESUMO GERAL (FUNCIONÁRIOS SELECIONADOS)")));
    // The worker list is back over both picked workers.
    EXPECT_EQ(form.folha.funcionarios.recordCount(), 2);
    form.done(0);
}

// The first level keeps the single sheet with its summary; "MENSAL" reads kind 1 alone (ANA's kind-7
// overtime of 300,00 prints neither in the sheet nor in its summary), and a picked teacher's salary is his
// highest contract's, printed as a plain number.
TEST_F(PickedWorkersTest, TheFirstLevelKeepsTheSingleSheetWithTheTeachersContractSalary) {
    db.exec("update dme set funtfu=7 where dmecod=2");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpsal) values (1, 2, 1, 1800.50)");
    db.exec("insert into cdp (cdpemp, cdpcod, cdpctr, cdpsal) values (1, 2, 2, 950)");
    item(1, 7, 15, "300.00", "1.001", 0, "HORAS COMPLEMENTO");
    item(1, 1, 9011, "2500.00", "1.001", 0, "BASE INSS");
    Tfrelfps form;
    form.show();
    ASSERT_TRUE(form.entrarnagrade());
    form.escolhertodos();
    const QStringList p = pdfPages(form.documentografico());
    const QString t = p.join("\f");
    EXPECT_TRUE(t.contains(QString::fromUtf8("RESUMO GERAL (FUNCIONÁRIOS SELECIONADOS)")));
    EXPECT_TRUE(t.contains("SAL: 1800,5")) << t.toStdString();
    EXPECT_TRUE(t.contains("SAL: 2.500,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("HORAS COMPLEMENTO")) << t.toStdString();
    // The summary lists every item the sheet printed, the bases beyond 9005 included, on the right.
    EXPECT_TRUE(p.back().contains("9011 BASE INSS 1,00 0,00 2.500,00")) << p.back().toStdString();
    form.done(0);
}

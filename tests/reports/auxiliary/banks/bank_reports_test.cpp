#include "reports/auxiliary/banks/bank_reports.h"

#include "frame/report/report_document.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

class BankReports : public ToolsTest {};

// The list prints the columns "Nome", "Agência" (with the agency's name after it), "Cidade", "Uf", "Cmp",
// "Id. Bancária" and "C/Corrente", one line per account; the bank's number is not a column of it (the
// clearing code "Cmp" of Banco do Brasil is 001).
TEST_F(BankReports, TheListPrintsTheBankNumberWithThreeDigitsAndItsAccounts) {
    atual().empresaatual = 21;
    atual().competenciaatual = QDate(2024, 3, 1);
    Establishment(1, 21).name("BETA COMERCIO").insert(db);
    db.exec("insert into ban (banemp, bancod, bannum, bannom, bancmp, agenum, agenom) values (21, 1, 1, "
            "'BANCO DO BRASIL', '001', '1234X', 'CENTRO')");
    db.exec("insert into cco (ccoemp, ccocod, banc_c) values (21, 1, '5555-1')");
    Tffrtban layout(tdm.zco);
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pageCount(), 1);
    const QString t = d.pageText(0);
    EXPECT_TRUE(t.contains("BANCO DO BRASIL")) << qPrintable(t);
    EXPECT_TRUE(t.contains("5555-1"));
    EXPECT_TRUE(t.contains("001"));
    EXPECT_TRUE(t.contains("CADASTRO DE BANCOS E AGÊNCIAS"));
    for (const char* titulo : {"Nome", "Agência", "Cidade", "Uf", "Cmp", "Id. Bancária", "C/Corrente"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(titulo))) << titulo;
    EXPECT_FALSE(t.contains("Nº")) << qPrintable(t);
}

} // namespace

#include "reports/plr/plr_reports.h"
#include "tests/calc/calc_fixture.h"
#include "tests/support/report_pdf.h"

namespace {

Money m(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

class PlrReports : public CalcTest {};

// The listing prints the marked workers only, and sums what it prints.
TEST_F(PlrReports, ProfitSharingListingPrintsTheMarkedWorkers) {
    ImpressaoDoPlr p;
    p.mesextenso = "JUNHO/2025";
    p.nomedorelatorio = QString::fromUtf8("CÁLCULO PLR (JUNHO/2025)");
    auto linha = [](const char* nome, const char* salario, const char* total, const char* marca) {
        LinhaPlr l;
        l.funnom = nome;
        l.funadm = QDate(2020, 1, 1);
        l.qtdmes = 65;
        l.salario = m(salario);
        l.plrpct = m("50");
        l.total = m(total);
        l.simounao = QString::fromUtf8(marca);
        return l;
    };
    p.linhas = {linha("ANA", "3000", "1500", "SIM"), linha("BRUNO", "2000", "1000", "NÃO"),
                linha("CARLA", "1234.5", "617.25", "SIM")};
    Tffrtplr layout(p);
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains(QString::fromUtf8("CÁLCULO PLR (JUNHO/2025)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ANA"));
    EXPECT_TRUE(texto.contains("CARLA"));
    EXPECT_FALSE(texto.contains("BRUNO"));
    EXPECT_TRUE(texto.contains("01/01/2020"));
    EXPECT_TRUE(texto.contains("TOTALIZAÇÃO"));
    EXPECT_TRUE(texto.contains("2.117,25")); // 1,500.00 + 617.25
    EXPECT_TRUE(texto.contains("4.234,50")); // 3,000.00 + 1,234.50
}

// The synthetic report prints marked workers with a difference; its totals take every row.
TEST_F(PlrReports, AgreementSyntheticReportTotalsEveryRow) {
    ImpressaoDaCct p;
    p.mesextenso = "JUNHO/2025";
    p.nomedorelatorio = QString::fromUtf8("Diferença C.C.T. Entre 03/2025 e 05/2025 (Sintético)");
    auto linha = [](const char* nome, const char* d1, const char* d2, const char* marca) {
        LinhaCct l;
        l.funnom = nome;
        l.funadm = QDate(2020, 1, 1);
        l.reajuste = m("6");
        l.diferenca1 = m(d1);
        l.diferenca2 = m(d2);
        l.total = m(d1) + m(d2);
        l.simounao = QString::fromUtf8(marca);
        return l;
    };
    p.linhas = {linha("ANA", "180", "30", "SIM"), linha("BRUNO", "0", "0", "SIM"), linha("CARLA", "10", "5", "NÃO")};
    Tffrtdcc layout(p);
    const QString texto = pdfPages(layout).join('\n');
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Diferença C.C.T. Entre 03/2025 e 05/2025 (Sintético)")));
    EXPECT_TRUE(texto.contains("ANA"));
    EXPECT_FALSE(texto.contains("BRUNO")); // no difference
    EXPECT_FALSE(texto.contains("CARLA")); // unmarked, but in the totals
    EXPECT_TRUE(texto.contains("190,00"));
    EXPECT_TRUE(texto.contains("35,00"));
    EXPECT_TRUE(texto.contains("225,00"));
}

} // namespace

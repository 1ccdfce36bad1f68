#include "reports/controls/vacation/periods_report.h"
#include "tests/support/report_pdf.h"

#include <gtest/gtest.h>

namespace {
// One centre with ANA (two periods: an open one with a forecast of 4,000.00, a closed one enjoyed) and BIA
// (an open period without forecast).
RelatorioDosPeriodos relatorio(bool mostrarprevisao) {
    RelatorioDosPeriodos r;
    r.nomedorelatorio = mostrarprevisao ? "VENCIMENTO DE FÉRIAS" : "FÉRIAS EM ABERTO (VENCIDAS)";
    r.mesextenso = "JUNHO/2024";
    r.mostrarprevisao = mostrarprevisao;
    FuncionarioDoRelatorio ana;
    ana.funmat = "0001";
    ana.funnom = "ANA";
    PeriodoDoRelatorio aberto;
    aberto.feripa = QDate(2023, 3, 15);
    aberto.ferfpa = QDate(2024, 3, 14);
    aberto.ferdfi = QDate(2025, 2, 14);
    aberto.linha.quantidadeferias = "Férias: 30,00 - Faltas 16,00 Dias - Desconto 12,00";
    aberto.linha.resumoferias = "Líquido: 18,00 - Gozo + Abono:  0,00 - Pendente: 18,00";
    aberto.linha.ferprv = "01/04/2024";
    aberto.linha.valorprevisao = "  4.000,00";
    PeriodoDoRelatorio gozado;
    gozado.feripa = QDate(2022, 3, 15);
    gozado.ferfpa = QDate(2023, 3, 14);
    gozado.ferig1 = QDate(2023, 4, 1);
    gozado.ferfg1 = QDate(2023, 4, 30);
    gozado.linha.quantidadeferias = "Férias: 30,00 - Faltas  0,00 Dias - Desconto  0,00";
    gozado.linha.resumoferias = "Líquido: 30,00 - Gozo + Abono: 30,00 - Pendente:  0,00";
    gozado.linha.ferprv = "GOZADA";
    ana.periodos << aberto << gozado;
    CentroDoRelatorio c;
    c.pccnom = "ADMINISTRACAO";
    c.funcionarios << ana;
    c.valortotalcentro = "  4.000,00";
    r.centros << c;
    r.valortotal = "  4.000,00";
    return r;
}
} // namespace

// The period lines with their balance and summary texts, "GOZADA" for the enjoyed one, the forecast column
// and the totals.
TEST(PeriodsReport, PrintsThePeriodLinesAndTotals) {
    Tffrtvfe layout(relatorio(true), "EMPRESA MODELO");
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    EXPECT_TRUE(p.contains("VENCIMENTO DE FÉRIAS")) << p.toStdString();
    EXPECT_TRUE(p.contains("0001 ANA"));
    EXPECT_TRUE(p.contains("Período Aquisitivo Inicio Gozo Final Gozo Prev Gozo Lim. Gozo Valor Prev"));
    EXPECT_TRUE(p.contains("15/03/2023 14/03/2024 01/04/2024 14/02/2025 4.000,00"));
    EXPECT_TRUE(p.contains("Férias: 30,00 - Faltas 16,00 Dias - Desconto 12,00"));
    EXPECT_TRUE(p.contains("Líquido: 18,00 - Gozo + Abono: 0,00 - Pendente: 18,00"));
    EXPECT_TRUE(p.contains("15/03/2022 14/03/2023 01/04/2023 30/04/2023 GOZADA"));
    EXPECT_TRUE(p.contains("TOTAL DA PREVISÃO DO CENTRO 4.000,00"));
    EXPECT_TRUE(p.contains("TOTAL GERAL DA PREVISÃO 4.000,00"));
    EXPECT_FALSE(p.contains("ADMINISTRACAO")); // first level: no centre band
}

// Selections 3 to 5 hide the forecast column and its dates.
TEST(PeriodsReport, OpenPeriodSelectionsHideTheForecastColumn) {
    Tffrtvfe layout(relatorio(false), "EMPRESA MODELO");
    const QString p = pdfPages(layout).join("\n");
    EXPECT_TRUE(p.contains("FÉRIAS EM ABERTO (VENCIDAS)"));
    EXPECT_FALSE(p.contains("Prev Gozo"));
    EXPECT_FALSE(p.contains("01/04/2024"));
    EXPECT_FALSE(p.contains("GOZADA"));
}

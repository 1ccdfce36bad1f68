// The transport voucher listing, read back from its PDF.
#include "reports/controls/transport/voucher_report.h"
#include "tests/support/report_pdf.h"

#include <gtest/gtest.h>

namespace {

TEST(VoucherReport, WorkersWithTheirRowsAndTheTotals) {
    RelatorioVale r;
    r.mesextenso = "MARCO/2024";
    TrabalhadorRelatorioVale t;
    t.nome = "ANA";
    // The two empty Money() values print as 0,00, and "1.234,5" gains its second decimal as
    // 1.234,50.
    t.linhas << LinhaRelatorioVale{"VIACAO SUL", "CENTRO", Money::fromInt(20), Money::fromInt(1), Money(), Money(),
                                   Money::fromInt(40), Money::parse(u"1.234,5").value()};
    // BRUNO has no rows, yet his name must still print.
    r.trabalhadores << t << TrabalhadorRelatorioVale{"BRUNO", {}};
    // The totals are filled in by hand to match ANA's row; the two left unset print as 0,00.
    r.dias = Money::fromInt(20);
    r.ferias = Money::fromInt(1);
    r.vales = Money::fromInt(40);
    r.total = Money::parse(u"1.234,5").value();
    Tffrtvat layout(r, CabecalhoEmpresa{"EMPRESA MODELO", "RUA A, 1", "12345678000199", 0});
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 1);
    const QString p = paginas[0];
    EXPECT_TRUE(p.contains("Relatório Vale Transporte")) << p.toStdString();
    EXPECT_TRUE(p.contains("Cnpj: 12345678000199"));
    EXPECT_TRUE(p.contains("VIACAO SUL CENTRO 20,00 1,00 0,00 0,00 40,00 1.234,50")) << p.toStdString();
    EXPECT_TRUE(p.contains("BRUNO"));
    EXPECT_TRUE(p.contains("TOTALIZAÇÃO 20,00 1,00 0,00 0,00 40,00 1.234,50")) << p.toStdString();

    RelatorioVale vazio;
    Tffrtvat nada(vazio, CabecalhoEmpresa{});
    // A report without workers still prints its totals line, all zeros. value(0) gives an empty
    // string if there is no page, so the check fails instead of reading out of range.
    EXPECT_TRUE(pdfPages(nada).value(0).contains("TOTALIZAÇÃO 0,00 0,00 0,00 0,00 0,00 0,00"));
}

} // namespace

// The other credits listing, read back from its PDF; the reports install the prints of the other credits
// and of the transport vouchers, and the controls register their menu items.
#include "controls/controls_menu.h"
#include "controls/credits/other_credits_form.h"
#include "controls/transport/transport_voucher_form.h"
#include "frame/app/module_registry.h"
#include "reports/controls/credits/other_credits_report.h"
#include "reports/reports_menu.h"
#include "tests/support/report_pdf.h"

#include <gtest/gtest.h>

namespace {

TEST(OtherCreditsReport, EachCentreOnItsPageWithTwoColumnsAndItsTotal) {
    RelatorioOutrosCreditos r;
    r.mesextenso = "MARCO/2024";
    CentroOutrosCreditos a;
    a.nome = "VENDAS";
    // Three credits fill two rows of two columns: ANA and BRUNO side by side, then CARLA alone.
    a.creditos << CreditoOutrosCreditos{"ANA", Money::parse(u"1.200,50").value()}
               << CreditoOutrosCreditos{"BRUNO", Money::fromInt(80)} << CreditoOutrosCreditos{"CARLA", Money::fromInt(10)};
    // The total is supplied with the data: 1.200,50 + 80,00 + 10,00 = 1.290,50.
    a.total = Money::parse(u"1.290,50").value();
    CentroOutrosCreditos b;
    b.nome = "FABRICA";
    b.creditos << CreditoOutrosCreditos{"DANIEL", Money::fromInt(5)};
    b.total = Money::fromInt(5);
    r.centros << a << b;
    Tffrtocr layout(r);
    const QStringList paginas = pdfPages(layout);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("OUTROS CRÉDITOS")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("MARCO/2024"));
    EXPECT_TRUE(paginas[0].contains("VENDAS"));
    // The heading appears twice on the page because each of the two columns has its own.
    EXPECT_EQ(paginas[0].count("Nome do Funcionário"), 2);
    EXPECT_TRUE(paginas[0].contains("ANA 1.200,50 BRUNO 80,00")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("CARLA 10,00"));
    EXPECT_TRUE(paginas[0].contains("Total: 1.290,50")) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains("FABRICA"));
    EXPECT_TRUE(paginas[1].contains("FABRICA"));
    EXPECT_TRUE(paginas[1].contains("Total: 5,00"));
}

TEST(TransportAndCreditsReports, RegistrationInstallsThePrintsAndTheMenuItems) {
    // The module registry is shared by the whole process: it is emptied first so that the items
    // found come from this registration, and again at the end so that none stay behind for other
    // tests.
    limparModulos();
    registrarmoduloscontroles();
    for (const char* item : {"cadastroemptransporte", "valetransporte", "outroscreditos", "importaroutroscreditos",
                             "salariocondicao"})
        EXPECT_TRUE(moduloRegistrado(item)) << item;
    registrarrelatorios();
    // These are static callables that the reports fill in. The test checks only that something is
    // installed and calls neither.
    EXPECT_TRUE(bool(Tfcadocr::imprimir));
    EXPECT_TRUE(bool(Tfcadvtr::imprimir));
    limparModulos();
}

} // namespace

// The work-card data labels as printed: every text within its box on the three sheets, for an
// establishment in SAO PAULO/SP (postal code 01010-000, in Arial Narrow, once cut to "01010-0" under the
// city) and an hourly worker with variable pay and the responsible person printed. The boxes stand side by
// side where the sheets place them, so a text within its box runs into no neighbour.
#include "documents/labels/label_sheets.h"
#include "frame/report/report_document.h"
#include "tests/support/report_layout_checks.h"

#include <gtest/gtest.h>

namespace {

EmpresaDaEtiqueta acmematriz() {
    return {"ACME MATRIZ",     "11.222.333/0001-81", "RUA XV DE NOVEMBRO", "100",
            "CENTRO",          "01010000",           "SAO PAULO",          "SP",
            "JOSE RESPONSAVEL"};
}

TrabalhadorDaEtiqueta dorahorista() {
    TrabalhadorDaEtiqueta t;
    t.funcod = "14";
    t.funnom = "DORA HORISTA";
    t.funmat = "000014";
    t.funcao = "AUXILIAR ADMINISTRATIVO";
    t.funcbo = "411010";
    t.funadm = QDate(2025, 6, 2);
    t.funpag = 1;
    t.funsal = Money::parse(u"12.3456").value();
    t.funcom = 1;
    return t;
}

} // namespace

TEST(EtiquetasCtpsImpressas, CadaTextoCabeNaSuaCaixa) {
    FolhaDeEtiquetas dez(10), nove(9), duas(2);
    dez[0] = dez[1] = nove[0] = duas[0] = dorahorista();
    const std::unique_ptr<LayoutDeEtiquetasCtps> folhas[] = {
        std::make_unique<Tffrtetct>(acmematriz(), QList<FolhaDeEtiquetas>{dez}, 50, true),
        std::make_unique<Tffrtetc2>(acmematriz(), QList<FolhaDeEtiquetas>{nove}, 18, true),
        std::make_unique<Tffrtctps>(acmematriz(), QList<FolhaDeEtiquetas>{duas}, 50, true)};
    for (const auto& l : folhas) {
        const ReportDocument d = renderReport(*l);
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_TRUE(d.pageText(0).contains("01010-000")) << d.pageText(0).toStdString();
        EXPECT_EQ(textoslargosdemais(d).join("\n").toStdString(), "");
    }
}

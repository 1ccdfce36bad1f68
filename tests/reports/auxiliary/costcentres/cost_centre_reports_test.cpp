/*
 * Renders the cost centre layouts and searches the printed text for what each model must show or
 * leave out. The fixture seeds one plan with two accounts and opens them in a dataset, and the
 * full, selected and simple models are all built from that open dataset. The history layout takes
 * its account and text directly and is read back from the PDF instead.
 */
#include "reports/auxiliary/costcentres/cost_centre_reports.h"

#include "frame/report/report_document.h"
#include "registries/auxiliary/costcentres/cost_centres.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/report_pdf.h"

namespace {

// Plan 7 of establishment 21 with a group and a taker.
class CostCentreReports : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        atual().empresaatual = 21;
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().codigoselecionado = 7;
        Establishment(1, 21).name("BETA COMERCIO").costCentres(7).insert(db);
        // The plan's number 7 links the rows: cc0cod here and pccemp below hold it, so pccemp is
        // not the establishment's 21.
        db.exec("insert into cc0 (cc0cod, cc0nom, cc0mcc) values (7, 'OBRAS', '9.999')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (7, 1, '1', 'GRUPO')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip, tommat, tomend, tomnum, tombai, tomcep, "
                "tomcid, tomest, tomgps, tomcte, tompte, tomcfp, tomrat) values (7, 2, '1.001', 'CLIENTE', 1, "
                "'112223334446', 'RUA A', '0', 'CENTRO', '01001000', 'SAO PAULO', 'SP', '2100', '0115', 5.8, '515', 3)");
        contas.setSql(sqlcontas());
        contas.setParam("niv", 2);
        contas.setParam("emp", 7);
        contas.setParam("afp", 1);
        contas.open();
    }
    QString texto(Tffrtpcc& layout) {
        const ReportDocument d = renderReport(layout);
        QString t;
        // Pages are joined into one string, so the assertions hold whichever page a text lands on.
        for (int p = 0; p < d.pageCount(); ++p)
            t += d.pageText(p) + "\n";
        return t;
    }
    Dataset contas{tdm.zco};
};

TEST_F(CostCentreReports, TheFullModelPrintsEveryLineOfTheTaker) {
    // A known code gives its description; an unknown one, such as 9, comes back unchanged.
    EXPECT_EQ(tipodotomadorimpresso("1"), "TOMADOR DE SERVIÇOS (150)");
    EXPECT_EQ(tipodotomadorimpresso("9"), "9");
    // The first argument picks label and mask: 0 formats 14 digits as a Cnpj, 1 formats 12 digits
    // as a Cei. An empty number gives an empty text, without even the label.
    EXPECT_EQ(inscricaodotomador("0", "11222333000181"), "Cnpj: 11.222.333/0001-81");
    EXPECT_EQ(inscricaodotomador("1", "112223334446"), "Cei: 11.222.333/444-6");
    EXPECT_EQ(inscricaodotomador("1", ""), "");
    auto layout = montarrelatoriodecentros(contas, ModeloDeCentros::CompletoTodos, 7);
    EXPECT_EQ(layout->nomedorelatorio, "Cadastro Centro de Custos (OBRAS)");
    const QString t = texto(*layout);
    EXPECT_TRUE(t.contains("Nome: CLIENTE")) << qPrintable(t);
    // The taker's tomnum is '0' and does not print: the district follows the street directly.
    EXPECT_TRUE(t.contains("Endereço: RUA A CENTRO  CEP: 01001000 SAO PAULO/SP")) << qPrintable(t);
    EXPECT_TRUE(t.contains("Cei: 11.222.333/444-6")) << qPrintable(t);
    EXPECT_TRUE(t.contains("Nome: GRUPO")) << qPrintable(t);
}

TEST_F(CostCentreReports, TheSelectedModelPrintsOneBlock) {
    // The selected model prints the dataset's current row, so the cursor has to be placed before
    // the layout is built.
    ASSERT_TRUE(contas.locate("pcccta", {"1.001"}));
    auto layout = montarrelatoriodecentros(contas, ModeloDeCentros::CompletoSelecionado, 7);
    const QString t = texto(*layout);
    EXPECT_TRUE(t.contains("Nome: CLIENTE"));
    EXPECT_FALSE(t.contains("Nome: GRUPO"));
    // Printing must leave the cursor on the account it started from.
    EXPECT_EQ(contas.field("pcccta").asString(), "1.001");
}

// The options form starts on the simple model and lays out the plan selected.
TEST_F(CostCentreReports, TheSimpleModelListsTheKindOfTheLastLevel) {
    Tfopcpcc opcoes(contas);
    EXPECT_EQ(opcoes.modelo(), ModeloDeCentros::Simplificado);
    auto layout = opcoes.montar();
    EXPECT_EQ(layout->nomedorelatorio, "Cadastro Centro de Custos (OBRAS)");
    const QString t = texto(*layout);
    // The 150 comes from the taker's tomtip of 1, the same code that gives "TOMADOR DE SERVIÇOS
    // (150)".
    EXPECT_TRUE(t.contains("150")) << qPrintable(t);
    EXPECT_TRUE(t.contains("GRUPO"));
    EXPECT_TRUE(t.contains("CLIENTE"));
}

// A taker's additional text prints under the account's title, read back from the PDF.
TEST_F(CostCentreReports, TheTakersHistoryPrintsItsText) {
    Tffrtpcch layout("1.001", "CONTRATO DE OBRA\nRENOVADO EM 2024");
    EXPECT_EQ(layout.nomedorelatorio, "HISTÓRICO 1.001");
    const QStringList pdf = pdfPages(layout);
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(pdf[0].contains("HISTÓRICO 1.001")) << pdf[0].toStdString();
    EXPECT_TRUE(pdf[0].contains("CONTRATO DE OBRA\nRENOVADO EM 2024")) << pdf[0].toStdString();
}

} // namespace

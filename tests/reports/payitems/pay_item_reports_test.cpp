/*
 * Checks the three pay-item layouts, the full incidence table, the short list and the Dirf and
 * Rais listing, by rendering them and reading back the drawn texts or the PDF. The fixture seeds
 * one catalogue, and each layout picks its own part of it. Modelo1 prints the shared tdm.proventos
 * as it stands, so a test must open that dataset first; the other two fetch their own rows. All
 * take establishment and month from the shared current state, which has to be set before a layout
 * is built.
 */
#include "reports/payitems/pay_item_reports.h"

#include "frame/report/report_document.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/payroll_builders.h"

#include <QFontMetricsF>

namespace {

// The texts of the detail rows, row by row (band occurrence), in print order.
QList<QStringList> linhas(const ReportDocument& d) {
    QList<QStringList> resultado;
    // No band has this serial, so the first detail text starts a row.
    int banda = -1;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const DrawOp& op : d.pages[p].ops) {
            // Headings, titles and drawn lines are left out; only texts of detail bands count as
            // cells.
            if (op.band != BandKind::Detail || op.kind != DrawOp::Text) continue;
            // A new serial starts a new row: texts with serials 4, 4, 5 give two rows, of two
            // cells and of one. The last serial is kept from page to page, so a page change alone
            // does not split a row.
            if (op.bandSerial != banda) {
                resultado.append(QStringList());
                banda = op.bandSerial;
            }
            resultado.last() << d.textOf(op, p);
        }
    return resultado;
}

// Relies on the code being the first text drawn in a detail row. value(0) gives an empty string
// for an empty row instead of failing.
QStringList codigos(const ReportDocument& d) {
    QStringList c;
    for (const QStringList& l : linhas(d))
        c << l.value(0);
    return c;
}

// The catalogue has a case for each rule of selection. Modelo1 gets the six active items of
// employer 1; Modelo2 leaves out 2005 and 6500; the incidence listing keeps those two but drops
// 9500. Item 8 is inactive and must appear nowhere.
class PayItemReports : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // The headers print this month, as MARCO/2024, and the establishment set below.
        atual().competenciaatual = QDate(2024, 3, 1);
        atual().empresaatual = 1;
        atual().empregadoratual = 1;
        Establishment(1, 1)
            .name("BETA COMERCIO")
            .set("empeco", "RUA UM, 10")
            .set("empcgm", "12345678000195")
            .kind(0)
            .insert(db);
        verba(7, "SALARIO", "proiap=1, profgt=1, proirf=1, procdc=1, prorai=1");
        verba(2005, "AJUDA DO USUARIO", "proifi=1, procdc=14");
        verba(6500, "BASE INTERNA", "procdc=4");
        verba(9002, "LIQUIDO", "procdc=0");
        verba(9500, "ACIMA DA LISTAGEM", "");
        verba(4001, "ADIANTAMENTO", "procdc=9, prorai=0");
        verba(8, "INATIVA", "ativo=9");
        // Inserted directly because verba() writes for employer 1 only. No listing may show this
        // row.
        db.exec("insert into pro (empreg, procod, pronom) values (2, 1, 'OUTRO EMPREGADOR')");
    }
    // Inserts the item with its name alone, then sets the given columns, so the rest keep the
    // defaults of the table; 9500 gets none and still counts as active. atribuicoes is the raw SET
    // list, and when empty the update is skipped, as "set where" is not valid SQL.
    void verba(int codigo, const QString& nome, const QString& atribuicoes) {
        db.exec(
            QString("insert into pro (empreg, procod, pronom) values (1, %1, '%2')").arg(codigo).arg(nome));
        if (!atribuicoes.isEmpty())
            db.exec(QString("update pro set %1 where empreg=1 and procod=%2").arg(atribuicoes).arg(codigo));
    }
};

TEST_F(PayItemReports, CodesHaveFourDigitsAndIncidencesReadYesOrNo) {
    EXPECT_EQ(codigodaverba("7"), "0007");
    EXPECT_EQ(codigodaverba("2005"), "2005");
    // Four digits are a minimum: a longer code is not cut.
    EXPECT_EQ(codigodaverba("12345"), "12345");
    EXPECT_EQ(incidenciadaverba("0"), "Não");
    EXPECT_EQ(incidenciadaverba("1"), "Sim");
    // Flags are not limited to 0 and 1; 2 reads as yes too.
    EXPECT_EQ(incidenciadaverba("2"), "Sim");
}

TEST_F(PayItemReports, ModelOnePrintsTheRegistryListInItsOrderWithTheIncidences) {
    tdm.proventos.setSql("select p.* from pro p where empreg=:emp and ativo=1 order by procod ");
    tdm.proventos.setParam("emp", 1);
    tdm.proventos.open();
    // The query orders by code and this reorders the open rows by name, so a report that ran its
    // own query would print another order and fail below.
    tdm.proventos.sortBy(tdm.proventos.columnIndex("pronom"));

    auto layout = montarrelatoriodeverbas(RelatorioDeVerbas::Modelo1);
    EXPECT_EQ(layout->caption, "  PROVENTOS E DESCONTOS");
    const ReportDocument d = renderReport(*layout);
    ASSERT_EQ(d.pageCount(), 1);
    const QString texto = d.pageText(0);
    for (const char* esperado : {"BETA COMERCIO", "RUA UM, 10", "Cnpj: 12345678000195", "MARCO/2024",
                                 "Cadastro de Proventos e Descontos", "Página:   1", "/  1", "Cód",
                                 "Descrição", "13ºResc", "AvPrev", "Fér Ind"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // In names: ACIMA, ADIANTAMENTO, AJUDA, BASE, LIQUIDO, SALARIO.
    EXPECT_EQ(codigos(d), (QStringList{"9500", "4001", "2005", "6500", "9002", "0007"})); // by name
    const QList<QStringList> l = linhas(d);
    // SALARIO: INSS, FGTS and income tax on salary only.
    const QStringList salario = l.last();
    // Code and description, then 14 incidences: 3 of INSS, 6 of FGTS and 5 of income tax. Without
    // the first two cells the groups start at 0, 3 and 9, which is where SALARIO has its three
    // "Sim".
    ASSERT_EQ(salario.size(), 16);
    EXPECT_EQ(salario[1], "SALARIO");
    EXPECT_EQ(salario.mid(2), (QStringList{"Sim", "Não", "Não", "Sim", "Não", "Não", "Não", "Não", "Não",
                                           "Sim", "Não", "Não", "Não", "Não"}));
    EXPECT_EQ(l[2].last(), "Sim"); // the user item's income tax on indemnified vacations
}

TEST_F(PayItemReports, ModelTwoPrintsOnlyTheSystemItemsInCodeOrder) {
    // tdm.proventos is never opened here: this layout brings its own dataset.
    auto layout = montarrelatoriodeverbas(RelatorioDeVerbas::Modelo2);
    const ReportDocument d = renderReport(*layout);
    EXPECT_EQ(codigos(d), (QStringList{"0007", "4001", "9002", "9500"}));
    EXPECT_EQ(linhas(d).first(), (QStringList{"0007", "SALARIO"}));
    EXPECT_TRUE(d.pageText(0).contains("Código"));
    // The cast holds because Modelo2 is built as a Tffrtprv2. The document keeps its texts, so the
    // rows can be read after the dataset is closed.
    EXPECT_FALSE(static_cast<Tffrtprv2&>(*layout).proventos.isOpen()); // closed after printing
}

TEST_F(PayItemReports, TheIncidenceListingNamesTheIncomeReportClassAndRais) {
    auto layout = montarrelatoriodeverbas(RelatorioDeVerbas::Incidencias);
    EXPECT_EQ(layout->caption, "    INCIDENCIAS PROVENTOS E DESCONTOS (RAIS - DIRF)");
    const ReportDocument d = renderReport(*layout);
    EXPECT_TRUE(d.pageText(0).contains("Cadastro de Proventos e Descontos (Incidências Dirf - Rais)"));
    const QList<QStringList> l = linhas(d);
    ASSERT_EQ(l.size(), 5); // 9500 is above the listing, 8 is inactive
    // The third cell is the text for procdc, the fourth comes from prorai, where only SALARIO has
    // 1. The items that never set prorai read the same as 4001, which sets it to 0.
    EXPECT_EQ(l[0], (QStringList{"0007", "SALARIO", "ACUMULAR EM SALÁRIOS", "INFORMAR"}));
    EXPECT_EQ(l[1], (QStringList{"2005", "AJUDA DO USUARIO", "", "NÃO INFORMAR"})); // class 14: empty Dirf
    EXPECT_EQ(l[2],
              (QStringList{"4001", "ADIANTAMENTO", "CONTRIBUIÇÃO PREVIDENCIÁRIA OFICIAL", "NÃO INFORMAR"}));
    EXPECT_EQ(l[3], (QStringList{"6500", "BASE INTERNA", "IMPOSTO DE RENDA", "NÃO INFORMAR"}));
    // Class 0 has a text of its own, unlike class 14 above, which prints empty.
    EXPECT_EQ(l[4], (QStringList{"9002", "LIQUIDO", "NÃO ACUMULAR", "NÃO INFORMAR"}));
}

TEST_F(PayItemReports, TheHeaderUsesTheSharedEstablishmentRowWhenItIsOpen) {
    tdm.empresas.setSql("select * from emp where empcod=:emp");
    tdm.empresas.setParam("emp", 1);
    tdm.empresas.open();
    // The open dataset keeps the row it read, so the old name on the page proves that the header
    // came from it; a fresh query would print NOME NOVO.
    db.exec("update emp set empnom='NOME NOVO' where empcod=1"); // not yet seen by the open dataset
    const ReportDocument d = renderReport(*montarrelatoriodeverbas(RelatorioDeVerbas::Modelo2));
    EXPECT_TRUE(d.pageText(0).contains("BETA COMERCIO"));
}

// Every printed text must fit its place: the preview and the exports cut a text at its box, so a title or
// name wider than its box prints cut or runs into the next column.
TEST_F(PayItemReports, EveryTextFitsItsBoxOnThePage) {
    // The widest names of the catalogue (30 characters) and the longest income-report class.
    verba(26, "MULTA FGTS 13-SALARIO (INDEN.)", "procdc=9");
    verba(27, "DIFERENCA SALARIO MES ANTERIOR", "procdc=8");
    db.exec("update emp set empeco='AVENIDA DAS INDUSTRIAS, 1500' where empcod=1");
    // Only Modelo1 needs this dataset, but it stays open for the whole loop.
    tdm.proventos.setSql("select p.* from pro p where empreg=:emp and ativo=1 order by procod ");
    tdm.proventos.setParam("emp", 1);
    tdm.proventos.open();
    atual().competenciaatual = QDate(2024, 9, 1); // "SETEMBRO/2024", the longest month
    for (const RelatorioDeVerbas r :
         {RelatorioDeVerbas::Modelo1, RelatorioDeVerbas::Modelo2, RelatorioDeVerbas::Incidencias}) {
        auto layout = montarrelatoriodeverbas(r);
        const ReportDocument d = renderReport(*layout);
        ASSERT_GE(d.pageCount(), 1);
        int medidos = 0;
        for (const DrawOp& op : d.pages[0].ops) {
            if (op.kind != DrawOp::Text || op.text.isEmpty()) continue;
            // A page-info text gets its number when the page is put out, so two digits are added
            // here to leave room for up to 99 pages.
            const QString texto = op.pageInfo ? op.text + "99" : op.text;
            // Measured in the font of the operation itself, as boxes on one page may use different
            // ones.
            const qreal largura = QFontMetricsF(op.font).horizontalAdvance(texto);
            // Half a unit of tolerance absorbs rounding in the font metrics: a box of 100 accepts
            // 100.5.
            EXPECT_LE(largura, op.rect.width() + 0.5) << "layout " << int(r) << ": \"" << texto.toStdString()
                                                      << "\" needs " << largura << " of " << op.rect.width();
            ++medidos;
        }
        // Without this, a page that drew no text would pass the loop unmeasured.
        EXPECT_GT(medidos, 10);
    }
}

// The PDF of each layout reads as it did when the pay-item reports drew their own header.
TEST_F(PayItemReports, PdfTextOfTheThreeLayouts) {
    // Not sorted by name this time, so Modelo1 prints in code order, 0007 first.
    tdm.proventos.setSql("select p.* from pro p where empreg=:emp and ativo=1 order by procod ");
    tdm.proventos.setParam("emp", 1);
    tdm.proventos.open();
    // The address reads before the name, and the second line ends in a space because the title of
    // each layout follows on it.
    const QString cabecalho = "RUA UM, 10 BETA COMERCIO Cnpj: 12345678000195\n"
                              "MARCO/2024 ";
    // Thirteen times; the rows below write the first "Não" themselves, which makes the 14
    // incidence columns.
    const QString naos = " Não Não Não Não Não Não Não Não Não Não Não Não Não";
    const std::pair<RelatorioDeVerbas, QString> casos[] = {
        {RelatorioDeVerbas::Modelo1,
         cabecalho +
             "Cadastro de Proventos e Descontos Página: 1 / 1\n"
             "Cód Descrição\n"
             "Inss Inss\n13º\nInss\n13ºResc\n"
             "Fgts Fgts\n1ªP\nFgts\n2ªP\nFgts\n13ºResc\nFgts\n13ºInd\nFgts\nAvPrev\n"
             "Irf Irf\n13º\nIrf\n13ºResc\nIrf\nFérias\nIrf\nFér Ind\n"
             "0007 SALARIO Sim Não Não Sim Não Não Não Não Não Sim Não Não Não Não\n"
             "2005 AJUDA DO USUARIO Não Não Não Não Não Não Não Não Não Não Não Não Não Sim\n"
             "4001 ADIANTAMENTO Não" +
             naos +
             "\n"
             "6500 BASE INTERNA Não" +
             naos +
             "\n"
             "9002 LIQUIDO Não" +
             naos +
             "\n"
             "9500 ACIMA DA LISTAGEM Não" +
             naos + "\n"},
        {RelatorioDeVerbas::Modelo2, cabecalho + "Cadastro de Proventos e Descontos Página: 1 / 1\n"
                                                 "Código Descrição\n"
                                                 "0007 SALARIO\n"
                                                 "4001 ADIANTAMENTO\n"
                                                 "9002 LIQUIDO\n"
                                                 "9500 ACIMA DA LISTAGEM\n"},
        {RelatorioDeVerbas::Incidencias,
         cabecalho + "Cadastro de Proventos e Descontos (Incidências Dirf - Rais) Página: 1 / 1\n"
                     "Código Descrição Dirf Rais\n"
                     "0007 SALARIO ACUMULAR EM SALÁRIOS INFORMAR\n"
                     "2005 AJUDA DO USUARIO NÃO INFORMAR\n"
                     "4001 ADIANTAMENTO CONTRIBUIÇÃO PREVIDENCIÁRIA OFICIAL NÃO INFORMAR\n"
                     "6500 BASE INTERNA IMPOSTO DE RENDA NÃO INFORMAR\n"
                     "9002 LIQUIDO NÃO ACUMULAR NÃO INFORMAR\n"},
    };
    // The whole page list is compared, so an extra page, a moved line break or a changed column
    // order fails. The number printed on failure tells which layout it was.
    for (const auto& [relatorio, pagina] : casos)
        EXPECT_EQ(pdfPages(*montarrelatoriodeverbas(relatorio)), QStringList{pagina}) << int(relatorio);
}

} // namespace

/*
 * Tests the report that prints the establishments of the employers with columns the user picks
 * from a list of fields. The list, its formats and the adding and removing of columns are checked
 * through plain functions. The other tests show the form, toggle fields by their row in the list
 * and let montarrelatorio build the report, which renderReport turns into drawing operations and
 * pdfPages into text. Both printable establishments come from the fixture, and their order by name
 * decides the first line and the page header.
 */
#include "reports/employers/establishments_report.h"

#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/report/report_document.h"
#include "tests/frame/tools/tools_fixture.h"
#include "tests/support/report_pdf.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Position of a title in the field list, which is also its row in the form's grid and the number
// alternar takes. The title must match exactly, accents and case included; otherwise the result is
// -1.
int linhaDoTitulo(const QString& titulo) {
    for (int i = 0; i < camposdeempresa().size(); ++i)
        if (camposdeempresa()[i].titulo == titulo) return i;
    return -1;
}

// Looks only at the first page and returns the first operation whose whole text is equal. The
// pointer leads into the document's own list, so the document has to outlive it.
const DrawOp* textoNaPagina(const ReportDocument& d, const QString& texto) {
    for (const DrawOp& op : d.pages[0].ops)
        if (op.kind == DrawOp::Text && op.text == texto) return &op;
    return nullptr;
}

class EstablishmentsReport : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // The month the header prints as MARCO/2024.
        atual().competenciaatual = QDate(2024, 3, 1);
        // The names run against the codes: ALFA, with code 2, comes before BETA, with code 1, so a
        // report sorted by code would show at once.
        Establishment(1, 1)
            .name("BETA COMERCIO")
            .set("empeco", "RUA UM, 10")
            .set("empcgm", "12345678000195")
            .kind(0)
            .set("empcid", "SANTOS")
            .literal("empfap", "1.5")
            .set("emppat", 2)
            .insert(db);
        // Left without a registration number, because as the first by name it is the one the page
        // header describes.
        Establishment(2, 2)
            .name("ALFA OBRAS")
            .set("empeco", "RUA DOIS, 20")
            .set("empcgm", "")
            .kind(1)
            .set("empcid", "CAMPINAS")
            .literal("empfap", "0.75")
            .set("emppat", 3)
            .insert(db);
        // Employer zero must appear neither in the form's list nor on paper.
        Establishment(0, 3).name("MODELO DE EMPREGADOR ZERO").insert(db);
    }
};

TEST_F(EstablishmentsReport, FortyFieldsAndTheirFormats) {
    // Count, first field and last title together catch a field that is lost or put at either end.
    ASSERT_EQ(camposdeempresa().size(), 40);
    EXPECT_EQ(camposdeempresa().first().campo, "empnom");
    EXPECT_EQ(camposdeempresa().last().titulo, "%Fap");
    // The field is found whatever its case. The factor has four decimals, the percentages two, and
    // a field without a number format gives an empty text.
    EXPECT_EQ(formatodocampo("EMPFAP"), ",0.0000");
    EXPECT_EQ(formatodocampo("emppif"), ",0.00");
    EXPECT_EQ(formatodocampo("empcam"), "");
    // Alignment is asked for by the title, not by the field name as the format is.
    EXPECT_TRUE(alinhadoadireita("%Is. Fil."));
    EXPECT_FALSE(alinhadoadireita("Café da Manhã"));
}

TEST_F(EstablishmentsReport, TogglingAFieldTwiceLeavesTheSelectionAsItWas) {
    // The first column, with no caption and width 0, stands in front of the chosen ones.
    QList<GridColumn> c = {{"EMPCOD", "", 0}, {"empnom", "Nome da Empresa", 120}};
    const QList<GridColumn> antes = c;
    alternarcampo(c, "empcid", "Cidade");
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[2].caption, "Cidade");
    alternarcampo(c, "EMPCID", "Cidade"); // names compared in upper case
    ASSERT_EQ(c.size(), antes.size());
    EXPECT_EQ(c[1].field, "empnom");
    // Adding and removing another field must not reset the width of a column already there.
    EXPECT_EQ(c[1].width, 120);

    EXPECT_FALSE(removercoluna(c, 0)); // the placeholder stays
    // Two columns are left after the second toggle, so index 2 lies past the end and is refused.
    EXPECT_FALSE(removercoluna(c, 2));
    EXPECT_TRUE(removercoluna(c, 1));
    EXPECT_EQ(c.size(), 1);
}

TEST_F(EstablishmentsReport, PrintsTheChosenFieldsOfEveryEmployersEstablishments) {
    Tfrelgem f;
    f.show();
    EXPECT_EQ(f.empresas.recordCount(), 2);
    // The columns are printed in the order they were chosen, so the factor stands before the name.
    // Cidade is toggled on and off again and must leave nothing behind.
    f.alternar(linhaDoTitulo("%Fap"));
    f.alternar(linhaDoTitulo("Nome da Empresa"));
    f.alternar(linhaDoTitulo("Cidade"));
    f.alternar(linhaDoTitulo("Cidade"));
    f.alternar(linhaDoTitulo("%Ac Trab"));
    // The placeholder and the three fields that stayed on.
    ASSERT_EQ(f.colunas().size(), 4);
    // Column 0 of the grid is the placeholder, so the first chosen field is column 1.
    f.RXDBGrid3->setColumnWidth(1, 60);  // %Fap
    f.RXDBGrid3->setColumnWidth(2, 200); // name

    auto relatorio = f.montarrelatorio();
    const ReportDocument d = renderReport(*relatorio);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_FALSE(d.landscape);
    const QString texto = d.pageText(0);
    // The factors 0.75 and 1.5 come out with four decimals and a comma; 3,00 and 2,00 are the
    // emppat of the two establishments.
    for (const char* esperado :
         {"MARCO/2024", "RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS)", "%Fap", "Nome da Empresa", "%Ac Trab",
          "ALFA OBRAS", "BETA COMERCIO", "0,7500", "1,5000", "3,00", "2,00"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("SANTOS"));
    EXPECT_FALSE(texto.contains("MODELO DE EMPREGADOR ZERO"));

    // Both values belong to the BETA line, so their rectangles can be compared with each other.
    const DrawOp* fap = textoNaPagina(d, "1,5000");
    const DrawOp* nome = textoNaPagina(d, "BETA COMERCIO");
    const DrawOp* titulo = textoNaPagina(d, "Nome da Empresa");
    ASSERT_TRUE(fap && nome && titulo);
    EXPECT_TRUE(fap->alignment & Qt::AlignRight);
    EXPECT_TRUE(nome->alignment & Qt::AlignLeft);
    EXPECT_EQ(fap->font.family(), "Liberation Sans"); // the Tahoma of the reports
    EXPECT_EQ(fap->font.pixelSize(), 11);
    EXPECT_EQ(fap->rect.width(), 65); // column width + 5
    EXPECT_EQ(nome->rect.width(), 205);
    // The first rectangle is 65 wide, which leaves 10 free between the two columns.
    EXPECT_EQ(nome->rect.left() - fap->rect.left(), 75); // the next column starts at width + 15
    EXPECT_EQ(titulo->rect.left(), nome->rect.left());
}

TEST_F(EstablishmentsReport, HeaderShowsTheRegistrationOnlyWhenThereIsOne) {
    Tfrelgem f;
    f.show();
    f.alternar(linhaDoTitulo("Cidade"));
    // The first establishment by name has no registration number.
    ReportDocument d = renderReport(*f.montarrelatorio());
    EXPECT_TRUE(d.pageText(0).contains("ALFA OBRAS"));
    // BETA does have a number, so an empty header also shows that the second row is not used in
    // place of the first.
    EXPECT_FALSE(d.pageText(0).contains("Cei:"));
    EXPECT_FALSE(d.pageText(0).contains("Cnpj:"));

    // The numbers change places: now only the first establishment by name has one, and its twelve
    // digits are labelled Cei.
    db.exec("update emp set empcgm='' where empcod=1");
    db.exec("update emp set empcgm='123456789012' where empcod=2");
    dm->zco.rollback(); // a new transaction sees the change
    f.empresas.refresh();
    // The report is built anew from the refreshed rows.
    d = renderReport(*f.montarrelatorio());
    EXPECT_TRUE(d.pageText(0).contains("Cei: 123456789012"));
}

TEST_F(EstablishmentsReport, LandscapeTurnsThePageAndKeepsTheHeaderAtTheRight) {
    Tfrelgem f;
    f.show();
    f.alternar(linhaDoTitulo("Nome da Empresa"));
    // Index 1 of the choice is landscape, index 0 portrait.
    f.tipoimpressao->setCurrentIndex(1);
    const ReportDocument d = renderReport(*f.montarrelatorio());
    EXPECT_TRUE(d.landscape);
    // Page numbers are operations marked as page information, so they are found by their kind and
    // not by their text.
    const DrawOp* pagina = nullptr;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.pageInfo && op.info == SystemInfoKind::LastPageNumber) pagina = &op;
    ASSERT_TRUE(pagina);
    EXPECT_GT(pagina->rect.left(), 794);
}

TEST_F(EstablishmentsReport, TheTitleIsPrintedWholeBetweenTheMonthAndThePageNumbers) {
    Tfrelgem f;
    f.show();
    f.alternar(linhaDoTitulo("Nome da Empresa"));
    for (int modo : {0, 1}) {
        f.tipoimpressao->setCurrentIndex(modo);
        const ReportDocument d = renderReport(*f.montarrelatorio());
        const DrawOp* titulo = textoNaPagina(d, "RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS)");
        const DrawOp* mes = textoNaPagina(d, "MARCO/2024");
        const DrawOp* pagina = nullptr;
        for (const DrawOp& op : d.pages[0].ops)
            if (op.pageInfo && op.info == SystemInfoKind::PageNumber) pagina = &op;
        ASSERT_TRUE(titulo && mes && pagina);
        // Comparing rectangles would not show a cut title, so the width of the text itself is
        // measured in its own font.
        const qreal largura = QFontMetricsF(titulo->font).horizontalAdvance(titulo->text);
        EXPECT_LE(largura, titulo->rect.width()) << "the title is cut off, mode " << modo;
        // The title is centred in its rectangle: a text 300 wide around 400 would run from 250 to
        // 550. The month is measured from its left edge and the page number back from its right
        // edge, and the title must fit between them.
        const qreal inicio = titulo->rect.center().x() - largura / 2;
        EXPECT_GT(inicio, mes->rect.left() + QFontMetricsF(mes->font).horizontalAdvance(mes->text));
        EXPECT_LT(inicio + largura,
                  pagina->rect.right() - QFontMetricsF(pagina->font).horizontalAdvance(d.textOf(*pagina, 0)));
    }
}

TEST_F(EstablishmentsReport, PopUpPrintsAndFindsAFieldByItsTitle) {
    Tfrelgem f;
    f.show();
    QStringList legendas;
    for (QAction* a : f.PopupMenu1->actions())
        legendas << a->text() + " " + a->shortcut().toString();
    EXPECT_EQ(legendas, QStringList({"IMPRIMIR F10", "LOCALIZAR Alt+L"}));

    const auto procurar = [](const QString& texto, int vezes) {
        // Set before the action is triggered, because the dialog keeps control until it is closed;
        // the timer fires while it is open.
        QTimer::singleShot(0, [texto, vezes] {
            FindDialog* d = nullptr;
            // The dialog is created by the form, so the test has to look for it among the visible
            // top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<FindDialog*>(w); c && c->isVisible()) d = c;
            ASSERT_NE(d, nullptr) << "no find dialog";
            QTest::keyClicks(d->texto, texto);
            for (int i = 0; i < vezes; ++i)
                QTest::mouseClick(d->localizarProxima, Qt::LeftButton);
            // Closes the dialog, so that trigger returns and the row can be checked.
            d->reject();
        });
    };
    // Starts well down the list, so that a search from the current row would not give the same
    // result by chance.
    f.RxDBGrid1->setCurrentCell(20, 0);
    procurar("cidade", 1); // from the top, whatever the case
    f.PopupMenu1->actions().at(1)->trigger();
    EXPECT_EQ(f.RxDBGrid1->currentRow(), linhaDoTitulo("Cidade"));
    // The text may be just a part of the title: the first click stops at Cidade, the second at
    // Cidade do Responsável.
    procurar("CIDADE", 2); // the next one
    f.PopupMenu1->actions().at(1)->trigger();
    EXPECT_EQ(f.RxDBGrid1->currentRow(), linhaDoTitulo("Cidade do Responsável"));
    EXPECT_TRUE(mensagens.shown().isEmpty());
}

// The PDF reads as it did when the report drew its own header: the establishment of the first row, the
// month, the title and the page numbers, then the chosen columns.
TEST_F(EstablishmentsReport, PdfTextOfBothOrientations) {
    // Gives ALFA a number, so that the header line is printed in full.
    db.exec("update emp set empcgm='123456789012' where empcod=2");
    Tfrelgem f;
    f.show();
    f.alternar(linhaDoTitulo("Nome da Empresa"));
    f.alternar(linhaDoTitulo("Cnpj / Cei / Cpf"));
    f.alternar(linhaDoTitulo("%Fap"));
    // The expected text holds for portrait and landscape alike. The list with this single entry
    // also demands that the report fits on one page.
    const QString pagina = "RUA DOIS, 20 ALFA OBRAS Cei: 123456789012\n"
                           "MARCO/2024 RELATORIO DE EMPRESAS (CAMPOS SELECIONADOS) Página: 1 / 1\n"
                           "Nome da Empresa Cnpj / Cei / Cpf %Fap\n"
                           "ALFA OBRAS 123456789012 0,7500\n"
                           "BETA COMERCIO 12345678000195 1,5000\n";
    for (int modo : {0, 1}) {
        f.tipoimpressao->setCurrentIndex(modo);
        EXPECT_EQ(pdfPages(*f.montarrelatorio()), QStringList{pagina}) << "mode " << modo;
    }
}

} // namespace

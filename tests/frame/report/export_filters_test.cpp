#include "tests/frame/report/sample_report.h"

#include "frame/report/export_filters.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ReportExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        document = renderReport(report);
        for (int i = 0; i < SampleData::rows; ++i)
            total += SampleData::units(i);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    SampleReport report;
    ReportDocument document;
    qint64 total = 0;
};

TEST_F(ReportExport, FiltersAreFoundByExtensionWithTheirDisplayNames) {
    const std::pair<QString, QString> cases[] = {
        {".rtf", "Formato RichText"}, {"xlsx", "Planilha Excel"}, {"RELATORIO.PDF", "Documento PDF"},
        {".htm", "Página da Web"},    {".html", "Página da Web"}, {".prn", "Epson Fx/Lx"},
        {".esc", "Epson Esc/Esc P2"}};
    for (const auto& [ext, name] : cases) {
        const ExportFilter* f = findExportFilter(ext);
        ASSERT_NE(f, nullptr) << ext.toStdString();
        EXPECT_EQ(f->displayName(), name);
    }
    EXPECT_EQ(findExportFilter(".doc"), nullptr);
    EXPECT_EQ(findExportFilter(".xlsx")->defaultFileName(), "Folha de Pagamento");
    EXPECT_EQ(findExportFilter(".htm")->defaultFileName(), "Folha de Pagamento");
}

TEST_F(ReportExport, SpreadsheetHoldsTextsAndExactNumbers) {
    exportReport(document, path("folha.xlsx"));
    const QString sheet =
        QString::fromUtf8(toolOutput("unzip", {"-p", path("folha.xlsx"), "xl/worksheets/sheet1.xml"}));
    const QString strings =
        QString::fromUtf8(toolOutput("unzip", {"-p", path("folha.xlsx"), "xl/sharedStrings.xml"}));
    const QString book =
        QString::fromUtf8(toolOutput("unzip", {"-p", path("folha.xlsx"), "xl/workbook.xml"}));
    EXPECT_TRUE(book.contains("name=\"Relatório\""));
    for (const char* s : {"EMPRESA MODELO LTDA", "Cnpj: 12345678000195", "TOTAL GERAL", "TRABALHADOR 300",
                          "Setor: SETOR 5", "RELAÇÃO DE SALÁRIOS"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(s))) << s;
    // Amounts are numbers: the grand total and a salary, as the decimal text they came from.
    const QString grand = QString("%1.%2").arg(total / 10000).arg((total % 10000) / 100, 2, 10, QChar('0'));
    EXPECT_TRUE(sheet.contains("<v>" + grand.chopped(grand.endsWith("0") ? 1 : 0) + "</v>") ||
                sheet.contains("<v>" + grand + "</v>"))
        << grand.toStdString();
    EXPECT_TRUE(sheet.contains("<v>100</v>")) << "first salary, 100.0000";
    // Rows: every text line of every page.
    EXPECT_GE(sheet.count("<row "), SampleData::rows + 20);
}

TEST_F(ReportExport, WebPageWithStylesAndEveryPage) {
    exportReport(document, path("folha.htm"));
    const QString html = QString::fromUtf8(fileBytes(path("folha.htm")));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains("<style type=\"text/css\">"));
    EXPECT_EQ(html.count("<div class=\"page\""), document.pageCount());
    EXPECT_TRUE(html.contains(">RELAÇÃO DE SALÁRIOS</div>"));
    EXPECT_TRUE(html.contains(QString(">Página:   %1</div>").arg(document.pageCount())));
    EXPECT_TRUE(html.contains(">" + SampleData::money(total) + "</div>"));
    EXPECT_TRUE(html.contains("position: absolute"));
}

TEST_F(ReportExport, WebPageEscapesMarkup) {
    ReportLayout layout;
    layout.setSource(std::make_shared<TableSource>(QStringList{"x"}));
    layout.pageHeader.height = 20;
    layout.pageHeader.label(QRectF(0, 0, 300, 20), "<script>alert('x')</script> & Cia");
    exportReport(renderReport(layout), path("x.htm"));
    const QString html = QString::fromUtf8(fileBytes(path("x.htm")));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(&#x27;x&#x27;)&lt;/script&gt; &amp; Cia") ||
                html.contains("&lt;script&gt;alert('x')&lt;/script&gt; &amp; Cia"));
}

TEST_F(ReportExport, RichTextHoldsTheLinesAndPageBreaks) {
    exportReport(document, path("folha.rtf"));
    const QByteArray rtf = fileBytes(path("folha.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.trimmed().endsWith("}"));
    EXPECT_EQ(rtf.count("\\page\n"), document.pageCount() - 1);
    EXPECT_TRUE(rtf.contains("RELA\\u199?\\u195?O DE SAL\\u193?RIOS"));
    EXPECT_TRUE(rtf.contains("TOTAL GERAL}"));
    EXPECT_TRUE(rtf.contains(SampleData::money(total).toLatin1() + "}"));
    EXPECT_TRUE(rtf.contains("P\\u225?gina:   1}"));
    EXPECT_EQ(rtf.count('{'), rtf.count('}')) << "balanced groups";
}

TEST_F(ReportExport, DotMatrixDraftsWithTheirControlCodes) {
    exportReport(document, path("folha.prn"));
    exportReport(document, path("folha.esc"));
    const QByteArray fx = fileBytes(path("folha.prn"));
    const QByteArray p2 = fileBytes(path("folha.esc"));
    EXPECT_TRUE(fx.startsWith("\x1b@\x1b"
                              "2\x1b"
                              "C\x46\x0f"))
        << "reset, 1/6 inch lines, 70 lines a page, condensed";
    EXPECT_TRUE(p2.startsWith(QByteArray("\x1b@\x1bx\0\x1b(t\x03\0\x01\x03\0\x1bt\x01", 16)));
    EXPECT_EQ(fx.count('\f'), document.pageCount());
    EXPECT_EQ(p2.count('\f'), document.pageCount());
    // FX: plain letters; ESC/P2: code page 850 (á = A0, Ç = 80, Ã = C7).
    EXPECT_TRUE(fx.contains("RELACAO DE SALARIOS"));
    const QString fxText = QString::fromLatin1(fx);
    EXPECT_TRUE(
        fxText.contains(QRegularExpression(QString("Pagina:\\s+1\\s*/\\s+%1").arg(document.pageCount()))));
    EXPECT_TRUE(p2.contains("RELA\x80\xC7O DE SAL\xB5RIOS"));
    EXPECT_TRUE(p2.contains("P\xA0gina:"));
    EXPECT_TRUE(fx.contains("\x1b"
                            "ETOTAL GERAL"))
        << "bold totals";
    EXPECT_TRUE(fx.contains(SampleData::money(total).toLatin1()));
    EXPECT_TRUE(fxText.contains(
        QRegularExpression("\r\n +00300 +TRABALHADOR 300 +" +
                           QRegularExpression::escape(SampleData::money(SampleData::units(299))) + "\r\n")));
    EXPECT_FALSE(fxText.contains(QRegularExpression("TRABALHADOR 1 .*\r\n\r\n")))
        << "no blank line between rows";
    // No line is wider than the condensed line of the page.
    for (const QByteArray& line : fx.split('\n')) {
        QByteArray bare = line;
        bare.replace("\x1b"
                     "E",
                     "")
            .replace("\x1b"
                     "F",
                     "");
        EXPECT_LE(bare.size(), 140);
    }
}

TEST_F(ReportExport, NothingHalfWrittenOnFailure) {
    QFile old(path("antigo.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("conteudo anterior");
    old.close();
    EXPECT_THROW(exportReport(document, path("antigo.doc")), ReportExportError);
    EXPECT_THROW(exportReport(document, path("sem/pasta/folha.pdf")), ReportExportError);
    EXPECT_FALSE(QFile::exists(path("sem/pasta/folha.pdf")));
    exportReport(document, path("antigo.pdf"));
    EXPECT_TRUE(fileBytes(path("antigo.pdf")).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"antigo.pdf"}) << "no temporary left";
}

TEST_F(ReportExport, PdfOfAPageRangeKeepsTheReportsNumbering) {
    exportReport(document, path("p2.pdf"), findExportFilter(".pdf"), 2, 3);
    const QString text = QString::fromUtf8(toolOutput("pdftotext", {"-layout", path("p2.pdf"), "-"}));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QString("Página:\\s+2\\s*/\\s+%1").arg(document.pageCount()))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QString("Página:\\s+3\\s*/\\s+%1").arg(document.pageCount()))));
    EXPECT_EQ(text.split('\f', Qt::SkipEmptyParts).size(), 2);
}

TEST(SelfPrintingFile, OfferedOnlyWithTheViewerBesideTheProgram) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_EQ(findExportFilter(".exe"), nullptr);
    EXPECT_FALSE(exportFileDialogFilters().contains("Auto-imprimível"));
    EXPECT_TRUE(exportFileDialogFilters().startsWith("Formato RichText (*.rtf);;Planilha Excel (*.xlsx)"));
    QFile viewer(dir.filePath("Preview.exe"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write("MZviewer");
    viewer.close();
    const ExportFilter* f = findExportFilter(".exe");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->displayName(), "Auto-imprimível");
    SampleReport report;
    const ReportDocument d = renderReport(report);
    exportReport(d, dir.filePath("RELATORIO.exe"));
    const QByteArray bytes = fileBytes(dir.filePath("RELATORIO.exe"));
    QDir::setCurrent(before);
    EXPECT_TRUE(bytes.startsWith("MZviewer"));
    EXPECT_EQ(bytes.right(15), QByteArray("@\0S\0E\0L\0F\0\0\x08\0\0\0", 15));
    const ReportDocument back = ReportDocument::fromPageStream(bytes.mid(8, bytes.size() - 8 - 15));
    EXPECT_EQ(back.pageCount(), d.pageCount());
    EXPECT_EQ(back.pageText(0), d.pageText(0));
}

// One page holding a text of the given length between two short ones.
ReportDocument documentWithText(qsizetype length) {
    ReportDocument d;
    d.title = "OBSERVACOES";
    d.pages.resize(2);
    const auto text = [](qreal top, const QString& t) {
        DrawOp op;
        op.rect = QRectF(10, top, 500, 16);
        op.text = t;
        return op;
    };
    d.pages[0].ops.push_back(text(10, "PRIMEIRA PAGINA"));
    d.pages[1].ops.push_back(text(10, "ANTES"));
    QString longo = "INICIO DO TEXTO LONGO ";
    longo += QString(length - longo.size(), u'x');
    d.pages[1].ops.push_back(text(40, longo));
    d.pages[1].ops.push_back(text(70, "DEPOIS"));
    return d;
}

// A spreadsheet cell holds at most 32,767 characters: a text of that length goes in whole; a longer one
// is refused with the reason and the way out, and no file is written: never a sheet silently short of it.
TEST_F(ReportExport, ASpreadsheetRefusesATextLongerThanACellHolds) {
    exportReport(documentWithText(spreadsheetTextLimit), path("limite.xlsx"));
    const QString strings =
        QString::fromUtf8(toolOutput("unzip", {"-p", path("limite.xlsx"), "xl/sharedStrings.xml"}));
    EXPECT_TRUE(strings.contains("INICIO DO TEXTO LONGO " + QString(spreadsheetTextLimit - 22, u'x') + "<"));
    EXPECT_TRUE(strings.contains("DEPOIS"));

    QString message;
    try {
        exportReport(documentWithText(spreadsheetTextLimit + 1), path("longo.xlsx"));
    } catch (const ReportExportError& e) {
        message = e.message();
    }
    EXPECT_EQ(message, "A planilha não comporta textos de mais de 32.767 caracteres, e o texto da página 2 "
                       "que começa por \"INICIO DO TEXTO LONGO xxxxxxxxxxxxxxxxxx...\" tem 32.768. Nada foi "
                       "gravado: salve o relatório em outro formato (PDF, RichText ou Página da Web), que leva "
                       "o texto inteiro.");
    EXPECT_FALSE(QFile::exists(path("longo.xlsx")));
    // The formats that take it whole.
    exportReport(documentWithText(spreadsheetTextLimit + 1), path("longo.htm"));
    EXPECT_TRUE(fileBytes(path("longo.htm")).contains("INICIO DO TEXTO LONGO " +
                                                      QByteArray(spreadsheetTextLimit + 1 - 22, 'x')));
}

// On a full disk every format fails with the reason, the old file stays whole and no half file is left.
TEST_F(ReportExport, AFullDiskLeavesTheOldFileAndSaysWhy) {
    for (const char* name : {"folha.xlsx", "folha.pdf", "folha.htm", "folha.rtf", "folha.prn"}) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const QString target = folder.filePath(name);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("anterior");
        }
        QString message;
        {
            FullDisk full(4096);
            try {
                exportReport(document, target);
            } catch (const ReportExportError& e) {
                message = e.message();
            }
        }
        EXPECT_TRUE(message.contains("Não foi possível gravar")) << message.toStdString();
        EXPECT_EQ(fileBytes(target), "anterior");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

} // namespace

namespace {

// A text laid for the printer at a pixel column of its page and a line (0-based).
DrawOp textoDeImpressora(const QString& texto, qreal x, int linha, int pitch, bool expanded = false, bool bold = false) {
    DrawOp op;
    op.kind = DrawOp::Text;
    op.text = texto;
    op.rect = QRectF(x, linha * 16.0, texto.size() * 96.0 / pitch * (expanded ? 2 : 1), 16);
    op.pitch = pitch;
    op.expanded = expanded;
    op.font = reportFont("Courier New", 12, bold);
    return op;
}

} // namespace

TEST(DotMatrixPitches, EachTextPrintsInItsOwnPitchFromItsColumn) {
    ReportDocument d;
    d.pageWidth = 768;
    d.pageHeight = 66 * 16;
    d.pages.emplace_back();
    auto& ops = d.pages.back().ops;
    ops.push_back(textoDeImpressora("TITULO", 0, 0, 10, true, true));
    ops.push_back(textoDeImpressora("CONDENSADO", 0, 1, 17));
    // 76 condensed columns in: the head, after the ten letters before it, moves on with 66 condensed blanks.
    ops.push_back(textoDeImpressora("DIREITA", 76 * 96.0 / 17, 1, 17));
    ops.push_back(textoDeImpressora("DOZE", 0, 3, 12));
    ops.push_back(textoDeImpressora("----------", 0, 4, 10));
    const QByteArray prn = dotMatrixText(d, DotMatrixFamily::EpsonFx);
    const QByteArray esc = "\x1b";
    EXPECT_TRUE(prn.contains(esc + "P\x12" + esc + "W\x01" + esc + "ETITULO" + esc + "F" + esc + QByteArray("W\0", 2) +
                             "\r\n"))
        << "pica, expanded and bold for the title, all undone at the end of its line";
    EXPECT_TRUE(prn.contains(esc + "P\x0f" + "CONDENSADO" + QByteArray(66, ' ') + "DIREITA\r\n"));
    EXPECT_TRUE(prn.contains("DIREITA\r\n\r\n" + esc + "M\x12" + "DOZE\r\n")) << "a blank line, then elite";
    EXPECT_TRUE(prn.contains(esc + "P\x12" + "----------\r\n"));
    EXPECT_EQ(prn.count('\f'), 1);
    // The pitch survives the page store, so a saved page prints the same.
    const ReportDocument lida = ReportDocument::fromPageStream(d.toPageStream());
    EXPECT_EQ(dotMatrixText(lida, DotMatrixFamily::EpsonFx), prn);
}

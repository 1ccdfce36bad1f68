// What a sheet of thousands of workers needs from the report layer: a band of several row kinds keeps
// only the texts its row fills, a text is clipped only when it can overflow its box, and a PDF goes to
// its file as it is drawn.
#include "tests/frame/report/sample_report.h"

#include "frame/report/export_filters.h"
#include "frame/report/report_renderer.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Rows of two kinds in one band: "N" fills the name, "V" the amount; the page header numbers the pages.
class TwoKindsReport : public ReportLayout {
public:
    explicit TwoKindsReport(bool omit) {
        auto t = std::make_shared<TableSource>(QStringList{"TIPO", "C1"});
        for (int i = 0; i < 3; ++i) {
            t->addRow({"N", QString("TRABALHADOR %1").arg(i + 1)});
            t->addRow({"V", QString("%1,00").arg(100 * (i + 1))});
        }
        setSource(t);
        pageHeader.height = 20;
        pageHeader.systemInfo(QRectF(0, 0, 200, 18), SystemInfoKind::PageNumber, "Página: ");
        data.detail.height = 16;
        data.detail.omitEmptyTexts = omit;
        for (const char* kind : {"N", "V"}) {
            const QString k = kind;
            data.detail.computed(QRectF(k == "N" ? 0 : 300, 0, 250, 16),
                                 [k](const ReportRow& r) { return r.value("TIPO") == k ? r.value("C1") : QString(); });
        }
    }
};

QStringList detailTexts(const ReportDocument& d) {
    QStringList texts;
    for (const DrawOp& op : d.pages[0].ops)
        if (op.band == BandKind::Detail) texts << d.textOf(op, 0);
    return texts;
}

TEST(SheetEconomy, ABandOfSeveralRowKindsLeavesOutTheTextsItsRowLeavesEmpty) {
    TwoKindsReport sheet(true);
    const ReportDocument d = renderReport(sheet);
    EXPECT_EQ(detailTexts(d), QStringList({"TRABALHADOR 1", "100,00", "TRABALHADOR 2", "200,00", "TRABALHADOR 3",
                                           "300,00"}));
    // The page number has no text of its own until the page is drawn: it stays.
    EXPECT_EQ(d.pageText(0).split('\n').first(), "Página: 1");
    // Without the flag an empty text keeps its place (the text exports go by it).
    TwoKindsReport plain(false);
    const ReportDocument p = renderReport(plain);
    EXPECT_EQ(detailTexts(p), QStringList({"TRABALHADOR 1", "", "", "100,00", "TRABALHADOR 2", "", "", "200,00",
                                           "TRABALHADOR 3", "", "", "300,00"}));
}

// The inked columns of the image between x0 and x1 in rows y0..y1.
int inkedColumns(const QImage& image, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                ++n;
                break;
            }
    return n;
}

TEST(SheetEconomy, OnlyATextThatCanOverflowItsBoxIsClipped) {
    ReportLayout layout;
    layout.page.leftMargin = layout.page.topMargin = 0;
    layout.summary.height = 60;
    const QFont font = reportFont("Arial", 16);
    layout.summary.label(QRectF(0, 0, 60, 20), "UM TEXTO LONGO DEMAIS PARA A CAIXA").withFont(font);
    layout.summary.label(QRectF(0, 30, 300, 20), "CABE").withFont(font);
    const ReportDocument d = renderReport(layout);
    ASSERT_EQ(d.pages[0].ops.size(), 2u);
    EXPECT_FALSE(d.pages[0].ops[0].fits);
    EXPECT_TRUE(d.pages[0].ops[1].fits);
    const QImage image = reportPageImage(d, 0, 1.0);
    // The long text stops at its box; the short one after it is drawn whole, the clip of the first gone.
    EXPECT_GT(inkedColumns(image, 0, 60, 0, 20), 20);
    EXPECT_EQ(inkedColumns(image, 62, 300, 0, 20), 0);
    const int cabe = inkedColumns(image, 0, 300, 30, 50);
    EXPECT_NEAR(cabe, QFontMetricsF(font).horizontalAdvance("CABE"), 6);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Many pages of the sample report: a PDF larger than what the file output holds before writing.
ReportDocument manyPages() {
    SampleReport report;
    ReportDocument one = renderReport(report);
    ReportDocument d = one;
    for (int i = 0; i < 9; ++i)
        d.pages.insert(d.pages.end(), one.pages.begin(), one.pages.end());
    return d;
}

TEST(SheetEconomy, APdfGoesToItsFileAsItIsDrawnAndAFailureMidwayLeavesTheOldFile) {
    const ReportDocument d = manyPages();
    QTemporaryDir folder;
    const QString target = folder.filePath("folha.pdf");
    exportReport(d, target);
    const QByteArray written = fileBytes(target);
    ASSERT_GT(written.size(), 192 * 1024) << "a few times what the file output holds before it writes";
    // The same pages as the PDF made in memory.
    QFile memory(folder.filePath("memoria.pdf"));
    ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
    memory.write(reportPdf(d));
    memory.close();
    const QByteArray text = toolOutput("pdftotext", {target, "-"});
    EXPECT_EQ(text, toolOutput("pdftotext", {memory.fileName(), "-"}));
    EXPECT_EQ(text.count('\f'), d.pageCount());
    QFile::remove(memory.fileName());

    // The disk fills after 96 KB, in the middle of the drawing: the writing stops there with the reason,
    // and the old file stays.
    QString message;
    {
        FullDisk full(96 * 1024);
        try {
            exportReport(d, target);
        } catch (const ReportExportError& e) {
            message = e.message();
        }
    }
    EXPECT_TRUE(message.contains("Não foi possível gravar")) << message.toStdString();
    EXPECT_EQ(fileBytes(target), written);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"folha.pdf"});
}

} // namespace

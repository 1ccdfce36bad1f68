/*
 * Drives the report preview window over the sample payroll report: moving between pages, zooming,
 * searching, sending and saving. Each test renders the report into a preview of its own, so page
 * and search position do not carry over. The send handler is set outside the preview object, which
 * is why the fixture resets it after each test.
 */
#include "tests/frame/report/sample_report.h"

#include "frame/report/report_preview.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class Preview : public ::testing::Test {
protected:
    // The send test installs a lambda that refers to its own local variables, so it must not stay
    // in place for later tests.
    void TearDown() override { setReportSendHandler(nullptr); }
    SampleReport report;
};

TEST_F(Preview, CaptionNavigationAndZoom) {
    ReportPreview preview(renderReport(report));
    EXPECT_EQ(preview.windowTitle(), "  CONSULTA IMPRESSÃO");
    EXPECT_TRUE(preview.isModal());
    EXPECT_EQ(preview.currentPage(), 1);
    preview.goToPage(3);
    EXPECT_EQ(preview.currentPage(), 3);
    // Numbers past either end are clamped: 99 lands on the last page, -1 on page 1.
    preview.goToPage(99);
    EXPECT_EQ(preview.currentPage(), preview.pageCount());
    preview.goToPage(-1);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.setZoom(2.0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 2.0);
}

TEST_F(Preview, SearchGoesFromOneOccurrenceToTheNext) {
    ReportPreview preview(renderReport(report));
    ASSERT_TRUE(preview.find("trabalhador 299"));
    const int page = preview.currentPage();
    EXPECT_EQ(page, preview.pageCount());
    EXPECT_TRUE(preview.foundRect().isValid());
    EXPECT_FALSE(preview.find("trabalhador 299")) << "only one";
    preview.goToPage(1);
    ASSERT_TRUE(preview.find("TOTAL DO SETOR"));
    const int first = preview.currentPage();
    // 300 rows at 60 per sector make 5 sectors, so 5 totals: one from the find above, four from
    // the loop.
    int found = 1;
    while (preview.find("TOTAL DO SETOR"))
        ++found;
    EXPECT_EQ(found, 5);
    EXPECT_GE(first, 1);
}

TEST_F(Preview, SendHandsThePagesAndTitleToTheProgramsHandler) {
    QString title;
    int pages = 0;
    setReportSendHandler([&](const ReportDocument& d, const QString& t) {
        title = t;
        pages = d.pageCount();
    });
    ReportPreview preview(renderReport(report));
    preview.send();
    EXPECT_EQ(title, "RELAÇÃO DE SALÁRIOS");
    EXPECT_EQ(pages, preview.pageCount());
}

TEST_F(Preview, SavesThroughTheFilterOfTheExtension) {
    QTemporaryDir dir;
    ReportPreview preview(renderReport(report));
    preview.saveTo(dir.filePath("RELATORIO.pdf"));
    QFile f(dir.filePath("RELATORIO.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

} // namespace

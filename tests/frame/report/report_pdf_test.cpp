#include "tests/frame/report/sample_report.h"

#include "frame/report/export_filters.h"
#include "frame/report/report_document.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList captures(const QString& text, const QString& pattern) {
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        document = renderReport(report);
        pdf = dir.filePath("salarios.pdf");
        exportReport(document, pdf);
        text = QString::fromUtf8(toolOutput("pdftotext", {"-layout", pdf, "-"}));
    }
    QTemporaryDir dir;
    SampleReport report;
    ReportDocument document;
    QString pdf;
    QString text;
};

TEST_F(ReportPdf, PageCountMatchesTheNumberingOnEveryPage) {
    const int pages = document.pageCount();
    // 300 rows of 16 px with 20 group bands do not fit in 5 pages of 960 px and need no more than 7.
    EXPECT_GE(pages, 6);
    EXPECT_LE(pages, 7);
    const QString info = QString::fromUtf8(toolOutput("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains("RELAÇÃO DE SALÁRIOS")) << "title";

    const QStringList pageTexts = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pageTexts.size(), pages);
    for (int p = 0; p < pages; ++p) {
        const QString& t = pageTexts[p];
        EXPECT_TRUE(
            t.contains(QRegularExpression(QString("Página:\\s+%1\\s*/\\s+%2\\b").arg(p + 1).arg(pages))))
            << "page " << p + 1 << ":\n"
            << t.toStdString();
        EXPECT_TRUE(t.contains("EMPRESA MODELO LTDA"));
        EXPECT_TRUE(t.contains("RUA DAS FLORES, 100"));
        EXPECT_TRUE(t.contains("Cnpj: 12345678000195"));
        EXPECT_TRUE(t.contains("NOVEMBRO/2018"));
        EXPECT_TRUE(t.contains("RELAÇÃO DE SALÁRIOS"));
        EXPECT_TRUE(t.contains("CÓDIGO")) << "column header on every page";
        EXPECT_TRUE(t.contains("Emitido em " + QDate::currentDate().toString("dd/MM/yyyy")));
    }
}

TEST_F(ReportPdf, GroupAndGrandTotalsAreExact) {
    std::map<QString, qint64> bySector;
    std::vector<qint64> byCentre;
    qint64 total = 0;
    for (int i = 0; i < SampleData::rows; ++i) {
        bySector[SampleData::sector(i)] += SampleData::units(i);
        if (i % 20 == 0) byCentre.push_back(0);
        byCentre.back() += SampleData::units(i);
        total += SampleData::units(i);
    }
    QStringList sectors, centres;
    for (const auto& [name, sum] : bySector)
        sectors << SampleData::money(sum);
    for (qint64 sum : byCentre)
        centres << "20 " + SampleData::money(sum);

    EXPECT_EQ(captures(text, "TOTAL DO SETOR\\s+([\\d.]+,\\d\\d)"), sectors);
    QStringList found = captures(text, "TOTAL DO CENTRO\\s+(\\d+\\s+[\\d.]+,\\d\\d)");
    for (QString& f : found)
        f = f.simplified();
    EXPECT_EQ(found, centres);
    EXPECT_EQ(captures(text, "TOTAL GERAL\\s+([\\d.]+,\\d\\d)"), QStringList{SampleData::money(total)});
    EXPECT_TRUE(text.contains(
        QRegularExpression("00300\\s+TRABALHADOR 300\\s+" +
                           QRegularExpression::escape(SampleData::money(SampleData::units(299))))));
    // Groups open in order: SETOR 1 / CENTRO 1 ... SETOR 5 / CENTRO 3.
    EXPECT_EQ(captures(text, "Setor: (SETOR \\d)").size(), 5);
    EXPECT_EQ(captures(text, "Centro: (CENTRO \\d)").size(), 15);
}

// Every face a report names is embedded as its Liberation face, whatever else the machine has that
// fontconfig would put in its place (Nimbus Sans of fonts-urw-base35, DejaVu Sans).
TEST(ReportPdfFonts, EmbedsTheLiberationFaceOfEveryNamedFace) {
    struct Face {
        QString family;
        bool bold;
    };
    const Face faces[] = {{"Arial", false},       {"Arial", true},           {"Tahoma", false},
                          {"Courier New", false}, {"Courier", false},        {"Times New Roman", false},
                          {"Times", false},       {"Times New Roman", true}, {"Arial Narrow", false}};
    ReportLayout layout;
    auto table = std::make_shared<TableSource>(QStringList{"x"});
    table->addRow({"1"});
    layout.setSource(table);
    layout.data.detail.height = 20 * int(std::size(faces));
    int y = 0;
    for (const Face& f : faces) {
        layout.data.detail.label(QRectF(0, y, 400, 18), f.family + " " + (f.bold ? "negrito" : "normal"))
            .withFont(reportFont(f.family, 13, f.bold));
        y += 20;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("fontes.pdf");
    exportReport(renderReport(layout), pdf);

    // pdffonts: two heading lines, then "name type... encoding emb sub uni object ID" per font.
    const QStringList lines =
        QString::fromUtf8(toolOutput("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << lines.join('\n').toStdString();
    QSet<QString> embedded;
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7) << line.toStdString();
        EXPECT_EQ(cols[cols.size() - 5], "yes") << "not embedded: " << line.toStdString();
        embedded << cols[0].section('+', -1); // without the subset's tag
    }
    EXPECT_EQ(embedded, (QSet<QString>{"LiberationSans", "LiberationSans-Bold", "LiberationMono",
                                       "LiberationSerif", "LiberationSerif-Bold"}))
        << lines.join('\n').toStdString();
}

} // namespace

#include "tests/frame/report/sample_report.h"

#include "frame/report/export_filters.h"
#include "frame/report/report_document.h"
#include "frame/report/report_renderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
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

// Amounts in 62-pixel columns of Arial 11 (a summary's quantity, hours and total): "165.220,00" fits and
// is drawn as it always was; "3.280.000,00" and "9.876.543,21" need some 64 of the 59 pixels a box holds
// and are drawn condensed to their boxes; a figure of 22 characters would need twice the box and is
// drawn whole at the floor, 60 % of the face's width, past its box. The same columns without the option
// cut the larger figures, and pdftotext runs them into their neighbours.
class CondensedAmounts : public ::testing::Test {
protected:
    static constexpr qreal largura = 62;
    static inline const QStringList valores = {"165.220,00", "3.280.000,00", "9.876.543,21"};
    static inline const QString enorme = "123.456.789.012.345,67";

    // The three figures side by side on one line, the long one on a line of its own.
    static ReportDocument colunas(bool condensado) {
        ReportLayout layout;
        ReportBand& b = banda(layout, 40);
        for (int i = 0; i < valores.size(); ++i)
            valor(b, QRectF(100 + i * largura, 20, largura, 14), valores[i], condensado);
        valor(b, QRectF(400, 0, largura, 14), enorme, condensado);
        return renderReport(layout);
    }
    // One figure alone on the page: all the ink of the page is its.
    static ReportDocument sozinho(const QString& texto) {
        ReportLayout layout;
        valor(banda(layout, 20), QRectF(300, 0, largura, 14), texto, true);
        return renderReport(layout);
    }
    static ReportBand& banda(ReportLayout& layout, qreal altura) {
        auto t = std::make_shared<TableSource>(QStringList{"x"});
        t->addRow({"1"});
        layout.setSource(t);
        layout.data.detail.height = altura;
        return layout.data.detail;
    }
    static void valor(ReportBand& b, const QRectF& r, const QString& texto, bool condensado) {
        ReportElement& e =
            b.label(r, texto).withFont(reportFont("Arial", 11)).aligned(Qt::AlignRight | Qt::AlignVCenter);
        if (condensado) e.condensedToFit();
    }
    static const DrawOp& operacao(const ReportDocument& d, const QString& texto) {
        for (const DrawOp& op : d.pages.at(0).ops)
            if (op.text == texto) return op;
        throw std::runtime_error("no text " + texto.toStdString());
    }
    static constexpr qreal zoom = 4;
    // The painted ink's first and last columns, in page pixels (painted at four times the page's size).
    static std::pair<qreal, qreal> tinta(const ReportDocument& d) { return tinta(reportPageImage(d, 0, zoom)); }
    // The ink's width of a text drawn freely, with no box to hold or cut it.
    static qreal larguralivre(const QFont& fonte, const QString& texto) {
        QImage imagem(QSize(200, 30) * zoom, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(zoom, zoom);
        p.setFont(fonte);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, 20), texto);
        p.end();
        const auto [inicio, fim] = tinta(imagem);
        return fim - inicio;
    }
    static std::pair<qreal, qreal> tinta(const QImage& imagem) {
        int primeira = imagem.width(), ultima = -1;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (qGray(imagem.pixel(x, y)) < 192) {
                    primeira = std::min(primeira, x);
                    ultima = std::max(ultima, x);
                }
        return {primeira / zoom, (ultima + 1) / zoom};
    }
    QString pdftotext(const ReportDocument& d) {
        const QString pdf = dir.filePath("valores.pdf");
        exportReport(d, pdf);
        return QString::fromUtf8(toolOutput("pdftotext", {"-raw", pdf, "-"}));
    }
    QTemporaryDir dir;
};

TEST_F(CondensedAmounts, AFittingTextIsDrawnAsBeforeAndAWideOneCondensedToItsBox) {
    const ReportDocument d = colunas(true);
    const ReportDocument antes = colunas(false);
    const DrawOp& cabe = operacao(d, valores[0]);
    EXPECT_TRUE(cabe.fits);
    EXPECT_EQ(cabe.font, operacao(antes, valores[0]).font);
    EXPECT_EQ(cabe.rect, operacao(antes, valores[0]).rect);
    for (const QString& v : valores.mid(1)) {
        const DrawOp& op = operacao(d, v);
        EXPECT_FALSE(operacao(antes, v).fits) << v.toStdString();
        EXPECT_TRUE(op.fits) << v.toStdString();
        EXPECT_EQ(op.rect, operacao(antes, v).rect);
        // 59.1 usable pixels of about 64: a little over 90 % of the face's width.
        EXPECT_GE(op.font.stretch(), 85) << v.toStdString();
        EXPECT_LT(op.font.stretch(), 95) << v.toStdString();
        EXPECT_LE(QFontMetricsF(op.font).horizontalAdvance(v), largura * 0.97 - 1) << v.toStdString();
    }
    // The page store keeps the condensed face (a preview or a reprint from it draws the same).
    const ReportDocument guardado = ReportDocument::fromPageStream(d.toPageStream());
    EXPECT_EQ(operacao(guardado, valores[1]).font.stretch(), operacao(d, valores[1]).font.stretch());
    const DrawOp& piso = operacao(d, enorme);
    EXPECT_EQ(piso.font.stretch(), 60);
    EXPECT_FALSE(piso.clip); // whole, past its box
    EXPECT_TRUE(operacao(antes, enorme).clip);
}

TEST_F(CondensedAmounts, TheGlyphsOfACondensedFigureStayInsideItsBoxAndNoneIsCut) {
    for (const QString& v : valores.mid(1)) {
        const ReportDocument d = sozinho(v);
        const QRectF caixa = operacao(d, v).rect;
        const auto [inicio, fim] = tinta(d);
        EXPECT_GE(inicio, caixa.left()) << v.toStdString();
        EXPECT_LE(fim, caixa.right() + 0.5) << v.toStdString();
        EXPECT_GT(fim - inicio, 0.85 * largura) << v.toStdString(); // condensed no more than it needs
        // Every glyph painted: as wide as the same text in the same font with nothing to cut it.
        EXPECT_NEAR(fim - inicio, larguralivre(operacao(d, v).font, v), 0.5) << v.toStdString();
    }
    // At the floor: 60 % of its full width, all of it painted, from the box's right side out of its left.
    const ReportDocument d = sozinho(enorme);
    const qreal inteira = QFontMetricsF(reportFont("Arial", 11)).horizontalAdvance(enorme);
    const QRectF caixa(338, 38, largura, 14); // the box on the page, inside its margins
    const auto [inicio, fim] = tinta(d);
    EXPECT_LT(inicio, caixa.left() - 5);
    EXPECT_LE(fim, caixa.right() + 0.5);
    EXPECT_NEAR(fim - inicio, 0.6 * inteira, 3);
    EXPECT_NEAR(fim - inicio, larguralivre(operacao(d, enorme).font, enorme), 0.5);
}

TEST_F(CondensedAmounts, PdfToTextReadsEachFigureWholeAndApart) {
    const QString condensadas = pdftotext(colunas(true));
    EXPECT_TRUE(condensadas.contains(valores.join(' '))) << condensadas.toStdString();
    EXPECT_TRUE(condensadas.contains(enorme)) << condensadas.toStdString();
    // The fault the option mends: the same boxes without it.
    const QString cortadas = pdftotext(colunas(false));
    EXPECT_FALSE(cortadas.contains(valores.join(' '))) << cortadas.toStdString();
}

} // namespace

#include "frame/report/report_document.h"
#include "frame/report/report_renderer.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

QFont fonte() {
    QFont f("Arial");
    f.setPixelSize(16);
    return f;
}

// The columns of the page image between x0 and x1 (inclusive) that have an inked pixel in rows y0..y1.
QList<int> colunasescritas(const QImage& imagem, int x0, int x1, int y0, int y1) {
    QList<int> colunas;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (qGray(imagem.pixel(x, y)) < 128) {
                colunas << x;
                break;
            }
    return colunas;
}

// A justified line spreads its words from the left edge to the right edge of its rectangle; blanks share
// what the words leave, so each gap is the same.
TEST(ReportRenderer, JustifiedWordsFillTheWidthWithEqualGaps) {
    const QFontMetricsF m(fonte());
    const QStringList palavras{"Tendo", "Vossa", "Senhoria", "completado"};
    const qreal largura = 600;
    const std::vector<qreal> x = justifiedWordOffsets(palavras, m, largura);
    ASSERT_EQ(x.size(), 4u);
    EXPECT_EQ(x[0], 0);
    EXPECT_NEAR(x[3] + m.horizontalAdvance("completado"), largura, 0.01);
    const qreal vao = x[1] - m.horizontalAdvance("Tendo");
    EXPECT_GT(vao, m.horizontalAdvance(' '));
    EXPECT_NEAR(x[2] - x[1] - m.horizontalAdvance("Vossa"), vao, 0.01);
    EXPECT_NEAR(x[3] - x[2] - m.horizontalAdvance("Senhoria"), vao, 0.01);
    // One word, or words wider than the line, print left-aligned.
    EXPECT_TRUE(justifiedWordOffsets({"pferias."}, m, largura).empty());
    EXPECT_TRUE(justifiedWordOffsets(palavras, m, 60).empty());
}

// On the page: the same short line reaches the right end of a 600-pixel rectangle when justified and stays
// in its left part when left-aligned.
TEST(ReportRenderer, AJustifiedLineIsPaintedToTheRightEdge) {
    auto pagina = [](int alinhamento) {
        ReportDocument d;
        d.pageWidth = 700;
        d.pageHeight = 100;
        DrawOp op;
        op.rect = QRectF(20, 20, 600, 24);
        op.text = "um dois tres";
        op.font = fonte();
        op.alignment = alinhamento | Qt::AlignVCenter;
        d.pages.push_back(RenderedPage{{op}});
        return reportPageImage(d, 0, 1.0);
    };
    const QList<int> justificada = colunasescritas(pagina(Qt::AlignJustify), 0, 699, 20, 44);
    const QList<int> esquerda = colunasescritas(pagina(Qt::AlignLeft), 0, 699, 20, 44);
    ASSERT_FALSE(justificada.isEmpty());
    ASSERT_FALSE(esquerda.isEmpty());
    EXPECT_LE(justificada.first(), 24);
    EXPECT_GE(justificada.last(), 610);
    EXPECT_LE(justificada.last(), 621);
    EXPECT_LT(esquerda.last(), 200);
}

} // namespace

// The bars of the badges and the turns of their pictures, read back pixel by pixel.
#include "documents/badges/interleaved_bars.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

bool preto(const QImage& img, int x, int y) {
    return img.pixel(x, y) == qRgb(0, 0, 0);
}
bool branco(const QImage& img, int x, int y) {
    return img.pixel(x, y) == qRgb(255, 255, 255);
}

// The columns whose every pixel is black; every other column must be white all the way down.
QList<int> colunaspretas(const QImage& img) {
    QList<int> pretas;
    for (int x = 0; x < img.width(); ++x) {
        bool todaspretas = true, todasbrancas = true;
        for (int y = 0; y < img.height(); ++y) {
            todaspretas = todaspretas && preto(img, x, y);
            todasbrancas = todasbrancas && branco(img, x, y);
        }
        EXPECT_TRUE(todaspretas || todasbrancas) << "column " << x << " is mixed";
        if (todaspretas) pretas << x;
    }
    return pretas;
}

// Three pixels in a row, red, green, blue (A B C).
QImage abc() {
    QImage img(3, 1, QImage::Format_RGB888);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(2, 0, qRgb(0, 0, 255));
    return img;
}

} // namespace

TEST(BarrasI2of5, TabelaDosPares) {
    QStringList tabela;
    montartabelai2of5(tabela);
    ASSERT_EQ(tabela.size(), 100);
    // 0 "00110" and 7 "00011" interleaved: 0 0 0 0 1 0 1 1 0 1.
    EXPECT_EQ(tabela[7], "0000101101");
    // 1 "10001" with 2 "01001": 1 0 0 1 0 0 0 0 1 1.
    EXPECT_EQ(tabela[12], "1001000011");
    EXPECT_EQ(tabela[99], "0011001100");
}

TEST(BarrasI2of5, SeteViraZeroSeteComAsColunasDoPadrao) {
    QString valor = "7";
    QImage img;
    ASSERT_TRUE(I2of5BarCode(valor, img));
    EXPECT_EQ(valor, "07");
    EXPECT_EQ(img.width(), 75); // 9 × 2 + 9 + 48
    EXPECT_EQ(img.height(), 48);
    EXPECT_EQ(img.depth(), 24);
    // Start 24, 26; the pair 07: bars 28, 30, 32-34, 36-38, 42 with spaces 1 1 1 3 3; stop 46-48, 50.
    const QList<int> esperadas = {24, 26, 28, 30, 32, 33, 34, 36, 37, 38, 42, 46, 47, 48, 50};
    EXPECT_EQ(colunaspretas(img), esperadas);
}

TEST(BarrasI2of5, LargurasPeloComprimento) {
    struct Caso {
        QString valor, desenhado;
        int largura;
    };
    const QList<Caso> casos = {
        {"123", "0123", 93}, {"", "", 57}, {"000987", "000987", 111}, {"000000000987", "000000000987", 165}};
    for (Caso c : casos) {
        QImage img;
        ASSERT_TRUE(I2of5BarCode(c.valor, img)) << c.desenhado.toStdString();
        EXPECT_EQ(c.valor, c.desenhado);
        EXPECT_EQ(img.width(), c.largura) << c.desenhado.toStdString();
    }
    // An empty value: start and stop only.
    QString vazio;
    QImage img;
    I2of5BarCode(vazio, img);
    EXPECT_EQ(colunaspretas(img), QList<int>({24, 26, 28, 29, 30, 32}));
}

TEST(BarrasI2of5, UmaLetraNaoDesenhaNada) {
    QString valor = "12A";
    QImage img(5, 5, QImage::Format_RGB888);
    img.fill(Qt::red);
    EXPECT_FALSE(I2of5BarCode(valor, img));
    EXPECT_EQ(valor, "12A");
    EXPECT_EQ(img.width(), 5);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(GirarBitmap, QuartoAntiHorarioPoeOUltimoEmCima) {
    const QImage r = girarbitmap90(abc());
    ASSERT_EQ(r.width(), 1);
    ASSERT_EQ(r.height(), 3);
    EXPECT_EQ(r.pixel(0, 0), qRgb(0, 0, 255)); // C on top
    EXPECT_EQ(r.pixel(0, 1), qRgb(0, 255, 0));
    EXPECT_EQ(r.pixel(0, 2), qRgb(255, 0, 0));
    // A quarter clockwise puts A on top.
    const QImage h = girarbitmap270(abc());
    ASSERT_EQ(h.size(), QSize(1, 3));
    EXPECT_EQ(h.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(h.pixel(0, 2), qRgb(0, 0, 255));
}

TEST(GirarBitmap, PeloAngulo) {
    // A 2 × 3 picture with every pixel its own colour, to follow each one.
    QImage img(2, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            img.setPixel(x, y, qRgb(x * 100, y * 100, 7));
    const auto igual = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(igual(girarbitmap(0, img), img));
    EXPECT_TRUE(igual(girarbitmap(360, img), img));
    EXPECT_TRUE(igual(girarbitmap(90, img), girarbitmap90(img)));
    EXPECT_TRUE(igual(girarbitmap(450, img), girarbitmap90(img)));
    EXPECT_TRUE(igual(girarbitmap(180, img), girarbitmap180(img)));
    EXPECT_TRUE(igual(girarbitmap(270, img), girarbitmap270(img)));
    EXPECT_TRUE(girarbitmap(-90, img).isNull());
    EXPECT_TRUE(girarbitmap(-180, img).isNull());
    // The half turn: (x, y) to (1 − x, 2 − y).
    const QImage m = girarbitmap180(img);
    EXPECT_EQ(m.pixel(0, 0), img.pixel(1, 2));
    EXPECT_EQ(m.pixel(1, 1), img.pixel(0, 1));
    // The half turn is both mirrors.
    EXPECT_TRUE(igual(espelharbitmap(true, true, img), m));
    EXPECT_TRUE(igual(espelharbitmap(false, false, img), img));
    const QImage v = espelharbitmap(true, false, img);
    EXPECT_EQ(v.pixel(0, 0), img.pixel(0, 2));
    const QImage l = espelharbitmap(false, true, img);
    EXPECT_EQ(l.pixel(0, 0), img.pixel(1, 0));
    // A copy is its own picture.
    QImage c = copiarbitmap(img);
    c.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(img.pixel(0, 0), qRgb(1, 2, 3));
}

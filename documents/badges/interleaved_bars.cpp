/*
 * Draws a number as Interleaved 2 of 5 bars and copies, mirrors or turns the resulting pictures.
 * I2of5BarCode checks and pads the value, then paints one element after another through
 * desenharbarra, with a shared x that moves right by each width. The copies and turns differ only
 * in the rule that maps a source pixel to its new place, and moverpixels does the work for them.
 * Nothing is kept between calls.
 */
#include "documents/badges/interleaved_bars.h"

namespace {

// Each digit has exactly two wide elements in five, so it takes 3 × 1 + 2 × 3 = 9 pixels; the
// picture width in I2of5BarCode relies on this.
const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                 "10100", "01100", "00011", "10010", "01010"};
constexpr int fino = 1, largo = 3, altura = 48, zonadesilencio = 24;
constexpr QRgb preto = 0x000000, branco = 0xFFFFFF;

// Only "0" to "9" pass, not other Unicode digits, because the table index is computed by
// subtracting "0". An empty text passes too.
bool sodigitos(const QString& valor) {
    for (const QChar c : valor)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Every pixel (x, y) of the source to the place `destino` gives, through the scan lines, three bytes a
// pixel.
template <typename Destino>
QImage moverpixels(const QImage& origem, int largura, int alturadestino, Destino destino) {
    // The copying below steps three bytes a pixel, so any other format is converted first.
    const QImage fonte =
        origem.format() == QImage::Format_RGB888 ? origem : origem.convertToFormat(QImage::Format_RGB888);
    // The new picture starts with undefined pixels. The rule must reach every place exactly once,
    // or garbage remains.
    QImage resultado(largura, alturadestino, QImage::Format_RGB888);
    for (int y = 0; y < fonte.height(); ++y) {
        const uchar* linha = fonte.constScanLine(y);
        for (int x = 0; x < fonte.width(); ++x) {
            const QPoint p = destino(x, y);
            // Scan lines may carry padding at their end, so each row is addressed through
            // scanLine, not by width × 3.
            uchar* alvo = resultado.scanLine(p.y()) + p.x() * 3;
            alvo[0] = linha[x * 3];
            alvo[1] = linha[x * 3 + 1];
            alvo[2] = linha[x * 3 + 2];
        }
    }
    return resultado;
}

} // namespace

// For the pair 12, "10001" and "01001" interleave to "1001000011", stored at entry 12. Clearing
// first keeps the entries at their indexes on a repeated call.
void montartabelai2of5(QStringList& tabela) {
    tabela.clear();
    for (int d1 = 0; d1 < 10; ++d1)
        for (int d2 = 0; d2 < 10; ++d2) {
            QString par;
            for (int i = 0; i < 5; ++i) {
                par += QLatin1Char(padroes[d1][i]);
                par += QLatin1Char(padroes[d2][i]);
            }
            tabela.append(par);
        }
}

void desenharbarra(int& x, QRgb cor, int largura, QImage& bitmap) {
    if (bitmap.format() != QImage::Format_RGB888) bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
    const uchar b = uchar(qBlue(cor)), g = uchar(qGreen(cor)), r = uchar(qRed(cor));
    for (int coluna = x; coluna < x + largura; ++coluna) {
        // Columns outside the picture are skipped, yet x still advances by the full width.
        if (coluna < 0 || coluna >= bitmap.width()) continue;
        for (int y = 0; y < bitmap.height(); ++y) {
            // RGB888 keeps red, green, blue in that order.
            uchar* p = bitmap.scanLine(y) + coluna * 3;
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
    }
    x += largura;
}

bool I2of5BarCode(QString& valor, QImage& bitmap) {
    if (!sodigitos(valor)) return false;
    // Digits are drawn in pairs, so "123" becomes "0123".
    if (valor.size() % 2 != 0) valor.prepend(QLatin1Char('0'));
    // The 9 extra pixels are the start (4) and the stop (5), and 48 is a quiet zone of 24 on each
    // side. Four digits give 36 + 9 + 48 = 93; the bars end at 69, leaving 24 white.
    bitmap = QImage(9 * int(valor.size()) + 9 + 48, altura, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    int x = zonadesilencio;
    for (int i = 0; i < 2; ++i) {
        desenharbarra(x, preto, fino, bitmap);
        desenharbarra(x, branco, fino, bitmap);
    }
    QStringList tabela;
    montartabelai2of5(tabela);
    for (int i = 0; i + 1 < valor.size(); i += 2) {
        const QString& par = tabela.at((valor[i].unicode() - '0') * 10 + (valor[i + 1].unicode() - '0'));
        for (int k = 0; k < 10; k += 2) {
            desenharbarra(x, preto, par[k] == QLatin1Char('0') ? fino : largo, bitmap);
            desenharbarra(x, branco, par[k + 1] == QLatin1Char('0') ? fino : largo, bitmap);
        }
    }
    // The stop is a wide bar, a narrow space and a narrow bar.
    desenharbarra(x, preto, largo, bitmap);
    desenharbarra(x, branco, fino, bitmap);
    desenharbarra(x, preto, fino, bitmap);
    return true;
}

QImage copiarbitmap(const QImage& bitmap) {
    return moverpixels(bitmap, bitmap.width(), bitmap.height(), [](int x, int y) { return QPoint(x, y); });
}

// With both flags on, the result equals girarbitmap180.
QImage espelharbitmap(bool vertical, bool horizontal, const QImage& bitmap) {
    const int w = bitmap.width(), h = bitmap.height();
    return moverpixels(bitmap, w, h, [=](int x, int y) {
        return QPoint(horizontal ? w - 1 - x : x, vertical ? h - 1 - y : y);
    });
}

// A picture 3 wide and 2 high becomes 2 wide and 3 high, and its pixel (2, 0) lands on (0, 0).
QImage girarbitmap90(const QImage& bitmap) {
    const int w = bitmap.width();
    return moverpixels(bitmap, bitmap.height(), w, [=](int x, int y) { return QPoint(y, w - 1 - x); });
}

QImage girarbitmap180(const QImage& bitmap) {
    const int w = bitmap.width(), h = bitmap.height();
    return moverpixels(bitmap, w, h, [=](int x, int y) { return QPoint(w - 1 - x, h - 1 - y); });
}

QImage girarbitmap270(const QImage& bitmap) {
    const int h = bitmap.height();
    return moverpixels(bitmap, h, bitmap.width(), [=](int x, int y) { return QPoint(h - 1 - y, x); });
}

QImage girarbitmap(int angulo, const QImage& bitmap) {
    // 450 gives 5, then 1: a quarter. 45 gives 0: a copy. −90 gives −1 and falls to the default.
    switch ((angulo / 90) % 4) {
    case 0:
        return copiarbitmap(bitmap);
    case 1:
        return girarbitmap90(bitmap);
    case 2:
        return girarbitmap180(bitmap);
    case 3:
        return girarbitmap270(bitmap);
    default:
        return {};
    }
}

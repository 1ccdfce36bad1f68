#pragma once
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

// The Interleaved 2 of 5 bars of the badges, painted pixel column by pixel column into a 24-bit picture
// (narrow element 1 pixel, wide 3, 48 high, a quiet zone of 24 at the left), and the copies, mirrors and
// turns of such pictures. The pictures made here belong to the caller.

// The ten-character patterns of the pairs 00 to 99 ("1" wide, "0" narrow), the bars of the first digit at
// the odd places and the spaces of the second at the even ones; entry d1 × 10 + d2.
void montartabelai2of5(QStringList& tabela);

// Paints one element: the columns x to x + largura − 1 of `bitmap` from the top to the bottom in `cor`
// (black 0 or white 0xFFFFFF); x ends one past the last column painted.
void desenharbarra(int& x, QRgb cor, int largura, QImage& bitmap);

// Draws `valor` into `bitmap` (made anew: 9 × n + 9 + 48 wide for n digits, 48 high). An odd count of
// digits gains a leading "0", which the caller's value keeps. A value holding anything but digits cannot
// be drawn: false, and neither the value nor the bitmap is touched.
bool I2of5BarCode(QString& valor, QImage& bitmap);

QImage copiarbitmap(const QImage& bitmap);
// Upside down when `vertical`, mirrored left to right when `horizontal`; both off: a copy.
QImage espelharbitmap(bool vertical, bool horizontal, const QImage& bitmap);
// A quarter anticlockwise: the width becomes the height; the source's right column becomes the top row.
QImage girarbitmap90(const QImage& bitmap);
QImage girarbitmap180(const QImage& bitmap);
// Three quarters anticlockwise (a quarter clockwise).
QImage girarbitmap270(const QImage& bitmap);
// By the whole quarters of `angulo` (truncated), taken modulo 4 with the sign of the quotient: 0 a copy,
// 1 a quarter, 2 a half turn, 3 three quarters; a negative remainder gives none (a null picture).
QImage girarbitmap(int angulo, const QImage& bitmap);

/*
 * Draws the operations of laid-out report pages onto a QPainter, whether it belongs to an image, a
 * printer or a PDF writer. paintReportPage() does the drawing in page pixels, 96 to the inch, and
 * the callers first set the scale or window that maps those onto their device. printReport() and
 * writeReportPdf() share the same paging: limits of 0 become the first and last page, and a new
 * page is opened between pages but not before the first. Both throw std::runtime_error when the
 * painter cannot start, and do nothing for a document without pages.
 */
#include "frame/report/report_renderer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <cmath>

// Words 30, 40 and 20 wide in a width of 120 leave 30 for two gaps, so each gap is 15 and the
// offsets are 0, 45 and 100; the last word then ends at 120.
std::vector<qreal> justifiedWordOffsets(const QStringList& words, const QFontMetricsF& metrics, qreal width) {
    // A single word has no gap, and the division below would be by zero.
    if (words.size() < 2) return {};
    std::vector<qreal> larguras;
    qreal soma = 0;
    for (const QString& w : words) {
        larguras.push_back(metrics.horizontalAdvance(w));
        soma += larguras.back();
    }
    const qreal vaos = qreal(words.size() - 1);
    // The words must fit with ordinary blanks between them, so a justified gap is never narrower
    // than a blank.
    if (soma + vaos * metrics.horizontalAdvance(QLatin1Char(' ')) > width) return {};
    const qreal vao = (width - soma) / vaos;
    std::vector<qreal> posicoes;
    qreal x = 0;
    for (qreal l : larguras) {
        posicoes.push_back(x);
        x += l + vao;
    }
    return posicoes;
}

QRectF turnedTextBox(const QSizeF& size, int degrees) {
    // Brings any angle into 0 to 359, so that -90 is handled as 270.
    const int quarto = ((degrees % 360) + 360) % 360;
    if (quarto % 180 == 0) return QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    if (quarto % 90 == 0) return QRectF(-size.height() / 2, -size.width() / 2, size.height(), size.width());
    // Any other angle: the longest line through the centre, at that angle, that stays inside the
    // rectangle, and across it the widest band that does.
    const qreal rad = qDegreesToRadians(qreal(quarto));
    const qreal c = qAbs(std::cos(rad)), s = qAbs(std::sin(rad));
    // Quarter turns have returned above, so neither c nor s is zero. A 200 by 50 rectangle at 30
    // degrees gives min(230.9, 100) = 100 along the line and min(400, 57.7) = 57.7 across it.
    const qreal comprimento = std::min(size.width() / c, size.height() / s);
    const qreal largura = std::min(size.width() / s, size.height() / c);
    return QRectF(-comprimento / 2, -largura / 2, comprimento, largura);
}

namespace {
void drawJustified(QPainter& painter, const QRectF& rect, int alignment, const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int vertical = alignment & Qt::AlignVertical_Mask;
    // Measured for the painter's own device, so that the offsets agree with the widths the words
    // are drawn at.
    const std::vector<qreal> posicoes =
        justifiedWordOffsets(words, QFontMetricsF(painter.font(), painter.device()), rect.width());
    // The whole text is drawn here, with its original blanks, not the split words.
    if (posicoes.empty()) {
        painter.drawText(rect, Qt::AlignLeft | vertical, text);
        return;
    }
    for (size_t i = 0; i < posicoes.size(); ++i)
        painter.drawText(rect.adjusted(posicoes[i], 0, 0, 0), Qt::AlignLeft | vertical, words[qsizetype(i)]);
}
} // namespace

void paintReportPage(QPainter& painter, const ReportDocument& document, int pageIndex) {
    const RenderedPage& page = document.pages.at(size_t(pageIndex));
    // The painter's state is set once for the page and then only where an operation changes it: a PDF
    // writes the whole state again for each save and restore.
    painter.save();
    const QFont* font = nullptr;
    for (const DrawOp& op : page.ops) {
        switch (op.kind) {
        case DrawOp::Text: {
            // The font is set before any save below, so the inner restores do not undo it and the
            // remembered pointer keeps matching the painter. It points into the page's operations,
            // which do not change while painting. A font change placed after a save would break
            // this.
            if (!font || *font != op.font) {
                painter.setFont(op.font);
                font = &op.font;
            }
            painter.setPen(op.color);
            const int flags = op.alignment | (op.wordWrap ? Qt::TextWordWrap : 0);
            // A text turned at an angle other than a quarter leaves its rectangle at the corners: the
            // rectangle does not cut it.
            const bool clip = op.clip && !op.fits && op.rotation % 90 == 0;
            // The clip is set before the turn, so its rectangle is in page coordinates; it reaches
            // one pixel further right and down. Its restore comes last, after the turn's own.
            if (clip) {
                painter.save();
                painter.setClipRect(op.rect.adjusted(0, 0, 1, 1));
            }
            if (op.rotation != 0) {
                // Turned about the rectangle's centre, the text laid along the turned line.
                painter.save();
                painter.translate(op.rect.center());
                // QPainter turns clockwise for positive angles while the report counts
                // counter-clockwise, hence the minus sign.
                painter.rotate(-op.rotation);
                painter.drawText(turnedTextBox(op.rect.size(), op.rotation), flags, document.textOf(op, pageIndex));
                painter.restore();
            } else if ((op.alignment & Qt::AlignJustify) && !op.wordWrap)
                drawJustified(painter, op.rect, op.alignment, document.textOf(op, pageIndex));
            else
                painter.drawText(op.rect, flags, document.textOf(op, pageIndex));
            if (clip) painter.restore();
            break;
        }
        case DrawOp::Line:
            painter.setPen(QPen(op.color, op.penWidth));
            painter.drawLine(op.line);
            break;
        case DrawOp::Box:
            painter.setPen(QPen(op.color, op.penWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(op.rect);
            break;
        case DrawOp::Image:
            painter.drawImage(op.rect, op.image);
            break;
        }
    }
    painter.restore();
}

QImage reportPageImage(const ReportDocument& document, int pageIndex, qreal zoom) {
    // A page of 800 by 1000 at zoom 1.25 gives an image of 1000 by 1250.
    QImage image(QSize(qRound(document.pageWidth * zoom), qRound(document.pageHeight * zoom)),
                 QImage::Format_RGB32);
    // A new QImage has undefined contents, and the page operations do not paint a background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    paintReportPage(painter, document, pageIndex);
    return image;
}

void printReport(const ReportDocument& document, QPagedPaintDevice& device, int first, int last) {
    if (document.pageCount() == 0) return;
    if (first <= 0) first = 1;
    if (last <= 0 || last > document.pageCount()) last = document.pageCount();
    // Set before begin(), which already opens the first page.
    device.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("Não foi possível iniciar a impressão");
    for (int p = first; p <= last; ++p) {
        // For pages 2 to 4 this runs before 3 and 4 only.
        if (p > first) device.newPage();
        // Map the page's 96-dpi pixels onto the whole paper, whatever the device's resolution.
        const QRect paper = painter.viewport();
        painter.setWindow(0, 0, qRound(document.pageWidth), qRound(document.pageHeight));
        painter.setViewport(paper);
        paintReportPage(painter, document, p - 1);
    }
    painter.end();
}

void setUpReportPdfWriter(QPdfWriter& writer, const ReportDocument& document) {
    writer.setCreator("Remvara - relatórios");
    writer.setTitle(document.title);
    // At 96 dpi one device unit is one page pixel, so the window set for each page hardly scales
    // at all.
    writer.setResolution(96);
    // QPageLayout expects the size in portrait and turns it itself. A landscape page of 1056 by
    // 816 is therefore passed as 8.5 by 11 inches and comes out 11 wide. ExactMatch keeps a custom
    // size from being replaced by a standard one close to it.
    const QPageSize size(QSizeF(document.landscape ? document.pageHeight : document.pageWidth,
                                document.landscape ? document.pageWidth : document.pageHeight) /
                             96.0,
                         QPageSize::Inch, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
}

void writeReportPdf(const ReportDocument& document, QIODevice& device, int first, int last) {
    if (document.pageCount() == 0) return;
    if (first <= 0) first = 1;
    if (last <= 0 || last > document.pageCount()) last = document.pageCount();
    QPdfWriter writer(&device);
    // Must precede begin(), so that the first page already has this size and resolution.
    setUpReportPdfWriter(writer, document);
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("Não foi possível gerar o documento PDF");
    for (int p = first; p <= last; ++p) {
        if (p > first) writer.newPage();
        painter.setWindow(0, 0, qRound(document.pageWidth), qRound(document.pageHeight));
        painter.setViewport(painter.viewport());
        paintReportPage(painter, document, p - 1);
    }
    painter.end();
}

// A document without pages gives an empty array, since nothing is written to the buffer.
QByteArray reportPdf(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeReportPdf(document, buffer);
    return bytes;
}

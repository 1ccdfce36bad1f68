#pragma once
#include "frame/report/report_document.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <vector>

class QFontMetricsF;
class QIODevice;
class QPainter;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// One painter for every output: the preview's page images, the printer and PDF.

// Paints page pageIndex in page pixels (the painter's window must map the page's 96-dpi pixels).
void paintReportPage(QPainter& painter, const ReportDocument& document, int pageIndex);
// A text aligned Qt::AlignJustify on one line (no word wrap) fills its rectangle's width: the words keep
// their own widths and the blanks between them share what the line leaves over. The left offset of each
// word; empty when the text prints left-aligned instead (one word, or words that do not fit).
std::vector<qreal> justifiedWordOffsets(const QStringList& words, const QFontMetricsF& metrics, qreal width);
// The box a text turned by `degrees` (counter-clockwise) is laid in, centred on its rectangle's centre,
// which is `size`: along the height at a quarter turn, and at any other angle along the longest line
// through the centre that the rectangle holds.
QRectF turnedTextBox(const QSizeF& size, int degrees);
// Page image at a zoom (1.0 = 96 dpi).
QImage reportPageImage(const ReportDocument& document, int pageIndex, qreal zoom);
// The pages first..last (1-based, inclusive; 0 for all) on a paged device such as a QPrinter.
void printReport(const ReportDocument& document, QPagedPaintDevice& device, int first = 0, int last = 0);
// The document's page size, orientation, title and creator on a PDF writer, at 96 dpi.
void setUpReportPdfWriter(QPdfWriter& writer, const ReportDocument& document);
// The PDF of pages first..last (1-based, inclusive; 0 for all, and page numbers as in the whole
// document), written page by page into the device; its creator field names this program's report layer.
void writeReportPdf(const ReportDocument& document, QIODevice& device, int first = 0, int last = 0);
// The PDF of the whole document.
QByteArray reportPdf(const ReportDocument& document);

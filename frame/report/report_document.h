#pragma once
#include "frame/report/report_layout.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

// The laid-out pages of a report: what the preview shows, the printer prints and the filters export.
// Page numbers are filled in when a page is drawn, once the page count is known.

struct DrawOp {
    enum Kind : quint8 { Text, Line, Box, Image };
    Kind kind = Text;
    bool pageInfo = false;
    bool wordWrap = false;
    bool clip = true;
    // Measured, when laid out, to fit its rectangle: drawn without a clip, which the PDF would otherwise
    // repeat with the painter's whole state for every text.
    bool fits = false;
    bool numeric = false; // rawValue is an amount
    // A text laid for a dot-matrix printer: whether it prints expanded (double width) and its pitch in
    // characters per inch (10, 12 or 17; 0 for the texts of the banded layouts).
    bool expanded = false;
    SystemInfoKind info = SystemInfoKind::PageNumber;
    BandKind band = BandKind::Detail;
    quint8 pitch = 0;
    qint16 rotation = 0; // degrees counter-clockwise (0 to 359), about the rectangle's centre
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int bandSerial = 0; // band occurrences in document order
    // The members are packed: a sheet of thousands of workers holds some million operations.
    float penWidth = 1;
    QRectF rect; // page pixels
    QLineF line;
    QString text; // for page and last-page numbers: the prefix
    QFont font;
    QColor color = Qt::black;
    QImage image;
    QString rawValue; // the value before its display format
};

struct RenderedPage {
    std::vector<DrawOp> ops;
};

class ReportDocument {
public:
    QString title;
    qreal pageWidth = 794;
    qreal pageHeight = 1123;
    bool landscape = false;
    // Line spacing of a page laid for a dot-matrix printer: 6 or 8 lines an inch.
    int linesPerInch = 6;
    QDateTime printedAt;
    int firstPageNumber = 1; // the number the first page prints; the others follow it
    std::vector<RenderedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The text an operation shows on page pageIndex (0-based).
    QString textOf(const DrawOp& op, int pageIndex) const;
    // Every text of a page, top to bottom and left to right, one line per text.
    QString pageText(int pageIndex) const;

    // The page store: every page in one stream, as the self-printing file and later viewers keep it.
    QByteArray toPageStream() const;
    static ReportDocument fromPageStream(const QByteArray& bytes); // throws std::runtime_error
};

// Lays the layout out over its data (running its beforePrint and afterPrint).
ReportDocument renderReport(ReportLayout& layout);

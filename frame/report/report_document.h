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
    enum Kind { Text, Line, Box, Image };
    Kind kind = Text;
    QRectF rect; // page pixels
    QLineF line;
    QString text; // for page and last-page numbers: the prefix
    bool pageInfo = false;
    SystemInfoKind info = SystemInfoKind::PageNumber;
    QFont font;
    QColor color = Qt::black;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool clip = true;
    qreal penWidth = 1;
    QImage image;
    BandKind band = BandKind::Detail;
    int bandSerial = 0;   // band occurrences in document order
    QString rawValue;     // the value before its display format
    bool numeric = false; // rawValue is an amount
    // A text laid for a dot-matrix printer: its pitch in characters per inch (10, 12 or 17; 0 for the
    // texts of the banded layouts) and whether it prints expanded (double width).
    int pitch = 0;
    bool expanded = false;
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
    QDateTime printedAt;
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

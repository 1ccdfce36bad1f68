#pragma once
#include "frame/report/report_document.h"

#include <QByteArray>
#include <QImage>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

// One painter for every output: the preview's page images, the printer and PDF.

// Paints page pageIndex in page pixels (the painter's window must map the page's 96-dpi pixels).
void paintReportPage(QPainter& painter, const ReportDocument& document, int pageIndex);
// Page image at a zoom (1.0 = 96 dpi).
QImage reportPageImage(const ReportDocument& document, int pageIndex, qreal zoom);
// The pages first..last (1-based, inclusive; 0 for all) on a paged device such as a QPrinter.
void printReport(const ReportDocument& document, QPagedPaintDevice& device, int first = 0, int last = 0);
// A PDF of the whole document; its creator field names this program's report layer.
QByteArray reportPdf(const ReportDocument& document);

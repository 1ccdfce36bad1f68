/*
 * Draws the pages of a laid-out ReportDocument with one QPainter, in stored order, so a later
 * operation paints over an earlier one. A file that cannot be opened ends in an exception before
 * anything is drawn.
 */
#include "bench/bare_painter_pdf.h"

#include "frame/report/report_document.h"
#include "frame/report/report_renderer.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

void barePainterPdf(const ReportDocument& d, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + path.toStdString());
    QPdfWriter writer(&file);
    setUpReportPdfWriter(writer, d);
    QPainter painter(&writer);
    for (int p = 0; p < d.pageCount(); ++p) {
        // The writer already stands on its first page when the painter begins; a call for page 0
        // would leave a blank sheet in front.
        if (p > 0) writer.newPage();
        painter.setWindow(0, 0, qRound(d.pageWidth), qRound(d.pageHeight));
        painter.setViewport(painter.viewport());
        for (const DrawOp& op : d.pages[size_t(p)].ops) {
            switch (op.kind) {
            case DrawOp::Text:
                painter.setFont(op.font);
                painter.setPen(op.color);
                painter.drawText(op.rect, op.alignment | (op.wordWrap ? Qt::TextWordWrap : 0), d.textOf(op, p));
                break;
            case DrawOp::Line:
                painter.setPen(QPen(op.color, op.penWidth));
                painter.drawLine(op.line);
                break;
            case DrawOp::Box:
                painter.setPen(QPen(op.color, op.penWidth));
                painter.drawRect(op.rect);
                break;
            case DrawOp::Image:
                painter.drawImage(op.rect, op.image);
                break;
            }
        }
    }
    // Completes the PDF while the writer and its file still exist.
    painter.end();
}

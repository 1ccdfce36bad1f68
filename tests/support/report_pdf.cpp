/*
 * Turns a report into text by writing its PDF to a temporary folder and running an external tool
 * on it; failures come back as marker texts, not exceptions.
 */
#include "tests/support/report_pdf.h"

#include "frame/report/report_document.h"
#include "frame/report/report_renderer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

QByteArray toolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return "<" + program.toUtf8() + " falhou>";
    return p.readAllStandardOutput();
}

QStringList pdfPages(ReportLayout& layout) {
    return pdfPages(renderReport(layout));
}

QStringList pdfPages(const ReportDocument& document) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relatorio.pdf");
    QFile f(pdf);
    if (!f.open(QIODevice::WriteOnly)) return {"<pdf não gravado>"};
    f.write(reportPdf(document));
    f.close();
    // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped.
    return QString::fromUtf8(toolOutput("pdftotext", {"-raw", pdf, "-"})).split('\f', Qt::SkipEmptyParts);
}

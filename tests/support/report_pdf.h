#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class ReportLayout;
class ReportDocument;

// Output of a command-line tool (pdftotext, pdfinfo, unzip); "<program falhou>" when it cannot run.
QByteArray toolOutput(const QString& program, const QStringList& args);

// The report as its PDF reads: rendered, exported and read back with "pdftotext -raw" (the texts in the
// order they are drawn, one printed line a line), page by page.
QStringList pdfPages(ReportLayout& layout);
// The same for pages already rendered (a chained document).
QStringList pdfPages(const ReportDocument& document);

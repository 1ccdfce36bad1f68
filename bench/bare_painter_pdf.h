#pragma once
#include <QString>

class ReportDocument;

// The floor of a report's PDF: the same laid-out pages drawn by a bare QPainter into a PDF, every
// operation straight to the file, with none of the report layer's work.
void barePainterPdf(const ReportDocument& document, const QString& path);

#pragma once
#include "frame/report/report_document.h"

#include <functional>

class QWidget;

// Lays the document out and shows its preview modally; a database error shows the error window under the
// unit's name instead, and the form stays as it was.
void previsualizardocumento(QWidget* dono, const char* unidade, const std::function<ReportDocument()>& montar);

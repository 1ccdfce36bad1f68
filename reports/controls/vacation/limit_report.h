#pragma once
#include "controls/vacation/limit_control.h"
#include "frame/report/report_layout.h"

// "  LIMITE DE FÉRIAS": the open periods of each centre with their pending days and forecast values, the
// centre totals and the general total (caption of the preview "  CONDIÇÃO DOS FUNCIONÁRIOS").
class Tffrtlfe : public ReportLayout {
public:
    Tffrtlfe(const RelatorioDoLimite& relatorio, const QString& empnom);
    QString caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
    const RelatorioDoLimite relatorio;
};

// Builds the report of the limit form and previews it.
void imprimirlimitedeferias(const RelatorioDoLimite& relatorio, QWidget* dono);

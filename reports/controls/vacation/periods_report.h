#pragma once
#include "controls/vacation/vacation_periods.h"
#include "frame/report/report_layout.h"

// "  VENCIMENTO DE FÉRIAS": per centre, the workers with their listed periods, each period with its dates,
// forecast value, balance line and summary line; the centre totals and the general total (preview caption
// "  CONDIÇÃO DOS FUNCIONÁRIOS").
class Tffrtvfe : public ReportLayout {
public:
    Tffrtvfe(const RelatorioDosPeriodos& relatorio, const QString& empnom);
    QString caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
};

void imprimirperiodosdeferias(const RelatorioDosPeriodos& relatorio, QWidget* dono);

#pragma once
#include "controls/transport/transport_vouchers.h"
#include "frame/report/fortes_report.h"

// "  VALE TRANSPORTE": each worker with his rows of the month, and the six sums of "TOTALIZAÇÃO" (caption
// of the preview "  CONDIÇÃO DOS FUNCIONÁRIOS").
class Tffrtvat : public ReportLayout {
public:
    Tffrtvat(const RelatorioVale& relatorio, const CabecalhoEmpresa& empresa);
    QString caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
    const RelatorioVale relatorio;
};

// Builds the listing of the voucher control and previews it.
void imprimirvaletransporte(const RelatorioVale& relatorio, QWidget* dono);

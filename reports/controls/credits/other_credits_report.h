#pragma once
#include "controls/credits/other_credits.h"
#include "frame/report/fortes_report.h"

// "   OUTROS CRÉDITOS": per centre with a credited worker, on a page of its own, the workers with a value
// above 0 in two columns and the centre's total.
class Tffrtocr : public Tffortes {
public:
    explicit Tffrtocr(const RelatorioOutrosCreditos& relatorio, Connection* conexao = nullptr);
    const RelatorioOutrosCreditos relatorio;
};

// Builds the listing of the other credits control and previews it.
void imprimiroutroscreditos(const RelatorioOutrosCreditos& relatorio, QWidget* dono);

#pragma once
// The listings of the profit-sharing workbench ("  IMPRESSÃO", Tffrtplr) and of the collective-agreement
// differences ("  PERCENTUAL CONVENCAO COLETIVA DE TRABALHO", Tffrtdcc, synthetic).
#include "calc/plr/agreement_differences.h"
#include "calc/plr/profit_sharing.h"
#include "frame/report/fortes_report.h"

// The workers marked "SIM" with their months, absences, percentage and value; the sums of the printed rows.
class Tffrtplr : public Tffortes {
public:
    explicit Tffrtplr(const ImpressaoDoPlr& impressao);
};

// "  RECIBO DE PAGAMENTO PLR": two copies of the receipt on each worker's page, for every worker whose net
// value is above 0 (marked or not).
class Tffrtpplr : public Tffortes {
public:
    explicit Tffrtpplr(const ImpressaoDoPlr& impressao);
};
// The receipt's place and date line: "CIDADE/UF 05 DE JUNHO DE 2025".
QString localedatadorecibo(const QString& cidade, int uf, const QDate& pagamento);

// The marked workers with a difference; the totals of every row of the list.
class Tffrtdcc : public Tffortes {
public:
    explicit Tffrtdcc(const ImpressaoDaCct& impressao);
};

// "    PERCENTUAL CONVENCAO COLETIVA DE TRABALHO": each marked worker's differences item by item and month by
// month, as the database works them out for the settings of the workbench.
class Tffrtdcc2 : public Tffortes {
public:
    explicit Tffrtdcc2(const ImpressaoDaCct& impressao);
};
void imprimirdiferencascctanalitico(const ImpressaoDaCct& impressao, QWidget* dono);

void imprimirrecibosdoplr(const ImpressaoDoPlr& impressao, QWidget* dono);
void imprimirlistagemdoplr(const ImpressaoDoPlr& impressao, QWidget* dono);
void imprimirdiferencascct(const ImpressaoDaCct& impressao, QWidget* dono);

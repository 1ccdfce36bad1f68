#pragma once
// The listings of the profit-sharing workbench ("  IMPRESSÃO", Tffrtplr) and of the collective-agreement
// differences ("  PERCENTUAL CONVENCAO COLETIVA DE TRABALHO", Tffrtdcc, synthetic).
#include "calc/plr/agreement_differences_form.h"
#include "calc/plr/profit_sharing_form.h"
#include "frame/report/fortes_report.h"

// The workers marked "SIM" with their months, absences, percentage and value; the sums of the printed rows.
class Tffrtplr : public Tffortes {
public:
    explicit Tffrtplr(const ImpressaoDoPlr& impressao);
};

// The marked workers with a difference; the totals of every row of the list.
class Tffrtdcc : public Tffortes {
public:
    explicit Tffrtdcc(const ImpressaoDaCct& impressao);
};

void imprimirlistagemdoplr(const ImpressaoDoPlr& impressao, QWidget* dono);
void imprimirdiferencascct(const ImpressaoDaCct& impressao, QWidget* dono);

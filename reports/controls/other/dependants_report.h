#pragma once
#include "controls/other/dependants_control.h"
#include "frame/report/fortes_report.h"

// "FREQUÊNCIA ESCOLAR-CADERNETA DE VACINAÇÃO DEPENDENTES/<year>": each centre on its pages, its workers with
// their dependants and each one's deliveries of the control year.
class Tffrtcfd : public Tffortes {
public:
    Tffrtcfd(const QList<CentroDaFrequencia>& centros, int ano);
};

void imprimirdependentes(const QList<CentroDaFrequencia>& centros, int ano, QWidget* dono);

#pragma once
#include "controls/other/averages_control.h"
#include "frame/report/fortes_report.h"

// "  MÉDIAS MENSAIS": per centre, each worker's averages with his "Total", and after each centre the "Total
// Geral" of everything printed so far.
class Tffrtmme : public Tffortes {
public:
    explicit Tffrtmme(const QList<CentroDasMedias>& centros);
};

void imprimirmediasmensais(const QList<CentroDasMedias>& centros, QWidget* dono);

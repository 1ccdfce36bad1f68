#pragma once
#include "controls/vacation/due_dates.h"
#include "frame/report/fortes_report.h"

class Dataset;

// "  VENCIMENTOS": the base layout with a column header "Funcionário" and three column titles, one line per
// listed row: the name and three fields, as the due-date form that prints it sets them.
class Tffrtvcto : public Tffortes {
public:
    // The rows are read from the list as it stands, in its order.
    Tffrtvcto(const ImpressaoDeVencimentos& impressao, const Dataset& lista);
};

// Previews the due-date list of a form.
void imprimirvencimentos(const ImpressaoDeVencimentos& impressao, Dataset& lista, QWidget* dono);

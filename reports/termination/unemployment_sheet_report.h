#pragma once
#include "calc/termination/termination_rules.h"
#include "frame/report/report_layout.h"

#include <QStringList>

class Dataset;

// "SEGURO DESEMPREGO": the data a dismissed worker needs for the unemployment-insurance application,
// one page for the current row of the worker list, with the salaries and months the opening form hands.
class Tffrtseg : public ReportLayout {
public:
    Tffrtseg(const Dataset& funcionario, const segurodesemprego::ValoresDoSeguro& valores,
             const QString& inscricao);
    // The sheet's lines, from the top: 25 lines, the last with its position beside it.
    const QStringList& linhas() const { return linhas_; }

private:
    QStringList linhas_;
};

// The lines of the sheet for a worker's row (the columns of fun it prints) and the print values.
QStringList linhasdoseguro(const Dataset& f, const segurodesemprego::ValoresDoSeguro& valores,
                           const QString& inscricao);

// Previews the sheet of the current worker of dm2.funcionarios (the hook of the termination forms).
void imprimirsegurodesemprego(const segurodesemprego::ValoresDoSeguro& valores, QWidget* dono);

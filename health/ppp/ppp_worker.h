#pragma once
#include <QDate>
#include <QString>

class Dataset;

// The current PPP worker: the row under the cursor of the PPP controls' list. Every form that the
// controls open (the professiography, its period and risk-factor editors, the responsibles, the exams
// and the health certificates) reads the worker from here while it is open.
struct TrabalhadorPpp {
    int funemp = 0;
    int funcod = 0; // 0: no worker (an empty list)
    QString funnom;
    QDate funadm;
    QDate resafa; // invalid while the worker is not dismissed
    int funcon = 0;
    int funafp = 1;
    int funtfu = 0;
    int funpcc = 0;
    QString centro;
    QString functa;
    int funcar = 0;
    QString funcao;
    QString funcbo;
    int funvem = 0;
};

TrabalhadorPpp& trabalhadorppp();

// The worker of the list's current row (an empty list gives no worker).
TrabalhadorPpp trabalhadordoppp(const Dataset& funcionarios);

#pragma once
#include "frame/data/money.h"
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_rules.h"

#include <QDate>

class Dataset;

// "COLABORADORES POR  CENTRO  DE  CUSTOS": the workers of each centre account, one row per person.

struct OpcoesPorCentro {
    int selecao = 9;          // funtfu; 9 every kind
    int nivel = 1;            // position of the level plus one
    bool quebraporcentro = true;
    bool todasasempresas = false;
    int modelo = 2;           // 0, 1, 2: models 1 to 3
    int condicao = 0;         // 0 "ATIVOS - EM DESLIGAMENTO", 1 "TODOS"
    QDate mes;
};

// The centre accounts of the level: the plan's (or, for every establishment, all plans') distinct accounts
// and names; on the first level under the establishment's name. Throws DatabaseError.
void abrircentrosporcentro(Dataset& centro, const OpcoesPorCentro& o, int plano, const QString& nomeempresa);
// The persons of the account into the connection's own scratch rows and back. Throws DatabaseError.
void abrirfuncionariosporcentro(Dataset& linhas, const OpcoesPorCentro& o, int empresa, const QString& pcccta);

// Models 1 and 2 (`Tffrttoma`, `Tffrttom2`): each centre with workers, its rows, "QUANTIDADE: " and the
// salaries; model 2 on a landscape page with the registration, dismissal, PIS and CPF.
class Tffrttoma : public Tffortes {
public:
    Tffrttoma(const QList<CentroImpresso>& centros, bool quebrar, bool modelo2);
};

// Model 3 (`Tffrttoma2`): each centre on its page with its account, salaries and earnings, and the
// general totals.
class Tffrttoma2 : public Tffortes {
public:
    explicit Tffrttoma2(const QList<CentroImpresso>& centros);
    int qtdegeral = 0;
    Money totalgeral, somageral;
};

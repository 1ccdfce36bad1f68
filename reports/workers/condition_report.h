#pragma once
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_rules.h"

#include <QDate>
#include <QString>

class Connection;
class Dataset;

// "CONDIÇÃO SELECIONADA": the workers of a condition, centre by centre.

// The options of `Tfrelcond` as its bar shows them.
struct OpcoesDaCondicao {
    int opcao = 0;       // 0 ATIVOS ... 8 GERAL (MÊS SELEC.)
    int afastamento = 0; // 0 TODOS OS AFASTADOS, 1 SEM RETORNO, 2 COM RETORNO
    int impressao = 0;   // 0 MODELO 1, 1 MODELO 2
    int selecao = 0;     // funtfu
    QDate mes;           // the report month
    QDate mesinicial, mesfinal;
    int nivel = 1;       // position of the level plus one
    int niveiscentro = 1;
};

enum OpcaoDaCondicao {
    Ativos,
    Ferias,
    Afastados,
    EmDesligamento,
    Desligados,
    Admitidos,
    AdmitidosDemitidos,
    Transferidos,
    GeralDoMes
};

// The worker statement of the option, the centre filter by level in its place.
QString sqldacondicao(const OpcoesDaCondicao& o);
// Opens the centre's workers of the option for establishment `empresa`. Throws DatabaseError.
void abrircondicao(Dataset& linhas, const OpcoesDaCondicao& o, int empresa, const QString& pcccta);
// The report's title for the option.
QString titulodacondicao(const OpcoesDaCondicao& o);
// The option's period fields and model are shown only for these options.
bool condicaocomperiodo(int opcao);

// The layouts: `Tffrtcond` (the list with the centre's actives and dismissed counted) and `Tffrtcond4`
// (the dismissed with date, notice and motive).
class Tffrtcond : public Tffortes {
public:
    Tffrtcond(const QList<CentroImpresso>& centros, bool nomedocentro);
    int totaladmitidos = 0;
    int totaldemitidos = 0;
};

class Tffrtcond4 : public Tffortes {
public:
    Tffrtcond4(const QList<CentroImpresso>& centros, bool nomedocentro);
};

// `Tffrtcond2` (the leaves, "MODELO 2"): each worker with his PIS and admission, and under him every active
// leave he has (all dates, not only the period's) with its return and motive. Throws DatabaseError.
class Tffrtcond2 : public Tffortes {
public:
    Tffrtcond2(Connection& conexao, const QList<CentroImpresso>& centros, bool nomedocentro, int empresa);
};

// `Tffrtcfer` (the vacations): each enjoyment with its acquisition period.
class Tffrtcfer : public Tffortes {
public:
    Tffrtcfer(const QList<CentroImpresso>& centros, bool nomedocentro);
};

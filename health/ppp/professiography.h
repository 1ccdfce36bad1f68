#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
struct TrabalhadorPpp;

// The professiography of a worker (table lte): the activity periods (opcaoc 0) of an establishment, each
// with one position in one cost centre, rebuilt from the worker's monthly history or typed one by one.
// Every row carries the establishment it was written for (lotemp) and is read by it. The writes run in
// the caller's WriteTransaction.

// One activity period as the list, the editor and the automatic filling hold it.
struct PeriodoDeAtividade {
    int lotcod = 0; // 0: a new period
    QDate lotdin;
    QDate lotdte; // invalid: open
    int lottip = 0;
    QString lotset;
    QString lotcgc;
    int lotpcc = 0;
    QString lotcta;
    QString lotfnc = "NA";
    int lotcar = 0;
    QString lotcbo;
    QString lotcan;
    int lotexp = 0; // the worker registry's occurrence code 0 to 8
    QString atides;
};

// The list (:emp employer, :est establishment, :cod worker): the active periods by start, each with its
// position's description as `descricao`.
QString sqlprofissiografia();

// The period of the list's row that a change or a deletion starts from.
PeriodoDeAtividade periodolido(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod);

// Deletes (ativo 9) one period and its risk factors: those of its position and cost centre that start
// with it. Periods of the same position at other dates stay.
void excluirperiodo(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod);

// The automatic filling: every row of the worker written for the establishment is deleted, then the
// periods are rebuilt from the monthly history (dme): a new period at every change of position, cost
// centre or exposure, the last one closed at the termination or left open; each period is written with
// its position's description and then the position's risk factors (carppp), friseq the factor's
// number. Returns the number of periods written.
int montarprofissiografia(Connection& conexao, int empregador, int estabelecimento, int plano,
                          const TrabalhadorPpp& trabalhador);

// The period editor's checks as its fields are left.
Refusals verificarinicio(const QDate& inicio, const QDate& admissao);
Refusals verificartermino(const QDate& inicio, const QDate& termino);
// A cost centre must be of the plan's last level.
Refusals verificarnivel(int niveisdoplano, int niveldoconta);

// A cost centre of the plan as the period takes it.
struct CentroDoPeriodo {
    bool achado = false;
    QString pccnom, pcccta, tommat;
    int tomcad = 0;
    int pccniv = 0;
};
CentroDoPeriodo lercentrodoperiodo(Connection& conexao, int plano, int pcccod);

// A position as the period takes it.
struct CargoDoPeriodo {
    bool achado = false;
    QString carnom, carcbo, atides;
};
CargoDoPeriodo lercargodoperiodo(Connection& conexao, int empregador, int carcod);

// The save's checks, in order, refreshing the period from the registries: the function ("NA" when
// blank), the start, the cost centre (its name, account and registration; the establishment's when it
// has none) and the position (its CBO and name). A position code of 0 is refused without a message.
Refusals verificarperiodo(Connection& conexao, int empregador, int plano, const QString& inscricaoempresa,
                          PeriodoDeAtividade& periodo);

// Writes the period for the establishment (a new one under the number drawn when the editor opened).
// A changed period takes its risk factors with it: those of its former position and cost centre.
void gravarperiodo(Connection& conexao, int empregador, int estabelecimento, int funcod,
                   const PeriodoDeAtividade& periodo, const PeriodoDeAtividade* anterior);

// A new record number of the professiography.
int novonumerodaprofissiografia(Connection& conexao);

#pragma once
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

class Connection;
struct PeriodoDeAtividade;

// The risk factors of an activity period (lte rows with opcaoc 1), which repeat their period's columns:
// typed here from the table of environmental risk factors (fra) or copied from the position's PPP
// factors (carppp). The writes run in the caller's WriteTransaction.

// The kinds of risk, by the group code "01" to "09".
const QStringList& tiposderisco();

struct FatorDaAtividade {
    int lotcod = 0; // 0: a new factor
    int friseq = 0; // the position's factor it was copied from; 0 typed here
    QString codfat;
    int rfrtip = 1;
    QString descr1, descr2, descr3, descr4, rfrfat;
    QString rfrico, tecmed;
    int criava = 0;
    QString rfrtut;
    int utiepi = 1;
    QString rfrcep;
    int rfrepi = 1, rfrepc = 1;
    int medpro = 1, cndfun = 1, przval = 1, pertrc = 1, higien = 1;
};

// The factors of the period's position and cost centre (:emp, :est, :fun, :car, :pcc), typed and copied
// alike, by start; `risco` the kind's text.
QString sqlfatoresdaatividade();

// The factor's levels from fra: the group (level 1) gives the first description and the kind; each row
// whose code occurs within the factor's gives the description of its level and the factor's text.
void buscarfatores(Connection& conexao, const QString& contafra, FatorDaAtividade& fator);

// The save's checks, in order (an empty intensity and certificate become "NA"): the EPI's certificate,
// the code, its row in fra, a group refused, a factor with deeper rows refused naming the first of them.
Refusals verificarfator(Connection& conexao, FatorDaAtividade& fator);

// Writes the factor with its period's columns (a factor of an open period ends on 30/12/1899); returns
// its record number.
int gravarfator(Connection& conexao, int empregador, int estabelecimento, int funcod, int cargo,
                const PeriodoDeAtividade& atividade, FatorDaAtividade fator);
void excluirfator(Connection& conexao, int empregador, int estabelecimento, int funcod, int lotcod, int cargo);

// The question before the import, saying what it does.
QString perguntaimportarfatores();
// Copies every factor of the position that the worker has not yet in this position and cost centre
// (whatever its start); returns how many were copied.
int importarfatoresdocargo(Connection& conexao, int empregador, int estabelecimento, int funcod, int cargo,
                           const PeriodoDeAtividade& atividade);

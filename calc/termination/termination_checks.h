#pragma once
#include "calc/termination/termination_run.h"

#include <QDate>
#include <QString>

// The checks before a normal termination is calculated, in the order the calculation form runs them.
// Messages and questions go through the program's message service; nothing is written.

// The eSocial pending work that stops a calculation from the workbench, for users other than user 1:
// the first message found, or "" when the worker may be calculated.
QString pendenciaesocial(int usuario, int empregador, int empresa, int funcionario, int condicao);

// A worker with a notice or a termination under way (conditions 81 to 83) opens the calculation form in
// official mode; the others choose the mode first.
bool abreoficial(int condicao);

// The worker's columns the checks read.
struct FichaDaRescisao {
    int condicao = 0, tipo = 0, categoria = 0, sindicato = 0, cipa = 0, vinculo = 0;
    int experiencia1 = 0, experiencia2 = 0; // funex1, funex2 (days)
    Money ajudadecusto;                     // funadc
    QDate admissao;
};
FichaDaRescisao lerficha(int empresa, int funcionario);

// The outcome: go on, or stop with the focus on the named control ("" for the grid, or no focus at all
// when silent). The data come back adjusted (trimmed texts, the cause moved, the experience flags, the
// FGTS balance and the previous month's FGTS of the causes that have none).
struct ConferenciaDaRescisao {
    bool prosseguir = false;
    QString foco;
    RescisaoInformada dados;
};
ConferenciaDaRescisao conferirrescisao(const FichaDaRescisao& f, RescisaoInformada r, int funcionario,
                                       bool simulada, int usuario, const QDate& competencia);

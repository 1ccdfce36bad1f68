#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class Connection;

// The profit-sharing (PLR) payment of the employees of an establishment: the band of the establishment's
// table that the worker's months of service and absences earn, a share of the month's salary, and the
// income tax of the profit-sharing table. The rules here are plain; the workbench (Tfdigiplr) shows them.

// A band of `tabplr`, in the order the bands are tried (plrqmf, plrfta).
struct FaixaPlr {
    int plrfxa = 0;
    int plrqmi = 0; // months of service of the band
    int plrqmf = 0;
    int plrfta = 0; // most absence days that still earn the band
    Money plrpct;   // percentage of the month's salary
};

// One worker of the workbench's list.
struct LinhaPlr {
    int funcod = 0;
    QString funnom;
    int funcon = 0;
    QDate funadm;
    int funpcc = 0;
    QString centro;
    Money salario;
    int qtdmes = 0;
    Money qtdfta;
    Money dmehpd;
    Money plrpct;
    Money total;
    Money irenda;
    Money pctlirf;
    Money liquido;
    QString funcpf;
    QString funpis;
    QString simounao = QStringLiteral("SIM");

    bool marcado() const { return simounao == QLatin1String("SIM"); }
};

// What the listing and the receipts print: the list and the texts of the command.
struct ImpressaoDoPlr {
    QVector<LinhaPlr> linhas;
    QString mesextenso;      // "DEZEMBRO/2018"
    QString nomedorelatorio; // "CÁLCULO PLR (DEZEMBRO/2018)"
    QDate pagamento;         // receipts: the payment date
    QString periodo;         // receipts: the period paid ("" hides it)
};

// Whole months between the day before admission and the competence: the days between them over 30.4375,
// truncated (admitted on 1 January, competence 1 December of that year: 11).
int mesesdeservico(const QDate& admissao, const QDate& competencia);

// The first band (in the list's order) for exactly `meses` months whose absence limit is not below the
// absence days; nullopt when none is earned.
std::optional<FaixaPlr> faixadoplr(const QVector<FaixaPlr>& faixas, int meses, Money faltas);

// The profit-sharing value: salary times the band's percentage over 100, kept to four decimals.
Money valordoplr(Money salario, Money percentual);

struct ImpostoPlr {
    Money valorirf;
    Money percentual;
};

// The tax statement: an "execute block" over `irp`. The table of the competence, or else of the latest
// month before it; a value up to the exempt limit (the lowest band's limit) pays nothing; above it the tax
// of the first band whose limit is not below the value, or of the last band for a value above every limit.
QString sqlimpostoplr();
// Runs it; throws DatabaseError, also when `irp` has no table up to the competence.
ImpostoPlr impostodoplr(Connection& conexao, const QDate& competencia, Money valorplr);

// ---- the workbench's database steps -------------------------------------------------------------------

// The bands of the establishment's table of the month, in the order they are tried.
QVector<FaixaPlr> faixasdoplr(Connection& conexao, int empresa, const QDate& competencia);
// The highest months value of the table (0 without bands).
int maiormesesplr(const QVector<FaixaPlr>& faixas);

// The employees listed: active, admitted by the end of the competence month, paid monthly or fortnightly,
// with their snapshot of the month (or of the month of their termination, when dismissed after the
// competence moved back the table's highest months value). Marked "SIM".
QVector<LinhaPlr> funcionariosdoplr(Connection& conexao, int empresa, const QDate& competencia, int maiormeses);

// Calculates every marked row with at least one month of service: its absences of the monthly payroll's
// items 5012 and 5051 over the months counted, its band, value, tax and net value. The tax is that of the
// year's profit sharing with this value (calc_plrdoano) less what the year's earlier payments withheld. A
// row that earns no band keeps its values.
void calcularplr(Connection& conexao, int empresa, const QDate& competencia, const QVector<FaixaPlr>& faixas,
                 QVector<LinhaPlr>& linhas);

// Replaces the entry of item 46 of the monthly payroll of each marked worker up to condition 82 by the
// worker's value (none when it is 0). Inside the caller's transaction.
void lancarplr(Connection& conexao, int empregador, int empresa, const QDate& competencia,
               const QVector<LinhaPlr>& linhas);

// Replaces the stored calculation of the establishment and month by every row of the list, marked or not.
// Inside the caller's transaction.
void gravarcalculoplr(Connection& conexao, int empresa, const QDate& competencia, const QVector<LinhaPlr>& linhas);

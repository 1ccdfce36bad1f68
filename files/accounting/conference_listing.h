#pragma once
#include "files/accounting/accounting_export.h"
#include "reports/payroll/line_report.h"

#include <memory>

class Connection;

// The cost centres of the layout's level, as the listings group the entries.
struct CentroDaListagem {
    QString pcccta;
    QString pccnom;
};
QList<CentroDaListagem> centrosdalistagem(Connection& conexao, int plano, int nivel); // by name; DatabaseError

// The debit and credit totals of a group of lines: a debit line (or a single entry with a debit account)
// adds to the debits, a credit line (or a single entry with a credit account) to the credits.
struct TotaisDaConferencia {
    Money debitos, creditos;
    void somar(const LancamentoContabil& l);
    Money diferenca() const; // absolute
};

// "Contabilização da Folha de Pagamento" (Tffrtctb): per centre of the level, in name order, its lines (a
// centre without lines prints nothing) and their totals, one line each: "Total de Débitos: ", "Total de
// Créditos: " and "Diferença: "; with a layout per establishment the lines once, with their totals.
QList<LinhaDoRelatorio> linhasdaconferencia(const QList<LancamentoContabil>& lancamentos,
                                            const QList<CentroDaListagem>& centros, bool porcentro);
std::unique_ptr<Tffrtlinhas> Tffrtctb(const QList<LancamentoContabil>& lancamentos,
                                      const QList<CentroDaListagem>& centros, bool porcentro,
                                      const QString& mesextenso, Connection* conexao);

// "CONTAS CONTÁBEIS " (Tffrtlcp): one line per account row of the layout builder's list.
std::unique_ptr<Tffrtlinhas> Tffrtlcp(const QList<QStringList>& contas, const QString& mesextenso, Connection* conexao);

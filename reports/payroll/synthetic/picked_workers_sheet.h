#pragma once
#include "frame/report/fortes_report.h"
#include "frame/report/report_document.h"
#include "reports/payroll/analytic/payroll_sheet.h"
#include "reports/payroll/synthetic/payroll_summary.h"

// The analytic payroll sheet for picked workers: the analytic sheet's lists with the picked workers in
// place of a centre's, and the summary of all their items.

namespace sqlselecionados {
// The centres of the hidden level with items of the kind (and workers of the selection).
QString centros(int calculo, int selecao);
// The workers of the current centre with items of the kind, with their state ("UF") as letters; `estado`
// 28 is every state.
QString cadastrados(int calculo, int selecao, int estado, bool ultimonivel);
} // namespace sqlselecionados

// "Folha de Pagamento Analítica Mensal (Funcionários)" and the others.
QString titulodosselecionados(int calculo, int selecao);
// "Resumo Folha de Pagamento Mensal (Func. Selecionados)" and the others.
QString titulodoresumodosselecionados(int calculo, int selecao);

// The sheet's worker list over the picked workers (by name); the workers' data and items follow it. With
// `cta` only those under that centre's account (like `cadastrados`: at the plan's last level by the
// account of their items). Throws DatabaseError.
void abrirescolhidos(DadosDaFolha& folha, const QList<int>& escolhidos, const QString& cta = QString());

// The summary of the picked workers as the sheet prints them: per item code its name, the sum of its
// values, the number of workers and the sum of their hours (none for items 14 to 17); an item the sheet
// leaves out (a value not above 0 up to code 9002) adds nothing. In code order. Moves the worker list.
// Throws DatabaseError.
QList<ItemDoResumo> resumodosescolhidos(Connection& conexao, DadosDaFolha& folha);

// "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO": "RESUMO GERAL (FUNCIONÁRIOS SELECIONADOS)" and the item
// list of the picked workers, without contribution blocks.
class Tffrtrfgs : public Tffortes {
public:
    Tffrtrfgs(DadosDaFolha& folha, Connection* conexao);
    void beforePrint() override;

private:
    DadosDaFolha& folha_;
    Connection* conexao_;
};

// The graphic sheet of the picked workers followed by their summary, in one document. Throws DatabaseError.
ReportDocument folhadosescolhidos(DadosDaFolha& folha, Connection& conexao, const QString& mesextenso);
// `Tffrtfocs`: the graphic sheet of the picked workers grouped by the centres of `centros` (each centre's
// header, its picked workers, "TOTAL " + its name, then "Total Geral"), without the summary. Leaves the
// worker list over every picked worker. Throws DatabaseError.
ReportDocument folhaagrupadadosescolhidos(DadosDaFolha& folha, Dataset& centros, const QList<int>& escolhidos,
                                          Connection& conexao, const QString& mesextenso);
// The dot-matrix sheet of the picked workers ended by a summary page (codes up to 5000 left, above
// right). Throws DatabaseError.
ReportDocument folhamatricialdosescolhidos(DadosDaFolha& folha, Connection& conexao, const CabecalhoEmpresa& empresa);

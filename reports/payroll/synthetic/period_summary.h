#pragma once
#include "frame/report/fortes_report.h"
#include "reports/payroll/synthetic/payroll_summary.h"

#include <QList>

// The synthetic payroll sheet by period: the pay items of the ticked months of a twelve-month list summed
// per cost centre, as grouped summary lines (`rfp`) or as the individual calculated items (`cal`).

// The twelve months of the list from the starting month.
QList<QDate> mesesdoperiodo(const QDate& inicio);
// "JANEIRO/2018".
QString mesdalista(const QDate& mes);
// "JAN/2018 - FEV/2018 - MAR/2018": the ticked months (positions 0 to 11) in order.
QString textodoperiodo(const QList<QDate>& meses, const QList<int>& marcados);
// "Folha de Pagamento Sintética Por Período (Mensal)" and the others.
QString titulodoperiodo(int calculo);

namespace sqlperiodo {
// Every centre of the level.
QString centros();
// The lines of the selected centre over the ticked months (positions 0 to 11: parameters mac1 to mac12);
// with no month ticked, a query with no rows and the same columns.
QString linhas(const OpcoesDoResumo& opcoes, int opcaoverbas, const QList<int>& marcados);
} // namespace sqlperiodo

struct PeriodoDoResumo {
    ContextoDoResumo contexto; // mes: the starting month
    int opcaoverbas = 0;       // 0 grouped lines, 1 individual items
    QList<QDate> meses;        // the twelve months of the list
    QList<int> marcados;       // the ticked positions
};

// Throws DatabaseError.
void abrircentrosdoperiodo(Dataset& centro, const PeriodoDoResumo& periodo);
void abrirlinhasdoperiodo(Dataset& resumo, const Dataset& centro, const PeriodoDoResumo& periodo);

// "  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO (POR PERÍODO)": per centre with lines a page with its name
// and its items; for domestic workers each page's footer shows the running total of the bases (items 911
// to 913) and the domestic employer's 8 % of it (LC 150/2015 art. 34).
class Tffrtrfg2 : public Tffortes {
public:
    Tffrtrfg2(const PeriodoDoResumo& periodo, Dataset& centro, bool centroapenas, Connection* conexao);
    void beforePrint() override;

    QString periodoselecionado;
    Money totaldasbases; // after printing: the bases of every printed line

private:
    PeriodoDoResumo periodo_;
    Dataset& centro_;
    bool centroapenas_;
    Connection* conexao_;
};

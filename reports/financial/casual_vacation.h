#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"
#include "frame/report/fortes_report.h"
#include "reports/payroll/line_report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The casual workers' proportional vacation over a period of up to twelve months, as the database
// computes it (sp_feriasavulso), its general summary and each worker's receipt.

// The months from `inicio` to `fim`, both included (0 when the end comes first).
int mesesdoperiodo(const QDate& inicio, const QDate& fim);
// An end before the start: "Período Incorreto, Favor Ajustar"; more than 12 months: "Informe Período de
// 12 Meses Para o Relatório". Both on the initial month.
Refusals conferirperiododosavulsos(const QDate& inicio, const QDate& fim);
// "set/25", "out/25", ... for each month of the period, in its order.
QStringList titulosdosmeses(const QDate& inicio, const QDate& fim);
// The month columns in the period's order from the initial month, wrapping over December (CAL_SET ...
// CAL_DEZ, CAL_JAN ...): twelve.
QStringList colunasdosmeses(const QDate& inicio);

// The worker's total: his "TOTAL" row's cal_tot (0 without one).
Money totaldoavulso(const Dataset& avulsos, int funcod);
// "(" + the amount in words + ")".
QString valorporextensoentre(const Money& valor);
// The establishment's city "/" state " 05 DE JUNHO DE 2026".
QString datadorecibo(const QString& cidade, const QString& uf, const QDate& dia);

// Reads the rows of the period. Throws DatabaseError.
void abriravulsos(Dataset& avulsos, int empresa, const QDate& inicio, const QDate& fim);

// Tffrtpfa: every row, a worker's "TOTAL" line with a rule under it.
std::unique_ptr<Tffrtlinhas> resumodosavulsos(const Dataset& avulsos, const QDate& inicio, const QDate& fim,
                                              Connection* conexao);

// What the receipt prints of one worker.
struct ReciboDoAvulso {
    QString nome, ctps, serie, rg;
    QString emitente, cnpj; // the establishment that issues the receipts
    Money total;
    QString periodo;     // "09/2025 A 08/2026"
    QString datalocal;   // datadorecibo
    QStringList titulos; // the months of the period
    QStringList colunas; // colunasdosmeses
    struct Linha {
        QString descricao;
        QList<Money> meses; // in the period's column order, twelve
        Money total;
    };
    QList<Linha> linhas; // the worker's item rows, "TOTAL" left out
};
// The worker's rows of the list, compared by code (no filter text is built from it).
ReciboDoAvulso recibodoavulso(const Dataset& avulsos, int funcod, const QDate& inicio, const QDate& fim);

// Tffrtpfa2: "DECLARAÇÃO / RECIBO DE QUITAÇÃO".
class Tffrtpfa2 : public Tffortes {
public:
    Tffrtpfa2(const ReciboDoAvulso& recibo, Connection* conexao);

protected:
    void beforePrint() override;

private:
    ReciboDoAvulso recibo_;
};

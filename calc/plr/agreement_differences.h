#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class Connection;

// The differences owed by a collective-agreement raise (or a law, a normative sentence, ...) granted with
// retroactive effect: the database works out what each worker would have earned with the raise over the
// period; the workbench (Tfdigiaum) posts them as entries of the calculation in hand and records the
// agreement's data in `aumcct`.

// The settings of one run.
struct AjusteCct {
    Money percentual;                  // the raise
    std::array<Money, 11> proporcionais{}; // [n-1]: the raise for n months of service in the period
    QDate mesinicial, mesfinal;        // the period (first days)
    int codigo1 = 0, codigo2 = 0;      // the items: without and with averages
    QString nome1, nome2;
    int sal1 = 0, sal2 = 0;            // their prosal flags
    QDate dtacconv;                    // date the instrument was signed
    int tpacconv = 0;                  // the instrument, 0 to 5
    QDate dtefacconv;                  // date it takes effect (none for instrument 5)
    QString dsc;
    int remunsuc = 0;
};

// One worker of the workbench's list.
struct LinhaCct {
    int funcod = 0;
    QString funnom;
    QDate funadm;
    int funpcc = 0;
    QString centro;
    QString simounao = QStringLiteral("SIM");
    Money reajuste, diferenca1, diferenca2, total;

    bool marcado() const { return simounao == QLatin1String("SIM"); }
};

// What the synthetic and analytic reports print.
struct ImpressaoDaCct {
    AjusteCct ajuste;
    QVector<LinhaCct> linhas;
    QString mesextenso;
    QString nomedorelatorio;
    bool analitico = false;
};

// The proportional raises for 1 to 11 months: raise x n / 12, rounded half away from zero to four decimals
// (all 0 for a raise of 0 or less).
std::array<Money, 11> proporcionaisdoreajuste(Money percentual);

// An item of the differences, as the item fields check it: the refusal (empty when accepted) and, when
// accepted, its name and prosal flag. Items 30 and 5025 are never released; the eSocial-reserved items are
// locked; only 94, 95 and the user's own earnings 2001 to 2999 are accepted.
struct VerbaCct {
    QString recusa;
    QString pronom;
    int prosal = 0;
};
VerbaCct verificarverbacct(Connection& conexao, int empregador, int codigo);

// The checks of the calculation (F5) and of the posting (F6), in order; each names its field.
Refusals recusasdocalculo(const AjusteCct& ajuste, const QDate& competencia);
Refusals recusasdolancamento(const AjusteCct& ajuste);

// Each marked worker's differences from the database (sp_reajustecct); a worker for whom it returns no row
// keeps its values.
void calculardiferencascct(Connection& conexao, int empresa, const AjusteCct& ajuste, QVector<LinhaCct>& linhas);

// The posting, inside the caller's transaction: the settings row; for each marked worker its entries of
// both items in the calculation kind given replaced by its positive differences, and its own `aumcct` row
// (one row with both items and amounts). Instrument 5 stores no effect date.
void lancardiferencascct(Connection& conexao, int empregador, int empresa, const QDate& competencia, int tipodecalculo,
                         const AjusteCct& ajuste, const QVector<LinhaCct>& linhas);

// The settings row of the competence and first month, when there is one (the items' prosal flags are not
// kept there).
std::optional<AjusteCct> ajustegravado(Connection& conexao, int empregador, int empresa, const QDate& competencia,
                                       const QDate& mesinicial);

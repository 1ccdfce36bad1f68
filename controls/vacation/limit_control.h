#pragma once
#include "controls/vacation/vacation_balance.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;

// The enjoyment limit control's rules: the open periods whose limit date for enjoyment falls by the end
// of a month, and the report of their balances.

namespace sqllimite {
// :adm and :dfi the last day of the limit month, :tfu the worker kind, :cta the centre's account + "%",
// :emp the establishment. Open periods (fersta 0) with a limit by then, earliest limit first.
QString periodos();
} // namespace sqllimite

void abrirperiodoslimite(Dataset& periodos, int empresa, const QDate& mes, int tfu, const QString& pcccta);

// "LIMITE GOZO DE FÉRIAS (ATÉ AGOSTO/2024)".
QString titulolimite(const QDate& mes);
// A period row is drawn in red when its limit is on or before the last day of the competence month.
bool limitevencido(const QDate& limite, const QDate& competencia);

// One line of the report and the texts it prints.
struct LinhaDoLimite {
    QDate feripa, ferfpa, limite;
    QString funmat, funnom, funcao;
    SaldoDeFerias saldo;
    QString quantidadeferias; // pending days "%5.2n"
    QString valorprevisao;    // "%10.2n", empty without a forecast
};

struct CentroDoLimite {
    QString pccnom;
    QList<LinhaDoLimite> linhas;
    // The centre total as its footer prints it: the sum since the last title band, so at the first level
    // (no title band) it runs on from centre to centre.
    Money totalcentro;
    QString valortotalcentro; // "%10.2n"; printed when there are lines and the total is above zero
};

struct RelatorioDoLimite {
    QString nomedorelatorio; // titulolimite
    QString mesextenso;      // the competence's month
    bool primeironivel = true; // the first entry of the level list: no title band
    bool mostrarfuncao = false;
    QList<CentroDoLimite> centros;
    Money totalgeral;
    QString valortotal; // "%10.2n"; printed when the total is above zero
};

struct OpcoesDoLimite {
    int empresa = 0;
    QDate mes;        // the limit month (first day)
    QDate competencia;
    int tfu = 0;
    bool primeironivel = true;
    bool previsao = false;
    bool mostrarfuncao = false;
};

// The report over the centres of `centros` (pccnom, pcccta), from its current row only when `somenteatual`,
// else from its first: each centre's periods are read and each period's balance computed (with the
// forecast when asked). Throws DatabaseError or std::runtime_error.
RelatorioDoLimite montarrelatoriolimite(Dataset& centros, bool somenteatual, const OpcoesDoLimite& opcoes);

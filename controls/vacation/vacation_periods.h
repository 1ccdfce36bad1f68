#pragma once
#include "controls/vacation/vacation_balance.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Dataset;

// The vacation periods control's rules: the workers and periods of the six selections, the forecast date
// of enjoyment (ferprv) of one period or of every listed worker, and the texts of a period's report line.

// Positions of the selection list.
enum class SelecaoDePeriodos {
    PeriodoAquisitivo = 0, // periods that start, end or run through the month
    PrevisaoDeGozo = 1,    // forecast in the month
    TodosOsPeriodos = 2,   // every period; the month is the competence
    EmFeriasNoMes = 3,     // a calculated enjoyment runs through the first day of the month
    AbertosVencidos = 4,   // open periods ended by the end of the month
    AbertosTodos = 5,      // every open period
};

struct FiltroDePeriodos {
    int empresa = 0;
    SelecaoDePeriodos selecao = SelecaoDePeriodos::AbertosVencidos;
    QDate mes;           // the working month (first day)
    int tfu = 0;         // worker kind
    bool ativos = true;  // condition up to 81, else up to 89
    QString pcccta;      // the centre's account (a prefix)
};

namespace sqlperiodos {
QString funcionarios(SelecaoDePeriodos selecao, bool ativos);
QString periodos(SelecaoDePeriodos selecao);
} // namespace sqlperiodos

void abrirfuncionariosdosperiodos(Dataset& funcionarios, const FiltroDePeriodos& filtro);
void abrirperiodosdofuncionario(Dataset& periodos, const FiltroDePeriodos& filtro, int funcod);

// The date a forecast proposes: the period's own forecast, else the first day of the month after the
// period end's month (14/03/2024 -> 01/04/2024).
QDate previsaoproposta(const QDate& ferprv, const QDate& ferfpa);
// Writes (or, with an invalid date, clears) the forecast of one period and commits. A date before the
// period end is refused with "Data Anterior ao Vencimento do Período" (the text returned; nothing written).
QString gravarprevisao(int empresa, int funcod, const QDate& feripa, const QDate& ferfpa, const QDate& data);
// The forecast of every open listed period: its end plus `meses` months (vkt_incmonth), one commit per
// period; a failing one is rolled back and reported through `falha`, and the loop goes on.
void gravarprevisaotodos(Dataset& funcionarios, const FiltroDePeriodos& filtro, int meses,
                         const std::function<void(const QString&)>& falha);
// Clears the forecast of every listed open period that has one, likewise.
void excluirprevisaotodos(Dataset& funcionarios, const FiltroDePeriodos& filtro,
                          const std::function<void(const QString&)>& falha);
// "Confirma Gravar 02 Mês(es) Para Previsão".
QString perguntaprevisao(int meses);

// The texts of a period's report line.
struct LinhaDoPeriodo {
    QString quantidadeferias; // "Férias: 30,00 - Faltas 16,00 Dias - Desconto 12,00"
    QString resumoferias;     // "Líquido: ... - Gozo + Abono: ... - Pendente: ..."
    Money diasdesaldo;        // pending days, never below zero
    QString ferprv;           // the forecast date, or for a closed period "" / "GOZADA"
    QString valorprevisao;    // "%10.2n", empty without a forecast
};
LinhaDoPeriodo linhadoperiodo(const SaldoDeFerias& saldo, int fersta, const QDate& ferprv);

// The vacation periods report: per centre, the workers with listed periods and each period's line.
struct PeriodoDoRelatorio {
    QDate feripa, ferfpa, ferig1, ferfg1, ferig2, ferfg2, ferdfi;
    LinhaDoPeriodo linha;
};
struct FuncionarioDoRelatorio {
    QString funmat, funnom, funcao;
    QList<PeriodoDoRelatorio> periodos;
};
struct CentroDoRelatorio {
    QString pccnom;
    QList<FuncionarioDoRelatorio> funcionarios; // only workers with periods listed
    QString valortotalcentro;                   // "%10.2n"; empty when the total is not above zero
};
struct RelatorioDosPeriodos {
    QString nomedorelatorio; // by selection
    QString mesextenso;
    bool primeironivel = true;
    bool mostrarfuncao = false;
    bool mostrarprevisao = true; // the "Prev Gozo" column (hidden for selections 3 to 5)
    QList<CentroDoRelatorio> centros;
    QString valortotal; // empty when the total is not above zero
};
// "VENCIMENTO DE FÉRIAS", or for selections 3, 4 and 5 "EM FÉRIAS NO MÊS", "FÉRIAS EM ABERTO (VENCIDAS)",
// "FÉRIAS EM ABERTO (TODAS)".
QString titulodosperiodos(SelecaoDePeriodos selecao);
// Walks the centres (all, or the current one), their workers and periods under the filter (its account
// taken from each centre), computing each period's balance at the filter's month, with the forecast for
// open periods when asked. Throws DatabaseError or std::runtime_error.
RelatorioDosPeriodos montarrelatorioperiodos(Dataset& centros, bool somenteatual, FiltroDePeriodos filtro,
                                             const QDate& competencia, bool primeironivel, bool previsao,
                                             bool mostrarfuncao);

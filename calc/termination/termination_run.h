#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;

// The writes of the normal termination: the calculation run through the database's calculodarescisao,
// the undo of a calculation (and of a notice whose cancellation was asked), the close of a simulation,
// and the values the reprint saves. Each runs on the main connection in one write transaction: it
// commits, or rolls everything back and throws DatabaseError.

// The worker as the workbench holds him (the row of dm2.funcionarios).
struct TrabalhadorEmRescisao {
    int empregador = 0; // empreg
    int empresa = 0;    // funemp
    int funcionario = 0;
    int condicao = 0;   // funcon as stored
    int condicaoanterior = 0; // resant
    int tipo = 0;       // funtfu
    int centro = 0;     // funpcc
    int tomador = 0;    // tomtip
    QString conta;      // functa
    QString nomecentro; // centro
    QDate admissao;
    QDate mesdocalculo; // resmcr as stored
    QDate ultimodia;    // resafa as stored
    QDate aviso;        // resavp as stored
};

// The worker of the current row of a worker list (dm2.funcionarios).
TrabalhadorEmRescisao trabalhadordalista(const Dataset& f);

// What the calculation form sends (its controls, combos as item index).
struct RescisaoInformada {
    QDate aviso, ultimodia, pagamento, fimquarentena;
    int trabalhados = 0, indenizados = 0, causa = 1, artigo9 = 0, artigo479 = 0, fgtsmesanterior = 0;
    int multafgts = 0, termo = 0, codigofgts = 0, pensao28 = 0, pensao29 = 0, tipocontrato = 0;
    int tipoaviso = 0, cumprimento = 0, meses = 0;
    bool finalexperiencia1 = false, finalexperiencia2 = false;
    QDate fimexperiencia1, fimexperiencia2;
    Money saldofgts, basecalculo, dsr, remuneracaoanterior, antepenultimo, penultimo, ultimo;
    QString chave, observacoes, motivo, certidao, processo, processocs;
};

// What a run leaves behind.
struct ResultadoDaRescisao {
    QDate mes;                  // the month of the calculation (of the last day worked)
    QList<int> entradas;        // items of kind 4 the run typed for the worker (copied monthly entries,
                                // bank of hours): a simulation removes them when it closes
    int horassemanais = 44;     // official runs: the weekly hours saved in funsem
    Money antepenultimo, penultimo, ultimo, remuneracaoanterior;
};

// Whether the month holds monthly entries (kind 1) whose item has no termination entry.
bool existedigitacaomensal(int empresa, int funcionario, const QDate& mes);

// The termination of the worker for the competence: the previous result removed (a simulation spares
// the monthly payroll, kind 1), the monthly entries copied when asked, the bank-of-hours balance typed,
// the three totals, the procedure with its 25 inputs, the negative totals removed and, in an official
// run, the worker's row, the contribution bases, the report rows, the record in dfr and the copy of the
// items into the monthly payroll. Throws DatabaseError after rolling everything back.
ResultadoDaRescisao executarrescisao(const TrabalhadorEmRescisao& t, const RescisaoInformada& r,
                                     const QDate& competencia, bool simulada, bool transportardigitacao,
                                     int usuario, int tipodecalculo);

// Puts the worker into worked notice: condition 81 when the last day worked falls in a month after the
// competence, else 82; the data typed recorded in the worker's row, and the calculations of the month
// of the last day worked on removed. One write.
void colocaremaviso(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& competencia);

// Writes the informed values of a simulation into the worker's row as an official run keeps them (the
// month `mes` as resmcr, the cause, the dates, the term), in the caller's open transaction, so that the
// termination documents read the simulation: the caller rolls it back once they are rendered, since a
// simulation keeps nothing in the worker's row.
void mostrardadosdasimulacao(const TrabalhadorEmRescisao& t, const RescisaoInformada& r, const QDate& mes);

// The close of a simulation: its items and averages of kind 4 from its month on, and the entries it
// typed, are deleted and committed.
void encerrarsimulacao(int empresa, int funcionario, const QDate& mes, const QList<int>& entradas);

// Who undoes a calculation.
enum class OrigemDoDesfazer {
    bancada,      // the workbench (Delete): also its notice rows not yet sent
    cancelamento, // the notice cancellation: the date and reason are kept in resdca, resmca
    calculo,      // the calculation form, after entries were typed
};
// The undo of the worker's termination calculation: the termination columns reset and the condition
// before the notice restored, the calculation month's items and bases of kinds 1 and 4 (and the
// competence's monthly items of a worker in condition 82) and the dfr row deleted.
void excluirocalculodarescisao(OrigemDoDesfazer origem, const TrabalhadorEmRescisao& t, const QDate& competencia,
                               const QDate& cancelamento = {}, int motivo = 0);

// Whether a notice of the worker sent to eSocial is in force (the undo opens the cancellation then).
bool avisoenviado(int empregador, int funcionario);

// The six values the reprint prints, as typed and as stored.
struct ValoresDaReimpressao {
    Money antepenultimo, penultimo, ultimo, remuneracaoanterior;
    QString chave;
    int termo = 0, codigofgts = 0;
};
// Saves the values that differ from the stored ones (the three salaries together), in one write; the
// columns saved, in order ("ressda", "resrma", "reschi", "resthq", "rescfr"), empty when nothing differs.
QStringList salvarreimpressao(int empresa, int funcionario, const ValoresDaReimpressao& impressos,
                              const ValoresDaReimpressao& gravados);
// Saves the three salaries when any differs from the stored ones; true when saved.
bool salvarsalarios(int empresa, int funcionario, const ValoresDaReimpressao& impressos,
                    const ValoresDaReimpressao& gravados);

// The conference of a normal termination prints its kind-1 copy: a copy without the net pay gets it from
// the earnings row, with value 0, once. True when it was created.
bool garantirliquidodacopia(int empresa, int funcionario, const QDate& mes);

// The reprint's F2: the three last salaries (months `mes` - 2, - 1 and `mes`, the worker's calculation
// month) as the kind-1 FGTS earnings of each month, the listed items apart, plus its dmespm; saved into
// the worker's row in one write and returned in that order.
QList<Money> atualizarultimossalarios(int empresa, int funcionario, const QDate& mes);
// The reprint's F3: the previous month's remuneration (the earnings 9003 of kind 1 of `mes` - 1 minus
// its items 5012, 5038 and 5051), saved into the worker's row and returned.
Money atualizarremuneracaoanterior(int empresa, int funcionario, const QDate& mes);

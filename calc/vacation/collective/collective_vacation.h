#pragma once
#include "calc/vacation/vacation_routine.h"
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dataset;

// The collective vacation: the workers due for vacation are selected into calcfe, then one enjoyment
// (start, end, sold days, payment date, options) is applied to all of them in one run. The run never
// asks per worker: each refusal or remark becomes a numbered line of the log errofe, the worker is
// skipped or calculated, and the run goes on. Both tables are per connection.

// ---- Selection ----

// The refusals of the current candidate row of sp_selecaoferias (dm->empresas gives the establishment),
// in the order the checks run; empty when he may be selected. The first is the message shown by ">".
QStringList recusasdocandidato(const Dataset& candidato, int empresa, const QDate& competencia);
// Writes the current candidate into calcfe (update or insert: one row per worker, the latest). Throws.
void gravarofuncionario(const Dataset& candidato);
// ">>>": every candidate from the first that passes the checks is written, without a word; the list
// returns to its first row. Returns how many were written. Throws.
int selecionartodos(Dataset& candidatos, int empresa, const QDate& competencia);
// Removes one worker, or every worker of an establishment, from the selection. Throws.
void retirarfuncionario(int empresa, int funcionario);
void retirartodos(int empresa);
// Empties this connection's selection (the form's closing). Throws.
void limparselecao();
// Opens the candidates: establishment, competence and the account prefix of a cost centre ("" for all).
void abrircandidatos(Dataset& candidatos, int empresa, const QDate& competencia, const QString& conta);

// ---- The run ----

// The fields of the calculation form.
struct OpcoesDaColetiva {
    QDate inicio;
    QDate fim;
    QDate fimretorno; // vfunfgi
    QDate pagamento;
    int abono = 0;
    int adiantamento = 0;   // vfundt: 0 "Não Antecipar", 1 "Antecipar"
    int dobro = 1;          // vfunfd: 0 "Não Pagar", 1 "Pagar"
    int imprimirmedias = 1; // 0 "Não Imprimir", 1 "Imprimir"
    int imprimirdata = 0;   // 0 "Imprimir", 1 "Não Imprimir"
    int novoperiodo = 0;    // hidden "SIM"/"NÃO"
    Money mediaferias;
    Money mediadecimo;
};

// The form's checks before a run, in order: the message and the field that gets the focus, or an empty
// message when the run may go on. A negative number of sold days becomes 0.
struct VerificacaoDaColetiva {
    QString mensagem;
    QString foco;
};
VerificacaoDaColetiva verificaropcoes(OpcoesDaColetiva& opcoes, const QDate& competencia);
// Enjoyment plus sold days above 30: the run asks first.
bool excedetrintadias(const OpcoesDaColetiva& opcoes);

// The date assistance of the form: leaving the start proposes the payment date (the Friday before a
// weekend two days earlier) and the end (start + 29 - sold days).
QDate pagamentoproposto(const QDate& inicio);
QDate fimproposto(const QDate& inicio, int abono);

// Opens dm2->funcionarios on the selected workers (calcfe with the worker registry), in name order.
void abrirselecionados();
// Opens dm2->cferias on the acquisition period of the current selected worker.
void abrirperiododoselecionado(int empresa);

// Opens dm2->calculos on the current selected worker's vacation items of the month his period was
// calculated in (cfrmac1 or cfrmac2 of dm2->cferias by the selected row's period).
void abrircalculosdoselecionado();

struct ResultadoDaColetiva {
    int calculados = 0;
    int ignorados = 0; // refused or failed
    int linhas = 0;    // log lines written
};

// The run over every row of dm2->funcionarios (abrirselecionados), with dm->empresas on the
// establishment, in one write transaction committed at the end: what the checks read of every worker is
// read once before the first, each worker's statements are his own savepoint's, and a failure undoes
// that worker alone and is logged as "Erro no Cálculo das Férias: " + the error. The selected row moves
// through the workers without signalling and rests on the first afterwards. The routine is
// mediasdeferias unless another is given (the tests').
ResultadoDaColetiva calcularcoletivas(const OpcoesDaColetiva& opcoes,
                                      const std::function<void(const EntradasDasFerias&)>& rotina = {});

// ---- Un-calculation ----

// Whether "DESCALCULAR FÉRIAS (COLABORADOR SELECIONADO)" is enabled for the selected row and its
// acquisition period; no value when the item keeps the state it had.
std::optional<bool> descalculohabilitado(int funsfe, const QDate& funmac, int periodo, const QDate& cfrmac1,
                                         const QDate& cfrmac2, const QDate& competencia);
// Un-calculates the current worker of dm2->funcionarios (acquisition period in dm2->cferias) in one
// write transaction; false when nothing was calculated in the competence or later. Throws DatabaseError
// after the rollback.
bool descalcularcoletiva();

namespace sqlcoletivas {
QString candidatos();         // :emp, :mac, :adm, :cta
QString selecionados();       // calcfe with fun
QString periodo();            // :emp, :cod, :ipa -> one row of fer with both enjoyments
QString periodosdaselecao();  // :emp -> the same for every selected worker (selemp, selcod)
QString gravarselecionado();  // update or insert into calcfe
QString limparlog();          // "delete from errofe "
QString gravarlog();          // insert into errofe
QString lerlog();             // "select * from errofe order by errseq "
QString outrosperiodosdaselecao(); // every period of each selected worker, latest first
QString leiturasdaselecao();  // :ini, :fin, :mac, :ano, :adi -> calc_leiturasdacoletiva
QString dadosdasferias();     // :emp, :cod, :mac, :atu -> the month's values the routine takes
QString gravarcoletiva();     // the selected row's applied values and the dff row of a calculated worker
} // namespace sqlcoletivas

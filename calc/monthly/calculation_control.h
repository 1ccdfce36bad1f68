#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>

class Connection;
class Dataset;

// The rules of the calculation control form (Tfcalculo): its worker list, the checks before a worker is
// calculated, the runs over one worker, every listed worker and every establishment, and its deletions.
// The payroll rules run in the database (CALCULONORMAL, SP_EXCLUSAOINDIVIDUAL); these routines prepare
// the worker, send the procedures their inputs and own the transactions. They work on dm->zco and read
// the current values (empresaatual, competenciaatual, tipodecalculo).

// True while every listed worker or every establishment is calculated: the per-worker refusals are silent.
extern bool calculandotodos;
// The kind (funtfu) of the worker selected in a calculation form.
extern int tipotrabalhadorselecionado;

// The caption of the form for a kind (1, 2, 5, 6, 7); before it is shown the form carries
// legendainicialdocalculo.
QString legendadocalculo(int tipo);
inline const char* const legendainicialdocalculo = "   LANÇAMENTOS E CALCULOS";

// The worker list's filters: the cost centre chosen (kept between openings), the registration range and
// the public-servant regime (one rebuild each).
struct FiltrosDaLista {
    int centroselecionado = 0;
    QString contaselecionada;
    QString imatric;
    QString fmatric;
    int faixaderegistros = 0; // 0 none, 1 effective, 2 commissioned, 3 elected, 4 retired
};

// How a row of the form's grids is written.
enum class CorDaLinha { Normal, Cinza, Vermelho, Verde, Marinho };
// The worker list: in kind 7 a worker whose complementary termination was calculated (resmrc filled) in
// red; in kind 1 a calculated worker (funsit 1) in condition 82 or less in grey; condition 83 in red.
CorDaLinha cordofuncionario(int tipo, int condicao, int funsit, const QDate& resmrc);
// The item grid: the totals of earnings (9003), of deductions (9004) and the net pay (9005) in bold
// green, red and navy; other items as usual.
CorDaLinha cordoitem(int calpro);

// The columns that head every worker-list query.
QString camposfuncionarios();
// The worker list of a kind with its filter (:emp, :mac or :afa, :adm, :cta, :imat, :fmat as it needs).
QString sqlfuncionarios(int tipo, const FiltrosDaLista& filtros);
// Rebuilds and opens the list of the establishment for the competence.
void abrirfuncionarios(Dataset& funcionarios, int tipo, const FiltrosDaLista& filtros, int empresa,
                       const QDate& competencia);
// The calculated items of a worker, month and kind (:emp, :cod, :mac, :esp).
QString sqlitensdocalculo();

// What the checks before a worker read from the establishment's other tables: the workers with a
// teaching contract, with a maternity leave of 120 days ending by the end of the competence without its
// return, with a vacation enjoyed in the competence, and with the competence's vacation calculated. A run
// over all reads them for every worker at once, in one statement before the run (nothing a run writes
// changes them for a worker not yet visited); one worker's checks read his alone (funcionario above 0).
struct VerificacaoDaExecucao {
    QSet<int> comcontrato;
    QSet<int> maternidadesemretorno;
    QSet<int> feriasnomes;
    QSet<int> feriascalculadas;
};
VerificacaoDaExecucao verificacaodaexecucao(int empresa, const QDate& competencia, int funcionario = 0);
// Its statement (:emp, :mac, :dfi the competence's last day, and :cod for one worker): rows of (tipo 1..4
// in the order above, cod).
QString sqlverificacaodaexecucao(bool umfuncionario);

// The checks before the current worker of the list is calculated for the month and kind; true means
// "calculate". Refusals are messages (silent during runs over all, except the teacher's); a vacation month
// without its vacation calculation clears the month's result and, outside runs over all, commits. The
// worker's monthly data is always loaded last (carregardadosmensais). Throws DatabaseError. Given the
// run's `execucao`, the checks read it instead of their worker's rows, and the month's row is refreshed
// but not opened in dm2->dados (the run opens the last worker's once it ends).
bool verificacaoinicial(Dataset& funcionarios, const QDate& mes, int esp,
                        const VerificacaoDaExecucao* execucao = nullptr);
// The cost-centre, position and salary control for the current worker of the list, offered to workers of
// kinds 0, 7 and 8 only; true when it was opened (the caller then refreshes its list).
bool abrircontrolececasa(const Dataset& funcionarios);

// CALCULONORMAL with (empresaatual, worker, month, kind); no commit.
void calculomensal(int funcionario, const QDate& mes, int esp);
// SP_EXCLUSAOINDIVIDUAL with (empresaatual, worker, month, kind); no commit.
void exclusaoindividual(int funcionario, const QDate& mes, int esp);

// A run over many workers: when it began and ended and how many workers it visited.
struct ExecucaoDoCalculo {
    QDateTime inicio;
    QDateTime fim;
    int contador = 0;
};
// The summary shown after a run: start, end, workers (five digits), time and workers per second (the
// counter itself when the run took less than one second).
QString resumodocalculo(const ExecucaoDoCalculo& execucao);
// Workers per second: counter / whole seconds to four decimals, or the counter under one second.
Money funcionariosporsegundo(const ExecucaoDoCalculo& execucao);

// The progress shown during a run: the worker's name (and the establishment's in the run over all).
using ProgressoDoCalculo = std::function<void(const QString& texto)>;
QString textodoprogresso(const QString& funcionario);
QString textodoprogressoempresa(const QString& empresa, const QString& funcionario);

// Every listed worker in one transaction, committed once at the end; a failure rolls everything back and
// is thrown on. Kind 2 without calcularadmitidos skips (but counts) workers admitted on or after the
// competence. Sets calculandotodos while it runs.
ExecucaoDoCalculo calculartodos(Dataset& funcionarios, int esp, bool calcularadmitidos,
                                const ProgressoDoCalculo& progresso);

// Every establishment of dm->empresas: each becomes the current one (carregarempresa), its list is rebuilt
// by `abrirlista`, and its workers are calculated and committed; a failure loses only the establishment
// in progress and is thrown on. Establishments without workers are skipped.
ExecucaoDoCalculo calcularempresas(Dataset& empresas, Dataset& funcionarios, int esp, bool calcularadmitidos,
                                   const std::function<void()>& abrirlista, const ProgressoDoCalculo& progresso);

// Whether the worker's condition stops a deletion: above 82, or 82 with a leaving month not after the
// competence.
bool condicaoimpedeexclusao(int condicao, const QDate& resafa, const QDate& competencia);

// Deletions of kinds 1 and 2 (kind 2 takes the month's payroll too) of one worker, and of every listed
// worker (those whose condition stops it are skipped). No commit.
void excluircalculo(int funcionario, int tipo);
void excluirtodososcalculos(Dataset& funcionarios, int tipo);

// Deletion of one worker's 13th-salary instalment (kind 5 takes the second one too).
enum class ExclusaoDoDecimo { Excluido, PagoAntes, SemTotal };
ExclusaoDoDecimo excluirdecimo(int funcionario, int tipo);
// Every listed worker with a calculated instalment and a condition that allows it.
void excluirtodososdecimos(Dataset& funcionarios, int tipo);

// Every typed entry of the establishment, competence and kind. No commit.
void excluirdigitacao(int tipo);

// The averages (med) of a worker for the kind: :emp, :cod, :mac (the month), :cal (the kind of average,
// funesp, but for kinds 4 and 7), :esp.
QString sqlmediasdocalculo(int tipo);
// The kind of average of the selected worker's composition: 2 for the monthly payroll in December, else 1.
int especiedamediadocalculo(int tipo, const QDate& competencia);

// The statements of the routines above, for them and for the tests.
namespace sqlcalculo {
QString excluircal(int tipo, bool todos);
QString excluirbases(int tipo, bool todos);
QString excluirmedias(int tipo);
QString desmarcarcalculo(); // funtat=2, funsit=0
QString decimopagoantes(int tipo);
QString totaldodecimo(int tipo);
QString excluircaldecimo(int tipo);
QString excluirbasesdecimo(int tipo);
QString excluirmediasdecimo(int tipo);
QString limpardecimo(int tipo, bool todos);
QString excluirdigitacao();
} // namespace sqlcalculo

#pragma once
#include "calc/engine/calculated_items.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Dataset;

// The financial record of past months typed by hand (Tfficha): items written straight into the month's
// calculation (cal) of one worker and kind, or taken out of it, with the 13th-salary year control (dte)
// and the month's provision flag kept in step. The database totals the calculation (sp_gravarcalculos,
// sp_gravarrelatorio). None of these routines commits: the form runs each action in one write
// transaction, and a DatabaseError reaches it.

inline const char* const mesnaoanterior = "Permitido Apenas Para Competências Anteriores ao Mês em Cálculo";
inline const char* const semdadosdomes = "É Necessário Preencher os Dados do Mês na Ficha Financeira Automática";
inline const char* const codigointernomsg = "Código Interno do Sistema";
inline const char* const liquidonegativo = "Líquido Negativo, Não É Possível Excluir";

// The months both financial-record prompts take: only those before the competence that was current
// when the prompt opened.
std::optional<Refusal> verificarmesanterior(const QDate& mes, const QDate& competenciasalva);

// While it lives, the chosen past month is competenciaatual (and the database context follows it); the
// saved competence comes back when it goes, on every way out of the scope, an exception included.
class CompetenciaDaFicha {
public:
    CompetenciaDaFicha(const QDate& mes, const QDate& competenciasalva);
    ~CompetenciaDaFicha();
    CompetenciaDaFicha(const CompetenciaDaFicha&) = delete;
    CompetenciaDaFicha& operator=(const CompetenciaDaFicha&) = delete;

private:
    QDate salva_;
};

// The kinds of the "Cálculo" lists (0 monthly, 1 advance, 2 vacation, 3 and 4 the 13th-salary instalments).
int especiedoindice(int indice);

// Codes above 9002 are the calculation's own, but for a few bases and amounts that may be typed.
bool codigointerno(int item);

// The worker's cost centre, its name and account in the month's data (dme).
struct CentroDoMes {
    QString nome;
    int centro = 0;
    QString nomecentro;
    QString conta;
};
std::optional<CentroDoMes> centrodomes(int funcionario, const QDate& mes);

// The date checks of a worker against the month: admission after the month, a transfer or dismissal
// before it (the dates in the program's format).
std::optional<Refusal> verificardatasdaficha(const QDate& funadm, int funcon, int funftr, const QDate& fundtr,
                                             const QDate& resafa, const QDate& mes);
// The same, read from the registry row of the worker.
std::optional<Refusal> verificardatasdotrabalhador(int funcionario, const QDate& mes);

// dm2->funcionarios on the worker's registry row and dm2->dados on his month's data.
void abrirtrabalhadordaficha(int funcionario, const QDate& mes);
// "GERAR VERBAS PARA GRRF" applies to the monthly calculation of a worker whose termination is in
// progress (condition 83) for causes 1, 6, 7 or 8 with the dismissal in the month.
bool grrfpermitida(int funcon, int rescau, const QDate& resafa, const QDate& mes, int especie);

// One item typed on the entry line.
struct LancamentoDaFicha {
    int funcionario = 0;
    int item = 0;
    int centro = 0;
    int especie = 1;
    QString nomedaverba;
    QString referencia;
    Money dias;
    Money horas;
    Money valor;
    Money percentual;
};
// The refusals of "Gravar", in the form's order, each naming the field that takes the focus.
std::optional<Refusal> verificarlancamento(const LancamentoDaFicha& lancamento, const QDate& mes);
// Writes the item (its value reduced by what the item and centre already hold, which `lancamento.valor`
// then shows), creating the total rows when the calculation has none, then the totals, the provision
// flag and the 13th-salary control.
void gravarlancamentodaficha(LancamentoDaFicha& lancamento, const QDate& mes);
// The worker's typed entries of the monthly calculation with a value, as entry lines on his registry
// cost centre, for the kind given.
QList<LancamentoDaFicha> digitadosdaficha(int funcionario, int especie, const QDate& mes);

// The item write of the financial record: type 4, the worker's values from his registry row and the
// month's data.
ValoresDoTrabalhador valoresdaficha(int funcionario, const QDate& mes);
void gravaritemdaficha(int funcionario, int item, int centro, const QString& referencia, Money valor, Money horas,
                       Money quantidade, Money percentual, int especie, const QString& nomedaverba, const QDate& mes);

// A row of the item list.
struct ItemDaFicha {
    int item = 0;
    int centro = 0;
    QString referencia;
    Money valor;
};
// Taking out one item: an internal code, or an earning that would leave the net pay negative, is refused.
std::optional<Refusal> verificarexclusao(int funcionario, int especie, const ItemDaFicha& item, const QDate& mes);
// The item reversed and, when it is at 0 or below, its own row deleted (no other row); totals, provision
// flag and 13th-salary control follow.
void excluirverbadaficha(int funcionario, int especie, const ItemDaFicha& item, const QDate& mes);
// Every row of the calculation, the totals included; the 13th-salary control emptied for the kind.
void excluirtodasdaficha(int funcionario, int especie, const QDate& mes);
// The month's entries and items of the kind (with the termination for the monthly calculation) moved to
// the worker's cost centre of the month.
void trocarcentrodaficha(int funcionario, int especie, const QDate& mes, const CentroDoMes& centro);

// GRRF items. An FGTS base of the month's monthly calculation (incidence 1, 2 for 2 to 4, 5 or 6):
// earnings less deductions, never below 0.
Money buscabasefgts(int funcionario, const QDate& mes, int incidencia);
// The FGTS and GRRF items of the month reversed and their rows deleted.
void excluirverbasfgts(int funcionario, const QDate& mes);
// The removal above, then the deposits on each FGTS base, the 40% fines for causes 1 and 8, their total
// (5026) and the net pay (5014). dm2->funcionarios and dm2->dados stand on the worker
// (abrirtrabalhadordaficha).
void gerarverbasgrrf(int funcionario, const QDate& mes);
// The FGTS balance of the fine ("Saldo do Fgts Não Informado" for 0).
std::optional<Refusal> verificarsaldofgts(Money saldo);
void gravarsaldofgts(int funcionario, Money saldo);

// The statements, for the routines and the tests.
namespace sqlficha {
QString dadosdomes();     // :emp, :cod, :mac -> funnom, funpcc, centro, functa
QString pesquisa();       // :emp, :mac -> the month's workers up to condition 95
QString registro();       // :emp, :cod -> the worker's registry row
QString mensal();         // :emp, :cod, :mac -> the month's data row
QString datas();          // :emp, :cod -> funadm, funcon, resafa, funftr, fundtr
QString itens();          // :emp, :cod, :mac, :esp -> the calculation's items
QString verba();          // :emp, :cod -> pronom, propct
QString centro();         // :emp, :cod -> pccnom
QString nivel();          // :emp, :cod -> pccniv
QString indices();        // :mac -> indmac
QString relatorio();      // sp_gravarrelatorio (:emp, :mac, :cod, :esp, :cnd)
QString provisao();       // :emp, :cod, :mac
} // namespace sqlficha

#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

#include <optional>

class Dataset;

// The rules of the entries ("lançamentos") typed for a calculation: the pay items a worker may receive,
// the checks of the manual entries form (Tfdigimen) and of the batch entries (Tfdigilot), and the one
// statement that writes an entry into dig. The questions of the checks go through the message service;
// a "no" to one of them is a refusal without a message (only the focus moves).

// One entry as typed.
struct Lancamento {
    int codigo = 0;
    QString descricao;
    int centro = 0;
    QString nomecentro;
    int meses = 0;
    QString referencia;
    Money horas;
    Money dias; // days or quantity
    Money percentual;
    Money valor;
    int prosal = 0;
};

// Who the entry is for: the calculation kind, the worker's kind (funtfu) and condition (funcon).
struct ContextoDoLancamento {
    int tipo = 1;
    int tipotrabalhador = 0;
    int condicao = 0;
};

// The entry panel of the manual and of the batch entries form, one table for both: the item code and its
// description, the cost centre and its name, the months, the manual reference and the four amounts.
// The batch form's code is read-only and its widgets are named vprocod, vdiginc, vdigref, vdigpct,
// vdigqtd, vdighrs, vdigval (the manual form's procod, diginc, digref, digpct, digqtd, dighrs, digval);
// both name the description nomedoprovento, the cost centre vpcccod and its name nomedocentro.
RecordFields camposdolancamento(bool lote);
// The entry as the panel shows it (read after checkTyped found nothing to refuse).
Lancamento lancamentodigitado(const RecordValues& valores, bool lote);

// Leaving the description typed over the item's name (pronom): the question "Confirma a Troca da
// Descrição da Verba"; false (keep the item's name) when the answer is No.
bool manterdescricao(const QString& digitada, const QString& pronom);

// The entry month chosen in the month dialog (Tfdigcomp): a month before the competence is refused, the
// focus going to `campo`.
std::optional<Refusal> verificarmesdigitacao(const QDate& mes, const QDate& competencia, const QString& campo);

// The batch form's worker search: an answer that starts with a digit is looked for as the worker's code,
// any other as his name (both from their start, in upper case). The message when none is found, else
// empty (the list then stands on the worker).
QString localizarfuncionariodolote(Dataset& funcionarios, const QString& resposta);

// The cost centre an entry of the list's current worker starts with: his own (funpcc, centro), or the
// one of his monthly row of `mes` when there is one. Throws DatabaseError.
struct CentroDoLancamento {
    int codigo = 0;
    QString nome;
};
CentroDoLancamento centrodofuncionario(const Dataset& funcionarios, const QDate& mes);

// A cost centre of the plan (planocentro) as an entry takes it: its name and level; nothing when the plan
// has no such code. Throws DatabaseError.
struct CentroDoPlano {
    QString nome;
    int nivel = 0;
};
std::optional<CentroDoPlano> centrodoplano(int codigo);
// Entries go to cost centres of the plan's last level (niveiscentro): a centre of a level above it is
// refused, the focus staying on `campo`.
std::optional<Refusal> verificarniveldocentro(int nivel, const QString& campo);

// The pay items the calculation control form lists for a worker (:emp = the employer), by his condition
// and kind; funfgd tells a director with FGTS.
QString sqlproventosdocalculo(int condicao, int tipotrabalhador, int funfgd);

// Whether the worker's termination keeps his entries out of the form: condition above 82, or 82 with a
// leaving date in the competence month (kinds 4 and 7 may go on).
bool desligamentoimpedelancamento(int condicao, const QDate& resafa, const QDate& competencia, int tipo);

// Codes above 9000 are the system's own, except 9002 for a worker in condition 82 or 83.
bool codigointerno(int codigo, int condicao);
// Whether the worker's kind may receive the code (leaving the code field of the manual entries form).
bool codigodisponivel(int tipotrabalhador, int codigo);

// The checks of the manual entries form's save, in their order; they may ask questions and they clear
// the quantities that do not go with the one typed. Nothing means the entry may be written.
std::optional<Refusal> verificarlancamento(Lancamento& l, const ContextoDoLancamento& c);
// The checks of the batch form's save for the current worker.
std::optional<Refusal> verificarlancamentolote(Lancamento& l, const ContextoDoLancamento& c);
// The checks of the posting to every listed worker (the selected worker's kind given).
std::optional<Refusal> verificarlancamentotodos(Lancamento& l, const ContextoDoLancamento& c);

// Writes the entry of a worker, month and kind (update or insert by its key). No commit.
void gravarlancamento(const Lancamento& l, int empresa, int funcionario, const QDate& mes, int tipo);
// Writes the entry for every worker of the list below condition 83, each in his own cost centre
// (funpcc, centro); returns how many were written. No commit.
int gravarlancamentotodos(const Lancamento& l, Dataset& funcionarios, int empresa, const QDate& mes, int tipo);
// Deletes one entry. No commit.
void excluirlancamento(int empresa, int funcionario, const QDate& mes, int tipo, int codigo, int centro);

namespace sqllancamento {
QString gravar();  // :emp, :mac, :cod, :esp, :pro, :pcc, :nom, :cta, :npc, :ref, :inc, :hrs, :qtd, :pct, :val, :sal
QString excluir(); // :emp, :cod, :mac, :esp, :pro, :pcc
QString lancamentos(); // :emp, :cod, :mac, :esp -> the worker's entries
} // namespace sqllancamento

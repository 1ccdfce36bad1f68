#pragma once
#include "frame/data/money.h"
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

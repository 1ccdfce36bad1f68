#pragma once
#include <QDate>
#include <QString>

class Connection;

// The worker list's statements and rules (Tfseltrab), apart from its widgets. The writes leave the
// commit to the caller (gravarnobanco).

// The two lists of the worker list: the active workers of one kind, and the dismissed workers of the
// establishment (every kind).
enum class ListaDeTrabalhadores { Ativos = 0, Desligados = 1 };

// The list's caption for a kind of worker (0 to 8); empty for any other kind, which keeps the form's own.
QString legendadotipo(int tipotrabalhador);

// The list's statement: :emp the employer, :cod the establishment and, for the active list, :mac the
// competence and :tfu the kind of worker.
QString sqltrabalhadores(ListaDeTrabalhadores lista);

// Conditions (funcon) drawn in red in the list: termination in progress, complementary termination and
// dismissed.
bool condicaoemvermelho(int funcon);

// The list F2 shows from the current row: the dismissed list from an active worker (condition 83 or
// below), otherwise (no row, or a dismissed worker) the active list.
ListaDeTrabalhadores listaaoinverter(bool temlinha, int funcon);

// Whether a command on the worker first asks the question of a termination in progress.
bool emdesligamento(int funcon);
// The question asked then: Yes goes on to the worker's data.
QString perguntadesligamento();

// Why the worker cannot be altered (condition 7, transfer mark 1, or no right); empty when it can.
QString recusaalterar(int funcon, int funftr, bool podealterarfuncionario, const QString& loginusuario);
// Why the worker cannot be deleted (termination, transfer); empty when it can.
QString recusaexcluir(int funcon, int funftr);
// Why the teacher contracts do not open: a list of another kind than teachers (7); empty when they do.
QString recusacontratos(int tipotrabalhador);
// Why the own-regime benefits do not open: not a public servant (8) of an own regime (funrpp 1), or one
// who does not receive benefits (bprpps 1); empty when they do.
QString recusabeneficios(int tipotrabalhador, int funrpp, int bprpps);
// Why the termination data does not open: a condition of 82 or below; empty when it does.
QString recusadesligamento(int funcon);
// Why the worker cannot be rectified; empty when it can.
QString recusaretificar(bool temlinha, int enviado, int funcon);

// The logical deletion: the row stays with ativo 9 (only while it is 1) and funtat 1.
void excluirtrabalhador(Connection& conexao, int empregador, int empresa, int funcod);

// Whether the worker has an open rectification (ativo 1).
bool temretificacaoaberta(Connection& conexao, int empregador, int funcod);
// Whether the worker's admission rectification (S-2200 / S-2300, cadastro 39) is still queued unsent.
bool retificacaonafila(Connection& conexao, int empregador, int funcod);
// Cancels the worker's open rectification.
void cancelarretificacao(Connection& conexao, int empregador, int funcod);
// Opens a rectification of the worker in the competence.
void gravarretificacao(Connection& conexao, int empregador, const QDate& competencia, int funcod,
                       const QString& cateso);

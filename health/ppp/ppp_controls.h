#pragma once
#include <QDate>
#include <QList>
#include <QString>

class Connection;

// The PPP controls: the list of the establishment's employees and teachers and the periodic exams
// scheduled for all of them at once.

// The list's statement (:emp): mode 1 the current workers (condition up to 89), 0 the complementary
// terminations and the dismissed (95, 99); employees (kind 0) and teachers (7) only, by name.
QString sqlfuncionariosppp(int modo);

// A row drawn in red: out of the payroll, or in termination, complementary termination or dismissed.
bool linhaemvermelho(int funafp, int funcon);

// "Confirma Atualizar Periódicos Com Vencimentos em MARÇO/2026", two line breaks and
// "PARA TODOS OS FUNCIONÁRIOS?".
QString perguntaperiodicosdetodos(const QDate& competencia);
// "Confirma Atualizar Exames Com Vencimentos em MARÇO/2026" (one worker's exams).
QString perguntaperiodicosdotrabalhador(const QDate& competencia);

// The database's scheduling of a worker's periodic exams due in the competence.
void vencimentoexames(Connection& conexao, int estabelecimento, const QDate& competencia, int funcod);

// One listed worker for the run of all.
struct TrabalhadorListado {
    int funcod = 0;
    int funcon = 0;
};
// Schedules the exams of every listed worker whose condition is 80 or less (inside the caller's one
// transaction); returns how many workers were run.
int cadastrarperiodicos(Connection& conexao, int estabelecimento, const QDate& competencia,
                        const QList<TrabalhadorListado>& trabalhadores);

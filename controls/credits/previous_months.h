#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The salary, condition and payroll status of a worker's past monthly snapshots (table dme): a range of
// months corrected, the months without a snapshot filled in from one that has it, and months marked as
// dismissed switched back to active.

QStringList condicoesnovas();      // list "condicao", positions 0 to 9
QStringList condicoesanteriores(); // list "condicaoanterior"
// The condition code written for a position of the lists: 0 to 6, 82, 83, 99.
int codigodacondicao(int posicao);
// The position of the current list for a condition code, and of the new list (0 "ATIVO" for any code
// above 6); the new list cannot be changed for the codes 8 and 9.
int posicaoanterior(int codigo);
int posicaonova(int codigo);
bool condicaoalteravel(int codigo);
// Directors, casual workers, self-employed, self-employed carriers and interns have their payroll status
// corrected with the rest.
bool statusalteravel(int funtfu);

// The refusals of a range, in their order (one at most).
Refusals recusaperiodo(const QDate& inicial, const QDate& final, const QDate& competencia);
// "Confirma Alterar os Dados de 01/2024 a 02/2024".
QString perguntaperiodo(const QDate& inicial, const QDate& final);

struct CorrecaoMeses {
    int empresa = 0;
    int codigo = 0;
    int funtfu = 0;
    QDate inicial, final;
    Money salarioanterior, salario;
    int condicao = 0;      // the position of the new condition
    int status = 0;        // the position of "statusatual": 0 INATIVO, 1 ATIVO
    QString login;
};
// Writes the range in one transaction: every snapshot from the first to the last month, and one tce row
// when the salary changed (its level and table read from the first month's snapshot).
void gravarmesesanteriores(Connection& conexao, const CorrecaoMeses& c);

// The condition a copied or switched month takes: dismissed (99, "DESLIGADO") when the worker's
// condition is above 82 and the month starts after his dismissal date; otherwise active (0, "ATIVO").
struct CondicaoDoMes {
    int codigo = 0;
    QString texto;
};
CondicaoDoMes condicaodomes(int funcon, const QDate& resafa, const QDate& mes);

// Fills the months from the admission month to the competence that have no snapshot with a copy of the
// snapshot of `origem`, each month committed on its own; months that already have one stay as they are.
// Returns the months written.
int inserircompetencias(Connection& conexao, int emp, int cod, int funcon, const QDate& resafa, const QDate& admissao,
                        const QDate& origem, const QDate& competencia);
// Switches every month of the worker in condition 99 to the condition of condicaodomes, each on its own.
int atualizardesligados(Connection& conexao, int emp, int cod, int funcon, const QDate& resafa);

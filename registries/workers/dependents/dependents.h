#pragma once
#include "frame/forms/record_fields.h"

#include <QDate>

class Connection;

// A worker's dependents (table fde, key establishment, worker, number): the income-tax and
// family-allowance choices, the kinship for the calculation and the eSocial kind. A dependent is never
// removed: a deletion marks it ativo 9. The writes leave the commit to the caller.

// The fields of the edit area, in the form's order; the hidden medical-plan group apart.
const RecordFields& camposdependente();
const RecordFields& camposplanodependente();

QString sqltrabalhadordependentes(); // :emp, :cod, :fun -> funnom, funcon, resant, funpis, funadm
QString sqldependentes();            // :cod, :fun -> the current dependents, by name

// The number of a new dependent: the highest of every row of the worker, deleted ones included, plus
// one, so that a new dependent never takes over the row of a deleted one.
int proximodependente(Connection& conexao, int empresa, int funcionario);

// The values a new dependent starts with: income tax, family allowance and the medical plan
// considered, every other list on its first item, the plan values 0.
RecordValues dependentenovo();

struct ChaveDependente {
    int empregador = 0;
    int empresa = 0;
    int funcionario = 0;
    int numero = 0;
};
// Writes the dependent as current, with the competence of the save and the worker's NIS and admission
// date: a new one (`lido` empty) whole; one the form read, only in the fields typed differently and
// only over the row as read (RowChanged when another user changed or deleted it meanwhile: nothing
// written). Run it inside the save's write transaction, before its other statements.
void gravardependente(Connection& conexao, const ChaveDependente& chave, const QDate& mes, const QString& funpis,
                      const QDate& funadm, const RecordValues& digitado, const LoadedRecord& lido = {});
// Marks the current dependent deleted (ativo 9).
void excluirdependente(Connection& conexao, int empresa, int funcionario, int numero);

#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <functional>

class Connection;

// The health-plan operators of an employer (table opp): fields, checks and the write, which leaves the
// commit to the caller.

const RecordFields& camposoperadora();
// The name of the employer's pay item; empty when the employer has none of that code.
QString nomedoprovento(Connection& conexao, int empregador, int codigo);
// The checks of the save, in order, with the names of the pay items found put into `digitado`
// ("oppnpr", "oppnpv", "oppnpt"; an item 2 or 3 of 0 or less gets an empty name).
Refusals verificaroperadora(Connection& conexao, int empregador, RecordValues& digitado);
// Writes the operator (a new one, `novo`, is inserted) with the CNPJ root of the current establishment.
void gravaroperadora(Connection& conexao, int empregador, int codigo, const QString& raizcnpj, bool novo,
                     const LoadedRecord& lido, const RecordValues& digitado);
void excluiroperadora(Connection& conexao, int empregador, int codigo);

QString sqloperadoras(); // :emp
QString sqloperadora();  // :emp, :cod

#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

class Connection;

// The types of functional occurrence of an establishment (table oco). A type recorded for a worker
// (table foc) cannot be deleted. The writes leave the commit to the caller.

const RecordFields& camposocorrencia();
Refusals verificarocorrencia(const RecordValues& digitado);
// Updates the type when the establishment has its code, else inserts it.
void gravarocorrencia(Connection& conexao, int empresa, int codigo, const RecordValues& digitado);
// The refusal of deleting a type recorded for a worker of the establishment.
Refusals verificarexclusaoocorrencia(Connection& conexao, int empresa, int codigo);
void excluirocorrencia(Connection& conexao, int empresa, int codigo);

QString sqlocorrencias(); // :emp

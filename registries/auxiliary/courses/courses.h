#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

class Connection;

// The training courses of an establishment (table crs). A course taken by a worker (table fcu) cannot be
// deleted. The writes leave the commit to the caller.

const RecordFields& camposcurso();
Refusals verificarcurso(const RecordValues& digitado);
// Updates the course when the establishment has its code, else inserts it.
void gravarcurso(Connection& conexao, int empresa, int codigo, const RecordValues& digitado);
// The refusal of deleting a course taken by a worker of the establishment.
Refusals verificarexclusaocurso(Connection& conexao, int empresa, int codigo);
void excluircurso(Connection& conexao, int empresa, int codigo);

QString sqlcursos(); // :emp

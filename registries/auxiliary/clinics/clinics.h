#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

class Connection;

// Clinics (table clinicas), shared by every employer, and the exams each performs (table ecl):
// fields, checks and writes, which leave the commit to the caller.

const RecordFields& camposclinica();
// The checks of the save, in order: the name; a CNPJ, when typed, by its check digits.
Refusals verificarclinica(const RecordValues& digitado);
// A new clinic is inserted with its code; one read before is written where the typed values changed.
void gravarclinica(Connection& conexao, int codigo, bool novo, const LoadedRecord& lido, const RecordValues& digitado);

// Links the exam to the clinic with its description; false, writing nothing, when it is linked already.
bool vincularexame(Connection& conexao, int clinica, int exame, const QString& descricao);
void desvincularexame(Connection& conexao, int clinica, int exame);
void desvinculartodos(Connection& conexao, int clinica);

QString sqlclinicas();         // every clinic by name
QString sqlclinica();          // :cod
QString sqlexamesdaclinica();  // :cli

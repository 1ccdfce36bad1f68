#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

class Connection;

// Doctors (table medicos), common to the whole database and keyed by their CRM: fields, checks and
// the write, which leaves the commit to the caller.

// The editor's fields; the CRM first (not editable when changing a doctor). The hidden area codes are
// not among them: a save keeps what the row holds.
const RecordFields& camposmedico();
// The checks of the save, in order; a new doctor may not take the CRM of one already registered.
Refusals verificarmedico(Connection& conexao, bool novo, const RecordValues& digitado);
// A new doctor is inserted; one read before is written where the typed values changed.
void gravarmedico(Connection& conexao, bool novo, const LoadedRecord& lido, const RecordValues& digitado);

QString sqlmedicos(); // every doctor by name
QString sqlmedico();  // :cod

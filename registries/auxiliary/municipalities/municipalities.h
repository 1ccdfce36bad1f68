#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

class Connection;

// The municipalities with their IBGE code (table cmu): statements, checks and writes (the commit is the
// caller's).

QString sqlmunicipios();
// The states the form's state field takes (empty, the 27 units, EX and FN).
const QStringList& ufsdomunicipio();

Refusal verificarmunicipio(const QString& uf, qlonglong codigo, const QString& nome);
// Inserts the municipality, or replaces name and state of the one with that code.
// The stored columns a save of a municipality read before compares and writes.
const RecordFields& camposmunicipio();
// A municipality read before (`lido`, from camposmunicipio(), of the same code) gets only the fields typed
// differently, and only over the row as read (RowChanged when another user changed or deleted it:
// nothing written); a new code is written whole.
void gravarmunicipio(Connection& conexao, qlonglong codigo, const QString& nome, const QString& uf,
                     const LoadedRecord& lido = {});
void excluirmunicipio(Connection& conexao, qlonglong codigo);

#pragma once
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
void gravarmunicipio(Connection& conexao, qlonglong codigo, const QString& nome, const QString& uf);
void excluirmunicipio(Connection& conexao, qlonglong codigo);

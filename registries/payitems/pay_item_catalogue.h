#pragma once
#include <QString>

#include <functional>

class Connection;

// The catalogue of the system's pay items: one "UPDATE PRO SET" statement per item, kept in table
// procatalogo, that gives the items of every employer (the template employer 0 included) their
// original names and switches. Items outside the catalogue (the users' own) are never touched.

// The catalogue script, the statements in code order separated by an empty line.
QString catalogoverbas(Connection& conexao);

// Runs the catalogue with the trigger tr_proesocial inactive: the trigger is switched off and committed,
// the script runs (through `executarscript`, on the same connection) and is committed once, and the
// trigger is switched on again and committed. A failure of the script rolls its changes back, the
// trigger is made active again all the same, and the failure is thrown on (DatabaseError).
void regravarcatalogo(Connection& conexao, const std::function<void()>& executarscript);

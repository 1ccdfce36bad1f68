#pragma once
#include <QString>

#include <functional>

class Connection;

// The catalogue of the system's pay items: one "UPDATE PRO SET" statement per item, kept in table
// procatalogo, that gives the items of every employer (the template employer 0 included) their
// original names and switches. Items outside the catalogue (the users' own) are never touched.

// The catalogue script, the statements in code order separated by an empty line.
QString catalogoverbas(Connection& conexao);

// Runs the catalogue (through `executarscript`, on the same connection) and commits it once; its own
// updates queue no change of a sent item to eSocial: the connection tells the trigger tr_proesocial so while
// the script runs (a variable of its session), and the trigger stays active for every other
// workstation. A failure of the script rolls its changes back and is thrown on (DatabaseError).
void regravarcatalogo(Connection& conexao, const std::function<void()>& executarscript);

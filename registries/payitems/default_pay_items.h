#pragma once
#include "frame/data/connection.h"

#include <QString>
#include <QStringList>

// The names of the accounting export layout's 23 default rows, by position.
const QStringList& camposleiautecontabil();
// The block that writes them for an establishment (parameters :emp and :cod).
QString sqlleiautecontabilpadrao();

// Gives the employer every pay item of the template employer 0 that it lacks (codes 1 to 1000, 2001
// to 2999 and 4001 to 9999), and the establishment the default accounting layout when it has fewer
// than 23 rows; commits on the connection. Shows the wait window meanwhile. Errors rise to the caller.
void criarproventospadrao(Connection& conexao, int empregador, int estabelecimento);
// The same on dm->zco.
void criarproventospadrao(int empregador, int estabelecimento);

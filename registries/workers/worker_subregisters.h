#pragma once
#include <QString>

class Connection;

// What the sub-registers of a worker share, apart from their widgets.

// The worker's name for a sub-register's caption: the row of the employer, establishment and code
// (only a live one, ativo 1, unless `qualquer`); empty when there is none.
QString nomedotrabalhador(Connection& conexao, int empregador, int empresa, int funcod, bool qualquer = false);

// Marks one event of a worker's history table deleted or removed (ativo 9): the row of the table keyed
// by employer, establishment, worker and sequencia (bprp, ipap, atosfun).
void marcarexcluido(Connection& conexao, const QString& tabela, int empregador, int empresa, int funcod,
                    int sequencia);

#pragma once

class Connection;

// The calculation sequence of an employer (table scm): the order in which the calculation runs its
// items. Positions up to 500 hold the pay items (codes up to 5000); from 501 on come the rest,
// beginning with the item at 501. Position 9999 parks a row during a swap.

namespace sequenciacalculo {
inline constexpr int primeiradasegundazona = 501;
inline constexpr int estacionamento = 9999;
inline constexpr int ultimoprovento = 5000; // codes above it are the calculation's own items
} // namespace sequenciacalculo

// Moves the item at `posicao` one place up or down, keeping both zones whole, and commits. Returns the
// position the list goes to afterwards (the moved item's new place), or 0 when nothing moved (the item
// is first or last). A failure rolls the connection back and is thrown on (DatabaseError).
int moververbasequencia(Connection& conexao, int empregador, int posicao, bool subir);

// Rewrites the employer's sequence in the standard order (recodificarscm), commits.
void recodificarsequencia(Connection& conexao, int empregador);
// Renumbers the employer's sequence keeping its order (renumerarscm), commits.
void renumerarsequencia(Connection& conexao, int empregador);

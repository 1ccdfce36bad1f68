#pragma once
#include <QList>
#include <QString>

class Connection;

// The pay items billed to each service taker of an establishment (table fto), which its invoice lists.
// The writes leave the commit to the caller.

namespace sqlfto {
// The takers: the plan's last-level cost centres of a taker kind (:emp the plan, :niv its last level).
QString tomadores();
// The employer's active pay items (:emp); with the social contribution 9047 only while `com9047`.
QString verbas(bool com9047);
// The items of a taker (:emp, :tom).
QString faturadas();
} // namespace sqlfto

// Adds the item to the taker when it does not bill it yet, with the item's name; true when added.
bool inserirverbadotomador(Connection& conexao, int empresa, int tomador, int procod, const QString& pronom);
// The same for each of the takers; the number added.
int inserirverbaparatodos(Connection& conexao, int empresa, const QList<int>& tomadores, int procod,
                          const QString& pronom);
// Removes the item from the taker, or (tomador 0) from every taker of the establishment, listed or not.
void excluirverbadotomador(Connection& conexao, int empresa, int tomador, int procod);

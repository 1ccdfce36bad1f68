#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The leave days of a termination month and the leave months of a period, for the complementary
// termination. The database counts them (calc_diasdomes, calc_mesesafastados), as the monthly
// calculation and the termination count them: the worker's two latest active leaves (table faf), the
// most recent first. The worker is the current one of dm2->funcionarios in the current establishment;
// a DatabaseError reaches the caller.

// Splits the leave days of month m (first day) into the days paid by social security, by the employer
// (the first 15 days of a sickness or accident leave) and maternity days; an open leave lasts to the
// month after the competence.
void diasdeafastamento(Money& diasafastado, Money& afastamentodomes, Money& diasmaternidade, const QDate& m);

// The months from inicio to fim covered by a leave, per cause: 4 maternity, 2 work accident, 5 sickness,
// 3 military service, 6 without rights (a sickness or accident leave from its 15th day). The worker
// argument is the current worker's code.
void mesesafastadosporcausa(int funcionario, int& maternidade, int& acidente, const QDate& inicio, const QDate& fim,
                            int& doenca, int& militar, int& semdireito);

namespace sqlafastamentos {
QString diasdomes();  // :emp, :cod, :mac, :cmp -> diasafastado, afastamentodomes, diasmaternidade
QString mesesdoperiodo(); // :emp, :cod, :ini, :fim -> acidente, militar, maternidade, doenca, semdireito
} // namespace sqlafastamentos

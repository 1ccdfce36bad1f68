#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>

// The sums the pay-item routines of the engine read: the calculated values of one item of the current
// worker (dm2->funcionarios) over a range of months. A worker in complementary termination (funcon 95)
// keeps his items in rco at the competence, so his sums read rco at the competence whatever months they
// are given. A contribution or tax base (9011 to 9049, the dependants' deduction 9048 apart) is not a row
// the engine writes: the database answers it from the items written so far (calc_base), month by month.
// They reuse dm->sqlquery1; a DatabaseError reaches the caller.

// Total of calval of the item and kind from the first to the last month; 0 when nothing matches.
void totalnoperiodo(int especie, int item, Money& total, const QDate& mesinicial, const QDate& mesfinal);
// The same restricted to one enjoyment period of a vacation (its number and acquisition-period start);
// for condition 95 without the period.
void totalnoperiodoferias(int especie, int item, int periodo, const QDate& mesinicial, const QDate& mesfinal,
                          const QDate& inicioperiodo, Money& total);

// True for the items whose total the database computes as a base.
bool itemdebase(int item);

namespace sqltotais {
// :emp, :cod, :mei, :mef, :pro, :esp (and :per, :ipa with the period) -> total
QString totalnoperiodo(bool complementar, bool comperiodo);
QString base(); // calc_base (:emp, :cod, :mac, :esp, :pro) -> valor
} // namespace sqltotais

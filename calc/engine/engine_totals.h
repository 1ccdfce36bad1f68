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

// The worker's unhealthy-work premium of the month and kind (calc_valorinsalubridade): funpin % of the
// minimum wage, the month's salary, the union floor of his level or base 9034, by funmob; rounded to cents.
void valorinsalubridade(Money& premio, int especie, const QDate& mes);
// The dangerous-work premium when the establishment averages it by percentage (empppe 1): funper % of the
// month's salary dmespm (dm2->dados), rounded to cents; otherwise 0.
void valorpericulosidade(Money& premio);
// How many days an item of the monthly payroll (kind 1) stands for: each calculated row counts its
// quantity, else its hours over the daily hours, else its value over the daily salary of the month.
void quantidadeemdias(Money& dias, int empresa, int funcionario, const QDate& mes, int item);

// True for the items whose total the database computes as a base.
bool itemdebase(int item);

namespace sqltotais {
// :emp, :cod, :mei, :mef, :pro, :esp (and :per, :ipa with the period) -> total
QString totalnoperiodo(bool complementar, bool comperiodo);
QString insalubridade(); // calc_valorinsalubridade (:emp, :cod, :mac, :esp, :per, :ipa, :con, :cmp) -> premio
QString base(); // calc_base (:emp, :cod, :mac, :esp, :pro, :per, :ipa, :con, :cmp) -> valor
QString mediapericulosidade(); // :cod -> empppe
QString itemdomes();           // :emp, :cod, :mac, :pro -> the item's rows of kind 1
QString jornadadomes();        // :emp, :cod, :mac -> dmehpd, dmespd
} // namespace sqltotais

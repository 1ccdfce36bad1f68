#pragma once
// The payment calendar: per employer, month and kind of calculation, the day it is paid (table calend).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;
class Dataset;

// The calendar's kinds, the item index of its radio group: 0 monthly, 1 fortnightly advance, 2 and 3 the
// first and second 13th-salary instalments.
const QStringList& calculosdocalendario();
// 0 "Dentro do Mês (Competência)", 1 "5º Dia Útil   (Regime de Caixa)".
const QStringList& opcoesdocalendario();

// The suggested payment day of a month: monthly, the month's last day (option 0) or the 5th of the next
// month (option 1); fortnightly advance, the 15th (option 0) or the 20th (option 1); a day falling on a
// weekend moves back to the Friday before. The 13th-salary instalments have no suggestion (the date
// typed stays).
std::optional<QDate> datasugerida(int calculo, int opcao, const QDate& mes);

// The calendar of an employer, newest month first, with the month's and the kind's names.
void abrircalendario(Dataset& q, int empregador);

// The employers a save writes: the current one, or every active employer.
QList<int> empregadoresdocalendario(Connection& c, bool todos, int empregadoratual);

// Writes the day for each employer (update or insert by employer, month and kind), inside the caller's
// write transaction.
void gravarcalendario(Connection& c, const QList<int>& empregadores, const QDate& mes, int calculo,
                      const QDate& datapag);

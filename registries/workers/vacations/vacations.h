#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// A worker's vacation acquisition periods (table fer, key establishment, worker, first day of the
// period): each with up to two enjoyments, each enjoyment with its cash allowance (abono, at most 10
// days), enjoyment plus abono at most 30 days. The vacation calculation writes the calculated columns of
// the same rows; these routines never do. Every change of a period marks the worker's month to be
// recalculated (dme.provok 0). The writes leave the commit to the caller.

const RecordFields& camposferias();
// The fields of the acquisition period and of the second enjoyment, which the form enables apart.
const QStringList& camposdoperiodo();
const QStringList& camposdosegundogozo();

QString sqltrabalhadorferias(); // :emp, :cod, :fun -> funnom, funadm, functa, funcon, resant, funsfe
// :emp, :cod -> the periods, the newest first, each with the absences of the monthly payroll that cut it,
// as the vacation counts them (calc_faltasdoperiodo): the days (faltasdias) and the hours typed (faltashoras).
QString sqlferias();

// The state list's item of a stored fersta (0 pending, 1 enjoyed, any other lost) and the value an
// item stores (item 2 "PERDIDA" is 9).
int itemdasituacao(int fersta);
int situacaodoitem(int item);

// The last day of an acquisition period that starts on `inicio`: the day before a year from it expires
// (from 29/02/2024: 28/02/2025, the next period starting on 01/03/2025).
QDate fimdoperiodo(const QDate& inicio);
// The days of an enjoyment counted inclusively.
int diasdegozo(const QDate& inicio, const QDate& fim);

// The values of a save as written: an empty end of the period made from its start, an enjoyment
// without start emptied (the second with the first), a negative abono as 0.
RecordValues ferias(const RecordValues& digitado);

// The checks of a save on the values ferias() gives, in order, for the worker's admission and the
// competence: the first refusal, naming its field.
Refusals verificarferias(const RecordValues& v, const QDate& funadm, const QDate& competencia);
// The field checks on leaving the first and the second enjoyment's end (empty when it may go on).
Refusals verificarprimeirogozo(const RecordValues& v);
Refusals verificarsegundogozo(const RecordValues& v);
// The field check on leaving the period's start.
Refusals verificarinicio(const QDate& inicio, const QDate& funadm, const QDate& competencia);

// Writes the period (update or insert by establishment, worker and start) with the worker's cost centre
// and marks the month to be recalculated. The period the form read (`lido`, the same start) gets only
// the fields typed differently, and only over the row as read (RowChanged when another user changed
// or removed it meanwhile: nothing written).
void gravarferias(Connection& conexao, int empresa, int funcionario, const QString& functa, const QDate& mes,
                  const RecordValues& v, const LoadedRecord& lido = {});
// Whether a monthly vacation item (9) was calculated within the months given.
bool gozocalculado(Connection& conexao, int empresa, int funcionario, const QDate& inicio, const QDate& fim);
// Clears the start of the first (1) or second (2) enjoyment and marks the month.
void limpargozo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, int gozo,
                const QString& functa, const QDate& mes);
// Closes the period without enjoyment; the month is marked when `marcarmes`.
void baixarperiodo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, bool marcarmes,
                   const QDate& mes);
// Whether a period of the worker starts on that day.
bool periodoexiste(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo);
// Marks the period lost by hand (fersta 9, perdaf 1) and marks the month.
void marcarperdido(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, const QDate& mes);
// Deletes the period and marks the month.
void excluirperiodo(Connection& conexao, int empresa, int funcionario, const QDate& inicioperiodo, const QDate& mes);

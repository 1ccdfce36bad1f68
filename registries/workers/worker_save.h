#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;
class Dataset;

// Saving the first tab of the worker registry form: its checks in order (with the questions they ask
// through the message service), and the statements that write the worker row, or in month-snapshot
// mode the worker's snapshot of the month.

// What the save knows besides the typed values: the opening and the row as it was loaded.
struct FichaDoTrabalhador {
    int empregador = 0;
    int empresa = 0;
    int funcionario = 0;  // the code shown (0 until a new worker is saved)
    int selecionado = 0;  // the code the form was opened with (0 for a new worker)
    int tipotrabalhador = 0;
    bool mensal = false;  // month-snapshot mode
    QDate competencia;
    bool teclaescape = false; // the last key pressed was Esc or the Up arrow
    // The loaded row (nothing for a new worker).
    QDate funadm;
    QDate funmac;
    QDate funcad;
    int funcon = 0;
    int funftr = 0;
    int resant = 0;
    Money funpen;
    int funbpe = 0;
    int funape = 0;
    int funpdc = 0;
    int funpfc = 0;
    int funcom = 0;
    Money funvco;
    int funcat = 1; // the SEFIP category as stored (1 "Empregado" for a new worker)
    // The row as the tab being saved showed it: a save writes only what was typed differently, over
    // the row as read (RowChanged when another user changed it meanwhile).
    LoadedRecord lido;
};

// The outcome of the checks: go on or not, the field that takes the focus, and whether a worker whose
// termination is in progress goes back to his previous condition with the save.
struct VerificacaoDaFicha {
    bool proximo = true;
    QString campo;
    bool desfazerdesligamento = false;
};

// The salary level and table typed or chosen: true when they need choosing again (a table name without
// a level and table, or a level and table that do not exist). A name emptied, or a level or table
// missing, clears all four; found ones refresh the names and the salary from the table.
bool testartabela(Connection& connection, int empresa, RecordValues& valores);

// A worker whose termination is in progress (stored condition 83) asks, with No as the default, whether
// to go on, the termination to be calculated again. True to go on. Month-snapshot mode asks nothing.
bool verificardesligamento(const FichaDoTrabalhador& ficha);

// The worker's SEFIP category (funcat: the FGTS rate, SEFIP's record 30 and the guides read it) as the
// eSocial category determines it: 07 the apprentice (FGTS 2 %, Lei 8.036/1990 art. 15 § 7), 06 the
// domestic worker, 04 the fixed-term contract of Lei 9.601/1998, 02 the casual worker, 05 and 11 the
// director with and without FGTS, 13 the self-employed, 15 the self-employed carrier, 01 the other
// employees; any other category (public agents, cooperative members, interns) keeps `atual` (the stored
// one; 1 for a new worker).
int categoriadasefip(const QString& cateso, int atual);

// The whole months between two dates (months of 30.4375 days), as the age at admission is counted.
int mesesentre(const QDate& de, const QDate& ate);

// The first tab's checks and corrections, in order; each failed check shows its message; a question
// answered No stops the checks. Corrections (a director's salary table dropped, the trial periods, the
// category switches, the name cleaned, the registration proposed) are made in `valores`.
VerificacaoDaFicha verificardadosbasicos(Connection& connection, const FichaDoTrabalhador& ficha,
                                         RecordValues& valores);

// Writes the first tab (after the checks and the question) inside the caller's transaction: the
// worker row, or in month-snapshot mode the month's snapshot and its refresh by sp_tabeladme, then the
// termination undone when asked. A new worker (or snapshot) is inserted whole; one read before
// (ficha.lido) gets only the columns typed differently, and only if nobody changed the row since it
// was read (RowChanged otherwise, nothing written). Returns the worker's code (a new one from
// GEN_ULTIMOFUN_ID).
int gravardadosbasicos(Connection& connection, const FichaDoTrabalhador& ficha, const RecordValues& valores,
                       bool desfazer);

// The columns the first tab writes, in the statement's order (the key and funtat apart).
const QStringList& colunasdadosbasicos();
// The same columns as fields of the save: the tab's stored fields, the state of the work card as its
// index, and the columns the form derives (fundef, funtfu, funcad). What the first tab read of the
// row is loadedRecord(camposgravadosdadosbasicos(), row).
const RecordFields& camposgravadosdadosbasicos();

namespace sqltrabalhador {
// The worker row the form loads (from dme in month-snapshot mode) with the names of its codes:
// :emp, :cod, :fun (and :mac).
QString ficha(bool mensal);
QString gravardadosbasicos();   // update or insert into fun ... returning (funcod)
QString gravarinstantaneo();    // update or insert into dme ... matching the month
QString tabeladme();            // execute procedure sp_tabeladme, 64 parameters
QString empregoanterior(bool pornis); // :emp, :cod, :piscpf -> funcod, funnom, funcao
QString nivel();                // :emp, :cod, :tab -> nivdes, tabdes, tabsal
} // namespace sqltrabalhador

#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>

class Connection;

// The establishment's banks and agencies (table ban) and its own current accounts at them (table cco):
// statements, checks and writes (the commit is the caller's).

QString sqlbancos();        // :emp
QString sqlcontascorrentes(); // :emp, :cod (the bank's code)

// The bank number as stored: three digits with zeros on the left ("1" is "001"); empty stays empty.
QString numerodobanco(const QString& digitado);

// A bank as the form types it.
struct Banco {
    int bancod = 0; // 0: a new bank
    QString bannum, bannom, bancmp, agenum, agenom, agecid, ageest, banide, banraz;
};
const RecordFields& camposbanco();
Banco bancodosvalores(const RecordValues& valores);

// The save's checks, in order (the first stops it).
Refusal verificarbanco(const Banco& banco);
// A row of any establishment with the number (its name proposed on leaving the number); empty when none.
QString nomedobanco(Connection& conexao, const QString& bannum);

// Writes the bank and returns its code (a new one from GEN_BANCOS_ID); renames the banks of that number
// in the establishments the user may open (all of them for the supervisor) and copies the reason into
// this bank's current accounts. A bank the form read (`lido`) gets only the fields typed differently,
// and only over the row as read (RowChanged when another user changed it meanwhile: nothing written).
int gravarbanco(Connection& conexao, int empresa, const Banco& banco, const LoadedRecord& lido = {});
// The name of a worker of the establishment paid through the bank; empty when none.
QString funcionariodobanco(Connection& conexao, int empresa, int bancod);
// The refusal of deleting a bank used by the worker named.
QString recusadaexclusaodobanco(const QString& funcionario);
void excluirbanco(Connection& conexao, int empresa, int bancod);

// A current account of the establishment at a bank.
struct ContaCorrente {
    QString banc_c, banide, banedo, bancgc;
};
Refusal verificarcontacorrente(const ContaCorrente& conta);
// The columns of an account its user types (the number is its key), as its save compares them.
const RecordFields& camposcontacorrente();
// Writes the account with the bank's data (the bank's number in three digits). The account read before
// (`lido`, from camposcontacorrente() and banc_c, of the same number) gets only the fields typed
// differently, and only over the row as read (RowChanged when another user changed or deleted it:
// nothing written); the bank's reason is copied in either way.
void gravarcontacorrente(Connection& conexao, int empresa, int bancod, const ContaCorrente& conta,
                         const LoadedRecord& lido = {});
void excluircontacorrente(Connection& conexao, int empresa, int bancod, const QString& banc_c);

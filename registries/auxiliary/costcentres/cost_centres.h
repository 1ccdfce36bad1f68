#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>

class Connection;

// Cost-centre plans (table cc0) and their account trees (table pcc): the statements of the tree and of
// the plan editor, the plan's checks and the writes. The writes leave the commit to the caller
// (gravarnobanco / runWrite).

// The plans, by name.
QString sqlplanos();
// The accounts of a plan (:emp), active or deactivated (:afp), with the SEFIP kind number in `tipo` for
// the accounts of the last level (:niv, the current establishment's levels).
QString sqlcontas();

// The plan editor's checks of name and mask, in order; the first refusal stops the save.
Refusal verificarplano(const QString& nome, const QString& mascara);
// Number of levels of a mask: 1 + the number of ".".
int niveisdamascara(const QString& mascara);

// A new plan's code (GEN_CC0COD_ID).
int novoplano(Connection& conexao);
// Writes the plan (cc0pco equal to the code; the levels are the database's, from the mask).
// The stored columns a save of a plan read before compares and writes.
const RecordFields& camposplano();
// A plan read before (`lido`, from camposplano()) gets only the fields typed differently, and only over
// the row as read (RowChanged when another user changed or deleted it: nothing written).
void gravarplano(Connection& conexao, int codigo, const QString& nome, const QString& mascara,
                 const LoadedRecord& lido = {});
// Whether the plan already has accounts (its mask can no longer change).
bool planocomcontas(Connection& conexao, int plano);
// Whether an establishment (of an employer) uses the plan.
bool planoemuso(Connection& conexao, int plano);
// Deletes the plan with its accounts and their further addresses.
void excluirplano(Connection& conexao, int plano);

// The name of the plan's account generator, from its code alone: "GEN_CC0" + code + "_ID".
QString geradordoplano(int plano);

// Whether the account `conta` or any account below it is used: the plan is some establishment's and a
// worker's monthly row of the plan has an account that is it or starts with it + ".".
bool contaemuso(Connection& conexao, int plano, const QString& conta);
// Marks deleted (ativo 9) the account and every account of the plan below it (code starting with the
// account's code + "."); 1.1 takes 1.1.x, never 1.10.
void excluirconta(Connection& conexao, int plano, const QString& conta);
// Whether an active worker (condition up to 83) of any establishment using the plan is on the account.
bool contacomfuncionariosativos(Connection& conexao, int plano, int pcccod);
// Activates (1) or deactivates (0) an account.
void ativarconta(Connection& conexao, int plano, int pcccod, int afp);

// The refusal of deactivating an account of level `nivel` when the establishment's plan has
// `niveiscentro` levels (only the last level deactivates); empty when allowed.
QString recusadadesativacao(int nivel, int niveiscentro);

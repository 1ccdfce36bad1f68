#pragma once
#include "frame/forms/record_fields.h"

#include <QString>

class Connection;

// The further addresses of a service taker (table pccend, per plan and account) and its additional
// information (table pcchis, per establishment and account). The writes leave the commit to the caller.

// The addresses of the account (:emp the plan, :cod the account), with the postal code written
// 99999-999 in `cep`.
QString sqlenderecos();
// The editors of an address.
const RecordFields& camposendereco();

// Writes an address: a new one (`sequencia` 0) takes a sequence from GEN_PCCEND_ID and returns it; an
// existing one keeps its sequence. The main address (sequence 0 of a row read) is never written: the
// form refuses it before. An address read before (`lido`) gets only the fields typed differently, and
// only over the row as read (RowChanged when another user changed or deleted it: nothing written).
int gravarendereco(Connection& conexao, int plano, int pcccod, int sequencia, const RecordValues& valores,
                   const LoadedRecord& lido = {});
// The refusal of changing (alterar) or deleting an address of that sequence; empty when allowed.
QString recusadoendereco(int sequencia, bool exclusao);
void excluirendereco(Connection& conexao, int plano, int pcccod, int sequencia);

// The additional text of the account in the establishment, its row created (empty) when missing.
QString informacaodotomador(Connection& conexao, int empresa, int pcccod);
// Creates the establishment's row of the account when missing; true when it did.
bool criarinformacao(Connection& conexao, int empresa, int pcccod);
void gravarinformacao(Connection& conexao, int empresa, int pcccod, const QString& texto);

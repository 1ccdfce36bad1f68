#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// Personnel acts of an employer (table atos) and their kinds (table tipoatos). Kinds 1 to 37 are the
// range reserved for eSocial: not changed nor deleted here. Deletions mark `ativo` 9. The writes leave
// the commit to the caller.

inline constexpr int kUltimoTipoReservado = 37;

QString sqltiposdeatos(); // active kinds by code
QString sqlatos();        // :emp, active acts by date, with the kind's description
QString sqlpesquisatipos(); // every kind, for the picker

// A kind of the reserved range cannot be changed nor deleted.
Refusals verificartiporeservado(int codigo);
// The kind's description with its leading blanks removed; empty is refused.
Refusals verificartipo(const QString& descricao);
// The stored columns of a kind and of an act, as their saves write them (what a change reads first).
const RecordFields& campostipo();
const RecordFields& camposato();
// Writes the kind (code 0: a new one from GEN_TIPOATOS_ID) and returns its code. A kind read before
// (`lido`, from campostipo()) gets only a description typed differently, and only over the row as read
// (RowChanged when another user changed or deleted it meanwhile: nothing written).
int gravartipo(Connection& conexao, int codigo, const QString& descricao, const LoadedRecord& lido = {});
void excluirtipo(Connection& conexao, int codigo);

struct AtoDePessoal {
    int sequencia = 0; // 0: a new act
    QDate data;
    QString datadigitada; // the date field's text
    int tipo = 0;
    QString numero;
};
// The checks of the save, in order: date, kind, number, and no other live act of the employer with the
// number.
Refusals verificarato(Connection& conexao, int empregador, const AtoDePessoal& ato);
// Writes the act and returns its sequence. A new act with the number of a deleted act takes that act
// over, which becomes active again. An act read before (`lido`, from camposato()) gets only the fields
// typed differently, and only over the row as read (RowChanged otherwise: nothing written).
int gravarato(Connection& conexao, int empregador, const AtoDePessoal& ato, const LoadedRecord& lido = {});
void excluirato(Connection& conexao, int empregador, int sequencia);

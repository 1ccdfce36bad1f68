#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>

class Connection;

// The medical certificate of a work-accident communication (table catate): one row per communication,
// which every save rewrites. The writes run in the caller's WriteTransaction.

inline const QString kCidDeGrupo = "o código Selecionado Pertence a um Grupo\n\nInforme Código Refente a Doença";
inline const QString kCidInexistente = "O Código da Doença Informado Não Foi Localizado";

// The entry area's fields; the descriptions of the nature of the injury and of the disease are only shown.
const RecordFields& camposdoatestadodacat();

// The certificates of a communication (:emp establishment, :cod worker, :cat communication) with the
// descriptions of the disease (`ciddsc`) and of the nature of the injury (`cdldsc`).
QString sqlatestadosdacat();

// The disease of a CID code: its description and level (0 or less a group); false when the table lacks it.
bool doencadocid(Connection& conexao, const QString& cid, QString* descricao, int* nivel);

// The save's checks, in order: unit, date, hour, then a typed disease code (known, not a group).
Refusals verificaratestadodacat(Connection& conexao, const RecordValues& valores);

// Writes the communication's certificate (the one row it has, whatever its number); a number of 0 draws
// a new one from GEN_CATATE_ID. Returns the number written.
int gravaratestadodacat(Connection& conexao, int estabelecimento, int funcod, int catcod, int tipoco, int ateseq,
                        const RecordValues& valores);
void excluiratestadodacat(Connection& conexao, int estabelecimento, int funcod, int catcod, int tipoco, int ateseq);

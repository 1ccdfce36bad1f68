#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

class Connection;

// The details of one work-accident communication (table cat), written over the row the communication
// list registered. The writes run in the caller's WriteTransaction.

const QStringList& tiposdecat();          // "Inicial", "Reabertura", "Comunicação de Óbito"
const QStringList& tiposdolocal();        // "Estabelecimento do empregador no Brasil" .. "Outros"
const QStringList& lateralidades();       // "Não Aplicável", "Esquerda", "Direita", "Ambas"

// The editor's fields, screen row by screen row; the descriptions beside the codes are not stored.
const RecordFields& camposdacomunicacao();
// The columns taken from the initial communication by a reopening or a death communication that has
// neither origin date nor origin number yet (the descriptions of its option codes included).
const QStringList& colunascopiadasdainicial();

// The communication with the descriptions of its situation, part of the body, agent, kind of accident
// and country (:emp, :cod, :fun, :cat, :tpo).
QString sqlcomunicacao();
// The initial communication (kind 0) of a CAT number, with the descriptions of its option codes
// (:emp, :cod, :fun, :num, :tpo).
QString sqlcomunicacaoinicial();

// Reads the communication into `valores` (false when the row is missing); a reopening or a death
// communication without origin date and number takes the initial communication's data, origin date
// and origin number.
bool lercomunicacao(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod,
                    int tipoco, RecordValues& valores);

// Which option-list picker a refusal asks to open: "pca", "sga", "aca"; empty for none.
struct RecusaDaComunicacao {
    Refusals recusas;
    QString pesquisa;
};
// The save's checks, in order: accident date, municipality (filled, then known), part of the body,
// situation, agent (each filled and in its list). A found option refreshes its description in `valores`.
RecusaDaComunicacao verificarcomunicacao(Connection& conexao, RecordValues& valores);

// Writes the details over the communication's row: each list's position and, where the table keeps it,
// its text; the date of death only when there was one, "Emissão (Origem)" null when empty; the worker's
// name and his work-card and identity-card issue dates from the registry.
void gravarcomunicacao(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod,
                       int tipoco, const QString& funnom, const RecordValues& valores);

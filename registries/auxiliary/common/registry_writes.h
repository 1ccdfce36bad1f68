#pragma once
#include "frame/forms/record_fields.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

class Connection;
class Dataset;

// Writes one row of a small registry from its field table. A new row is inserted with its key columns
// and the `extras` columns; a row read before is written as the form read it (updateRecord): only
// the typed changes, with the extras, and only over the row as read (RowChanged otherwise). Every
// parameter is named after its column; `ligar` binds the key's and the extras'. Run it inside the
// save's write transaction.
void gravarlinha(Connection& conexao, const QString& tabela, const RecordFields& campos,
                 const QStringList& chave, const QStringList& extras, bool novo, const LoadedRecord& lido,
                 const RecordValues& digitado, const std::function<void(Dataset&)>& ligar);

// Whether the statement finds a row (parameters bound by `ligar`).
bool existelinha(Connection& conexao, const QString& sql, const std::function<void(Dataset&)>& ligar);

// The named parameters of one statement: {{"emp", empresa}, {"cod", codigo}}.
using Parametros = std::initializer_list<std::pair<const char*, QVariant>>;
// Whether the statement finds a row.
bool existelinha(Connection& conexao, const QString& sql, Parametros parametros);
// Runs one statement that returns no rows (an update, insert or delete).
void executar(Connection& conexao, const QString& sql, Parametros parametros);

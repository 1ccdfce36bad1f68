#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Dataset;

// The copy of a table's rows under other key values, over sp_criartabela: the database lists the
// table's other columns, and one insert-select names the keys and those columns.

// The table's columns other than `chaves` (at most six), separated by commas, as sp_criartabela gives them.
QString camposdatabela(Connection& conexao, const QString& tabela, const QStringList& chaves);

// "insert into <tabela> (<chaves>, <campos>) select <valores>, <campos> from <tabela> where <onde>":
// every row that `onde` selects, copied with the key values `valores` (parameters such as ":emp2, :cod2"),
// which `ligar` binds with those of `onde`. Returns the rows copied. Runs in the caller's transaction.
int copiarlinhas(Connection& conexao, const QString& tabela, const QStringList& chaves, const QString& valores,
                 const QString& onde, const std::function<void(Dataset&)>& ligar);

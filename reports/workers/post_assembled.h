#pragma once
#include "frame/data/data_grid.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QString>

#include <optional>

class Connection;
class Dataset;

// The post-assembled reports: statements the users keep by name and run for the establishment and a month.

// A statement is run only when it is one query: a SELECT or a WITH, alone (a closing ";" allowed);
// anything else is refused with "Somente Consultas (SELECT) São Permitidas", unrun.
std::optional<QString> recusadaconsulta(const QString& sql);

// The seconds a user's statement may run before it is cancelled.
constexpr int kLimiteDaConsulta = 60;

// Runs the user's statement on `conexao` (a connection of its own) in a read-only, read-committed
// transaction, ":emp" bound to `empresa` and ":mac" to `mes` when the text holds them; after `limite`
// seconds the server is asked to cancel it. The rows stay in `montagem` and the transaction is ended.
// Throws DatabaseError: a refused statement, a failing one, a write the transaction refuses, and a
// cancelled one ("Consulta Cancelada: o Tempo Limite de N Segundos Foi Excedido").
void executarconsulta(Connection& conexao, Dataset& montagem, const QString& sql, int empresa, const QDate& mes,
                      int limite = kLimiteDaConsulta);

// Writes a report: a new one (codigo 0) takes the next code. Throws DatabaseError.
void gravarrelatoriomontado(Connection& conexao, int codigo, const QString& nome, const QString& texto);
void excluirrelatoriomontado(Connection& conexao, int codigo);

// Whether a result's text goes to the spreadsheet as a number: a text with "," or "0"; not an empty one, one
// with a capital letter, a blank, "-", "/" or ":".
bool numeronaplanilha(const QString& texto);
// The result in a spreadsheet: row 1 the grid's titles, a row per result row from row 2 in the grid's
// columns; numbers (not under a title with "COD" or "CPF") as amounts, codes and CPFs as text of eleven
// digits' format, the rest as text. A number that does not read as one ("12.345") goes as text. All or
// nothing; throws FileOutputError.
void gravarplanilhamontada(const QString& caminho, const Dataset& montagem, const QList<GridColumn>& colunas);

// The grid as printed (`Tfpadrao2`): every column left to right with the grid's titles and widths; a column
// whose value in the current row reads as an amount ("150,00", "0") right-aligned with ",0.00".
class Tfpadrao2 : public Tffortes {
public:
    Tfpadrao2(const Dataset& linhas, const QList<GridColumn>& colunas, const QString& titulo, bool paisagem);
};

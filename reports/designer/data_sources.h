#pragma once
#include "frame/forms/refusal.h"
#include "reports/designer/report_file.h"

#include <QList>
#include <QString>

#include <optional>

// The designer's data dictionary and the statements of its data sources. A statement is built from the
// fields picked in the dictionary; "#" stands for the current establishment, ":MAC" for the first day of
// the chosen month and ":CENTRODECUSTO" for the establishment's cost-centre plan, filled before a
// preview. A detail source linked to a master reads the rows of the master's current row through
// parameters named after the master's column aliases.

// In a namespace of its own: the names of the dictionary's routines are also those of other subsystems'.
namespace designer {

struct DictionaryTable {
    QString caption; // "FUNCIONARIOS"
    QString code;    // FUN
};

struct DictionaryField {
    QString caption; // "NOME"
    QString column;  // the column or expression behind it
};

// The six tables, in the order the dialog offers them.
const QList<DictionaryTable>& tabelasdicionario();
// The fields of a table by its caption; none for an unknown caption.
QList<DictionaryField> camposdatabela(const QString& tableCaption);
// The columns that open every new SELECT list of the table; empty when it has none.
QString colunaschave(const QString& tableCaption);
// The condition every statement of the table keeps; empty when it has none.
QString condicaobase(const QString& tableCaption);
// The condition that links a detail table to its master's current row, by their codes; empty for a pair
// that has none.
QString getRelacionamento(const QString& masterCode, const QString& detailCode);

// The table a statement reads: the word after "FROM ".
QString tabeladainstrucao(const QString& sql);
// The table caption the dialog selects for a statement: the last whose code is its table, else the first.
QString tabeladafonte(const QString& sql);
// The item a field adds to the SELECT list: its column, " AS " and its caption in double quotes.
QString itemdocampo(const DictionaryField& field);
// The positions in the table's field list of the fields that the statement holds (each caption between
// double quotes), in order.
QList<int> CamposDisponiveis(const QString& sql, const QList<DictionaryField>& fields);

// The statement with the field added, or removed when `marked` (it is in the statement).
QString alternarcampo(const QString& sql, const QString& tableCaption, const DictionaryField& field, bool marked);
// The statement of a source on the table once linked to the master whose statement is given, or to none.
QString ligarfonte(const QString& sql, const QString& tableCaption, const std::optional<QString>& masterSql);

// The name of a new data source as typed: trimmed, in upper case. Refuses a name the design already has
// and one that cannot name a component (letters, digits and "_", not starting with a digit).
struct NewSourceName {
    QString name;
    std::optional<Refusal> refusal;
};
NewSourceName nomedafonte(const QString& typed, const ReportDesign& design);
// Removes the query and its "LNK_" source; the queries and reports linked to it are left unlinked.
void removerfonte(ReportDesign& design, const QString& queryName);

} // namespace designer

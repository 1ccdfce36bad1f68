#pragma once
#include "frame/forms/refusal.h"
#include "reports/designer/report_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// The report store: the designs of the report designer kept in the database, in groups (table `reg`),
// each report (table `rel`) with its whole design file in `relarq`. Groups and reports are found by
// name, so both names are unique. A design goes between the database and the designer through a private
// temporary file. Reads and writes run on the main connection, each write in its own transaction; the
// refusals leave the store as it was. Statements that fail throw DatabaseError, a design that cannot be
// written or read ReportFileError or FileOutputError.

namespace designer {

struct GrupoDeRelatorios {
    int codigo = 0;
    QString nome;
    QStringList relatorios; // in upper case, sorted
};

// The groups by name, each with its reports.
QList<GrupoDeRelatorios> arvorederelatorios(Connection& conexao);
// The group names, in order.
QStringList gruposderelatorios(Connection& conexao);

// The most a name keeps: 29 characters for a group, 40 for a report.
inline constexpr int kTamanhoNomeGrupo = 29;
inline constexpr int kTamanhoNomeRelatorio = 40;

// Loads the stored report of that name into the design (page 1 active) and sets `nomerelatorio`. A name
// with no row, an empty design and a design that cannot be read leave the open design as it was.
std::optional<Refusal> abrirrelatorio(Connection& conexao, const QString& nome, ReportDesign& design,
                                      QString& nomerelatorio);

// Stores the design as a new report of the group under the name (both in upper case) and sets
// `nomerelatorio`; relatorioalterado is cleared once the row is written. Refused: no group, no name, a
// group that no longer exists, a name another report has, a design without pages.
std::optional<Refusal> salvarrelatorionovo(Connection& conexao, const QString& grupo, const QString& nome,
                                           ReportDesign& design, QString& nomerelatorio);

// Writes the changed design over the stored report `nomerelatorio`; a design without changes writes
// nothing. Answers whether the row was written. Refused: a design without pages, a report that is no
// longer stored.
struct GravacaoDoRelatorio {
    bool gravado = false;
    std::optional<Refusal> recusa;
};
GravacaoDoRelatorio salvarrelatorio(Connection& conexao, ReportDesign& design, const QString& nomerelatorio);

// A new group: the first 29 characters of the typed name in upper case. Refuses a name another group has.
struct NovoGrupo {
    QString nome;
    std::optional<Refusal> recusa;
};
NovoGrupo novogrupo(Connection& conexao, const QString& digitado);

// Whether a group may be deleted: one with reports is refused with their count.
std::optional<Refusal> dependentesdogrupo(Connection& conexao, const QString& nome);
// Deletes an empty group; one that holds reports (made meanwhile) is refused as above.
std::optional<Refusal> excluirgrupo(Connection& conexao, const QString& nome);
void excluirrelatorio(Connection& conexao, const QString& nome);

// Renames; a name another report (of any group) or another group has is refused, the old name stays.
std::optional<Refusal> renomearrelatorio(Connection& conexao, const QString& antigo, const QString& novo);
std::optional<Refusal> renomeargrupo(Connection& conexao, const QString& antigo, const QString& novo);

} // namespace designer

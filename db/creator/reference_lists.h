#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The public lists a payroll database is born with (the README names them and their sources): the
// legal tables by competence, the CBO occupations, the CNAE activities, the countries, the states, the
// eSocial termination reasons, the IBGE municipalities, and, given as files (none ships beside the others),
// the eSocial table of environmental risk factors (fra), the work-accident option lists (catopc: tables 13 to
// 17), the coding of work accidents (cdat: table 24) and the CID-10 (cid). Each file is known by its name.
namespace referencelists {

// The file names the creator knows, in the order their rows are written.
const QStringList& names();

// The lists of a folder: those of names() that are there (none when the folder is missing).
QStringList inFolder(const QString& folder);

// A competence whose legal table was typed in a registry is marked in table tabeladigitada, one row per
// part of the tables: the loader leaves that part of that competence as the user typed it.
namespace parte {
inline const QString inss = "ins";             // the INSS bands
inline const QString irrf = "irf";             // the income-tax bands
inline const QString reducao = "irr";          // the reduction of the income tax
inline const QString salariominimo = "indsal"; // the minimum wage (ime)
inline const QString salariofamilia = "indsf"; // the family-allowance limits and quotas (ime)
inline const QString complementoirrf = "indirf"; // the dependant deduction and simplified discount (ime)
} // namespace parte

} // namespace referencelists

// One line of a comma- or semicolon-separated file, by column name, with its line number.
struct CsvRow {
    int line = 0;
    int fields = 0, headerFields = 0; // fields on the line and in the header
    QHash<QString, QString> values;
};

// Reads a file whose first line names its columns, separated by commas or by semicolons (the one that
// gives the header the columns `required`); fields may be quoted. Throws std::runtime_error
// "<file>, linha 1: ..." when the header lacks a column.
QList<CsvRow> readCsv(const QString& file, const QStringList& required, const QString& shownName = {});

// The statements that write the lists, every file and every line checked before any statement is made:
// a file whose name is none of the lists, a header without the list's columns, or a line that does not
// read throws std::runtime_error "<file name>, linha N: <why>". `municipalitiesFile`, when given, is
// loaded in place of a municipios.csv among the files (any name, the columns of the IBGE list).
// Run in one transaction; each statement's origin ("<file name>, linha N") names it on failure.
struct ReferenceLoad {
    QStringList statements;
    QStringList origins;
    bool isEmpty() const { return statements.isEmpty(); }
};
ReferenceLoad readReferenceLists(const QStringList& files, const QString& municipalitiesFile = {});

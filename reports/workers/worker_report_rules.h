#pragma once
#include "frame/app/shared_routines.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Connection;
class Dataset;
class TableSource;

// What the worker report option forms share apart from their widgets: the centres of a level, the
// cost-centre filter of the worker statements, the walk of the centres a print covers and the texts
// their layouts print alike.

// How a worker statement takes the current centre.
enum class FiltroDoCentro {
    PorNivel,             // "and functa = :cta" on the plan's last level, "starting with" above it
    Prefixo,              // always "functa starting with :cta"
    Procedimento,         // a procedure receives the account as it is
    ProcedimentoComPadrao // a procedure receives the account followed by "%"
};

// The filter text appended to a worker statement by level (position of the "Nível" item plus one) and the
// plan's number of levels; `alias` prefixes the column ("d" gives "d.functa").
QString filtrodocentro(int nivel, int niveiscentro, const QString& alias = {});
// The value bound to :cta for the centre's account.
QString contadocentro(FiltroDoCentro forma, const QString& pcccta);


// A month as the layouts' `mesextenso` shows it: "DEZEMBRO/2026".
QString mesextensodorelatorio(const QDate& mes);
// A PIS number as printed: characters 1-2, ".", 3-7, ".", 8-10, "-", 11; empty stays empty.
QString pisdorelatorio(const QString& pis);
// A date as the worker reports print it: dd/MM/yyyy; null and the empty date 30/12/1899 blank.
QString datadorelatorio(const QDate& data);
// The same for a report row's ISO date text.
QString datadorelatorio(const QString& iso);

// One centre of a print with the worker rows its statement gave.
struct CentroImpresso {
    int pcccod = 0;
    QString pcccta;
    QString pccnom;
    std::shared_ptr<TableSource> funcionarios;
    int linhas() const;
};

// The centres of the open list a print covers (every row, or only the current one) with the rows that
// `abrir` opens in a scratch dataset for each, all their columns read. The list's cursor is left where it
// was. Throws DatabaseError.
QList<CentroImpresso> lercentrosdaimpressao(Connection& conexao, Dataset& centro, bool somenteatual,
                                            const std::function<void(Dataset& linhas, const QString& pcccta)>& abrir);

// The rows of `linhas` whose `coluna` holds `valor` (the one worker a print of the current worker keeps).
std::shared_ptr<TableSource> somenteolinha(const TableSource& linhas, const QString& coluna, const QString& valor);

// The layout's data over the centres: the top level is one row per centre (PCCCOD, PCCCTA, PCCNOM, CENTRO,
// LINHAS), its sub-level the centre's worker rows. Returns the sub-level, whose header prints only for a
// centre with rows and whose footer closes it.
ReportLevel& niveldoscentros(ReportLayout& layout, const QList<CentroImpresso>& centros);

// The centre's title of a worker layout: the centre's name, bold, on a page of its own; when `sotemlinhas`,
// only for a centre with rows.
ReportGroup& titulodocentro(ReportLayout& layout, bool sotemlinhas = true);

// A column of a worker layout: its title over the rows and the row's value as text, a date (dd/MM/yyyy, the
// empty date blank) or an amount (",0.00", right-aligned).
struct ColunaDoRelatorio {
    enum Tipo { Texto, Data, Valor };
    QString titulo;
    QString campo;
    qreal x = 0, largura = 0;
    Tipo tipo = Texto;
};
// The titles into `titulos` (at `y`, 16 high) and the values into `linhas` (14 high).
void colunasdorelatorio(ReportBand& titulos, ReportBand& linhas, const QList<ColunaDoRelatorio>& colunas,
                        qreal y = 1);

#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/money.h"
#include "frame/report/fortes_report.h"
#include "reports/workers/worker_report_rules.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class Dataset;

// "IMPRIMIR DADOS SELECIONADOS (GERADOR DE RELATÓRIO)": a worker list whose columns the user chooses.

// One of the worker data items offered: the result column and the title shown and printed.
struct CampoSelecionavel {
    QString campo;
    QString titulo;
};
// The 89 items in the order offered.
const QList<CampoSelecionavel>& camposselecionaveis();

struct OpcoesDosCampos {
    int selecao = 9; // funtfu, 9 every kind
    int opcao = 2;   // 0 ATIVOS ... 5 TODOS
    QDate mes;       // the print month
    QDate competencia;
};
// The centre's workers of sp_camposselecionados (the centre's account as it is), amounts shown ",0.00".
// Throws DatabaseError.
void abrircamposselecionados(Dataset& linhas, const OpcoesDosCampos& o, int empresa, const QString& pcccta);

// The salary total as the summary prints it: "Total Salários: " and the amount in ten places.
QString totaldesalarios(Money total);

// A chosen column as printed: its field, title and width in the grid.
using ColunaImpressa = GridColumn;

// `Tfrpadrao`: the chosen columns left to right with their titles and widths, the centre's name above
// its rows when a level below the first is chosen, the excluded workers left out and, when a column is
// titled "Salário", the printed workers' salaries totalled.
class Tfrpadrao : public Tffortes {
public:
    Tfrpadrao(const QList<CentroImpresso>& centros, const QList<ColunaImpressa>& colunas, const QSet<int>& excluidos,
              bool nomedocentro, bool paisagem, const QString& titulo);
    Money totalsalarios;
    bool comsalario = false;
};

// The CSV of the grid: the titles of its columns joined by ";", then one line per row with each value
// (its stored text, no display format) in double quotes, inner quotes doubled, each followed by ";".
// Written in windows-1252, all or nothing. Throws FileOutputError or RecordError.
void gravarcsvdagrade(const QString& caminho, const Dataset& linhas, const QList<GridColumn>& colunas);
// The plain spreadsheet of a grid: row 1 its titles, a row per row of the list from row 2 with the stored
// values (amounts and whole numbers as numbers). All or nothing; throws FileOutputError.
void gravarplanilhadagrade(const QString& caminho, const Dataset& linhas, const QList<GridColumn>& colunas);

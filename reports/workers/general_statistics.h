#pragma once
#include "frame/data/data_grid.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Dataset;

// "ESTATÍSTICO (GERAL)": eight statistics of the workers, each a procedure of the database whose rows fill
// one grid; model 1 prints, models 2 to 8 go to a formatted spreadsheet.

struct OpcoesDaEstatisticaGeral {
    int modelo = 1;       // 1 to 8
    bool todas = false;   // "TODAS AS EMPRESAS"
    QDate mes;            // "Mês e Ano Inicial"
    QDate limiteferias;   // "Limite Férias", model 4 only
};

// The statement of a model, its grid's columns (titles and widths as shown) and the position of the
// columns aligned right (from 0).
QString sqldaestatisticageral(int modelo);
QList<GridColumn> colunasdaestatisticageral(int modelo);
// Opens the model's rows: :emp the establishment, 0 for every one of them ("TODAS AS EMPRESAS", never for
// model 6), :mac the month, :pcc and :niv the plan and its levels, :dia the vacation limit. Throws
// DatabaseError.
void abrirestatisticageral(Dataset& linhas, const OpcoesDaEstatisticaGeral& o, int empresa, int plano, int niveis);
// Model 6 runs for the selected establishment only.
bool estatisticasomentedaempresa(const OpcoesDaEstatisticaGeral& o);

// The sheet of models 2 to 8 (nothing for model 1): the table's borders in Calibri 11, the rows coloured
// by turns, matriculas and CPFs keeping their leading zeros, amounts as numbers, dates as dates, counts
// with three digits; models 5 to 7 on a sheet named after the month, the month in A1 and the titles in
// row 2. A value that cannot be read as the column wants (an empty date, an amount written with points)
// goes as it is, as text, or empty. Written whole to `caminho`; throws FileOutputError.
void gravarplanilhadaestatistica(const QString& caminho, int modelo, const Dataset& linhas,
                                 const QList<GridColumn>& colunas, const QDate& mes);

// The sheet's name for the month of models 5 to 7: the month's name centred in nine places, a blank and
// the year ("DEZEMBRO  2026").
QString nomedafolha(const QDate& mes);

// `Tffrtestf`: model 1, a line per description with its count, commission, salaries and shares; a
// commission of 0,00 prints blank.
class Tffrtestf : public Tffortes {
public:
    explicit Tffrtestf(const Dataset& linhas);
};

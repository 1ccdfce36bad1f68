#pragma once
#include "frame/data/money.h"
#include "reports/payroll/line_report.h"

#include <QDate>
#include <QList>
#include <QString>

class Connection;
class Dataset;
class TableSource;

// The income-tax conference listings of the DARF form: model I, per cost centre, the worker lines of
// sp_darf with subtotals by kind of tax; model II, per worker of every establishment of the CNPJ root,
// the tax withheld by kind of calculation straight from the calculated items.

// The subtotals of model I: kinds 1 and 9 (payroll and profit sharing) together, the PIS kinds in none.
struct SubtotaisDoIrf {
    Money folha, autonomos, adiantamento, ferias, rescisao, decimo;
    void somar(int imposto, Money virf);
    Money total() const { return folha + autonomos + adiantamento + ferias + rescisao + decimo; }
    SubtotaisDoIrf& operator+=(const SubtotaisDoIrf& o);
};

// A worker line of model I, under its cost centre.
struct LinhaDoModeloI {
    QString centro; // pccnom
    int pcccod = 0;
    QString nome, tipo;
    Money virf;
    int imposto = 0;
};

// The printed lines of model I: per centre with lines (each on a page of its own) the centre's name
// (not at the first level, `nivel` 0), the column titles, the workers (name cut to 35 characters) and,
// when they add up to something, the centre's subtotals; after the last centre the general totals
// (not at the first level).
QList<LinhaDoRelatorio> linhasdomodeloi(const QList<LinhaDoModeloI>& linhas, int nivel);

// The execute block of model II over :imeseano, :fmeseano and :emp_cg1.
QString sqlconferenciamodeloii();
// Opens it for the month of `mes` and the CNPJ root. Throws DatabaseError.
void abrirconferenciamodeloii(Dataset& q, const QDate& mes, const QString& cg1);

// The printed lines of model II: one per row of the open query, the last ("Totalização") as a total.
QList<LinhaDoRelatorio> linhasdomodeloii(Dataset& conferir);
// The column titles of model II.
QStringList titulosdomodeloii();

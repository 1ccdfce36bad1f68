#pragma once
#include "frame/report/fortes_report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <utility>

// A report printed as prepared lines: each line has a kind, a text (a worker's name or a total's label)
// and up to eight further columns (amounts formatted "%10.2n", dates, codes).
struct LinhaDoRelatorio {
    QString tipo;                   // "C" band, "H" column titles, "D" detail, "P" paid line, "T" total, "S" rule
    QString texto;                  // name, centre or label
    std::array<QString, 8> valores; // empty when not printed
    bool novapagina = false;        // the line starts a page
};

// A line of the kind with its text and the given columns (index, text).
LinhaDoRelatorio linhadorelatorio(const QString& tipo, const QString& texto,
                                  std::initializer_list<std::pair<int, QString>> valores = {});

// The lines under their column titles (the first is the text column's); bands, titles and totals in bold.
class Tffrtlinhas : public Tffortes {
public:
    // `titulos`: the text column's and each further column's; `cabecalho`: they head every page.
    Tffrtlinhas(const QString& legenda, const QStringList& titulos, bool cabecalho, Connection* conexao);
    QList<LinhaDoRelatorio> linhas;

protected:
    void beforePrint() override;
};

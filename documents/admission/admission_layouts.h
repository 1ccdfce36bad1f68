#pragma once
#include "frame/report/fortes_report.h"
#include "frame/report/report_layout.h"

#include <QByteArray>
#include <initializer_list>
#include <tuple>
#include <functional>
#include <memory>

class Dataset;
class TableSource;

// The layouts of the admission and dismissal documents. Each walks the rows of the worker list it is
// given (column "linha": the list's row) and gets each worker's filled model from `texto`, which moves
// the list to that worker and fills his variables first.

using TextoDoTrabalhador = std::function<QByteArray(int linha)>;

// The rows a print covers: every row of the list, or its current row only; each with every column of
// the list and "linha".
std::shared_ptr<TableSource> linhasdaimpressao(const Dataset& funcionarios, bool somenteatual);

// A captioned cell of the documents' forms: the caption small above its value, in a box of `altura`.
void celuladocumento(ReportBand& banda, qreal x, qreal y, qreal largura, const QString& legenda, RowText valor,
                     qreal altura = 36);

// Rows of captioned cells, `altura` high, from `y` down: each row's cells by their left, width, caption
// and value.
struct GradeDeCelulas {
    ReportBand& banda;
    qreal y = 0;
    qreal altura = 30;
    void linha(std::initializer_list<std::tuple<qreal, qreal, QString, RowText>> celulas);
    // A bold title line over the next rows.
    void titulo(const QString& texto, qreal largura);
};

// A filled model as a document to print; a damaged text prints its message instead of failing the page.
std::shared_ptr<QTextDocument> documentodotexto(const QByteArray& rtf);

// The left margin in millimetres as the page's pixels.
qreal margemempixels(int milimetros);

// "MODELO 1": each worker's text on a page of its own, in a box 8 pixels in from the band's corner, 705
// wide; a margin above 10 mm narrows the box to 735 - 3 x margin and sets the page's left margin.
class Tfqrpadm : public ReportLayout {
public:
    Tfqrpadm(std::shared_ptr<TableSource> linhas, TextoDoTrabalhador texto, int margem);
    qreal larguradotexto = 705;
};

// `Tffrtctr`, "MODELO 2": the title above, each worker's text from a new page in a box as wide as the
// band (690); a margin above 10 mm moves the box 3 x (margin - 10) to the right, narrows it as much and
// sets the page's left margin.
class Tffrtctr : public ReportLayout {
public:
    Tffrtctr(std::shared_ptr<TableSource> linhas, TextoDoTrabalhador texto, int margem, const QString& titulo);
    qreal esquerdadotexto = 0;
    qreal larguradotexto = 690;
};

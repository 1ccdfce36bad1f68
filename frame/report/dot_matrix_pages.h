#pragma once
#include "frame/report/report_document.h"

#include <QString>

// Character pages for continuous-form dot-matrix printers: the preview shows them and its dot-matrix
// export prints them (frame/report/export_filters.h), each text in its own pitch.

enum class FonteMatricial { Normal, NegritoExpandido, Condensada12, Condensada17, Negrito12, Negrito };

// The page the printer is set to: its lines and its line spacing (6 or 8 lines an inch). The columns are
// always 80 at 10 characters an inch.
struct FormularioMatricial {
    int linhas = 66;
    int linhasporpolegada = 6;
};

// Pages of the form's lines of 80 columns (10 characters an inch).
class PaginasMatriciais {
public:
    explicit PaginasMatriciais(const FormularioMatricial& formulario);
    explicit PaginasMatriciais(int linhas = 66, int linhasporpolegada = 6)
        : PaginasMatriciais(FormularioMatricial{linhas, linhasporpolegada}) {}
    // Lines and columns count from 1; a text starts at its column in the 80-column grid.
    void escrever(int linha, int coluna, const QString& texto, FonteMatricial fonte);
    // The same, but a text that does not fall wholly on the page (line 0 or past the last, past the
    // 80th column at its pitch) is refused: it is left out and counted in `recusados`.
    bool imprimir(int linha, int coluna, const QString& texto, FonteMatricial fonte = FonteMatricial::Normal);
    int recusados = 0;
    int linhas() const { return formulario_.linhas; }
    int linhasporpolegada() const { return formulario_.linhasporpolegada; }
    // A text that ends at a column.
    void escreverfim(int linha, int colunafinal, const QString& texto, FonteMatricial fonte);
    // A text centred on a column (its middle character there, the left one of the two when it is even).
    void escrevercentrado(int linha, int coluna, const QString& texto, FonteMatricial fonte);
    void novapagina();
    int pagina() const { return documento.pageCount(); }

    ReportDocument documento;

private:
    FormularioMatricial formulario_;
};

#pragma once
#include "frame/report/fortes_report.h"
#include "frame/report/report_document.h"
#include "reports/payroll/analytic/payroll_sheet.h"

#include <QStringList>

// The analytic payroll sheet for continuous-form dot-matrix printers ("MODO MS-DOS") and its text file.

enum class FonteMatricial { Normal, NegritoExpandido, Condensada12, Condensada17, Negrito12 };

// Pages of 66 lines at 6 lines an inch (or as given) of 80 columns (10 characters an inch), each text in
// its own pitch: the preview shows them and its dot-matrix export prints them (frame/report/export_filters.h).
class PaginasMatriciais {
public:
    explicit PaginasMatriciais(int linhas = 66, int linhasporpolegada = 6);
    // Lines and columns count from 1; a text starts at its column in the 80-column grid.
    void escrever(int linha, int coluna, const QString& texto, FonteMatricial fonte);
    // The same, but a text that does not fall wholly on the page (line 0 or past the last, past the
    // 80th column at its pitch) is refused: it is left out and counted in `recusados`.
    bool imprimir(int linha, int coluna, const QString& texto, FonteMatricial fonte = FonteMatricial::Normal);
    int recusados = 0;
    int linhas() const { return linhas_; }
    // A text that ends at a column.
    void escreverfim(int linha, int colunafinal, const QString& texto, FonteMatricial fonte);
    void novapagina();
    int pagina() const { return documento.pageCount(); }

    ReportDocument documento;

private:
    int linhas_ = 66;
};

// A new page with the sheet's four header lines (establishment, address and registration, month, title and
// page number: `antes` pages precede the document's).
void cabecalhomatricial(PaginasMatriciais& paginas, const CabecalhoEmpresa& empresa, const QDate& mes,
                        const QString& titulo, int antes);

// The sheet of the listed centres and workers (the selected centre only, or as the level says): the page
// header on every page, each worker with his items, bases and signature, and each centre's totals.
// Moves the lists' rows. Throws DatabaseError.
ReportDocument folhamatricial(DadosDaFolha& folha, bool centroapenas, const CabecalhoEmpresa& empresa);

// "HOL_" + kind of calculation + kind of worker + establishment (three digits) + "_MM_YYYY.txt".
QString nomedoarquivodafolha(int calculo, int selecao, int empresa, const QDate& mes);
// The file's lines for every centre and worker of the lists (a worker under two centres once). Moves the
// lists' rows. Throws DatabaseError.
QStringList linhasdoarquivodafolha(DadosDaFolha& folha);

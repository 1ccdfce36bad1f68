#pragma once
#include "frame/report/dot_matrix_pages.h"
#include "frame/report/fortes_report.h"
#include "frame/report/report_document.h"
#include "reports/payroll/analytic/payroll_sheet.h"

#include <QStringList>

// The analytic payroll sheet for continuous-form dot-matrix printers ("MODO MS-DOS") and its text file,
// on the frame's character pages.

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

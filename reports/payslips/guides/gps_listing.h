#pragma once
#include "frame/report/report_document.h"
#include "reports/payroll/line_report.h"
#include "reports/payslips/guides/gps_guide.h"

// "LISTAGEM GPS PARA CONFERÊNCIA": per cost centre (or own work, or the establishment as a whole) the
// workers with their INSS bases and contributions from `basefgts`, then the summary of the values that
// make the guide, from the same sp_resumodoinss calls and netting as the guide; with cost centres, a
// general total at the end.

// "R.A.T. (FAP = 2,0000)" from 01/2010, "R.A.T." before.
QString rotulodoratdalistagem(const QDate& mes, Money fap, bool sempre = false);
// The printed lines. Throws DatabaseError.
QList<LinhaDoRelatorio> linhasdalistagem(Connection& conexao, int empresa, int plano, int niveiscentro,
                                         const OpcoesDaGps& opcoes);
// The listing's pages (none when there is nothing to list). Throws DatabaseError.
ReportDocument documentodalistagem(Connection& conexao, int empresa, int plano, int niveiscentro,
                                   const OpcoesDaGps& opcoes);

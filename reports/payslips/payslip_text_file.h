#pragma once
#include "reports/payslips/payslip_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The payslip text file: every listed worker's payslip, two side by side on each group of lines, each
// line opened by its two-character record prefix; a last worker without partner is written alone, padded
// on the right.

// "HOL_" + calculation + kind of worker + establishment (three digits) + "_MM_YYYY.txt".
QString nomedoarquivodorecibo(int calculo, int selecao, int empresa, const QDate& mes);
// The month as the file writes it: the name + "/" + two digits of the year, right-aligned in 12.
QString mesdoarquivodorecibo(const QDate& mes);
// Bank / agency / account with zeros to 3, 6 and 13 and two blanks, or "CHEQUE-SALARIO" and 12 blanks.
QString contadoarquivodorecibo(const ReciboDoTrabalhador& t);
// The lines of the file, in the order of the list.
QStringList linhasdoarquivodorecibo(const EmpresaDoRecibo& empresa, const QDate& mes,
                                    const QList<ReciboDoTrabalhador>& trabalhadores);

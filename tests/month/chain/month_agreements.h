#pragma once
#include "frame/data/money.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payslips/guides/darf_guide.h"
#include "reports/payslips/guides/gps_guide.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class MesDoEscritorio;

// The agreements of the month's documents with its calculation. Each returns the disagreements it finds,
// one text each naming the worker (where the figure is one worker's), the two documents and the two
// figures; none when everything agrees. The figures by worker are keyed by the worker's name.

QString emreais(Money valor);
Money soma(const QMap<QString, Money>& valores);

// Each net pay against its payslip's "Líquido", and their sums.
QStringList conferirrecibos(const QMap<QString, Money>& calculo, const QMap<QString, Money>& recibos);
// The sum of the net pays against the synthetic sheet's "9005 LIQUIDO A RECEBER" (its workers and total).
QStringList conferirsintetica(const QMap<QString, Money>& calculo, const QString& sintetica);
// The sum of the net pays against the analytic sheet's last "Líquido:".
QStringList conferiranalitica(const QMap<QString, Money>& calculo, const QString& analitica);
// Each net pay against its segment A of the CNAB 240 file, their sum against the batch trailer; every
// record of 240 columns.
QStringList conferirbanco(const QMap<QString, Money>& calculo, const QStringList& arquivo);

// The INSS of the calculation (bases 9011, employees' 5001, family allowance 99) against the synthetic
// sheet's block and the GPS.
struct InssDoCalculo {
    Money bases, segurados, familia;
};
QStringList conferirinss(const InssDoCalculo& calculo, const BlocoInss& bloco, const QList<GuiaGps>& guias);
// The income tax withheld by revenue code against the DARF's principals.
QStringList conferirdarf(const QMap<int, Money>& retido, const QList<GuiaDarf>& guias);
// Each worker's FGTS deposit (item 9006) against SEFIP's record 30: its bases without and with the
// 13th salary (positions 168-182 and 183-197) × 8 %, 2 % for an apprentice (category 07); a record 30 of a
// category without FGTS (11 and up: a director without FGTS, the self-employed) expects none.
QStringList conferirfgts(const QMap<QString, Money>& fgts, const QStringList& sefip);

// The month's documents for the INSS and income tax, read through their own routines.
BlocoInss blocoinssdomes(MesDoEscritorio& m);
QList<GuiaGps> guiasgpsdomes(MesDoEscritorio& m);
QList<GuiaDarf> guiasdarfdomes(MesDoEscritorio& m);

#pragma once
#include "reports/payslips/payslip_data.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The payslip XML file: one `trabalhador` element per listed worker under the root `holerite`, with his
// items and bases; declared and encoded ISO-8859-1.

// "MENSAL_" ... + "FUNCIONARIOS_" ... + "MM_YYYY.XML".
QString nomedoxmldorecibo(int calculo, int selecao, const QDate& mes);
// The proposed folder: program folder + "arquivos/" + the establishment's name + "/RECIBOS XML/" +
// "YYYY_MM"; the name made fit for a folder (a "/" replaced, never "..").
QString pastadoxmldorecibo(const QString& pastaprograma, const QString& empnom, const QDate& mes);
// "grupo" + the item's name without punctuation, blanks and accents; any other character an element name
// cannot hold ("%", "&", "'") is left out too, so a name never spoils the document.
QString elementodoitem(const QString& calnom);
// Decimal comma, no thousands separator, no trailing zeros: 1250,5 and 2000.
QString numeroxml(Money valor);
// The document's bytes. Throws std::runtime_error when the writer fails.
QByteArray xmldorecibo(const EmpresaDoRecibo& empresa, const QDate& mes, const QList<ReciboDoTrabalhador>& trabalhadores);

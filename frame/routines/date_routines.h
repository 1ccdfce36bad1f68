#pragma once
#include <QDate>
#include <QString>

// Date helpers. An invalid date gives an invalid date, 0 or an empty text.

QDate primeirodiadomes(const QDate& data);
QDate ultimodiadomes(const QDate& data);
QDate primeirodiadoano(const QDate& data);
QDate ultimodiadoano(const QDate& data);
int diadadata(const QDate& data);
int mesdadata(const QDate& data);
int anodadata(const QDate& data);
// "yyyy-MM-dd".
QString dataiso(const QDate& data);
// The day a term of months counted from `inicio` expires (Código Civil art. 132 § 3): the day of the same
// number `meses` months later or, when that month has no such day, the day after (29/02/2024 plus 12
// months: 01/03/2025; 31/01 plus 1: 01/03).
QDate vencimentoemmeses(const QDate& inicio, int meses);
// The last day of a period of `meses` months from `inicio`, the day before it expires: an acquisition
// period from 29/02/2024 ends on 28/02/2025 and the next starts on 01/03/2025.
QDate fimdoprazo(const QDate& inicio, int meses);
// Saturday and Sunday go back to the Friday before; other days stay.
QDate diautilanterior(const QDate& data);
// Month name in capitals, centred in 9 characters (" JANEIRO ", "  MARCO  ").
QString nomedomes(const QDate& data);
// "MARCO/2024": the month name without its blanks, a slash and the year; the month text of report
// headers and form captions.
QString mesdacompetencia(const QDate& competencia);

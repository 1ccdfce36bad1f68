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
// Saturday and Sunday go back to the Friday before; other days stay.
QDate diautilanterior(const QDate& data);
// Month name in capitals, centred in 9 characters (" JANEIRO ", "  MARCO  ").
QString nomedomes(const QDate& data);
// "MARCO/2024": the month name without its blanks, a slash and the year; the month text of report
// headers and form captions.
QString mesdacompetencia(const QDate& competencia);

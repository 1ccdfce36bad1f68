#pragma once
#include "frame/data/money.h"

#include <QString>

#include <optional>

// An amount of a report row. Report rows hand amounts over as the database's decimal text ("1234.5600",
// "-0.5"; a lone comma is a decimal comma) and reports add them as Money, never as binary fractions.
// Empty text is zero; decimals past the fourth round half away from zero; text that is not one plain
// number (letters, a second separator such as "1.2.3") gives no value.
std::optional<Money> reportAmount(const QString& text);

// Applies a display format to a value as the layouts write them:
//   numeric masks "#,##0.00", "0.00", "###0" (a comma asks for thousands dots, the digits after the point
//   give the decimals, leading zeros pad to the mask's zeros before the point), shown with the decimal
//   comma; an empty value stays empty;
//   date masks "dd/MM/yyyy", "MM/yyyy" over ISO dates ("yyyy-MM-dd"); the 1899-12-30 empty date shows
//   nothing;
//   an empty format leaves the text as it is.
// A value that does not fit its numeric mask is shown unchanged.
QString formatReportValue(const QString& value, const QString& format);
bool isNumericFormat(const QString& format);

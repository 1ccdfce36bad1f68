/*
 * Turns decimal text into whole ten-thousandths and back with integer arithmetic, and applies
 * display masks to report values. formatReportValue sends a value with a numeric mask through
 * parse and toDisplay and then pads it with zeros; any other mask is used as a date format. Text
 * that cannot be read as its mask expects comes back unchanged.
 */
#include "frame/report/report_amount.h"

#include <QDate>
#include <QRegularExpression>

#include <limits>

namespace {
constexpr std::int64_t pow10(int n) {
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}
} // namespace

std::optional<ReportAmount> ReportAmount::parse(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return ReportAmount{};
    // Text with both signs keeps its comma, which the digit check below refuses: "1.234,56" gives
    // no value.
    if (!t.contains('.') && t.contains(',')) t.replace(',', '.');
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    const qsizetype point = t.indexOf('.');
    const QString whole = point < 0 ? t : t.left(point);
    const QString frac = point < 0 ? QString() : t.mid(point + 1);
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    for (QChar c : whole + frac)
        if (!c.isDigit()) return std::nullopt;
    // 14 digits times 10000 stay below 10^18, which fits 64 bits.
    if (whole.size() > 14) return std::nullopt;
    std::int64_t units = whole.isEmpty() ? 0 : whole.toLongLong() * pow10(scale);
    for (int i = 0; i < scale; ++i)
        if (i < frac.size()) units += frac.at(i).digitValue() * pow10(scale - 1 - i);
    // The fifth decimal decides, before the sign is applied: "-0.00005" becomes -1 unit.
    if (frac.size() > scale && frac.at(scale).digitValue() >= 5) ++units;
    ReportAmount a;
    a.units_ = negative ? -units : units;
    return a;
}

ReportAmount& ReportAmount::operator+=(ReportAmount other) {
    // Tested before adding, since signed overflow is undefined; when this throws, the total is
    // unchanged.
    if ((other.units_ > 0 && units_ > std::numeric_limits<std::int64_t>::max() - other.units_) ||
        (other.units_ < 0 && units_ < std::numeric_limits<std::int64_t>::min() - other.units_))
        throw std::overflow_error("Total de relatório fora do limite");
    units_ += other.units_;
    return *this;
}

QString ReportAmount::toPlain(int decimals) const {
    decimals = std::clamp(decimals, 0, scale);
    const std::int64_t step = pow10(scale - decimals);
    std::int64_t magnitude = units_ < 0 ? -units_ : units_;
    // 12.345 is 123450 units; for 2 decimals step is 100, and (123450 + 50) / 100 gives 1235,
    // shown as 12.35.
    magnitude = (magnitude + step / 2) / step; // half away from zero
    const std::int64_t unit = pow10(decimals);
    QString s = QString::number(magnitude / unit);
    if (decimals > 0) s += '.' + QString::number(magnitude % unit).rightJustified(decimals, '0');
    // A value that rounds to zero loses its minus: -0.001 with 2 decimals gives "0.00".
    return (units_ < 0 && magnitude != 0 ? "-" : "") + s;
}

QString ReportAmount::toDisplay(int decimals, bool thousands) const {
    QString plain = toPlain(decimals);
    const bool negative = plain.startsWith('-');
    if (negative) plain.remove(0, 1);
    const qsizetype point = plain.indexOf('.');
    QString whole = point < 0 ? plain : plain.left(point);
    const QString frac = point < 0 ? QString() : plain.mid(point + 1);
    // Dots go in from the right, so positions still to come do not shift: 1234567 takes them at 4
    // and 1.
    if (thousands)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, '.');
    return (negative ? "-" : "") + whole + (frac.isEmpty() ? QString() : "," + frac);
}

bool isNumericFormat(const QString& format) {
    if (format.isEmpty()) return false;
    for (QChar c : format)
        if (!QStringLiteral("#0.,").contains(c)) return false;
    return format.contains('0') || format.contains('#');
}

QString formatReportValue(const QString& value, const QString& format) {
    if (format.isEmpty()) return value;
    if (isNumericFormat(format)) {
        if (value.trimmed().isEmpty()) return value;
        const auto amount = ReportAmount::parse(value);
        if (!amount) return value;
        const qsizetype point = format.indexOf('.');
        // "#,##0.00" has 8 characters with the point at index 5, so 8 - 5 - 1 = 2 decimals.
        const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
        const QString wholeMask = point < 0 ? format : format.left(point);
        QString text = amount->toDisplay(decimals, wholeMask.contains(','));
        // Leading zeros of the mask ("000" pads 7 to 007).
        const int zeros = int(wholeMask.count('0'));
        const bool negative = text.startsWith('-');
        QString digits = negative ? text.mid(1) : text;
        const qsizetype end = digits.indexOf(',');
        const int wholeDigits = int((end < 0 ? digits : digits.left(end)).count(QRegularExpression("\\d")));
        if (zeros > wholeDigits && !wholeMask.contains(','))
            digits.prepend(QString(zeros - wholeDigits, '0'));
        return (negative ? "-" : "") + digits;
    }
    // The first 10 characters are the date, so a time after it is ignored.
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    if (!date.isValid()) return value;
    if (date == QDate(1899, 12, 30)) return QString();
    return date.toString(format);
}

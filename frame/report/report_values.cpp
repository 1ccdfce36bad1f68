#include "frame/report/report_values.h"

#include <QDate>

#include <algorithm>

std::optional<Money> reportAmount(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return Money();
    // Row values carry no thousands groups: a second separator means the text is no amount.
    if (t.count(QLatin1Char('.')) + t.count(QLatin1Char(',')) > 1) return std::nullopt;
    return Money::parse(t, true);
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
        const auto amount = reportAmount(value);
        if (!amount) return value;
        // The layout's mask in Money's terms: every decimal shown, at least one whole digit, and the
        // leading zeros of the mask only when it does not group thousands.
        const qsizetype point = format.indexOf('.');
        const int decimals = std::clamp(point < 0 ? 0 : int(format.size() - point - 1), 0, Money::kDecimals);
        const QString wholeMask = point < 0 ? format : format.left(point);
        QString mask = wholeMask.contains(',') ? QStringLiteral(",0")
                                               : QString(std::max<qsizetype>(1, wholeMask.count('0')), '0');
        if (decimals > 0) mask += '.' + QString(decimals, '0');
        return amount->format(mask);
    }
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    if (!date.isValid()) return value;
    if (date == QDate(1899, 12, 30)) return QString();
    return date.toString(format);
}

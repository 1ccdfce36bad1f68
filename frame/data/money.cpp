/*
 * Does exact money arithmetic on a 64-bit count of ten-thousandths and turns amounts into text and
 * back. Operations that can leave the range are widened to 128 bits, lose digits only in roundDiv,
 * and return to 64 bits through checked, which throws when the result does not fit. Reading text
 * reports bad or too large input as nullopt instead: parseTyped checks the Brazilian grouping and
 * hands a simplified text to parse, which does the conversion. Display text goes through format,
 * which rounds before it picks digits, while toSqlText writes all four decimals itself.
 */
#include "frame/data/money.h"

#include <limits>
#include <stdexcept>

namespace {
using i128 = __int128;

constexpr qint64 pow10(int n) {
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Takes the value still in 128 bits, because after the cast an overflow could no longer be seen.
qint64 checked(i128 v) {
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Valor monetário fora do intervalo");
    return static_cast<qint64>(v);
}

// num / den rounded as asked; den may be negative.
i128 roundDiv(i128 num, i128 den, Rounding mode) {
    if (den == 0) throw std::domain_error("Divisão por zero");
    // The sign moves to the numerator, so that the remainder is compared with a positive divisor
    // below.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const i128 absNum = negative ? -num : num;
    i128 q = absNum / den;
    const i128 r = absNum % den;
    if (r != 0 && mode != Rounding::Truncate) {
        const i128 twice = r * 2;
        // The magnitude is rounded and the sign put back afterwards, so halves go away from zero
        // on both sides. HalfEven moves a tie only when the quotient is odd: 125 / 10 stays 12,
        // 135 / 10 becomes 14.
        if (twice > den || (twice == den && (mode == Rounding::HalfUp || (q % 2) == 1))) ++q;
    }
    return negative ? -q : q;
}

void checkDecimals(int decimals) {
    if (decimals < 0 || decimals > Money::kDecimals)
        throw std::invalid_argument("Casas decimais fora de 0 a 4");
}

QString groupThousands(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // Expects bare digits, without a sign. A dot goes in where a multiple of three digits
        // remains: "1234567" has 6 left at index 1 and 3 at index 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}
} // namespace

Money Money::fromInt(qint64 whole) {
    return Money(checked(i128(whole) * kUnit));
}

Money Money::fromCents(qint64 cents) {
    return Money(checked(i128(cents) * 100));
}

std::optional<Money> Money::parse(QStringView text, bool roundExcess) {
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1).trimmed();
    }
    if (s.isEmpty()) return std::nullopt;

    const qsizetype lastComma = s.lastIndexOf(QLatin1Char(','));
    const qsizetype lastDot = s.lastIndexOf(QLatin1Char('.'));
    QChar decimalSep;
    if (lastComma >= 0 && lastDot >= 0)
        decimalSep = lastComma > lastDot ? QLatin1Char(',') : QLatin1Char('.');
    else if (lastComma >= 0)
        decimalSep = QLatin1Char(',');
    else if (lastDot >= 0 && s.count(QLatin1Char('.')) == 1)
        decimalSep = QLatin1Char('.');
    const QChar groupSep = decimalSep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // A null separator means the text has no decimal part: either no separator at all, or several
    // dots, which the loop below then skips as grouping.
    const qsizetype decimalPos = decimalSep.isNull() ? -1 : s.lastIndexOf(decimalSep);
    // A decimal separator may appear once: "1,2,3" is refused here, and so is "1.234,56,7".
    if (decimalPos >= 0 && s.count(decimalSep) > 1) return std::nullopt;

    i128 whole = 0;
    int digits = 0;
    const QStringView intPart = decimalPos >= 0 ? s.left(decimalPos) : s;
    for (QChar c : intPart) {
        if (c == groupSep || (decimalSep.isNull() && c == QLatin1Char('.'))) continue;
        // isDigit also accepts the digits of other scripts; the upper bound leaves only 0 to 9,
        // which the subtraction below relies on.
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
        whole = whole * 10 + (c.unicode() - '0');
        ++digits;
        // Checked at each digit, so that neither this accumulation nor the later product with
        // kUnit can overflow 128 bits, however long the text is.
        if (whole > i128(std::numeric_limits<qint64>::max())) return std::nullopt;
    }
    i128 fraction = 0; // in units of 10^-(fractionDigits)
    int fractionDigits = 0;
    if (decimalPos >= 0) {
        for (QChar c : s.mid(decimalPos + 1)) {
            if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
            // Thirty digits keep the fraction and its scale within 128 bits; a longer fraction is
            // refused even with roundExcess.
            if (fractionDigits >= 30) return std::nullopt;
            fraction = fraction * 10 + (c.unicode() - '0');
            ++fractionDigits;
        }
    }
    // A separator alone is no amount, but one side may be missing: ",5" and "5," both pass.
    if (digits == 0 && fractionDigits == 0) return std::nullopt;

    i128 units = 0;
    if (fractionDigits <= kDecimals) {
        // "7,5" gives whole 7 and fraction 5 with one digit: 70000 + 5 * 1000 = 75000 units.
        units = whole * kUnit + fraction * pow10(kDecimals - fractionDigits);
    } else {
        if (!roundExcess) return std::nullopt;
        i128 scale = 1;
        for (int i = 0; i < fractionDigits - kDecimals; ++i)
            scale *= 10;
        // "1,23456" has fraction 23456 and scale 10, so 2346 is added to 10000. A fraction that
        // rounds up to 10000 carries into the whole part by the same sum.
        units = whole * kUnit + roundDiv(fraction, scale, Rounding::HalfUp);
    }
    // Negated before the range check, since the lowest amount has no positive counterpart in 64
    // bits.
    if (negative) units = -units;
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Money(static_cast<qint64>(units));
}

std::optional<Money> Money::parseTyped(QStringView text, bool roundExcess) {
    QStringView s = text.trimmed();
    QStringView sinal;
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        sinal = s.left(1);
        s = s.mid(1).trimmed();
    }
    const qsizetype virgula = s.indexOf(QLatin1Char(','));
    const QStringView inteira = virgula >= 0 ? s.left(virgula) : s;
    const QStringView decimais = virgula >= 0 ? s.mid(virgula + 1) : QStringView();
    if (decimais.contains(QLatin1Char('.')) || decimais.contains(QLatin1Char(','))) return std::nullopt;
    // The groups: the first of one to three digits, each after a dot of exactly three.
    const QList<QStringView> grupos = inteira.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QStringView g = grupos[i];
        // A single group may have any length, so "1500" passes; once there is a dot, "1.5" fails
        // on its second group.
        if (grupos.size() > 1 && (i == 0 ? (g.isEmpty() || g.size() > 3) : g.size() != 3)) return std::nullopt;
        for (QChar c : g)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    // Rebuilt without the dots, so that parse cannot take a lone dot for the decimal point:
    // "1.500" goes on as "1500". Empty text and wrong characters after the comma are left for
    // parse to refuse.
    QString simples = sinal.toString();
    for (const QStringView g : grupos)
        simples += g.toString();
    if (virgula >= 0) simples += QLatin1Char(',') + decimais.toString();
    return parse(simples, roundExcess);
}

qint64 Money::cents() const {
    return static_cast<qint64>(roundDiv(units_, 100, Rounding::HalfUp));
}

Money Money::rounded(int decimals, Rounding mode) const {
    checkDecimals(decimals);
    const qint64 factor = pow10(kDecimals - decimals);
    // 1234.565 to two decimals, half up: 12345650 / 100 rounds to 123457, and times 100 gives
    // 12345700 units. The product is checked because rounding up near the limit can leave the
    // range.
    return Money(checked(roundDiv(units_, factor, mode) * factor));
}

Money Money::operator-() const {
    return Money(checked(-i128(units_)));
}
Money Money::operator+(Money other) const {
    return Money(checked(i128(units_) + other.units_));
}
Money Money::operator-(Money other) const {
    return Money(checked(i128(units_) - other.units_));
}
Money Money::operator*(qint64 factor) const {
    return Money(checked(i128(units_) * factor));
}

Money Money::mul(Money factor, Rounding mode, int decimals) const {
    checkDecimals(decimals);
    const i128 product = i128(units_) * factor.units_; // eight decimals
    // The product carries eight decimals and is rounded once, straight to the wanted count.
    // 1234.56 by 0.075 to two decimals: 12345600 * 750 = 9259200000, over 10^6 gives 9259, and
    // times 100 gives 925900 units.
    const i128 q = roundDiv(product, i128(pow10(2 * kDecimals - decimals)), mode);
    return Money(checked(q * pow10(kDecimals - decimals)));
}

Money Money::div(Money divisor, Rounding mode, int decimals) const {
    checkDecimals(decimals);
    if (divisor.units_ == 0) throw std::domain_error("Divisão por zero");
    // The unit cancels between the two amounts, so the dividend is scaled only by the wanted
    // decimals: 10 / 3 to two decimals is 100000 * 100 / 30000, rounded to 333, then 33300 units.
    const i128 q = roundDiv(i128(units_) * pow10(decimals), divisor.units_, mode);
    return Money(checked(q * pow10(kDecimals - decimals)));
}

QString Money::toString() const {
    QString s = toString(kDecimals);
    while (s.endsWith(QLatin1Char('0')) && s.contains(QLatin1Char(',')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString Money::toString(int decimals) const {
    return format(decimals == 0 ? "0" : "0." + QString(decimals, '0'));
}

// Written digit by digit: every amount bound to a statement passes here.
QString Money::toSqlText() const {
    // Widened before the sign is dropped, because the lowest 64-bit value cannot be negated in 64
    // bits.
    const i128 v = units_;
    const i128 a = v < 0 ? -v : v;
    char texto[32];
    // Filled from the end backwards, so the digits need no reversal and the sign comes last. The
    // longest amount takes 21 characters: sign, 15 digits, point and 4 decimals.
    char* const fim = texto + sizeof texto;
    char* p = fim;
    quint64 fracao = static_cast<quint64>(a % kUnit);
    for (int i = 0; i < kDecimals; ++i, fracao /= 10)
        *--p = char('0' + fracao % 10);
    *--p = '.';
    quint64 inteiro = static_cast<quint64>(a / kUnit);
    // Runs at least once, so that an amount below one keeps its zero: 5 units give "0.0005".
    do {
        *--p = char('0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro != 0);
    if (v < 0) *--p = '-';
    return QString::fromLatin1(p, fim - p);
}

QString Money::format(const QString& displayFormat) const {
    // This does not loop: toString() comes back here with a format that is not empty.
    if (displayFormat.isEmpty()) return toString();
    const qsizetype point = displayFormat.indexOf(QLatin1Char('.'));
    const QString intSpec = point >= 0 ? displayFormat.left(point) : displayFormat;
    const QString decSpec = point >= 0 ? displayFormat.mid(point + 1) : QString();
    const bool grouping = intSpec.contains(QLatin1Char(','));
    const int minIntDigits = int(intSpec.count(QLatin1Char('0')));
    const int minDecimals = int(decSpec.count(QLatin1Char('0')));
    const int maxDecimals = std::min(kDecimals, int(decSpec.count(QLatin1Char('0')) + decSpec.count('#')));

    // Rounding comes first so that a carry reaches the integer digits: 9.999 with "0.00" shows
    // "10,00". The sign is taken from the rounded value too, so -0.001 shows "0,00" without a
    // minus.
    const Money r = rounded(maxDecimals, Rounding::HalfUp);
    const i128 v = r.units_;
    const i128 a = v < 0 ? -v : v;
    QString intDigits = QString::number(static_cast<quint64>(a / kUnit));
    // Without a "0" in the integer part a zero there is left out: 0.5 with "#.00" shows ",50".
    if (intDigits == QLatin1String("0") && minIntDigits == 0) intDigits.clear();
    while (intDigits.size() < minIntDigits)
        intDigits.prepend(QLatin1Char('0'));
    if (grouping) intDigits = groupThousands(intDigits);

    QString decimals =
        QStringLiteral("%1").arg(static_cast<quint64>(a % kUnit), kDecimals, 10, QLatin1Char('0'));
    decimals.truncate(maxDecimals);
    // Only the places marked "#" may lose their zeros: 1.5 with "0.0##" is cut to "500" and then
    // to "5", giving "1,5".
    while (decimals.size() > minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    QString out = intDigits;
    if (!decimals.isEmpty()) out += QLatin1Char(',') + decimals;
    if (out.isEmpty()) out = QStringLiteral("0");
    if (v < 0) out.prepend(QLatin1Char('-'));
    return out;
}

#pragma once
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// Every amount of the program: an exact decimal with four decimals, kept as an integer count of
// ten-thousandths (like the NUMERIC(18,4) columns). No binary floating point anywhere: products and
// quotients go through 128-bit integers and are rounded the way the caller says.
//
//   Money a = Money::parse("1.234,56").value();      // also "1234,56", "1234.56", "-0,5"
//   Money b = a.mul(Money::parse("0,075").value(), Rounding::HalfUp, 2);
//   b.format(",0.00");                                 // "92,59"
//
// Arithmetic that leaves the range (about +-922 trillion) throws std::overflow_error; division by zero
// throws std::domain_error.
enum class Rounding {
    HalfEven, // banker's rounding: 0.125 -> 0.12, 0.135 -> 0.14
    HalfUp,   // half away from zero: 0.125 -> 0.13, -0.125 -> -0.13
    Truncate  // toward zero: 0.129 -> 0.12, -0.129 -> -0.12
};

class Money {
public:
    static constexpr int kDecimals = 4;
    static constexpr qint64 kUnit = 10000;

    constexpr Money() = default;

    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static Money fromInt(qint64 whole);
    static Money fromCents(qint64 cents);

    // Reads "1.234,56", "1234,56", "1234.56", "-12", " 7,5 " and database text ("1234.5600").
    // With both separators the last one is the decimal one; a comma alone is decimal; a single dot
    // alone is decimal ("1.234" is one point two three four); several dots alone group thousands
    // ("1.234.567"). More than four decimals are rounded half-up when roundExcess is true (text of a
    // driver, a computed column), otherwise refused. Empty or malformed text gives nullopt.
    static std::optional<Money> parse(QStringView text, bool roundExcess = false);
    // An amount as a person writes it in Brazilian Portuguese (a typed field, a text cell of a
    // spreadsheet): the comma is the decimal point and the dot only groups thousands, three digits a
    // group: "1.500" is 1500, "1.500,50" 1500,50, "1500,5" 1500,5, "-12". Anything else ("1.5", "1500.50",
    // "12A", "1,2,3") is no amount: nullopt. More than four decimals as in parse.
    static std::optional<Money> parseTyped(QStringView text, bool roundExcess = false);

    qint64 units() const { return units_; }
    // Rounded half-up to whole cents.
    qint64 cents() const;

    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    // Rounded to 0..4 decimals; the result still holds four decimals (the dropped ones are zero).
    Money rounded(int decimals, Rounding mode) const;
    Money truncated(int decimals) const { return rounded(decimals, Rounding::Truncate); }

    Money operator-() const;
    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    Money operator*(qint64 factor) const; // exact
    // Exact product and quotient, rounded once to the given decimals (0..4).
    Money mul(Money factor, Rounding mode, int decimals = kDecimals) const;
    Money div(Money divisor, Rounding mode, int decimals = kDecimals) const;

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

    // Shortest text with the decimal comma and no thousands separator: "1234,56", "-0,5", "10".
    QString toString() const;
    // Fixed decimals with the decimal comma, rounded half-up: toString(2) of 1234.5 is "1234,50".
    QString toString(int decimals) const;
    // Text that the database reads exactly: "1234.5600".
    QString toSqlText() const;
    // Display formats of the forms: "0.00" -> "1234,56"; ",0.00" or "#,##0.00" -> "1.234,56";
    // "000" -> integer part padded to three digits; "0.0000"; "#" digits are optional. Rounded
    // half-up to the format's decimals. An empty format gives toString().
    QString format(const QString& displayFormat) const;

private:
    constexpr explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

Q_DECLARE_METATYPE(Money)

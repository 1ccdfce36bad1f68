#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// An amount as a count of ten-thousandths, so that report totals are exact: the database hands amounts
// over as decimal text ("1234.5600") and they are added as integers, never as binary fractions.
class ReportAmount {
public:
    static constexpr int scale = 4;

    ReportAmount() = default;
    static ReportAmount fromUnits(std::int64_t units) {
        ReportAmount a;
        a.units_ = units;
        return a;
    }
    // "1234.56", "-0.5", "1234,56" (a lone comma is a decimal comma); extra decimals round half away from
    // zero. Empty text is zero; anything else that is not a number gives no value.
    static std::optional<ReportAmount> parse(const QString& text);

    std::int64_t units() const { return units_; }
    ReportAmount& operator+=(ReportAmount other);
    bool operator==(const ReportAmount&) const = default;

    // Plain decimal text with the given number of decimals (half away from zero): "1234.56".
    QString toPlain(int decimals) const;
    // Brazilian display: "1.234,56" (thousands dots optional).
    QString toDisplay(int decimals, bool thousands) const;

private:
    std::int64_t units_ = 0;
};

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

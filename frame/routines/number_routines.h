#pragma once
#include "frame/data/money.h"

#include <QString>

#include <concepts>

// Numbers written as text for files, captions and reports. Amounts never pass through binary floating
// point: they come as Money, as whole cents or as decimal text ("1234.56", "-0,5", "12.3456"; a point or a
// comma as decimal separator, no thousands separators). Decimal text is rounded half away from zero; a text
// that is not a number throws std::invalid_argument. A floating-point argument does not compile.

namespace numeros {
QString numerocomzeros(int largura, int decimais, qint64 valor);
QString valorcomzeros(int largura, qint64 centavos);
QString valorcomponto(qint64 centavos);
QString valorsemmilhar(qint64 centavos);
} // namespace numeros

// The value with the given decimals and a point as separator, zeros on the left up to the width, never
// cut; a minus sign stays behind the zeros ("000-3").
QString numerocomzeros(int largura, int decimais, const QString& valor);
// A Money amount is rounded half away from zero to the decimals.
QString numerocomzeros(int largura, int decimais, Money valor);
template <std::integral T> QString numerocomzeros(int largura, int decimais, T valor) {
    return numeros::numerocomzeros(largura, decimais, static_cast<qint64>(valor));
}

// The amount in cents, digits only (the sign dropped), zeros on the left up to the width; a value longer
// than the width is not cut and gets one "0" in front. For bank and statutory files.
QString valorcomzeros(int largura, const QString& valor);
QString valorcomzeros(int largura, Money valor); // rounded half up to cents
template <std::integral T> QString valorcomzeros(int largura, T centavos) {
    return numeros::valorcomzeros(largura, static_cast<qint64>(centavos));
}

// Two decimals, a point, no thousands separators and no digit before the point below 1: "1234.50", ".50".
QString valorcomponto(const QString& valor);
QString valorcomponto(Money valor); // rounded half up to cents
template <std::integral T> QString valorcomponto(T centavos) {
    return numeros::valorcomponto(static_cast<qint64>(centavos));
}

// Two decimals, a point, no thousands separators: "1234.56", "0.50".
QString valorsemmilhar(const QString& valor);
QString valorsemmilhar(Money valor); // rounded half up to cents
template <std::integral T> QString valorsemmilhar(T centavos) {
    return numeros::valorsemmilhar(static_cast<qint64>(centavos));
}

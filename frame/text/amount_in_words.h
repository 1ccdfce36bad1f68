#pragma once
#include "frame/data/money.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// An amount of money in Portuguese words, in capitals, cut into print lines of a fixed width and padded
// with a fill text so that nothing can be written after it.
//
// The words as Portuguese writes them: "E" between hundreds, tens and units, and between the groups only
// before the last one when it is below one hundred or a round hundred ("UM MIL E TREZENTOS REAIS", "UM
// MIL TREZENTOS E OITENTA REAIS"); "DE" before the currency after whole millions; one blank between
// words; zero is "ZERO REAIS".
//
// Currency kinds: 0 or 3 real, 1 cruzeiro, 2 dolar, 4 dias (days: no suffix, no stretching, no fill).
// The amount is exact: whole cents (days are counted as 100 cents each), from 0 to 999 999 999,99.
// A negative or larger amount throws std::out_of_range, an unknown kind std::invalid_argument, since
// printing wrong words on a receipt is worse than printing none.

inline constexpr qint64 maiorvalorextenso = 99'999'999'999; // 999 999 999,99 in cents

// Returns `linhas` lines, each one slice of `largura` characters of the final text (shorter only when
// the text is).
QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, qint64 centavos);

// The same for an amount written as decimal text ("1234,56", "1234.56", "0.5"; no thousands separator).
// A third decimal onwards is rounded half up. Bad text throws std::invalid_argument.
QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, const QString& valor);

// The same for a Money amount, rounded half up to cents.
QStringList valorextenso(const QString& prefixo, int tipomoeda, const QString& preenchimento, int largura,
                         int linhas, const QString& sufixo, Money valor);

// Cents of a decimal text (a leading "-" allowed), rounded half up at the third decimal; empty when
// the text is not a number.
std::optional<qint64> centavosdotexto(const QString& valor);

// A salary in words, lower case with accents, with the number words of valorextenso: the whole part
// with "real"/"reais" and, when there is a fraction, " e " and the fraction counted in the fewest
// decimals that hold it: "centavo(s)" up to two, "milésimo(s)" with three, "décimo(s) de milésimo" with
// four ("doze reais e três mil quatrocentos e cinquenta e seis décimos de milésimo" for 12,3456).
// A negative amount or one above 999 999 999,9999 throws std::out_of_range.
QString extensoplus(Money valor);

// Stretches each of the n slices of width w by doubling blanks from the right, then fills the whole
// up to n x w characters with the fill text.
QString justificarlinhas(const QString& texto, int linhas, int largura, const QString& preenchimento);

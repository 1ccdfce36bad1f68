/*
 * Checks the numbers by arithmetic alone: the routines make sure that the characters to be read
 * are digits, recompute the check digits from a weighted sum and compare them with those written.
 * CNPJ, CPF and PIS share the modulus 11 rule; the CEI has a rule of its own. What is stripped
 * beforehand, and whether an empty number passes, differs between the routines, so they are not
 * interchangeable.
 */
#include "frame/fields/registration_checks.h"

#include <array>

namespace {

// Every punctuation sign and blank a registration number may be written with.
QString withoutPunctuation(const QString& numero) {
    static const QString signs = QStringLiteral("/-.,:\\ (*)[]ºª+");
    QString digits;
    digits.reserve(numero.size());
    for (const QChar c : numero)
        if (!signs.contains(c)) digits.append(c);
    return digits;
}

// The CEI is written with a narrower set of separators.
QString withoutCeiSeparators(const QString& numero) {
    static const QString signs = QStringLiteral("/-.,:\\");
    QString digits;
    for (const QChar c : numero)
        if (!signs.contains(c)) digits.append(c);
    return digits;
}

// ASCII digits only: QChar::isDigit would also take digits of other scripts, for which digitAt
// gives no value from 0 to 9.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
int digitAt(const QString& s, int i) {
    return s.at(i).unicode() - u'0';
}

bool allDigits(const QString& s, int count) {
    if (s.size() < count) return false;
    for (int i = 0; i < count; ++i)
        if (!isDigit(s.at(i))) return false;
    return true;
}

// Remainders 0 and 1 give 0, as 11 - r would not be a single digit: sum 35 leaves 2 and gives 9,
// sum 210 leaves 1 and gives 0.
int modulus11(int sum) {
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

// The caller must first have run allDigits over the N characters, as digitAt checks neither length
// nor character.
template <size_t N> int weightedSum(const QString& s, const std::array<int, N>& weights) {
    int sum = 0;
    for (size_t i = 0; i < N; ++i)
        sum += digitAt(s, int(i)) * weights[i];
    return sum;
}

bool checkDigitIs(const QString& s, int position, int digit) {
    return s.size() > position && s.at(position) == QChar(u'0' + digit);
}

// The first 14 characters of a stripped CNPJ.
bool cnpjDigitsCheck(const QString& s) {
    if (!allDigits(s, 12)) return false;
    // The computed first digit takes the last weight, 2, in the second sum. For 112223330001 the
    // first sum is 102, remainder 3, digit 8; the second is 104 + 8 * 2 = 120, remainder 10, digit
    // 1, so the number ends in 81.
    const int first = modulus11(weightedSum(s, std::array{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(s, std::array{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3}) + first * 2);
    return checkDigitIs(s, 12, first) && checkDigitIs(s, 13, second);
}

// The first 11 characters of a CPF.
bool cpfDigitsCheck(const QString& s) {
    if (!allDigits(s, 9)) return false;
    // Eleven equal digits pass the arithmetic but are no CPF: the Federal Revenue and eSocial refuse them.
    if (s.size() >= 11 && QStringView(s).left(11).count(s.front()) == 11) return false;
    const int first = modulus11(weightedSum(s, std::array{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int second = modulus11(weightedSum(s, std::array{11, 10, 9, 8, 7, 6, 5, 4, 3}) + first * 2);
    return checkDigitIs(s, 9, first) && checkDigitIs(s, 10, second);
}

// A CEI without its separators.
bool ceiDigitsCheck(const QString& s) {
    if (s.size() != 12 || !allDigits(s, 12)) return false;
    const int sum = weightedSum(s, std::array{7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4});
    // The hundreds are left out: sum 125 gives 2 + 5 = 7 and check digit 3.
    const int f = ((sum / 10) % 10 + sum % 10) % 10;
    return checkDigitIs(s, 11, f == 0 ? 0 : 10 - f);
}

} // namespace

bool validarcnpj(const QString& numero) {
    const QString s = withoutPunctuation(numero);
    return s.size() >= 14 && cnpjDigitsCheck(s);
}

bool validarcpf(const QString& numero) {
    if (numero.isEmpty()) return true;
    return numero.size() == 11 && cpfDigitsCheck(numero);
}

bool validarpis(const QString& numero) {
    if (numero.size() <= 10 || !allDigits(numero, int(numero.size()))) return false;
    return checkDigitIs(numero, 10, modulus11(weightedSum(numero, std::array{3, 2, 9, 8, 7, 6, 5, 4, 3, 2})));
}

bool validarcei(const QString& numero) {
    return ceiDigitsCheck(withoutCeiSeparators(numero));
}

bool validardocumento(const QString& numero, int tipo) {
    const QString s = withoutPunctuation(numero);
    switch (tipo) {
    case DocumentoCnpj:
        return s.size() >= 14 && cnpjDigitsCheck(s);
    case DocumentoCei:
        // Blanks and brackets are already gone here, so a CEI written with them can pass, while
        // validarcei refuses it.
        return ceiDigitsCheck(withoutCeiSeparators(s));
    case DocumentoCpf:
        return s.size() >= 11 && cpfDigitsCheck(s);
    default:
        return true;
    }
}

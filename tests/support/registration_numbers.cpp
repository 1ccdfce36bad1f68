#include "tests/support/registration_numbers.h"

#include "frame/fields/registration_checks.h"

#include <stdexcept>

namespace {
// The first check digits that make `base` a valid number by the registry's own check.
QString comdigitos(const QString& base, int digitos, bool (*valida)(const QString&)) {
    const int limite = digitos == 2 ? 100 : 10;
    for (int d = 0; d < limite; ++d) {
        const QString numero = base + QString::number(d).rightJustified(digitos, u'0');
        if (valida(numero)) return numero;
    }
    throw std::runtime_error(("no check digits for " + base).toStdString());
}
} // namespace

QString cpfdotrabalhador(int n) {
    return comdigitos(QString::number(301000000 + 7919 * n), 2, validarcpf);
}

QString pisdotrabalhador(int n) {
    return comdigitos(QString::number(1205700000LL + 1313LL * n).left(10), 1, validarpis);
}

#pragma once
#include <QString>

// The postcode as the sheets and receipts print it, characters 1-2, ".", 3-5, "-", 6-8: "80.010-100";
// empty stays empty.
inline QString cepdodocumento(const QString& cep) {
    if (cep.trimmed().isEmpty()) return {};
    return cep.mid(0, 2) + "." + cep.mid(2, 3) + "-" + cep.mid(5, 3);
}

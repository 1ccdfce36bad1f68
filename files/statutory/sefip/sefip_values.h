#pragma once
#include "frame/data/money.h"
#include "frame/routines/text_routines.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <initializer_list>

// The small value rules both SEFIP preparations (the month's and the complementary termination's) write by.
namespace sefip {

inline const Money zero;
inline const Money umcentavo = Money::fromCents(1);

// A date that is there: neither invalid nor the empty date 30/12/1899.
inline bool temdata(const QDate& d) {
    return d.isValid() && d != QDate(1899, 12, 30);
}
inline QString ddmmaaaa(const QDate& d) {
    return temdata(d) ? d.toString("ddMMyyyy") : QString();
}
inline Money positivo(Money v) {
    return v > zero ? v : zero;
}
inline bool entre(int v, std::initializer_list<int> valores) {
    return std::find(valores.begin(), valores.end(), v) != valores.end();
}
inline QString zeros(const QString& texto, int largura) {
    return replicar("0", largura - int(texto.size())) + texto;
}
inline QString doisdigitos(int n) {
    return zeros(QString::number(n), 2);
}
// The area code in four places and the number in eight, both zero-filled: the field is numeric.
inline QString telefone(const QString& ddd, const QString& fone) {
    return zeros(retirarpontuacao(ddd).trimmed(), 4) + zeros(retirarpontuacao(fone).trimmed(), 8);
}

} // namespace sefip

/*
 * Turns state codes into table indexes and back; all three conversions go through the one list, so
 * its order decides every stored number.
 */
#include "frame/routines/state_codes.h"

const QStringList& siglasuf() {
    static const QStringList siglas = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "FN", "GO",
                                       "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ",
                                       "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return siglas;
}

int indiceuf(const QString& sigla) {
    // An absent code gives -1, which qMax raises to 0.
    return int(qMax<qsizetype>(0, siglasuf().indexOf(sigla)));
}

int indiceufouvazio(const QString& sigla) {
    // " sp " gives 26.
    return int(siglasuf().indexOf(sigla.trimmed().toUpper()));
}

QString siglauf(int indice) {
    return indice >= 0 && indice < siglasuf().size() ? siglasuf()[indice] : QString();
}

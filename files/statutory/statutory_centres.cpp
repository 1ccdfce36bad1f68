/*
 * Compares the postal code, as eight bare digits, with four generic codes.
 */
#include "files/statutory/statutory_centres.h"

bool cepdaempresarecusado(const QString& cep) {
    return cep == "20000000" || cep == "30000000" || cep == "70000000" || cep == "80000000";
}

/*
 * Checks pay item codes against a fixed list and consults the installed authorisation only for
 * codes on it.
 */
#include "registries/payitems/reserved_pay_items.h"

#include "frame/app/shared_routines.h"

bool eventoreservadoesocial(const QString& codigo) {
    // Each code stands between two "#", so " 96 " is searched as "#96#"; an empty code gives "##",
    // which matches nothing.
    static const QString reservados =
        "#96#101#102#103#104#109#113#123#124#137#138#139#140#145#175#176#177#178#189#"
        "190#191#192#5101#5103#5104#5105#5106#";
    return reservados.contains("#" + codigo.trimmed() + "#");
}

bool eventoexclusivoesocial(const QString& codigo) {
    if (!eventoreservadoesocial(codigo)) return false;
    const AutorizacaoEventoExclusivo& autorizacao = autorizacaoeventoexclusivo();
    return !(autorizacao && autorizacao("ACESSO A EVENTOS EXCLUSIVOS ESOCIAL"));
}

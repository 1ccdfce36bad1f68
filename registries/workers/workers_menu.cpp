/*
 * Ties sixteen menu item names to the forms they open, each behind the Guarda::Acesso guard.
 * Registration opens nothing: the form is opened when the stored function runs. Several items can
 * share one form because the kind of worker or transfer travels in state set by the menu, not in
 * the function.
 */
#include "registries/workers/workers_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/workers/dismissedcopy/dismissed_copy_form.h"
#include "registries/workers/preliminary/preliminary_registration_form.h"
#include "registries/workers/registrycopy/registry_copy_forms.h"
#include "registries/workers/reinstatement/reinstatement_form.h"
#include "registries/workers/transfer/transfer_list_form.h"
#include "registries/workers/worker_list.h"

// The names must match those the menu uses. The lambdas capture nothing, so the item's name does
// not reach the form, and the form variables are read when the module opens, not at registration.
void registrarmodulostrabalhadores() {
    // The menu sets tipotrabalhador (0 to 8) before the guard; one list serves every kind.
    for (const char* item : {"cadastrofuncionarios", "cadastrodiretores", "domesticos", "avulsos", "autonomos",
                             "transportadores", "estagiarios", "cadastroprofessores", "cadastroservidor"})
        registrarModulo(
            item, [] { abrirmodulo(fseltrab, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastropreliminar", [] { abrirmodulo(fprecadastro, fprincip); }, Guarda::Acesso);
    // Both transfer items open the one list; the menu sets tipotransferencia (0 or 1) before the guard.
    for (const char* item : {"transferenciamesmogrupo", "transferenciaestabelecimentos"})
        registrarModulo(
            item, [] { abrirmodulo(ftransf, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "importacaofuncionario", [] { abrirmodulo(fcopfun, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "importacaodecadastros", [] { abrirmodulo(fcopcad, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "copiarexportacao", [] { abrirmodulo(fcoplcp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "reintegracaodemitidos", [] { abrirmodulo(fcadrei, fprincip); }, Guarda::Acesso);
}

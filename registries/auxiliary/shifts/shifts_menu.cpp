/*
 * Ties three menu item names to the forms they open over the main window, each under the Acesso
 * guard; the lambdas read the form globals when the item is chosen, not at registration.
 */
#include "registries/auxiliary/shifts/shifts_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/auxiliary/positions/position_form.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/auxiliary/unions/union_list.h"

void registrarmodulosturnossindicatoscargos() {
    registrarModulo(
        "cadastrodeturnos", [] { abrirmodulo(fseltur, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrodesindicatos", [] { abrirmodulo(fselsind, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrodecargos", [] { abrirmodulo(fcadcar, fprincip); }, Guarda::Acesso);
}

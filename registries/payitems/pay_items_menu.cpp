/*
 * Registers "provdescontos" with an action that opens fcadpro when run, not at registration, under
 * Guarda::Acesso.
 */
#include "registries/payitems/pay_items_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/payitems/pay_item_form.h"

void registrarmodulosverbas() {
    registrarModulo(
        "provdescontos", [] { abrirmodulo(fcadpro, fprincip); }, Guarda::Acesso);
}

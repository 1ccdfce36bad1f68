/*
 * Registers the report designer under the name "geradorrelatorios"; abrirmodulo opens fgerador,
 * with Guarda::Acesso as its guard.
 */
#include "reports/designer/designer_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "reports/designer/designer_form.h"

void registrargeradorderelatorios() {
    registrarModulo(
        "geradorrelatorios", [] { abrirmodulo(fgerador, fprincip); }, Guarda::Acesso);
}

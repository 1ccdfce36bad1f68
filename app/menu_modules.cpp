#include "app/menu_modules.h"

#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/tools/calculation_sequence_form.h"

void registrarModulosDoMenu() {
    // One line per module, grouped by menu: registrarModulo("item", [] { ... abrirmodulo(...); });

    // Tools
    registrarModulo("sequenciacalculos", [] { abrirmodulo(fcadscm); });
}

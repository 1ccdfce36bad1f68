#include "app/menu_modules.h"

#include "frame/app/module_registry.h"

void registrarModulosDoMenu() {
    // One line per module, grouped by menu: registrarModulo("item", [] { ... abrirmodulo(...); });
}

#include "app/menu_modules.h"

#include "calc/calc_menu.h"
#include "frame/menu/frame_modules.h"
#include "registries/employers/employers_menu.h"
#include "registries/legaltables/legal_tables_menu.h"
#include "registries/payitems/pay_items_menu.h"
#include "reports/reports_menu.h"

void registrarModulosDoMenu() {
    // One call per subsystem: each registers its own items.
    registrarmodulosdamoldura();
    registrarmodulosempregadores();
    registrarmodulosverbas();
    registrarmodulostabelaslegais();
    registrarrelatorios();
    registrarmoduloscalculo();
}

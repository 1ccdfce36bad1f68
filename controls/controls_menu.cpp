#include "controls/controls_menu.h"

#include "controls/salary/salary_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmoduloscontroles() {
    // Each control area adds its items here, one registrarModulo per menu item.
    registrarmodulossalariais();
}

#include "app/menu_modules.h"

#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/tools/calculation_sequence_form.h"
#include "frame/users/access_control_form.h"
#include "frame/users/establishment_access_form.h"

void registrarModulosDoMenu() {
    // One line per module, grouped by menu: registrarModulo("item", [] { ... abrirmodulo(...); });
    registrarModulo("selecionarempresa", [] { abrirmodulo(fselemp); });

    // Tools
    registrarModulo("menucontroledeacesso", [] { abrirmodulo(fmodulos); });
    registrarModulo("acessoempresas", [] { abrirmodulo(fcadaem); });
    registrarModulo("sequenciacalculos", [] { abrirmodulo(fcadscm); });
}

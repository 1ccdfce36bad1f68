#include "calc/calc_menu.h"

#include "calc/monthly/calculation_form.h"
#include "calc/termination/termination_reprint_form.h"
#include "calc/termination/termination_workbench.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmoduloscalculo() {
    // The menu sets tipodecalculo and modulochamador before the guard and the opener run.
    for (const char* item : {"menumensal", "menuquinzenal", "menuprimeira", "menusegunda", "menurescisaocomplementar"})
        registrarModulo(item, [] { abrirmodulo(fcalculo, fprincip); }, Guarda::Acesso);
    registrarModulo("menuferias", [] { abrirmodulo(fselfer, fprincip); }, Guarda::Acesso);
    registrarModulo("menurescisaonormal", [] { abrirmodulo(fselres, fprincip); }, Guarda::Acesso);
    registrarModulo("reimpressaorescisao", [] { abrirmodulo(frelresc, fprincip); }, Guarda::Acesso);
}

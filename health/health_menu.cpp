/*
 * Registers two menu commands under the access guard; each lambda reads its form pointer when it
 * runs, not when it is registered.
 */
#include "health/health_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "health/accidents/work_accident_lists_form.h"
#include "health/ppp/ppp_controls_form.h"

void registrarmodulossaude() {
    registrarModulo("cadastramentoppp", [] { abrirmodulo(fselppp, fprincip); }, Guarda::Acesso);
    registrarModulo("acidentedetrabalho", [] { abrirmodulo(fselcat, fprincip); }, Guarda::Acesso);
}

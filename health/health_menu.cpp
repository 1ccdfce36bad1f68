#include "health/health_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "health/ppp/ppp_controls_form.h"

void registrarmodulossaude() {
    registrarModulo("cadastramentoppp", [] { abrirmodulo(fselppp, fprincip); }, Guarda::Acesso);
}

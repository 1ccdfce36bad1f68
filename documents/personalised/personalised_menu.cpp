/*
 * Registers the module "personalizados" with an opener that reads frelpers and fprincip when the
 * module is opened, not at registration.
 */
#include "documents/personalised/personalised_menu.h"

#include "documents/personalised/personalised_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarimpressaopersonalizada() {
    registrarModulo(
        "personalizados", [] { abrirmodulo(frelpers, fprincip); }, Guarda::Acesso);
}

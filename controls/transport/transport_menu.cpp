/*
 * Ties two module names to opening the global company form and voucher form. Each lambda reads its
 * pointer when run, not at registration.
 */
#include "controls/transport/transport_menu.h"

#include "controls/transport/transport_company_forms.h"
#include "controls/transport/transport_voucher_form.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmodulostransporte() {
    registrarModulo("cadastroemptransporte", [] { abrirmodulo(fcadetr); }, Guarda::Acesso);
    registrarModulo("valetransporte", [] { abrirmodulo(fcadvtr); }, Guarda::Acesso);
}

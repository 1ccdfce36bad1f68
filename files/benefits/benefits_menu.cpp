/*
 * Registers eight card forms as menu modules, giving each a text key, a callback that opens its
 * form over fprincip, and the Guarda::Acesso guard.
 */
#include "files/benefits/benefits_menu.h"
#include "files/benefits/card_order_forms.h"
#include "files/benefits/payables_and_caruana_forms.h"
#include "files/benefits/transport_card_forms.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmodulosbeneficios() {
    // The callbacks capture nothing and read the global form pointers when they run, so
    // registering is possible while those pointers are still null.
    registrarModulo("visavale", [] { abrirmodulo(frefvisa, fprincip); }, Guarda::Acesso);
    registrarModulo("alimentacaoticket", [] { abrirmodulo(freftick, fprincip); }, Guarda::Acesso);
    registrarModulo("sodexo", [] { abrirmodulo(fsodexo, fprincip); }, Guarda::Acesso);
    registrarModulo("alimentacaoalelo", [] { abrirmodulo(falelo, fprincip); }, Guarda::Acesso);
    registrarModulo("cartaocaruama", [] { abrirmodulo(fcaruama, fprincip); }, Guarda::Acesso);
    registrarModulo("pagartotem", [] { abrirmodulo(ftotem, fprincip); }, Guarda::Acesso);
    registrarModulo("cartaourbs", [] { abrirmodulo(fcadurbs, fprincip); }, Guarda::Acesso);
    registrarModulo("metrocard", [] { abrirmodulo(fcadvtm, fprincip); }, Guarda::Acesso);
}

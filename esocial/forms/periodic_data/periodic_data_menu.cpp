/*
 * Connects the periodic data screens to the module registry: each module name gets a handler that
 * opens one screen under the main window, all registered with the Guarda::Acesso guard.
 */
#include "esocial/forms/periodic_data/periodic_data_menu.h"

#include "esocial/forms/periodic_data/casual_workers_form.h"
#include "esocial/forms/periodic_data/complementary_information_form.h"
#include "esocial/forms/periodic_data/period_control_forms.h"
#include "esocial/forms/periodic_data/rural_acquisition_forms.h"
#include "esocial/forms/periodic_data/rural_commercialisation_forms.h"
#include "esocial/forms/periodic_data/union_contribution_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

// The handlers capture nothing: the screen pointers and fprincip are globals read when a handler
// runs, not at registration. Registration can therefore happen while they are still null, and a
// later opening uses their value at that time.
void registrarmodulosdadosperiodicos() {
    registrarModulo(
        "aquisicaorural", [] { abrirmodulo(fselapr, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "comercializacaopf", [] { abrirmodulo(fselcpr, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cspatronal", [] { abrirmodulo(fselcsp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "avulsosnaoportuarios", [] { abrirmodulo(fselanp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "desoneracao", [] { abrirmodulo(fcadicep, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "totalizacaocontingencia", [] { abrirmodulo(fcontingencia, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "fechamentoperiodicos", [] { abrirmodulo(ffechamento, fprincip); }, Guarda::Acesso);
}

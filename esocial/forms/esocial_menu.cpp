/*
 * Ties the eSocial menu item names to functions that open the matching forms. The settings item
 * goes through a function that checks the user's right and shows its own message, so the same
 * check applies when another form opens the settings directly.
 */
#include "esocial/forms/esocial_menu.h"

#include "esocial/forms/esocial_settings_form.h"
#include "esocial/forms/initial_events_form.h"
#include "esocial/forms/non_periodic_events_form.h"
#include "esocial/forms/payment_calendar_form.h"
#include "esocial/forms/periodic_events_form.h"
#include "esocial/forms/periodic_data/periodic_data_menu.h"
#include "esocial/forms/resend_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"

// User type 2 passes without the access control being asked; other types need the right
// "esocialconfiguracoes".
bool podeconfiguraresocial() {
    return atual().tipousuario == 2 || permissaousuario("esocialconfiguracoes", atual().usuarioatual);
}

void abrirconfiguracoesesocial(QWidget* dono) {
    // The settings hold the employer's certificate: a right of the access control (the supervisor holds it).
    if (!podeconfiguraresocial()) {
        mensagem(atual().titulosistema, "Usuário Sem Permissão Para as Configurações do eSocial");
        return;
    }
    abrirmodulo(fconfigesocial, dono);
}

void registrarmodulosesocial() {
    registrarmodulosdadosperiodicos();
    // This entry passes no guard because abrirconfiguracoesesocial makes the check, while the
    // entries below hand Guarda::Acesso to the registry. Each lambda reads fprincip and the form
    // pointer when it runs, not at registration.
    registrarModulo("esocialconfiguracoes", [] { abrirconfiguracoesesocial(fprincip); });
    registrarModulo(
        "reenvioeconsulta", [] { abrirmodulo(freenvioeconsulta, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "calendario", [] { abrirmodulo(fcalendario, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "eventosiniciais", [] { abrirmodulo(finiciais, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "eventosnaoperiodicos", [] { abrirmodulo(fnaoperiodicos, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "eventosperiodicos", [] { abrirmodulo(fperiodicos, fprincip); }, Guarda::Acesso);
}

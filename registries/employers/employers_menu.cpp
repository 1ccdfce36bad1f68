/*
 * Ties the names of the employers' menu items to the windows they open over the main window. The
 * window pointers are globals read when an item is run, not when it is registered, so registration
 * may come before the windows exist. The last four items are registered with Guarda::Acesso.
 */
#include "registries/employers/employers_menu.h"

#include "frame/core/current_values.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/services/messages.h"
#include "registries/employers/employer_picker.h"
#include "registries/employers/establishment_picker.h"
#include "registries/employers/lotation_list.h"
#include "registries/employers/port_operators_form.h"
#include "registries/employers/process_list.h"
#include "registries/employers/work_environments_form.h"

void registrarmodulosempregadores() {
    // The employers' list works without a current establishment.
    registrarModulo("cadastroempregadores", [] { abrirmodulo(fselempreg, fprincip); });
    // Tests the current employer itself: with empregadoratual 0 or less the user gets the message
    // and the window stays closed.
    registrarModulo("cadastroempresas", [] {
        if (atual().empregadoratual <= 0)
            mensagem(atual().titulosistema, "É Necessário Cadastrar e Selecionar Estabelecimentos");
        else
            abrirmodulo(fselestab, fprincip);
    });
    registrarModulo(
        "cadastrolotacoes", [] { abrirmodulo(fsellotacao, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "ratfapopp", [] { abrirmodulo(fselopfap, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastroprocessos", [] { abrirmodulo(fselpaj, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastroambientes", [] { abrirmodulo(fcadamb, fprincip); }, Guarda::Acesso);
}

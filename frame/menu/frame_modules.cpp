/*
 * Ties menu item names to the frame's global form variables, so that the menu can open them by
 * name. Each name must equal the item's nome in the menu table, and the lambdas use the variables
 * when an item is chosen, not at registration.
 */
#include "frame/menu/frame_modules.h"

#include "frame/core/current_values.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/tools/audit_viewer.h"
#include "frame/tools/calculation_sequence_form.h"
#include "frame/tools/menu_options.h"
#include "frame/tools/worker_search.h"
#include "frame/users/access_control_form.h"
#include "frame/users/establishment_access_form.h"

void registrarmodulosdamoldura() {
    registrarModulo("selecionarempresa", [] { abrirmodulo(fselemp); });
    registrarModulo("menucontroledeacesso", [] { abrirmodulo(fmodulos); });
    registrarModulo("acessoempresas", [] { abrirmodulo(fcadaem); });
    registrarModulo("sequenciacalculos", [] { abrirmodulo(fcadscm); });
    registrarModulo("controleauditoria", [] { abrirmodulo(fauditar, fprincip); });
    registrarModulo(
        "pesquisarfuncionarios", [] { abrirmodulo(fpesqfun, fprincip); }, Guarda::Acesso);
    registrarModulo("coresemenudeacesso", [] {
        abrirmodulo(fmenucor, fprincip);
        // Once abrirmodulo returns, the user's model is read anew and applied to the bar and the
        // tree, if the main window exists.
        if (fprincip)
            aplicarmodelomenu(fprincip->MainMenu, fprincip->treemenu, lermodelomenu(atual().usuarioatual));
    });
    registrarModulo("sobreoprograma", [] { abrirmodulo(aboutbox, fprincip); });
}

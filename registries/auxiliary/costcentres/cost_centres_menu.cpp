/*
 * Ties module names to the actions that open their forms. The form pointers are globals read
 * inside each function, so they are looked up when the item is opened and not when it is
 * registered.
 */
#include "registries/auxiliary/costcentres/cost_centres_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/auxiliary/banks/banks_form.h"
#include "registries/auxiliary/costcentres/billed_items_form.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/auxiliary/invoices/invoices_form.h"
#include "registries/auxiliary/municipalities/municipalities_form.h"

#include <QApplication>

void registrarmoduloscentrosdecusto() {
    // The cost centres open without the module guard.
    registrarModulo("cadastrocentro", [] { abrirmodulo(fselpcc, fprincip); });
    registrarModulo("cadastrodebancos", [] { abrirmodulo(fcadban, fprincip); }, Guarda::Acesso);
    registrarModulo("notasfiscais", [] { abrirmodulo(fnfiscal, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrofatura",
        [] {
            // The value is static and may still hold the taker of an earlier opening from the
            // invoice hub. It is cleared before the form opens, so that the menu starts on the
            // first taker.
            Tfcadfto::tomadorinicial = 0;
            abrirmodulo(fcadfto, fprincip);
        },
        Guarda::Acesso);
    // Reached only from a search: over the window that has it.
    registrarModulo("Tfcadcmu", [] { abrirmodulo(fcadcmu, QApplication::activeWindow()); });
}

/*
 * Registers three modules by key, each with an opener under Guarda::Acesso. The openers read the
 * global form pointers and the main window when they run, not at registration.
 */
#include "documents/labels/labels_menu.h"

#include "documents/badges/badges_form.h"
#include "documents/labels/ctps_labels_form.h"
#include "documents/labels/time_card_labels.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registraretiquetasecrachas() {
    registrarModulo(
        "etiquetactps", [] { abrirmodulo(frelctps, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "etiquetas", [] { abrirmodulo(freletiq, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "crachas", [] { abrirmodulo(fcrachas, fprincip); }, Guarda::Acesso);
}

#include "documents/labels/labels_menu.h"

#include "documents/badges/badges_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registraretiquetasecrachas() {
    registrarModulo(
        "crachas", [] { abrirmodulo(fcrachas, fprincip); }, Guarda::Acesso);
}

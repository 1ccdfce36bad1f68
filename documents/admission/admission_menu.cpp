/*
 * Ties the module key admissaodemissao to a callback that opens freladm from fprincip, under the
 * Acesso guard.
 */
#include "documents/admission/admission_menu.h"

#include "documents/admission/admission_documents_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrardocumentosdeadmissao() {
    registrarModulo(
        "admissaodemissao", [] { abrirmodulo(freladm, fprincip); }, Guarda::Acesso);
}

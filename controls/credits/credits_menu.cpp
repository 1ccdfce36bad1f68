/*
 * Registers the three credits items; their lambdas call abrirmodulo with the form alone, without
 * the fprincip argument that the items registered directly in registrarmoduloscontroles pass.
 */
#include "controls/credits/credits_menu.h"

#include "controls/credits/credits_spreadsheet_forms.h"
#include "controls/credits/other_credits_form.h"
#include "controls/credits/previous_months_forms.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmoduloscreditos() {
    registrarModulo("outroscreditos", [] { abrirmodulo(fcadocr); }, Guarda::Acesso);
    registrarModulo("salariocondicao", [] { abrirmodulo(fmensais); }, Guarda::Acesso);
    // The import of the control's centre list ("IMPORTAR DE PLANILHA EXCEL").
    registrarModulo("importaroutroscreditos", [] { abrirmodulo(fxlsocr); });
}

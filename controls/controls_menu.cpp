/*
 * Ties main-menu item names to the forms they open. The one function hands registrarModulo an item
 * name, a lambda and Guarda::Acesso for the items listed here, then calls the salary, transport
 * and credits registrars, so a single call covers all of these areas. The lambdas capture nothing:
 * the form pointer and fprincip are read when a lambda runs, not at registration, so the forms
 * need not exist yet when this is called.
 */
#include "controls/controls_menu.h"

#include "controls/credits/credits_menu.h"
#include "controls/salary/salary_menu.h"
#include "controls/transport/transport_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "controls/financial/automatic_record_forms.h"
#include "controls/financial/manual_record_forms.h"
#include "controls/other/averages_form.h"
#include "controls/other/dependants_control_form.h"
#include "controls/other/health_plan_values_forms.h"
#include "controls/other/intermittent_callups_forms.h"
#include "controls/other/materials_forms.h"
#include "controls/other/occurrences_courses_forms.h"
#include "controls/other/supplier_withholding_form.h"
#include "controls/vacation/due_date_forms.h"
#include "controls/vacation/limit_form.h"
#include "controls/vacation/periods_form.h"

// The item name is a plain string that the compiler cannot check against the menu: a misspelt one
// still builds. A menu item that is renamed needs the same change here.
void registrarmoduloscontroles() {
    // Each control area adds its items here, one registrarModulo per menu item.
    registrarModulo(
        "limitedegozo", [] { abrirmodulo(flimifer, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "outroscontrolesdeferias", [] { abrirmodulo(frelvfe, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "controlarmedias", [] { abrirmodulo(frelmme, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "vctferias", [] { abrirmodulo(fvferias, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "vctexperiencia", [] { abrirmodulo(fvexper, fprincip); }, Guarda::Acesso);
    // The financial record of past months; the menu item reloads the establishment when it closes.
    registrarModulo(
        "financeiramanual", [] { abrirmodulo(fcompffi, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "financeiraautomatica", [] { abrirmodulo(fcompfic, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "retencaoirfpj", [] { abrirmodulo(fretenpj, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "menuocorrencias", [] { abrirmodulo(freloco, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "menucursos", [] { abrirmodulo(frelcrs, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "trabalhointermitente", [] { abrirmodulo(fselcpti, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "frequenciaescolar", [] { abrirmodulo(fctrfde, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "planodependentes", [] { abrirmodulo(fcadppc, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "materiaisuniformes", [] { abrirmodulo(fmatuni, fprincip); }, Guarda::Acesso);
    registrarmodulossalariais();
    registrarmodulostransporte();
    // Adds outroscreditos, salariocondicao and importaroutroscreditos through the same
    // registrarModulo; a new credits item belongs in that function.
    registrarmoduloscreditos();
}

/*
 * Ties the name of each small registry's menu item to the action that opens its form over the main
 * window. Nothing is opened during registration: each action runs later, when its item is called.
 * Most items also carry the access guard as a third argument, and a registration without that
 * argument opens with no such check. A new registry needs its form's header above and one more
 * registration below.
 */
#include "registries/auxiliary/common/small_registries_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/auxiliary/acts/personnel_act_forms.h"
#include "registries/auxiliary/clinics/clinic_forms.h"
#include "registries/auxiliary/courses/course_forms.h"
#include "registries/auxiliary/doctors/doctor_forms.h"
#include "registries/auxiliary/exams/exam_forms.h"
#include "registries/auxiliary/healthplans/health_plan_forms.h"
#include "registries/auxiliary/materials/materials_form.h"
#include "registries/auxiliary/meals/meal_form.h"
#include "registries/auxiliary/occurrences/occurrence_forms.h"
#include "registries/auxiliary/plr/plr_form.h"
#include "registries/auxiliary/seniority/seniority_forms.h"
#include "registries/auxiliary/suppliers/supplier_forms.h"

// The lambdas capture nothing: they read the global form pointer and fprincip when they run, not
// when they are registered.
void registrarcadastrospequenos() {
    registrarModulo(
        "pessoajuridica", [] { abrirmodulo(fselpju, fprincip); }, Guarda::Acesso);
    // The seniority items pass a TempoDeServico value along with their form pointer. The item
    // name, pointer and value must agree: fcadanu goes with Anuenio, fcadbie with Bienio, fcadtri
    // with Trienio and fcadqui with Quinquenio.
    registrarModulo(
        "tabelaanuenio", [] { abrirmodulo(fcadanu, TempoDeServico::Anuenio, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "tabelabienio", [] { abrirmodulo(fcadbie, TempoDeServico::Bienio, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "tabelatrienio", [] { abrirmodulo(fcadtri, TempoDeServico::Trienio, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "tabelaquinquenio", [] { abrirmodulo(fcadqui, TempoDeServico::Quinquenio, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastromedicos", [] { abrirmodulo(fselmed, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastroexamesmedicos", [] { abrirmodulo(fselexa, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastroclinicas", [] { abrirmodulo(fselclin, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastroplr", [] { abrirmodulo(fcadplr, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrorefeicao", [] { abrirmodulo(fcaddre, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "operadoraplanomedico", [] { abrirmodulo(fselopp, fprincip); }, Guarda::Acesso);
    // The personnel acts open without the module guard.
    registrarModulo("cadastroatospessoais", [] { abrirmodulo(fcadatos, fprincip); });
    registrarModulo(
        "cadastroocorrencias", [] { abrirmodulo(fcadoco, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrocursos", [] { abrirmodulo(fselcur, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cadastrodemateriais", [] { abrirmodulo(fcadmat, fprincip); }, Guarda::Acesso);
}

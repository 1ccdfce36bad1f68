/*
 * Runs the menu registration of every subsystem listed, one after another, in a single pass.
 * prepararPrograma makes this pass after the translations and window fonts are set up, and main
 * builds the Tfprincip window only once prepararPrograma has returned. The calls pass no data to
 * one another here: each takes no argument and no result is looked at.
 */
#include "app/menu_modules.h"

#include "calc/calc_menu.h"
#include "files/accounting/accounting_export_form.h"
#include "files/bank/bank_credit_form.h"
#include "files/benefits/benefits_menu.h"
#include "files/statutory/statutory_menu.h"
#include "controls/controls_menu.h"
#include "documents/admission/admission_menu.h"
#include "documents/labels/labels_menu.h"
#include "documents/editor/editor_menu.h"
#include "documents/personalised/personalised_menu.h"
#include "documents/timesheets/timesheets_menu.h"
#include "esocial/forms/esocial_menu.h"
#include "frame/menu/frame_modules.h"
#include "health/health_menu.h"
#include "registries/auxiliary/common/small_registries_menu.h"
#include "registries/auxiliary/costcentres/cost_centres_menu.h"
#include "registries/auxiliary/shifts/shifts_menu.h"
#include "registries/employers/employers_menu.h"
#include "registries/legaltables/legal_tables_menu.h"
#include "registries/payitems/pay_items_menu.h"
#include "registries/workers/worker_form.h"
#include "registries/workers/workers_menu.h"
#include "reports/reports_menu.h"

// A new subsystem needs its header included above and its call added here. Neither this function
// nor main catches an exception, so one thrown by a registration skips those after it and ends the
// program before the window is built.
void registrarModulosDoMenu() {
    // One call per subsystem: each registers its own items.
    registrarmodulosdamoldura();
    registrarmodulosempregadores();
    registrarmodulosverbas();
    registrarmodulostabelaslegais();
    registrarmodulosturnossindicatoscargos();
    registrarmoduloscentrosdecusto();
    registrarcadastrospequenos();
    registrarmodulostrabalhadores();
    registrarrelatorios();
    registrarmoduloscalculo();
    registrarmoduloscontroles();
    registrarmodulosbancarios();
    registrarmodulosestatutarios();
    registrarmodulossaude();
    registrarmoduloscontabeis();
    registrarmodulosbeneficios();
    registrarcadastrodotrabalhador();
    registrarmodulosesocial();
    registrardocumentosdoponto();
    registrardocumentosdeadmissao();
    registraretiquetasecrachas();
    registrarmoduloseditores();
    registrarimpressaopersonalizada();
}

/*
 * Ties the text keys of the worker reports to the forms they open, in one function that only
 * registers. A form is reached when its key's callback runs: the callback hands the form's global
 * pointer and the main window to abrirmodulo. All the entries carry the same access guard,
 * Guarda::Acesso.
 */
#include "reports/workers/workers_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "reports/workers/benefit_lists.h"
#include "reports/workers/condition_form.h"
#include "reports/workers/contribution_relation.h"
#include "reports/workers/condition_general.h"
#include "reports/workers/dependants_report.h"
#include "reports/workers/exams_due.h"
#include "reports/workers/general_statistics_form.h"
#include "reports/workers/histories.h"
#include "reports/workers/overtime_map.h"
#include "reports/workers/pay_composition.h"
#include "reports/workers/position_statistics.h"
#include "reports/workers/probation_and_positions.h"
#include "reports/workers/selected_fields_form.h"
#include "reports/workers/post_assembled_form.h"
#include "reports/workers/position_evolution.h"
#include "reports/workers/stability_reports.h"
#include "reports/workers/work_card_data.h"
#include "reports/workers/workers_by_centre_form.h"
#include "reports/workers/workers_with_photo.h"

// The callbacks capture nothing. They read the global pointers when they run and not at
// registration, so this function can be called while the forms do not exist yet and their pointers
// are still null.
void registrarrelatoriosdecolaboradores() {
    // The key is plain text that the compiler cannot check against its users: a changed letter
    // still builds, but registers a different key. A new report needs its header included above
    // and an entry of this shape.
    registrarModulo(
        "condicaoselecionada", [] { abrirmodulo(frelcond, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "condicaogeral", [] { abrirmodulo(frelcndg, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "vencimentoexames", [] { abrirmodulo(frelvcte, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "exportarposmontado", [] { abrirmodulo(frelpre, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "estabilidade", [] { abrirmodulo(festabil, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "tempodeempresa", [] { abrirmodulo(freltemp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "aniversariantes", [] { abrirmodulo(frelaniv, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "estatisticafuncao", [] { abrirmodulo(frelfunc, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "estatisticasalario", [] { abrirmodulo(frelsala, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "camposselecionados", [] { abrirmodulo(frelfcs, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "estatisticogeral", [] { abrirmodulo(frelestf, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "dadosatualizacao", [] { abrirmodulo(fdadosfr, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "mapaextras", [] { abrirmodulo(frelmhef, fprincip); }, Guarda::Acesso);
    // The key does not follow the form's title: this one opens the listing by cost centre, with
    // its three models. Search by the global pointer's name to get from a form to its key.
    registrarModulo(
        "classificadotomador", [] { abrirmodulo(freltoma, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "evolucaosalarial", [] { abrirmodulo(frelasa, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "evolucaodefuncao", [] { abrirmodulo(frelcgo, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "evolucaocentro", [] { abrirmodulo(frelcen, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relacaodesalarios", [] { abrirmodulo(frelaas, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "dadosbasicos", [] { abrirmodulo(fbasico, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "composicaocalculada", [] { abrirmodulo(frelrba, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relatoriodependentes", [] { abrirmodulo(frelfde, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relatorioajudadecusto", [] { abrirmodulo(freladc, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "descontomedicoseguro", [] { abrirmodulo(frelasv, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "vctoexperiencia", [] { abrirmodulo(frelexp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "cargosporcentro", [] { abrirmodulo(frelcar, fprincip); }, Guarda::Acesso);
    // Opens the report with the photos. Its pointer is filled in by the form's own constructor
    // through setGlobal and is null before that.
    registrarModulo(
        "funcionarioscomfoto", [] { abrirmodulo(frelrcf, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "evolucaoporcargos", [] { abrirmodulo(fevocar, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "evolucaocursos", [] { abrirmodulo(fevocrs, fprincip); }, Guarda::Acesso);
}

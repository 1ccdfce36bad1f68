#include "calc/calc_menu.h"

#include "calc/monthly/calculation_form.h"
#include "calc/plr/agreement_differences_form.h"
#include "calc/plr/other_jobs_form.h"
#include "calc/plr/payments_form.h"
#include "calc/plr/profit_sharing_form.h"
#include "calc/plr/spreadsheet_import_form.h"
#include "calc/plr/spreadsheet_template_form.h"
#include "calc/vacation/collective/collective_selection_form.h"
#include "calc/termination/termination_reprint_form.h"
#include "calc/termination/termination_workbench.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"

void registrarmoduloscalculo() {
    // The menu sets tipodecalculo and modulochamador before the guard and the opener run.
    for (const char* item : {"menumensal", "menuquinzenal", "menuprimeira", "menusegunda", "menurescisaocomplementar"})
        registrarModulo(item, [] { abrirmodulo(fcalculo, fprincip); }, Guarda::Acesso);
    registrarModulo("menuferias", [] { abrirmodulo(fselfer, fprincip); }, Guarda::Acesso);
    // The menu opens it only when the establishment has a profit-sharing table for the competence.
    registrarModulo("calculoplr", [] { abrirmodulo(fdigiplr, fprincip); }, Guarda::Acesso);
    registrarModulo("importarplanilha", [] { abrirmodulo(fdigixls, fprincip); });
    registrarModulo("criarplanilha", [] { abrirmodulo(fplnxls, fprincip); });
    // The agreement differences: of the calculation form's list (modulochamador 14) or of the one worker of a
    // termination (23, 24), whose callers set modulochamador before and restore it after.
    registrarModulo("diferencacct", [] { abrirmodulo(fdigiaum, fprincip); });
    // The payments and the INSS of other jobs of the worker current in the calculation form's list.
    registrarModulo("pagamentoautonomos", [] { abrirmodulo(fpagauto, fprincip); });
    registrarModulo("pagamentotransportadores", [] { abrirmodulo(fpagtran, fprincip); });
    registrarModulo("pagamentoavulsos", [] { abrirmodulo(fpagavu, fprincip); });
    registrarModulo("pagamentomvi", [] { abrirmodulo(fpagmvi, fprincip); });
    registrarModulo("calculocoletivas", [] { abrirmodulo(fselfco, fprincip); }, Guarda::Acesso);
    registrarModulo("menurescisaonormal", [] { abrirmodulo(fselres, fprincip); }, Guarda::Acesso);
    registrarModulo("reimpressaorescisao", [] { abrirmodulo(frelresc, fprincip); }, Guarda::Acesso);
}

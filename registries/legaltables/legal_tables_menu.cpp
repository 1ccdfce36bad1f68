/*
 * Binds four menu keys to the forms they open over fprincip. Each opening is wrapped in a lambda
 * for registrarModulo to keep, and the first entry also passes Guarda::Acesso, while the three
 * legal tables leave that argument at its default.
 */
#include "registries/legaltables/legal_tables_menu.h"

#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/legaltables/income_tax_reduction_form.h"
#include "registries/legaltables/income_tax_table_form.h"
#include "registries/legaltables/inss_table_form.h"
#include "registries/legaltables/monthly_indices_form.h"

void registrarmodulostabelaslegais() {
    registrarModulo(
        "indices", [] { abrirmodulo(fcadime, fprincip); }, Guarda::Acesso);
    // The legal tables are the same for every employer: no current establishment is needed.
    registrarModulo("cadastroinss", [] { abrirmodulo(fcadinss, fprincip); });
    registrarModulo("cadastroimprenda", [] { abrirmodulo(fcadirf, fprincip); });
    registrarModulo("cadastroreducaoirf", [] { abrirmodulo(fcadirr, fprincip); });
}

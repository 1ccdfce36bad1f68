#include "controls/salary/salary_menu.h"

#include "controls/salary/positions_forms.h"
#include "controls/salary/salary_change_forms.h"
#include "controls/salary/salary_correction_form.h"
#include "controls/salary/salary_raise_forms.h"
#include "controls/salary/salary_tables.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"

void registrarmodulossalariais() {
    registrarModulo("cadastrodeniveis", [] { abrirmodulo(fcadniv); }, Guarda::Acesso);
    registrarModulo("aumentosalarios", [] { abrirmodulo(faumento); }, Guarda::Acesso);
    registrarModulo("cargosnormal", [] { abrirmodulo(fcontca2); }, Guarda::Acesso);
    registrarModulo("cargoscentro", [] { abrirmodulo(fcontcar); }, Guarda::Acesso);
    registrarModulo(
        "controlecentrocargosalario",
        [] {
            atual().codigoselecionado = 0;
            abrirmodulo(fcecasa);
        },
        Guarda::Acesso);
    // The calculation forms open the control on their worker: they set codigoselecionado themselves.
    registrarModulo("controlececasa", [] { abrirmodulo(fcecasa); });
    // The raise import of the control list ("IMPORTAR SALÁRIOS DE PLANILHA (EXCEL)").
    registrarModulo("importaraumento", [] { abrirmodulo(fxlsaum); });
}

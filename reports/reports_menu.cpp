#include "reports/reports_menu.h"

#include "calc/monthly/calculation_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/payitems/pay_item_form.h"
#include "reports/employers/establishments_report.h"
#include "reports/payitems/pay_item_reports.h"
#include "reports/vacation/averages_report.h"

void registrarrelatorios() {
    registrarModulo(
        "relempresas", [] { abrirmodulo(frelgem, fprincip); }, Guarda::Acesso);

    Tfcalculo::imprimirmedias = [](bool todos, QWidget* dono) {
        if (todos)
            imprimirmediastodos(dono);
        else
            abrirmodulo(fcompmed, dono);
    };

    Tfcadpro::imprimir = [](Tfcadpro::Impressao impressao, QWidget* dono) {
        switch (impressao) {
        case Tfcadpro::Impressao::Modelo1:
            return imprimirverbas(RelatorioDeVerbas::Modelo1, dono);
        case Tfcadpro::Impressao::Modelo2:
            return imprimirverbas(RelatorioDeVerbas::Modelo2, dono);
        case Tfcadpro::Impressao::Incidencias:
            return imprimirverbas(RelatorioDeVerbas::Incidencias, dono);
        }
    };
}

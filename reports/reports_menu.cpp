#include "reports/reports_menu.h"

#include "calc/monthly/calculation_form.h"
#include "calc/termination/termination_workbench.h"
#include "calc/vacation/vacation_calculation_form.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "registries/auxiliary/positions/position_form.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/payitems/pay_item_form.h"
#include "reports/auxiliary/positions/positions_report.h"
#include "reports/auxiliary/shifts/shift_report.h"
#include "reports/auxiliary/registers/occurrence_and_course_reports.h"
#include "reports/employers/establishments_report.h"
#include "reports/payitems/pay_item_reports.h"
#include "reports/termination/termination_check_list_report.h"
#include "reports/termination/unemployment_sheet_report.h"
#include "reports/vacation/averages_report.h"
#include "reports/vacation/vacation_documents_report.h"

void registrarrelatorios() {
    registrarModulo(
        "relempresas", [] { abrirmodulo(frelgem, fprincip); }, Guarda::Acesso);
    registrarimpressoesdoscadastros();

    Tfcalculo::imprimirmedias = [](bool todos, QWidget* dono) {
        if (todos)
            imprimirmediastodos(dono);
        else
            abrirmodulo(fcompmed, dono);
    };

    // The vacation workbench and its calculation form print the vacation documents.
    Tfselfer::imprimirferias = imprimirdocumentosdeferias;
    // The normal termination workbench prints the unemployment-insurance sheet.
    Tfselres::imprimirseguro = imprimirsegurodesemprego;
    Tfselres::imprimirconferencia = imprimirconferenciarescisao;
    Tfselfer::imprimirperda = imprimirperdadeferias;
    Tfcalcfer::imprimirmedias = [](QWidget* dono) { abrirmodulo(fcompmed, dono); };
    Tfcalcfer::imprimirfaltas = imprimirfaltasdoperiodo;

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

    Tfseltur::imprimirturnos = [](QWidget* dono) { abrirmodulo(fimptur, dono); };
    Tfcadcar::imprimircargos = [](Tfcadcar* registro) { imprimircargos(registro); };
}

/*
 * Connects the report commands and the print buttons of other forms to the code that prints.
 * registrarrelatorios() registers module names with the action that opens a form or prints, most
 * of them under Guarda::Acesso, and assigns functions to static print hooks of the forms. A form
 * calls its hook without knowing the report behind it, so the link between the two is made here
 * alone. The actions run later, when a command or button is used, and read the global form
 * pointers and current records at that moment.
 */
#include "reports/reports_menu.h"

#include "calc/monthly/calculation_form.h"
#include "calc/plr/agreement_differences_form.h"
#include "calc/plr/profit_sharing_form.h"
#include "calc/termination/termination_workbench.h"
#include "calc/vacation/collective/collective_calculation_form.h"
#include "calc/vacation/collective/collective_vacation.h"
#include "calc/vacation/vacation_calculation_form.h"
#include "calc/vacation/vacation_workbench.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "registries/auxiliary/banks/banks_form.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/auxiliary/costcentres/taker_information_form.h"
#include "registries/auxiliary/courses/course_forms.h"
#include "registries/auxiliary/occurrences/occurrence_forms.h"
#include "registries/auxiliary/positions/position_form.h"
#include "registries/auxiliary/shifts/shift_list.h"
#include "registries/payitems/pay_item_form.h"
#include "reports/auxiliary/banks/bank_reports.h"
#include "reports/auxiliary/costcentres/cost_centre_reports.h"
#include "reports/auxiliary/positions/positions_report.h"
#include "reports/controls/credits/other_credits_report.h"
#include "reports/controls/other/averages_control_report.h"
#include "reports/controls/other/dependants_report.h"
#include "reports/controls/salary/history_report.h"
#include "reports/controls/salary/salary_reports.h"
#include "reports/controls/transport/voucher_report.h"
#include "reports/controls/other/materials_report.h"
#include "reports/controls/other/occurrences_courses_report.h"
#include "reports/designer/designer_menu.h"
#include "reports/controls/vacation/due_dates_report.h"
#include "reports/controls/vacation/limit_report.h"
#include "reports/controls/vacation/periods_report.h"
#include "reports/payslips/payslip_form.h"
#include "reports/sefip/sefip_conference_form.h"
#include "reports/sefip/send_file_conference_form.h"
#include "reports/takers/taker_invoice_form.h"
#include "reports/takers/taker_invoices_form.h"
#include "reports/payslips/alimony/alimony_form.h"
#include "controls/credits/other_credits_form.h"
#include "controls/salary/positions_forms.h"
#include "controls/salary/salary_change_forms.h"
#include "controls/salary/salary_correction_form.h"
#include "controls/salary/salary_tables.h"
#include "controls/other/averages_form.h"
#include "controls/other/dependants_control_form.h"
#include "controls/transport/transport_voucher_form.h"
#include "controls/other/materials_forms.h"
#include "controls/other/occurrences_courses_forms.h"
#include "controls/vacation/due_date_forms.h"
#include "controls/vacation/limit_form.h"
#include "controls/vacation/periods_form.h"
#include "reports/auxiliary/shifts/shift_report.h"
#include "reports/auxiliary/registers/occurrence_and_course_reports.h"
#include "reports/employers/establishments_report.h"
#include "reports/payitems/pay_item_reports.h"
#include "reports/plr/plr_reports.h"
#include "reports/financial/financial_record_form.h"
#include "reports/payitems/item_listing_forms.h"
#include "reports/unions/union_list_form.h"
#include "reports/payitems/selected_items_form.h"
#include "reports/termination/termination_statistics_form.h"
#include "reports/payroll/analytic/payroll_sheet_form.h"
#include "reports/payroll/payments/bank_credit_form.h"
#include "reports/payroll/payments/net_pay_form.h"
#include "reports/payroll/payments/without_advance_report.h"
#include "reports/payroll/provisions/provision_workbench.h"
#include "reports/payroll/synthetic/cost_centre_summary.h"
#include "reports/payroll/synthetic/payroll_summary_form.h"
#include "reports/payroll/synthetic/period_summary_form.h"
#include "reports/payroll/synthetic/picked_workers_form.h"
#include "reports/payslips/guides/darf_form.h"
#include "reports/payslips/guides/gps_form.h"
#include "reports/termination/termination_check_list_report.h"
#include "reports/termination/grrf_guide_report.h"
#include "reports/termination/termination_form_report.h"
#include "reports/termination/unemployment_sheet_report.h"
#include "reports/vacation/averages_report.h"
#include "reports/vacation/collective/collective_documents_report.h"
#include "reports/vacation/vacation_documents_report.h"
#include "reports/vacation/vacation_reprint_form.h"
#include "reports/workers/workers_menu.h"

namespace {
// IMPRIMIR of the salary-change control list (asks the options first, which the list keeps) and of its
// change form (model 1, the current worker, the list's options); then the list goes back to every month.
void imprimirhistoricodocontrole(Tfcecasa* lista, bool doajuste) {
    // The change form prints without a question and leaves the options kept in the list as they
    // are.
    if (!doajuste) {
        if (const auto o = perguntaropcoesdohistorico(lista)) {
            lista->modelo = o->modelo;
            lista->opcaomes = o->opcaomes;
            lista->opcaofuncionario = o->opcaofuncionario;
            // The month is taken over only when one month was chosen (opcaomes 1); otherwise the
            // list keeps the one it had.
            if (o->opcaomes == 1) lista->mesrelatorio = o->mesrelatorio;
        }
    }
    // With doajuste the report gets model 0 and true for the current worker alone, whatever the
    // list holds. Otherwise it gets the list's own model, and true only when opcaofuncionario is
    // 1. The callback lets the report have the history opened again by the list itself.
    imprimirhistoricodesalarios(lista->funcionarios, lista->historico, [lista] { lista->abrirhistorico(); },
                                doajuste ? 0 : lista->modelo, doajuste || lista->opcaofuncionario == 1, lista);
    if (!doajuste) {
        // The next printing starts again from every month.
        const QDate c = atual().competenciaatual;
        // Only the month choice is reset; modelo and opcaofuncionario stay for the next printing.
        // The month goes to the first day of the current period, so 15/06/2025 gives 01/06/2025.
        // This comes before abrirhistorico() below, so that the list opens with the reset values.
        lista->opcaomes = 0;
        lista->mesrelatorio = QDate(c.year(), c.month(), 1);
    }
    // Runs for both callers, so the list on screen is opened afresh after each printing.
    lista->abrirhistorico();
}
} // namespace

// Has to run before the commands and print buttons are used. The hooks are static members, so one
// call serves every instance of a form, also those created later, and assigning a hook again
// replaces the earlier function.
void registrarrelatorios() {
    registrarrelatoriosdecolaboradores();
    registrargeradorderelatorios();
    // The lambda captures nothing: frelgem and fprincip are globals read when the command runs, so
    // neither has to exist yet at registration. The entries below that call abrirmodulo work the
    // same way.
    registrarModulo(
        "relempresas", [] { abrirmodulo(frelgem, fprincip); }, Guarda::Acesso);
    // The hook gets the form and passes on both its records and the form itself, which serves as
    // the owner.
    Tfcadoco::imprimir = [](Tfcadoco* lista) { imprimirtiposdeocorrencia(lista->lista, lista); };
    Tfselcur::imprimir = [](Tfselcur* lista) { imprimircadastrodecursos(lista->lista, lista); };
    // Assigned directly because the function already takes what the hook passes; a lambda is
    // needed only where arguments must be picked, fixed or put in another order.
    Tfcadban::imprimir = imprimirbancos;
    // The cost-centre tree prints its accounts in the model chosen, a taker its additional text.
    Tfselpcc::imprimir = [](QWidget* dono) {
        // The accounts belong to the open tree form, so without one there is nothing to print and
        // the hook returns.
        if (!fselpcc) return;
        // The dialog works on the accounts of the tree form and runs modally, so it is gone before
        // the hook returns.
        Tfopcpcc opcoes(fselpcc->contas, dono);
        opcoes.exec();
    };
    // The hook passes the owner first and the report function takes it last; the lambda only
    // changes the order.
    Tfpccinfo::imprimir = [](QWidget* dono, const QString& conta, const QString& texto) {
        imprimirhistoricodotomador(conta, texto, dono);
    };
    registrarModulo(
        "relatoriofolha", [] { abrirmodulo(frelfol, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "recibosdepagamento", [] { abrirmodulo(frelrec, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "recibopensao", [] { abrirmodulo(frelpda, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "resumocentro", [] { abrirmodulo(frelrcc, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "resumofolha", [] { abrirmodulo(frelrfp, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relatoriosinteticaperiodo", [] { abrirmodulo(frelrfp2, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relatoriofolhaselecionada", [] { abrirmodulo(frelfps, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "reimpressaoferias", [] { abrirmodulo(frelfer, fprincip); }, Guarda::Acesso);
    // Unlike its neighbours this command opens no form of its own: it calls the report directly,
    // with the main window as owner.
    registrarModulo(
        "quinzenalcalculado", [] { imprimirsemquinzenal(fprincip); }, Guarda::Acesso);
    registrarModulo(
        "provisao", [] { abrirmodulo(frelprov, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relacaobancaria", [] { abrirmodulo(frelcred, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "liquidoetroco", [] { abrirmodulo(frelliq, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "verbasescolhidas", [] { abrirmodulo(frelverb, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "valorverba", [] { abrirmodulo(frelvlr, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "verbasdigitadas", [] { abrirmodulo(freldig, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "relatoriofinanceira", [] { abrirmodulo(frelfin, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "contsindical", [] { abrirmodulo(frelcsi, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "calculossefip", [] { abrirmodulo(frelsefi, fprincip); }, Guarda::Acesso);
    // Without the module guard.
    registrarModulo("arquivodeenvio", [] { abrirmodulo(frelconf, fprincip); });
    registrarModulo(
        "nftomadores", [] { abrirmodulo(frelnft, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "faturatomadores", [] { abrirmodulo(ffattom, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "estatisticorescisoes", [] { abrirmodulo(festresc, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "guiadoimpostoderenda", [] { abrirmodulo(frelirf, fprincip); }, Guarda::Acesso);
    registrarModulo(
        "guiadoinss", [] { abrirmodulo(frelgps, fprincip); }, Guarda::Acesso);

    // For all workers the averages print at once; otherwise the averages form opens, owned by the
    // calling window. The termination and vacation hooks below open the same global form,
    // fcompmed.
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
    // The termination forms print the TRCT of the current worker with its term.
    Tfselres::imprimirrescisao = [](int origem, bool complementar, bool simulada, int termo, int campo56,
                                    QWidget* dono) {
        // The worker's code is read from the current record, so with no record there is nobody to
        // print for and the hook returns quietly.
        if (dm2->funcionarios.isEmpty())
            return;
        // Filled by position, so the order must follow the members of ImpressaoDaRescisao: origin,
        // complementary, simulated, worker code, field 56.
        ImpressaoDaRescisao impressao{origem, complementar, simulada,
                                      int(dm2->funcionarios.field("funcod").asInteger()), campo56};
        // A simulation brings its values from the static member of the workbench. For a real
        // termination simulacao keeps its initial state.
        if (simulada) impressao.simulacao = Tfselres::valoresdasimulacao;
        imprimirrescisao(impressao, termo, dono);
    };
    // The third value is fixed to false, so this guide is never asked for a simulation. The same
    // check for an empty worker list applies as in the hook above.
    Tfselres::imprimirgrrf = [](int origem, bool complementar, QWidget* dono) {
        if (!dm2->funcionarios.isEmpty())
            imprimirgrrf({origem, complementar, false, int(dm2->funcionarios.field("funcod").asInteger())}, dono);
    };
    Tfselres::imprimirmedias = [](QWidget* dono) { abrirmodulo(fcompmed, dono); };
    // Another hook of the vacation workbench, separate from imprimirferias above; the two can be
    // changed independently.
    Tfselfer::imprimirperda = imprimirperdadeferias;
    Tfcalcfer::imprimirmedias = [](QWidget* dono) { abrirmodulo(fcompmed, dono); };
    Tfcalcfer::imprimirfaltas = imprimirfaltasdoperiodo;
    // The collective calculation form prints the documents of every selected worker and its log.
    Tfcalcfco::imprimiraviso = [](Tfcalcfco* form) { imprimiravisosdacoletiva(form->opcoes(), form); };
    // opcoes() is called when the button is used, so the documents follow what the form shows at
    // that moment. The averages hook below passes the form alone.
    Tfcalcfco::imprimirabono = [](Tfcalcfco* form) { imprimirabonosdacoletiva(form->opcoes(), form); };
    Tfcalcfco::imprimirmedias = [](Tfcalcfco* form) { imprimirmediasdacoletiva(form); };
    // The month comes from the caller as text and is passed on unchanged, ahead of the form.
    Tfcalcfco::imprimirfaltas = [](const QString& mes, Tfcalcfco* form) { imprimirfaltasdacoletiva(mes, form); };
    Tferrofer::imprimirlog = imprimirlogdacoletiva;

    // Translates the form's own choice into the report's enumeration, so neither has to know the
    // other. There is no default: a value added to Impressao prints nothing until it gets a case
    // here, and compilers that check switches over enumerations can point it out.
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

    // The profit-sharing listing and receipts, the synthetic and analytic reports of the agreement differences.
    Tfdigiplr::imprimirlistagem = imprimirlistagemdoplr;
    // Both profit-sharing hooks take the same data but choose different rows: the listing prints
    // the marked workers, the receipts those with a net value above zero.
    Tfdigiplr::imprimirrecibos = imprimirrecibosdoplr;
    // The synthetic report prints the rows handed over by the form, while the analytic one below
    // asks the database again for each marked worker. The second therefore needs the settings in
    // ajuste as well as the rows.
    Tfdigiaum::imprimir = imprimirdiferencascct;
    Tfdigiaum::imprimiranalitico = imprimirdiferencascctanalitico;
    // The vacation controls print their layouts.
    Tflimifer::imprimir = imprimirlimitedeferias;
    FormularioDeVencimentos::imprimir = imprimirvencimentos;
    Tfrelvfe::imprimir = imprimirperiodosdeferias;
    Tfrelmme::imprimir = imprimirmediasmensais;
    // The salary controls print their tables, corrections, positions and change history.
    Tfcadniv::imprimir = [](Tfcadniv* registro) {
        // The preview gets a function that builds the report, not a finished one. It captures the
        // form by pointer, so the form must stay alive as long as that function may be called.
        visualizarrelatorio([registro] { return montarrelatoriodeniveis(registro->lista); }, "ucadniv", registro);
    };
    Tfaumento::imprimir = [](Tfaumento* correcao) {
        visualizarrelatorio(
            [correcao] {
                // The choice and the two texts are read when the report is built, not when the
                // hook is assigned. Index 1 of the option passes true and any other index, also -1
                // for no choice, passes false.
                return montarrelatoriodacorrecao(correcao->funcionarios, correcao->opcao->currentIndex() == 1,
                                                 correcao->motivo->text(), correcao->percentual->text());
            },
            "uaumento", correcao);
    };
    Tfcontcar::imprimir = [](Tfcontcar* controle, bool somenteatual) {
        visualizarrelatorio(
            [controle, somenteatual] {
                // Besides the two record sets the report gets a callback to abrircargos(), so it
                // can have the positions opened again without knowing the form. somenteatual is
                // captured by value and keeps the answer given when the button was used.
                return montarrelatoriodecargosporcentro(controle->centros, controle->cargos,
                                                        [controle] { controle->abrircargos(); }, somenteatual);
            },
            "ucontcar", controle);
    };
    Tfcontca2::imprimir = [](Tfcontca2* controle) {
        // Takes the positions alone, without centres or a callback, as this layout is not divided
        // by centre.
        visualizarrelatorio([controle] { return montarrelatoriodecargosnormal(controle->cargos); }, "ucontca2",
                            controle);
    };
    // The function above in this file, assigned as it is, so the form that calls the hook decides
    // through the second argument whether the options are asked.
    Tfcecasa::imprimir = imprimirhistoricodocontrole;
    // The other credits and transport voucher listings.
    Tfcadocr::imprimir = imprimiroutroscreditos;
    // This hook and the four below are assigned directly, so a changed parameter list on either
    // side shows up as a compile error here.
    Tfcadvtr::imprimir = imprimirvaletransporte;
    Tfreloco::imprimir = imprimirocorrencias;
    Tfrelcrs::imprimir = imprimircursos;
    Tfmatuni::imprimir = imprimirmateriais;
    Tfctrfde::imprimir = imprimirdependentes;

    // Opens the form fimptur instead of printing at once; the window that called owns it.
    Tfseltur::imprimirturnos = [](QWidget* dono) { abrirmodulo(fimptur, dono); };
    Tfcadcar::imprimircargos = [](Tfcadcar* registro) {
        // The type is asked from the form at the moment of printing, so the report follows the
        // type it shows then.
        imprimircargos(registro->cargos, registro->tipodocargo(), registro);
    };
}

#include "app/menu_modules.h"

#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/tools/audit_viewer.h"
#include "frame/tools/calculation_sequence_form.h"
#include "frame/tools/menu_options.h"
#include "frame/tools/worker_search.h"
#include "frame/users/access_control_form.h"
#include "frame/users/establishment_access_form.h"
#include "registries/employers/employer_picker.h"
#include "registries/employers/establishment_picker.h"
#include "reports/employers/establishments_report.h"
#include "registries/employers/income_tax_table_form.h"
#include "registries/employers/inss_table_form.h"
#include "registries/employers/lotation_list.h"
#include "registries/employers/monthly_indices_form.h"
#include "registries/employers/pay_item_form.h"
#include "registries/employers/port_operators_form.h"
#include "registries/employers/process_list.h"
#include "registries/employers/work_environments_form.h"

void registrarModulosDoMenu() {
    // One line per module, grouped by menu: registrarModulo("item", [] { ... abrirmodulo(...); });
    registrarModulo("selecionarempresa", [] { abrirmodulo(fselemp); });

    // CADASTROS: employers (no guard: the list works without a current establishment)
    registrarModulo("cadastroempregadores", [] { abrirmodulo(fselempreg, fprincip); });

    // CADASTROS: lotations, port operators, processes and work environments
    registrarModulo("cadastrolotacoes", [] {
        if (verificaracesso()) abrirmodulo(fsellotacao, fprincip);
    });
    registrarModulo("ratfapopp", [] {
        if (verificaracesso()) abrirmodulo(fselopfap, fprincip);
    });
    registrarModulo("cadastroprocessos", [] {
        if (verificaracesso()) abrirmodulo(fselpaj, fprincip);
    });
    registrarModulo("cadastroambientes", [] {
        if (verificaracesso()) abrirmodulo(fcadamb, fprincip);
    });

    // CADASTROS: ÍNDICES E TABELAS MENSAIS
    registrarModulo("indices", [] {
        if (verificaracesso()) abrirmodulo(fcadime, fprincip);
    });
    registrarModulo("cadastroinss", [] { abrirmodulo(fcadinss, fprincip); });
    registrarModulo("cadastroimprenda", [] { abrirmodulo(fcadirf, fprincip); });

    // CADASTROS: establishments
    registrarModulo("cadastroempresas", [] {
        if (atual().empregadoratual <= 0)
            mensagem(atual().titulosistema, "É Necessário Cadastrar e Selecionar Estabelecimentos");
        else
            abrirmodulo(fselestab, fprincip);
    });

    // CADASTROS: pay items
    registrarModulo("provdescontos", [] {
        if (verificaracesso()) abrirmodulo(fcadpro, fprincip);
    });

    // IMPRESSÃO
    registrarModulo("relempresas", [] {
        if (verificaracesso()) abrirmodulo(frelgem, fprincip);
    });

    // FERRAMENTAS
    registrarModulo("menucontroledeacesso", [] { abrirmodulo(fmodulos); });
    registrarModulo("acessoempresas", [] { abrirmodulo(fcadaem); });
    registrarModulo("sequenciacalculos", [] { abrirmodulo(fcadscm); });
    registrarModulo("controleauditoria", [] { abrirmodulo(fauditar, fprincip); });
    registrarModulo("pesquisarfuncionarios", [] {
        if (verificaracesso()) abrirmodulo(fpesqfun, fprincip);
    });
    registrarModulo("coresemenudeacesso", [] {
        abrirmodulo(fmenucor, fprincip);
        if (fprincip)
            aplicarmodelomenu(fprincip->MainMenu, fprincip->treemenu, lermodelomenu(atual().usuarioatual));
    });
    registrarModulo("sobreoprograma", [] { abrirmodulo(aboutbox, fprincip); });
}

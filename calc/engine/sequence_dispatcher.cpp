/*
 * Turns the rows of the calculation sequence into calls of pay-item routines. The walk reads the
 * worker's flags once, asks rotinadasequencia for each row which routine fits and with how many
 * days, and hands the answer to a RotinasDaSequencia that runs it. The choice itself has no side
 * effects, so it can be tested without a database. Rows run in the order of dm->sequencia, which
 * matters because an item such as the weekly rest (31) builds on the items calculated before it.
 */
#include "calc/engine/sequence_dispatcher.h"

#include "calc/monthly/calculation_control.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"

namespace {
bool umde(int valor, std::initializer_list<int> valores) {
    for (int v : valores)
        if (v == valor) return true;
    return false;
}

ChamadaDaSequencia chamada(const char* rotina, char forma, int item, Money dias = Money()) {
    return ChamadaDaSequencia{rotina, forma, item, dias};
}
} // namespace

std::optional<ChamadaDaSequencia> rotinadasequencia(int codigo, const CondicoesDaSequencia& c,
                                                    const DiasDaSequencia& d) {
    const int k = c.esp_cal;
    // With k 2 the table still lets through item 67, item 1 when tipodecalculo is 7, and the codes
    // of the default branch. Every other case that can run tests k, through this flag, through
    // mensalourescisao or directly.
    const bool nao2 = k != 2;
    const bool mensalourescisao = k == 1 || k == 4;
    // tipo is the kind selected in the form, while c.funtfu comes from the worker's row. The cases
    // are not interchangeable: 5017, 5001 and 5010 test the first, 5007, 5018 and 67 the second.
    const int tipo = c.tipotrabalhador;
    // Each code matches its own line only: when its condition fails nothing runs for the row.
    auto se = [&](bool condicao, ChamadaDaSequencia ch) -> std::optional<ChamadaDaSequencia> {
        if (condicao) return ch;
        return std::nullopt;
    };
    // One routine serves the whole range, so the code travels along as the item: 550 gives
    // calcularhorasextras with item 550, while 600 passes on to its own case below.
    if (codigo >= 500 && codigo <= 599) return se(nao2, chamada("calcularhorasextras", 'D', codigo));
    switch (codigo) {
    case 12: return std::nullopt;
    case 1: return se(mensalourescisao || c.tipodecalculo == 7, chamada("calcularsalario", 'E', codigo));
    case 5007:
        return se(mensalourescisao && umde(c.funtfu, {0, 3, 7}), chamada("calcularcontribuicaosindical", 'A', codigo));
    case 5036: return se(mensalourescisao, chamada("calcularmensalidadesindical", 'A', codigo));
    case 5018:
        return se(mensalourescisao && umde(c.funtfu, {0, 7, 8}), chamada("calcularreversaosalarial", 'A', codigo));
    case 5012:
    case 5051: return se(nao2, chamada("calcularverbadigitada", 'V', codigo));
    case 32: return se(nao2, chamada("calcularverbapercentual", 'P', codigo));
    case 68: return se(c.funpva > Money() && nao2, chamada("calcularverbaadicional", 'A', codigo));
    case 7:
        return se(nao2, chamada("calcularinsalubridade", 'B', codigo,
                                d.diastrabalhados + d.diasmaternidade - d.diasafastado - d.diasdeferias));
    case 14: return se(c.funanu == 1 && nao2, chamada("calcularanuenio", 'A', codigo));
    case 15: return se(c.funbie == 1 && nao2, chamada("calcularbienio", 'A', codigo));
    case 16: return se(c.funtri == 1 && nao2, chamada("calculartrienio", 'A', codigo));
    case 17: return se(c.funqui == 1 && nao2, chamada("calcularquinquenio", 'A', codigo));
    // Unlike item 7, this one subtracts maternity days and also afastamentodomes. With 20 days
    // worked, 10 of maternity and the rest zero, item 7 gets 30 days and item 600 gets 10.
    case 600:
        return se(nao2, chamada("calcularadicionalnoturno", 'B', codigo,
                                d.diastrabalhados - d.diasdeferias - d.diasafastado - d.afastamentodomes -
                                    d.diasmaternidade));
    case 18: return se(nao2, chamada("calcularcomissoes", 'A', codigo));
    case 26: return se(nao2, chamada("calculardiarias", 'A', codigo));
    case 31: return se(nao2, chamada("calculardsr", 'A', codigo));
    case 8: return se(nao2, chamada("calcularpericulosidade", 'A', codigo));
    case 5017: return se(nao2 && !umde(tipo, {1, 4, 6}), chamada("calcularconfederativa", 'C', codigo));
    case 5001: return se(tipo != 3 && nao2, chamada("calcularinss", 'C', codigo));
    case 5004: return se(nao2, chamada("calcularinssdecimo", 'C', codigo));
    case 5002: return se(nao2, chamada("calcularirf", 'A', codigo));
    case 5022: return se(nao2, chamada("calcularirfdecimo", 'C', codigo));
    case 5003: return se(nao2, chamada("calcularirfferias", 'C', codigo));
    case 5023: return se(nao2, chamada("calcularirfferiasindenizadas", 'A', codigo));
    case 99:
        return se(k == 1 && c.funcon != 95,
                  chamada("calcularsalariofamilia", 'B', codigo, d.diastrabalhados + d.diasmaternidade));
    case 67: return se(c.funtfu == 7 && c.funhat == 1, chamada("calcularhoraatividade", 'A', codigo));
    case 5010: return se(nao2 && umde(tipo, {0, 2, 7, 8}), chamada("calcularpensao", 'C', codigo));
    case 5027: return se(nao2, chamada("calcularrefeicoes", 'B', codigo, d.diastrabalhados));
    case 5029: return se(nao2, chamada("calcularcestabasica", 'B', codigo, d.diastrabalhados));
    case 5030: return se(nao2, chamada("calcularcafedamanha", 'B', codigo, d.diastrabalhados));
    case 5020: return se(nao2, chamada("calcularvaletransporte", 'B', codigo, d.diastrabalhados));
    case 5034: return se(nao2, chamada("calcularassistenciamedica", 'A', codigo));
    case 5040: return se(nao2, chamada("calcularsegurodevida", 'A', codigo));
    // A code without a case is not skipped: it runs as a general item under any kind. Giving a
    // code its own case therefore takes it away from calcularoutraverba, even when the new
    // condition fails.
    default: return chamada("calcularoutraverba", 'F', codigo);
    }
}

void executarsequencia(RotinasDaSequencia& rotinas, int esp_cal, int gravarpara, int fun_cod, const QDate& meseano,
                       const DiasDaSequencia& dias) {
    const Dataset& f = dm2->funcionarios;
    auto inteiro = [&](const char* coluna) { return int(f.field(coluna).asInteger()); };
    // The conditions are copied before the first routine runs, so they stay fixed for the whole
    // walk.
    CondicoesDaSequencia c;
    c.esp_cal = esp_cal;
    c.tipodecalculo = atual().tipodecalculo;
    c.tipotrabalhador = tipotrabalhadorselecionado;
    c.funtfu = inteiro("funtfu");
    c.funcon = inteiro("funcon");
    c.funanu = inteiro("funanu");
    c.funbie = inteiro("funbie");
    c.funtri = inteiro("funtri");
    c.funqui = inteiro("funqui");
    c.funhat = inteiro("funhat");
    c.funpva = f.field("funpva").asMoney();
    Dataset& sequencia = dm->sequencia;
    // The loop moves the shared dataset itself, so a routine must not reposition or reopen
    // dm->sequencia, or rows would be repeated or lost.
    for (sequencia.first(); !sequencia.eof(); sequencia.next()) {
        const int codigo = int(sequencia.field("scmcod").asInteger());
        if (auto ch = rotinadasequencia(codigo, c, dias))
            rotinas.executar(*ch, esp_cal, gravarpara, fun_cod, meseano, dias);
    }
    // CPMF has no row in the table and comes last because it is worked out on the net pay, which
    // depends on the other items. Only the establishment's rate decides; the kind is not tested.
    if (dm->empresas.field("empcpm").asMoney() > Money())
        rotinas.executar(ChamadaDaSequencia{"calcularcpmf", 'A', 93, Money()}, esp_cal, gravarpara, fun_cod, meseano,
                         dias);
}

void executarsequencia(int esp_cal, int gravarpara, int fun_cod, const QDate& meseano,
                       const QDate& ultimodiatrabalhado, Money diastrabalhados, Money diasdeferias,
                       Money diasafastado, Money afastamentodomes, Money diasmaternidade) {
    // The struct is filled by position, in the order its fields are declared. Five neighbouring
    // values are all Money, so a swapped pair would still compile.
    executarsequencia(rotinasdoengine(), esp_cal, gravarpara, fun_cod, meseano,
                      DiasDaSequencia{ultimodiatrabalhado, diastrabalhados, diasdeferias, diasafastado,
                                      afastamentodomes, diasmaternidade});
}

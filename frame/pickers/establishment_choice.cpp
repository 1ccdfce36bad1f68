/*
 * Turns the rows highlighted in the pickers into the current employer and establishment, and ends
 * the program when that company cannot be loaded. decidirescolha only compares numbers and
 * aplicarescolha acts on its result, while assumirempresaescolhida reads the establishment from
 * dm->empresas. Both loading paths write the shared atual() before carregarempresa and do not
 * restore it on failure.
 */
#include "frame/pickers/establishment_choice.h"

#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"

#include <QApplication>

namespace {
std::function<void()>& encerramento() {
    static std::function<void()> f;
    return f;
}
} // namespace

EscolhaEstabelecimento decidirescolha(int empregadorMarcado, int empresaMarcada, int empregadorAtual,
                                      int empresaAtual) {
    EscolhaEstabelecimento e;
    e.empregador = empregadorMarcado;
    e.empresa = empresaMarcada;
    // With 3/1 current, 3/2 is a change and so is 3/0, an employer without establishments; 3/1 is
    // none, nor is 0/0 from an empty list.
    e.mudar =
        empregadorMarcado > 0 && (empregadorMarcado != empregadorAtual || empresaMarcada != empresaAtual);
    return e;
}

bool aplicarescolha(const EscolhaEstabelecimento& escolha) {
    if (!escolha.mudar) return true;
    ValoresAtuais& v = atual();
    v.empregadoratual = escolha.empregador;
    v.empresaatual = escolha.empresa;
    if (carregarempresa()) return true;
    mensagem(v.titulosistema, "Os Dados da Empresa Não Foram Localizados - O Sistema Será Encerrado");
    encerrarprograma();
    return false;
}

bool assumirempresaescolhida() {
    ValoresAtuais& v = atual();
    Dataset& e = dm->empresas;
    v.empresaatual = e.isOpen() && !e.isEmpty() ? int(e.field("empcod").asInteger()) : 0;
    if (carregarempresa()) return true;
    mensagem(v.titulosistema, "Dados da Empresa Não Localizados, Não É Possível Prosseguir");
    encerrarprograma();
    return false;
}

QString sqlEmpregadoresDoSeletor() {
    // The case has no else: other pairs of tpinsc and length give a null nrinsc.
    return "select codigo, nmrazao, "
           "case when tpinsc=0 and vkt_len (nrinsc)=8 then (select numero from sp_mascaras (5, nrinsc)) "
           "     when tpinsc=0 and vkt_len (nrinsc)=14 then (select numero from sp_mascaras (1, nrinsc)) "
           "     when tpinsc=1 and vkt_len (nrinsc)=11 then (select numero from sp_mascaras (3, nrinsc)) "
           "end as nrinsc from empreg where ativo=1 order by nmrazao ";
}

QString sqlEstabelecimentosDoSeletor() {
    return "select empreg, empcod, empnom, empcgc, empcgm, emptip from emp where empreg=:cod and ativo=1 "
           "order by empnom ";
}

void definirencerramento(std::function<void()> encerrar) {
    encerramento() = std::move(encerrar);
}

void encerrarprograma() {
    // QApplication::exit only asks the event loop to stop, so this returns and the callers still
    // go on to return false.
    if (encerramento())
        encerramento()();
    else
        QApplication::exit(1);
}

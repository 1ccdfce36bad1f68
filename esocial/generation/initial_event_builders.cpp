/*
 * Turns one row of the list into an event: montareventoinicial finds the row's code in a constant
 * array and calls the builder paired with it, which reads the registry and fills the component's
 * event. S-1020 is built here from its elot row; the other builders in the array share its
 * signature. temmontadorinicial asks the same lookup, so a code it accepts is one
 * montareventoinicial can dispatch.
 */
#include "esocial/generation/initial_event_builders.h"

#include "esocial/generation/table_event_builders.h"
#include "esocial/writer/events/tax_lotations_event.h"
#include "frame/data/dataset.h"

#include <functional>

namespace {

// S-1020 from elot: kind, inscription, FPAS and other-entities codes, the court process on them, the
// contractor and owner of a contracted work.
EventoMontado montars1020(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha, const QString& validade) {
    EventoMontado montado;
    montado.tabela = QStringLiteral("elot");
    Dataset q(c);
    q.sql()
        .add("select codlotacao, tplotacao, tpinsc, nrinsc, fpas, codtercs, codtercssusp, pjcodtercs, nrprocjud, ")
        .add("  tpinsccontrat, nrinsccontrat, tpinscprop, nrinscprop from elot ")
        .add("where empreg=:empreg and codlotacao=:codlotacao ");
    q.setParam("empreg", linha.emprega);
    q.setParam("codlotacao", linha.interno);
    // Leaves before any event is created, so a missing row comes back as montado alone, with the
    // table name already set.
    if (!registrolocalizado(q, montado, QStringLiteral("Lotação Tributária %1 Não Localizada No Cadastro").arg(linha.interno)))
        return montado;
    TevtTabLotacao e(componente);
    e.ModoLancamento = mododaoperacao(linha.operacao);
    preencheridentificacao(componente, linha, e.IdeEvento, e.ideEmpregador);
    TIdeLotacao& ide = e.infoLotacao.ideLotacao;
    ide.codLotacao = q.field("codlotacao").asString();
    ide.iniValid = validadedalinha(c, linha, validade);
    // A deletion carries only the identification, code and validity; dadosLotacao() is called for
    // the other operations alone.
    if (e.ModoLancamento != mlExclusao) {
        TDadosLotacao& d = e.infoLotacao.dadosLotacao();
        d.tpLotacao = q.field("tplotacao").asString().trimmed();
        // The column holds the enum's ordinal, clamped before the cast so it stays within 0 to 3:
        // a stored 7 becomes 3 and -1 becomes 0.
        d.tpInsc = tpTpInsc(qBound(0, int(q.field("tpinsc").asInteger()), 3));
        d.nrInsc = digitos(q.field("nrinsc").asString());
        d.fPasLotacao.Fpas = q.field("fpas").asString().trimmed();
        d.fPasLotacao.codTercs = q.field("codtercs").asString().trimmed();
        d.fPasLotacao.codTercsSusp = q.field("codtercssusp").asString().trimmed();
        const QString processo = digitos(q.field("nrprocjud").asString());
        // The process group is added only when the number has digits; pjcodtercs without one is
        // dropped.
        if (!processo.isEmpty()) {
            TProcJudTerceiroCollectionItem& p = d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.Add();
            p.codTerc = q.field("pjcodtercs").asString().trimmed();
            p.nrProc = processo;
        }
        const QString contratante = digitos(q.field("nrinsccontrat").asString());
        // The contractor's inscription decides for the owner too: with it empty, the owner's
        // columns are not sent even if filled.
        if (!contratante.isEmpty()) {
            d.infoEmprParcial.tpInscContrat = TptpInscContratante(qBound(0, int(q.field("tpinsccontrat").asInteger()), 1));
            d.infoEmprParcial.NrInscContrat = contratante;
            d.infoEmprParcial.tpInscProp = TpTpInscProp(qBound(0, int(q.field("tpinscprop").asInteger()), 1));
            d.infoEmprParcial.nrInscProp = digitos(q.field("nrinscprop").asString());
        }
    }
    gerar(e, montado);
    return montado;
}

using Montador = std::function<EventoMontado(Connection&, TVkteSocial&, const LinhaDeEvento&, const QString&)>;

struct MontadorInicial {
    const char* tabela;
    Montador montar;
};

// A new kind of event needs only its line here. Codes are matched exactly, without hyphen: "S1020"
// is found, "S-1020" is not.
const MontadorInicial montadoresiniciais[] = {
    {"S1000", montars1000}, {"S1005", montars1005}, {"S1010", montars1010}, {"S1020", montars1020},
    {"S1030", montars1030}, {"S1035", montars1035}, {"S1040", montars1040}, {"S1050", montars1050},
    {"S1060", montars1060}, {"S1070", montars1070}, {"S1080", montars1080},
};

// The pointer returned is into the constant array, so callers must not free it; nullptr means no
// builder.
const MontadorInicial* montadordo(const QString& tabela) {
    for (const MontadorInicial& m : montadoresiniciais)
        if (tabela == QLatin1String(m.tabela)) return &m;
    return nullptr;
}

} // namespace

bool temmontadorinicial(const QString& tabela) {
    return montadordo(tabela) != nullptr;
}

EventoMontado montareventoinicial(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                  const QString& validade) {
    const MontadorInicial* m = montadordo(linha.tabela);
    if (!m) {
        EventoMontado nenhum;
        nenhum.erro = QStringLiteral("Evento %1 Ainda Não Gerado Por Esta Lista").arg(linha.tabela);
        return nenhum;
    }
    return m->montar(c, componente, linha, validade);
}

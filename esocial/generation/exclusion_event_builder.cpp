/*
 * Builds the S-3000 event that excludes an event already sent, named by its kind and receipt. It
 * refuses with a message in erro when there is no receipt or the writer does not know the kind;
 * otherwise it fills the event and hands it to gerar, which must come last because it writes the
 * XML from those fields.
 */
#include "esocial/generation/exclusion_event_builder.h"

#include "esocial/writer/events/exclusion_event.h"

EventoMontado montarexclusao(TVkteSocial& componente, const LinhaDeEvento& linha,
                             const EventoAExcluir& excluido) {
    EventoMontado montado;
    const QString evento =
        excluido.competencia.isValid()
            ? QStringLiteral("Evento %1 de %2")
                  .arg(excluido.tipo, excluido.competencia.toString(QStringLiteral("MM/yyyy")))
            : QStringLiteral("Evento %1").arg(excluido.tipo);
    if (excluido.recibo.isEmpty()) {
        montado.erro = evento + QStringLiteral(" Sem Recibo de Envio: Nada a Excluir");
        return montado;
    }
    bool ok = false;
    // The lists write the kind without a hyphen and the writer expects one: "S1200" becomes
    // "S-1200".
    const TTipoEvento tipo = StrToTTipoEvento(ok, excluido.tipo.left(1) + u'-' + excluido.tipo.mid(1));
    if (!ok) {
        montado.erro = evento + QStringLiteral(" Não Pode Ser Excluído");
        return montado;
    }
    TEvtExclusao e(componente);
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    s3000::TInfoExclusao& info = e.InfoExclusao;
    info.tpEvento = tipo;
    info.nrRecEvt = excluido.recibo;
    info.IdeTrabalhador.cpfTrab = digitos(excluido.cpf);
    info.IdeTrabalhador.nisTrab = digitos(excluido.pis);
    // The payroll period goes in only when the excluded event has a month, written year first:
    // March 2024 gives "2024-03". Without a valid month the group keeps its initial values.
    if (excluido.competencia.isValid()) {
        info.IdeFolhaPagto.indApuracao = iapuMensal;
        info.IdeFolhaPagto.perApur = excluido.competencia.toString(QStringLiteral("yyyy-MM"));
    }
    gerar(e, montado);
    return montado;
}

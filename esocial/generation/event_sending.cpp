/*
 * Carries a list's rows to eSocial and brings the answers back, with the journal written along the
 * way. gerareenviar first settles a pending batch, otherwise it builds and journals a new one;
 * enviar posts it and, once there is a protocol, the private consultar asks for the result. The
 * public consultar enters at that last step for a batch already journalled. The methods share one
 * component, whose event list and last answers each call replaces, so an answer has to be read
 * before the next call. What happened is gathered in a RelatoDoEnvio for the pages to show.
 */
#include "esocial/generation/event_sending.h"

#include "esocial/writer/core/esocial_component.h"
#include "esocial/writer/events/event_lists.h"
#include "esocial/writer/transport/web_services.h"
#include "frame/data/connection.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
// eSocial takes at most 50 events in one batch.
constexpr int eventosporlote = 50;
} // namespace

QStringList linhasdasocorrencias(const QList<TOcorrenciasCollectionItem>& ocorrencias) {
    QStringList l;
    for (int i = 0; i < ocorrencias.size(); ++i) {
        const TOcorrenciasCollectionItem& o = ocorrencias[i];
        l << " Ocorrencia " + QString::number(i) << "   Código.....: " + QString::number(o.Codigo)
          << "   Descrição..: " + o.Descricao << "   Tipo.......: " + QString::number(o.Tipo)
          << "   Localização: " + o.Localizacao;
    }
    return l;
}

EnvioDeEventos::EnvioDeEventos(Connection& conexao, TVkteSocial& componente, int empreg, int grupo)
    : conexao_(conexao), componente_(componente), empreg_(empreg), grupo_(grupo) {}

// Gives the journal's number for the environment, 1 production or 2 restricted production.
// gerareenviar uses it both to look for a pending batch and to record a new one, so a batch
// pending in one environment does not hold up the other.
int EnvioDeEventos::ambiente() const {
    return componente_.Configuracoes.WebServices().Ambiente == taProducao ? 1 : 2;
}

// The leading :: reaches the journal's function; without it the name would resolve to this member.
// The row's tabela is passed as the event kind, the same value gerareenviar stores in tipo.
int EnvioDeEventos::lotedalinha(const LinhaDeEvento& linha) const {
    const std::optional<LoteDoJournal> l = ::lotedalinha(conexao_, linha.tabela, linha.emprega, linha.interno);
    return l ? l->lote : 0;
}

// One call does one of two things: it settles the pending batch and returns without looking at
// linhas, or it builds and sends a new batch from them. After a pending batch is settled, the rows
// given need another call.
RelatoDoEnvio EnvioDeEventos::gerareenviar(const QList<LinhaDeEvento>& linhas, const MontadorDaLinha& montar) {
    RelatoDoEnvio relato;
    // A batch that left without its answer is settled before anything new is built.
    if (const std::optional<LoteDoJournal> pendente = lotependente(conexao_, empreg_, grupo_, ambiente())) {
        relato.lote = pendente->lote;
        // A protocol means eSocial has the batch, so it is queried; posting it again would send
        // the same events twice. Without one, the journalled events go out again with the same Ids
        // and signatures.
        if (pendente->estado == estadolote::enviado && !pendente->protocolo.isEmpty()) {
            relato.retorno << QStringLiteral("Lote %1 Já Enviado (Protocolo %2): Consultado, Não Reenviado")
                                  .arg(pendente->lote)
                                  .arg(pendente->protocolo);
            relato.protocolo = pendente->protocolo;
            consultar(*pendente, relato);
        } else {
            relato.retorno << QStringLiteral("Lote %1 Sem Resposta: Reenviados os Mesmos Eventos").arg(pendente->lote);
            enviar(*pendente, relato);
        }
        return relato;
    }

    QList<EventoDoJournal> eventos;
    QList<LinhaDeEvento> montadas;
    for (const LinhaDeEvento& linha : linhas) {
        // The rows of one event (a register's rows of one period) build it once.
        if (montadas.contains(linha)) continue;
        montadas << linha;
        // Counts the events built, not the rows read, so rows that fail take no place. With 53
        // different rows of which 2 fail early, the first 52 fill the batch and the 53rd brings
        // the message; exactly 50 good rows bring none.
        if (eventos.size() == eventosporlote) {
            relato.retorno << QStringLiteral("Lote Completo Com %1 Eventos: As Demais Linhas Ficam Para o Próximo Envio")
                                  .arg(eventosporlote);
            break;
        }
        const EventoMontado m = montar(linha);
        const QString quem = linha.tabela + " " + linha.interno + " " + linha.descricao.trimmed();
        // Comes before the test of erro so that an event that failed still shows its alerts.
        if (!m.alertas.isEmpty())
            relato.xmlenvio += "Alertas " + quem + " (" + m.idevento + "):" + crlf + m.alertas + crlf;
        // A failed row only reports its message and stays out of the journal; the remaining rows
        // are still built.
        if (!m.erro.isEmpty()) {
            relato.retorno << quem + ": " + m.erro;
            continue;
        }
        EventoDoJournal e;
        e.idevento = m.idevento;
        // tipo is the event's code from the list ("S1020") and tabela the registry table named by
        // the builder. Journal lookups by row go by tipo, so the two must not be exchanged.
        e.tipo = linha.tabela;
        e.tabela = m.tabela;
        e.emprega = linha.emprega;
        e.interno = linha.interno;
        e.chave = m.chave;
        e.sequencia = linha.sequencia;
        e.operacao = linha.operacao;
        e.xmlassinado = m.xmlassinado;
        e.alertas = m.alertas;
        eventos << e;
    }
    // The builders read the batch's rows without ending the reading, each statement in the connection's
    // read-only, read-committed transaction, which sees every commit and holds back nothing: one
    // transaction for the batch, not one per row read (each begun anew with its check of the schema). It
    // ends here, before the journal's writes.
    conexao_.endRead();
    if (eventos.isEmpty()) {
        relato.retorno << QStringLiteral("Nenhum Evento Para Enviar");
        return relato;
    }
    LoteDoJournal lote;
    // The batch is journalled before it is posted: if the program ends between the two,
    // lotependente finds it at the next sending and the same events go out.
    lote.lote = gravarloteaenviar(conexao_, empreg_, grupo_, ambiente(), eventos);
    lote.empreg = empreg_;
    lote.grupo = grupo_;
    lote.ambiente = ambiente();
    lote.estado = estadolote::aenviar;
    lote.eventos = eventos;
    relato.lote = lote.lote;
    enviar(lote, relato);
    return relato;
}

// Posts a journalled batch, new or pending, from its kept XML. The component's event list is
// cleared first, so that nothing left from an earlier use joins this batch, and again on the way
// out.
void EnvioDeEventos::enviar(const LoteDoJournal& lote, RelatoDoEnvio& relato) {
    QString xmls;
    for (const EventoDoJournal& e : lote.eventos)
        xmls += e.xmlassinado;
    TEventos& eventos = componente_.Eventos();
    eventos.Clear();
    try {
        // The signed events as kept: loading keeps their signature and Id.
        eventos.LoadFromString(xmls);
        componente_.Enviar(lote.grupo);
    } catch (const std::exception& e) {
        // Nothing is written to the journal here, so the batch keeps its state and the next
        // gerareenviar picks it up again.
        relato.retorno << QStringLiteral("Falha no Envio do Lote %1: %2").arg(lote.lote).arg(QString::fromUtf8(e.what()))
                       << QStringLiteral("O Lote Fica a Enviar; Os Mesmos Eventos Serão Enviados No Próximo Envio");
        eventos.Clear();
        return;
    }
    const TEnvioLote& envio = componente_.WebServices().EnvioLote;
    const TRetEnvioLote r = envio.RetEnvioLote();
    relato.xmlenvio += envio.Lote.XML;
    relato.xmlretorno = envio.RetWS;
    gravarxmllote(conexao_, lote.lote, envio.Lote.XML);
    // Only answer 201 yields a protocol. Any other code leaves the text empty, which makes
    // gravarrecebimento record the batch as refused and ends this method before the query.
    const QString protocolo = r.Status.cdResposta == 201 ? r.DadosRecLote.Protocolo : QString();
    gravarrecebimento(conexao_, lote.lote, r.Status.cdResposta, r.Status.descResposta, protocolo, envio.RetWS);
    relato.retorno << QStringLiteral("Lote %1: %2 - %3").arg(lote.lote).arg(r.Status.cdResposta).arg(r.Status.descResposta);
    relato.retorno << linhasdasocorrencias(r.Status.Ocorrencias);
    eventos.Clear();
    if (protocolo.isEmpty()) return;
    relato.retorno << "Protocolo: " + protocolo;
    relato.protocolo = protocolo;
    relato.enviado = true;
    // The batch received is const and still without its protocol, which consultar needs, so a copy
    // carries the new state.
    LoteDoJournal enviado = lote;
    enviado.estado = estadolote::enviado;
    enviado.protocolo = protocolo;
    consultar(enviado, relato);
}

// An unknown number and a batch without a protocol end alike: a status text and no call to
// eSocial.
RelatoDoEnvio EnvioDeEventos::consultar(int numero) {
    RelatoDoEnvio relato;
    relato.lote = numero;
    const std::optional<LoteDoJournal> lote = lerlote(conexao_, numero);
    if (!lote || lote->protocolo.isEmpty()) {
        relato.status = QStringLiteral("Lote %1 Sem Protocolo: Ainda Não Enviado").arg(numero);
        return relato;
    }
    relato.enviado = true;
    relato.protocolo = lote->protocolo;
    consultar(*lote, relato);
    return relato;
}

// Adds the query's result to a report that may already hold the sending's lines: retorno grows,
// while status and xmlretorno are replaced. When the query fails, only status changes and the
// journal stays as it was, so the batch can be queried again.
void EnvioDeEventos::consultar(const LoteDoJournal& lote, RelatoDoEnvio& relato) {
    try {
        componente_.Consultar(lote.protocolo);
    } catch (const std::exception& e) {
        relato.status = QStringLiteral("Falha na Consulta do Protocolo %1: %2").arg(lote.protocolo).arg(QString::fromUtf8(e.what()));
        return;
    }
    const TConsultaLote& consulta = componente_.WebServices().ConsultaLote;
    const TRetConsultaLote r = consulta.RetConsultaLote();
    // The journal decides whether the batch is finished; while it is not, the status asks for a
    // later query.
    relato.processado = gravarprocessamento(conexao_, lote.lote, r, consulta.RetWS);
    QStringList status;
    status << QStringLiteral("Protocolo: %1").arg(lote.protocolo)
           << QStringLiteral("%1 - %2").arg(r.Status.cdResposta).arg(r.Status.descResposta);
    if (!relato.processado) status << QStringLiteral("Lote Em Processamento: Consulte o Status Mais Tarde");
    relato.status = status.join(crlf);
    relato.xmlretorno = consulta.RetWS;
    for (const TRetEventosCollectionItem& e : r.RetEventos) {
        QString linha = e.Id + ": " + QString::number(e.Processamento.cdResposta) + " - " + e.Processamento.descResposta;
        if (!e.Recibo.nrRecibo.isEmpty()) linha += " Recibo: " + e.Recibo.nrRecibo;
        // Received before: the receipt is the one the event already has.
        if (e.evtDupl) linha += QStringLiteral(" (Evento Duplicado)");
        relato.retorno << linha;
        relato.retorno << linhasdasocorrencias(e.Processamento.Ocorrencias);
    }
}

/*
 * Keeps a journal of event batches in loteesocial and loteevento, and carries each answer on to
 * the queue and registry rows the events came from. gravarloteaenviar stores a batch as still to
 * be sent, gravarrecebimento marks it sent or refused, and gravarprocessamento records the answers
 * of its events and the receipts. The lookups find batches left unfinished, so that a sending can
 * be taken up again. The functions share no state but the database, and the batch number ties
 * their calls together.
 */
#include "esocial/generation/esocial_journal.h"

#include "esocial/generation/periodic_send_state.h"
#include "esocial/generation/register_event_builders.h"
#include "esocial/writer/transport/batch_replies.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QRegularExpression>

namespace {

// The registry row behind each kind of event: its table and its key column within the employer. The
// period control events have no key column: their key is the period (chavedoperiodo).
struct OrigemDoEvento {
    const char* tipo;
    const char* tabela;
    const char* chave;
    // True when the key is bound as text; otherwise the event's interno is converted to an
    // integer.
    bool chavetexto;
};

const OrigemDoEvento origens[] = {
    {"S1000", "empreg", "codigo", false}, {"S1005", "emp", "empcod", false},
    {"S1010", "pro", "procod", false},    {"S1020", "elot", "codlotacao", true},
    {"S1030", "car", "carcod", false},    {"S1035", "cpub", "codcarreira", false},
    {"S1040", "fnc", "fnccod", false},    {"S1050", "hra", "hracod", false},
    {"S1060", "amb", "codamb", false},    {"S1070", "paj", "pajcod", false},
    {"S1080", "opfap", "codigo", false},
    {"S1295", "s1295", "", false},        {"S1298", "s1298", "", false},
    {"S1299", "s1299", "", false},
};

// Null for a kind without a registry row here; gravarnoregistro then writes nothing.
const OrigemDoEvento* origemdo(const QString& tipo) {
    for (const OrigemDoEvento& o : origens)
        if (tipo == QLatin1String(o.tipo)) return &o;
    return nullptr;
}

// The registry rows of the worker's events, by the table the builder names: the key columns in the
// order of the event's chave ("/" between the values), whether the table keeps the time of sending, and
// what else tells the row among those of the same key (a worker's transfers out of one establishment,
// his notices).
struct OrigemPorChave {
    const char* tabela;
    // The order is part of the contract: the n-th column is compared with the n-th value of the
    // event's chave.
    QStringList colunas;
    // When false, the time of sending is cut out of the SET list before the update.
    bool temenvio;
    const char* condicao = "";
};

const OrigemPorChave origensporchave[] = {
    {"fun", {"funemp", "funcod"}, true},
    {"cres", {"empreg", "funcod"}, true},
    {"ftr", {"empreg", "ftremp", "ftrcod"}, false, "tipodes=0 and ativo=1"},
    {"faf", {"funemp", "funcod", "afaseq"}, false},
    {"efer", {"empreg", "fercod", "ferint"}, false},
    {"pre", {"empreg", "codigo"}, true},
    {"rei", {"empreg", "reiemp", "reicod"}, true},
    {"cpti", {"empreg", "codconv", "funcod"}, false},
    {"avp", {"empreg", "funemp", "funcod"}, false, "ativo=1 and enviado=0"},
};

const OrigemPorChave* origemdatabela(const QString& tabela) {
    for (const OrigemPorChave& o : origensporchave)
        if (tabela == QLatin1String(o.tabela)) return &o;
    return nullptr;
}

// The send state of a row named by its whole key; `colunas` as for gravarnoregistro.
void gravarpelachave(Connection& c, const EventoDoJournal& e, const OrigemPorChave& o, QString colunas,
                     const QString& protocolo, const QString& recibo) {
    // For the table faf, a chave of "1/25/3" gives funemp=1, funcod=25 and afaseq=3.
    const QStringList valores = e.chave.split(u'/');
    // A key with too few or too many parts updates nothing, since a partial condition could reach
    // rows of other records.
    if (valores.size() != o.colunas.size()) return;
    // The match is literal, comma included: "recibo=:recibo, envio=current_timestamp" becomes
    // "recibo=:recibo". Callers must therefore keep this exact spelling and place envio after
    // another column.
    if (!o.temenvio) colunas.remove(QStringLiteral(", envio=current_timestamp"));
    QStringList condicoes;
    for (const QString& coluna : o.colunas)
        condicoes << coluna + "=:" + coluna;
    if (*o.condicao) condicoes << QLatin1String(o.condicao);
    Dataset q(c);
    q.sql()
        .add(QStringLiteral("update %1 set %2 ").arg(QLatin1String(o.tabela), colunas))
        .add("where " + condicoes.join(QStringLiteral(" and ")) + " ");
    // Each part is bound as an integer, so the tables listed in origensporchave need numeric keys;
    // toInt turns any other text into 0.
    for (int i = 0; i < o.colunas.size(); ++i)
        q.setParam(o.colunas[i], valores[i].toInt());
    // The same routine serves SET lists with the protocol, the receipt or both, so each parameter
    // is bound when the list names it.
    if (colunas.contains(QLatin1String(":protocolo"))) q.setParam("protocolo", protocolo);
    if (colunas.contains(QLatin1String(":recibo"))) q.setParam("recibo", recibo);
    q.exec();
}

// Long texts are stored as UTF-8 bytes, and textodocampo decodes them the same way; the two must
// change together.
QVariant texto(const QString& t) {
    return QVariant(t.toUtf8());
}

QString textodocampo(const Dataset& q, const char* campo) {
    return QString::fromUtf8(q.field(campo).value().toByteArray());
}

// The registry row's send state: `colunas` is the SET list, over :protocolo, :recibo.
void gravarnoregistro(Connection& c, const EventoDoJournal& e, const QString& colunas, const QString& protocolo,
                      const QString& recibo) {
    // The table named by the builder goes first, because its chave can identify a row by several
    // columns. Without a known table or a chave, the event's type picks the row through origens. A
    // chave with the wrong number of parts does not fall back to the type.
    if (const OrigemPorChave* p = origemdatabela(e.tabela); p && !e.chave.isEmpty()) {
        gravarpelachave(c, e, *p, colunas, protocolo, recibo);
        return;
    }
    const OrigemDoEvento* o = origemdo(e.tipo);
    if (!o) return;
    Dataset q(c);
    q.sql().add(QStringLiteral("update %1 set %2 ").arg(QLatin1String(o->tabela), colunas));
    q.setParam("emprega", e.emprega);
    // S-1000's row is the employer itself; a period's row is the live one not sent yet (a period closed,
    // reopened and closed again keeps each sending's row).
    const bool empregador = QLatin1String(o->tabela) == QLatin1String("empreg");
    if (empregador) {
        q.sql().add("where codigo=:emprega ");
    } else if (!*o->chave) {
        const PeriodoDoEvento p = periododachave(e.interno);
        // Recording the protocol leaves enviado alone, so the same row still matches when the
        // acceptance arrives. The acceptance sets enviado=1, after which this condition no longer
        // finds it.
        q.sql().add("where empreg=:emprega and meseano=:meseano and indapuracao=:indapuracao and ativo=1 and enviado=0 ");
        q.setParam("meseano", p.mes);
        q.setParam("indapuracao", p.indapuracao);
    } else {
        q.sql().add(QStringLiteral("where empreg=:emprega and %1=:interno ").arg(QLatin1String(o->chave)));
        // S1020 is the one entry with a text key, codlotacao; the other single keys are numbers.
        if (o->chavetexto)
            q.setParam("interno", e.interno);
        else
            q.setParam("interno", e.interno.toInt());
    }
    if (colunas.contains(QLatin1String(":protocolo"))) q.setParam("protocolo", protocolo);
    if (colunas.contains(QLatin1String(":recibo"))) q.setParam("recibo", recibo);
    q.exec();
}

void gravarnafila(Connection& c, const EventoDoJournal& e, const QString& colunas, const QString& protocolo,
                  const QString& recibo) {
    // An event that did not come from the queue has no positive sequencia, and there is no queue
    // row to update.
    if (e.sequencia <= 0) return;
    Dataset q(c);
    q.sql().add(QStringLiteral("update esocial set %1 where sequencia=:sequencia ").arg(colunas));
    q.setParam("sequencia", e.sequencia);
    if (colunas.contains(QLatin1String(":protocolo"))) q.setParam("protocolo", protocolo);
    if (colunas.contains(QLatin1String(":recibo"))) q.setParam("recibo", recibo);
    q.exec();
}

// Reads the events by ordem, the position gravarloteaenviar gave them, so a batch taken up again
// keeps its sequence.
QList<EventoDoJournal> lereventos(Connection& c, int lote) {
    Dataset q(c);
    q.sql()
        .add("select idevento, tipo, tabela, emprega, interno, chave, sequencia, operacao, xmlassinado, alertas, ")
        .add("  cdresposta, recibo, ocorrencias from loteevento where lote=:lote order by ordem ");
    q.setParam("lote", lote);
    q.open();
    QList<EventoDoJournal> eventos;
    for (q.first(); !q.eof(); q.next()) {
        EventoDoJournal e;
        e.idevento = q.field("idevento").asString();
        e.tipo = q.field("tipo").asString();
        e.tabela = q.field("tabela").asString();
        e.emprega = int(q.field("emprega").asInteger());
        e.interno = q.field("interno").asString();
        e.chave = q.field("chave").asString();
        e.sequencia = int(q.field("sequencia").asInteger());
        e.operacao = q.field("operacao").asString();
        e.xmlassinado = textodocampo(q, "xmlassinado");
        e.alertas = textodocampo(q, "alertas");
        e.cdresposta = int(q.field("cdresposta").asInteger());
        e.recibo = q.field("recibo").asString();
        e.ocorrencias = textodocampo(q, "ocorrencias");
        eventos.append(e);
    }
    return eventos;
}

// Expects a query over colunasdolote with its parameters already set, and takes the first row.
// endRead runs on both ways out, and on success after the events have been read too.
std::optional<LoteDoJournal> lerlotede(Dataset& q, Connection& c) {
    q.open();
    if (q.isEmpty()) {
        c.endRead();
        return std::nullopt;
    }
    LoteDoJournal l;
    l.lote = int(q.field("lote").asInteger());
    l.empreg = int(q.field("empreg").asInteger());
    l.grupo = int(q.field("grupo").asInteger());
    l.ambiente = int(q.field("ambiente").asInteger());
    l.estado = q.field("estado").asString();
    l.protocolo = q.field("protocolo").asString();
    l.eventos = lereventos(c, l.lote);
    c.endRead();
    return l;
}

const char* const colunasdolote = "select lote, empreg, grupo, ambiente, estado, protocolo from loteesocial ";

} // namespace

// The day is dropped: any date in March 2024 with indapuracao 1 gives "2024-03/1". periododachave
// depends on this form.
QString chavedoperiodo(const QDate& mes, int indapuracao) {
    return mes.toString(QStringLiteral("yyyy-MM")) + "/" + QString::number(indapuracao);
}

// Reverses chavedoperiodo, with the first day of the month as date: "2024-03/1" gives 2024-03-01
// and 1. A text in another form gives an invalid date or an indapuracao of 0.
PeriodoDoEvento periododachave(const QString& interno) {
    PeriodoDoEvento p;
    p.mes = QDate::fromString(interno.section(u'/', 0, 0) + "-01", QStringLiteral("yyyy-MM-dd"));
    p.indapuracao = interno.section(u'/', 1, 1).toInt();
    return p;
}

// The batch and its events are written inside one runWrite, so that the batch is not recorded
// apart from the events it must send. Returns the new batch number, which the later steps need.
int gravarloteaenviar(Connection& c, int empreg, int grupo, int ambiente, const QList<EventoDoJournal>& eventos) {
    return runWrite(c, [&] {
        Dataset n(c);
        // Firebird's generators work outside transaction control: concurrent writers draw
        // different numbers, and a rolled back write leaves a gap. The number must be known before
        // the inserts, as the event rows carry it too.
        n.setSql("select gen_id (gen_loteesocial_id, 1) as lote from rdb$database ");
        n.open();
        const int lote = int(n.field("lote").asInteger());
        Dataset q(c);
        q.sql()
            .add("insert into loteesocial (lote, empreg, grupo, ambiente, estado, criado) ")
            .add("values (:lote, :empreg, :grupo, :ambiente, :estado, current_timestamp) ");
        q.setParam("lote", lote);
        q.setParam("empreg", empreg);
        q.setParam("grupo", grupo);
        q.setParam("ambiente", ambiente);
        q.setParam("estado", estadolote::aenviar);
        q.exec();
        Dataset e(c);
        e.sql()
            .add("insert into loteevento (lote, ordem, idevento, tipo, tabela, emprega, interno, chave, sequencia, ")
            .add("  operacao, xmlassinado, alertas) ")
            .add("values (:lote, :ordem, :idevento, :tipo, :tabela, :emprega, :interno, :chave, :sequencia, ")
            .add("  :operacao, :xmlassinado, :alertas) ");
        int ordem = 0;
        for (const EventoDoJournal& ev : eventos) {
            e.setParam("lote", lote);
            // Positions start at 1 and follow the order of the list given.
            e.setParam("ordem", ++ordem);
            e.setParam("idevento", ev.idevento);
            e.setParam("tipo", ev.tipo);
            e.setParam("tabela", ev.tabela);
            e.setParam("emprega", ev.emprega);
            e.setParam("interno", ev.interno);
            // An event without a composite key is stored with NULL here; gravarnoregistro then
            // finds its row by type and interno.
            e.setParam("chave", ev.chave.isEmpty() ? QVariant() : QVariant(ev.chave));
            e.setParam("sequencia", ev.sequencia);
            e.setParam("operacao", ev.operacao);
            e.setParam("xmlassinado", texto(ev.xmlassinado));
            e.setParam("alertas", ev.alertas.isEmpty() ? QVariant() : texto(ev.alertas));
            e.exec();
        }
        return lote;
    });
}

// A batch still to be sent and one awaiting its answer both count as pending. The lowest number
// comes first, so older batches are settled before newer ones.
std::optional<LoteDoJournal> lotependente(Connection& c, int empreg, int grupo, int ambiente) {
    Dataset q(c);
    q.sql()
        .add(colunasdolote)
        .add("where empreg=:empreg and grupo=:grupo and ambiente=:ambiente and estado in (:aenviar, :enviado) ")
        .add("order by lote rows 1 ");
    q.setParam("empreg", empreg);
    q.setParam("grupo", grupo);
    q.setParam("ambiente", ambiente);
    q.setParam("aenviar", estadolote::aenviar);
    q.setParam("enviado", estadolote::enviado);
    return lerlotede(q, c);
}

std::optional<LoteDoJournal> lerlote(Connection& c, int lote) {
    Dataset q(c);
    q.sql().add(colunasdolote).add("where lote=:lote ");
    q.setParam("lote", lote);
    return lerlotede(q, c);
}

// Finds the newest unfinished batch in which this row's event has no answer yet. The batch is then
// read again through lerlote, which brings all its events and not just the one searched for.
std::optional<LoteDoJournal> lotedalinha(Connection& c, const QString& tipo, int emprega, const QString& interno) {
    Dataset q(c);
    q.sql()
        .add("select a.lote from loteevento a join loteesocial b on (b.lote=a.lote) ")
        .add("where a.tipo=:tipo and a.emprega=:emprega and a.interno=:interno and a.cdresposta is null ")
        .add("  and b.estado in (:aenviar, :enviado) ")
        .add("order by a.lote desc rows 1 ");
    q.setParam("tipo", tipo);
    q.setParam("emprega", emprega);
    q.setParam("interno", interno);
    q.setParam("aenviar", estadolote::aenviar);
    q.setParam("enviado", estadolote::enviado);
    q.open();
    // The number is copied out before endRead; 0 stands for no batch found.
    const int lote = q.isEmpty() ? 0 : int(q.field("lote").asInteger());
    c.endRead();
    if (!lote) return std::nullopt;
    return lerlote(c, lote);
}

// Leaves estado alone, so a batch whose XML is stored still counts as waiting to be sent.
void gravarxmllote(Connection& c, int lote, const QString& xml) {
    runWrite(c, [&] {
        Dataset q(c);
        q.setSql("update loteesocial set xmllote=:xml where lote=:lote ");
        q.setParam("xml", texto(xml));
        q.setParam("lote", lote);
        q.exec();
    });
}

void gravarrecebimento(Connection& c, int lote, int cdresposta, const QString& descresposta,
                       const QString& protocolo, const QString& retorno) {
    // The batch is read before the write begins, as its events are needed below; an unknown number
    // records nothing.
    const std::optional<LoteDoJournal> l = lerlote(c, lote);
    if (!l) return;
    runWrite(c, [&] {
        Dataset q(c);
        q.sql()
            .add("update loteesocial set estado=:estado, protocolo=:protocolo, cdresposta=:cdresposta, ")
            .add("  descresposta=:descresposta, retornoenvio=:retorno, enviado=current_timestamp ")
            .add("where lote=:lote ");
        // The protocol decides the state, not cdresposta: without one there is nothing to query
        // later, so the batch is refused and lotependente no longer returns it.
        q.setParam("estado", protocolo.isEmpty() ? estadolote::recusado : estadolote::enviado);
        q.setParam("protocolo", protocolo.isEmpty() ? QVariant() : QVariant(protocolo));
        q.setParam("cdresposta", cdresposta);
        q.setParam("descresposta", descresposta.left(300));
        q.setParam("retorno", texto(retorno));
        q.setParam("lote", lote);
        q.exec();
        // A refused batch leaves the queue and registry rows as they were.
        if (protocolo.isEmpty()) return;
        // Listed as sent: the protocol on the row until each event's answer.
        for (const EventoDoJournal& e : l->eventos) {
            // The specialised writers are asked first, and true means the event is dealt with. The
            // remaining events go to their queue row if they have one, else to their registry row.
            if (gravarrecebimentoperiodico(c, e, protocolo)) continue;
            if (gravarrecebimentodecadastro(c, e, protocolo)) continue;
            if (e.sequencia > 0)
                gravarnafila(c, e, QStringLiteral("protocolo=:protocolo"), protocolo, {});
            else
                gravarnoregistro(c, e, QStringLiteral("protocolo=:protocolo"), protocolo, {});
        }
    });
}

// Joins the occurrences of one event, matched by its Id, one to a line. Code 5, description "Campo
// inválido" and location "ideEvento" give "5 - Campo inválido (ideEvento)"; without a location the
// parentheses are left out. No occurrences give an empty text.
QString textodasocorrencias(const TRetConsultaLote& retorno, const QString& idevento) {
    QStringList linhas;
    for (const TRetEventosCollectionItem& r : retorno.RetEventos) {
        if (r.Id != idevento) continue;
        for (const TOcorrenciasProcCollectionItem& o : r.Processamento.Ocorrencias) {
            QString linha = QString::number(o.Codigo) + " - " + o.Descricao;
            if (!o.Localizacao.isEmpty()) linha += " (" + o.Localizacao + ")";
            linhas << linha;
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

// Records the answer to a query and, once the batch is complete, the result of each event. True
// means the batch is finished; false means it is unknown or still awaited, and can be queried
// again.
bool gravarprocessamento(Connection& c, int lote, const TRetConsultaLote& retorno, const QString& xmlretorno) {
    const std::optional<LoteDoJournal> l = lerlote(c, lote);
    if (!l) return false;
    // Processed only when the answer names every event of the batch: one left out is still awaited.
    bool processado = retorno.Status.cdResposta != 101 && !l->eventos.isEmpty();
    // With events A, B and C and an answer naming A and C, B leaves processado false. Then not
    // even A and C are recorded below; a later complete answer records all three together.
    for (const EventoDoJournal& e : l->eventos) {
        bool respondido = false;
        for (const TRetEventosCollectionItem& r : retorno.RetEventos)
            respondido = respondido || r.Id == e.idevento;
        processado = processado && respondido;
    }
    runWrite(c, [&] {
        Dataset q(c);
        q.sql()
            .add("update loteesocial set cdresposta=:cdresposta, descresposta=:descresposta, ")
            .add("  retornoconsulta=:retorno, estado=:estado, respondido=current_timestamp ")
            .add("where lote=:lote ");
        q.setParam("cdresposta", retorno.Status.cdResposta);
        q.setParam("descresposta", retorno.Status.descResposta.left(300));
        q.setParam("retorno", texto(xmlretorno));
        // An incomplete answer keeps the batch as sent, so lotependente still finds it.
        q.setParam("estado", processado ? estadolote::processado : estadolote::enviado);
        q.setParam("lote", lote);
        q.exec();
        // The batch row already holds the answer's text and code at this point; the event rows
        // wait for the complete one.
        if (!processado) return;
        Dataset ev(c);
        ev.sql()
            .add("update loteevento set cdresposta=:cdresposta, recibo=:recibo, ocorrencias=:ocorrencias ")
            .add("where lote=:lote and idevento=:idevento ");
        for (const EventoDoJournal& e : l->eventos) {
            const TRetEventosCollectionItem* resposta = nullptr;
            // If the answer repeats an Id, the last entry is used.
            for (const TRetEventosCollectionItem& r : retorno.RetEventos)
                if (r.Id == e.idevento) resposta = &r;
            if (!resposta) continue;
            const int cd = resposta->Processamento.cdResposta;
            // Acceptance takes a receipt as well as a good code or the duplicate flag. A 201
            // without a receipt is recorded in the journal but does not mark the row as sent.
            const QString recibo = resposta->Recibo.nrRecibo;
            // A duplicate was received before: the receipt returned is the one it holds.
            const bool aceito = !recibo.isEmpty() && (cd == 201 || cd == 202 || resposta->evtDupl);
            const QString ocorrencias = textodasocorrencias(retorno, e.idevento);
            ev.setParam("cdresposta", cd);
            ev.setParam("recibo", recibo.isEmpty() ? QVariant() : QVariant(recibo));
            ev.setParam("ocorrencias", ocorrencias.isEmpty() ? QVariant() : texto(ocorrencias));
            ev.setParam("lote", lote);
            ev.setParam("idevento", e.idevento);
            ev.exec();
            // A rejected event keeps its code and occurrences in loteevento, and its queue or
            // registry row is not marked as sent.
            if (!aceito) continue;
            if (gravaraceiteperiodico(c, e, l->protocolo, recibo)) continue;
            if (gravaraceitedecadastro(c, e, l->protocolo, recibo)) continue;
            // For a queued event, the queue row takes the sent mark, protocol and receipt, while
            // the registry row gets the receipt and, where its table keeps it, the time of
            // sending. An event without a queue row has all of these written to the registry row.
            if (e.sequencia > 0) {
                gravarnafila(c, e, QStringLiteral("enviado=1, protocolo=:protocolo, reciboenvio=:recibo"),
                             l->protocolo, recibo);
                gravarnoregistro(c, e, QStringLiteral("recibo=:recibo, envio=current_timestamp"), {}, recibo);
            } else {
                gravarnoregistro(c, e,
                                 QStringLiteral("enviado=1, protocolo=:protocolo, recibo=:recibo, "
                                                "envio=current_timestamp"),
                                 l->protocolo, recibo);
            }
        }
    });
    return processado;
}

// Gives the start of validity, as "yyyy-MM", from the latest inclusion (operacao I) that holds a
// receipt. It is read from the signed XML, so it is the value actually sent even if the registry
// has changed since.
QString validadeenviada(Connection& c, const QString& tipo, int emprega, const QString& interno) {
    Dataset q(c);
    q.sql()
        .add("select xmlassinado from loteevento ")
        .add("where tipo=:tipo and emprega=:emprega and interno=:interno and operacao='I' and recibo is not null ")
        .add("order by lote desc rows 1 ");
    q.setParam("tipo", tipo);
    q.setParam("emprega", emprega);
    q.setParam("interno", interno);
    q.open();
    const QString xml = q.isEmpty() ? QString() : textodocampo(q, "xmlassinado");
    static const QRegularExpression validade(QStringLiteral("<iniValid>([0-9]{4}-[0-9]{2})</iniValid>"));
    // <iniValid>2024-03</iniValid> gives "2024-03". Without a journal row or a matching tag there
    // is no match, and captured(1) is an empty text.
    return validade.match(xml).captured(1);
}

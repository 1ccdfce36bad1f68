/*
 * Saves, builds and sends the events that close, reopen or total in contingency an employer's
 * period, and queries their batch. Each enviar... function gives enviar a closure that writes its
 * row. Inside the sending's callback enviar checks for a refusal, runs the closure and calls
 * montareventodoperiodo, which reads the row back, so the event carries what was stored and not
 * the screen's values directly. The row is found again by employer, first day of the month and
 * kind of period, so writer, reader and key must agree on these three.
 */
#include "esocial/generation/period_control_builders.h"

#include "esocial/generation/esocial_journal.h"
#include "esocial/writer/events/periodic/contingency_totalization_event.h"
#include "esocial/writer/events/periodic/period_closing_event.h"
#include "esocial/writer/events/periodic/period_reopening_event.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

#include <QDateTime>

namespace {

// Used both to send and to query, so that consultarperiodo looks under the same group enviar sent
// with.
const int grupoperiodicos = 3;

// A screen date such as 2024-03-17 becomes 2024-03-01. The stored meseano and the line's key both
// pass through here, and without that the equality on meseano in abrirlinha would miss the row
// just written.
QDate primeirodia(const QDate& mes) {
    return QDate(mes.year(), mes.month(), 1);
}

// Only 1 means yes; any other value read from the row is declared as no.
tpSimNao simnao(int valor) {
    return valor == 1 ? tpSim : tpNao;
}

// The employer's inscription as the batch carries it, and its contact, the person responsible.
struct EmpregadorDoPeriodo {
    // Stays false when the employer has no active record; montareventodoperiodo then stops with a
    // message instead of using the empty fields.
    bool achou = false;
    QString empcgc;
    TIdeRespInf responsavel;
};

// Copies what the event needs into a plain struct, so nothing depends on the dataset once the read
// has ended. The telephone is the area code followed by the number: 11 and 33334444 give
// 1133334444.
EmpregadorDoPeriodo lerempregador(Connection& c, int empreg) {
    Dataset q(c);
    q.setSql("select empcgc, nmctt, cpfctt, dddfone, fonefixo, email from empreg where codigo=:empreg and ativo=1 ");
    q.setParam("empreg", empreg);
    q.open();
    EmpregadorDoPeriodo e;
    if (!q.isEmpty()) {
        e.achou = true;
        e.empcgc = q.field("empcgc").asString().trimmed();
        e.responsavel.nmResp = q.field("nmctt").asString().trimmed();
        e.responsavel.cpfResp = digitos(q.field("cpfctt").asString());
        e.responsavel.telefone = digitos(q.field("dddfone").asString() + q.field("fonefixo").asString());
        e.responsavel.email = q.field("email").asString().trimmed();
    }
    c.endRead();
    return e;
}

// Opens the live row of the period not sent yet, with the columns asked; false when there is none.
bool abrirlinha(Dataset& q, const QString& tabela, const QString& colunas, const PeriodoDoEvento& p, int empreg) {
    // Table and column names cannot be bound as parameters, so they go into the text; they come
    // from the fixed names in montareventodoperiodo. The values are bound.
    q.setSql(QStringLiteral("select %1 from %2 where empreg=:empreg and meseano=:meseano and "
                            "indapuracao=:indapuracao and ativo=1 and enviado=0 ")
                 .arg(colunas, tabela));
    q.setParam("empreg", empreg);
    q.setParam("meseano", p.mes);
    q.setParam("indapuracao", p.indapuracao);
    q.open();
    // The read is left open whether or not a row was found, so the caller must end it on both
    // paths, after taking its last field.
    return !q.isEmpty();
}

template <class Evento>
void identificar(TVkteSocial& componente, const LinhaDeEvento& linha, const PeriodoDoEvento& p, Evento& e) {
    preencheridentificacao(componente, linha, e.IdeEvento, e.IdeEmpregador);
    e.IdeEvento.IndApuracao = p.indapuracao == 1 ? ipaAnual : iapuMensal;
    e.IdeEvento.perApur = periododeapuracao(p.mes, p.indapuracao);
}

// The period's row kept live and unsent with the screen's values: the one waiting is changed, else a
// new one is made (a period sent keeps its row).
void gravarlinha(Connection& c, const QString& tabela, const PeriodoDeControle& periodo,
                 const QList<QPair<QString, int>>& valores) {
    runWrite(c, [&] {
        QString colunas, parametros;
        // Each pair adds to both lists in the same order: evtremun gives ", evtremun" and ",
        // :evtremun". An empty list leaves only the five fixed columns.
        for (const auto& [coluna, valor] : valores) {
            colunas += ", " + coluna;
            parametros += ", :" + coluna;
        }
        Dataset q(c);
        // The match includes enviado=0, so saving twice before a sending changes the same row,
        // while a row already marked enviado=1 does not match and a new one is inserted beside it.
        q.setSql(QStringLiteral("update or insert into %1 (empreg, meseano, indapuracao, ativo, enviado%2) "
                                "values (:empreg, :meseano, :indapuracao, 1, 0%3) "
                                "matching (empreg, meseano, indapuracao, ativo, enviado) ")
                     .arg(tabela, colunas, parametros));
        q.setParam("empreg", periodo.empreg);
        q.setParam("meseano", primeirodia(periodo.mes));
        q.setParam("indapuracao", periodo.indapuracao);
        for (const auto& [coluna, valor] : valores)
            q.setParam(coluna, valor);
        q.exec();
    });
}

// Why the period's event may not go (empty when it may): a closing of a period already closed, whose
// closing was answered with a receipt and no reopening after it, would close it a second time.
QString recusadoperiodo(Connection& c, const LinhaDeEvento& linha) {
    // Reopening and contingency events are not restricted here, and no query is run for them.
    if (linha.tabela != QLatin1String("S1299")) return {};
    const PeriodoDoEvento p = periododachave(linha.interno);
    Dataset q(c);
    // rdb$database holds a single row, so the query returns one row even when the period was never
    // closed; the subselects are then null.
    q.sql()
        .add("select (select max(envio) from s1299 where empreg=:empreg and meseano=:meseano and ")
        .add("          indapuracao=:indapuracao and ativo=1 and enviado=1) as fechamento, ")
        .add("       (select first 1 recibo from s1299 where empreg=:empreg and meseano=:meseano and ")
        .add("          indapuracao=:indapuracao and ativo=1 and enviado=1 order by envio desc) as recibo, ")
        .add("       (select max(envio) from s1298 where empreg=:empreg and meseano=:meseano and ")
        .add("          indapuracao=:indapuracao and ativo=1 and enviado=1) as reabertura ")
        .add("from rdb$database ");
    q.setParam("empreg", linha.emprega);
    q.setParam("meseano", p.mes);
    q.setParam("indapuracao", p.indapuracao);
    q.open();
    const QDateTime fechamento = q.field("fechamento").value().toDateTime();
    const QDateTime reabertura = q.field("reabertura").value().toDateTime();
    const QString recibo = q.field("recibo").asString().trimmed();
    c.endRead();
    // Only the newest of each counts. Closed on day 10 and reopened on day 11, the period may
    // close again; closed once more on day 12, it is refused until another reopening. A reopening
    // at the very instant of the closing counts as after it.
    if (!fechamento.isValid() || (reabertura.isValid() && reabertura >= fechamento)) return {};
    const QString periodo = p.indapuracao == 1 ? p.mes.toString(QStringLiteral("yyyy")) + QStringLiteral(" (Anual)")
                                               : p.mes.toString(QStringLiteral("MM/yyyy"));
    return QStringLiteral("Período %1 Já Fechado (Recibo %2): Envie a Reabertura dos Eventos Antes de Outro "
                          "Fechamento")
        .arg(periodo, recibo);
}

// The common path of the three sendings; gravar is the only part that differs besides the table. A
// refusal comes back as an event holding just its message, before gravar has touched the row.
RelatoDoEnvio enviar(Connection& c, TVkteSocial& componente, const QString& tabela, const PeriodoDeControle& periodo,
                     const std::function<void()>& gravar) {
    EnvioDeEventos envio(c, componente, periodo.empreg, grupoperiodicos);
    // The row is kept only when its event is built: a batch left without its answer goes first, and a
    // period whose event may not go keeps its rows as they are.
    return envio.gerareenviar({linhadoperiodo(tabela, periodo)}, [&](const LinhaDeEvento& linha) {
        EventoMontado recusado;
        recusado.erro = recusadoperiodo(c, linha);
        if (!recusado.erro.isEmpty()) return recusado;
        // Must come before the building, which looks for the unsent row and would otherwise find
        // none, or one with earlier choices.
        gravar();
        return montareventodoperiodo(c, componente, linha);
    });
}

} // namespace

QString periododeapuracao(const QDate& mes, int indapuracao) {
    return mes.toString(indapuracao == 1 ? QStringLiteral("yyyy") : QStringLiteral("yyyy-MM"));
}

// Makes by hand the line that other events take from a list. The period travels inside interno,
// which periododachave reads back; descricao only serves the messages. The inscription is not set
// here: montareventodoperiodo fills it from the employer's record.
LinhaDeEvento linhadoperiodo(const QString& tabela, const PeriodoDeControle& periodo) {
    LinhaDeEvento l;
    l.tabela = tabela;
    l.emprega = periodo.empreg;
    l.interno = chavedoperiodo(primeirodia(periodo.mes), periodo.indapuracao);
    l.descricao = periododeapuracao(periodo.mes, periodo.indapuracao);
    l.operacao = QStringLiteral("I");
    return l;
}

EventoMontado montareventodoperiodo(Connection& c, TVkteSocial& componente, const LinhaDeEvento& dalista) {
    EventoMontado montado;
    // Comes first because the code, in lower case, becomes the table name in the query. The
    // comparison is case sensitive, so "s1299" is refused.
    if (!QStringList{"S1295", "S1298", "S1299"}.contains(dalista.tabela)) {
        montado.erro = QStringLiteral("Evento %1 Não é Gerado Por Esta Tela").arg(dalista.tabela);
        return montado;
    }
    montado.tabela = dalista.tabela.toLower();
    const PeriodoDoEvento p = periododachave(dalista.interno);
    const EmpregadorDoPeriodo empregador = lerempregador(c, dalista.emprega);
    if (!empregador.achou) {
        montado.erro = QStringLiteral("Empregador %1 Não Localizado No Cadastro").arg(dalista.emprega);
        return montado;
    }
    // Repeated although enviar has checked already, because this function can also be called
    // directly.
    montado.erro = recusadoperiodo(c, dalista);
    if (!montado.erro.isEmpty()) return montado;
    // The list's line is const, so the inscription is set on a copy.
    LinhaDeEvento linha = dalista;
    linha.empcgc = empregador.empcgc;
    const bool fechamento = linha.tabela == QLatin1String("S1299");
    Dataset q(c);
    // The closing's columns must be those enviarfechamento writes. The other two events need only
    // know that the row exists, so empreg merely fills the select.
    if (!abrirlinha(q, montado.tabela,
                    fechamento ? QStringLiteral("evtremun, evtpgtos, evtaqprod, evtcomprod, evtcontratavnp, "
                                                "evtinfocomplper, compsemmovto")
                               : QStringLiteral("empreg"),
                    p, linha.emprega)) {
        c.endRead();
        montado.erro = QStringLiteral("Evento %1 de %2 Não Localizado Para Envio").arg(linha.tabela, linha.descricao);
        return montado;
    }
    if (fechamento) {
        TEvtFechaEvPer e(componente);
        identificar(componente, linha, p, e);
        e.IdeRespInf = empregador.responsavel;
        s1299::TInfoFech& i = e.InfoFech;
        i.evtRemun = simnao(int(q.field("evtremun").asInteger()));
        i.evtPgtos = simnao(int(q.field("evtpgtos").asInteger()));
        i.evtAqProd = simnao(int(q.field("evtaqprod").asInteger()));
        i.evtComProd = simnao(int(q.field("evtcomprod").asInteger()));
        i.evtContratAvNP = simnao(int(q.field("evtcontratavnp").asInteger()));
        i.evtInfoComplPer = simnao(int(q.field("evtinfocomplper").asInteger()));
        // The month without movement is the competence itself: the screen's box is fixed at it.
        if (q.field("compsemmovto").asInteger() == 1) i.compSemMovto = p.mes.toString(QStringLiteral("yyyy-MM"));
        // Ended only after the last field is taken, and before the event is generated.
        c.endRead();
        gerar(e, montado);
    } else if (linha.tabela == QLatin1String("S1298")) {
        c.endRead();
        TEvtReabreEvPer e(componente);
        identificar(componente, linha, p, e);
        gerar(e, montado);
    } else {
        c.endRead();
        TEvtTotConting e(componente);
        identificar(componente, linha, p, e);
        e.IdeRespInf = empregador.responsavel;
        gerar(e, montado);
    }
    return montado;
}

// The booleans are stored as 1 or 0, which simnao turns back into yes or no when the row is read.
RelatoDoEnvio enviarfechamento(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo,
                               const IndicadoresDoFechamento& i) {
    return enviar(c, componente, QStringLiteral("S1299"), periodo, [&] {
        gravarlinha(c, QStringLiteral("s1299"), periodo,
                    {{"evtremun", i.evtremun},
                     {"evtpgtos", i.evtpgtos},
                     {"evtaqprod", i.evtaqprod},
                     {"evtcomprod", i.evtcomprod},
                     {"evtcontratavnp", i.evtcontratavnp},
                     {"evtinfocomplper", i.evtinfocomplper},
                     {"compsemmovto", i.compsemmovto}});
    });
}

// The row has no choices of its own: its period alone is enough to build the event.
RelatoDoEnvio enviarreabertura(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo) {
    return enviar(c, componente, QStringLiteral("S1298"), periodo,
                  [&] { gravarlinha(c, QStringLiteral("s1298"), periodo, {}); });
}

RelatoDoEnvio enviarcontingencia(Connection& c, TVkteSocial& componente, const PeriodoDeControle& periodo) {
    return enviar(c, componente, QStringLiteral("S1295"), periodo,
                  [&] { gravarlinha(c, QStringLiteral("s1295"), periodo, {}); });
}

// Rebuilds the line exactly as enviar does, so the batch is sought by the same key; the period's
// row is neither read nor written here.
RelatoDoEnvio consultarperiodo(Connection& c, TVkteSocial& componente, const QString& tabela,
                               const PeriodoDeControle& periodo) {
    EnvioDeEventos envio(c, componente, periodo.empreg, grupoperiodicos);
    const int lote = envio.lotedalinha(linhadoperiodo(tabela, periodo));
    // Zero means that no batch of this line awaits an answer.
    if (!lote) {
        RelatoDoEnvio nenhum;
        nenhum.status = QStringLiteral("Nenhum Lote Aguardando Resposta Para Este Evento");
        return nenhum;
    }
    return envio.consultar(lote);
}

// The month's eSocial events of the office through the program's own lists, builders and sending: each
// list opened by the routine its screen opens it with, its rows built by the list's builder and sent by
// the events' sending, which keeps each batch and answer in the journal and the rows' send state.
#include "tests/month/chain/month_events.h"
#include "tests/month/chain/month_agreements.h"

#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/forms/initial_events_form.h"
#include "esocial/forms/non_periodic_events_form.h"
#include "esocial/forms/payment_calendar.h"
#include "esocial/forms/periodic_events_form.h"
#include "esocial/generation/initial_event_builders.h"
#include "esocial/generation/non_periodic_event_builders.h"
#include "esocial/generation/period_control_builders.h"
#include "esocial/generation/periodic_event_builders.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"
#include "registries/auxiliary/unions/unions.h"
#include "registries/payitems/pay_items.h"
#include "registries/workers/worker_save.h"
#include "registries/workers/worker_tabs.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <stdexcept>

// enviartabelas sends the tables in this order, one list after another, so moving a code here
// moves its events in the month. eSocial wants a table's event before the events that refer to it.
const QStringList tabelasdoesocial = {"S1000", "S1005", "S1010", "S1020", "S1030", "S1035",
                                      "S1040", "S1050", "S1060", "S1070", "S1080"};

namespace {

// The exception is not caught here, so it ends the step and those after it. [[noreturn]] lets
// callers use a value straight after the check that refused its absence, as valordoxml does.
[[noreturn]] void recusar(const QString& mensagem) {
    throw std::runtime_error(mensagem.toStdString());
}

// The rows of a list opened by its screen's routine.
QList<LinhaDeEvento> linhas(MesDoEscritorio& mes, const std::function<void(Dataset&)>& abrir,
                            LinhaDeEvento (*ler)(const Dataset&)) {
    // The rows are copied into r before endRead, so the callers work on a plain list and can write
    // to the same connection while they walk it.
    Dataset q(mes.tdm.zco);
    abrir(q);
    QList<LinhaDeEvento> r;
    for (q.first(); !q.eof(); q.next())
        r << ler(q);
    mes.tdm.zco.endRead();
    return r;
}

// The code chooses which table's list abrireventosiniciais opens; the row reader is the same for
// all the codes.
QList<LinhaDeEvento> listainicial(MesDoEscritorio& mes, const QString& codigo) {
    return linhas(mes, [&](Dataset& q) { abrireventosiniciais(q, mes.empregador, codigo); }, linhadalista);
}
QList<LinhaDeEvento> listadeingressos(MesDoEscritorio& mes) {
    // "TODOS" of the box "Categoria (S-2200-S-2300)".
    return linhas(mes, [&](Dataset& q) { abrireventosnaoperiodicos(q, mes.empregador, "evento2200", 9); },
                  linhadalista);
}
QList<LinhaDeEvento> listadedesligamentos(MesDoEscritorio& mes) {
    return linhas(mes, [&](Dataset& q) { abrireventosnaoperiodicos(q, mes.empregador, "evento2299", 9); },
                  linhadalista);
}
// The list keeps the events sent, with their receipts: only the others are to send.
QList<LinhaDeEvento> listaperiodica(MesDoEscritorio& mes, const QString& botao) {
    // "MENSAL" of the box "Cálculo", every kind of worker.
    QList<LinhaDeEvento> r = linhas(
        mes, [&](Dataset& q) { abrireventosperiodicos(q, mes.empregador, mes.competencia, botao, 0, 9); },
        linhaperiodica);
    // enviarlista opens the list again after sending it. Without this filter the rows just sent
    // would come back with their new receipts, look like a changed list and be sent a second time.
    r.removeIf([](const LinhaDeEvento& l) { return !l.reciboenvio.isEmpty(); });
    return r;
}

// Sends the list until a sending finds nothing more to send: a list longer than a batch goes in as many
// batches as it needs, each with the rows the batches before it did not take (opened again after each
// batch, a list of thousands of workers would be read whole as many times). The list is opened again
// once it is all sent, and sent again while it changes. A batch without its answers ends the month with
// them.
QStringList enviarlista(MesDoEscritorio& mes, TVkteSocial& componente, int grupo,
                        const std::function<QList<LinhaDeEvento>()>& lista, const MontadorDaLinha& montar) {
    // Gathers the lines of every batch of every pass. It is local, so a refusal thrown further
    // down loses the lines gathered so far.
    QStringList retorno;
    QList<LinhaDeEvento> anteriores;
    // Two ends: the list is empty, or it reads the same as in the pass before. With rows A, B and
    // C where C cannot be built, the first pass sends A and B, the second finds just C and tries
    // it again, and the third reading equals the second and stops. Without the comparison, C would
    // keep the loop going for ever.
    for (QList<LinhaDeEvento> atuais = lista(); !atuais.isEmpty() && atuais != anteriores; atuais = lista()) {
        // Works through a copy of this reading of the list, so atuais stays whole for the
        // comparison with the next reading.
        for (QList<LinhaDeEvento> restantes = atuais; !restantes.isEmpty();) {
            // The rows the sending built, or tried to: those of the batch and those it refused.
            QList<LinhaDeEvento> tomadas;
            // A new sending for each batch, so no state of one batch's object reaches the next.
            EnvioDeEventos envio(mes.tdm.zco, componente, mes.empregador, grupo);
            // The row is noted before montar runs, so a row the builder refuses counts as taken
            // too. Noted after a success alone, it would stay in restantes and be tried again with
            // every later batch.
            const RelatoDoEnvio r = envio.gerareenviar(restantes, [&](const LinhaDeEvento& l) {
                tomadas << l;
                return montar(l);
            });
            mes.tdm.zco.endRead();
            // Added before the two checks below, so the messages of rows that could not be built
            // are kept even when no batch was made.
            retorno << r.retorno;
            if (r.lote == 0) break; // nothing of the rows left could be built
            // A batch exists but has no result. The message carries this batch's own lines and
            // status because the exception discards retorno.
            if (!r.processado)
                recusar(QStringLiteral("batch %1 of group %2 not processed: %3 %4")
                            .arg(r.lote)
                            .arg(grupo)
                            .arg(r.retorno.join(u'|'), r.status));
            // Each round must shrink restantes or the inner loop would not end. If a sending takes
            // 50 rows of 120, the rounds start with 120, 70 and 20 rows. Rows are matched by
            // equality, so an identical copy of a taken row leaves with it.
            restantes.removeIf([&](const LinhaDeEvento& l) { return tomadas.contains(l); });
        }
        // Set once the whole reading was worked through, not after each batch: the comparison is
        // between full readings of the list.
        anteriores = atuais;
    }
    return retorno;
}

// March 2024 gives "2024-03". The capital MM matters, as mm means minutes in Qt. The text serves
// as the validity of the table events and is compared with perRef in liquidosdos1210.
QString competenciadoesocial(const QDate& mes) {
    return mes.toString(QStringLiteral("yyyy-MM"));
}

} // namespace

// The order matters: the settings are checked, saved and the password kept before lerdadosesocial
// reads the employer's data again for the component. Applied earlier, the component would get the
// settings from before the save.
std::unique_ptr<TVkteSocial> componentedomes(MesDoEscritorio& mes, const QString& pasta, const QString& certificado,
                                             const QByteArray& senha) {
    // The settings form's save: the certificate file, every group in restricted production; the
    // password kept for the session only.
    const ConfiguracaoESocial lida = lerconfiguracaoesocial(mes.tdm.zco, mes.empregador);
    mes.tdm.zco.endRead();
    // Starts as a copy of what was read, so the settings not assigned below keep their values;
    // configuracaoagravar then receives both the old and the chosen state.
    ConfiguracaoESocial escolhida = lida;
    escolhida.tipocertificado = 0;
    escolhida.localcertificado = certificado;
    escolhida.iniciais = escolhida.naoperiodicos = escolhida.periodicos = 1;
    // Checked before anything is written: a refusal here leaves the saved settings as they were.
    const Refusals recusas = conferirconfiguracaoesocial(escolhida);
    if (!recusas.isEmpty()) recusar(messagesOf(recusas).join(" | "));
    gravarconfiguracaoesocial(mes.tdm.zco, mes.empregador, configuracaoagravar(lida, escolhida));
    guardarsenhacertificado(mes.empregador, senha);

    // A static call on the class and not a setting of c: it comes before the component is created,
    // and this routine does not turn it back.
    TDFeSSL::setSomenteLocal(true);
    auto c = std::make_unique<TVkteSocial>(nullptr, pasta);
    // The schemas are linked and not copied, so what is under Schemas is the shared directory
    // itself. The folder pasta must exist beforehand for the link to be made in it.
    QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), pasta + QStringLiteral("/Schemas"));
    const DadosESocialEmpregador d = lerdadosesocial(mes.tdm.zco, mes.empregador, mes.empresa);
    mes.tdm.zco.endRead();
    aplicardadosesocial(d, 0, ambientedogrupo(d, 0, 1), pasta, *c);
    // The caller becomes the owner; the component ends with the returned pointer.
    return c;
}

namespace {

// One tab of the worker's registry saved as its button saves it: the row as the tab reads it, the
// values typed over it, the tab's checks and its writer.
void gravaraba(MesDoEscritorio& mes, int codigo, int pagina, const std::function<void(RecordValues&)>& digitar) {
    // The row is read anew on each call, so a second tab saved for the same worker starts from
    // what the first one wrote.
    Dataset q(mes.tdm.zco);
    q.setSql(sqltrabalhador::ficha(false));
    q.setParam("emp", mes.empregador);
    q.setParam("cod", mes.empresa);
    q.setParam("fun", codigo);
    q.open();
    // An unknown code stops here, before any value is typed or written.
    if (q.isEmpty()) recusar(QStringLiteral("worker %1 not found").arg(codigo));
    FichaDoTrabalhador f;
    f.empregador = mes.empregador;
    f.empresa = mes.empresa;
    f.funcionario = f.selecionado = codigo;
    f.competencia = mes.competencia;
    f.funadm = q.field("funadm").asDate();
    f.funcon = int(q.field("funcon").asInteger());
    // lido keeps the row as it was read and v is the copy to be edited. Both come from the same
    // page's fields, and gravarpagina receives the two of them.
    f.lido = loadedRecord(camposdapagina(pagina), q);
    RecordValues v = valuesOfRow(camposdapagina(pagina), q);
    mes.tdm.zco.endRead();
    // The caller changes just the fields it names; the others go to the checks and the writer with
    // the values read from the row.
    digitar(v);
    // Checks the typed values first, so verificarpagina below does not run on values that
    // checkTyped refused.
    const Refusals tipos = checkTyped(camposdapagina(pagina), v);
    if (!tipos.isEmpty()) recusar(messagesOf(tipos).join(" | "));
    // Emptied before the tab's check, so that a refusal quotes its own messages and not those left
    // by an earlier tab or worker.
    mes.mensagens.clear();
    const VerificacaoDaFicha r = verificarpagina(pagina, f, v, f.funadm);
    if (!r.proximo)
        recusar(QStringLiteral("worker %1, tab %2: %3 %4").arg(codigo).arg(pagina).arg(r.campo,
                                                                                        mes.mensagens.texts().join(" | ")));
    // The check's answer on undoing a termination goes on to the writer, so the check must come
    // first and its result must not be dropped.
    runWrite(mes.tdm.zco, [&] { gravarpagina(mes.tdm.zco, pagina, f, v, r.desfazerdesligamento); });
}

// The law's natures (eSocial's table 3) of the pay items an office's month carries.
const QMap<int, int> naturezas = {
    {1, 1000},    // salary
    {2, 1000},    // hours worked: the hourly worker's salary
    {3, 1002},    // weekly rest on the hours worked
    {19, 1350},   // an intern's grant
    {33, 1000},   // a teacher's contract of class hours
    {43, 1002},   // its weekly rest
    {48, 3506},   // a director's pro-labore, not an employee
    {99, 1409},   // family allowance
    {500, 1003},  // overtime
    {4001, 5001}, // the termination's 13th salary
    {4002, 6003}, // the notice indemnified
    {4004, 6006}, // the proportional vacation
    {4005, 6006}, // its third
    {4006, 6001}, // the 13th on the notice indemnified
    {4012, 6002}, // the vacation on the notice indemnified
    {5001, 9201}, // social security withheld
    {5004, 9201}, // social security withheld on the 13th
    {5002, 9203}, // income tax withheld
    {5010, 9213}, // alimony
    {5012, 9207}, // absences
    {5020, 9216}, // transport voucher
    {5034, 9219}, // health plan
    {5044, 9213},
    {5045, 9213},
    {5046, 9213},
};

} // namespace

// Saves the union first, then two tabs of each worker. A refusal part of the way ends the routine,
// with the records already written left in place, as each has its own runWrite.
void completarcadastros(MesDoEscritorio& mes) {
    // The union of the workers' category with its CNPJ, which their admissions name.
    {
        Dataset q(mes.tdm.zco);
        q.setSql(sqlsindicato());
        q.setParam("emp", mes.empresa);
        q.setParam("cod", mes.sindicato);
        q.open();
        if (q.isEmpty()) recusar(QStringLiteral("union %1 not found").arg(mes.sindicato));
        // As with a worker's tab, the record as read and the edited values are kept apart, and the
        // writer gets both.
        const LoadedRecord lido = loadedRecord(campossindicato(), q);
        RecordValues v = valuesOfRow(campossindicato(), q);
        mes.tdm.zco.endRead();
        v.set("sincgc", "44556677000186");
        const Refusals recusas = verificarsindicato(v);
        if (!recusas.isEmpty()) recusar(messagesOf(recusas).join(" | "));
        runWrite(mes.tdm.zco, [&] { gravarsindicato(mes.tdm.zco, mes.empresa, mes.sindicato, lido, v); });
    }
    for (auto it = mes.codigos.cbegin(); it != mes.codigos.cend(); ++it) {
        // The last word of the name: "JOSE DA SILVA" gives "SILVA", and the mother becomes "MARIA
        // SILVA". A name of one word gives that word.
        const QString sobrenome = it.key().section(u' ', -1);
        gravaraba(mes, it.value(), 1, [&](RecordValues& v) {
            v.set("funmae", "MARIA " + sobrenome);
            v.set("funcep", "01001000");
            v.set("tipolog", "R");
            v.set("nomelogr", "RUA");
            v.set("funend", "DAS FLORES");
            // The house number follows from the worker's code, so workers differ in it: code 7
            // lives at 107.
            v.set("funnum", QString::number(100 + it.value()));
            v.set("funbai", "CENTRO");
            v.set("funcme", "3550308");
            v.set("funcid", "SAO PAULO");
            v.set("funest", "SP");
            v.set("funmun", "3550308");
            v.set("funcnc", "SAO PAULO");
            v.set("funenc", "SP");
        });
        // A save of its own, since gravaraba reads, checks and writes the fields of one page at a
        // time.
        gravaraba(mes, it.value(), 2, [&](RecordValues& v) { v.set("esoopcf", "1"); });
    }
}

// Must run after the month's calculation, because the items to link are taken from its rows in
// cal.
void vincularnaturezas(MesDoEscritorio& mes) {
    Dataset q(mes.tdm.zco);
    // The same filter as itensdafolha (monthly calculation, items up to 9002), so the items linked
    // here are drawn from the same rows that are later compared with S-1200. Distinct, as many
    // workers share an item.
    q.setSql("select distinct calpro from cal where calemp=:emp and calmac=:mac and calesp=1 and calpro<=9002 ");
    q.setParam("emp", mes.empresa);
    q.setParam("mac", mes.competencia);
    q.open();
    QList<int> itens;
    for (q.first(); !q.eof(); q.next())
        itens << int(q.field("calpro").asInteger());
    mes.tdm.zco.endRead();
    // The items were gathered and the reading ended first, so the links are not written while the
    // query is still being walked.
    for (int item : itens)
        if (naturezas.contains(item)) vincularnatureza(mes.tdm.zco, mes.empregador, item, naturezas[item]);
}

// Each code goes through enviarlista to its end before the next list is opened. Every table event
// built here gets the month of the calculation as its validity.
QStringList enviartabelas(MesDoEscritorio& mes, TVkteSocial& componente) {
    const QString validade = competenciadoesocial(mes.competencia);
    QStringList retorno;
    for (const QString& codigo : tabelasdoesocial)
        retorno << enviarlista(
            mes, componente, 1, [&] { return listainicial(mes, codigo); },
            [&](const LinhaDeEvento& l) { return montareventoinicial(mes.tdm.zco, componente, l, validade); });
    return retorno;
}

// Shares group 2 and the builder with enviardesligamentos; the two steps differ in the list they
// open.
QStringList enviaringressos(MesDoEscritorio& mes, TVkteSocial& componente) {
    return enviarlista(
        mes, componente, 2, [&] { return listadeingressos(mes); },
        [&](const LinhaDeEvento& l) { return montareventonaoperiodico(mes.tdm.zco, componente, l, true); });
}

QStringList enviardesligamentos(MesDoEscritorio& mes, TVkteSocial& componente) {
    // "Enviar os Valôres Pagos": the termination's items go with its S-2299.
    return enviarlista(
        mes, componente, 2, [&] { return listadedesligamentos(mes); },
        [&](const LinhaDeEvento& l) { return montareventonaoperiodico(mes.tdm.zco, componente, l, true); });
}

// The group is asked of grupodaslinhasperiodicas, as in enviarpagamentos, while the tables and the
// non-periodic events pass theirs as a number.
QStringList enviarremuneracoes(MesDoEscritorio& mes, TVkteSocial& componente) {
    return enviarlista(
        mes, componente, grupodaslinhasperiodicas(false), [&] { return listaperiodica(mes, "evento1200"); },
        [&](const LinhaDeEvento& l) { return montareventoperiodico(mes.tdm.zco, componente, l); });
}

// With no suggested day the month ends here, before the calendar is touched; past that check dia
// holds a value.
void gravardiadopagamento(MesDoEscritorio& mes) {
    const std::optional<QDate> dia = datasugerida(0, 0, mes.competencia);
    if (!dia) recusar("no payment day suggested for the month");
    runWrite(mes.tdm.zco, [&] { gravarcalendario(mes.tdm.zco, {mes.empregador}, mes.competencia, 0, *dia); });
}

// The payment day is written before enviarlista opens the list for the first time, so the list and
// the builder already find it in the calendar.
QStringList enviarpagamentos(MesDoEscritorio& mes, TVkteSocial& componente) {
    gravardiadopagamento(mes);
    return enviarlista(
        mes, componente, grupodaslinhasperiodicas(false), [&] { return listaperiodica(mes, "evento1210"); },
        [&](const LinhaDeEvento& l) { return montareventoperiodico(mes.tdm.zco, componente, l); });
}

QStringList enviarfechamento(MesDoEscritorio& mes, TVkteSocial& componente) {
    // A period closed and not reopened is not closed again (the closing screen would send it again).
    Dataset q(mes.tdm.zco);
    // Firebird's rdb$database has a single row, so the query gives a row even when the month has
    // neither event; the dates are then null and the conversions below give invalid ones. Just the
    // rows sent and active count.
    q.setSql("select (select max(envio) from s1299 where empreg=:empreg and meseano=:mes and indapuracao=0 "
             "          and ativo=1 and enviado=1) as fechado, "
             "       (select max(envio) from s1298 where empreg=:empreg and meseano=:mes and indapuracao=0 "
             "          and ativo=1 and enviado=1) as reaberto "
             "from rdb$database ");
    q.setParam("empreg", mes.empregador);
    q.setParam("mes", mes.competencia);
    q.open();
    const QDateTime fechamento = q.field("fechado").value().toDateTime(),
                    reabertura = q.field("reaberto").value().toDateTime();
    // Closed at 10:00 and reopened at 11:00 is open; closed again at 12:00 it is closed, because
    // the latest of each is compared. With equal times the period counts as reopened and is closed
    // again.
    const bool fechado = fechamento.isValid() && (!reabertura.isValid() || reabertura < fechamento);
    mes.tdm.zco.endRead();
    if (fechado) return {QStringLiteral("S-1299 de %1 Já Enviado").arg(mes.competencia.toString("MM/yyyy"))};
    // Two indicators are set, for remunerations and payments; the others keep the defaults of the
    // structure.
    IndicadoresDoFechamento i;
    i.evtremun = true;
    i.evtpgtos = true;
    // This calls the overload with the period and the indicators, told apart by its parameters,
    // and not this function again.
    const RelatoDoEnvio r =
        enviarfechamento(mes.tdm.zco, componente, PeriodoDeControle{mes.empregador, mes.competencia, 0}, i);
    mes.tdm.zco.endRead();
    if (!r.processado)
        recusar(QStringLiteral("the closing was not processed: %1 %2").arg(r.retorno.join(u'|'), r.status));
    return r.retorno;
}

// For a first month. When the registries are already completed and the natures linked,
// enviareventos can be called by itself.
QStringList enviareventosdomes(MesDoEscritorio& mes, TVkteSocial& componente) {
    completarcadastros(mes);
    vincularnaturezas(mes);
    return enviareventos(mes, componente);
}

// The order is the rule: tables, admissions, terminations, remunerations, payments, closing. A
// step that throws keeps the later ones from running, so the period is not closed over a batch
// that was not processed.
QStringList enviareventos(MesDoEscritorio& mes, TVkteSocial& componente) {
    QStringList r = enviartabelas(mes, componente);
    r << enviaringressos(mes, componente);
    r << enviardesligamentos(mes, componente);
    r << enviarremuneracoes(mes, componente);
    r << enviarpagamentos(mes, componente);
    r << enviarfechamento(mes, componente);
    return r;
}

// Takes its rows from listaperiodica, so an event that already has a receipt is not built. No
// answer exists yet, hence the 0 and the empty receipt in each result.
QList<EventoDoMes> montarperiodicos(MesDoEscritorio& mes, TVkteSocial& componente, const QString& botao) {
    QList<EventoDoMes> r;
    for (const LinhaDeEvento& l : listaperiodica(mes, botao)) {
        const EventoMontado e = montareventoperiodico(mes.tdm.zco, componente, l);
        mes.tdm.zco.endRead();
        // One refused row discards the whole result: a returned list covers every row that was
        // still to send.
        if (!e.erro.isEmpty()) recusar(l.interno + ": " + e.erro);
        r << EventoDoMes{l.tabela, l.interno, e.idevento, e.xmlassinado, 0, {}};
    }
    return r;
}

// A code other than the four tested is taken as one of the initial list, so a new periodic or
// non-periodic code needs its own branch. S1200 and S1210 leave out the rows with a receipt.
QStringList restantesdalista(MesDoEscritorio& mes, const QString& codigo) {
    QList<LinhaDeEvento> l;
    if (codigo == "S2200")
        l = listadeingressos(mes);
    else if (codigo == "S2299")
        l = listadedesligamentos(mes);
    else if (codigo == "S1200")
        l = listaperiodica(mes, "evento1200");
    else if (codigo == "S1210")
        l = listaperiodica(mes, "evento1210");
    else
        l = listainicial(mes, codigo);
    QStringList r;
    for (const LinhaDeEvento& x : l)
        r << QStringLiteral("%1 %2 %3").arg(x.tabela, x.interno, x.descricao.trimmed());
    return r;
}

QList<EventoDoMes> eventosdojornal(MesDoEscritorio& mes) {
    Dataset q(mes.tdm.zco);
    // Filtered by employer and not by month: events of other months in the journal come back too.
    // The order is that of sending, batch by batch and by place within the batch.
    q.setSql("select tipo, interno, idevento, xmlassinado, cdresposta, recibo from loteevento "
             "where emprega=:emprega order by lote, ordem ");
    q.setParam("emprega", mes.empregador);
    q.open();
    QList<EventoDoMes> r;
    for (q.first(); !q.eof(); q.next())
        r << EventoDoMes{q.field("tipo").asString().trimmed(),
                         q.field("interno").asString().trimmed(),
                         q.field("idevento").asString().trimmed(),
                         QString::fromUtf8(q.field("xmlassinado").value().toByteArray()),
                         int(q.field("cdresposta").asInteger()),
                         q.field("recibo").asString().trimmed()};
    mes.tdm.zco.endRead();
    return r;
}

QMap<QString, ItensDoTrabalhador> itensdafolha(MesDoEscritorio& mes) {
    // mes.codigos goes from name to code; it is turned round here because the query gives codes.
    QMap<int, QString> nomes;
    for (auto it = mes.codigos.cbegin(); it != mes.codigos.cend(); ++it)
        nomes[it.value()] = it.key();
    Dataset q(mes.tdm.zco);
    // Several rows of one item are summed, and a sum of zero is dropped: 100.00 and -100.00 leave
    // no item to compare.
    q.setSql("select calcod, calpro, sum(calval) as valor from cal "
             "where calemp=:emp and calmac=:mac and calesp=1 and calpro<=9002 "
             "group by calcod, calpro having sum(calval)<>0 ");
    q.setParam("emp", mes.empresa);
    q.setParam("mac", mes.competencia);
    q.open();
    QMap<QString, ItensDoTrabalhador> r;
    for (q.first(); !q.eof(); q.next()) {
        const int codigo = int(q.field("calcod").asInteger());
        // A code the month does not know keeps its items under a name such as "?57" instead of
        // losing them.
        const QString nome = nomes.value(codigo, QStringLiteral("?%1").arg(codigo));
        // A plain assignment is enough, as the grouping gives one row for each worker and item;
        // itensdos1200 has to add up. The 1 is the monthly calculation the query selects.
        r[nome][identificacaododemonstrativo(1, mes.empresa, codigo)][int(q.field("calpro").asInteger())] =
            q.field("valor").asMoney();
    }
    mes.tdm.zco.endRead();
    return r;
}

namespace {

// The worker's name of a statement "<kind>-<establishment>-<code>" of the month's establishment, of any
// kind of calculation (the payroll's 1, a termination's 4 ...).
QString nomedodemonstrativo(const MesDoEscritorio& mes, const QString& idedmdev) {
    // The kind is the text before the first dash: 4 in "4-1-12". The statement is then built for
    // each worker with that kind and compared whole, so its format stays with
    // identificacaododemonstrativo.
    const int calesp = idedmdev.section(u'-', 0, 0).toInt();
    for (auto it = mes.codigos.cbegin(); it != mes.codigos.cend(); ++it)
        if (identificacaododemonstrativo(calesp, mes.empresa, it.value()) == idedmdev) return it.key();
    return u'?' + idedmdev;
}

// A decimal of the layout ("1600.00") as money; a text that is none ends the read-back.
Money valordoxml(const QString& texto, const QString& onde) {
    const std::optional<Money> m = Money::parse(texto);
    if (!m) recusar(QStringLiteral("%1: \"%2\" is no amount").arg(onde, texto));
    return *m;
}

// Walks the event's elements, calling ler with the reader on each start element.
void percorrer(const QString& xml, const std::function<void(QXmlStreamReader&)>& ler) {
    // ler may consume the element's text; the walk goes on from its end. Broken XML, or a child
    // element where readElementText expects text, ends the loop with an error and is refused after
    // it.
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement) ler(x);
    if (x.hasError()) recusar(QStringLiteral("unreadable event: %1").arg(x.errorString()));
}

} // namespace

QMap<QString, ItensDoTrabalhador> itensdos1200(const MesDoEscritorio& mes, const QList<EventoDoMes>& eventos) {
    QMap<QString, ItensDoTrabalhador> r;
    for (const EventoDoMes& e : eventos) {
        if (e.tipo != "S1200") continue;
        // Declared for each event, so a statement or item code of one event cannot carry over into
        // the next.
        QString demonstrativo, rubrica;
        // Relies on the order of the elements: the statement and the item code come before the
        // amount and are remembered until vrRubr closes the entry.
        percorrer(e.xml, [&](QXmlStreamReader& x) {
            const auto nome = x.name();
            if (nome == u"ideDmDev")
                demonstrativo = x.readElementText();
            else if (nome == u"codRubr")
                rubrica = x.readElementText();
            else if (nome == u"vrRubr") {
                const QString trabalhador = nomedodemonstrativo(mes, demonstrativo);
                // Adds, because an item may stand more than once in a statement: 100.00 and 50.00
                // give 150.00, to match the sum itensdafolha takes from cal.
                r[trabalhador][demonstrativo][rubrica.toInt()] +=
                    valordoxml(x.readElementText(), e.idevento + " " + demonstrativo + " " + rubrica);
            }
        });
    }
    return r;
}

QMap<QString, Money> liquidosdos1210(const MesDoEscritorio& mes, const QList<EventoDoMes>& eventos) {
    QMap<QString, Money> r;
    // Payments whose perRef is another period are passed over, so an event that pays two months
    // adds just this month's net.
    const QString periodo = competenciadoesocial(mes.competencia);
    for (const EventoDoMes& e : eventos) {
        if (e.tipo != "S1210") continue;
        QString referencia, demonstrativo;
        // perRef and ideDmDev must come before the vrLiq they belong to. The amounts add up under
        // the worker's name, so several statements of one worker make one net.
        percorrer(e.xml, [&](QXmlStreamReader& x) {
            const auto nome = x.name();
            if (nome == u"perRef")
                referencia = x.readElementText();
            else if (nome == u"ideDmDev")
                demonstrativo = x.readElementText();
            else if (nome == u"vrLiq" && referencia == periodo)
                r[nomedodemonstrativo(mes, demonstrativo)] +=
                    valordoxml(x.readElementText(), e.idevento + " " + demonstrativo);
        });
    }
    return r;
}

QList<int> rubricasdeclaradas(MesDoEscritorio& mes) {
    Dataset q(mes.tdm.zco);
    q.setSql("select procod from pro where empreg=:empreg and enviado=1 and recibo<>'' order by procod ");
    q.setParam("empreg", mes.empregador);
    q.open();
    QList<int> r;
    for (q.first(); !q.eof(); q.next())
        r << int(q.field("procod").asInteger());
    mes.tdm.zco.endRead();
    return r;
}

QMap<QString, QStringList> recibosdosregistros(MesDoEscritorio& mes) {
    // Each second text is a table with its where clause, completed below with "and enviado=1": a
    // new entry must end in a condition and use the :empreg parameter. S1000 looks for codigo
    // because its row is the employer's own.
    static const QList<std::pair<const char*, const char*>> registros = {
        {"S1000", "empreg where codigo=:empreg"}, {"S1005", "emp where empreg=:empreg"},
        {"S1010", "pro where empreg=:empreg"},    {"S1020", "elot where empreg=:empreg"},
        {"S1030", "car where empreg=:empreg"},    {"S2200", "fun where empreg=:empreg"},
        {"S1200", "e1200 where empreg=:empreg"},  {"S1210", "e1210 where empreg=:empreg"},
        {"S1299", "s1299 where empreg=:empreg"}};
    QMap<QString, QStringList> r;
    for (const auto& [tipo, tabela] : registros) {
        Dataset q(mes.tdm.zco);
        // A type without sent rows gets no key in the result, so callers must not count on finding
        // all the types.
        q.setSql(QStringLiteral("select recibo from %1 and enviado=1 order by recibo ").arg(QLatin1StringView(tabela)));
        q.setParam("empreg", mes.empregador);
        q.open();
        for (q.first(); !q.eof(); q.next())
            r[QLatin1StringView(tipo)] << q.field("recibo").asString().trimmed();
        mes.tdm.zco.endRead();
    }
    return r;
}

namespace {

// As the layout writes it: "1600.00".
QString noxml(Money valor) {
    // Turns a decimal comma into a dot, so 1600,00 is shown as 1600.00.
    return valor.format("0.00").replace(u',', u'.');
}

} // namespace

QStringList divergenciasdasremuneracoes(const QMap<QString, ItensDoTrabalhador>& folha,
                                        const QMap<QString, ItensDoTrabalhador>& s1200) {
    QStringList r;
    // The names of both sides, so a worker present in just one of them is found too.
    QStringList trabalhadores = folha.keys() + s1200.keys();
    trabalhadores.removeDuplicates();
    for (const QString& nome : trabalhadores) {
        // A worker missing from one side gives a single line and not one for each of his items.
        if (!s1200.contains(nome)) {
            r << nome + ": items in the payroll but no S-1200";
            continue;
        }
        if (!folha.contains(nome)) {
            r << nome + ": an S-1200 but no item in the payroll";
            continue;
        }
        const ItensDoTrabalhador& a = folha[nome];
        const ItensDoTrabalhador& b = s1200[nome];
        QStringList demonstrativos = a.keys() + b.keys();
        demonstrativos.removeDuplicates();
        for (const QString& d : demonstrativos) {
            // value gives an empty map for a statement one side lacks, so its items are reported
            // one by one with "(none)" on that side.
            QList<int> itens = a.value(d).keys() + b.value(d).keys();
            // std::unique drops equal neighbours alone, hence the sort: 1, 5001 and 1, 99 become
            // 1, 1, 99, 5001 and then 1, 99, 5001.
            std::sort(itens.begin(), itens.end());
            itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
            for (int item : itens) {
                // Presence is kept apart from the amount: an item of 0.00 on one side and missing
                // on the other is still a disagreement.
                const bool napauta = a.value(d).contains(item), nos1200 = b.value(d).contains(item);
                const Money pauta = a.value(d).value(item), declarado = b.value(d).value(item);
                if (napauta && nos1200 && pauta == declarado) continue;
                r << QStringLiteral("%1: item %2 of statement %3: the payroll's %4 but S-1200's vrRubr %5")
                         .arg(nome)
                         .arg(item)
                         .arg(d, napauta ? emreais(pauta) : QStringLiteral("(none)"),
                              nos1200 ? noxml(declarado) : QStringLiteral("(none)"));
            }
        }
    }
    return r;
}

QStringList divergenciasdospagamentos(const QMap<QString, Money>& calculo, const QMap<QString, Money>& s1210) {
    QStringList r;
    QStringList trabalhadores = calculo.keys() + s1210.keys();
    trabalhadores.removeDuplicates();
    // A worker absent from either side is a disagreement whatever the amount, so a net pay of zero
    // also needs its entry in S-1210.
    for (const QString& nome : trabalhadores)
        if (!calculo.contains(nome) || !s1210.contains(nome) || calculo[nome] != s1210[nome])
            r << QStringLiteral("%1: net pay of the calculation %2 but S-1210's vrLiq %3")
                     .arg(nome,
                          calculo.contains(nome) ? emreais(calculo[nome]) : QStringLiteral("(none)"),
                          s1210.contains(nome) ? noxml(s1210[nome]) : QStringLiteral("(none)"));
    return r;
}


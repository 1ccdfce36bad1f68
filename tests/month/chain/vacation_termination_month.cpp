// The office's month with a vacation and a dismissal, each through the routines of its own form: the
// acquisition period typed in the worker registry's vacation tab, the enjoyment calculated as the
// vacation form calculates it, the dismissal calculated officially as the termination form does, the
// month's "calcular todos", and the termination's S-2299 from the non-periodic list through its builder.
#include "tests/month/chain/vacation_termination_month.h"

#include "calc/engine/monthly_data.h"
#include "calc/monthly/calculation_control.h"
#include "calc/termination/termination_checks.h"
#include "calc/termination/termination_rules.h"
#include "calc/termination/termination_run.h"
#include "calc/termination/termination_workbench.h"
#include "calc/vacation/vacation_calculation.h"
#include "calc/vacation/vacation_documents.h"
#include "calc/vacation/vacation_workbench.h"
#include "esocial/forms/employer_esocial_settings.h"
#include "esocial/generation/non_periodic_event_builders.h"
#include "esocial/writer/core/dfe_ssl.h"
#include "esocial/writer/core/esocial_component.h"
#include "frame/app/current_establishment.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "reports/termination/termination_form_report.h"
#include "reports/vacation/vacation_documents_report.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/support/report_pdf.h"

#include <QFile>
#include <QRegularExpression>

#include <sstream>
#include <stdexcept>

// Takes an office's month through a vacation and a dismissal, then compares the documents it
// yields with the calculated items. The order matters: workers are admitted and given month's
// data, the periods are registered, the vacation and the termination are calculated, the eSocial
// row is copied from the terminated worker, and the month's calculation comes last. The steps
// share the month's codes by name, its competence and establishment, and the program-wide datasets
// and current values. A refused step throws, while the comparing functions return a list of
// differences that is empty when the documents agree.
const QString trabalhadoremferias = QStringLiteral("ANA SOUZA");
const QString trabalhadordesligado = QStringLiteral("BRUNO LIMA");

// 1500000 cents are 15.000,00, the balance lancarferiaserescisao hands to the dismissal.
Money saldofgtsdodesligado() {
    return Money::fromCents(1500000);
}

namespace {

// A step that cannot go on ends the month with what was refused.
void exigir(bool cumprida, const QString& recusa) {
    if (!cumprida) throw std::runtime_error(recusa.toStdString());
}

int codigode(MesDoEscritorio& m, const QString& nome) {
    // value gives 0 for an unknown name and, unlike operator[], adds no entry to codigos. That
    // matters because calcularmescomdesligados takes the expected number of workers from the map's
    // size.
    const int codigo = m.codigos.value(nome);
    exigir(codigo > 0, nome + " is not a worker of the month");
    return codigo;
}

QString juntas(const QStringList& textos) {
    return textos.join(" | ");
}

} // namespace

// The list must hold workers named as trabalhadoremferias and trabalhadordesligado, since the
// second step looks both up by name and throws when one is missing.
void montarcomferiaserescisao(MesDoEscritorio& m, const QList<Trabalhador>& trabalhadores) {
    admitirnomes(m, trabalhadores);
    lancarferiaserescisao(m);
}

// The codes are kept by name, so names must be unique: a second worker of the same name would
// replace the first one's code, and the first would get no month's data in the loop at the end.
void admitirnomes(MesDoEscritorio& m, const QList<Trabalhador>& trabalhadores) {
    m.abrirmes();
    m.cadastrarempregador();
    for (const Trabalhador& t : trabalhadores)
        m.codigos[t.nome] = m.admitir(t);
    // The month's data of the workers new to the payroll, as the calculation form makes them.
    for (int codigo : m.codigos)
        runWrite(m.tdm.zco, [&] { carregardadosmensais(m.empresa, codigo, m.competencia); });
}

// Needs the workers admitted and their month's data made, as admitirnomes does. The dates are
// fixed in June 2025, the default month of MesDoEscritorio, so another competence would not fit
// them.
void lancarferiaserescisao(MesDoEscritorio& m) {
    // ANA's fifth period, 01/03/2024 to 28/02/2025, enjoyed from 16/06/2025 for 15 days.
    registrarperiodoaquisitivo(m, trabalhadoremferias, QDate(2024, 3, 1), QDate(2025, 6, 16), QDate(2025, 6, 30));
    // The start of the period is the key between the two calls: the calculation looks for the row
    // in fer with this same date and throws when it is not there.
    calcularferiasdomes(m, trabalhadoremferias, QDate(2024, 3, 1), QDate(2025, 6, 16), QDate(2025, 6, 30));

    // BRUNO's last complete period, 10/01/2024 to 09/01/2025, enjoyed before the office kept his
    // vacations in the program; the running one is the termination's.
    registrarperiodoaquisitivo(m, trabalhadordesligado, QDate(2024, 1, 10), {}, {}, true);
    dispensarsemjustacausa(m, trabalhadordesligado, QDate(2025, 6, 20), saldofgtsdodesligado());
    // Follows the termination because it copies the cause, the last day and the indemnified days
    // from the worker's row, which the termination fills in.
    registrardesligamentoparaesocial(m, trabalhadordesligado);

    // Runs last, since its count expects one worker to be dismissed already.
    calcularmescomdesligados(m);
}

void calcularferiasdomes(MesDoEscritorio& m, const QString& nome, const QDate& inicioaquisitivo,
                         const QDate& iniciogozo, const QDate& fimgozo) {
    const int codigo = codigode(m, nome);
    // The workbench's worker row and the period as the vacation tab saved it.
    Dataset& f = dm2->funcionarios;
    // dm2->funcionarios is one dataset used in turn by the vacation, the termination and the
    // monthly calculation, so the previous step's query and parameters are cleared before the new
    // ones are set.
    f.close();
    f.clearParams();
    // The left join keeps the worker's row even when he has no month's data for the competence, so
    // an empty result means that he is not in fun for this establishment.
    f.setSql(camposfuncionarioferias() +
             "from FUN f left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) "
             "where f.funemp=:emp and f.funcod=:cod ");
    f.setParam("mac", m.competencia);
    f.setParam("emp", m.empresa);
    f.setParam("cod", codigo);
    f.open();
    exigir(!f.isEmpty(), nome + " is not in the vacation workbench");
    Dataset periodo(m.tdm.zco);
    periodo.setSql("select ferfpa from fer where feremp=:emp and fercod=:cod and feripa=:ipa ");
    periodo.setParam("emp", m.empresa);
    periodo.setParam("cod", codigo);
    periodo.setParam("ipa", inicioaquisitivo);
    periodo.open();
    exigir(!periodo.isEmpty(), nome + " has no acquisition period from " + inicioaquisitivo.toString("dd/MM/yyyy"));
    const QDate fimaquisitivo = periodo.field("ferfpa").asDate();
    m.tdm.zco.endRead();

    const EscolhaDoPeriodo escolha = escolherperiodo(m.empresa, codigo, true, int(f.field("funcon").asInteger()), true,
                                                     inicioaquisitivo, 0, 1, m.competencia);
    // Period 1 is the first enjoyment, the one typed as ferig1 and ferfg1, and recibodeferias
    // later looks for it as ferper 1. Another answer means the program would not calculate this
    // enjoyment, and its message becomes the error.
    exigir(escolha.periodo == 1, nome + ": " + escolha.mensagem);
    PedidoDeFerias p;
    p.empresa = m.empresa;
    p.funcionario = codigo;
    p.periodo = escolha.periodo;
    p.nome = nome;
    p.inicioaquisitivo = inicioaquisitivo;
    p.fimaquisitivo = fimaquisitivo;
    p.iniciogozo = iniciogozo;
    p.fimgozo = fimgozo;
    p.pagamento = pagamentodasferias(iniciogozo);
    p.abono = 0;
    p.adiantamento = 0;
    p.dobro = 1;
    p.imprimirmedias = 1;
    // Cleared just before the calculation, so that the messages quoted on a refusal belong to this
    // calculation and not to an earlier step.
    m.mensagens.clear();
    const ResultadoDasFerias r = calcularferias(p);
    exigir(r.calculado, nome + "'s vacation was not calculated: " + juntas(m.mensagens.texts()));
    f.close();
}

void dispensarsemjustacausa(MesDoEscritorio& m, const QString& nome, const QDate& aviso, Money saldofgts) {
    const int codigo = codigode(m, nome);
    ValoresAtuais& v = atual();
    const int tipodecalculo = v.tipodecalculo;
    // The termination runs with kind 4 as the current kind of calculation, and executarrescisao
    // receives it from the same shared values. The kind found on entry is put back at the end, so
    // that later steps go on with their own.
    v.tipodecalculo = 4;
    Dataset& f = dm2->funcionarios;
    f.close();
    f.clearParams();
    // The conditions on avp stand in the join and not in the where clause: a worker without an
    // active, sent notice keeps his row, with the notice's columns null.
    f.setSql(camposrescisao() + "from fun f left join cre c on (c.codigo=f.resdes) "
                                "left join avp a on (a.empreg=f.empreg and a.funcod=f.funcod and a.ativo=1 and "
                                "a.enviado=1) where f.funemp=:emp and f.funcod=:cod ");
    f.setParam("emp", m.empresa);
    f.setParam("cod", codigo);
    f.open();
    exigir(!f.isEmpty(), nome + " is not in the termination workbench");
    exigir(!abreoficial(int(f.field("funcon").asInteger())), nome + " is already in notice");
    const QString pendencia = pendenciaesocial(v.usuarioatual, m.empregador, m.empresa, codigo,
                                               int(f.field("funcon").asInteger()));
    // An empty text means that nothing is pending for eSocial; otherwise the text itself is the
    // reason the termination stops.
    exigir(pendencia.isEmpty(), nome + ": " + pendencia);

    // What the office types in the form: the notice's date, the legal notice indemnified, the cause, the
    // eSocial reason "02", the FGTS balance; the form proposes the last day, the payment and the term.
    RescisaoInformada r;
    r.aviso = aviso;
    r.causa = semjustacausa;
    // The days of notice are derived from the admission, the notice's date and the cause. They all
    // go to indenizados, with trabalhados at 0, and the proposal of dates below depends on both
    // numbers, so they must be set first.
    r.indenizados = avisolegal(f.field("funadm").asDate(), aviso, r.causa);
    r.trabalhados = 0;
    const PropostaDeDatas datas = proporaosairdoaviso(aviso, r.trabalhados, r.indenizados, r.causa, m.competencia);
    r.ultimodia = datas.ultimodia;
    r.pagamento = datas.pagamento;
    r.motivo = "02";
    r.termo = termoproposto(f.field("funadm").asDate(), m.competencia);
    r.cumprimento = 4; // "Aviso Prévio Indenizado ou Não Exigível"
    r.saldofgts = saldofgts;
    m.mensagens.clear();
    // The checks hand back the termination's data in c.dados, and the steps below use that copy
    // instead of r. On a refusal, c.foco tells at which field the form would stop.
    const ConferenciaDaRescisao c = conferirrescisao(lerficha(m.empresa, codigo), r, codigo, false, v.usuarioatual,
                                                     m.competencia);
    exigir(c.prosseguir, nome + "'s termination was refused at " + c.foco + ": " + juntas(m.mensagens.texts()));
    // The first day of the month of the last day worked, so a last day of 20/06/2025 gives
    // 01/06/2025. The typed entries are looked for in that month, which is taken from the
    // termination and not from the competence.
    const QDate mes(c.dados.ultimodia.year(), c.dados.ultimodia.month(), 1);
    // "Deseja Transportar a Digitação Mensal Para a Rescisão?": the office carries the month's entries.
    m.mensagens.clear();
    // The form's question is answered by the data: yes when the worker has typed entries in that
    // month, no when there are none to carry.
    const bool transportar = existedigitacaomensal(m.empresa, codigo, mes);
    executarrescisao(trabalhadordalista(f), c.dados, m.competencia, false, transportar, v.usuarioatual,
                     v.tipodecalculo);
    f.close();
    v.tipodecalculo = tipodecalculo;
}

void registrardesligamentoparaesocial(MesDoEscritorio& m, const QString& nome) {
    const int codigo = codigode(m, nome);
    // No routine of the program registers a termination for eSocial: the office's row of cres is
    // written from the worker's row as the termination left it, the one statement of this part of the
    // chain that is not a read-back.
    runWrite(m.tdm.zco, [&] {
        Dataset q(m.tdm.zco);
        // With resapi above 0 the notice counts as indemnified and its projected end is the last
        // day plus those days: resafa 20/06/2025 and resapi 30 give 20/07/2025. With resapi at 0
        // or null the indicator is 0 and the date null.
        q.setSql("insert into cres (empreg, funemp, funcod, cateso, cpftrab, nistrab, matricula, mtvdeslig, dtdeslig, "
                 "indpagtoapi, dtprojfimapi, indcumprparc) "
                 "select f.empreg, f.funemp, f.funcod, f.cateso, f.funcpf, f.funpis, f.funmat, f.resdes, f.resafa, "
                 "iif (f.resapi>0, 1, 0), iif (f.resapi>0, dateadd (f.resapi day to f.resafa), null), "
                 "f.indcumprparc from fun f where f.funemp=:emp and f.funcod=:cod ");
        q.setParam("emp", m.empresa);
        q.setParam("cod", codigo);
        q.exec();
    });
}

void calcularmescomdesligados(MesDoEscritorio& m) {
    abrirfuncionarios(dm2->funcionarios, 1, {}, m.empresa, m.competencia);
    int listados = 0, calculaveis = 0;
    Dataset& f = dm2->funcionarios;
    for (f.first(); !f.eof(); f.next()) {
        ++listados;
        // A condition up to 82 is counted as calculable. liquidosdosativos uses the other side of
        // the same limit, 83 and above, to recognise the dismissed.
        if (f.field("funcon").asInteger() <= 82) ++calculaveis;
    }
    m.mensagens.clear();
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 1, true, {});
    // Every worker is walked; the dismissed one's condition lets the run pass him by.
    exigir(e.contador == listados && listados == m.codigos.size() && calculaveis == m.codigos.size() - 1,
           QString("walked %1 of %2 workers, %3 calculable: %4")
               .arg(e.contador)
               .arg(m.codigos.size())
               .arg(calculaveis)
               .arg(juntas(m.mensagens.texts())));
}

// Returns the calculated items of one worker for one kind of calculation in the current
// competence. Rows that repeat an item are added together, so 100,00 and 50,00 under one code
// become 150,00. An item without rows has no key, and the comparing functions read it with value
// as zero.
QMap<int, Money> itensdocalculo(MesDoEscritorio& m, const QString& nome, int tipo) {
    Dataset q(m.tdm.zco);
    q.setSql("select calpro, calval from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp ");
    q.setParam("emp", m.empresa);
    q.setParam("cod", codigode(m, nome));
    q.setParam("mac", m.competencia);
    q.setParam("esp", tipo);
    q.open();
    QMap<int, Money> itens;
    for (q.first(); !q.eof(); q.next())
        itens[int(q.field("calpro").asInteger())] += q.field("calval").asMoney();
    m.tdm.zco.endRead();
    return itens;
}

QMap<QString, Money> liquidosdosativos(MesDoEscritorio& m) {
    // Starts from the nets of the whole payroll and takes out the dismissed by name. Removing a
    // name that is not in the map does nothing, so it does not matter whether the calculation left
    // a net for him.
    QMap<QString, Money> liquidos = m.liquidosdocalculo();
    Dataset q(m.tdm.zco);
    q.setSql("select funnom from fun where funemp=:emp and funcon>=83 ");
    q.setParam("emp", m.empresa);
    q.open();
    for (q.first(); !q.eof(); q.next())
        liquidos.remove(q.field("funnom").asString().trimmed());
    m.tdm.zco.endRead();
    return liquidos;
}

QString recibodeferias(MesDoEscritorio& m, const QString& nome, const QDate& inicioaquisitivo) {
    const int codigo = codigode(m, nome);
    // The workbench on the establishment, its rows moved to the worker, his period and its first
    // enjoyment, and its F10 printing into text in place of the preview.
    QString texto;
    // The printing routine is a static member shared by the whole program, so the current one is
    // kept here and put back after the workbench has been used. The replacement writes into the
    // local texto and is meant for this one call.
    const auto imprimir = Tfselfer::imprimirferias;
    Tfselfer::imprimirferias = [&](const ImpressaoDasFerias& impressao, QWidget*) {
        const ReportDocument documento = documentosdasferias(impressao);
        QStringList paginas;
        for (int i = 0; i < documento.pageCount(); ++i)
            paginas << documento.pageText(i);
        // Pages are joined with a form feed, as trctdodesligado also does, which keeps the page
        // breaks visible in the text.
        texto = paginas.join("\f");
    };
    {
        // The inner block ends the workbench's life before the printing routine is put back and
        // the establishment is read again.
        Tfselfer bancada;
        m.mensagens.clear();
        const bool assumida = bancada.assumirempresa(m.empresa);
        // The chain stops at the first failure: the worker is looked for once the establishment is
        // taken, then his period, then the first enjoyment of that period. Printing depends on
        // these current rows, so it happens only when the whole chain succeeds.
        const bool localizado = assumida && dm2->funcionarios.locate("funcod", {codigo}) &&
                                dm2->cferias.locate("feripa", {inicioaquisitivo}) &&
                                dm2->fergozo.locate("feripa;ferper", {inicioaquisitivo, 1});
        if (localizado) bancada.imprimirferiasClick();
        // The shared datasets are closed before the result is checked, so they are closed whether
        // or not the enjoyment was found.
        for (Dataset* d : {&dm2->funcionarios, &dm2->cferias, &dm2->fergozo, &dm2->calculos, &dm2->medias})
            d->close();
        exigir(localizado, nome + "'s enjoyment is not in the vacation workbench: " + juntas(m.mensagens.texts()));
    }
    Tfselfer::imprimirferias = imprimir;
    m.tdm.zco.endRead();
    // The workbench leaves its own reading of the establishment: the program's is read again.
    exigir(carregarempresa(false), "the establishment could not be loaded again");
    exigir(!texto.isEmpty(), nome + "'s vacation documents were not printed: " + juntas(m.mensagens.texts()));
    return texto;
}

QStringList conferirrecibodeferias(const QString& nome, const QMap<int, Money>& ferias, const QString& recibo) {
    QStringList d;
    // Item 9005 is the net, searched for as the sentence valordorecibo makes of it. Both sides are
    // simplified because the layout may break the sentence over lines or widen its spaces.
    const QString frase = valordorecibo(ferias.value(9005));
    if (!recibo.simplified().contains(frase.simplified()))
        d << QString("%1: the vacation calculation's net %2 but the vacation receipt does not say \"%3\"")
                 .arg(nome, emreais(ferias.value(9005)), frase);
    // Codes from 9000 up are left out here, as are zero items. The amount is sought anywhere in
    // the text, without tying it to the item's own line.
    for (auto it = ferias.cbegin(); it != ferias.cend(); ++it)
        if (it.key() < 9000 && !it.value().isZero() && !recibo.contains(emreais(it.value())))
            d << QString("%1: the vacation calculation's item %2 %3 is not on the vacation receipt")
                     .arg(nome)
                     .arg(it.key())
                     .arg(emreais(it.value()));
    return d;
}

TrctDoDesligado trctdodesligado(MesDoEscritorio& m, const QString& nome) {
    ImpressaoDaRescisao i;
    i.funcionario = codigode(m, nome);
    TrctDoDesligado t;
    // The net is taken from three places: the amount held by the form's boxes, the text of the box
    // "totalliquido", and the pages rendered to PDF. conferirtrct compares the last two with the
    // calculation.
    const QuadrosDoTrct q = quadrosdotrct(m.tdm.zco, i);
    t.liquido = q.liquido;
    t.caixaliquido = q.caixa("totalliquido").valor.trimmed();
    QString unidade;
    t.texto = pdfPages(documentodarescisao(m.tdm.zco, i, 0, unidade)).join("\f");
    m.tdm.zco.endRead();
    return t;
}

QStringList conferirtrct(const QString& nome, Money liquido, const TrctDoDesligado& trct, const QStringList& banco) {
    QStringList d;
    const auto comparar = [&](const QString& primeiro, Money a, const QString& segundo, Money b) {
        if (a != b) d << QString("%1: %2 %3 but %4 %5").arg(nome, primeiro, emreais(a), segundo, emreais(b));
    };
    // A box that cannot be read as money counts as zero, so it shows up as a difference whenever
    // the calculated net is not zero.
    comparar("the termination's net", liquido, "the TRCT's \"VALOR RESC. LÍQUIDO\"",
             Money::parseTyped(trct.caixaliquido).value_or(Money()));
    if (!trct.texto.contains(emreais(liquido)))
        d << QString("%1: the termination's net %2 is not printed on the TRCT").arg(nome, emreais(liquido));
    // The optional tells a missing credit from a credit of zero; a missing one ends the comparison
    // with its own message.
    std::optional<Money> credito;
    // In the CNAB 240 record, position 8 is "3" for a detail, position 14 the segment "A", 44 to
    // 73 the name and 120 to 134 the amount in cents: 000000000123456 is 1.234,56. Several credits
    // to the same name are added. The name field holds 30 characters, so a longer name would not
    // match.
    for (const QString& l : banco)
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A" && l.mid(43, 30).trimmed() == nome)
            credito = credito.value_or(Money()) + Money::fromCents(l.mid(119, 15).toLongLong());
    if (!credito) return d << QString("%1: the TRCT pays %2 but the bank file has no credit of his").arg(nome, emreais(liquido));
    comparar("the TRCT's net", Money::parseTyped(trct.caixaliquido).value_or(Money()), "the bank file's credit", *credito);
    return d;
}

EventoMontado s2299dodesligado(MesDoEscritorio& m, const QString& nome) {
    const int codigo = codigode(m, nome);
    Dataset lista(m.tdm.zco);
    lista.setSql("select * from sp_esocial2299 (:emp) ");
    lista.setParam("emp", m.empregador);
    lista.open();
    std::optional<LinhaDeEvento> linha;
    // The list covers the whole employer, so the worker is picked by his code in interno. The walk
    // goes on to the end, and if he were listed more than once the last row would be used.
    for (lista.first(); !lista.eof(); lista.next())
        if (lista.field("interno").asInteger() == codigo) linha = linhadalista(lista);
    m.tdm.zco.endRead();
    exigir(linha.has_value(), nome + " is not in the S-2299 list");
    exigir(linha->tabela == "S2299", nome + " is listed as " + linha->tabela);

    // The component as the eSocial forms configure it, for building and signing with the test
    // authority's certificate; the schemas of the shared folder.
    TDFeSSL::setSomenteLocal(true);
    TVkteSocial componente(nullptr, m.pasta.path());
    // The schemas are linked into the month's temporary folder and not copied. When the link is
    // already there from an earlier call, QFile::link returns false and the existing link serves.
    QFile::link(QStringLiteral(REMVARA_SHARED_DIR "/esocial-schemas"), m.pasta.filePath(QStringLiteral("Schemas")));
    DadosESocialEmpregador d;
    d.localcertificado = autoridadeteste().pfx;
    d.senhacertificado = autoridadeteste().senha;
    d.empcgc = QStringLiteral("11222333000181");
    d.transmissor = QStringLiteral("11222333000181");
    d.empnuf = QStringLiteral("SP");
    aplicardadosesocial(d, 0, 1, m.pasta.path(), componente);
    return montareventonaoperiodico(m.tdm.zco, componente, *linha, true);
}

QStringList conferirs2299(const QString& nome, const QMap<int, Money>& rescisao, const QString& xml,
                          const QString& demonstrativo) {
    QStringList d;
    // The dot must match line breaks too, as the group may span several lines. The statement's
    // identifier and the items are then read from this group alone, so the same tags elsewhere in
    // the event do not count.
    const QRegularExpression verbas("<verbasResc>.*</verbasResc>", QRegularExpression::DotMatchesEverythingOption);
    const QString grupo = verbas.match(xml).captured(0);
    if (grupo.isEmpty()) return {nome + ": the S-2299 has no verbasResc"};
    const QRegularExpression ide("<ideDmDev>([^<]*)</ideDmDev>");
    const QString declarado = ide.match(grupo).captured(1);
    if (declarado != demonstrativo)
        d << QString("%1: the termination's statement %2 but the S-2299's ideDmDev %3").arg(nome, demonstrativo, declarado);
    QMap<int, Money> declarados;
    const QRegularExpression det(
        "<detVerbas><codRubr>(\\d+)</codRubr>.*?<vrRubr>(-?\\d+\\.\\d\\d)</vrRubr></detVerbas>");
    for (auto it = det.globalMatch(grupo); it.hasNext();) {
        const QRegularExpressionMatch r = it.next();
        // The XML writes 1234.56 while parseTyped is given the typed form with a comma, 1234,56.
        // Amounts declared more than once under a code are added, as itensdocalculo adds the
        // calculated ones.
        declarados[r.captured(1).toInt()] += Money::parseTyped(QString(r.captured(2)).replace('.', ',')).value_or(Money());
    }
    QList<int> codigos;
    // The GRRF's values and the payment's record (4031 to 4045, 5014, 5026) are not the statement's.
    const auto dodemonstrativo = [](int c) { return c <= 9002 && !(c >= 4031 && c <= 4045) && c != 5014 && c != 5026; };
    for (auto it = rescisao.cbegin(); it != rescisao.cend(); ++it)
        if (dodemonstrativo(it.key()) && !it.value().isZero()) codigos << it.key();
    // Codes declared in the event but not collected from the termination are added, so both
    // directions are compared: a codRubr of 50,00 without a calculated item is reported as zero
    // against 50,00, just as an undeclared item is.
    for (int c : declarados.keys())
        if (!codigos.contains(c)) codigos << c;
    std::sort(codigos.begin(), codigos.end());
    for (int c : codigos) {
        const Money a = rescisao.value(c), b = declarados.value(c);
        if (a != b)
            d << QString("%1: the termination's item %2 %3 but the S-2299's vrRubr of codRubr %2 %4")
                     .arg(nome)
                     .arg(c)
                     .arg(emreais(a), emreais(b));
    }
    return d;
}

QStringList conferirsefipdodesligado(const QString& nome, const QDate& ultimodia, const QStringList& sefip) {
    QStringList d;
    QString registro30, registro32;
    for (const QString& l : sefip) {
        // The name stands in positions 54 to 123 of both record 30 and record 32, padded to 70
        // characters, hence the trimming.
        if (l.startsWith("30") && l.mid(53, 70).trimmed() == nome) registro30 = l;
        if (l.startsWith("32") && l.mid(53, 70).trimmed() == nome) registro32 = l;
    }
    if (registro30.isEmpty()) d << nome + ": dismissed in the month but no record 30 in SEFIP.RE";
    // Without record 32 there is nothing further to compare, so the function returns here, keeping
    // the message about record 30 if there was one.
    if (registro32.isEmpty()) return d << nome + ": dismissed in the month but no record 32 (movement) in SEFIP.RE";
    // Record 32: the movement code in positions 124-125, its date in 126-133, the FGTS indicator in 134.
    const QString movimento = registro32.mid(123, 2), data = registro32.mid(125, 8), indicador = registro32.mid(133, 1);
    if (movimento != "I1")
        d << QString("%1: the termination's cause is a dismissal without cause (I1) but SEFIP's record 32 movement %2")
                 .arg(nome, movimento);
    if (data != ultimodia.toString("ddMMyyyy"))
        d << QString("%1: the termination's last day %2 but SEFIP's record 32 date %3")
                 .arg(nome, ultimodia.toString("ddMMyyyy"), data);
    if (indicador != "S")
        d << QString("%1: the termination's FGTS goes in the GRRF but SEFIP's record 32 indicator \"%2\"").arg(nome, indicador);
    return d;
}

QStringList conferirgrrf(const QString& nome, const QMap<int, Money>& rescisao, const QString& sintetica) {
    const qsizetype inicio = sintetica.indexOf("G R R F");
    if (inicio < 0) return {"no \"G R R F\" block in the synthetic sheet"};
    // The search starts at the block's title, so that similar labels earlier in the sheet cannot
    // be taken for the GRRF's.
    const QString bloco = sintetica.mid(inicio);
    // One amount with thousands points and a decimal comma, such as 1.234,56. Each use adds a
    // capture group, so the order of the amounts fixes the numbers passed to lido: in mes, 1 to 3
    // follow "MÊS ATUAL" and 4 to 6 are the FGTS; in aviso, 1 to 3 are bases, 4 to 6 the FGTS and
    // 7 the total. An amount added to a pattern shifts the later numbers.
    const QString valor = R"(([\d.]+,\d\d))";
    const QRegularExpression mes(QString::fromUtf8("MÊS ATUAL ") + valor + " " + valor + " " + valor + R"(\s+VLR\. FGTS )" +
                                 valor + " " + valor + " " + valor);
    const QRegularExpression aviso(R"(MULTA\s+BASE )" + valor + " " + valor + " " + valor + R"(\s+VLR\. FGTS )" + valor +
                                   " " + valor + " " + valor + R"(\s+VALOR FGTS )" + valor);
    const QRegularExpressionMatch m = mes.match(bloco), a = aviso.match(bloco);
    if (!m.hasMatch() || !a.hasMatch()) return {"the synthetic sheet's \"G R R F\" block cannot be read"};
    const auto lido = [](const QRegularExpressionMatch& r, int i) { return Money::parseTyped(r.captured(i)).value_or(Money()); };
    QStringList d;
    const auto comparar = [&](const QString& primeiro, Money x, const QString& segundo, Money y) {
        if (x != y) d << QString("%1: %2 %3 but %4 %5").arg(nome, primeiro, emreais(x), segundo, emreais(y));
    };
    // The deposit is spread over five amounts: the three FGTS values of mes and the first two of
    // aviso. Group 6 of aviso is the fine and is compared separately below.
    comparar("the termination's FGTS deposit (9006)", rescisao.value(9006),
             "the synthetic sheet's GRRF deposits of the month, the notice and the 13th",
             lido(m, 4) + lido(m, 5) + lido(m, 6) + lido(a, 4) + lido(a, 5));
    Money multa;
    // The fine is calculated in up to five items but printed as one amount, so they are summed
    // first; items the termination does not have add zero.
    for (int item : {4041, 4042, 4043, 4044, 4045})
        multa += rescisao.value(item);
    comparar("the termination's FGTS fine (4041 to 4045)", multa, "the synthetic sheet's GRRF fine", lido(a, 6));
    comparar("the termination's GRRF (5026)", rescisao.value(5026), "the synthetic sheet's GRRF \"VALOR FGTS\"", lido(a, 7));
    return d;
}

// A whole month as an office runs it, through the program's own routines on a fresh database of the
// creator: the cost-centre plan, the employer and its establishment saved by their registries' writers
// after their checks, the workers saved by the worker registry's first tab with their dependants, the
// month's overtime and absences typed through the entries' rules, "calcular todos" of the calculation
// control, and the documents of the month read back. The month's tests and its benchmark share it.
#include "tests/month/chain/office_month.h"
#include "tests/month/chain/office_kinds.h"

#include "calc/engine/monthly_data.h"
#include "calc/entries/entry_rules.h"
#include "calc/monthly/calculation_control.h"
#include "files/bank/bank_records.h"
#include "files/bank/credit_walk.h"
#include "files/statutory/responsible.h"
#include "files/statutory/sefip/monthly_records.h"
#include "files/statutory/sefip/sefip_establishment.h"
#include "files/statutory/sefip/sefip_file_form.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/app/startup_rules.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/report/report_document.h"
#include "frame/routines/text_routines.h"
#include "registries/auxiliary/banks/banks.h"
#include "registries/auxiliary/costcentres/account_rules.h"
#include "registries/auxiliary/costcentres/cost_centres.h"
#include "registries/auxiliary/positions/positions.h"
#include "registries/auxiliary/shifts/shifts.h"
#include "registries/auxiliary/unions/unions.h"
#include "registries/employers/employers_registry.h"
#include "registries/employers/establishments_registry.h"
#include "registries/employers/lotations.h"
#include "registries/payitems/default_pay_items.h"
#include "registries/workers/dependents/dependents.h"
#include "registries/workers/worker_save.h"
#include "reports/payroll/analytic/payroll_sheet.h"
#include "reports/payroll/analytic/payroll_sheet_layouts.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"
#include "reports/payslips/guides/darf_guide.h"
#include "reports/payslips/guides/gps_guide.h"
#include "reports/payslips/payslip_data.h"
#include "tests/support/report_pdf.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

// The six are typed as the registry's first tab is: the kinds' options keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const QList<Trabalhador> escritorio = {
    {"ANA SOUZA", "12345678062", "12056412545", "1600,00", 0, "01/03/2020", {"BIA SOUZA", "CAIO SOUZA"}, "", ""},
    {"BRUNO LIMA", "23456789173", "12056412553", "2800,00", 0, "10/01/2019", {}, "10", ""},
    {"CARLA DIAS", "34567891228", "12056412561", "4500,00", 0, "05/05/2018", {"DAVI DIAS"}, "", "2"},
    {"DANIEL ROCHA", "45678912364", "12056412570", "9200,00", 0, "02/02/2015", {}, "6", "1"},
    {"EDUARDA REIS", "56789123482", "12056412588", "15,50", 1, "01/07/2021", {"ENZO REIS"}, "8", ""},
    {"FABIO COSTA", "67891234582", "12056412596", "3100,00", 0, "16/06/2025", {}, "", ""},
};
#pragma GCC diagnostic pop

MesDoEscritorio::MesDoEscritorio(const QDate& mes) : competencia(mes) {
    limparValoresAtuais();
    dm = &tdm;
    tdm.zco.open(db.settings());
    segundo = std::make_unique<Tdm2>(tdm);
    dm2 = segundo.get();
    ValoresAtuais& v = atual();
    v.competenciaatual = competencia;
    v.tipodecalculo = 1;
    v.modulochamador = 1;
    v.usuarioatual = 1;
    v.tipousuario = 2;
    v.loginusuario = "TESTE";
    definirPastaPrograma(pasta.path() + "/");
}

MesDoEscritorio::~MesDoEscritorio() {
    calculandotodos = false;
    segundo.reset();
    dm2 = nullptr;
    tdm.zco.endRead();
    tdm.zco.close();
    dm = nullptr;
    definirPastaPrograma(QString());
    limparValoresAtuais();
}

void MesDoEscritorio::montar(const QList<Trabalhador>& trabalhadores) {
    abrirmes();
    cadastrarempregador();
    for (const Trabalhador& t : trabalhadores)
        codigos[t.nome] = admitir(t);
    calcular();
}
// The competence opened as the program's start opens it.
void MesDoEscritorio::abrirmes() {
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql(sqlinicio::abrirmes());
        q.setParam("mesmac", competencia);
        q.exec();
    });
}

// The chart of one level ("1" GERAL), the employer with it and its head office with the
// catalogue's pay items and sequence.
void MesDoEscritorio::cadastrarempregador() {
    plano = runWrite(tdm.zco, [&] { return novoplano(tdm.zco); });
    EXIGIR(verificarplano("PLANO GERAL", "9").message.isEmpty());
    runWrite(tdm.zco, [&] { gravarplano(tdm.zco, plano, "PLANO GERAL", "9"); });
    Conta conta;
    conta.plano = plano;
    conta.pcccod = runWrite(tdm.zco, [&] { return novaconta(tdm.zco, plano); });
    conta.pcccta = "1";
    conta.pccnom = "GERAL";
    const Refusal recusa = prepararconta(tdm.zco, conta, 1, 0);
    EXIGIR(recusa.message.isEmpty()) << recusa.message.toStdString();
    limparconta(conta, 1, true);
    runWrite(tdm.zco, [&] { gravarconta(tdm.zco, conta, LoadedRecord()); });
    centro = conta.pcccod;

    empregadores::DadosEmpregador e;
    e.inscricao = "11222333000181";
    e.nmrazao = "ALFA INDUSTRIA LTDA";
    e.natjurid = "2062";
    e.classtrib = "99";
    e.nmctt = "MARIA CONTATO";
    e.cpfctt = "78912345664";
    e.dddfone = "11";
    e.fonefixo = "33334444";
    e.email = "folha@alfa.com.br";
    // The accounting office that sends the employer's eSocial, the holder of the certificate it signs with.
    e.transmissor = "11444777000161";
    e.emppcc = plano;
    const Refusals r = empregadores::verificarempregador(e);
    EXIGIR(r.isEmpty()) << messagesOf(r).join(" | ").toStdString();
    empregador = empregadores::gravarempregador(tdm.zco, e);

    Lotacao l;
    l.tplotacao = "01";
    l.tpinsc = LotacaoCnpj;
    l.nrinsc = "11222333000181";
    l.nmrazao = "ALFA INDUSTRIA LTDA";
    l.fpas = "507";
    l.codtercs = "0079";
    const Refusals rl = verificarlotacao(l);
    EXIGIR(rl.isEmpty()) << messagesOf(rl).join(" | ").toStdString();
    RecordValues lv;
    lv.set("tplotacao", l.tplotacao);
    lv.set("tpinsc", QString::number(l.tpinsc));
    lv.set("nrinsc", l.nrinsc);
    lv.set("nmrazao", l.nmrazao);
    lv.set("fpas", l.fpas);
    lv.set("codtercs", l.codtercs);
    lotacao = runWrite(tdm.zco, [&] { return gravarlotacao(tdm.zco, empregador, 0, LoadedRecord(), lv); });

    DadosEstabelecimento s;
    s.empreg = empregador;
    s.empcgc = "11222333000181";
    s.empnom = "ALFA INDUSTRIA MATRIZ";
    s.empcnf = "2599399";
    s.emppat = 2;
    s.empmes = competencia;
    const Refusals rs = verificarestabelecimento(s);
    EXIGIR(rs.isEmpty()) << messagesOf(rs).join(" | ").toStdString();
    empresa = gravarestabelecimento(tdm.zco, s);
    // No writer of the registry records the chart on the establishment (its first tab only shows
    // the employer's): the one statement of the chain that is not a read-back.
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql("update emp set emppcc=:pcc where empcod=:emp ");
        q.setParam("pcc", plano);
        q.setParam("emp", empresa);
        q.exec();
    });
    criarproventospadrao(tdm.zco, empregador, empresa);

    RecordValues sv;
    sv.set("sinnom", "SINDICATO DOS EMPREGADOS NO COMERCIO");
    const Refusals rsin = verificarsindicato(sv);
    EXIGIR(rsin.isEmpty()) << messagesOf(rsin).join(" | ").toStdString();
    sindicato = runWrite(tdm.zco, [&] { return gravarsindicato(tdm.zco, empresa, 0, LoadedRecord(), sv); });

    // The second tab: the municipality, the employers' union, the GPS and FPAS codes and the rates
    // (employer 20 %, RAT 2 %, third parties 5.8 %).
    RecordValues calculo;
    for (const RecordField& f : camposcalculo())
        calculo.set(f.widgetName(), f.kind == FieldKind::List ? "0" : "");
    calculo.set("emptip", "0");
    calculo.set("empmun", "3550308");
    calculo.set("empcid", "SAO PAULO");
    calculo.set("empest", "SP");
    calculo.set("empsin", QString::number(sindicato));
    calculo.set("empcpg", "2100");
    calculo.set("empcfp", "507");
    calculo.set("empcte", "0079");
    calculo.set("emppte", "5,8");
    calculo.set("emppat2", "2"); // the first tab's RAT as the second shows it
    calculo.set("emppfp", "20");
    calculo.set("emppea", "20"); // on the pro-labore (Lei 8.212/1991 art. 22 III)
    aplicarcodigogps(calculo);
    const Refusals rcalc = verificarcalculo(calculo, s.empcgc, plano);
    EXIGIR(rcalc.isEmpty()) << messagesOf(rcalc).join(" | ").toStdString();
    gravarcalculo(tdm.zco, empregador, empresa, LoadedRecord(), calculo);

    Cargo c;
    c.cbo = "411005";
    c.nome = "AUXILIAR DE ESCRITORIO";
    c.quantidade = 10;
    const Refusals rc = verificarcargo(c);
    EXIGIR(rc.isEmpty()) << messagesOf(rc).join(" | ").toStdString();
    EXIGIR(cboexiste(tdm.zco, c.cbo));
    cargo = runWrite(tdm.zco, [&] { return gravarcargo(tdm.zco, empregador, TipoDoCargo::Cargo, c); });

    // Monday to Friday 08:00-12:00 and 13:00-17:00, Saturday 08:00-12:00: 44 hours a week, 220 a month.
    Turno t;
    t.turnom = "COMERCIAL";
    t.turmen = Money::fromInt(220);
    const QStringList horarios = horariosdoturno();
    for (int i = 0; i < horarios.size(); ++i) {
        const int dia = i / 4;
        const int posicao = i % 4;
        const QString batida = dia < 5 ? QStringList{"08:00", "12:00", "13:00", "17:00"}[posicao]
                             : dia == 5 && posicao < 2 ? QStringList{"08:00", "12:00"}[posicao]
                                                       : QString("  :  ");
        t.horarios[horarios[i]] = batida;
    }
    ajustarpadroes(t);
    const Refusals rt = verificarturno(t);
    EXIGIR(rt.isEmpty()) << messagesOf(rt).join(" | ").toStdString();
    runWrite(tdm.zco, [&] { gravarturno(tdm.zco, empregador, competencia, t); });
    turno = db.scalar(QString("select turcod from tur where empreg=%1 and turnom='COMERCIAL'").arg(empregador))
                .toInt();
    EXIGIR(turno > 0) << "the shift COMERCIAL was not saved";


    Banco b;
    b.bannum = numerodobanco("1");
    b.bannom = "BANCO DO BRASIL";
    b.bancmp = "001";
    b.agenum = "12345";
    b.agenom = "CENTRO";
    b.banide = "123456789";
    const Refusal rb = verificarbanco(b);
    EXIGIR(rb.message.isEmpty()) << rb.message.toStdString();
    banco = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, empresa, b); });
    ContaCorrente cc;
    cc.banc_c = contadaempresa;
    cc.banide = "123456789";
    const Refusal rcc = verificarcontacorrente(cc);
    EXIGIR(rcc.message.isEmpty()) << rcc.message.toStdString();
    runWrite(tdm.zco, [&] { gravarcontacorrente(tdm.zco, empresa, banco, cc); });

    atual().empregadoratual = empregador;
    atual().empresaatual = empresa;
    EXIGIR(carregarempresa(false));
    EXIGIR(atual().planocentro == plano) << "the establishment carries the chart " << atual().planocentro;
}

// The worker saved by the registry's first tab after its checks (his kind and category as the menu
// and the tab give them), his children by the dependants' writer, his sub-registries and controls
// (cadastrarcomplementos) and his typed overtime and absences by the entries' rules; returns his code.
int MesDoEscritorio::admitir(const Trabalhador& t) {
    FichaDoTrabalhador ficha;
    ficha.empregador = empregador;
    ficha.empresa = empresa;
    ficha.tipotrabalhador = t.tipo;
    ficha.competencia = competencia;
    RecordValues v;
    v.set("funnom", t.nome);
    v.set("funadm", t.admissao);
    v.set("funnct", t.nascimento);
    v.set("funpag", QString::number(t.pagamento));
    v.set("funpis", t.pis);
    v.set("funcpf", t.cpf);
    v.set("cateso", t.categoria);
    v.set("funsal", t.salario);
    v.set("funpcc", QString::number(centro));
    v.set("functa", "1");
    v.set("centro", "GERAL");
    v.set("funcao", "AUXILIAR");
    v.set("funcbo", "411005");
    v.set("funcar", QString::number(cargo));
    v.set("funtur", QString::number(turno));
    v.set("nturno", "COMERCIAL");
    v.set("funsin", QString::number(sindicato));
    // Paid into an account at Banco do Brasil.
    v.set("funccc", "1");
    v.set("funbco", QString::number(banco));
    v.set("nbanco", "BANCO DO BRASIL");
    v.set("funnbc", "001");
    v.set("funcag", "12345");
    v.set("nagenc", "CENTRO");
    v.set("funcco", QString("%1-%2").arg(10000 + codigos.size()).arg(codigos.size() % 10));
    v.set("sindic", "SINDICATO DOS EMPREGADOS NO COMERCIO");
    v.set("fundefnao", "1");
    v.set("lotacao", QString::number(lotacao));
    v.set("funsex", "0");
    if (t.vales > 0) {
        v.set("funvat", "1");
        v.set("funqvt", QString::number(t.vales));
    }
    mensagens.clear();
    // The office registers its workers admitted before the month and confirms it.
    if (v.date("funadm") < competencia) mensagens.answerYes();
    const VerificacaoDaFicha verificacao = verificardadosbasicos(tdm.zco, ficha, v);
    EXIGIR(verificacao.proximo) << t.nome.toStdString() << ": " << verificacao.campo.toStdString() << " "
                                     << mensagens.texts().join(" | ").toStdString();
    const int codigo = runWrite(tdm.zco, [&] { return gravardadosbasicos(tdm.zco, ficha, v, false); });

    for (const QString& filho : t.filhos) {
        RecordValues d = dependentenovo();
        d.set("fdenom", filho);
        d.set("fdenct", "10/10/2015");
        d.set("fdepar", "1");
        d.set("esopar", "2");
        runWrite(tdm.zco, [&] {
            const ChaveDependente chave{empregador, empresa, codigo,
                                        proximodependente(tdm.zco, empresa, codigo)};
            gravardependente(tdm.zco, chave, competencia, t.pis, v.date("funadm"), d);
        });
    }

    cadastrarcomplementos(*this, codigo, t);

    const ContextoDoLancamento contexto{1, 0, 0};
    const auto lancar = [&](int item, const QString& horas, const QString& dias) {
        Lancamento l;
        l.codigo = item;
        l.centro = centro;
        l.nomecentro = "GERAL";
        l.horas = Money::parseTyped(horas).value_or(Money());
        l.dias = Money::parseTyped(dias).value_or(Money());
        const std::optional<Refusal> recusa = verificarlancamento(l, contexto);
        EXIGIR(!recusa.has_value()) << t.nome.toStdString() << " " << item << ": "
                                         << (recusa ? recusa->message.toStdString() : "");
        runWrite(tdm.zco, [&] { gravarlancamento(l, empresa, codigo, competencia, 1); });
    };
    if (!t.horasextras.isEmpty()) lancar(500, t.horasextras, "");
    if (!t.faltas.isEmpty()) lancar(5012, "", t.faltas);
    return codigo;
}

void MesDoEscritorio::calcular() {
    criardadosdomes();
    calculartodosdomes();
}

// The month's data of the workers new to the payroll, as the calculation form's "create the month's
// data" makes it for a worker without last month's row: from his registry.
void MesDoEscritorio::criardadosdomes() {
    for (int codigo : codigos)
        runWrite(tdm.zco, [&] { carregardadosmensais(empresa, codigo, competencia); });
}

void MesDoEscritorio::calculartodosdomes() {
    abrirfuncionarios(dm2->funcionarios, 1, {}, empresa, competencia);
    const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 1, true, {});
    EXIGIR(e.contador == codigos.size()) << "calculated " << e.contador << " of " << codigos.size() << " workers";
}

// Read back: each worker's net pay (item 9005) of the month's payroll, by name.
QMap<QString, Money> MesDoEscritorio::liquidosdocalculo() {
    return itempornome(9005);
}

// Read back: every calculated item of the month, one line each: "worker item reference value".
QStringList MesDoEscritorio::itensdomes() {
    Dataset q(tdm.zco);
    q.setSql("select calcod, calpro, calref, calval from cal where calemp=:emp and calmac=:mac "
             "order by calcod, calesp, calpro, calpcc ");
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.open();
    QStringList itens;
    for (q.first(); !q.eof(); q.next())
        itens << QString("%1 %2 %3 %4")
                     .arg(q.field("calcod").asString(), q.field("calpro").asString(),
                          q.field("calref").asString().trimmed(), q.field("calval").asMoney().format(",0.00"));
    tdm.zco.endRead();
    return itens;
}

// Read back: the sum of one item over the month's calculation of a kind (1 the payroll).
Money MesDoEscritorio::somadoitem(int item, int especie) {
    Money total;
    for (Money v : itempornome(item, especie))
        total += v;
    return total;
}

// The month's payslips of every kind of worker as the option form walks them: net pay by name.
QMap<QString, Money> MesDoEscritorio::liquidosdosrecibos(int calculo) {
    DadosDoRecibo r(tdm.zco);
    r.opcoes.selecao = 9;
    r.opcoes.calculo = calculo;
    r.mes = competencia;
    r.empresa = empresa;
    r.plano = plano;
    r.niveiscentro = 1;
    r.abrircentros();
    QMap<QString, Money> liquidos;
    for (const ReciboDoTrabalhador& t : montarrecibos(r, 0))
        for (const ItemDaFolha& i : t.itens)
            if (i.calpro == 9005) liquidos[t.funnom.trimmed()] += i.calval;
    tdm.zco.endRead();
    return liquidos;
}

// The synthetic sheet of the month to PDF, read back as text.
QString MesDoEscritorio::folhasintetica() {
    return pdfPages(paginasdasintetica()).join("\f");
}

ReportDocument MesDoEscritorio::paginasdasintetica() {
    ContextoDoResumo c;
    c.mes = competencia;
    c.competencia = competencia;
    c.empresa = empresa;
    c.plano = plano;
    c.niveiscentro = 1;
    Tffrtrfg layout(c, &tdm.zco);
    ReportDocument paginas = renderReport(layout);
    tdm.zco.endRead();
    return paginas;
}

// The analytic sheet of the month to PDF, read back as text.
QString MesDoEscritorio::folhaanalitica() {
    return pdfPages(paginasdaanalitica()).join("\f");
}

ReportDocument MesDoEscritorio::paginasdaanalitica() {
    DadosDaFolha f(tdm.zco);
    f.opcoes.selecao = 9;
    f.mes = competencia;
    f.empresa = empresa;
    f.plano = plano;
    f.niveiscentro = 1;
    f.abrircentros();
    Tffrtfol layout(f, true, false, &tdm.zco);
    ReportDocument paginas = renderReport(layout);
    tdm.zco.endRead();
    return paginas;
}

// The month's credit file of Banco do Brasil in CNAB 240, every centre and worker marked as the
// form marks them, written by the whole generation and read back.
QStringList MesDoEscritorio::arquivodobanco(int calculo, const QDate& pagamento) {
    const int leiaute = leiautesdocredito().indexOf("BANCO DO BRASIL (CNAB 240)");
    EXIGIR(leiaute >= 0) << "no layout BANCO DO BRASIL (CNAB 240)";
    SelecaoDoCredito s;
    s.empresa = empresa;
    s.plano = plano;
    s.nivel = 1;
    s.mes = competencia;
    s.competenciaatual = competencia;
    s.leiaute = leiaute;
    s.calculo = calculo;
    marcarcentros(tdm.zco, plano, {}, 1);
    marcarfuncionarios(tdm.zco, empresa, codigos.values(), 1);
    ArquivoDoCredito a;
    a.empresa = empresadocredito(tdm.zco, empresa, febrabandoleiaute(leiaute), contadaempresa);
    a.leiaute = leiaute;
    a.pagamento = pagamento.isValid() ? pagamento : QDate(2025, 7, 4);
    a.remessa = a.pagamento.addDays(-1);
    a.hora = QTime(9, 30);
    const QString caminho = pasta.filePath("CNVDSK11.REM");
    gerararquivodocredito(tdm.zco, s, a, caminho);
    tdm.zco.endRead();
    QFile arquivo(caminho);
    EXIGIR(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

// The month's SEFIP.RE of the payroll chosen (salaries, with the 13th's first or second instalment) as
// the SEFIP workbench makes it: the competence opened, the
// establishment's codes prepared (F3) under its own FPAS, and the file of code 115 (its own workers)
// written by the file step (F10) with the header the workbench completes, read back.
QStringList MesDoEscritorio::arquivodosefip(int folha) {
    abrirsefipdomes(tdm.zco, competencia);
    ParametrosDoMes p;
    p.esp = folha;
    p.fpa = fpasdaempresa(tdm.zco, empresa, competencia).value(0);
    tdm.zco.endRead();
    EXIGIR(p.fpa == "507") << "the establishment's FPAS " << p.fpa.toStdString();
    const bool temtrabalhador =
        montarempresadomes(tdm.zco, empresa, p, competencia, competencia, [](const QString&) { return false; });
    EXIGIR(temtrabalhador) << "the SEFIP preparation found no worker record";
    const QString destino = pasta.filePath("sefip");
    mensagens.clear();
    mensagens.answerYes();
    const bool gerado = gerarsefipre(
        nullptr, "usefip", "1", "115", destino, [&](const QString& proposta) { return proposta; }, [&] {
            int emptip = 0;
            QString empnuf;
            const DadosResponsavel daempresa = responsaveldaempresa(tdm.zco, empresa, &emptip, &empnuf);
            const EmpresaDaSefip e = lerempresadasefip(tdm.zco, empresa);
            const QString empcgc = limpardocumento(e.empcgc);
            ArquivoSefip a;
            a.domes = true;
            a.cabecalho = cabecalhodosefip(false, lerresponsavel(tdm.zco), daempresa, emptip, empnuf,
                                           empcgc.rightJustified(14, u'0'));
            a.cabecalho.competencia = competencia;
            a.cabecalho.domes = registro00domes(e, p, competencia);
            if (auto r = lerestabelecimentosefip(tdm.zco, empresa, competencia, p.esp, p.fpa, 115))
                a.estabelecimentos << *r;
            return a;
        });
    EXIGIR(gerado) << mensagens.texts().join(" | ").toStdString();
    tdm.zco.endRead();
    QFile arquivo(QDir(destino).filePath("SEFIP.RE"));
    EXIGIR(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    return QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

// Read back: each worker's amount of one item of the month's calculation of a kind, by name.
QMap<QString, Money> MesDoEscritorio::itempornome(int item, int especie) {
    Dataset q(tdm.zco);
    q.setSql("select f.funnom, c.calval from cal c join fun f on f.funemp=c.calemp and f.funcod=c.calcod "
             "where c.calemp=:emp and c.calmac=:mac and c.calesp=:esp and c.calpro=:pro ");
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.setParam("esp", especie);
    q.setParam("pro", item);
    q.open();
    QMap<QString, Money> valores;
    for (q.first(); !q.eof(); q.next())
        valores[q.field("funnom").asString().trimmed()] += q.field("calval").asMoney();
    tdm.zco.endRead();
    return valores;
}

// A whole month as an office runs it, through the program's own routines on a fresh database of the
// creator: the cost-centre plan, the employer and its establishment saved by their registries' writers
// after their checks, the workers saved by the worker registry's first tab with their dependants, the
// month's overtime and absences typed through the entries' rules, "calcular todos" of the calculation
// control, and then the documents of the month read back. Every total the documents print must agree
// with the calculation's, and a disagreement names the two documents, the two figures and the worker.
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
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Amounts shown as amounts when an expectation fails.
static void PrintTo(const Money& valor, std::ostream* os) {
    *os << valor.format(",0.00").toStdString();
}

namespace {

QString emreais(Money valor) {
    return valor.format(",0.00");
}

// A printed amount ("12.345,67") as money; a text that is none fails the test.
Money valorimpresso(const QString& texto) {
    const std::optional<Money> m = Money::parseTyped(texto);
    EXPECT_TRUE(m.has_value()) << texto.toStdString();
    return m.value_or(Money());
}

// The last amount printed after `rotulo` on the pages, or nothing when the label is not there.
std::optional<Money> ultimovalorapos(const QString& paginas, const QString& rotulo) {
    const QRegularExpression re(QRegularExpression::escape(rotulo) + R"(\s*(-?[\d.]+,\d\d))");
    std::optional<Money> ultimo;
    for (auto it = re.globalMatch(paginas); it.hasNext();)
        ultimo = valorimpresso(it.next().captured(1));
    return ultimo;
}

// One worker of the office as the registry's first tab is typed, with what the month brings him.
struct Trabalhador {
    QString nome;
    QString cpf;
    QString pis;
    QString salario; // as typed; an hourly worker's is the hour's rate
    int pagamento;   // 0 "Mensalista", 1 "Horista"
    QString admissao;
    QStringList filhos; // the children's names, born in 2015: dependants for income tax and family allowance
    QString horasextras; // overtime hours typed (item 500), empty for none
    QString faltas;      // days of absence typed (item 5012), empty for none
};

// The office's first workers: monthly employees over the INSS and income-tax bands, an hourly one, a
// worker admitted in the month, dependants, overtime and absences.
const QList<Trabalhador> escritorio = {
    {"ANA SOUZA", "12345678062", "12056412545", "1600,00", 0, "01/03/2020", {"BIA SOUZA", "CAIO SOUZA"}, "", ""},
    {"BRUNO LIMA", "23456789173", "12056412553", "2800,00", 0, "10/01/2019", {}, "10", ""},
    {"CARLA DIAS", "34567891228", "12056412561", "4500,00", 0, "05/05/2018", {"DAVI DIAS"}, "", "2"},
    {"DANIEL ROCHA", "45678912364", "12056412570", "9200,00", 0, "02/02/2015", {}, "6", "1"},
    {"EDUARDA REIS", "56789123482", "12056412588", "15,50", 1, "01/07/2021", {"ENZO REIS"}, "8", ""},
    {"FABIO COSTA", "67891234582", "12056412596", "3100,00", 0, "16/06/2025", {}, "", ""},
};

class MonthEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        limparValoresAtuais();
        dm = &tdm;
        tdm.zco.open(db.settings());
        segundo = std::make_unique<Tdm2>(tdm);
        dm2 = segundo.get();
        ValoresAtuais& v = atual();
        v.competenciaatual = junho;
        v.tipodecalculo = 1;
        v.modulochamador = 1;
        v.usuarioatual = 1;
        v.tipousuario = 2;
        v.loginusuario = "TESTE";
        definirPastaPrograma(pasta.path() + "/");
        abrirmes();
        cadastrarempregador();
        if (HasFatalFailure()) return;
        for (const Trabalhador& t : escritorio)
            codigos[t.nome] = admitir(t);
        if (HasFailure()) return;
        calcular();
    }
    void TearDown() override {
        calculandotodos = false;
        segundo.reset();
        dm2 = nullptr;
        tdm.zco.endRead();
        tdm.zco.close();
        dm = nullptr;
        definirPastaPrograma(QString());
        limparValoresAtuais();
    }

    // The competence opened as the program's start opens it.
    void abrirmes() {
        runWrite(tdm.zco, [&] {
            Dataset q(tdm.zco);
            q.setSql(sqlinicio::abrirmes());
            q.setParam("mesmac", junho);
            q.exec();
        });
    }

    // The chart of one level ("1" GERAL), the employer with it and its head office with the
    // catalogue's pay items and sequence.
    void cadastrarempregador() {
        plano = runWrite(tdm.zco, [&] { return novoplano(tdm.zco); });
        ASSERT_TRUE(verificarplano("PLANO GERAL", "9").message.isEmpty());
        runWrite(tdm.zco, [&] { gravarplano(tdm.zco, plano, "PLANO GERAL", "9"); });
        Conta conta;
        conta.plano = plano;
        conta.pcccod = runWrite(tdm.zco, [&] { return novaconta(tdm.zco, plano); });
        conta.pcccta = "1";
        conta.pccnom = "GERAL";
        const Refusal recusa = prepararconta(tdm.zco, conta, 1, 0);
        ASSERT_TRUE(recusa.message.isEmpty()) << recusa.message.toStdString();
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
        e.emppcc = plano;
        const Refusals r = empregadores::verificarempregador(e);
        ASSERT_TRUE(r.isEmpty()) << messagesOf(r).join(" | ").toStdString();
        empregador = empregadores::gravarempregador(tdm.zco, e);

        Lotacao l;
        l.tplotacao = "01";
        l.tpinsc = LotacaoCnpj;
        l.nrinsc = "11222333000181";
        l.nmrazao = "ALFA INDUSTRIA LTDA";
        l.fpas = "507";
        l.codtercs = "0079";
        const Refusals rl = verificarlotacao(l);
        ASSERT_TRUE(rl.isEmpty()) << messagesOf(rl).join(" | ").toStdString();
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
        s.empmes = junho;
        const Refusals rs = verificarestabelecimento(s);
        ASSERT_TRUE(rs.isEmpty()) << messagesOf(rs).join(" | ").toStdString();
        empresa = gravarestabelecimento(tdm.zco, s);
        // No writer of the registry records the chart on the establishment (its first tab only shows
        // the employer's): the one statement of this test that is not a read-back.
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
        ASSERT_TRUE(rsin.isEmpty()) << messagesOf(rsin).join(" | ").toStdString();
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
        aplicarcodigogps(calculo);
        const Refusals rcalc = verificarcalculo(calculo, s.empcgc, plano);
        ASSERT_TRUE(rcalc.isEmpty()) << messagesOf(rcalc).join(" | ").toStdString();
        gravarcalculo(tdm.zco, empregador, empresa, LoadedRecord(), calculo);

        Cargo c;
        c.cbo = "411005";
        c.nome = "AUXILIAR DE ESCRITORIO";
        c.quantidade = 10;
        const Refusals rc = verificarcargo(c);
        ASSERT_TRUE(rc.isEmpty()) << messagesOf(rc).join(" | ").toStdString();
        ASSERT_TRUE(cboexiste(tdm.zco, c.cbo));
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
        ASSERT_TRUE(rt.isEmpty()) << messagesOf(rt).join(" | ").toStdString();
        runWrite(tdm.zco, [&] { gravarturno(tdm.zco, empregador, junho, t); });
        turno = db.scalar(QString("select turcod from tur where empreg=%1 and turnom='COMERCIAL'").arg(empregador))
                    .toInt();
        ASSERT_GT(turno, 0);


        Banco b;
        b.bannum = numerodobanco("1");
        b.bannom = "BANCO DO BRASIL";
        b.bancmp = "001";
        b.agenum = "12345";
        b.agenom = "CENTRO";
        b.banide = "123456789";
        const Refusal rb = verificarbanco(b);
        ASSERT_TRUE(rb.message.isEmpty()) << rb.message.toStdString();
        banco = runWrite(tdm.zco, [&] { return gravarbanco(tdm.zco, empresa, b); });
        ContaCorrente cc;
        cc.banc_c = contadaempresa;
        cc.banide = "123456789";
        const Refusal rcc = verificarcontacorrente(cc);
        ASSERT_TRUE(rcc.message.isEmpty()) << rcc.message.toStdString();
        runWrite(tdm.zco, [&] { gravarcontacorrente(tdm.zco, empresa, banco, cc); });

        atual().empregadoratual = empregador;
        atual().empresaatual = empresa;
        ASSERT_TRUE(carregarempresa(false));
        ASSERT_EQ(atual().planocentro, plano);
    }

    // The worker saved by the registry's first tab after its checks, his children by the dependants'
    // writer and his typed overtime and absences by the entries' rules; returns his code.
    int admitir(const Trabalhador& t) {
        FichaDoTrabalhador ficha;
        ficha.empregador = empregador;
        ficha.empresa = empresa;
        ficha.tipotrabalhador = 0;
        ficha.competencia = junho;
        RecordValues v;
        v.set("funnom", t.nome);
        v.set("funadm", t.admissao);
        v.set("funnct", "15/04/1990");
        v.set("funpag", QString::number(t.pagamento));
        v.set("funpis", t.pis);
        v.set("funcpf", t.cpf);
        v.set("cateso", "101");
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
        mensagens.clear();
        // The office registers its workers admitted before the month and confirms it.
        if (v.date("funadm") < junho) mensagens.answerYes();
        const VerificacaoDaFicha verificacao = verificardadosbasicos(tdm.zco, ficha, v);
        EXPECT_TRUE(verificacao.proximo) << t.nome.toStdString() << ": " << verificacao.campo.toStdString() << " "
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
                gravardependente(tdm.zco, chave, junho, t.pis, v.date("funadm"), d);
            });
        }

        const ContextoDoLancamento contexto{1, 0, 0};
        const auto lancar = [&](int item, const QString& horas, const QString& dias) {
            Lancamento l;
            l.codigo = item;
            l.centro = centro;
            l.nomecentro = "GERAL";
            l.horas = Money::parseTyped(horas).value_or(Money());
            l.dias = Money::parseTyped(dias).value_or(Money());
            const std::optional<Refusal> recusa = verificarlancamento(l, contexto);
            EXPECT_FALSE(recusa.has_value()) << t.nome.toStdString() << " " << item << ": "
                                             << (recusa ? recusa->message.toStdString() : "");
            runWrite(tdm.zco, [&] { gravarlancamento(l, empresa, codigo, junho, 1); });
        };
        if (!t.horasextras.isEmpty()) lancar(500, t.horasextras, "");
        if (!t.faltas.isEmpty()) lancar(5012, "", t.faltas);
        return codigo;
    }

    void calcular() {
        // The month's data of the workers new to the payroll, as the calculation form's "create the
        // month's data" makes it for a worker without last month's row: from his registry.
        for (int codigo : codigos)
            runWrite(tdm.zco, [&] { carregardadosmensais(empresa, codigo, junho); });
        abrirfuncionarios(dm2->funcionarios, 1, {}, empresa, junho);
        const ExecucaoDoCalculo e = calculartodos(dm2->funcionarios, 1, true, {});
        ASSERT_EQ(e.contador, escritorio.size());
    }

    // Read back: each worker's net pay (item 9005) of the month's payroll, by name.
    QMap<QString, Money> liquidosdocalculo() { return itempornome(9005); }

    // Read back: every calculated item of the month, one line each: "worker item reference value".
    QStringList itensdomes() {
        Dataset q(tdm.zco);
        q.setSql("select calcod, calpro, calref, calval from cal where calemp=:emp and calmac=:mac "
                 "order by calcod, calesp, calpro, calpcc ");
        q.setParam("emp", empresa);
        q.setParam("mac", junho);
        q.open();
        QStringList itens;
        for (q.first(); !q.eof(); q.next())
            itens << QString("%1 %2 %3 %4")
                         .arg(q.field("calcod").asString(), q.field("calpro").asString(),
                              q.field("calref").asString().trimmed(), emreais(q.field("calval").asMoney()));
        tdm.zco.endRead();
        return itens;
    }

    // Read back: the sum of one item over the month's payroll.
    Money somadoitem(int item) {
        Money total;
        for (Money v : itempornome(item))
            total += v;
        return total;
    }

    // The month's payslips of every kind of worker as the option form walks them: net pay by name.
    QMap<QString, Money> liquidosdosrecibos() {
        DadosDoRecibo r(tdm.zco);
        r.opcoes.selecao = 9;
        r.mes = junho;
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
    QString folhasintetica() {
        ContextoDoResumo c;
        c.mes = junho;
        c.competencia = junho;
        c.empresa = empresa;
        c.plano = plano;
        c.niveiscentro = 1;
        Tffrtrfg layout(c, &tdm.zco);
        const QString texto = pdfPages(layout).join("\f");
        tdm.zco.endRead();
        return texto;
    }

    // The analytic sheet of the month to PDF, read back as text.
    QString folhaanalitica() {
        DadosDaFolha f(tdm.zco);
        f.opcoes.selecao = 9;
        f.mes = junho;
        f.empresa = empresa;
        f.plano = plano;
        f.niveiscentro = 1;
        f.abrircentros();
        Tffrtfol layout(f, true, false, &tdm.zco);
        const QString texto = pdfPages(layout).join("\f");
        tdm.zco.endRead();
        return texto;
    }

    // The month's credit file of Banco do Brasil in CNAB 240, every centre and worker marked as the
    // form marks them, written by the whole generation and read back.
    QStringList arquivodobanco() {
        const int leiaute = leiautesdocredito().indexOf("BANCO DO BRASIL (CNAB 240)");
        EXPECT_GE(leiaute, 0);
        SelecaoDoCredito s;
        s.empresa = empresa;
        s.plano = plano;
        s.nivel = 1;
        s.mes = junho;
        s.competenciaatual = junho;
        s.leiaute = leiaute;
        marcarcentros(tdm.zco, plano, {}, 1);
        marcarfuncionarios(tdm.zco, empresa, codigos.values(), 1);
        ArquivoDoCredito a;
        a.empresa = empresadocredito(tdm.zco, empresa, febrabandoleiaute(leiaute), contadaempresa);
        a.leiaute = leiaute;
        a.pagamento = QDate(2025, 7, 4);
        a.remessa = QDate(2025, 7, 3);
        a.hora = QTime(9, 30);
        const QString caminho = pasta.filePath("CNVDSK11.REM");
        gerararquivodocredito(tdm.zco, s, a, caminho);
        tdm.zco.endRead();
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }

    // The month's SEFIP.RE of salaries as the SEFIP workbench makes it: the competence opened, the
    // establishment's codes prepared (F3) under its own FPAS, and the file of code 115 (its own workers)
    // written by the file step (F10) with the header the workbench completes, read back.
    QStringList arquivodosefip() {
        abrirsefipdomes(tdm.zco, junho);
        ParametrosDoMes p;
        p.esp = 0;
        p.fpa = fpasdaempresa(tdm.zco, empresa, junho).value(0);
        tdm.zco.endRead();
        EXPECT_EQ(p.fpa, "507");
        const bool temtrabalhador =
            montarempresadomes(tdm.zco, empresa, p, junho, junho, [](const QString&) { return false; });
        EXPECT_TRUE(temtrabalhador) << "the SEFIP preparation found no worker record";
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
                a.cabecalho.competencia = junho;
                a.cabecalho.domes = registro00domes(e, p, junho);
                if (auto r = lerestabelecimentosefip(tdm.zco, empresa, junho, p.esp, p.fpa, 115))
                    a.estabelecimentos << *r;
                return a;
            });
        EXPECT_TRUE(gerado) << mensagens.texts().join(" | ").toStdString();
        tdm.zco.endRead();
        QFile arquivo(QDir(destino).filePath("SEFIP.RE"));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
        return QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }

    // Read back: each worker's amount of one item of the month's payroll, by name.
    QMap<QString, Money> itempornome(int item) {
        Dataset q(tdm.zco);
        q.setSql("select f.funnom, c.calval from cal c join fun f on f.funemp=c.calemp and f.funcod=c.calcod "
                 "where c.calemp=:emp and c.calmac=:mac and c.calesp=1 and c.calpro=:pro ");
        q.setParam("emp", empresa);
        q.setParam("mac", junho);
        q.setParam("pro", item);
        q.open();
        QMap<QString, Money> valores;
        for (q.first(); !q.eof(); q.next())
            valores[q.field("funnom").asString().trimmed()] += q.field("calval").asMoney();
        tdm.zco.endRead();
        return valores;
    }

    const QDate junho{2025, 6, 1};
    QTemporaryDir pasta;
    TempDatabase db;
    ScriptedMessages mensagens;
    Tdm tdm;
    std::unique_ptr<Tdm2> segundo;
    int plano = 0;
    int centro = 0;
    int empregador = 0;
    int lotacao = 0;
    int cargo = 0;
    int turno = 0;
    int sindicato = 0;
    int banco = 0;
    const QString contadaempresa = "987654";
    int empresa = 0;
    QMap<QString, int> codigos;
};

Money soma(const QMap<QString, Money>& valores) {
    Money total;
    for (Money v : valores)
        total += v;
    return total;
}

TEST_F(MonthEndToEnd, EveryWorkerIsCalculatedWithAPositiveNetPay) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    for (const Trabalhador& t : escritorio) {
        ASSERT_TRUE(calculo.contains(t.nome)) << t.nome.toStdString() << " has no net pay in the calculation";
        EXPECT_GT(calculo[t.nome].units(), 0) << t.nome.toStdString() << " nets " << emreais(calculo[t.nome]).toStdString();
    }
    // ANA by hand, with the law of June 2025: salary 1,600.00; family allowance 2 children x 65.00 =
    // 130.00 (pay up to 1,906.04); INSS band by band 1,518.00 x 7.5 % = 113.85 + (1,600.00 - 1,518.00) x
    // 9 % = 7.38, 121.23; income tax: 1,600.00 - 121.23 - 2 x 189.59 is within the exempt band. Net pay
    // 1,600.00 + 130.00 - 121.23 = 1,608.77.
    EXPECT_EQ(calculo.value("ANA SOUZA"), Money::fromCents(160877));
    // BRUNO's 10 overtime hours: 2,800.00 / 220 x 1.5 x 10 = 190.91, typed through the entries.
    Dataset q(tdm.zco);
    q.setSql("select calval from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=1 and calpro=500 ");
    q.setParam("emp", empresa);
    q.setParam("cod", codigos.value("BRUNO LIMA"));
    q.setParam("mac", junho);
    q.open();
    ASSERT_FALSE(q.isEmpty()) << "BRUNO LIMA has no overtime item";
    EXPECT_EQ(q.field("calval").asMoney(), Money::fromCents(19091));
    tdm.zco.endRead();
}

TEST_F(MonthEndToEnd, TheNetPaysAgreeWithThePayslipsAndBothSheets) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    const QMap<QString, Money> recibos = liquidosdosrecibos();
    ASSERT_EQ(calculo.size(), escritorio.size());
    for (auto it = calculo.cbegin(); it != calculo.cend(); ++it)
        EXPECT_EQ(recibos.value(it.key()), it.value())
            << it.key().toStdString() << ": net pay of the calculation " << emreais(it.value()).toStdString()
            << " but the payslip's \"Líquido\" " << emreais(recibos.value(it.key())).toStdString();
    EXPECT_EQ(recibos.size(), calculo.size()) << "payslips of " << recibos.size() << " workers, calculation of "
                                              << calculo.size();
    const Money total = soma(calculo);
    EXPECT_EQ(soma(recibos), total) << "sum of the net pays " << emreais(total).toStdString()
                                    << " but the payslips' \"Líquido\" total " << emreais(soma(recibos)).toStdString();

    // The synthetic sheet's general summary: "9005 LIQUIDO A RECEBER <workers> <hours> <total>".
    const QString sintetica = folhasintetica();
    const QRegularExpression linha(R"(9005 LIQUIDO A RECEBER ([\d.]+,\d\d) ([\d.]+,\d\d) ([\d.]+,\d\d))");
    const QRegularExpressionMatch m = linha.match(sintetica);
    ASSERT_TRUE(m.hasMatch()) << "no net-pay line in the synthetic sheet:\n" << sintetica.toStdString();
    EXPECT_EQ(valorimpresso(m.captured(1)), Money::fromInt(escritorio.size()))
        << "the synthetic sheet's net pay counts " << m.captured(1).toStdString() << " workers";
    EXPECT_EQ(valorimpresso(m.captured(3)), total)
        << "sum of the net pays " << emreais(total).toStdString() << " but the synthetic sheet's net "
        << m.captured(3).toStdString();

    // The analytic sheet's grand total.
    const QString analitica = folhaanalitica();
    const std::optional<Money> liquido = ultimovalorapos(analitica, QString::fromUtf8("Líquido:"));
    ASSERT_TRUE(liquido.has_value()) << "no \"Líquido:\" in the analytic sheet:\n" << analitica.toStdString();
    EXPECT_EQ(*liquido, total) << "sum of the net pays " << emreais(total).toStdString()
                               << " but the analytic sheet's \"Líquido:\" " << emreais(*liquido).toStdString();
}

TEST_F(MonthEndToEnd, TheBankFileCreditsEveryNetPayAndItsTrailerTheirSum) {
    const QMap<QString, Money> calculo = liquidosdocalculo();
    ASSERT_EQ(calculo.size(), escritorio.size());
    const QStringList linhas = arquivodobanco();
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas)
        ASSERT_EQ(l.size(), 240) << "a record of " << l.size() << " columns: " << l.toStdString();

    // Segment A (column 14 "A"): the name in columns 44 to 73, the amount in 120 to 134, in cents.
    QMap<QString, Money> creditos;
    QString trailer;
    for (const QString& l : linhas) {
        if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A")
            creditos[l.mid(43, 30).trimmed()] += Money::fromCents(l.mid(119, 15).toLongLong());
        if (l.mid(7, 1) == "5") trailer = l;
    }
    for (auto it = calculo.cbegin(); it != calculo.cend(); ++it)
        EXPECT_EQ(creditos.value(it.key()), it.value())
            << it.key().toStdString() << ": net pay of the calculation " << emreais(it.value()).toStdString()
            << " but the bank file credits " << emreais(creditos.value(it.key())).toStdString();
    EXPECT_EQ(creditos.size(), calculo.size());

    // The batch trailer (record 5): the records of the batch in columns 18 to 23, the sum of the
    // credits in 24 to 41.
    ASSERT_FALSE(trailer.isEmpty()) << "the bank file has no batch trailer";
    const Money total = soma(calculo);
    const Money dotrailer = Money::fromCents(trailer.mid(23, 18).toLongLong());
    EXPECT_EQ(dotrailer, total) << "sum of the net pays " << emreais(total).toStdString()
                                << " but the bank file's trailer total " << emreais(dotrailer).toStdString();
    EXPECT_EQ(trailer.mid(17, 6).toInt(), linhas.size() - 2) << trailer.toStdString();
}

TEST_F(MonthEndToEnd, TheSameRunASecondTimeChangesNothing) {
    const QStringList itens = itensdomes();
    ASSERT_GT(itens.size(), 6 * 5); // each worker's earnings, deductions, totals and bases at least
    const QStringList arquivo = arquivodobanco();
    const Money recibos = soma(liquidosdosrecibos());
    const QStringList sefip = arquivodosefip();

    calcular();
    const QStringList novamente = itensdomes();
    EXPECT_EQ(novamente.size(), itens.size());
    for (int i = 0; i < qMin(itens.size(), novamente.size()); ++i)
        EXPECT_EQ(novamente[i], itens[i]) << "item " << i << " of the month calculated a second time";
    EXPECT_EQ(soma(liquidosdosrecibos()), recibos) << "the payslips' \"Líquido\" total of the second run";

    // The file of the second run carries the same records after its header (whose batch number a
    // written file may advance).
    const QStringList outro = arquivodobanco();
    ASSERT_EQ(outro.size(), arquivo.size());
    EXPECT_EQ(outro.mid(1), arquivo.mid(1));
    // The SEFIP.RE prepared and written again holds the same bytes.
    EXPECT_EQ(arquivodosefip(), sefip);
}

// The INSS of June 2025, worked by hand from the calculation's items (each worker's base 9011, INSS 5001,
// family allowance 99, read back): bases 1,600.00 + 3,029.09 + 4,200.00 + 9,344.96 + 3,633.21 + 1,550.00 =
// 23,357.26; employer 20 % = 4,671.45 and RAT 2 % x FAP 1.0000 = 467.15, together 5,138.60; third parties
// 5.8 % = 1,354.72; the employees' INSS 121.23 + 256.90 + 397.60 + 951.63 + 329.40 + 116.73 = 2,173.49;
// family allowance 130.00. The GPS's box 6 is 5,138.60 + 2,173.49 - 130.00 = 7,182.09 and its total with
// the third parties 8,536.81, the synthetic sheet's "TOTAL".
TEST_F(MonthEndToEnd, TheInssOfThePayrollAgreesWithTheSummaryAndTheGps) {
    const Money bases = somadoitem(9011);
    const Money segurados = somadoitem(5001);
    const Money familia = somadoitem(99);
    EXPECT_EQ(bases, Money::fromCents(2335726));
    EXPECT_EQ(segurados, Money::fromCents(217349));

    ContextoDoResumo c;
    c.mes = junho;
    c.competencia = junho;
    c.empresa = empresa;
    c.plano = plano;
    c.niveiscentro = 1;
    const BlocoInss b = blocoinssgeral(tdm.zco, c, lerempresadoresumo(tdm.zco, empresa));
    OpcoesDaGps o;
    o.mes = junho;
    const QList<GuiaGps> guias = guiasdagps(tdm.zco, empresa, plano, 1, o);
    tdm.zco.endRead();
    ASSERT_EQ(guias.size(), 1);
    const GuiaGps& g = guias[0];

    EXPECT_EQ(b.binsssal, bases) << "the INSS bases of the calculation " << emreais(bases).toStdString()
                                 << " but the synthetic sheet's base " << emreais(b.binsssal).toStdString();
    EXPECT_EQ(b.segurados, segurados) << "the employees' INSS of the calculation " << emreais(segurados).toStdString()
                                      << " but the synthetic sheet's " << emreais(b.segurados).toStdString();
    EXPECT_EQ(g.segurados, b.segurados) << "the synthetic sheet's employees' INSS " << emreais(b.segurados).toStdString()
                                        << " but the GPS's " << emreais(g.segurados).toStdString();
    EXPECT_EQ(b.empresa, Money::fromCents(513860));
    EXPECT_EQ(g.patronal + g.rat, b.empresa)
        << "the synthetic sheet's employer INSS " << emreais(b.empresa).toStdString() << " but the GPS's employer "
        << emreais(g.patronal).toStdString() << " + RAT " << emreais(g.rat).toStdString();
    EXPECT_EQ(b.terceiros, Money::fromCents(135472));
    EXPECT_EQ(g.terceiros, b.terceiros) << "the synthetic sheet's third parties " << emreais(b.terceiros).toStdString()
                                        << " but the GPS's box 9 " << emreais(g.terceiros).toStdString();
    EXPECT_EQ(g.familia, familia) << "the family allowance of the calculation " << emreais(familia).toStdString()
                                  << " but the GPS's " << emreais(g.familia).toStdString();
    EXPECT_EQ(g.inss, Money::fromCents(718209));
    EXPECT_EQ(g.inss, b.empresa + b.segurados - familia)
        << "the GPS's box 6 " << emreais(g.inss).toStdString() << " but the sheet's employer + employees - family "
        << emreais(b.empresa + b.segurados - familia).toStdString();
    EXPECT_EQ(g.total, b.totalinss) << "the synthetic sheet's INSS \"TOTAL\" " << emreais(b.totalinss).toStdString()
                                    << " but the GPS's total " << emreais(g.total).toStdString();
    EXPECT_EQ(g.total, Money::fromCents(853681));
}

// The income tax withheld in June 2025 goes out in one DARF of revenue code 0561. CARLA by hand: pay
// 4,500.00 less 2 days of absence 300.00 = 4,200.00; INSS band by band 113.85 + 114.8292 + 167.634 +
// 1.2838 = 397.60; her legal deductions 397.60 + 189.59 = 587.19 are less than the simplified discount of
// 607.20, so the base is 4,200.00 - 607.20 = 3,592.80 and the tax 3,592.80 x 15 % - 394.16 = 144.76. With
// DANIEL's 1,399.44 and EDUARDA's 59.74 the month withholds 1,603.94.
TEST_F(MonthEndToEnd, TheIncomeTaxWithheldAgreesWithTheDarf) {
    const EmpresaDaDarf e = lerempresadadarf(tdm.zco, empresa);
    ParametrosDaDarf p;
    p.cod = empresa;
    p.mes = junho;
    p.cen = plano;
    p.niv = 1;
    p.reg = e.emprir;
    p.cg1 = e.empcg1;
    p.nom = e.empnom;
    p.fon = fonedadarf(e);
    p.cgm = inscricaodadarf(tdm.zco, e);
    p.pct = e.empvpa;
    p.pis = pispendentedadarf(tdm.zco, e, junho, junho);
    Dataset q(tdm.zco);
    abrirdarf(q, p);
    const QList<GuiaDarf> guias = guiasdadarf(q);
    tdm.zco.endRead();
    EXPECT_EQ(somadoitem(5002), Money::fromCents(160394));
    QMap<int, Money> porcodigo;
    for (const GuiaDarf& g : guias)
        if (!g.pis()) porcodigo[g.codreceita.value_or(0)] += g.principal;
    EXPECT_EQ(porcodigo.keys(), QList<int>{561}) << "the DARF's revenue codes";
    EXPECT_EQ(porcodigo.value(561), somadoitem(5002))
        << "the income tax withheld by the calculation " << emreais(somadoitem(5002)).toStdString()
        << " but the DARF 0561's principal " << emreais(porcodigo.value(561)).toStdString();
}

// The FGTS deposit of June 2025 (item 9006) is 8 % of each worker's FGTS base (2 % for an apprentice,
// category 07), and SEFIP declares that base in record 30's "remuneração sem 13º salário" (positions
// 168-182) and "remuneração do 13º salário" (183-197), in cents. By hand, the bases are the INSS bases of
// the month (no item of theirs is outside either): ANA 1,600.00 x 8 % = 128.00; BRUNO 3,029.09 x 8 % =
// 242.3272, 242.33; CARLA 4,200.00 = 336.00; DANIEL 9,344.96 = 747.5968, 747.60; EDUARDA 3,633.21 =
// 290.6568, 290.66; FABIO 1,550.00 = 124.00. The month's deposit 1,868.59.
TEST_F(MonthEndToEnd, TheFgtsOfThePayrollIsEightPercentOfSefipsRecord30Bases) {
    const QMap<QString, Money> fgts = itempornome(9006);
    ASSERT_EQ(fgts.size(), escritorio.size()) << "FGTS deposits of " << fgts.size() << " workers";
    EXPECT_EQ(soma(fgts), Money::fromCents(186859));

    const QStringList linhas = arquivodosefip();
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas) {
        ASSERT_EQ(l.size(), 360) << "a record of " << l.size() << " positions: " << l.toStdString();
        ASSERT_EQ(l.right(1), "*") << l.toStdString();
    }
    QStringList tipos;
    for (const QString& l : linhas)
        tipos << l.left(2);
    EXPECT_EQ(tipos.first(), "00");
    EXPECT_EQ(tipos.last(), "90");
    EXPECT_EQ(linhas.first().mid(291, 6), "202506") << "record 00's competence";
    EXPECT_EQ(linhas.first().mid(297, 3), "115") << "record 00's collection code";

    struct Declarado {
        Money base;
        int aliquota = 8;
    };
    QMap<QString, Declarado> sefip;
    for (const QString& l : linhas) {
        if (!l.startsWith("30")) continue;
        Declarado& d = sefip[l.mid(53, 70).trimmed()];
        d.base += Money::fromCents(l.mid(167, 15).toLongLong()) + Money::fromCents(l.mid(182, 15).toLongLong());
        if (l.mid(51, 2) == "07") d.aliquota = 2;
    }
    EXPECT_EQ(sefip.size(), escritorio.size()) << "SEFIP's record 30 names " << sefip.size() << " workers";
    Money totalsefip;
    for (auto it = fgts.cbegin(); it != fgts.cend(); ++it) {
        ASSERT_TRUE(sefip.contains(it.key())) << it.key().toStdString() << " has FGTS "
                                             << emreais(it.value()).toStdString()
                                             << " in the calculation but no record 30 in SEFIP.RE";
        const Declarado& d = sefip[it.key()];
        const Money deposito = (d.base * d.aliquota).div(Money::fromInt(100), Rounding::HalfUp, 2);
        totalsefip += deposito;
        EXPECT_EQ(deposito, it.value())
            << it.key().toStdString() << ": FGTS of the calculation " << emreais(it.value()).toStdString()
            << " but SEFIP's record 30 base " << emreais(d.base).toStdString() << " x " << d.aliquota << " % = "
            << emreais(deposito).toStdString();
    }
    EXPECT_EQ(totalsefip, soma(fgts)) << "the month's FGTS of the calculation " << emreais(soma(fgts)).toStdString()
                                      << " but SEFIP's record 30 bases x 8 % " << emreais(totalsefip).toStdString();
}

} // namespace

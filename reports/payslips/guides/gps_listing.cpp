/*
 * Builds the checking list that goes with the GPS: the workers with their bases, followed by a
 * summary of the INSS amounts. documentodalistagem sets up the layout and fills it from
 * linhasdalistagem, which either lists the whole establishment at once or makes one section per
 * centre or own work and closes with a general total. In both cases somarinss fills a BlocoInss,
 * resumodobloco turns it into a Resumo, and liquidarinss then nets the block to give the payable
 * amount and the leftover. The figures therefore depend on what is read from the block before the
 * netting and what is read after it. When listing by centre, the leftover of one centre also feeds
 * the next, so the sections cannot be computed independently.
 */
#include "reports/payslips/guides/gps_listing.h"

#include "frame/data/dataset.h"
#include "frame/report/report_document.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/analytic/payroll_sheet.h"
#include "reports/payroll/synthetic/payroll_summary.h"

namespace {

// The comparison is strict, so January 2010 itself already shows the factor in the label.
const QDate inicioDoFap{2010, 1, 1};

QString v10(Money m) { return valorn(m, 10); }

// The 13th salary is tested first, so opcaodegps has no effect when calculo is 1. For the monthly
// payroll, opcaodegps 1 takes funesp 1 and 7 together, 2 takes 7 alone, and other values take 1
// alone. The fragment ends in a space because more SQL is appended to it.
QString filtrodecalculo(const OpcoesDaGps& o) {
    if (o.calculo == 1) return "and b.funesp=6 ";
    // The listing covers what the guide covers ("Guia Para Cálculo").
    return o.opcaodegps == 1 ? "and b.funesp in (1, 7) " : o.opcaodegps == 2 ? "and b.funesp=7 " : "and b.funesp=1 ";
}

// The workers of one section with the sums of their bases.
void trabalhadores(QList<LinhaDoRelatorio>& l, Connection& conexao, int empresa, const OpcoesDaGps& o,
                   const QString& restricao, const std::function<void(Dataset&)>& parametros) {
    // The restriction is pasted into the middle of the WHERE clause, so it must start with "and"
    // and end with a space, and the callback must bind the parameters it names. Rows whose amounts
    // add up to zero are dropped before grouping, and the remaining rows of one worker are summed
    // into a single line.
    Dataset b(conexao);
    b.setSql("select b.funemp, b.funmac, b.funcod, b.funnom, b.funrpp, "
             "coalesce (sum (b.binss), 0) as basefunc, coalesce (sum (b.binss13), 0) as basefunc13, "
             "coalesce (sum (b.vinss), 0) as inss, coalesce (sum (b.vinss13), 0) as inss13, "
             "coalesce (sum (b.salmat + b.salmat13 + b.sfamilia), 0) as descontos, "
             "coalesce (sum (b.binsssat), 0) as satadicional, coalesce (sum (b.binsster), 0) as terctransp, "
             "coalesce (sum (b.binssout), 0) as baseout, "
             "(select first 1 d.funcao from dme d where d.dmeemp=b.funemp and d.dmecod=b.funcod and "
             "d.dmemac=b.funmac) as funcao "
             "from basefgts b where b.funemp=:emp and b.funmac=:mac and b.funrpp=0 " +
             filtrodecalculo(o) + restricao +
             "and (b.binss + b.binss13 + b.vinss + b.vinss13 + b.salmat + b.salmat13 + b.sfamilia + b.binsssat "
             "+ b.binsster + b.binssout) <> 0 "
             "group by b.funemp, b.funmac, b.funcod, b.funnom, b.funrpp order by b.funnom ");
    b.setParam("emp", empresa);
    b.setParam("mac", o.mes);
    parametros(b);
    b.open();
    // Adding nothing at all, not even the heading, is what lets linhasdalistagem tell from the
    // list size whether a centre has workers.
    if (b.isEmpty()) return;
    if (o.impressao == 0)
        l << linhadorelatorio("H", "SEGURADOS",
                              {{0, "CARGO / FUNÇÃO"}, {1, "BASE INSS"}, {2, "VLR INSS"}, {3, "S.FAM/MAT"},
                               {4, "RAT. ADIC."}, {5, "TERC. ADIC."}});
    for (b.first(); !b.eof(); b.next()) {
        // The printed base adds just the positive parts, so a negative one does not reduce the
        // others: 1000, -50 and 200 print as 1200.
        Money base;
        for (const char* c : {"basefunc", "basefunc13", "baseout"})
            if (b.field(c).asMoney() > Money()) base += b.field(c).asMoney();
        l << linhadorelatorio("D", b.field("funnom").asString(),
                              {{0, b.field("funcao").asString().left(12)},
                               {1, v10(base)},
                               {2, v10(b.field("inss").asMoney() + b.field("inss13").asMoney())},
                               {3, v10(b.field("descontos").asMoney())},
                               {4, v10(b.field("satadicional").asMoney())},
                               {5, v10(b.field("terctransp").asMoney())}});
    }
}

// The figures of one summary, for a section or for the general total. resumodobloco fills the
// bases and contributions; the retention, compensation and net fields stay zero until
// linhasdalistagem sets them around the netting.
struct Resumo {
    Money basefunc, baseoutros, empresa, rat, segurados, salfammat, terceiros, compensaranterior, retencoes,
        utilizada, liquido, compensar, naoefetuada, cooperativa;
    // Serves as a test for whether there is anything to print. The sum mixes bases, contributions
    // and net amounts, so it has no meaning as a value.
    Money soma() const {
        return basefunc + baseoutros + empresa + rat + segurados + salfammat + terceiros + compensaranterior +
               retencoes + utilizada + liquido + compensar + naoefetuada + cooperativa;
    }
    // compensar and cooperativa are left out on purpose of the running total: linhasdalistagem
    // sets both on the general total itself, and adding compensar here would count the leftover of
    // each own work twice.
    void operator+=(const Resumo& r) {
        basefunc += r.basefunc;
        baseoutros += r.baseoutros;
        empresa += r.empresa;
        rat += r.rat;
        segurados += r.segurados;
        salfammat += r.salfammat;
        terceiros += r.terceiros;
        compensaranterior += r.compensaranterior;
        retencoes += r.retencoes;
        utilizada += r.utilizada;
        liquido += r.liquido;
        naoefetuada += r.naoefetuada;
    }
};

Resumo resumodobloco(const BlocoInss& b) {
    Resumo r;
    // The block's company amount includes the RAT, which has its own line in the summary, so it is
    // taken out of the company figure. With a company amount of 2300 and a RAT of 300, the lines
    // show 2000 and 300.
    const Money rat = b.insssalrat + b.inssferrat + b.inss13rat;
    // The other bases are contained in the three base totals and are subtracted here, so that the
    // two base lines together give the full base.
    r.basefunc = b.binsssal + b.binssfer + b.binss13 - b.binssout;
    r.baseoutros = b.binssout;
    r.empresa = b.empresa - rat;
    r.rat = rat;
    r.segurados = b.segurados;
    r.salfammat = b.descontos;
    r.terceiros = b.terceiros;
    return r;
}

// Prints the same fields for a section and for the general total, with different labels. Beware
// that "VALOR DA RETENÇÃO A COMPENSAR/RESTITUIR" stands for compensaranterior in the total but for
// compensar in a section.
void linhasdoresumo(QList<LinhaDoRelatorio>& l, const Resumo& r, const QString& rotulorat, bool geral,
                    bool cooperativa) {
    l << linhadorelatorio("S", QString());
    if (geral) l << linhadorelatorio("C", "TOTAL GERAL");
    l << linhadorelatorio("T", "BASES");
    l << linhadorelatorio("D", "BASE INSS FUNCIONÁRIOS", {{1, v10(r.basefunc)}});
    l << linhadorelatorio("D", "BASE INSS OUTROS", {{1, v10(r.baseoutros)}});
    l << linhadorelatorio("T", "VALORES");
    l << linhadorelatorio("D", "EMPRESA", {{1, v10(r.empresa)}});
    l << linhadorelatorio("D", rotulorat, {{1, v10(r.rat)}});
    l << linhadorelatorio("D", "SEGURADOS", {{1, v10(r.segurados)}});
    l << linhadorelatorio("D", "SAL.FAM. / MAT.", {{1, v10(r.salfammat)}});
    l << linhadorelatorio("D", "TERCEIROS", {{1, v10(r.terceiros)}});
    if (geral) {
        l << linhadorelatorio("D", "VALOR DA RETENÇÃO A COMPENSAR/RESTITUIR", {{1, v10(r.compensaranterior)}});
        l << linhadorelatorio("D", "RETENÇÃO SOBRE NOTAS FISCAIS (LEI 9.711/98)", {{1, v10(r.retencoes)}});
        l << linhadorelatorio("D", "RETENÇÃO UTILIZADA", {{1, v10(r.utilizada)}});
        l << linhadorelatorio("T", "LÍQUIDO", {{1, v10(r.liquido)}});
        l << linhadorelatorio("D", "VALORES À COMPENSAR/RESTITUIR", {{1, v10(r.compensar)}});
    } else {
        l << linhadorelatorio("D", "VALOR A COMPENSAR/RESTITUIR", {{1, v10(r.compensaranterior)}});
        l << linhadorelatorio("D", "RETENÇÃO (LEI 9.711/98)", {{1, v10(r.retencoes)}});
        l << linhadorelatorio("D", "RETENÇÃO UTILIZADA", {{1, v10(r.utilizada)}});
        l << linhadorelatorio("T", "LÍQUIDO", {{1, v10(r.liquido)}});
        l << linhadorelatorio("D", "VALOR DA RETENÇÃO A COMPENSAR/RESTITUIR", {{1, v10(r.compensar)}});
    }
    l << linhadorelatorio("D", "DEDUÇÃO NÃO EFETUADA (SF/MATERNIDADE)", {{1, v10(r.naoefetuada)}});
    if (cooperativa) l << linhadorelatorio("D", "COOPERATIVA DE TRABALHO", {{1, v10(r.cooperativa)}});
}

// Returns the first column of the first row, or zero without rows. The SQL passed in must use both
// :emp and :mac, and the queries here wrap their sum in coalesce so that no match reads as zero.
Money soma(Connection& conexao, const QString& sql, int empresa, const QDate& mes) {
    Dataset q(conexao);
    q.setSql(sql);
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.open();
    return q.isEmpty() ? Money() : q.fieldAt(0).asMoney();
}

} // namespace

// With sempre the factor is shown whatever the month. For 12/2009 the sections therefore read
// "R.A.T." while the general total, which passes true, still shows the FAP.
QString rotulodoratdalistagem(const QDate& mes, Money fap, bool sempre) {
    if (mes < inicioDoFap && !sempre) return "R.A.T.";
    return "R.A.T. (FAP = " + fap.format("#,##0.0000").trimmed() + ")";
}

// The centres are read by plano, while payroll, compensation and cooperative amounts are read by
// empresa. The two numbers may differ, so they must not be swapped.
QList<LinhaDoRelatorio> linhasdalistagem(Connection& conexao, int empresa, int plano, int niveiscentro,
                                         const OpcoesDaGps& o) {
    QList<LinhaDoRelatorio> l;
    const EmpresaDoResumo e = lerempresadoresumo(conexao, empresa);
    ContextoDoResumo c;
    c.opcoes.calculo = especiedagps(o);
    c.opcoes.regimeproprio = 0;
    c.mes = o.mes;
    c.empresa = empresa;
    c.plano = plano;
    c.niveiscentro = niveiscentro;
    // Of these rates just empfap is used here, for the RAT label.
    const TaxasDoCentro taxas = taxasdocentro(conexao, c, e, 0, Money(), Money());
    const QString rotulo = rotulodoratdalistagem(o.mes, taxas.empfap);
    const QString sqlcompensacao =
        "select coalesce (sum (cnfvco), 0) from cnf where cnfemp=:emp and cnfmac=:mac and tomtip<>2 ";
    const QString sqlcooperativa = QString("select coalesce (sum (fgtsvpct), 0) from fgts where fgtsemp=:emp and "
                                           "fgtsmac=:mac ") +
                                   (o.calculo == 0 ? "and fgtsesp=0 " : "");
    Dataset centro(conexao);

    if (o.vcentro == 0 && o.nivel == 0) {
        // The establishment as a whole: the workers under the first centre of level 1, the summary over the
        // centres of the last level, netted as the single guide nets them.
        centro.setSql("select first 1 pcccta, pccnom from pcc where pccemp=:emp and pccniv=1 order by pcccta ");
        centro.setParam("emp", plano);
        centro.open();
        const QString raiz = centro.isEmpty() ? QString() : centro.field("pcccta").asString().trimmed();
        l << linhadorelatorio("C", centro.isEmpty() ? QString() : centro.field("pccnom").asString());
        trabalhadores(l, conexao, empresa, o, "and b.functa starting with :cta and b.tomtip<>2 ",
                      [&](Dataset& b) { b.setParam("cta", raiz); });
        Dataset ultimos(conexao);
        ultimos.setSql("select pcccta, pccniv, tomtip, tomrat, tompte from pcc where pccemp=:emp and pccniv=:niv "
                       "and tomtip<>2 order by pccnom ");
        ultimos.setParam("emp", plano);
        ultimos.setParam("niv", niveiscentro);
        ultimos.open();
        // One block is shared by all centres of the loop, so the establishment is netted once on
        // the accumulated amounts and not centre by centre.
        BlocoInss b;
        b.calculado = true;
        for (ultimos.first(); !ultimos.eof(); ultimos.next()) {
            ChamadaDoInss k;
            k.pcccta = ultimos.field("pcccta").asString();
            k.tomtip = int(ultimos.field("tomtip").asInteger());
            k.tomrat = ultimos.field("tomrat").asMoney();
            k.tompte = ultimos.field("tompte").asMoney();
            k.emp_pfp = e.emppfp;
            // The call takes the level counted from zero: centres of level 3 pass 2.
            k.nivel = int(ultimos.field("pccniv").asInteger()) - 1;
            somarinss(conexao, c, e, k, b);
        }
        // The summary and the retentions are taken before liquidarinss; the net amount and the
        // leftover are taken after it, because they are its results.
        Resumo r = resumodobloco(b);
        r.retencoes = b.retencoes;
        const Money compensacao = o.calculo == 0 ? soma(conexao, sqlcompensacao, empresa, o.mes) : Money();
        r.compensaranterior = compensacao;
        liquidarinss(b, compensacao);
        r.liquido = b.totalinss;
        r.compensar = b.reembolso;
        r.cooperativa = soma(conexao, sqlcooperativa, empresa, o.mes);
        if (r.soma() > Money()) linhasdoresumo(l, r, rotulo, false, true);
        return l;
    }

    // One section per centre of the last level (or own work), then the general total.
    centro.setSql(QString("select distinct pccemp, pcccod, pccnom, pccniv, pcccta, tomrat, tompte, tomgps, tomtip "
                          "from pcc where pccemp=:emp and pccniv=:niv and ") +
                  (o.vcentro == 0 ? "tomtip<>2 " : "tomtip=2 ") + "order by pccnom ");
    centro.setParam("emp", plano);
    centro.setParam("niv", niveiscentro);
    centro.open();
    // The month's compensation enters at the first centre, and what its netting leaves over passes
    // to the next one in order of name. If the first centre leaves 200, the second is netted with
    // 200. Changing the sort order can thus change the net amount of the sections. Own works do
    // not use it, so it stays zero for them.
    Money carregada = o.vcentro == 0 ? soma(conexao, sqlcompensacao, empresa, o.mes) : Money();
    Resumo geral;
    Money retencaototal;
    for (centro.first(); !centro.eof(); centro.next()) {
        QList<LinhaDoRelatorio> secao;
        secao << linhadorelatorio("C", centro.field("pccnom").asString());
        // The section already holds its title, so workers were found if the list has grown past
        // this size. Without workers the title is removed, and it is put back further down if the
        // centre has amounts to show.
        const size_t antes = size_t(secao.size());
        // A centre takes the workers whose account starts with its own, while an own work takes
        // those tied to its exact code.
        if (o.vcentro == 0)
            trabalhadores(secao, conexao, empresa, o, "and b.functa starting with :cta and b.tomtip<>2 ",
                          [&](Dataset& b) { b.setParam("cta", centro.field("pcccta").asString().trimmed()); });
        else
            trabalhadores(secao, conexao, empresa, o, "and b.funpcc=:pcc and b.tomtip=2 ",
                          [&](Dataset& b) { b.setParam("pcc", int(centro.field("pcccod").asInteger())); });
        const bool comtrabalhadores = size_t(secao.size()) > antes;
        if (!comtrabalhadores) secao.clear();
        ChamadaDoInss k;
        k.pcccta = centro.field("pcccta").asString();
        k.tomtip = int(centro.field("tomtip").asInteger());
        k.tomrat = centro.field("tomrat").asMoney();
        k.tompte = centro.field("tompte").asMoney();
        k.emp_pfp = e.emppfp;
        k.nivel = niveiscentro - 1;
        BlocoInss b;
        b.calculado = true;
        somarinss(conexao, c, e, k, b);
        Resumo r = resumodobloco(b);
        // Measured before the netting, so a centre whose amounts are fully offset still gets its
        // summary.
        const Money produzido = b.binsssal + b.binssfer + b.binss13 + b.binssout + b.empresa + b.segurados +
                                b.descontos + b.compensacao + b.retencoes + b.totalinss + b.reembolso;
        // Each own work is netted against its own compensation and passes nothing on, so the
        // leftovers are added up directly in the general total.
        if (o.vcentro == 1) {
            // The work's compensation, netted as its guide nets it.
            r.retencoes = b.retencao;
            r.compensaranterior = o.calculo == 0 ? b.compensacao : Money();
            r.utilizada = b.retencoes;
            liquidarinss(b, r.compensaranterior);
            r.liquido = b.totalinss;
            retencaototal += b.retencao;
            r.compensar = b.reembolso;
            geral.compensar += b.reembolso;
        } else {
            r.retencoes = b.retencoes;
            // reembolso is read here as somarinss left it and again after liquidarinss, when it
            // holds the new leftover; moving either read across the call would mix the two.
            r.compensaranterior = b.reembolso;
            // The part of the retention actually used: 500 retained with 120 left over gives 380.
            r.utilizada = b.retencoes - b.reembolso;
            liquidarinss(b, carregada);
            carregada = b.reembolso;
            r.liquido = b.totalinss;
            retencaototal += b.retencoes;
            // The leftover moves on to the next centre, so the section shows zero here and just
            // the general total shows what remains at the end.
            r.compensar = Money();
        }
        if (produzido > Money()) {
            if (secao.isEmpty()) secao << linhadorelatorio("C", centro.field("pccnom").asString());
            linhasdoresumo(secao, r, rotulo, false, false);
        }
        if (!secao.isEmpty()) {
            // Each section starts a new page except the first one printed, which would otherwise
            // leave a blank page before it.
            secao.first().novapagina = !l.isEmpty();
            l << secao;
        }
        // The total's retentions are gathered in retencaototal and assigned after the loop. The
        // accumulation below also runs for centres that printed no section.
        r.retencoes = Money();
        geral += r;
    }
    geral.retencoes = retencaototal;
    // For centres this is the leftover after the last one, not a sum, since each leftover was
    // already handed on. For own works the sum made in the loop is kept.
    if (o.vcentro == 0) geral.compensar = carregada;
    geral.compensaranterior += carregada;
    // Applies when the guides are made per centre of the last level: with three levels, nivel must
    // be 2. The amount goes into both the company line and the net line so that they stay in step.
    if (o.vcentro == 0 && o.nivel + 1 == niveiscentro && o.calculo == 0) {
        const Money anteriores =
            soma(conexao, "select coalesce (sum (cnfvia + cnfvta), 0) from cnf where cnfemp=:emp and cnfmac=:mac "
                          "and tomtip<>2 ",
                 empresa, o.mes);
        geral.empresa += anteriores;
        geral.liquido += anteriores;
    }
    // The query covers the whole establishment, so it runs once for the total, and the sections
    // are printed without the cooperative line.
    geral.cooperativa = soma(conexao, sqlcooperativa, empresa, o.mes);
    QList<LinhaDoRelatorio> total;
    linhasdoresumo(total, geral, rotulodoratdalistagem(o.mes, taxas.empfap, true), true, true);
    total.first().novapagina = !l.isEmpty();
    l << total;
    return l;
}

ReportDocument documentodalistagem(Connection& conexao, int empresa, int plano, int niveiscentro,
                                   const OpcoesDaGps& o) {
    // The first heading belongs to the name column; the other six match cells 0 to 5 of the worker
    // lines, so a change in trabalhadores must be made here too.
    Tffrtlinhas listagem("LISTAGEM GPS PARA CONFERÊNCIA",
                         {"SEGURADOS", "CARGO / FUNÇÃO", "BASE INSS", "VLR INSS", "S.FAM/MAT", "RAT. ADIC.",
                          "TERC. ADIC."},
                         false, &conexao);
    listagem.nomedorelatorio = "LISTAGEM GPS PARA CONFERÊNCIA";
    listagem.mesextenso = mesextensodoresumo(o.mes);
    listagem.linhas = linhasdalistagem(conexao, empresa, plano, niveiscentro, o);
    if (listagem.linhas.isEmpty()) return {};
    return renderReport(listagem);
}

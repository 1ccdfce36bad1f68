/*
 * Computes the GPS guides and lays them out for printing. guiasdagps selects cost centres, lets
 * somarinss add their contributions to a BlocoInss, settles it with liquidarinss and only then
 * copies the result to a GuiaGps; guiasdomesticas works out its guides from the summed bases of
 * each worker. linhasdagps turns guides into rows of text, and copiadagps reads those rows by
 * column name, so the names in colunasdagps tie the two together. Tffrtgps prints every row as two
 * copies on one band.
 */
#include "reports/payslips/guides/gps_guide.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/state_codes.h"
#include "reports/payroll/synthetic/payroll_summary.h"
#include "reports/payslips/guides/darf_guide.h"

// Printed at the foot of guides whose month gpsnadctfweb assigns to the DCTFWeb.
const char* const marcadadctfweb = "CONFERÊNCIA - RECOLHER PELA DCTFWEB";

namespace {

// From this month on completar shows the percentage it receives as the FAP; earlier months show 1.
const QDate inicioDoFap{2010, 1, 1};

// The establishment's columns the GPS reads.
struct EmpresaDaGps {
    // The rates and the registration number sit in the type that somarinss and taxasdocentro take,
    // so they can be passed on as they are.
    EmpresaDoResumo taxas;
    QString empnom, empcid, empnuf, empend, empnum, empcep, empddd, empfon, empcpg, empcgm;
    // May be missing; gpsnadctfweb then uses a default month.
    QDate dctfweb;
};

// The left join keeps an establishment that has no empreg row, which then has just no dctfweb
// date.
EmpresaDaGps lerempresa(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select e.empnom, e.empcid, e.empnuf, e.empend, e.empnum, e.empcep, e.empddd, e.empfon, e.empcpg, "
             "e.empcgm, e.emppat, e.emppte, e.emppfp, e.emppea, e.empsim, e.empcgc, e.empprp, e.empfap, r.dctfweb "
             "from emp e left join empreg r on r.codigo=e.empreg where e.empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    EmpresaDaGps e;
    const auto t = [&](const char* c) { return q.field(c).asString(); };
    e.empnom = t("empnom");
    e.empcid = t("empcid");
    e.empnuf = t("empnuf");
    e.empend = t("empend");
    e.empnum = t("empnum");
    e.empcep = t("empcep");
    e.empddd = t("empddd");
    e.empfon = t("empfon");
    e.empcpg = t("empcpg");
    e.empcgm = t("empcgm");
    e.dctfweb = q.field("dctfweb").asDate();
    e.taxas.empcgc = t("empcgc");
    e.taxas.emppat = q.field("emppat").asMoney();
    e.taxas.emppte = q.field("emppte").asMoney();
    e.taxas.emppfp = q.field("emppfp").asMoney();
    e.taxas.emppea = q.field("emppea").asMoney();
    e.taxas.empprp = q.field("empprp").asMoney();
    e.taxas.empfap = q.field("empfap").asMoney();
    e.taxas.empsim = int(q.field("empsim").asInteger());
    return e;
}

// Expects eight digits without separators: 12345678 becomes 12.345-678. An empty code still leaves
// the punctuation.
QString cep(const QString& c) { return c.mid(0, 2) + "." + c.mid(2, 3) + "-" + c.mid(5, 3); }

// The 13th salary has no calendar month, so calculo 1 gives 13/2020 for any month of 2020, while
// March in the monthly calculation gives 03/2020.
QString competenciadagps(const OpcoesDaGps& o) {
    return o.calculo == 1 ? "13/" + QString::number(o.mes.year())
                          : QString("%1/%2").arg(o.mes.month(), 2, 10, QChar('0')).arg(o.mes.year());
}

// The column name is put into the text because a parameter can stand for a value but not for a
// column, so it must come from the code and not from input. The month is compared for equality and
// has to be the day the table stores. Without rows the sum is 0, not null.
Money somacnf(Connection& conexao, int empresa, const QDate& mes, const char* coluna) {
    Dataset q(conexao);
    q.setSql(QString("select coalesce (sum (%1), 0) as v from cnf where cnfemp=:emp and cnfmac=:mac and tomtip<>2 ")
                 .arg(coluna));
    q.setParam("emp", empresa);
    q.setParam("mac", mes);
    q.open();
    return q.field("v").asMoney();
}

// The breakdown line and the boxes every guide shares.
void completar(GuiaGps& g, const OpcoesDaGps& o, const BlocoInss& b, Money pctrat, const EmpresaDaGps& e) {
    g.vencimento = o.vencimento;
    g.competencia = competenciadagps(o);
    g.juromulta = o.juromulta;
    g.detalhes = true;
    const Money rat = b.insssalrat + b.inssferrat + b.inss13rat;
    // The RAT has a column of its own in the breakdown, so it is taken out of the employer's
    // share: 230 with a RAT of 30 shows 200. Reading g.inss here means that box 6 must be final
    // before this function is called.
    g.patronal = g.inss > Money() ? b.empresa - rat : Money();
    g.fap = o.mes >= inicioDoFap ? pctrat : Money::fromInt(1);
    g.rat = rat;
    g.segurados = b.segurados;
    g.familia = b.tfamilia;
    g.maternidade = b.tmaternidade;
    // Amounts of earlier months are already inside the boxes; the second observation line only
    // tells the user how much of them there is.
    const Money anteriores = b.inssanterior + b.tercanterior;
    g.obs2 = anteriores > Money() ? "Valor Competencias Anteriores: " + anteriores.format(",0.00") : QString();
    g.conferencia = gpsnadctfweb(o.mes, e.dctfweb);
}

// The same context serves somarinss and taxasdocentro, so amounts and rates refer to the same
// month and kind of calculation.
ContextoDoResumo contextodagps(int empresa, int plano, int niveiscentro, const OpcoesDaGps& o) {
    ContextoDoResumo c;
    c.opcoes.calculo = especiedagps(o);
    c.opcoes.regimeproprio = 0;
    c.mes = o.mes;
    c.empresa = empresa;
    c.plano = plano;
    c.niveiscentro = niveiscentro;
    return c;
}

} // namespace

// The 13th salary wins over the choice of guide: calculo 1 gives 5 whatever opcaodegps holds.
// Otherwise the indexes 0, 1 and 2 give 0, 7 and 6, not in numerical order.
int especiedagps(const OpcoesDaGps& o) {
    if (o.calculo == 1) return 5;
    return o.opcaodegps == 1 ? 7 : o.opcaodegps == 2 ? 6 : 0;
}

// Starting from the first day keeps month lengths out of the sum: March 2020 goes to 1 April and,
// 19 days on, to 20 April; December goes to 20 January of the next year. The 13th salary starts
// from 20 December of its own year. diautilanterior has the last word on the day.
QDate vencimentodagps(Connection& conexao, const QDate& mes, bool decimoterceiro) {
    const QDate dia = decimoterceiro ? QDate(mes.year(), 12, 20) : primeirodiadomes(mes).addMonths(1).addDays(19);
    return diautilanterior(conexao, dia);
}

QString identificadordagps(const QString& c) {
    if (c.size() == 11) return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
    if (c.size() == 12) return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "." + c.mid(8, 3) + "-" + c.mid(11, 1);
    if (c.size() == 14)
        return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "/" + c.mid(8, 4) + "-" + c.mid(12, 2);
    return c;
}

// A guide that collects third parties alone needs another payment code. With box 6 at zero and 50
// for third parties 2100 becomes 2119; with 10 in box 6 it stays 2100. Codes without a pair stay
// as they are. Callers pass the final value of box 6, after negative amounts were raised to zero.
QString codigodagps(const QString& codigo, Money inss, Money terceiros) {
    if (inss != Money() || !(terceiros > Money())) return codigo;
    if (codigo == "2100") return "2119";
    if (codigo == "2208") return "2216";
    if (codigo == "2704") return "2712";
    return codigo;
}

// The month of entry counts in full: an entry on 15 April 2019 already covers the guide of April
// 2019. Without a valid date the limit is October 2021.
bool gpsnadctfweb(const QDate& mes, const QDate& entrada) {
    return mes >= (entrada.isValid() ? primeirodiadomes(entrada) : QDate(2021, 10, 1));
}

// Shared by the form, which shows a message, and guiasdomesticas, which returns nothing, so both
// change over in the same month. October 2015 itself is included.
bool domesticonodae(const QDate& mes) { return mes >= QDate(2015, 10, 1); }

// Works in two shapes. The single guide adds all selected centres to one BlocoInss and settles it
// once; otherwise each centre, or own work, has its own block, its own settlement and its own
// guide.
QList<GuiaGps> guiasdagps(Connection& conexao, int empresa, int plano, int niveiscentro, const OpcoesDaGps& o) {
    const EmpresaDaGps e = lerempresa(conexao, empresa);
    const ContextoDoResumo c = contextodagps(empresa, plano, niveiscentro, o);
    // Zero type and rates stand for the establishment itself. The result is needed just for the
    // percentage that the single guide shows.
    const TaxasDoCentro taxas = taxasdocentro(conexao, c, e.taxas, 0, Money(), Money());
    QList<GuiaGps> guias;
    const QStringList caixa1 = {e.empnom, "FONE: (" + e.empddd + ") " + e.empfon, e.empend.trimmed() + ", " + e.empnum,
                                "CEP: " + cep(e.empcep) + "   " + e.empcid.trimmed() + "/" + e.empnuf};
    Dataset centro(conexao);
    const QString colunas = "select pccemp, pcccod, pccnom, pccniv, tomtip, pcccta, tomrat, tompte, tomgps, tomend, "
                            "tomnum, tomcid, tomest, tomcep, tommat from pcc ";
    const bool unica = o.vcentro == 0 && o.nivel == 0;
    if (unica && o.nftomadores == 0) {
        // An own work pays by its own guide, also one that is a centre of the first level.
        centro.setSql(colunas + "where pccemp=:emp and pccniv=1 and tomtip<>2 order by pccnom ");
    } else if (unica || o.vcentro == 0) {
        // With retention the single guide goes down to the last level, niveiscentro, instead of
        // the first. A chosen level is an index from 0, so index 2 selects pccniv 3.
        centro.setSql(colunas + "where pccemp=:emp and pccniv=:niv and tomtip<>2 order by pccnom ");
        centro.setParam("niv", unica ? niveiscentro : o.nivel + 1);
    } else {
        // Takes the works that have workers of type 2 in the month. The join gives one row per
        // worker, which distinct reduces to one per work.
        centro.setSql("select distinct p.pccemp, p.pcccod, p.pccnom, p.pccniv, d.tomtip, p.pcccta, p.tomrat, "
                      "p.tompte, p.tomgps, p.tomend, p.tomnum, p.tomcid, p.tomest, p.tomcep, p.tommat from pcc p "
                      "join dme d on d.dmeemp=:dme_emp and d.dmemac=:mac and d.funpcc=p.pcccod and d.tomtip=2 "
                      "and d.funcon<>7 and d.funcon<=83 "
                      "where p.pccemp=:emp and p.pccniv=:niv order by p.pccnom ");
        centro.setParam("dme_emp", empresa);
        centro.setParam("mac", o.mes);
        centro.setParam("niv", niveiscentro);
    }
    // The cost centres are stored under the plan, not under the establishment, so emp receives
    // plano here; the join with dme has its own parameter for the establishment.
    centro.setParam("emp", plano);
    centro.open();

    if (unica) {
        BlocoInss b;
        b.calculado = true;
        for (centro.first(); !centro.eof(); centro.next()) {
            ChamadaDoInss k;
            k.pcccta = centro.field("pcccta").asString();
            k.tomtip = int(centro.field("tomtip").asInteger());
            k.tomrat = centro.field("tomrat").asMoney();
            k.tompte = k.tomtip == 1 ? centro.field("tompte").asMoney() : Money();
            k.emp_pfp = e.taxas.emppfp;
            // The level in the call counts from 0, while pccniv counts from 1.
            k.nivel = int(centro.field("pccniv").asInteger()) - 1;
            // The same block goes in for each centre, so the amounts pile up until the loop ends;
            // settling inside the loop would net partial sums.
            somarinss(conexao, c, e.taxas, k, b);
        }
        // Earlier months' third parties are due with this guide: in box 9 and in the total.
        b.terceiros += b.tercanterior;
        b.totalinss += b.tercanterior;
        // Compensation belongs to the monthly calculation; the 13th salary guide takes none.
        const Money compensacao = o.calculo == 0 ? somacnf(conexao, empresa, o.mes, "cnfvco") : Money();
        liquidarinss(b, compensacao);
        GuiaGps g;
        g.caixa1 = caixa1;
        g.identificador = identificadordagps(e.taxas.empcgc);
        // Box 6 is what remains after box 9, plus the earlier months. A settled total of 1000 with
        // 150 of third parties, 20 from before and 30 of interest gives 870 in box 6, and 870 +
        // 150 + 30 matches the 1050 of box 11.
        g.inss = b.totalinss - b.terceiros + b.inssanterior;
        if (g.inss < Money()) g.inss = Money();
        g.terceiros = b.terceiros;
        g.total = b.totalinss + b.inssanterior + o.juromulta;
        g.codigo = codigodagps(e.empcpg, g.inss, g.terceiros);
        completar(g, o, b, taxas.pct_pat, e);
        // Retention and compensation share one column of the breakdown; a negative compensation is
        // not subtracted from it.
        g.retencao = b.retencao + (compensacao > Money() ? compensacao : Money());
        guias << g;
        return guias;
    }

    // The establishment's compensation is one amount for all the guides of a level. Own works do
    // not draw on it, so it starts at zero for them.
    Money carregada = o.vcentro == 0 ? somacnf(conexao, empresa, o.mes, "cnfvco") : Money();
    for (centro.first(); !centro.eof(); centro.next()) {
        BlocoInss b;
        b.calculado = true;
        ChamadaDoInss k;
        k.pcccta = centro.field("pcccta").asString();
        k.tomtip = int(centro.field("tomtip").asInteger());
        k.tomrat = centro.field("tomrat").asMoney();
        k.tompte = centro.field("tompte").asMoney();
        k.emp_pfp = e.taxas.emppfp;
        k.nivel = niveiscentro - 1;
        somarinss(conexao, c, e.taxas, k, b);
        // The centre's type and rates can differ from the establishment's, so the percentage is
        // fetched again for each guide.
        const TaxasDoCentro t = taxasdocentro(conexao, c, e.taxas, k.tomtip, k.tomrat, k.tompte);
        GuiaGps g;
        const QString codigo = centro.field("tomgps").asString().trimmed();
        const Money rat = b.insssalrat + b.inssferrat + b.inss13rat;
        Money compensacao;
        if (o.vcentro == 0) {
            g.caixa1 = caixa1;
            g.identificador = identificadordagps(e.taxas.empcgc);
            liquidarinss(b, carregada);
            // What the settlement leaves in reembolso is offered to the next centre: if 500 comes
            // in and 200 is left, the next one starts with 200. The order by name therefore
            // decides which guides use it first.
            carregada = b.reembolso;
            g.inss = b.totalinss - b.terceiros;
            g.total = b.totalinss;
        } else {
            const auto tx = [&](const char* col) { return centro.field(col).asString(); };
            g.caixa1 = {tx("pccnom"), QString(), tx("tomend").trimmed() + ", " + tx("tomnum"),
                        "CEP: " + cep(tx("tomcep")) + "   " + tx("tomcid").trimmed() + "/" + tx("tomest")};
            // The registration of the work is printed as stored, without the masks of
            // identificadordagps.
            g.identificador = tx("tommat");
            // The work's own compensation (the monthly guide's only, as on the single guide), netted as the
            // payroll sheet nets it: employer, RAT and insured less deductions, retention and compensation;
            // the total is what boxes 6 and 9 hold.
            compensacao = o.calculo == 0 ? b.compensacao : Money();
            liquidarinss(b, compensacao);
            g.inss = b.totalinss - b.terceiros;
            g.total = b.totalinss;
        }
        g.terceiros = b.terceiros;
        // Earlier months and interest are added after the settlement, for both kinds of guide, so
        // compensation is not netted against them here.
        g.total += b.inssanterior + o.juromulta;
        g.inss += b.inssanterior;
        if (g.inss < Money()) g.inss = Money();
        // A centre may carry its own payment code; a blank one falls back to the establishment's.
        // The swap for third parties applies to either.
        g.codigo = codigodagps(codigo.isEmpty() ? e.empcpg : codigo, g.inss, g.terceiros);
        completar(g, o, b, t.pct_pat, e);
        g.rat = rat;
        g.retencao = b.retencao + compensacao;
        // The first observation line names the centre; an own work is named in box 1 already.
        if (o.vcentro == 0) g.obs1 = centro.field("pccnom").asString();
        guias << g;
    }
    return guias;
}

// Gives one guide per domestic worker, computed from basefgts without somarinss. Months collected
// through the DAE return before anything is read.
QList<GuiaGps> guiasdomesticas(Connection& conexao, int empresa, const OpcoesDaGps& o) {
    QList<GuiaGps> guias;
    if (domesticonodae(o.mes)) return guias;
    const EmpresaDaGps e = lerempresa(conexao, empresa);
    Dataset minimo(conexao);
    minimo.setSql("select indmin from ime where indmac=:mac ");
    minimo.setParam("mac", o.mes);
    minimo.open();
    // A month without a row in ime has no minimum, so any positive total passes the test of funcon
    // 83 below.
    const Money indmin = minimo.isEmpty() ? Money() : minimo.field("indmin").asMoney();
    Dataset f(conexao);
    f.setSql("select d.dmeemp as funemp, d.dmecod as funcod, d.funcao, d.funcon, f.funnom, f.funend, f.funnum, "
             "f.funcep, f.funcid, f.funest, f.funpis from dme d join fun f on f.funemp=d.dmeemp and f.funcod=d.dmecod "
             "where d.dmeemp=:emp and d.dmemac=:mac and d.funtfu=2 and d.funcon<=83 order by f.funnom ");
    f.setParam("emp", empresa);
    f.setParam("mac", o.mes);
    f.open();
    // The 13th salary and the monthly guide read separate kinds of row, so no amount enters both.
    const QString filtro = o.calculo == 1 ? "and funesp=6 " : "and funesp in (1, 7) ";
    for (f.first(); !f.eof(); f.next()) {
        Dataset s(conexao);
        // A sum without grouping gives exactly one row, and coalesce makes it zeros for a worker
        // without any base, so no empty case has to be handled.
        s.setSql("select coalesce (sum (binss), 0) as basefunc, coalesce (sum (binss13), 0) as basefunc13, "
                 "coalesce (sum (vinss), 0) as inss, coalesce (sum (vinss13), 0) as inss13 from basefgts "
                 "where funemp=:emp and funcod=:cod and funmac=:mac and tomtip<>2 and funrpp=0 " +
                 filtro);
        s.setParam("emp", empresa);
        s.setParam("cod", int(f.field("funcod").asInteger()));
        s.setParam("mac", o.mes);
        s.open();
        const Money base = s.field("basefunc").asMoney(), base13 = s.field("basefunc13").asMoney();
        const Money doze = Money::fromInt(12), cem = Money::fromInt(100);
        Money patronal;
        // The employer pays 12 per cent. The product keeps four decimals and the quotient is
        // rounded to cents: 1045.37 gives 12544.44 and then 125.44. Each base is rounded by
        // itself, so the sum can differ by a cent from rounding both together.
        if (base > Money()) patronal += base.mul(doze, Rounding::HalfUp, 4).div(cem, Rounding::HalfUp, 2);
        if (base13 > Money()) patronal += base13.mul(doze, Rounding::HalfUp, 4).div(cem, Rounding::HalfUp, 2);
        GuiaGps g;
        g.segurados = s.field("inss").asMoney() + s.field("inss13").asMoney();
        g.inss = patronal + g.segurados;
        if (g.inss < Money()) g.inss = Money();
        g.total = g.inss + o.juromulta;
        const int funcon = int(f.field("funcon").asInteger());
        // Four codes print whatever the amount, even zero. Code 83 prints when the total, interest
        // included, is positive and reaches the minimum: with a minimum of 29.00, a total of 28.99
        // is skipped and 29.00 prints. Other codes let through by the query give no guide.
        const bool imprimir = funcon == 0 || funcon == 4 || funcon == 81 || funcon == 82 ||
                              (funcon == 83 && g.total > Money() && !(g.total < indmin));
        if (!imprimir) continue;
        const auto tx = [&](const char* col) { return f.field(col).asString(); };
        g.caixa1 = {tx("funnom"), QString(), tx("funend").trimmed() + ", " + tx("funnum"),
                    "CEP: " + cep(tx("funcep")) + "   " + tx("funcid").trimmed() + "/" +
                        siglauf(int(f.field("funest").asInteger()))};
        g.identificador = tx("funpis");
        g.codigo = e.empcpg;
        g.vencimento = o.vencimento;
        g.competencia = competenciadagps(o);
        g.juromulta = o.juromulta;
        g.detalhes = true;
        g.patronal = g.inss > Money() ? patronal : Money();
        g.fap = o.mes >= inicioDoFap ? Money() : Money::fromInt(1);
        guias << g;
    }
    return guias;
}

namespace {
// linhasdagps fills the row by position, so its values must follow this order exactly; a column
// added here needs its value at the same place there.
const QStringList colunasdagps = {"l1", "l2", "l3", "l4", "vencimento", "codigo", "competencia", "identificador",
                                  "inss", "c7", "v7", "c8", "v8", "terceiros", "juros", "total", "obs1", "obs2",
                                  "detalhes", "patronal", "fap", "rat", "segurados", "familia", "maternidade",
                                  "retencao", "marca"};

// Pads on the left to ten characters; a longer amount is kept whole. The breakdown trims the
// padding again.
QString n(Money v) { return v.format(",0.00").rightJustified(10, ' '); }

// Draws one copy with every position relative to y, so both copies come from the same code and
// cannot differ.
void copiadagps(ReportBand& b, qreal y) {
    const QFont f = reportFont("Tahoma", 11);
    const QFont negrito = reportFont("Tahoma", 11, true);
    const QFont grande = reportFont("Tahoma", 15, true);
    const auto caixa = [&](qreal x, qreal t, qreal w, qreal h) { b.box(QRectF(x, y + t, w, h)); };
    caixa(1, 1, 430, 109);
    b.label(QRectF(130, y + 8, 296, 14), "MINISTÉRIO DA PREVIDÊNCIA E ASSISTÊNCIA SOCIAL").withFont(reportFont("Tahoma", 10));
    b.label(QRectF(130, y + 22, 296, 14), "MPAS").withFont(reportFont("Tahoma", 10));
    b.label(QRectF(130, y + 36, 296, 14), "INSTITUTO NACIONAL DO SEGURO SOCIAL - INSS").withFont(reportFont("Tahoma", 10));
    b.label(QRectF(130, y + 56, 296, 20), "GUIA DA PREVIDÊNCIA SOCIAL").withFont(grande);
    b.label(QRectF(130, y + 78, 296, 20), "GPS").withFont(grande);
    caixa(1, 109, 430, 105);
    b.label(QRectF(3, y + 110, 420, 14), " 1- NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO").withFont(reportFont("Tahoma", 9));
    // Distances from the top of the box at 109 for the columns l1 to l4: the first line lands at
    // 109 + 26 = 135.
    const qreal linhas[] = {26, 47, 67, 86};
    for (int i = 0; i < 4; ++i)
        b.field(QRectF(6, y + 109 + linhas[i], 420, 16), QString("l%1").arg(i + 1)).withFont(f);
    caixa(1, 214, 281, 36);
    b.label(QRectF(3, y + 216, 276, 14), " 2 - VENCIMENTO").withFont(reportFont("Tahoma", 9));
    b.label(QRectF(3, y + 232, 276, 14), "(Uso exclusivo INSS)").withFont(reportFont("Tahoma", 9));
    caixa(282, 214, 149, 36);
    b.field(QRectF(284, y + 216, 145, 32), "vencimento").withFont(negrito).aligned(Qt::AlignCenter);
    caixa(1, 250, 430, 71);
    b.label(QRectF(4, y + 252, 424, 67),
            "ATENÇÃO:  É vedada a utilização de GPS para recolhimento de receita de valor inferior ao estipulado em "
            "resolução publicada pelo INSS. A receita que resultar valor inferior deverá ser adicionada a contri- "
            "buição ou importância correspondente nos meses subsequentes, até que o total seja igual ou superior "
            "ao valor mínimo fixado.")
        .withFont(reportFont("Tahoma", 9))
        .wrapped();
    struct Caixa {
        qreal topo, altura;
        QString titulo, coluna;
        bool quantia;
    };
    // Rows of the right-hand column, from top to bottom. Boxes 7 and 8 have no fixed title because
    // their titles come from the data, in c7 and c8. quantia aligns amounts to the right and
    // centres the rest.
    const Caixa direita[] = {{1, 36, " 3 - CÓDIGO DE PAGAMENTO", "codigo", false},
                             {36, 36, " 4 - COMPETÊNCIA", "competencia", false},
                             {71, 38, " 5 - IDENTIFICADOR", "identificador", false},
                             {109, 34, " 6 - VALOR DO INSS", "inss", true},
                             {143, 36, "", "v7", true},
                             {178, 36, "", "v8", true},
                             {214, 37, " 9 - VALOR OUTRAS ENTIDADES", "terceiros", true},
                             {250, 35, "10 - ATM/MULTA E JUROS", "juros", true},
                             {285, 36, "11 - TOTAL", "total", true}};
    for (const Caixa& c : direita) {
        caixa(431, c.topo, 165, c.altura);
        if (c.coluna == "v7")
            b.field(QRectF(433, y + c.topo + 2, 161, c.altura - 4), "c7").withFont(reportFont("Tahoma", 9));
        else if (c.coluna == "v8")
            b.field(QRectF(433, y + c.topo + 2, 161, c.altura - 4), "c8").withFont(reportFont("Tahoma", 9));
        else
            b.label(QRectF(433, y + c.topo + 2, 161, c.altura - 4), c.titulo).withFont(reportFont("Tahoma", 9));
        caixa(596, c.topo, 120, c.altura);
        b.field(QRectF(598, y + c.topo + 2, 114, c.altura - 4), c.coluna)
            .withFont(negrito)
            .aligned(c.quantia ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    caixa(1, 321, 715, 95);
    b.label(QRectF(535, y + 332, 176, 14), "12 - Autenticação Bancária").withFont(reportFont("Tahoma", 9));
    b.field(QRectF(4, y + 325, 520, 16), "obs1").withFont(f);
    b.field(QRectF(4, y + 342, 520, 16), "obs2").withFont(f);
    // Both arrays run in parallel, so a title and its column must keep the same index. The columns
    // are 74 apart: the third starts at 4 + 2 * 74 = 152.
    const char* titulos[] = {"Patronal", "Fap", "Rat", "Segurados", "S. Familia", "Maternidade", "Retenção"};
    const char* colunas[] = {"patronal", "fap", "rat", "segurados", "familia", "maternidade", "retencao"};
    for (int i = 0; i < 7; ++i) {
        const QRectF titulo(4 + i * 74, y + 364, 72, 14), valor(4 + i * 74, y + 380, 72, 14);
        const QString col = colunas[i];
        // The title is decided per row, at printing time, so the lambda holds copies of the column
        // and title instead of references to loop variables. Without details it is empty, and the
        // retention's title also disappears when there is no value under it.
        b.computed(titulo, [col, t = QString(titulos[i])](const ReportRow& r) {
             return r.value("detalhes") == "1" && (col != "retencao" || !r.value(col).isEmpty()) ? t : QString();
         })
            .withFont(reportFont("Tahoma", 9))
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        // Needs no condition, as linhasdagps already leaves these columns empty when they are not
        // to be shown.
        b.field(valor, col).withFont(reportFont("Tahoma", 9)).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    b.field(QRectF(4, y + 398, 520, 16), "marca").withFont(negrito);
}
} // namespace

// Formats everything here, so the layout handles text only. value() gives an empty string for a
// missing line of box 1, so a guide with fewer than four lines is accepted.
std::shared_ptr<TableSource> linhasdagps(const QList<GuiaGps>& guias) {
    auto t = std::make_shared<TableSource>(colunasdagps);
    for (const GuiaGps& g : guias) {
        const QString d = g.detalhes ? "1" : "0";
        const auto det = [&](Money v) { return g.detalhes ? n(v).trimmed() : QString(); };
        // Box 6 goes through n and shows a zero, while the other boxes use campodadarf. Retention
        // is left empty unless positive, which is what hides its title on the printed guide.
        t->addRow({g.caixa1.value(0), g.caixa1.value(1), g.caixa1.value(2), g.caixa1.value(3), g.vencimento,
                   g.codigo, g.competencia, g.identificador, n(g.inss), g.caixa7, campodadarf(g.valor7), g.caixa8,
                   campodadarf(g.valor8), campodadarf(g.terceiros), campodadarf(g.juromulta), campodadarf(g.total),
                   g.obs1, g.obs2, d, det(g.patronal), g.detalhes ? g.fap.format("#,##0.0000") : QString(),
                   det(g.rat), det(g.segurados), det(g.familia), det(g.maternidade),
                   g.detalhes && g.retencao > Money() ? n(g.retencao).trimmed() : QString(),
                   g.conferencia ? QString(marcadadctfweb) : QString()});
    }
    return t;
}

Tffrtgps::Tffrtgps(std::shared_ptr<TableSource> guias) {
    setTitle("GUIA DA PREVIDÊNCIA SOCIAL");
    // Two copies of 442 with a gap of 40 make 924. The second begins at 442 + 40 = 482, and the
    // cutting line at 462 runs through the middle of the gap; these three figures have to change
    // together.
    data.detail = ReportBand(BandKind::Detail, 2 * 442 + 40);
    copiadagps(data.detail, 0);
    data.detail.line(QLineF(0, 462, 718, 462)).penWidth = 0.5;
    copiadagps(data.detail, 482);
    setSource(std::move(guias));
}

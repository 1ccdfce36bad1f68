/*
 * Builds the query texts of a summary from its options, opens the centre and line datasets, lays
 * the lines out in two columns and computes the general INSS block. The opening functions bind
 * :esp and :rpp under the same conditions that put those markers into the text, so text and
 * binding must change together. Lines travel from an opened dataset through itensdoresumo to
 * distribuiritens, which returns the printed rows. For INSS, blocoinssgeral has somarinss add one
 * centre after another into a shared block, with rates from taxasdocentro, and nets the sums with
 * liquidarinss after the last centre.
 */
#include "reports/payroll/synthetic/payroll_summary.h"

#include "frame/routines/date_routines.h"
#include "reports/payroll/analytic/payroll_sheet.h"

namespace {

// Index 7 writes its two kinds as literals and has no :esp marker. The other indexes compare with
// :esp, which callers bind as index + 1: index 3 selects kind 4.
QString especie(int calculo, const QString& coluna) {
    return calculo == 7 ? "and " + coluna + " in (1, 7) " : "and " + coluna + "=:esp ";
}

// Regime 2 adds no condition, so lines of both regimes pass and :rpp must not be bound.
QString regime(int regimeproprio, const QString& coluna) {
    return regimeproprio == 0 || regimeproprio == 1 ? "and " + coluna + "=:rpp " : QString();
}

// Compared with >=, so January 2010 itself already has its rate multiplied by the factor.
const QDate inicioDoFap{2010, 1, 1};

} // namespace

QString titulodoresumo(int calculo) {
    static const QStringList t = {"Mensal",
                                  "Adiantamento Quinzenal",
                                  "Cálculos de Férias",
                                  "Rescisões",
                                  "1ª Parcela 13º Salário",
                                  "2ª Parcela 13º Salário",
                                  "Rescisões Complementares",
                                  "Mensal + Complementar"};
    // An index outside the list gives an empty name between the parentheses, since
    // QStringList::value returns a default string there.
    return "Folha de Pagamento Sintética (" + t.value(calculo) + ")";
}

QString mesextensodoresumo(const QDate& mes) { return nomedomes(mes).trimmed() + "/" + QString::number(mes.year()); }

namespace sqlresumo {

QString niveis() { return sqlfolha::niveis(); }

// A centre qualifies by either branch. The payroll branch matches by account prefix, so amounts of
// accounts below the centre count; the invoice branch matches the centre's own code and ignores
// kind and regime. Two company parameters are needed: :emp is the plan, :rfp_emp the
// establishment.
QString centros(const OpcoesDoResumo& o) {
    return QString("select distinct p.pccemp, p.pcccod, p.pccnom, p.pccniv, p.pcccta, p.tomend, p.tommat, p.tomnum, "
                   "p.tombai, p.tomcep, p.tomcid, p.tomest, p.tomcad, p.tomrat, p.tompte, "
                   "p.tomtip from pcc p "
                   "where p.pccemp=:emp and p.pccniv=:niv ") +
           "and ((exists (select r.rfpemp from rfp r where r.rfpemp=:rfp_emp and r.rfpmac=:mac "
           "and r.rfpccc starting with p.pcccta " +
           especie(o.calculo, "r.rfpesp") + regime(o.regimeproprio, "r.rfprpp") +
           "and r.rfpniv=:niv and r.rfpval>0)) "
           "or (exists (select n.nftemp from nft n where n.nftemp=:rfp_emp and n.nftpcc=p.pcccod and "
           "n.nftdia>=:ini and n.nftdia<=:fin and n.nftval>0))) "
           "order by p.pccnom ";
}

QString linhas(const OpcoesDoResumo& o) {
    // Kinds 1 and 7 can both hold the same item, so index 7 adds them into one line per item:
    // 1000.00 and 50.00 appear as 1050.00. The other indexes read the stored rows as they are.
    if (o.calculo == 7)
        return "select rfppro, rfpnom, sum (rfpval) as rfpval, sum (rfpqtd) as rfpqtd, sum (rfphrs) as rfphrs, "
               "sum (rfpdia) as rfpdia from RFP where rfpemp=:emp and rfpmac=:mac and rfpccc "
               "starting with :pcc and rfpesp in (1, 7) " +
               regime(o.regimeproprio, "rfprpp") + "and rfpniv=:niv and rfpval>0 group by rfppro, rfpnom ";
    return "select * from RFP where rfpemp=:emp and rfpmac=:mac and rfpccc starting with :pcc " + especie(o.calculo, "rfpesp") +
           regime(o.regimeproprio, "rfprpp") + "and rfpniv=:niv and rfpval>0 order by rfpccc, rfppro ";
}

// There is no account condition here: :niv alone decides which lines are added up, so the caller
// must bind a single level.
QString geral(const OpcoesDoResumo& o) {
    return "select rfppro, rfpnom, coalesce (sum (rfpval), 0) as rfpval, coalesce (sum (rfpqtd), 0) as rfpqtd, "
           "coalesce (sum (rfphrs), 0) as rfphrs, coalesce (sum (rfpdia), 0) as rfpdia from RFP "
           "where rfpemp=:emp and rfpmac=:mac " +
           especie(o.calculo, "rfpesp") + "and rfpniv=:niv and rfpval>0 " + regime(o.regimeproprio, "rfprpp") +
           "group by rfppro, rfpnom ";
}

} // namespace sqlresumo

QStringList niveisdoresumo(Connection& conexao, int plano) { return niveisdoplano(conexao, plano); }

void abrircentrosdoresumo(Dataset& centro, const ContextoDoResumo& c) {
    centro.close();
    // The set of markers changes with the options, so parameters from an earlier opening are
    // dropped before the new text is set.
    centro.clearParams();
    centro.setSql(sqlresumo::centros(c.opcoes));
    centro.setParam("emp", c.plano);
    // :emp and :rfp_emp hold different codes, the plan's and the establishment's; swapping them
    // would look for centres in the wrong plan.
    centro.setParam("rfp_emp", c.empresa);
    centro.setParam("mac", c.mes);
    if (c.opcoes.calculo != 7) centro.setParam("esp", c.opcoes.calculo + 1);
    if (c.opcoes.regimeproprio < 2) centro.setParam("rpp", c.opcoes.regimeproprio);
    // The option is a list position from 0, while the tables count levels from 1: position 0 asks
    // for level 1.
    centro.setParam("niv", c.opcoes.nivel + 1);
    centro.setParam("ini", primeirodiadomes(c.mes));
    centro.setParam("fin", ultimodiadomes(c.mes));
    centro.open();
    centro.first();
}

void abrirlinhasdoresumo(Dataset& resumo, const Dataset& centro, const ContextoDoResumo& c) {
    resumo.close();
    // With no current centre the dataset stays closed, and itensdoresumo then returns an empty
    // list.
    if (!centro.isOpen() || centro.isEmpty()) return;
    resumo.clearParams();
    resumo.setSql(sqlresumo::linhas(c.opcoes));
    resumo.setParam("emp", c.empresa);
    resumo.setParam("mac", c.mes);
    // Takes the account of the row on which `centro` stands now. The lines don't follow the cursor
    // by themselves, so this function must be called again after each move.
    resumo.setParam("pcc", centro.field("pcccta").asString());
    if (c.opcoes.calculo != 7) resumo.setParam("esp", c.opcoes.calculo + 1);
    if (c.opcoes.regimeproprio < 2) resumo.setParam("rpp", c.opcoes.regimeproprio);
    resumo.setParam("niv", c.opcoes.nivel + 1);
    for (const char* f : {"rfpval", "rfpqtd", "rfphrs", "rfpdia"})
        resumo.setDisplayFormat(f, ",0.00");
    resumo.open();
}

// Walks the whole dataset and so moves its cursor, which is why the parameter is not const. A
// closed dataset gives an empty list.
QList<ItemDoResumo> itensdoresumo(Dataset& linhas) {
    QList<ItemDoResumo> itens;
    if (!linhas.isOpen()) return itens;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        ItemDoResumo i;
        i.val = linhas.field("rfpval").asMoney();
        // Zero and negative values are dropped; `continue` still runs next(), so the walk goes on.
        if (!(i.val > Money())) continue;
        i.pro = int(linhas.field("rfppro").asInteger());
        i.nom = linhas.field("rfpnom").asString();
        i.qtd = linhas.field("rfpqtd").asMoney();
        i.hrs = linhas.field("rfphrs").asMoney();
        i.dia = linhas.field("rfpdia").asMoney();
        itens << i;
    }
    // Leaves the cursor on the first row instead of at the end, for whoever uses the dataset next.
    linhas.first();
    return itens;
}

// Keeps one fill counter per column and adds a row when the chosen column has reached the end of
// the list. Items 10, 5001 and 20 give two rows: 10 beside 5001, then 20 with an empty right side.
// Code 5000 still goes left.
QList<LinhaDoResumo> distribuiritens(const QList<ItemDoResumo>& itens) {
    QList<LinhaDoResumo> linhas;
    qsizetype creditos = 0, debitos = 0;
    for (const ItemDoResumo& i : itens) {
        const bool debito = i.pro > 5000;
        // A reference to the counter of the item's column, so the n++ below advances that column
        // and leaves the other where it was. Neither counter can pass the number of rows, so
        // testing for equality is enough.
        qsizetype& n = debito ? debitos : creditos;
        if (n == linhas.size()) linhas.append(LinhaDoResumo{});
        LinhaDoResumo& l = linhas[n++];
        // Quantities print as whole numbers, with halves rounded to the even neighbour: 2.5
        // becomes 2 and 3.5 becomes 4.
        const qint64 qtd = i.qtd.rounded(0, Rounding::HalfEven).units() / Money::kUnit;
        if (debito) {
            l.dpro = i.pro;
            l.ndpr = i.nom;
            l.dval = i.val;
            l.dqtd = qtd;
            l.dhrs = i.hrs;
            l.ddia = i.dia;
        } else {
            l.cpro = i.pro;
            l.ncpr = i.nom;
            l.cval = i.val;
            l.cqtd = qtd;
            l.chrs = i.hrs;
            l.cdia = i.dia;
        }
    }
    return linhas;
}

QString sqlempresasdoresumo() {
    return "select empnom, empcod, empeco, empcgm, emptip, empvpa, empsim, emppat, emppte, emppfp, emppea, empcgc, "
           "empvia, emprir, empcpr, empfap, empcg1, emppvs, empprp, empppe from emp where empcod=:emp ";
}

// Copies the current row. A closed or empty dataset gives the default record, with zero rates and
// empty texts, so an unknown establishment raises no error here or in lerempresadoresumo.
EmpresaDoResumo empresadoresumo(const Dataset& e) {
    EmpresaDoResumo r;
    if (!e.isOpen() || e.isEmpty()) return r;
    r.emptip = int(e.field("emptip").asInteger());
    r.empcgc = e.field("empcgc").asString();
    r.empcg1 = e.field("empcg1").asString();
    r.empnom = e.field("empnom").asString();
    r.emppat = e.field("emppat").asMoney();
    r.empfap = e.field("empfap").asMoney();
    r.emppte = e.field("emppte").asMoney();
    r.emppfp = e.field("emppfp").asMoney();
    r.empprp = e.field("empprp").asMoney();
    r.emppea = e.field("emppea").asMoney();
    r.empvpa = e.field("empvpa").asMoney();
    r.empvia = e.field("empvia").asMoney();
    r.empsim = int(e.field("empsim").asInteger());
    r.emprir = int(e.field("emprir").asInteger());
    return r;
}

EmpresaDoResumo lerempresadoresumo(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql(sqlempresasdoresumo());
    q.setParam("emp", empresa);
    q.open();
    return empresadoresumo(q);
}

// With a total of 1000, third parties 200 and compensation 300, the reducible 800 falls to 500:
// the total becomes 700 and no balance remains. With compensation 900 the 800 is used up: the
// total becomes 200, the third parties' share, and the balance is 100.
void liquidarinss(BlocoInss& b, Money compensacao) {
    b.reembolso += compensacao;
    Money t = b.totalinss - b.terceiros;
    if (t < b.reembolso) {
        // The balance must be reduced before t is cleared, since it needs the amount that was
        // absorbed.
        b.reembolso -= t;
        t = Money();
    } else {
        t -= b.reembolso;
        b.reembolso = Money();
    }
    b.totalinss = b.terceiros + t;
    if (b.terceiros > b.totalinss) {
        b.totalinss = b.terceiros;
        b.reembolso = b.descontos - t;
    }
}

// A service taker's own rates (tomtip 1 or 2) count when they are above zero; otherwise the
// establishment's apply. Each of the two rates falls back separately.
TaxasDoCentro taxasdocentro(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e, int tomtip,
                            Money tomrat, Money tompte) {
    TaxasDoCentro t;
    const bool tomador = tomtip == 1 || tomtip == 2;
    t.pct_pat = tomador && tomrat > Money() ? tomrat : e.emppat;
    t.pct_pte = tomador && tompte > Money() ? tompte : e.emppte;
    t.empfap = e.empfap;
    t.empsim = e.empsim;
    if (c.mes >= inicioDoFap) {
        Dataset q(conexao);
        q.setSql("select empfap, empsim from efm where empcod=:emp and empmac=:mac ");
        q.setParam("emp", c.empresa);
        q.setParam("mac", c.mes);
        q.open();
        // The month's row replaces both the factor and the flag; without one, the establishment's
        // values set above remain.
        if (!q.isEmpty()) {
            t.empfap = q.field("empfap").asMoney();
            t.empsim = int(q.field("empsim").asInteger());
        }
        // The factor applies to the taker's rate as well as to the establishment's, but not to
        // pct_pte. A rate of 3.00 with factor 1.25 gives 3.7500.
        t.pct_pat = t.pct_pat.mul(t.empfap, Rounding::HalfEven, 4);
    }
    return t;
}

// Adds to whatever the block already holds and nets nothing. The caller starts with a fresh block,
// calls this once per centre and then runs liquidarinss.
void somarinss(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e, const ChamadaDoInss& k,
               BlocoInss& b) {
    const TaxasDoCentro t = taxasdocentro(conexao, c, e, k.tomtip, k.tomrat, k.tompte);
    // Overwritten, not added: the factor depends on the establishment and month alone, so the
    // centres of one summary all give the same one.
    b.empfap = t.empfap;
    Dataset inss(conexao);
    inss.setSql("select * from sp_resumodoinss (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, :pcc_emp, "
                ":pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, :nivel, :ultimo, "
                ":emp_dom) ");
    inss.setParam("emp_cod", c.empresa);
    inss.setParam("meseano", c.mes);
    // The procedure receives the option index itself, not the index + 1 that the query texts
    // compare with.
    inss.setParam("cal_esp", c.opcoes.calculo);
    inss.setParam("pcc_cta", k.pcccta);
    inss.setParam("regime", c.opcoes.regimeproprio);
    inss.setParam("pcc_emp", c.plano);
    inss.setParam("pct_pat", t.pct_pat);
    inss.setParam("pct_pte", t.pct_pte);
    inss.setParam("emp_sim", t.empsim);
    inss.setParam("emp_pfp", k.emp_pfp);
    inss.setParam("emp_prp", e.empprp);
    inss.setParam("emp_pea", e.emppea);
    inss.setParam("tomtip", k.tomtip);
    inss.setParam("geral", "N");
    // `nivel` is a position counted from 0, while `ultimo` is the number of levels in the plan.
    inss.setParam("nivel", k.nivel);
    inss.setParam("ultimo", c.niveiscentro);
    inss.setParam("emp_dom", k.emp_dom);
    inss.open();
    // Without a result row the sums stay as they were, though the factor has already been set.
    if (inss.isEmpty()) return;
    const auto v = [&](const char* coluna) { return inss.field(coluna).asMoney(); };
    b.binsssal += v("binsssal");
    b.baseterceiros += v("baseterceiros");
    b.insssalemp += v("insssalemp");
    b.insssaltc += v("insssaltc");
    b.insssalrat += v("insssalrat");
    b.binssfer += v("binssfer");
    b.inssferemp += v("inssferemp");
    b.inssfertc += v("inssfertc");
    b.inssferrat += v("inssferrat");
    b.binss13 += v("binss13");
    b.inss13emp += v("inss13emp");
    b.inss13tc += v("inss13tc");
    b.inss13rat += v("inss13rat");
    b.empresa += v("empresa");
    b.segurados += v("segurados");
    b.terceiros += v("terceiros");
    b.descontos += v("descontos");
    b.retencoes += v("retencoes");
    // Two result columns share one field, so the family part is also netted against the amount due
    // in liquidarinss.
    b.reembolso += v("reembolso") + v("reembolsofamilia");
    b.totalinss += v("totalinss");
    b.tfamilia += v("tfamilia");
    b.tmaternidade += v("tmaternidade");
    b.retencao += v("retencao");
    b.inssanterior += v("inssanterior");
    b.tercanterior += v("tercanterior");
    b.binssout += v("binssout");
    b.compensacao += v("compensacao");
}

QString rotulodorat(const QDate& mes, Money empfap) {
    return mes < inicioDoFap ? QString("RAT") : "RAT (FAP=" + empfap.format("#,##0.0000").trimmed() + ")";
}

BlocoInss blocoinssgeral(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e) {
    BlocoInss b;
    const OpcoesDoResumo& o = c.opcoes;
    b.empfap = e.empfap;
    b.rotulorat = rotulodorat(c.mes, e.empfap);
    // Returns with `calculado` false, so imprimir() is false, but the caption is already filled.
    if (o.regimeproprio >= 2 || o.calculo == 1 || o.calculo == 4) return b;
    b.calculado = true;

    Dataset centro(conexao);
    centro.setSql(QString("select distinct p.pccemp, p.pcccod, p.pccnom, p.pccniv, p.pcccta, p.tomend, p.tommat, "
                          "p.tomnum, p.tombai, p.tomcep, p.tomcid, p.tomest, p.tomcad, p.tomrat, p.tompte, p.tomtip "
                          "from pcc p where p.pccemp=:emp and p.pccniv=:niv "
                          "and ((exists (select first 1 rfpemp from rfp r where r.rfpemp=:rfp_emp "
                          "and r.rfpmac=:mac and r.rfpccc starting with p.pcccta ") +
                  especie(o.calculo, "r.rfpesp") +
                  "and r.rfprpp=:rpp and r.rfpniv=:niv and r.rfpval>0)) "
                  "or (exists (select n.nftemp from nft n where n.nftemp=:rfp_emp and n.nftpcc=p.pcccod and "
                  "n.nftdia>=:ini and n.nftdia<=:fin and n.nftval>0))) "
                  "order by pccnom ");
    centro.setParam("emp", c.plano);
    centro.setParam("rfp_emp", c.empresa);
    centro.setParam("mac", c.mes);
    if (o.calculo != 7) centro.setParam("esp", o.calculo + 1);
    centro.setParam("rpp", o.regimeproprio);
    // Uses the plan's last level whatever level was chosen. Keeping to one level stops an account
    // and the accounts below it from both being summed.
    centro.setParam("niv", c.niveiscentro);
    centro.setParam("ini", primeirodiadomes(c.mes));
    centro.setParam("fin", ultimodiadomes(c.mes));
    centro.open();

    for (centro.first(); !centro.eof(); centro.next()) {
        ChamadaDoInss k;
        k.pcccta = centro.field("pcccta").asString();
        k.tomtip = int(centro.field("tomtip").asInteger());
        k.tomrat = centro.field("tomrat").asMoney();
        k.tompte = centro.field("tompte").asMoney();
        // Domestic workers: the domestic employer's 8 % (LC 150/2015 art. 34 I).
        k.emp_pfp = o.selecao == 1 ? Money::fromInt(8) : e.emppfp;
        // The table's level counts from 1 and the procedure's position from 0, hence the - 1.
        k.nivel = int(centro.field("pccniv").asInteger()) - 1;
        // The selection is passed on just for the first level; a deeper level sends 0.
        k.emp_dom = o.nivel > 0 ? 0 : o.selecao;
        somarinss(conexao, c, e, k, b);
    }

    Dataset q(conexao);
    q.setSql("select coalesce (fgtsvpct, 0) as cooperativa from fgts where fgtsemp=:emp and fgtsmac=:mac ");
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    q.open();
    // Kept beside the other sums: it does not enter totalinss here. Without a row it stays zero.
    if (!q.isEmpty()) b.cooperativa = q.field("cooperativa").asMoney();

    Money compensacao;
    if (o.calculo == 0 || o.calculo == 7) {
        q.setSql("select coalesce (sum (c.cnfvco), 0) as compensacao, "
                 "coalesce (sum (cnfvia), 0) as inssanterior, "
                 "coalesce (sum (cnfvta), 0) as tercanterior from cnf c "
                 "where c.cnfemp=:emp_cod and c.cnfmac=:meseano and c.tomtip<>2 ");
        // The query object is reused, so the markers of the previous text are cleared first.
        q.clearParams();
        q.setParam("emp_cod", c.empresa);
        q.setParam("meseano", c.mes);
        q.open();
        // A sum without grouping returns one row even when nothing matches, so no test for an
        // empty result is needed.
        const Money anteriores = q.field("inssanterior").asMoney() + q.field("tercanterior").asMoney();
        b.empresa += anteriores;
        // Added before the netting, so reimbursement and compensation can absorb these amounts
        // too.
        b.totalinss += anteriores;
        compensacao = q.field("compensacao").asMoney();
    }
    // Netting has to wait for all centres. One with 100 due and 150 to reimburse, beside another
    // with 200 due, gives 150 due in total; netted one by one they would give 200 due and a
    // balance of 50.
    liquidarinss(b, compensacao);
    // The caption is built again because the month's factor may have replaced the establishment's.
    b.rotulorat = rotulodorat(c.mes, b.empfap);
    return b;
}

QString valordoresumo(Money valor) { return valorn(valor, 10); }

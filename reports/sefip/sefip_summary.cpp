/*
 * Builds the month's general summary for one establishment and joins it to the conference
 * document. Each block function runs its own SQL for the establishment, month and calculation
 * choice and returns a filled block. resumogeraldasefip turns the pay items and the blocks into
 * positional lines, whose kinds tiposdoresumo places on the page. The blocks do not depend on one
 * another, but the INSS needs the company's record read first. documentodaconferenciasefip renders
 * detail and summary separately and puts their pages together.
 */
#include "reports/sefip/sefip_summary.h"

#include "frame/report/report_document.h"
#include "frame/routines/date_routines.h"

#include <QMap>

namespace {

// Adds up calval by calpro, so rows that repeat a code are summed. The caller sets the SQL and
// parameters first; the dataset is left closed for the next statement. A code without rows is
// absent from the map, and value() then gives the default Money().
QMap<int, Money> porcodigo(Dataset& q) {
    QMap<int, Money> m;
    q.open();
    for (q.first(); !q.eof(); q.next())
        m[int(q.field("calpro").asInteger())] += q.field("calval").asMoney();
    q.close();
    return m;
}

// Reads the single calval of an aggregate statement and closes the dataset, so that the same one
// can be prepared again.
Money soma(Dataset& q) {
    q.open();
    const Money v = q.isEmpty() ? Money() : q.field("calval").asMoney();
    q.close();
    return v;
}

// Multiplies before dividing and keeps four decimals in between, so for amounts in cents only the
// division rounds. A base of 1,234.56 at 8 gives 9,876.48 and then 98.76.
Money percentual(Money base, int porcento) {
    return base.mul(Money::fromInt(porcento), Rounding::HalfUp, 4).div(Money::fromInt(100), Rounding::HalfUp, 2);
}

// Carries over only the four choices set here; any other field of ContextoDoResumo keeps its
// default.
ContextoDoResumo contexto(const OpcoesDaConferencia& o) {
    ContextoDoResumo c;
    c.mes = o.mes;
    c.empresa = o.empresa;
    c.plano = o.plano;
    c.niveiscentro = o.niveiscentro;
    return c;
}

QString valor(Money v) { return valordoresumo(v).trimmed(); }

} // namespace

QList<LinhaDoResumo> itensdasefip(Connection& conexao, const OpcoesDaConferencia& o) {
    Dataset q(conexao);
    // Grouping by code and name means that a code stored under two names yields two lines and not
    // one sum.
    q.setSql("select rfppro, rfpnom, coalesce (sum (rfpval), 0) as rfpval, coalesce (sum (rfpqtd), 0) as rfpqtd, "
             "coalesce (sum (rfphrs), 0) as rfphrs, coalesce (sum (rfpdia), 0) as rfpdia from rfp "
             "where rfpemp=:emp and rfpmac=:mac " +
             filtrodocalculosefip(o.calculo, "rfpesp") +
             "and rfpniv=:niv and rfpval>0 and rfprpp=:rpp group by rfppro, rfpnom order by rfppro ");
    q.setParam("emp", o.empresa);
    q.setParam("mac", o.mes);
    q.setParam("niv", 1);
    q.setParam("rpp", 0);
    q.open();
    // Deductions (5001 to 9002) and the totals (9003 to 9005) fill the right half.
    return distribuiritens(itensdoresumo(q));
}

// A centre qualifies by either of two tests: a positive rfp line whose rfpccc starts with its
// pcccta, so lines of accounts below it count too, or a positive nft invoice naming the centre
// itself between :ini and :fin. The two company parameters differ: :emp selects the plan's
// centres, while :rfp_emp selects the establishment's lines and invoices.
QString sqlcentrosdasefip(int calculo) {
    return "select distinct p.pccemp, p.pcccod, p.pccnom, p.pccniv, p.pcccta, p.tomend, p.tommat, p.tomnum, "
           "p.tombai, p.tomcep, p.tomcid, p.tomest, p.tomcad, p.tomrat, p.tompte, p.tomtip from pcc p "
           "where p.pccemp=:emp and p.pccniv=:niv "
           "and ((exists (select first 1 rfpemp from rfp r where r.rfpemp=:rfp_emp "
           "and r.rfpmac=:mac and r.rfpccc starting with p.pcccta " +
           filtrodocalculosefip(calculo, "r.rfpesp") +
           "and r.rfprpp=:rpp and r.rfpniv=:niv and r.rfpval>0)) "
           "or (exists (select n.nftemp from nft n where n.nftemp=:rfp_emp and n.nftpcc=p.pcccod and "
           "n.nftdia>=:ini and n.nftdia<=:fin and n.nftval>0))) "
           "order by pccnom ";
}

// Accumulates the procedure's result for each centre into one block, then adds the cooperative's
// amount and the cnf amounts, which belong to the whole establishment and so stay outside the
// loop. Netting and the RAT label come last because they read the accumulated block.
BlocoInss inssdasefip(Connection& conexao, const OpcoesDaConferencia& o, const EmpresaDoResumo& e) {
    BlocoInss b;
    b.calculado = true;
    // This value stands when there is no centre to walk. Otherwise each centre's rates replace it,
    // and the last one remains for the RAT label.
    b.empfap = e.empfap;
    const ContextoDoResumo c = contexto(o);
    Dataset centro(conexao);
    centro.setSql(sqlcentrosdasefip(o.calculo));
    centro.setParam("emp", o.plano);
    centro.setParam("niv", o.niveiscentro);
    centro.setParam("rfp_emp", o.empresa);
    centro.setParam("mac", o.mes);
    centro.setParam("rpp", 0);
    centro.setParam("ini", primeirodiadomes(o.mes));
    centro.setParam("fin", ultimodiadomes(o.mes));
    centro.open();
    Dataset inss(conexao);
    // The statement is set once, and each centre binds its values again between closing and
    // reopening the dataset.
    inss.setSql("select * from sp_resumosefip (:emp_cod, :meseano, :cal_esp, :pcc_cta, :regime, :pcc_emp, "
                ":pct_pat, :pct_pte, :emp_sim, :emp_pfp, :emp_prp, :emp_pea, :tomtip, :geral, :nivel, :ultimo, "
                ":emp_dom) ");
    for (centro.first(); !centro.eof(); centro.next()) {
        const int tomtip = int(centro.field("tomtip").asInteger());
        const TaxasDoCentro t = taxasdocentro(conexao, c, e, tomtip, centro.field("tomrat").asMoney(),
                                              centro.field("tompte").asMoney());
        b.empfap = t.empfap;
        inss.setParam("emp_cod", o.empresa);
        inss.setParam("meseano", o.mes);
        inss.setParam("cal_esp", o.calculo);
        inss.setParam("pcc_cta", centro.field("pcccta").asString());
        inss.setParam("regime", 0);
        inss.setParam("pcc_emp", o.plano);
        inss.setParam("pct_pat", t.pct_pat);
        inss.setParam("pct_pte", t.pct_pte);
        inss.setParam("emp_sim", t.empsim);
        inss.setParam("emp_pfp", e.emppfp);
        inss.setParam("emp_prp", e.empprp);
        inss.setParam("emp_pea", e.emppea);
        inss.setParam("tomtip", tomtip);
        inss.setParam("geral", "N");
        // The level just above the centre's own. With niveiscentro 3 the query returns centres
        // with pccniv 3, so nivel is 2 and ultimo is 3.
        inss.setParam("nivel", int(centro.field("pccniv").asInteger()) - 1);
        inss.setParam("ultimo", o.niveiscentro);
        inss.setParam("emp_dom", 0);
        inss.open();
        // A centre for which the procedure returns no row adds nothing to the block.
        if (!inss.isEmpty()) {
            const auto v = [&](const char* coluna) { return inss.field(coluna).asMoney(); };
            b.binsssal += v("binsssal");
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
            // The block has one field for both returned columns: 100.00 and 40.00 add 140.00.
            b.reembolso += v("reembolso") + v("reembolsofamilia");
            b.totalinss += v("totalinss");
        }
        inss.close();
    }
    Dataset q(conexao);
    q.setSql("select coalesce (fgtsvpct, 0) as cooperativa from fgts where fgtsemp=:emp and fgtsmac=:mac ");
    q.setParam("emp", o.empresa);
    q.setParam("mac", o.mes);
    q.open();
    if (!q.isEmpty()) b.cooperativa = q.field("cooperativa").asMoney();
    q.close();
    q.setSql("select coalesce (sum (c.cnfvco), 0) as compensacao, coalesce (sum (cnfvia), 0) as inssanterior, "
             "coalesce (sum (cnfvta), 0) as tercanterior from cnf c "
             "where c.cnfemp=:emp_cod and c.cnfmac=:meseano and c.tomtip<>2 ");
    // The new statement names :emp_cod and :meseano, so the emp and mac of the previous one are
    // cleared first.
    q.clearParams();
    q.setParam("emp_cod", o.empresa);
    q.setParam("meseano", o.mes);
    q.open();
    Money compensacao;
    if (!q.isEmpty()) {
        const Money anteriores = q.field("inssanterior").asMoney() + q.field("tercanterior").asMoney();
        // The earlier months' amounts raise the company line and the total alike, which keeps the
        // two in step: 30.00 of inssanterior and 20.00 of tercanterior add 50.00 to both.
        b.empresa += anteriores;
        b.totalinss += anteriores;
        compensacao = q.field("compensacao").asMoney();
    }
    q.close();
    // Must follow all the additions above, since an amount added to totalinss afterwards would
    // miss the netting with the compensation.
    liquidarinss(b, compensacao);
    b.rotulorat = rotulodorat(o.mes, b.empfap);
    return b;
}

// Starts from the month's raw figures and moves parts of them. A and C are the value and base of
// the salary, B and D those of the 13th, VV and VB those of the vacation, GV and GB those of the
// GRRF. The vacation and next month's terminations are taken out of the salary, and the GRRF part
// of the 13th is gathered apart and subtracted only when the block is filled.
BlocoFgts fgtsdasefip(Connection& conexao, const OpcoesDaConferencia& o) {
    BlocoFgts b;
    b.imprimir = true;
    const int i = o.calculo;
    const QString especie = filtrodocalculosefip(i);
    Dataset q(conexao);
    // Clears the old parameters because the statements sharing this dataset name different ones.
    // It binds only emp and mac, so a caller whose SQL has :esp or :rpp must bind it after this
    // call and before opening.
    const auto preparar = [&](const QString& sql, const QDate& mes) {
        q.setSql(sql);
        q.clearParams();
        q.setParam("emp", o.empresa);
        q.setParam("mac", mes);
    };
    // 1. The month's values and bases.
    preparar("select calpro, coalesce (sum (calval), 0) as calval from CAL where calemp=:emp "
             "and calmac=:mac and (calpro>=9006 and calpro<=9008 or calpro>=9014 and calpro<=9016) " +
                 especie + "and (funtfu=0 or funtfu=1 or funtfu=2 or funtfu=3 or funtfu=7 or funtfu=8) group by calpro ",
             o.mes);
    QMap<int, Money> m = porcodigo(q);
    // The 13th joins two codes on each side: 9007 with 50.00 and 9008 with 30.00 make B 80.00, and
    // 9015 and 9016 make D in the same way. A code missing from the map adds nothing.
    Money A = m.value(9006), B = m.value(9007) + m.value(9008), C = m.value(9014), D = m.value(9015) + m.value(9016);
    Money GB, GV;
    // 2. An instalment alone: the 13th of the workers terminated in the month goes to their GRRF.
    if (i == 3 || i == 4) {
        preparar("select distinct calcod from CAL where calemp=:emp "
                 "and calmac=:mac and (calpro=4033 or calpro=9997) and (calesp=1 or calesp=7) "
                 "and (funtfu=0 or funtfu=2 or funtfu=3  or funtfu=7 or funtfu=8) and funcon>=81 ",
                 o.mes);
        // This first query only finds the workers; the second reads each one's instalment. The
        // distinct matters: a worker with both 4033 and 9997 would otherwise be read twice and
        // double the GRRF figures.
        q.open();
        Dataset itens(conexao);
        itens.setSql("select calpro, calval from CAL where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
                     "and calpro in (:valor, :base) ");
        for (q.first(); !q.eof(); q.next()) {
            itens.setParam("emp", o.empresa);
            itens.setParam("cod", q.field("calcod").value());
            itens.setParam("mac", o.mes);
            // Choice 3 reads kind 5 with value 9007 and base 9015; choice 4 reads kind 6 with
            // value 9008 and base 9016.
            itens.setParam("esp", i == 3 ? 5 : 6);
            itens.setParam("valor", i == 3 ? 9007 : 9008);
            itens.setParam("base", i == 3 ? 9015 : 9016);
            itens.open();
            for (itens.first(); !itens.eof(); itens.next()) {
                // The code of the row picks the sum: 9007 and 9008 go to GV, while the base codes
                // 9015 and 9016 go to GB.
                const int pro = int(itens.field("calpro").asInteger());
                (pro == 9007 || pro == 9008 ? GV : GB) += itens.field("calval").asMoney();
            }
            itens.close();
        }
        q.close();
    }
    // 3. Vacation: 8 % of its items, less what the termination's guide takes (9996); apprentices 2 %.
    const auto somadas = [&](const QString& itens, const QString& condicao) {
        preparar("select coalesce (sum (calval), 0) as calval from CAL where calemp=:emp and calmac=:mac "
                 "and calpro in (" + itens + ") " + especie + condicao,
                 o.mes);
        // Only a condition that mentions :rpp gets the parameter; the statement for category 7 has
        // none.
        if (condicao.contains(":rpp")) q.setParam("rpp", 0);
        return soma(q);
    };
    Money VB, VV;
    // With S1 1,000.00, S2 200.00 and S3 500.00, the base VB goes from 1,000.00 to 800.00 to
    // 1,300.00, and the value VV from 80.00 to 64.00 to 74.00. A sum that is zero or negative is
    // passed over, so it changes neither figure.
    const Money S1 = somadas("9, 23, 37, 39", "and calcat<>7 and funrpp=:rpp");
    if (S1 > Money()) {
        VB = S1;
        VV = percentual(S1, 8);
    }
    const Money S2 = somadas("9996", "and calcat<>7 and funrpp=:rpp");
    if (S2 > Money()) {
        VB -= S2;
        VV -= percentual(S2, 8);
    }
    const Money S3 = somadas("9, 23, 37, 39", "and calcat=7 ");
    if (S3 > Money()) {
        VB += S3;
        VV += percentual(S3, 2);
    }
    // 4. The vacation leaves the salary figures.
    C -= VB;
    // The final sum adds A and VV, so the vacation must leave A or it would count twice. With A
    // 400.00 and VV 74.00, A becomes 326.00 and the two still add up to 400.00.
    A -= VV;
    // 5. The social contribution (LC 110/2001) of the month; with choice 0 only the terminations without GRRF.
    preparar("select coalesce (sum (calval), 0) as calval from CAL where calemp=:emp and calmac=:mac and calpro=9047 " +
                 especie + "and funtfu in (0, 1, 2, 3, 7, 8) " +
                 (i == 0 ? "and (rescau=0 or rescau=2 or rescau=3 and resfpd=0 or rescau=4 and resfpd=0 "
                           "or rescau=5 or rescau=9) "
                         : ""),
             o.mes);
    const Money CS = soma(q);
    // 6. What next month's terminations take of this month.
    const QDate seguinte = o.mes.addMonths(1);
    preparar("select calpro, coalesce (sum (calval),0) as calval from CAL where "
             "calemp=:emp and calmac=:mac and calpro in (4031, 4036, 4037, 9990, 9994, 9995, 9997, 9998) " +
                 especie + "and funcon>=81 and funtfu in (0, 2, 3, 7, 8) group by calpro ",
             seguinte);
    m = porcodigo(q);
    // Every choice takes 9990 and 4031. Choice 0 also takes 9994 and 4036, and choice 3 takes 9995
    // and 4037; the other choices stop at the first pair.
    Money NB = m.value(9990), NV = m.value(4031);
    if (i == 0) {
        NB += m.value(9994);
        NV += m.value(4036);
    }
    if (i == 3) {
        NB += m.value(9995);
        NV += m.value(4037);
    }
    C -= NB;
    A -= NV;
    // 7. An instalment alone: the 13th that next month's terminations carry.
    if (i == 3 || i == 4) {
        preparar("select calpro, coalesce (sum (calval),0) as calval from CAL where calemp=:emp "
                 "and calmac=:mac and (calpro=4037 or calpro=9995) and calesp=:esp and "
                 "(funtfu=0 or funtfu=2 or funtfu=3 or funtfu=7 or funtfu=8) and funcon>=81 group by calpro ",
                 seguinte);
        // Bound after preparar, which clears the parameters. The kind is fixed at 1 here and does
        // not follow the conference's choice.
        q.setParam("esp", 1);
        m = porcodigo(q);
        // Adds to what step 2 gathered, so GB and GV hold both this month's and next month's
        // terminations.
        GB += m.value(9995);
        GV += m.value(4037);
    }
    b.basegrrf = GB;
    b.valorgrrf = GV;
    // The part of the 13th's base left after the GRRF: D 500.00 less GB 120.00 gives 380.00, while
    // base13 keeps the whole 500.00.
    b.base13salario = D - GB;
    b.basesalario = C;
    b.baseferias = VB;
    b.base13 = D;
    b.valorsalario = A;
    b.valorferias = VV;
    b.valor13 = B;
    // T is the sum of the three values printed as salary, vacation and 13th. GV leaves both the
    // deposit and the total, and CS joins only the total: T 800.00, GV 60.00 and CS 25.00 give
    // 740.00 and 765.00.
    const Money T = A + VV + B;
    b.valorfgts = T - GV;
    b.contribuicao = CS;
    b.total = T + CS - GV;
    return b;
}

// Collects the month's termination items by code and the sum of 9047, and leaves the arithmetic of
// the block to preencherblocogrrf.
BlocoGrrf grrfdasefip(Connection& conexao, const OpcoesDaConferencia& o) {
    BlocoGrrf b;
    b.imprimir = true;
    const int i = o.calculo;
    Dataset q(conexao);
    q.setSql("select calpro, coalesce(sum(calval),0) as calval from CAL where calemp=:emp and calmac=:mac "
             "and (calpro>=4031 and calpro<=4038 or calpro>=4041 and calpro<=4045 or "
             "calpro>=9990 and calpro<=9998) " +
             filtrodocalculosefip(i) +
             "and (funtfu=0 or funtfu=2 or funtfu=3 or funtfu=7 or funtfu=8) and funcon>=81 "
             "group by calpro ");
    q.setParam("emp", o.empresa);
    q.setParam("mac", o.mes);
    QMap<int, Money> m = porcodigo(q);
    if (i == 0 || i == 4) {
        q.setSql("select calpro, coalesce (sum (calval),0) as calval from CAL where calemp=:emp "
                 "and calmac=:mac and (calpro=4037 or calpro=9995) and calesp=:esp "
                 "and (funtfu=0 or funtfu=2 or funtfu=3 or funtfu=7 or funtfu=8) and funcon>=81 group by calpro ");
        q.clearParams();
        q.setParam("emp", o.empresa);
        q.setParam("mac", o.mes);
        q.setParam("esp", 1);
        // Items 4037 and 9995 are read again in kind 1 alone, and the result replaces the first
        // reading and is not added to it. The contains test keeps the first reading when kind 1
        // has no row for the code.
        const QMap<int, Money> r = porcodigo(q);
        for (int pro : {4037, 9995})
            if (r.contains(pro)) m[pro] = r.value(pro);
    }
    // In SQL "and" binds tighter than "or", so resfpd=1 restricts only causes 3 and 4. This list
    // shares no case with the one fgtsdasefip uses for choice 0, where causes 3 and 4 need
    // resfpd=0, so with that choice a contribution is not counted in both blocks. A change to one
    // list must be matched in the other.
    q.setSql("select coalesce (sum (calval), 0) as calval from CAL where calemp=:emp and calmac=:mac and calpro=9047 " +
             filtrodocalculosefip(i) +
             "and (funtfu=0 or funtfu=2 or funtfu=3 or funtfu=7 or funtfu=8) "
             "and (rescau=1 or rescau=3 and resfpd=1 or rescau=4 and resfpd=1 "
             "or rescau=6 or rescau=7 or rescau=8 or rescau=10 or rescau=11) ");
    q.clearParams();
    q.setParam("emp", o.empresa);
    q.setParam("mac", o.mes);
    // soma runs the statement prepared just above; m must already be complete, replacements
    // included.
    preencherblocogrrf(b, m, soma(q));
    return b;
}

namespace {

// The full line width. The last cell of an item line starts at 644 and is 74 wide, so it ends
// exactly here.
const qreal largura = 718;

// One half of an item line can be without an item. Its code is then not positive, and this and the
// next two functions leave the texts blank where zeros would otherwise print. Code 57 prints as
// 0057.
QString codigo(int pro) { return pro > 0 ? QString::number(pro).rightJustified(4, '0') : QString(); }
QString quantidade(int pro, qint64 q) { return pro > 0 ? QString::number(q) : QString(); }
QString montante(int pro, Money v) { return pro > 0 ? valor(v) : QString(); }

QMap<QString, ModeloDaLinha> tiposdoresumo() {
    const Qt::Alignment e = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment d = Qt::AlignRight | Qt::AlignVCenter;
    QMap<QString, ModeloDaLinha> t;
    t["TT"] = {{0, largura, Qt::AlignCenter, true}};
    t["B"] = {{0, largura, e, true}};
    // Bold touches only the name and amounts of the right half, because the totals that use IB sit
    // there.
    for (const bool negrito : {false, true})
        t[negrito ? "IB" : "I"] = {{0, 30, e, false},        {32, 170, e, false},       {204, 38, d, false},
                                  {244, 50, d, false},      {296, 60, d, false},       {358, 8, Qt::AlignCenter, false},
                                  {368, 30, e, false},      {400, 150, e, negrito},    {552, 38, d, negrito},
                                  {592, 50, d, negrito},    {644, 74, d, negrito}};
    // Three label and amount pairs.
    for (const bool negrito : {false, true}) {
        // Each pair takes 240: a label of 130, an amount of 100 and a gap of 10. The third pair
        // ends at 710, inside the width of 718.
        ModeloDaLinha m;
        for (int k = 0; k < 3; ++k) {
            m.push_back({k * 240.0, 130, e, negrito});
            m.push_back({k * 240.0 + 130, 100, d, negrito});
        }
        t[negrito ? "PB" : "P"] = m;
    }
    return t;
}

// Gives two cells for each pair, label and then amount, in the order the kinds P and PB expect.
// Those kinds have places for three pairs at most; a fourth would have no cell.
LinhaPosicional par(const QString& tipo, std::initializer_list<std::pair<QString, Money>> pares) {
    LinhaPosicional l{tipo, {}};
    for (const auto& [rotulo, v] : pares)
        l.celulas << rotulo << valor(v);
    return l;
}

} // namespace

// Writes straight into the report's own list, in print order, and runs each block's queries when
// it gets there.
std::unique_ptr<Tffrtposicional> resumogeraldasefip(Connection& conexao, const OpcoesDaConferencia& o) {
    auto r = std::make_unique<Tffrtposicional>("  RELATORIO RESUMO GERAL FOLHA DE PAGAMENTO", "Folha de Pagamento Mensal",
                                               tiposdoresumo(), &conexao);
    QList<LinhaPosicional>& l = r->linhas;
    l.push_back({"TT", {"RESUMO GERAL"}});
    for (const LinhaDoResumo& i : itensdasefip(conexao, o))
        l.push_back({i.dpro >= 9003 && i.dpro <= 9005 ? "IB" : "I",
                     {codigo(i.cpro), i.ncpr.trimmed(), quantidade(i.cpro, i.cqtd), montante(i.cpro, i.chrs),
                      montante(i.cpro, i.cval), "|", codigo(i.dpro), i.ndpr.trimmed(), quantidade(i.dpro, i.dqtd),
                      montante(i.dpro, i.dhrs), montante(i.dpro, i.dval)}});
    // The flag starts a new page, which parts the item list from the blocks.
    l.push_back({"TT", {"RESUMO GERAL"}, true});

    const EmpresaDoResumo empresa = lerempresadoresumo(conexao, o.empresa);
    const BlocoInss n = inssdasefip(conexao, o, empresa);
    l.push_back({"B", {"I N S S"}});
    l.push_back(par("PB", {{"SALÁRIO", n.binsssal}, {"FÉRIAS", n.binssfer}, {"13º SALÁRIO", n.binss13}}));
    l.push_back(par("P", {{"EMPRESA", n.insssalemp}, {"EMPRESA", n.inssferemp}, {"EMPRESA", n.inss13emp}}));
    l.push_back(par("P", {{"TERCEIROS", n.insssaltc}, {"TERCEIROS", n.inssfertc}, {"TERCEIROS", n.inss13tc}}));
    l.push_back(par("P", {{n.rotulorat, n.insssalrat}, {"RAT", n.inssferrat}, {"RAT", n.inss13rat}}));
    l.push_back(par("P", {{"SEGURADOS", n.segurados}, {"EMPRESA", n.empresa}, {"TERCEIROS", n.terceiros}}));
    l.push_back(par("P", {{"DEDUÇÕES", n.descontos}, {"RET./COMP./DED.", n.retencoes}}));
    l.push_back(par("PB", {{"TOTAL", n.totalinss}}));
    l.push_back(par("P", {{"COOP. TRABALHO", n.cooperativa}, {"SALDO", n.reembolso}}));

    const BlocoFgts f = fgtsdasefip(conexao, o);
    l.push_back({"B", {""}});
    l.push_back({"B", {"F G T S"}});
    l.push_back(par("PB", {{"SALÁRIO", f.basesalario}, {"FÉRIAS", f.baseferias}, {"13º SALÁRIO", f.base13}}));
    l.push_back(par("P", {{"VLR. FGTS", f.valorsalario}, {"VLR. FGTS", f.valorferias}, {"VLR. FGTS", f.valor13}}));
    l.push_back(par("P", {{"BASE GRRF", f.basegrrf}, {"VLR. GRRF", f.valorgrrf}, {"BASE 13º ", f.base13salario}}));
    l.push_back(par("P", {{"VALOR FGTS", f.valorfgts}, {"CONTRIBUIÇÃO SOCIAL", f.contribuicao}}));
    l.push_back(par("PB", {{"TOTAL", f.total}}));

    const BlocoGrrf g = grrfdasefip(conexao, o);
    // Pairs a base with its value by position. As printed below, 0 to 2 are the previous month, 3
    // to 5 the current one, 6 the indemnified notice, 7 the 13th on it and 8 the fine.
    const auto bv = [&](int k) { return std::pair{g.bases[size_t(k)], g.valores[size_t(k)]}; };
    l.push_back({"B", {""}});
    l.push_back({"B", {"G R R F"}});
    for (const auto& [titulo, primeiro] : {std::pair{QString("MÊS ANTERIOR"), 0}, std::pair{QString("MÊS ATUAL"), 3}}) {
        l.push_back({"B", {titulo}});
        l.push_back(par("PB", {{"SALÁRIO", bv(primeiro).first},
                               {"FÉRIAS", bv(primeiro + 1).first},
                               {"13º SALÁRIO", bv(primeiro + 2).first}}));
        l.push_back(par("P", {{"VLR. FGTS", bv(primeiro).second},
                              {"VLR. FGTS", bv(primeiro + 1).second},
                              {"VLR. FGTS", bv(primeiro + 2).second}}));
    }
    l.push_back(par("PB", {{"AVISO INDENIZADO", bv(6).first}, {"13º SALÁRIO IND.", bv(7).first}, {"MULTA", bv(8).first}}));
    l.push_back(par("P", {{"VLR. FGTS", bv(6).second}, {"VLR. FGTS", bv(7).second}, {"VLR. FGTS", bv(8).second}}));
    l.push_back(par("P", {{"VALOR FGTS", g.valorfgts}, {"CONTRIBUIÇÃO SOCIAL", g.contribuicao}}));
    l.push_back(par("PB", {{"TOTAL", g.total}}));
    return r;
}

// Renders the two reports separately, each with its own layout, and appends the summary's pages to
// the detail's. The choice of centre reaches only the detail lines, and the joined document takes
// the detail's title.
ReportDocument documentodaconferenciasefip(ListasDaConferencia& listas, bool centroatual, const QString& mesextenso) {
    auto detalhe = layoutdaconferencia(listas.opcoes.modelo, &listas.conexao());
    detalhe->mesextenso = mesextenso;
    detalhe->linhas = linhasdaconferencia(listas, centroatual);
    auto resumo = resumogeraldasefip(listas.conexao(), listas.opcoes);
    ReportDocument documento = renderReport(*detalhe);
    ReportDocument parte = renderReport(*resumo);
    // The pages are moved and not copied, so parte must not be read after this loop.
    for (RenderedPage& p : parte.pages)
        documento.pages.push_back(std::move(p));
    documento.title = detalhe->title();
    return documento;
}

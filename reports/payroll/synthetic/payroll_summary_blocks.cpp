/*
 * Computes the blocks that follow the summary lines: INSS, FGTS, termination guides, income tax,
 * PIS, head counts and leaves of absence. Where a function takes a centre pointer, null means the
 * whole establishment, and the two cases differ in filters as well as in scope. A block that the
 * options exclude comes back empty with its print flag false. Amounts are mostly read into maps by
 * item code, where an absent code counts as zero. blocoirf must run before blocopis, which reads
 * its PIS sums and may raise its pending amount.
 */
#include "reports/payroll/synthetic/payroll_summary_blocks.h"

#include "frame/routines/date_routines.h"

#include <QMap>

namespace {

// Index 7 has no :esp marker; parametros leaves the parameter out under the same test.
QString especie(int calculo) { return calculo == 7 ? "and calesp in (1, 7) " : "and calesp=:esp "; }

// Matches by prefix, so the accounts below the centre are included.
QString conta(const CentroDoResumo* centro) { return centro ? "and calccc starting with :cta " : QString(); }

// Binds the markers that especie and conta can add, plus :emp and :mac. The month is a separate
// argument because blocofgts also asks for the following one. A query with :rpp must have it bound
// by the caller.
void parametros(Dataset& q, const ContextoDoResumo& c, const QDate& mes, const CentroDoResumo* centro = nullptr) {
    q.setParam("emp", c.empresa);
    q.setParam("mac", mes);
    if (c.opcoes.calculo != 7) q.setParam("esp", c.opcoes.calculo + 1);
    if (centro) q.setParam("cta", centro->pcccta);
}

// calpro -> sum of calval of a "select calpro, ... as calval ... group by calpro" query.
QMap<int, Money> porcodigo(Dataset& q) {
    // Opens, reads and closes the query, so the same object can take its next text. Codes without
    // rows are absent from the map, and value() then yields zero.
    QMap<int, Money> m;
    q.open();
    for (q.first(); !q.eof(); q.next())
        m[int(q.field("calpro").asInteger())] += q.field("calval").asMoney();
    q.close();
    return m;
}

// Reads the first row alone, so it suits queries that return a single sum.
Money soma(Dataset& q) {
    q.open();
    const Money v = q.isEmpty() ? Money() : q.field("calval").asMoney();
    q.close();
    return v;
}

// The rate is a fraction, not a percentage: 1234.56 with "0.08" is 98.7648, rounded to 98.76.
Money percentual(Money base, const char* taxa) {
    return base.mul(Money::parse(QString::fromLatin1(taxa)).value(), Rounding::HalfUp, 2);
}

bool em(int indice, std::initializer_list<int> indices) { return std::find(indices.begin(), indices.end(), indice) != indices.end(); }

} // namespace

// Differs from blocoinssgeral in making one call for one centre at the chosen level. It also
// accepts regime 2, keeps the establishment's own emp_pfp and leaves emp_dom at 0.
BlocoInss blocoinssdocentro(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e,
                            const CentroDoResumo& centro) {
    BlocoInss b;
    const OpcoesDoResumo& o = c.opcoes;
    if (o.calculo == 1 || o.calculo == 4) return b;
    b.calculado = true;
    ChamadaDoInss k;
    k.pcccta = centro.pcccta;
    k.tomtip = centro.tomtip;
    k.tomrat = centro.tomrat;
    k.tompte = centro.tompte;
    k.emp_pfp = e.emppfp;
    k.nivel = o.nivel;
    somarinss(conexao, c, e, k, b);
    // No compensation is brought in for a centre, but the reimbursement that the procedure
    // returned is still netted against its total.
    liquidarinss(b, Money());
    b.rotulorat = rotulodorat(c.mes, b.empfap);
    return b;
}

// Starts from the month's totals and moves parts of them out: vacation to its own lines, and what
// termination guides carry away from the deposit. The steps share the running amounts below, so
// their order matters.
BlocoFgts blocofgts(Connection& conexao, const ContextoDoResumo& c, const CentroDoResumo* centro) {
    BlocoFgts b;
    const int i = c.opcoes.calculo;
    // The per-centre block prints for every regime.
    if (!centro && c.opcoes.regimeproprio >= 2) return b;
    b.imprimir = true;
    Dataset q(conexao);
    // 1. The month's FGTS values and bases.
    q.setSql("select calpro, coalesce (sum (calval), 0) as calval from CAL where calemp=:emp "
             "and funtfu in (0, 1, 2, 3, 7, 8) and calmac=:mac " +
             especie(i) + conta(centro) +
             "and ((calpro >= 9006 and calpro <= 9008) or (calpro>=9014 and calpro<=9016)) group by calpro ");
    parametros(q, c, c.mes, centro);
    QMap<int, Money> m = porcodigo(q);
    // A and C are the salary's FGTS value and base, and still contain the vacation until step 3. B
    // and D are the value and base of the 13th salary, each from two item codes.
    Money A = m.value(9006), B = m.value(9007) + m.value(9008), C = m.value(9014), D = m.value(9015) + m.value(9016);
    // What the guides carry of the 13th salary, value and base. They stay zero except for the
    // indexes 4 and 5.
    Money GV, GB;
    // 2. The 13th-salary FGTS of workers whose termination guide carries it.
    if (i == 4 || i == 5) {
        // First finds the workers who have item 4033 or 9997 in the same month under kind 1 or 7,
        // then reads each one's 13th-salary items. `distinct` matters: a worker with both items
        // would otherwise be added twice.
        Dataset w(conexao);
        w.setSql("select distinct calcod from CAL where calemp=:emp and funcon>=81 and funtfu in (0, 2, 3, 7, 8) "
                 "and calmac=:mac and calesp in (1, 7) and ((calpro = 4033) or (calpro = 9997)) " + conta(centro));
        // Bound by hand because the kinds are literals in this text and there is no :esp for
        // parametros to fill.
        w.setParam("emp", c.empresa);
        w.setParam("mac", c.mes);
        if (centro) w.setParam("cta", centro->pcccta);
        w.open();
        Dataset itens(conexao);
        // Index 4 reads kind 5 with the items 9007 and 9015; index 5 reads kind 6 with 9008 and
        // 9016. The first item of each pair is a value, the second a base.
        itens.setSql(i == 4 ? "select calpro, calval from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
                              "calesp=5 and calpro in (9007, 9015) " + conta(centro)
                            : "select calpro, calval from CAL where calemp=:emp and calcod=:cod and calmac=:mac and "
                              "calesp=6 and calpro in (9008, 9016) " + conta(centro));
        for (w.first(); !w.eof(); w.next()) {
            itens.setParam("emp", c.empresa);
            itens.setParam("cod", w.field("calcod").value());
            itens.setParam("mac", c.mes);
            if (centro) itens.setParam("cta", centro->pcccta);
            itens.open();
            for (itens.first(); !itens.eof(); itens.next()) {
                const int pro = int(itens.field("calpro").asInteger());
                if (pro == 9007 || pro == 9008)
                    GV += itens.field("calval").asMoney();
                else
                    GB += itens.field("calval").asMoney();
            }
            // Closed before the next worker's code is bound and the query is opened again.
            itens.close();
        }
    }
    // 3. Vacation.
    Money VB, VV;
    if (i == 2) {
        // For index 2 the whole amount is vacation, so it moves over and the salary side is
        // cleared; otherwise the total would count it twice.
        VB = C;
        VV = A;
        C = Money();
        A = Money();
    } else {
        // Runs one sum with a varying item list and condition. The condition goes before the kind
        // and account filters, so it must end with a space.
        const auto somadas = [&](const QString& itens, const QString& condicao) {
            q.setSql("select coalesce (sum (calval), 0) as calval from CAL where calemp=:emp and calmac=:mac "
                     "and calpro in (" + itens + ") " + condicao + especie(i) + conta(centro));
            q.clearParams();
            parametros(q, c, c.mes, centro);
            // The query for category 7 has no :rpp, so the parameter is bound only when the
            // condition mentions it.
            if (condicao.contains(":rpp")) q.setParam("rpp", c.opcoes.regimeproprio);
            return soma(q);
        };
        // Per centre only the items with FGTS incidence count.
        const QString fgt = centro ? "and calfgt>0 " : "";
        // The vacation value is not read but worked out from the base: 1000.00 gives a value of
        // 80.00.
        const Money S1 = somadas("9, 23, 37, 39", "and calcat<>7 and funrpp=:rpp " + fgt);
        if (S1 > Money()) {
            VB = S1;
            VV = percentual(S1, "0.08");
        }
        const Money S2 = somadas("9996", "and calcat<>7 and funrpp=:rpp " + fgt);
        if (S2 > Money()) {
            // Item 9996 is taken off the base, and its 8% off the value, so that part stays with
            // the salary when step 3 ends.
            VB -= S2;
            VV -= percentual(S2, "0.08");
        }
        // Category 7 is kept out of the two sums above because its rate is 2%: a base of 500.00
        // adds 10.00 to the value.
        const Money S3 = somadas("9, 23, 37, 39", "and calcat=7 ");
        if (S3 > Money()) {
            VV += percentual(S3, "0.02");
            VB += S3;
        }
        // Takes the vacation out of the salary amounts, which contained it. The sum T below adds
        // both, so its result does not change.
        C -= VB;
        A -= VV;
    }
    // 4. The social contribution.
    if (!centro)
        q.setSql("select coalesce(sum(calval),0) as calval from CAL where calemp=:emp and funtfu in (0, 1, 2, 3, 7, 8) "
                 "and calmac=:mac and calpro = 9047 " +
                 especie(i) +
                 (em(i, {0, 3, 6, 7}) ? "and (rescau=0 or rescau=2 or rescau=3 and resfpd=0 or rescau=4 and resfpd=0 "
                                        "or rescau=5 or rescau=9) "
                                      : ""));
    else
        q.setSql("select coalesce(sum(calval),0) as calval from CAL where calemp=:emp and calmac=:mac and calpro=9047 " +
                 especie(i) +
                 "and funcon<=81 and funtfu in (0, 1, 2, 3, 7, 8) and calccc starting with :cta " +
                 (em(i, {0, 3, 6, 7}) ? "and (rescau=0 or rescau=1 or rescau=2 or rescau=3 and resfpd=0 or rescau=4 "
                                        "and resfpd=0 or rescau=5 or rescau=9) "
                                      : ""));
    q.clearParams();
    parametros(q, c, c.mes, centro);
    // Enters the grand total but not valorfgts. For the indexes 0, 3, 6 and 7 the establishment's
    // text accepts just the causes that blocogrrf's own contribution query leaves out, so a row
    // does not count in both blocks.
    const Money CS = soma(q);
    // 5. What next month's termination guides take of this month.
    const QDate seguinte = c.mes.addMonths(1);
    // Asks for the same kind of calculation one month ahead, for workers with funcon from 81 up.
    q.setSql("select calpro, coalesce (sum (calval),0) as calval from CAL where "
             "calemp=:emp and calmac=:mac and calpro in " +
             QString(centro ? "(4031, 4036, 4037, 9990, 9994, 9995) " : "(4031, 4036, 4037, 9990, 9994, 9995, 9997, 9998) ") +
             especie(i) + conta(centro) + "and funcon>=81 and funtfu in (0, 2, 3, 7, 8) group by calpro ");
    q.clearParams();
    parametros(q, c, seguinte, centro);
    m = porcodigo(q);
    // NB gathers bases and NV values, and the index decides which codes join. Index 0 takes 9990 +
    // 9994 and 4031 + 4036, index 4 takes 9990 + 9995 and 4031 + 4037, while 1, 3, 6 and 7 keep
    // 9990 and 4031 alone.
    Money NB = m.value(9990), NV = m.value(4031);
    if (em(i, {0, 2, 5})) {
        NB += m.value(9994);
        NV += m.value(4036);
    }
    if (em(i, {2, 4, 5})) {
        NB += m.value(9995);
        NV += m.value(4037);
    }
    if (em(i, {2, 5})) NV += m.value(9997) + m.value(9998);
    // 6. (not per centre)
    if (!centro && (i == 4 || i == 5)) {
        // These two items are read under kind 1 although the summary is of kind 5 or 6, so :esp is
        // fixed at 1 and parametros cannot be used.
        q.setSql("select calpro, coalesce (sum (calval),0) as calval from CAL where calemp=:emp "
                 "and calmac=:mac and calpro in (4037, 9995) and calesp=:esp and funcon>=81 and "
                 "funtfu in (0, 2, 3, 7, 8) group by calpro ");
        q.clearParams();
        q.setParam("emp", c.empresa);
        q.setParam("mac", seguinte);
        q.setParam("esp", 1);
        m = porcodigo(q);
        // Joins the guides' 13th salary, which is subtracted from the base and the deposit below.
        GB += m.value(9995);
        GV += m.value(4037);
    }
    // 7. and 8.
    C -= NB;
    A -= NV;
    b.basegrrf = GB;
    b.valorgrrf = GV;
    // The base after the guides' share; base13 below keeps the full amount. With D 1000 and GB 300
    // they show 700 and 1000.
    b.base13salario = D - GB;
    b.basesalario = C;
    b.baseferias = VB;
    b.base13 = D;
    b.valorsalario = A;
    b.valorferias = VV;
    b.valor13 = B;
    // With A 800, VV 80, B 100, GV 40 and CS 10, T is 980: valorfgts becomes 940 and the total
    // 950.
    const Money T = A + VV + B;
    b.valorfgts = T - GV;
    b.contribuicao = CS;
    b.total = T + CS - GV;
    return b;
}

// Needs a fresh block: the last value slot and valorfgts are added to, so a second call on the
// same block would double them.
void preencherblocogrrf(BlocoGrrf& b, const QMap<int, Money>& m, const Money& contribuicao) {
    // An amount is known by its position alone, so whoever reads the block depends on this order.
    // The two lists are not parallel: the bases have nine codes, the values eight plus a ninth
    // slot summed below.
    static const int bases[9] = {9990, 9994, 9995, 9991, 9996, 9997, 9992, 9998, 9993};
    static const int valores[8] = {4031, 4036, 4037, 4032, 4038, 4033, 4035, 4034};
    for (int k = 0; k < 9; ++k)
        b.bases[size_t(k)] = m.value(bases[k]);
    for (int k = 0; k < 8; ++k)
        b.valores[size_t(k)] = m.value(valores[k]);
    // The ninth value is the sum of the items 4041 to 4045.
    for (int pro = 4041; pro <= 4045; ++pro)
        b.valores[8] += m.value(pro);
    b.contribuicao = contribuicao;
    for (Money v : b.valores)
        b.valorfgts += v;
    b.total = b.valorfgts + b.contribuicao;
}

BlocoGrrf blocogrrf(Connection& conexao, const ContextoDoResumo& c, const CentroDoResumo* centro) {
    BlocoGrrf b;
    const int i = c.opcoes.calculo;
    // The conditional covers the whole right side. A centre is accepted for the indexes 0, 3, 6
    // and 7 under any regime; the establishment also for index 5, but not under regime 2.
    if (centro ? !em(i, {0, 3, 6, 7}) : c.opcoes.regimeproprio >= 2 || !em(i, {0, 3, 5, 6, 7})) return b;
    b.imprimir = true;
    Dataset q(conexao);
    q.setSql("select calpro, coalesce(sum(calval),0) as calval from CAL where calemp=:emp and funcon >= 81 "
             "and funtfu in (0, 2, 3, 7, 8) and calmac=:mac " +
             especie(i) + conta(centro) +
             "and ((calpro >= 4031 and calpro <= 4038) or (calpro >= 4041 and calpro <= 4045) or "
             "(calpro >= 9990 and calpro <= 9998)) group by calpro ");
    parametros(q, c, c.mes, centro);
    QMap<int, Money> m = porcodigo(q);
    // For these two indexes the items 4037 and 9995 come from kind 1 of the same month.
    if (!centro && (i == 5 || i == 6)) {
        q.setSql("select calpro, coalesce (sum (calval),0) as calval from CAL where calemp=:emp and "
                 "funcon>=81 and funtfu in (0, 2, 3, 7, 8) and calmac=:mac and calesp=:esp and "
                 "(calpro=4037 or calpro=9995) group by calpro ");
        q.clearParams();
        q.setParam("emp", c.empresa);
        q.setParam("mac", c.mes);
        q.setParam("esp", 1);
        const QMap<int, Money> r = porcodigo(q);
        // The kind 1 amount replaces the earlier one instead of adding to it, and a code without a
        // row there keeps what the first query gave.
        for (int pro : {4037, 9995})
            if (r.contains(pro)) m[pro] = r.value(pro);
    }
    q.setSql("select coalesce (sum (calval), 0) as calval from CAL where calemp=:emp and funtfu in (0, 2, 3, 7, 8) "
             "and calmac=:mac and calpro = 9047 " +
             especie(i) + (centro ? "and funcon>=81 " + conta(centro) : QString()) +
             "and (rescau=1 or rescau=3 and resfpd=1 or rescau=4 and resfpd=1 "
             "or rescau=6 or rescau=7 or rescau=8 or rescau=10 or rescau=11) ");
    // The object may still hold :esp from the kind 1 query, so the parameters are cleared and
    // bound again for this text.
    q.clearParams();
    parametros(q, c, c.mes, centro);
    preencherblocogrrf(b, m, soma(q));
    return b;
}

// Settles the pending PIS first, because sp_darf takes it as a parameter, then sorts the returned
// amounts by tax code. A centre starts with nothing pending.
BlocoIrf blocoirf(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e,
                  const CentroDoResumo* centro) {
    BlocoIrf b;
    const int i = c.opcoes.calculo;
    if ((!centro && c.opcoes.regimeproprio >= 2) || i == 4 || i == 6) return b;
    b.imprimir = true;
    Dataset q(conexao);
    if (centro) {
        // The pending PIS belongs to the establishment's summary.
    } else if (c.mes != primeirodiadomes(c.competencia)) {
        // For a month other than the current competence the pending amount comes from the row of
        // the month before: a June summary made in July reads May. For the current competence the
        // establishment's record supplies it.
        q.setSql("select cnfpis from cnf where cnfemp=:emp and cnfmac=:mac and cnfcgc=:cgc and pcccod=0 and tomtip=0 ");
        q.setParam("emp", c.empresa);
        q.setParam("mac", c.mes.addMonths(-1));
        q.setParam("cgc", e.empcgc);
        q.open();
        if (!q.isEmpty()) b.pispendente = q.field("cnfpis").asMoney();
        q.close();
    } else {
        b.pispendente = e.empvia;
    }
    if (!centro && c.opcoes.nivel > 0 && i == 0) {
        // When a monthly summary is broken down below the first level, the pending amount is set
        // aside, so sp_darf receives zero and blocopis shows it separately. This must come before
        // the parameters are bound.
        b.piscentro = b.pispendente;
        b.pispendente = Money();
    }
    q.setSql("select * from sp_darf (:cod, :mes, :cen, :niv, :reg, :pcc, :cg1, :unf, :opc, :nom, :fon, :cgm, :pct, :pis) ");
    q.clearParams();
    q.setParam("cod", c.empresa);
    q.setParam("mes", ultimodiadomes(c.mes));
    q.setParam("cen", c.plano);
    // The establishment is asked for as level 1 with centre code 0; a centre with its own level,
    // counted from 1, and its code.
    q.setParam("niv", centro ? c.opcoes.nivel + 1 : 1);
    q.setParam("reg", e.emprir);
    q.setParam("pcc", centro ? centro->pcccod : 0);
    q.setParam("cg1", e.empcg1);
    q.setParam("unf", 1);
    q.setParam("opc", 0);
    q.setParam("nom", e.empnom);
    q.setParam("fon", QString(""));
    q.setParam("cgm", QString(""));
    q.setParam("pct", e.empvpa);
    q.setParam("pis", b.pispendente);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int imposto = int(q.field("imposto").asInteger());
        const Money v = q.field("valortotal").asMoney();
        // The monthly indexes spread the codes over several lines. The indexes 1, 2 and 3 keep
        // just their own code, and index 5 the two of the 13th salary. Any other code is ignored.
        if (i == 0 || i == 7) {
            if (imposto == 1 || imposto == 9) b.folha += v;
            else if (imposto == 3) b.quinzenal += v;
            else if (imposto == 4) b.ferias += v;
            else if (imposto == 5) b.rescisao += v;
            else if (imposto == 2) b.autonomos += v;
            else if (imposto == 8) b.pissalario += v;
        } else if (i == 1 && imposto == 3) {
            b.quinzenal += v;
        } else if (i == 2 && imposto == 4) {
            b.ferias += v;
        } else if (i == 3 && imposto == 5) {
            b.rescisao += v;
        } else if (i == 5) {
            if (imposto == 6) b.decimo += v;
            else if (imposto == 7) b.pisdecimo += v;
        }
    }
    return b;
}

// Takes the income-tax block by reference because it may add a computed amount to `pispendente`.
// Calling it twice with the same block could add that amount twice.
BlocoPis blocopis(Connection& conexao, const ContextoDoResumo& c, const EmpresaDoResumo& e, BlocoIrf& irf,
                  const CentroDoResumo* centro) {
    BlocoPis b;
    const int i = c.opcoes.calculo;
    const Money pis = irf.pissalario + irf.pisdecimo;
    if (centro) {
        // Per centre: the procedure's PIS for the indexes 0, 5 and 7, nothing pending.
        b.imprimir = em(i, {0, 5, 7}) && pis > Money();
        b.salario = irf.pissalario;
        b.decimo = irf.pisdecimo;
        return b;
    }
    if (c.opcoes.regimeproprio >= 2) return b;
    // When the procedure returned no PIS and the establishment has a rate, the contribution is
    // estimated from the month's bases and treated as pending.
    if (e.empvpa > Money() && pis.isZero()) {
        Dataset q(conexao);
        // A negative sum counts as zero, so one kind's base cannot reduce the other's: -50 and
        // 1000 give 1000.
        const auto positiva = [&](const QString& sql, const char* coluna) {
            q.setSql(sql);
            q.clearParams();
            q.setParam("emp", c.empresa);
            q.setParam("mac", c.mes);
            q.setParam("rpp", c.opcoes.regimeproprio);
            q.open();
            const Money v = q.field(coluna).asMoney();
            q.close();
            return v > Money() ? v : Money();
        };
        const Money base = positiva("select coalesce (sum (binss13),0) as pis13 from basefgts where funemp=:emp and "
                                    "funmac=:mac and funtfu<>2 and funesp=6 and funrpp=:rpp ",
                                    "pis13") +
                           positiva("select coalesce (sum (binss+binss13),0) as pis from basefgts "
                                    "where funemp=:emp and funmac=:mac and funtfu <> 2 and funesp = 1 "
                                    "and funrpp=:rpp ",
                                    "pis");
        // The rate is a percentage, and rounding to cents waits for the division: 12345.67 at 0.65
        // is 8024.6855, then 80.25.
        irf.pispendente += base.mul(e.empvpa, Rounding::HalfUp, 4).div(Money::fromInt(100), Rounding::HalfUp, 2);
    }
    if ((i == 0 || i == 5) && !(pis.isZero() && irf.pispendente.isZero())) {
        b.imprimir = true;
        if (irf.pispendente > Money() && pis.isZero()) {
            // The flag tells that `salario` holds a pending amount and not PIS returned by the
            // procedure.
            b.pendente = true;
            b.salario = irf.pispendente;
        } else {
            b.salario = irf.pissalario;
            b.decimo = irf.pisdecimo;
        }
    }
    // Applies whatever the index, so it can turn printing on even when the test above did not. PIS
    // of 80 with 15 set aside from the centres gives a total of 95.
    if (irf.piscentro > Money() || pis > Money()) {
        b.imprimir = true;
        b.anterior = true;
        b.pendenteanterior = irf.piscentro;
        b.total = pis + irf.piscentro;
    }
    return b;
}

// Adds one per row returned, sorted by movement code; a code in none of the groups is not counted.
QuantidadesModeloI quantidadesmodeloi(Connection& conexao, const ContextoDoResumo& c, const CentroDoResumo* centro) {
    QuantidadesModeloI r;
    if ((!centro && c.opcoes.regimeproprio > 1) || c.opcoes.qtdefuncionarios != 1) return r;
    Dataset q(conexao);
    q.setSql("select * from sp_qtdefuncionarios (:emp, :mac, :cta, :tfu, :fme, :man) ");
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    // The trailing % makes the account a pattern that also takes in the accounts below it.
    q.setParam("cta", centro ? centro->pcccta + "%" : QString(""));
    q.setParam("tfu", centro ? 0 : c.opcoes.selecao);
    q.setParam("fme", ultimodiadomes(c.mes));
    q.setParam("man", c.mes.addMonths(-1));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int m = int(q.field("movimento").asInteger());
        if (m == 10 || m == 20 || m == 25 || m == 35) ++r.admissoes;
        else if (m == 31 || m == 32 || m == 40 || m == 45 || m == 50 || m == 60) ++r.demissoes;
        else if (m == 70) ++r.entradas;
        else if (m == 80) ++r.saidas;
        else if (m == 100) ++r.anterior;
    }
    // The block prints as soon as one of the five counts is not zero.
    r.imprimir = r.anterior || r.admissoes || r.demissoes || r.entradas || r.saidas;
    return r;
}

namespace {
const QString primeiralinhadme = "select count (dmeemp) as qtde from dme where dmeemp=:emp and dmemac=:mac and funafp=1 ";

QString contadme(const CentroDoResumo* centro) { return centro ? "and functa starting with :cta " : QString(); }

// Appends the account condition to the text, so the text given must end with a space. A count
// without grouping returns one row, which is why the field is read without testing for an empty
// result.
qlonglong contar(Connection& conexao, const ContextoDoResumo& c, const QString& sql, const CentroDoResumo* centro) {
    Dataset q(conexao);
    q.setSql(sql + contadme(centro));
    if (centro) q.setParam("cta", centro->pcccta);
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    q.setParam("fin", ultimodiadomes(c.mes));
    q.setParam("tfu", 0);
    q.open();
    return q.field("qtde").asInteger();
}
} // namespace

// The two counts split the workers by funcon, up to 82 against exactly 83, so no row is in both
// and the total is their plain sum.
QStringList quantidadesmodeloii(Connection& conexao, const ContextoDoResumo& c, const CentroDoResumo* centro) {
    const qlonglong ativos =
        contar(conexao, c,
               primeiralinhadme + "and funadm<=:fin and funtfu=:tfu and ((fundte is null) or (fundte is not null and "
                                  "fundte<=:fin)) and funcon<=82 and (((funtes is null) or funtes is not null and "
                                  "funtes>:fin) and (fundte is null or fundte is not null and fundte<=:fin)) ",
               centro);
    // Here the termination date may be missing or must fall inside the month, while an active
    // worker's must be missing or later than the month's end.
    const qlonglong desligamento =
        contar(conexao, c,
               primeiralinhadme + "and funadm<=:fin and funtfu=:tfu and funcon=83 and (((funtes is null) or "
                                  "(funtes is not null and funtes>=:mac and funtes<=:fin)) and ((fundte is null) or "
                                  "(fundte is not null and fundte<=:fin))) ",
               centro);
    return {"FUNCIONÁRIOS ATIVOS: " + QString::number(ativos),
            "FUNCIONÁRIOS EM DESLIGAMENTO: " + QString::number(desligamento),
            "TOTAL DE FUNCIONÁRIOS: " + QString::number(ativos + desligamento)};
}

QStringList afastamentos(Connection& conexao, const ContextoDoResumo& c, const CentroDoResumo* centro) {
    // In print order, with the condition each one counts.
    static const std::pair<int, const char*> textos[6] = {{2, "ACIDENTE DE TRABALHO: "},
                                                          {5, "AUXILIO DOENÇA: "},
                                                          {4, "AUXILIO MATERNIDADE: "},
                                                          {3, "SERVIÇO MILITAR: "},
                                                          {1, "AFASTADO COM DIREITOS INTEGRAIS: "},
                                                          {6, "AFASTADO SEM DIREITOS: "}};
    Dataset q(conexao);
    // The same date filters as for the active workers of quantidadesmodeloii, narrowed to the
    // conditions 1 to 6, so the people counted here are also part of that count.
    q.setSql("select funcon, count (dmeemp) as qtde from dme where dmeemp=:emp and dmemac=:mac "
             "and funafp=1 and funadm<=:fin and funtfu=:tfu and ((fundte is null) or "
             "(fundte is not null and fundte<=:fin)) and funcon in (1, 2, 3, 4, 5, 6) "
             "and (((funtes is null) or funtes is not null and funtes>:fin) and "
             "(fundte is null or fundte is not null and fundte<=:fin)) " +
             contadme(centro) + "group by funcon ");
    if (centro) q.setParam("cta", centro->pcccta);
    q.setParam("emp", c.empresa);
    q.setParam("mac", c.mes);
    q.setParam("fin", ultimodiadomes(c.mes));
    q.setParam("tfu", 0);
    q.open();
    // The query returns no row for a condition nobody has, so the counts go into a map first and
    // the six lines are built from the list of texts.
    QMap<int, qlonglong> n;
    for (q.first(); !q.eof(); q.next())
        n[int(q.field("funcon").asInteger())] = q.field("qtde").asInteger();
    QStringList r;
    // Follows the order of `textos`, not of the codes, and writes at least four digits: 7 prints
    // as 0007 and an absent condition as 0000.
    for (const auto& [funcon, texto] : textos)
        r << QString::fromUtf8(texto) + QString("%1").arg(n.value(funcon), 4, 10, QChar('0'));
    return r;
}

/*
 * Computes, posts and stores an establishment's profit-sharing payments for one month, combining
 * plain arithmetic with database steps. The bands and the workers are loaded first; calcularplr
 * then fills in the value, tax and net figures of the marked rows in place, and lancarplr and
 * gravarcalculoplr write the rows to `dig` and `calplr`. The two writers recalculate nothing, so
 * they must follow calcularplr. Months are compared for equality and shifted as dates, so
 * `competencia` has to be the first day of its month.
 */
#include "calc/plr/profit_sharing.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"

#include <cstdlib>

// One day can cost a month: admitted on 1 January 2018, competence 1 December 2018, 335 days give
// 11.006 and so 11; admitted on 2 January, 334 days give 10.97 and so 10. An invalid date counts
// as 0 months, which calcularplr skips.
int mesesdeservico(const QDate& admissao, const QDate& competencia) {
    if (!admissao.isValid() || !competencia.isValid())
        return 0;
    // The count carries no sign: admitted on 20 December, competence 1 December, gives 18 days and
    // so 0 months. An admission long after the competence would yield positive months, so such
    // workers must be kept out beforehand, as funcionariosdoplr does with its admission limit.
    const qint64 dias = std::llabs(admissao.addDays(-1).daysTo(competencia));
    return int(dias * 10000 / 304375); // days over 30.4375, truncated
}

// The months must match exactly, so calcularplr first caps them at the table's highest value. With
// limits of 5 and 10 days for the same months, 7 absence days pass over the first band and earn
// the second.
std::optional<FaixaPlr> faixadoplr(const QVector<FaixaPlr>& faixas, int meses, Money faltas) {
    for (const FaixaPlr& f : faixas)
        if (f.plrqmi == meses && Money::fromInt(f.plrfta) >= faltas)
            return f;
    return std::nullopt;
}

Money valordoplr(Money salario, Money percentual) {
    return salario.mul(percentual, Rounding::HalfEven).div(Money::fromInt(100), Rounding::HalfEven);
}

// The loop recomputes the tax on the whole value for each band and leaves at the first limit that
// reaches it. With limits of 1,000 (rate 0) and 2,000 (10%, deduction 100), a value of 1,500 gets
// 0 from the first band, then 150 less 100, that is 50. This needs irpfxa to sort the bands by
// rising limit. The `suspend` stands outside the conditions, so one row comes back even without a
// table, with mes_irf null.
QString sqlimpostoplr() {
    return QStringLiteral(
        "execute block (meseano date=:meseano, valorplr numeric (10, 2)=:valorplr) "
        "returns (valorirf numeric (10, 2), percentual numeric (10, 2), mes_irf date) as "
        "declare variable valorirfisento numeric (10, 2); "
        "declare variable basedeir numeric (10, 2); "
        "declare variable irf_val numeric (10, 2); "
        "declare variable irf_per numeric (10, 2); "
        "declare variable irf_ded numeric (10, 2); "
        "begin "
        // The table of the competence or, without one, of the latest month before it.
        "  select max (irpmac) from irp where irpmac<=:meseano into :mes_irf; "
        "  valorirf=0; percentual=0; "
        "  if (mes_irf is not null) then "
        "  begin "
        "    select first 1 irpval from irp where irpmac=:mes_irf order by irpfxa into :valorirfisento; "
        "    basedeir=:valorplr; "
        "    if (basedeir>0 and basedeir>valorirfisento) then "
        "    begin "
        "      for select irpval, irpper, irpded from irp where irpmac=:mes_irf order by irpfxa "
        "          into :irf_val, :irf_per, :irf_ded do "
        "      begin "
        "        valorirf=((basedeir*irf_per)/100)-irf_ded; "
        "        percentual=irf_per; "
        "        if (irf_val>=basedeir) then leave; "
        "      end "
        // Past every limit the loop ends on the last band, whose rate applies.
        "      if (valorirf>0) then valorirf=vkt_rounddec (valorirf, 2); "
        "      else valorirf=0; "
        "    end "
        "  end "
        "  suspend; "
        "end");
}

ImpostoPlr impostodoplr(Connection& conexao, const QDate& competencia, Money valorplr) {
    Dataset q(conexao);
    q.setSql(sqlimpostoplr());
    q.setParam("meseano", competencia);
    q.setParam("valorplr", valorplr);
    q.open();
    // A tax of 0 also comes from an exempt value, so the null month is what tells a missing table.
    // The month is looked up before the value is tested, hence this throws for a value of 0 too.
    if (q.field("mes_irf").isNull())
        throw DatabaseError(QString::fromUtf8("Tabela de Imposto de Renda Sobre PLR Não Cadastrada Até %1")
                                .arg(competencia.toString("MM/yyyy")));
    return {q.field("valorirf").asMoney(), q.field("percentual").asMoney()};
}

// Only a table of exactly this month counts; there is no falling back to an earlier one as for the
// tax. Without bands the list is empty and no worker earns a value.
QVector<FaixaPlr> faixasdoplr(Connection& conexao, int empresa, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select * from tabplr where plremp=:emp and plrmac=:mac order by plrqmf, plrfta ");
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.open();
    QVector<FaixaPlr> faixas;
    for (q.first(); !q.eof(); q.next())
        faixas.append({int(q.field("plrfxa").asInteger()), int(q.field("plrqmi").asInteger()),
                       int(q.field("plrqmf").asInteger()), int(q.field("plrfta").asInteger()),
                       q.field("plrpct").asMoney()});
    return faixas;
}

// The result serves twice: as the cap on the months in calcularplr and, passed to
// funcionariosdoplr, as how far back dismissals are accepted.
int maiormesesplr(const QVector<FaixaPlr>& faixas) {
    int maior = 0;
    for (const FaixaPlr& f : faixas)
        maior = std::max(maior, f.plrqmi);
    return maior;
}

QVector<LinhaPlr> funcionariosdoplr(Connection& conexao, int empresa, const QDate& competencia, int maiormeses) {
    Dataset q(conexao);
    // The snapshot in `dme` supplies the salary. One without resafa must be of the competence
    // itself; one with it must be of the month of the resafa in `fun`, and only then do the tests
    // on funcon and :afa apply.
    q.setSql("select f.funemp, f.funcod, f.funnom, f.funtfu, f.funadm, f.funpcc, f.centro, f.funcon, f.resafa, "
             "f.funftr, f.funpis, f.funcpf, d.dmesdm, d.dmehpd from fun f, dme d where f.funemp=:emp and "
             "f.ativo=1 and f.funadm is not null and f.funadm<=:adm and f.funtfu=0 and f.funftr in (0, 2) and "
             "d.dmeemp=f.funemp and d.dmecod=f.funcod and ((d.resafa is null and d.dmemac=:mac) or "
             "(d.resafa is not null and d.dmemac=vkt_monthstart (vkt_year (f.resafa), vkt_month (f.resafa)) "
             "and ((f.funcon<>8 and f.funcon<=83) or (f.funcon=99 and f.resafa is not null and "
             "f.resafa>=:afa)))) order by f.funnom ");
    q.setParam("emp", empresa);
    // Last day of the month, so that admissions during the competence are listed: 1 December 2018
    // becomes 1 January 2019, then 31 December 2018.
    q.setParam("adm", competencia.addMonths(1).addDays(-1));
    q.setParam("mac", competencia);
    // With a highest months value of 12 and competence 1 December 2018, condition 99 is accepted
    // from 1 December 2017 on.
    q.setParam("afa", competencia.addMonths(-maiormeses));
    q.open();
    QVector<LinhaPlr> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaPlr l;
        l.funcod = int(q.field("funcod").asInteger());
        l.funnom = q.field("funnom").asString();
        l.funcon = int(q.field("funcon").asInteger());
        l.funadm = q.field("funadm").asDate();
        l.funpcc = int(q.field("funpcc").asInteger());
        l.centro = q.field("centro").asString();
        l.salario = q.field("dmesdm").asMoney();
        // Kept uncapped in the row, for the list and the stored calculation; calcularplr caps its
        // own copy.
        l.qtdmes = mesesdeservico(l.funadm, competencia);
        l.dmehpd = q.field("dmehpd").asMoney();
        l.funcpf = q.field("funcpf").asString();
        l.funpis = q.field("funpis").asString();
        linhas.append(l);
    }
    return linhas;
}

void calcularplr(Connection& conexao, int empresa, const QDate& competencia, const QVector<FaixaPlr>& faixas,
                 QVector<LinhaPlr>& linhas) {
    const int maior = maiormesesplr(faixas);
    // Both queries are set up once and reopened for each worker with new parameters, which is why
    // they are closed inside the loop.
    Dataset faltas(conexao);
    faltas.setSql("select dias from calc_faltasdosmeses (:emp, :cod, :ini, :fin)");
    Dataset ano(conexao);
    ano.setSql("select pago, retido from calc_plrdoano (:emp, :cod, :mac)");
    for (LinhaPlr& l : linhas) {
        // Skipped rows keep the figures of an earlier run, so unmarking a worker does not clear
        // the total.
        if (!l.marcado() || l.qtdmes < 1)
            continue;
        // Long service is brought down to the highest band: 40 months with a table ending at 12
        // are treated as 12. Without this such workers would match no band.
        const int meses = std::min(l.qtdmes, maior);
        faltas.setParam("emp", empresa);
        faltas.setParam("cod", l.funcod);
        // The months counted end before the competence: 12 months at 1 December 2018 run from 1
        // December 2017 to 1 November 2018.
        faltas.setParam("ini", competencia.addMonths(-meses));
        faltas.setParam("fin", competencia.addMonths(-1));
        faltas.open();
        const Money ausencias = faltas.isEmpty() ? Money() : faltas.field("dias").asMoney();
        faltas.close();
        if (ausencias > Money())
            l.qtdfta = ausencias;
        const std::optional<FaixaPlr> faixa = faixadoplr(faixas, meses, ausencias);
        if (!faixa)
            continue;
        const Money valor = valordoplr(l.salario, faixa->plrpct);
        // The table is annual: the year's earlier payments are taxed again with this one, less what they
        // withheld, as the payroll will withhold it.
        ano.setParam("emp", empresa);
        ano.setParam("cod", l.funcod);
        ano.setParam("mac", competencia);
        ano.open();
        const Money pago = ano.field("pago").asMoney();
        const Money retido = ano.field("retido").asMoney();
        ano.close();
        const ImpostoPlr ir = impostodoplr(conexao, competencia, valor + pago);
        // Never negative: a tax of 50 on the year with 20 withheld leaves 30, with 60 withheld it
        // leaves 0.
        const Money imposto = ir.valorirf > retido ? ir.valorirf - retido : Money();
        // Set together once the tax is known. When impostodoplr throws, this row's value, tax and
        // net remain the former ones, while the rows before it already have new figures. The
        // percentage is that of the year's sum, not of this payment alone.
        l.plrpct = faixa->plrpct;
        l.total = valor;
        l.irenda = imposto;
        l.pctlirf = ir.percentual;
        l.liquido = valor - imposto;
    }
}

void lancarplr(Connection& conexao, int empregador, int empresa, const QDate& competencia,
               const QVector<LinhaPlr>& linhas) {
    Dataset item(conexao);
    // The item's name and prosal are read once and copied into each entry. The item is looked up
    // by employer, while the entries go by establishment, hence the two codes.
    item.setSql("select pronom, prosal from pro where empreg=:emp and procod=:cod ");
    item.setParam("emp", empregador);
    item.setParam("cod", 46);
    item.open();
    const QString pronom = item.field("pronom").asString();
    const int prosal = int(item.field("prosal").asInteger());
    Dataset apagar(conexao);
    apagar.setSql("delete from dig where digemp=:emp and digcod=:cod and digmac=:mac and digesp=:esp and "
                  "digpro=:pro ");
    Dataset inserir(conexao);
    inserir.setSql("insert into dig (digemp, digmac, digcod, digesp, digpro, digpcc, dignom, digcta, dignpc, digref, "
                   "diginc, dighrs, digqtd, digpct, digval, digsal) values (:emp, :mac, :cod, :esp, :pro, :pcc, :nom, "
                   ":cta, :npc, :ref, :inc, :hrs, :qtd, :pct, :val, :sal)");
    for (const LinhaPlr& l : linhas) {
        // Passed over before the delete, so entries already there for unmarked workers, or for
        // those above 82, are left alone.
        if (!l.marcado() || l.funcon > 82)
            continue;
        apagar.setParam("emp", empresa);
        apagar.setParam("cod", l.funcod);
        apagar.setParam("mac", competencia);
        apagar.setParam("esp", 1);
        apagar.setParam("pro", 46);
        apagar.exec();
        // Tested after the delete: a value that has fallen to 0 removes the earlier entry and
        // writes none. The same happens to a marked row that was never calculated.
        if (l.total <= Money())
            continue;
        inserir.setParam("emp", empresa);
        inserir.setParam("mac", competencia);
        inserir.setParam("cod", l.funcod);
        inserir.setParam("esp", 1);
        inserir.setParam("pro", 46);
        inserir.setParam("pcc", l.funpcc);
        inserir.setParam("nom", pronom);
        inserir.setParam("cta", QString());
        inserir.setParam("npc", l.centro);
        inserir.setParam("ref", QString());
        inserir.setParam("inc", 1);
        inserir.setParam("hrs", Money());
        inserir.setParam("qtd", Money());
        inserir.setParam("pct", Money());
        inserir.setParam("val", l.total);
        inserir.setParam("sal", prosal);
        inserir.exec();
    }
}

// The month is cleared first, so repeating the step does not duplicate rows, and workers no longer
// in the list disappear. An empty list just clears the month.
void gravarcalculoplr(Connection& conexao, int empresa, const QDate& competencia, const QVector<LinhaPlr>& linhas) {
    Dataset apagar(conexao);
    apagar.setSql("delete from calplr where funemp=:emp and meseano=:mac ");
    apagar.setParam("emp", empresa);
    apagar.setParam("mac", competencia);
    apagar.exec();
    Dataset inserir(conexao);
    inserir.setSql("insert into calplr (funemp, meseano, funcod, funnom, funcon, funadm, funpcc, centro, qtdmes, "
                   "qtdfta, salario, dmehpd, plrpct, total, simnao) values (:emp, :mac, :cod, :nom, :con, :adm, :pcc, "
                   ":nce, :mes, :fta, :sal, :hpd, :pct, :tot, :son) ");
    // The mark is not tested here but stored with the row in simnao. The tax and the net value are
    // not among the columns.
    for (const LinhaPlr& l : linhas) {
        inserir.setParam("emp", empresa);
        inserir.setParam("mac", competencia);
        inserir.setParam("cod", l.funcod);
        inserir.setParam("nom", l.funnom);
        inserir.setParam("con", l.funcon);
        inserir.setParam("adm", l.funadm);
        inserir.setParam("pcc", l.funpcc);
        inserir.setParam("nce", l.centro);
        inserir.setParam("mes", l.qtdmes);
        inserir.setParam("fta", l.qtdfta);
        inserir.setParam("sal", l.salario);
        inserir.setParam("hpd", l.dmehpd);
        inserir.setParam("pct", l.plrpct);
        inserir.setParam("tot", l.total);
        inserir.setParam("son", l.simounao);
        inserir.exec();
    }
}

/*
 * Reads what the GRRF screen shows and keeps each worker's choice of being in the file or left
 * out. The screen's chain is establishment, workers of a centre, items of a worker: verbasdagrrf
 * turns the current worker's dates into a month and kind, and abrirverbasdagrrf looks the items up
 * by that pair. An option written by gravaropcaogrrf shows only when the workers are read again,
 * since their query joins `fsn`. The readings leave the caller's dataset open, while the two
 * writes run inside runWrite.
 */
#include "files/statutory/grrf/grrf_reading.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

namespace {
// Items are matched by equality on `calmac`, so 17/05/2024 has to become 01/05/2024 to find its
// month. An invalid date stays invalid.
QDate primeirodia(const QDate& d) {
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}
} // namespace

void abrirempresadagrrf(Dataset& empresa, int emp) {
    empresa.setSql("select empcod, empnom, emptip, empcgc, empend, empnum, empcid, empbai, empnuf, empcep, empddd, "
                   "empfon, empema, empcnf, empsim, emppru, empfmm, empcfp, empras, empcso, emprcp, empctc, empere, "
                   "empnre, empbre, empcer, empcre, empufr, empdra, empfra, empemr, "
                   "case when vkt_len (emprcp)=14 then 1 else 2 end as tiporesp from emp where empcod=:emp");
    empresa.setParam("emp", emp);
    empresa.open();
}

void abrirfuncionariosdagrrf(Dataset& funcionarios, int emp, int plano, const QString& conta, const QDate& inicio,
                             const QDate& fim, TipoDeRescisaoGrrf tipo) {
    // Only the fixed condition is joined to the SQL text; the dates themselves go in as
    // parameters.
    QString periodo;
    switch (tipo) {
    case TipoDeRescisaoGrrf::Normal: periodo = "f.respag between :ini and :fin"; break;
    case TipoDeRescisaoGrrf::Complementar: periodo = "f.resprc between :ini and :fin"; break;
    // The parentheses keep the `or` inside the chain of `and` conditions. A worker paid on 28/03
    // with a complement on 10/05 is listed for March and again for May.
    case TipoDeRescisaoGrrf::Todas: periodo = "(f.respag between :ini and :fin or f.resprc between :ini and :fin)"; break;
    }
    // The option is the worker's of this establishment: a row kept for another one does not count.
    funcionarios.setSql(
        "select f.funemp, f.funcod, f.funnom, f.funmat, f.funcpf, f.funpis, f.funadm, f.funcat, f.functp, f.funser, "
        "f.funsex, f.funesc, f.funnct, f.funsem, f.funcbo, f.resmcr, f.resmrc, f.resprc, f.resafa, f.rescau, "
        "f.resfpd, f.resapt, f.resavp, f.resapi, f.ressfg, f.respag, f.multafgts, p.tomcad, p.tomtip as pcctip, "
        "p.tommat, case when s.opcao=0 then 'NÃO' else 'SIM' end as opcao "
        "from fun f left join pcc p on (p.pccemp=:plano and p.pcccod=f.funpcc) "
        "left join fsn s on (s.funemp=f.funemp and s.funcod=f.funcod) "
        "where f.funemp=:emp and f.ativo=1 and f.funafp=1 "
        "and ((f.rescau=1 and f.funcat<>7) or f.rescau in (6, 7, 8)) and " +
        periodo + " and f.functa starting with :cta order by f.funemp, f.funpis, f.funadm, f.funcat");
    // Both joins are left joins, so a worker with no cost centre in the plan or no row in `fsn` is
    // still listed. Without that row `s.opcao` is null, the test for 0 fails and the option reads
    // "SIM".
    funcionarios.setParam("plano", plano);
    funcionarios.setParam("emp", emp);
    funcionarios.setParam("ini", inicio);
    funcionarios.setParam("fin", fim);
    // The account is a prefix: a centre of a higher level also brings the workers of the accounts
    // below it.
    funcionarios.setParam("cta", conta);
    funcionarios.open();
}

VerbasDaGrrf verbasdagrrf(TipoDeRescisaoGrrf tipo, const QDate& resmcr, const QDate& resmrc, const QDate& resprc,
                          const QDate& inicio, const QDate& fim) {
    // Both ends of the period count, and a worker without a complementary payment date is never
    // inside it.
    const bool complementarnoperiodo = resprc.isValid() && resprc >= inicio && resprc <= fim;
    if (tipo == TipoDeRescisaoGrrf::Complementar || (tipo == TipoDeRescisaoGrrf::Todas && complementarnoperiodo))
        return {primeirodia(resmrc), 7};
    // For "TODAS" this is reached only when the complement falls outside the period; with both
    // payments inside it, kind 7 is the one shown.
    return {primeirodia(resmcr), 1};
}

void abrirverbasdagrrf(Dataset& verbas, int emp, int cod, const VerbasDaGrrf& v) {
    verbas.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=:esp "
                  "and (calpro between 4031 and 4035 or calpro between 4041 and 4045 or calpro in (5010, 5026, 9047) "
                  "or calpro between 9990 and 9998) order by calpro");
    verbas.setParam("emp", emp);
    verbas.setParam("cod", cod);
    verbas.setParam("mac", v.mes);
    verbas.setParam("esp", v.tipo);
    verbas.open();
}

void gravaropcaogrrf(Connection& conexao, int emp, const QList<int>& cods, int opcao) {
    // The whole list goes through a single runWrite call instead of one per worker.
    runWrite(conexao, [&] {
        for (const int cod : cods) {
        Dataset q(conexao);
        // Matching on establishment and worker replaces an earlier option, so a worker keeps one
        // row; a second one would repeat the worker in the join of the workers' query.
        q.setSql("update or insert into fsn (funemp, funcod, opcao) values (:emp, :cod, :opc) matching (funemp, funcod) ");
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("opc", opcao);
        q.exec();
        }
    });
}

void limparopcoesgrrf(Connection& conexao) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // There is no filter by establishment, so options marked under another one go too.
        q.setSql("delete from fsn");
        q.exec();
    });
}

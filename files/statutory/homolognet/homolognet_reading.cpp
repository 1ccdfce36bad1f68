/*
 * Holds the three queries of the HomologNet screen: establishment, workers who left in the period
 * and items of one termination. Each sets its SQL and parameters and leaves the caller's dataset
 * open, so errors and the end of the reading belong to the caller. The `resmcr` read with a worker
 * is what the items' query needs to find its month.
 */
#include "files/statutory/homolognet/homolognet_reading.h"

#include "frame/data/dataset.h"

void abrirempresadohomolognet(Dataset& empresa, int emp) {
    empresa.setSql("select empreg, empcod, empnom, emptip, empcgc, empend, empnum, empcid, empbai, empnuf, empcep, "
                   "empddd, empfon, empema, empcnf, empsim, empsin, emppru, empfmm, empcfp, empras, empcpl "
                   "from emp where empcod=:emp");
    empresa.setParam("emp", emp);
    empresa.open();
}

void abrirfuncionariosdohomolognet(Dataset& funcionarios, int emp, int plano, const QString& conta, const QDate& inicio,
                                   const QDate& fim) {
    funcionarios.setSql(
        "select f.funadm, f.funbai, f.funcat, f.funcbo, f.funcep, f.funcid, f.funcpf, f.funcod, f.functp, f.funend, "
        "f.funest, f.funex1, f.funex2, f.funmae, f.funnct, f.funnum, f.funnom, f.funpag, f.funpen, f.funpis, "
        "f.funsal, f.funsem, f.funser, f.funsin, f.funtur, f.funufc, f.funvim, f.resafa, f.resavp, f.resapt, "
        "f.rescau, f.resmcr, f.respag, p.tomcad, p.tomtip, p.tommat, f.funmat, f.funcpm "
        "from fun f left join pcc p on (p.pccemp=:plano and p.pcccod=f.funpcc) "
        "where f.funemp=:emp and f.ativo=1 and f.funafp=1 and f.funtfu in (0, 2, 7) "
        "and f.resafa between :ini and :fin and f.functa starting with :cta "
        "order by f.funemp, f.funpis, f.funadm, f.funcat");
    // The plan and the establishment are separate parameters because the cost centres may belong
    // to another code than the workers. The left join keeps a worker whose centre is not in that
    // plan, with the `tom` columns null.
    funcionarios.setParam("plano", plano);
    funcionarios.setParam("emp", emp);
    funcionarios.setParam("ini", inicio);
    funcionarios.setParam("fin", fim);
    funcionarios.setParam("cta", conta);
    funcionarios.open();
}

void abrirverbasdarescisao(Dataset& verbas, int emp, int cod, const QDate& resmcr) {
    verbas.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calesp=1 order by calpro");
    verbas.setParam("emp", emp);
    verbas.setParam("cod", cod);
    // The comparison with `calmac` is exact, so 17/05/2024 is sent as 01/05/2024; an invalid date
    // is passed on as invalid.
    verbas.setParam("mac", resmcr.isValid() ? QDate(resmcr.year(), resmcr.month(), 1) : QDate());
    verbas.open();
}

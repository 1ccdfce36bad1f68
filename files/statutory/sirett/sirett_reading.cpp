/*
 * Reads the temporary-work contracts of a month, already coded by the SQL, and turns the selection
 * of one contract over. The reading leaves the caller's dataset open on the result; the writing
 * uses a dataset of its own inside a write transaction. The two meet in dct.dctson, which the
 * query shows as simnao, so the caller must read again after a write to see it.
 */
#include "files/statutory/sirett/sirett_reading.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"

void abrircontratosdosirett(Dataset& contratos, int emp, int plano, const QDate& mes, int opcao) {
    // Used twice, with d.dcthlc for the contract and d.dcthlcp for its extension. A code other
    // than 0 or 1 gives null, which the coalesce around it turns into an empty text.
    const QString hipotese = "case %1 when 0 then 'Acrescimo de Servicos' when 1 then 'Substituicao de Pessoal' end";
    // The left joins keep a contract whose worker, client or workplace row is missing, with those
    // columns null. The workplace is the pccend row whose pccseq equals dctedt. The codings shift
    // the stored values: funcor 2 gives raca '4', 5 gives '9' and an unlisted one '2'. Any option
    // other than 1 filters by the start date.
    contratos.setSql(
        "select d.*, f.funnom, f.funmat, f.funpis, f.funnct, f.funadm, f.funesc, f.funcpf, f.functp, f.funser, "
        "f.funufc, f.funnac, f.funsal, f.funsem, f.funsex, f.fundef, f.funcor, "
        "p.pccnom, p.tommat, p.tomcnf, p.tomcep, p.tomend, p.tomnum, p.tomcpl, p.tombai, p.tomcid, p.tomest, "
        "p.tomddd, p.tomfon, p.tomram, p.tomddd2, p.tomfon2, p.tomram2, "
        "e.tomcep as etomcep, e.tomend as etomend, e.tomnum as etomnum, e.tomcpl as etomcpl, e.tombai as etombai, "
        "e.tomcid as etomcid, e.tomest as etomest, e.tomddd as etomddd, e.tomfon as etomfon, e.tomram as etomram, "
        "e.tomddd2 as etomddd2, e.tomfon2 as etomfon2, e.tomram2 as etomram2, "
        "cast(trim(case when d.dctini is null then '' else case d.dcttic when 0 then 'Locais Sem Filiais' "
        "when 1 then 'Estudo de Mercado' when 2 then 'Contratacao Superior 3 Meses' "
        "when 3 then 'Prorrogacao de Contrato' else '' end end) as varchar(30)) as tipocontrato, "
        "cast(trim(case when d.dctini is null then '' else coalesce(" + hipotese.arg("d.dcthlc") +
        ", '') end) as varchar(30)) as hipotese, "
        "cast(trim(case when d.dctinip is null then '' else coalesce(" + hipotese.arg("d.dcthlcp") +
        ", '') end) as varchar(30)) as hipoteseprorroga, "
        "cast(case when f.funsex=0 then '1' else '2' end as varchar(1)) as sexo, "
        "cast(case when f.fundef=0 then '1' else '2' end as varchar(1)) as deficiencia, "
        "cast(case when f.fundef>0 then f.fundef else 1 end as varchar(5)) as tipodeficiencia, "
        "cast(case f.funcor when 0 then '1' when 1 then '2' when 2 then '4' when 3 then '5' when 4 then '6' "
        "when 5 then '9' else '2' end as varchar(1)) as raca, "
        "cast(case when d.dctedt=0 then '2' else '1' end as varchar(1)) as diferente, "
        "case when d.dctson=0 then 'NÃO' else 'SIM' end as simnao "
        "from dct d left join pccend e on (e.pccemp=:plano and e.pcccod=d.dctpcc and e.pccseq=d.dctedt) "
        "left join fun f on (f.funemp=d.dctemp and f.funcod=d.dctcod) "
        "left join pcc p on (p.pccemp=:plano and p.pcccod=d.dctpcc) "
        "where d.dctemp=:emp and " +
        QString(opcao == 1 ? "d.dctfinp" : "d.dctini") + " between :ini and :fin order by f.funnom");
    contratos.setParam("plano", plano);
    contratos.setParam("emp", emp);
    // The day of mes does not matter: 15/02/2024 gives 01/02 to 29/02, both ends included.
    contratos.setParam("ini", QDate(mes.year(), mes.month(), 1));
    contratos.setParam("fin", QDate(mes.year(), mes.month(), mes.daysInMonth()));
    contratos.open();
}

void selecionarcontratosirett(Connection& conexao, int emp, int cod, int seq) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // A null dctson becomes 0, in step with the query, which shows null as SIM.
        q.setSql("update dct set dctson=case when dctson=0 then 1 else 0 end "
                 "where dctemp=:emp and dctcod=:cod and dctseq=:seq");
        q.setParam("emp", emp);
        q.setParam("cod", cod);
        q.setParam("seq", seq);
        q.exec();
    });
}

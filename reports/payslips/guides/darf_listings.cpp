#include "reports/payslips/guides/darf_listings.h"

#include "frame/data/dataset.h"
#include "frame/routines/date_routines.h"
#include "reports/payroll/analytic/payroll_sheet.h"

// Adds one amount to the bucket of its kind. A kind outside the cases changes nothing: kinds 1 and
// 9 with 100 and 50 give folha 150, while a kind 7 leaves the total as it was.
void SubtotaisDoIrf::somar(int imposto, Money virf) {
    switch (imposto) {
    case 1:
    case 9:
        folha += virf;
        break;
    case 2:
        autonomos += virf;
        break;
    case 3:
        adiantamento += virf;
        break;
    case 4:
        ferias += virf;
        break;
    case 5:
        rescisao += virf;
        break;
    case 6:
        decimo += virf;
        break;
    default:
        break;
    }
}

SubtotaisDoIrf& SubtotaisDoIrf::operator+=(const SubtotaisDoIrf& o) {
    folha += o.folha;
    autonomos += o.autonomos;
    adiantamento += o.adiantamento;
    ferias += o.ferias;
    rescisao += o.rescisao;
    decimo += o.decimo;
    return *this;
}

namespace {

QString v10(Money m) { return valorn(m, 10); }

// Column 0 holds the amount in every line. The closing figure is computed from the six buckets by
// total(), so it cannot drift from the lines above it.
void subtotais(QList<LinhaDoRelatorio>& l, const SubtotaisDoIrf& s, const QString& total) {
    l << linhadorelatorio("S", QString());
    l << linhadorelatorio("D", "FOLHA DE PAGAMENTO + PLR", {{0, v10(s.folha)}});
    l << linhadorelatorio("D", "AUTONOMOS/TRANSPORTADORES", {{0, v10(s.autonomos)}});
    l << linhadorelatorio("D", "ADIANTAMENTO QUINZENAL", {{0, v10(s.adiantamento)}});
    l << linhadorelatorio("D", "FÉRIAS", {{0, v10(s.ferias)}});
    l << linhadorelatorio("D", "RESCISÃO DE CONTRATO/COMPLEMENTAR", {{0, v10(s.rescisao)}});
    l << linhadorelatorio("D", "13º SALÁRIO", {{0, v10(s.decimo)}});
    l << linhadorelatorio("T", total, {{0, v10(s.total())}});
}

} // namespace

QList<LinhaDoRelatorio> linhasdomodeloi(const QList<LinhaDoModeloI>& linhas, int nivel) {
    QList<LinhaDoRelatorio> l;
    SubtotaisDoIrf geral;
    // The header has no increment because the inner loop advances i. It runs at least once per
    // centre, since the row that set centro matches itself, and so the outer loop ends. Rows of
    // one centre must be adjacent; a centre that came back later would print as a second group.
    for (qsizetype i = 0; i < linhas.size();) {
        const int centro = linhas[i].pcccod;
        const bool novapagina = !l.isEmpty();
        if (nivel > 0) l << linhadorelatorio("C", linhas[i].centro);
        l << linhadorelatorio("H", "Colaborador", {{0, "VALOR IRF"}, {1, "TIPO"}});
        // The page break belongs to the first line of the group: the centre's name when there is
        // one, else the column titles. With nivel 1 and 10 lines before, the name is at index 10,
        // the titles at 11, and 12 - 2 gives 10. The first group gets no break, as the list was
        // still empty.
        l[l.size() - (nivel > 0 ? 2 : 1)].novapagina = novapagina;
        SubtotaisDoIrf s;
        for (; i < linhas.size() && linhas[i].pcccod == centro; ++i) {
            const LinhaDoModeloI& w = linhas[i];
            l << linhadorelatorio("D", w.nome.left(35), {{0, v10(w.virf)}, {1, "  " + w.tipo}});
            s.somar(w.imposto, w.virf);
        }
        // A centre whose rows are of kinds that somar ignores, or whose amounts cancel out, prints
        // its workers without subtotals. It still goes into geral below.
        if (s.total() != Money()) subtotais(l, s, "TOTAL");
        geral += s;
    }
    // No rows means an empty list, not a page of zeros. Unlike a centre's subtotals, the general
    // ones print even when they add up to zero.
    if (nivel > 0 && !l.isEmpty()) {
        l << linhadorelatorio("C", "TOTAL GERAL");
        l.last().novapagina = true;
        subtotais(l, geral, "TOTAL GERAL");
    }
    return l;
}

// Each worker falls into one case. A: left before the period and is paid within it, so the items
// come from the leaving month but the row carries the payment month; leaving in March and paid in
// May, the May listing reads March and shows May. B: resprc is within the period, and only calesp
// 7 of that month counts. C: the rest, with the items of the period itself. A null date makes its
// comparison unknown, which counts as not met, so the worker falls through to the next case.
QString sqlconferenciamodeloii() {
    // Vacation tax (irf503) is looked up by the payment date in fergozo and read from the month of
    // cfrmic, in case C only. dif503 is the excess of item 5003 in calesp 1 over calesp 3, when
    // both are positive: 150 against 100 gives 50, 150 against 0 gives 0. The t variables run over
    // all workers and leave in the last suspend, so the result has a closing row even when no
    // worker matched; a worker without matching items gives no row.
    return R"(execute block (imeseano date = :imeseano, fmeseano date = :fmeseano, emp_cg1 varchar(8) = :emp_cg1)
returns (cal_mac date, fun_nom varchar(50), fun_cpf varchar(11), irf502 numeric(10,2), irf503 numeric(10,2),
         irf521 numeric(10,2), irf522 numeric(10,2), irf523 numeric(10,2), dif503 numeric(10,2),
         totfun numeric(10,2), mes_pag date, mes_prc date, res_pag date, res_prc date, mes_afa date,
         irmt503 numeric(10,2), irft503 numeric(10,2))
as
declare emp_cod integer;
declare fun_cod integer;
declare res_afa date;
declare fim_mes date;
declare tirf502 numeric(10,2) = 0;
declare tirf503 numeric(10,2) = 0;
declare tirf521 numeric(10,2) = 0;
declare tirf522 numeric(10,2) = 0;
declare tirf523 numeric(10,2) = 0;
declare tdif503 numeric(10,2) = 0;
declare ttotalg numeric(10,2) = 0;
declare caso char(1);
begin
  for select empcod from emp where empreg>0 and empcg1=:emp_cg1 and empafp=1 and empgam=1 into :emp_cod do
  begin
    for select distinct funcod, funnom, funcpf, respag, resprc, resafa from fun
        where funemp=:emp_cod and ativo=1 and (funtfu<>4 and funtfu<>5 and funtfu<>6)
        order by funnom
        into :fun_cod, :fun_nom, :fun_cpf, :res_pag, :res_prc, :res_afa do
    begin
      totfun = 0;
      mes_afa = iif(res_afa is null, null, vkt_monthstart(vkt_year(res_afa), vkt_month(res_afa)));
      mes_pag = iif(res_pag is null, null, vkt_monthstart(vkt_year(res_pag), vkt_month(res_pag)));
      mes_prc = iif(res_prc is null, null, vkt_monthstart(vkt_year(res_prc), vkt_month(res_prc)));
      irf502 = 0; irf503 = 0; irf521 = 0; irf522 = 0; irf523 = 0; dif503 = 0; irmt503 = 0; irft503 = 0;
      if (mes_afa < imeseano and mes_pag between imeseano and fmeseano) then caso = 'A';
      else if (mes_prc between imeseano and fmeseano) then caso = 'B';
      else caso = 'C';
      if (caso = 'B') then
      begin
        for select coalesce(sum(iif(calpro=5002, calval, 0)), 0), coalesce(sum(iif(calpro=5022, calval, 0)), 0),
                   coalesce(sum(iif(calpro=5023, calval, 0)), 0)
            from cal where calemp=:emp_cod and calcod=:fun_cod and calmac=:mes_prc and calesp=7
              and calpro in (5002, 5022, 5023)
            group by calmac
            into :irf502, :irf522, :irf523 do
        begin
          cal_mac = mes_prc;
          tirf502 = tirf502 + irf502; tirf522 = tirf522 + irf522; tirf523 = tirf523 + irf523;
          totfun = irf502 + irf522 + irf523;
          ttotalg = ttotalg + totfun;
          suspend;
        end
      end
      else
      begin
        for select calmac,
                   coalesce(sum(iif(calpro=5002 and calesp=1, calval, 0)), 0),
                   coalesce(sum(iif(calpro=5003 and calesp=1, calval, 0)), 0),
                   coalesce(sum(iif(calpro=5003 and calesp=3, calval, 0)), 0),
                   coalesce(sum(iif(calpro=5021 and calesp=2, calval, 0)), 0),
                   coalesce(sum(iif(calpro=5022 and (calesp=1 or (:caso = 'C' and calesp=6)), calval, 0)), 0),
                   coalesce(sum(iif(calpro=5023 and calesp=1, calval, 0)), 0)
            from cal where calemp=:emp_cod and calcod=:fun_cod
              and ((:caso = 'A' and calmac=:mes_afa and calesp in (1, 2, 3))
                or (:caso = 'C' and calmac between :imeseano and :fmeseano and calesp in (1, 2, 3, 6)))
            group by calmac
            into :cal_mac, :irf502, :irmt503, :irft503, :irf521, :irf522, :irf523 do
        begin
          totfun = 0;
          irf503 = 0;
          if (caso = 'A') then cal_mac = mes_pag;
          else
          begin
            fim_mes = vkt_monthend(vkt_year(cal_mac), vkt_month(cal_mac));
            select coalesce(sum(c.calval), 0) from fergozo g
              join cal c on c.calemp=g.feremp and c.calcod=g.fercod and c.calesp=3 and c.calpro=5003
                        and c.calmac=vkt_monthstart(vkt_year(g.cfrmic), vkt_month(g.cfrmic))
              where g.feremp=:emp_cod and g.fercod=:fun_cod and g.cfrpag between :cal_mac and :fim_mes
              into :irf503;
            if (irf503 > 0) then
            begin
              tirf503 = tirf503 + irf503;
              totfun = totfun + irf503;
              ttotalg = ttotalg + irf503;
            end
            else irf503 = 0;
          end
          dif503 = iif(irmt503 > 0 and irft503 > 0 and irmt503 > irft503, irmt503 - irft503, 0);
          tirf502 = tirf502 + irf502; tirf521 = tirf521 + irf521; tirf522 = tirf522 + irf522;
          tirf523 = tirf523 + irf523; tdif503 = tdif503 + dif503;
          totfun = totfun + irf502 + irf521 + irf522 + irf523 + dif503;
          ttotalg = ttotalg + irf502 + irf521 + irf522 + irf523 + dif503;
          suspend;
        end
      end
    end
  end
  cal_mac = null; fun_nom = 'Totalização'; fun_cpf = ''; mes_pag = null; mes_prc = null; res_pag = null;
  res_prc = null; mes_afa = null; irmt503 = 0; irft503 = 0;
  irf502 = tirf502; irf503 = tirf503; irf521 = tirf521; irf522 = tirf522; irf523 = tirf523; dif503 = tdif503;
  totfun = ttotalg;
  suspend;
end)";
}

// Closing and clearing first lets the same dataset be opened again for another month. Any day of
// the month will do as mes, because both bounds are derived from it.
void abrirconferenciamodeloii(Dataset& q, const QDate& mes, const QString& cg1) {
    q.close();
    q.clearParams();
    q.setSql(sqlconferenciamodeloii());
    q.setParam("imeseano", primeirodiadomes(mes));
    q.setParam("fmeseano", ultimodiadomes(mes));
    q.setParam("emp_cg1", cg1);
    q.open();
}

// The first title stands over the name and the other seven over value columns 0 to 6 of
// linhasdomodeloii, so a change of order has to be made in both.
QStringList titulosdomodeloii() {
    return {"FUNCIONÁRIO", "MENSAL", "FERIAS", "DIF. FÉRIAS", " QUINZENAL", "13º SALÁRIO", "FÉR. INDEN.", "TOTAL"};
}

QList<LinhaDoRelatorio> linhasdomodeloii(Dataset& q) {
    QList<LinhaDoRelatorio> l;
    const auto f = [&](const char* c) { return q.field(c).asMoney().format(",0.00"); };
    for (q.first(); !q.eof(); q.next()) {
        // The name is compared with the literal that the block assigns to its closing row, so both
        // texts must change together. The null month is tested as well, so a worker's name alone
        // cannot turn a row into a total.
        const bool total = q.field("cal_mac").isNull() && q.field("fun_nom").asString() == "Totalização";
        if (total) l << linhadorelatorio("S", QString());
        l << linhadorelatorio(total ? "T" : "D", q.field("fun_nom").asString(),
                              {{0, f("irf502")},
                               {1, f("irf503")},
                               {2, f("dif503")},
                               {3, f("irf521")},
                               {4, f("irf522")},
                               {5, f("irf523")},
                               {6, f("totfun")}});
    }
    // Leaves the dataset on its first row again, as the loop ran it to the end.
    q.first();
    return l;
}

/*
 * Has the database compute workers' averages and brings the stored rows back for a grid or report.
 * chamadasdasmedias turns the current worker row into a list of procedure calls, atualizarmedias
 * runs them in one write and reopens the result, and montarrelatoriomedias repeats that per worker
 * and adds up the sums. Showing averages therefore also writes to the database, and the worker
 * dataset must stand on a row when they are refreshed.
 */
#include "controls/other/averages_control.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/date_routines.h"

// A centre is listed when at least one matching worker's functa begins with its pcccta, so a
// shorter account takes in the workers of the longer ones below it: pcccta "12" matches functa
// "1203".
QString sqlmedias::centros() {
    return "select pccemp, pcccod, pccnom, pcccta from pcc p where p.pccemp=:pcc and p.pccniv=:niv and (exists "
           "(select f.funemp from fun f where f.funemp=:emp and f.ativo=1 and f.funadm<=:adm and funtfu in (0, 7, "
           "8) and f.functa starting with p.pcccta and (f.funcon<>8 and f.funcon<=89))) order by p.pccnom";
}

// The left join keeps workers with no row in sin; their sincom comes back null, which
// chamadasdasmedias passes on as mme 0.
QString sqlmedias::funcionarios() {
    return "select f.funemp, f.funcod, f.funnom, f.funmat, f.funcao, f.centro, f.funsal, f.funpag, f.funadm, "
           "f.funftr, s.sincom from fun f left join sin s on (s.sinemp=f.funemp and s.sincod=f.funsin) where "
           "f.funemp=:emp and f.ativo=1 and f.funcon<=89 and f.funtfu in (0, 7, 8) and f.functa starting with "
           ":cta order by f.funnom";
}

QString sqlmedias::periodos() {
    return "select feripa, ferfpa from fer where feremp=:emp and fercod=:cod and fersta=0";
}

QString sqlmedias::calcular() {
    return "execute procedure mediamensal (:emp, :cod, :mac, :adm, :mme, :ftr, :prv, :sph, :ini, :fin, :esp, :exc)";
}

// funesp 1 and 2 get their printed names; with no else branch, another code would leave origem
// null. The rows of funesp 1 come before those of 2, each group by start date.
QString sqlmedias::medias() {
    return "select horas, valor, repete, total, inicio, final, divisor, case funesp when 1 then 'FÉRIAS' when 2 "
           "then '13º SALÁRIO' end as origem from mme where funemp=:emp and funcod=:cod and funmac=:mac order by "
           "funemp, funcod, funmac, funesp, inicio";
}

// plano picks the cost-centre plan and empresa the workers, two separate keys. For a June
// competence the admission limit is 30 June, so a worker admitted on the 20th still counts.
void abrircentrosdasmedias(Dataset& centro, int plano, int empresa, const QDate& competencia, int nivel) {
    centro.close();
    centro.clearParams();
    centro.setSql(sqlmedias::centros());
    centro.setParam("pcc", plano);
    centro.setParam("emp", empresa);
    centro.setParam("adm", ultimodiadomes(competencia));
    centro.setParam("niv", nivel);
    centro.open();
}

void abrirfuncionariosdasmedias(Dataset& funcionarios, int empresa, const QString& pcccta) {
    funcionarios.close();
    funcionarios.clearParams();
    funcionarios.setSql(sqlmedias::funcionarios());
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("cta", pcccta);
    funcionarios.open();
}

// A monthly 1500.00 gives 1500 / 220 = 6.81818..., returned as 6.8182. With funpag not 0 the
// 1500.00 is already hourly and is only rounded to four decimals.
Money salariohora(Money funsal, int funpag) {
    if (funpag != 0) return funsal.rounded(4, Rounding::HalfEven);
    return funsal.div(Money::fromInt(220), Rounding::HalfEven, 4);
}

QList<ChamadaDaMedia> chamadasdasmedias(const Dataset& f, int empresa, const QDate& competencia) {
    ChamadaDaMedia base;
    base.emp = empresa;
    base.cod = int(f.field("funcod").asInteger());
    base.mac = competencia;
    base.adm = f.field("funadm").asDate();
    base.mme = int(f.field("sincom").asInteger()); // null (no union) reads 0
    base.ftr = int(f.field("funftr").asInteger());
    base.prv = 0;
    base.sph = salariohora(f.field("funsal").asMoney(), int(f.field("funpag").asInteger()));

    QList<ChamadaDaMedia> chamadas;
    Dataset periodos(dm->zco);
    periodos.setSql(sqlmedias::periodos());
    periodos.setParam("emp", empresa);
    periodos.setParam("cod", base.cod);
    periodos.open();
    int n = 0;
    for (periodos.first(); !periodos.eof(); periodos.next()) {
        ChamadaDaMedia c = base;
        c.ini = periodos.field("feripa").asDate();
        c.fin = periodos.field("ferfpa").asDate();
        c.esp = 1;
        c.exc = ++n;
        chamadas << c;
    }
    // Added outside the loop, so a worker with no open period still gets this call and the list is
    // never returned empty.
    ChamadaDaMedia decimo = base;
    decimo.ini = competencia;
    decimo.fin = competencia;
    decimo.esp = 2;
    decimo.exc = 1;
    chamadas << decimo;
    return chamadas;
}

void atualizarmedias(const Dataset& funcionarios, Dataset& medias, int empresa, const QDate& competencia) {
    // Closed before the write and opened only after it: when runWrite throws, medias stays closed
    // instead of showing rows from before the failed calculation.
    medias.close();
    runWrite(dm->zco, [&] {
        for (const ChamadaDaMedia& c : chamadasdasmedias(funcionarios, empresa, competencia)) {
            Dataset q(dm->zco);
            q.setSql(sqlmedias::calcular());
            q.setParam("emp", c.emp);
            q.setParam("cod", c.cod);
            q.setParam("mac", c.mac);
            q.setParam("adm", c.adm);
            q.setParam("mme", c.mme);
            q.setParam("ftr", c.ftr);
            q.setParam("prv", c.prv);
            q.setParam("sph", c.sph);
            q.setParam("ini", c.ini);
            q.setParam("fin", c.fin);
            q.setParam("esp", c.esp);
            q.setParam("exc", c.exc);
            q.exec();
        }
    });
    medias.clearParams();
    medias.setSql(sqlmedias::medias());
    medias.setParam("emp", empresa);
    medias.setParam("cod", int(funcionarios.field("funcod").asInteger()));
    medias.setParam("mac", competencia);
    medias.open();
    for (const char* c : {"horas", "valor", "repete", "total"})
        medias.setDisplayFormat(c, ",0.00");
}

// Each worker is refreshed in a write of its own, so a failure part way loses the report but keeps
// the averages already committed for earlier workers. medias belongs to the caller and is left on
// the last worker read, so the caller has to reopen it for its own row.
QList<CentroDasMedias> montarrelatoriomedias(Dataset& centro, Dataset& funcionarios, Dataset& medias,
                                             EscopoDasMedias escopo, int empresa, const QDate& competencia) {
    QList<CentroDasMedias> r;
    if (!centro.isOpen() || centro.isEmpty()) return r;
    // Declared outside the centre loop and not reset, because each centre carries the running
    // total: if the first centre sums to 100.00 and the second to 50.00, their totals read 100.00
    // and 150.00.
    Money horas, valor, repete, total;
    const int primeiro = escopo == EscopoDasMedias::Todos ? 0 : centro.row();
    const int ultimo = escopo == EscopoDasMedias::Todos ? centro.recordCount() - 1 : centro.row();
    const int funcionarioatual = funcionarios.isOpen() ? funcionarios.row() : -1;
    for (int c = primeiro; c <= ultimo; ++c) {
        CentroDasMedias cm;
        // Reading by row number leaves the current row of centro where the user put it.
        cm.pccnom = Field(&centro, centro.columnIndex("pccnom"), c).asString();
        // A separate list, so the walk does not move funcionarios, whose current row is still
        // needed below to recognise the selected worker.
        Dataset trabalhadores(dm->zco);
        if (escopo == EscopoDasMedias::FuncionarioSelecionado && funcionarioatual < 0) continue;
        abrirfuncionariosdasmedias(trabalhadores, empresa, Field(&centro, centro.columnIndex("pcccta"), c).asString());
        for (trabalhadores.first(); !trabalhadores.eof(); trabalhadores.next()) {
            if (escopo == EscopoDasMedias::FuncionarioSelecionado &&
                trabalhadores.field("funcod").asInteger() != funcionarios.field("funcod").asInteger())
                continue;
            FuncionarioDasMedias fm;
            fm.funnom = trabalhadores.field("funnom").asString();
            atualizarmedias(trabalhadores, medias, empresa, competencia);
            for (medias.first(); !medias.eof(); medias.next()) {
                LinhaDaMedia l;
                l.origem = medias.field("origem").asString().trimmed();
                l.inicio = medias.field("inicio").asDate();
                l.final = medias.field("final").asDate();
                l.divisor = int(medias.field("divisor").asInteger());
                l.horas = medias.field("horas").asMoney();
                l.valor = medias.field("valor").asMoney();
                l.repete = medias.field("repete").asMoney();
                l.total = medias.field("total").asMoney();
                fm.horas += l.horas;
                fm.valor += l.valor;
                fm.repete += l.repete;
                fm.total += l.total;
                fm.linhas << l;
            }
            horas += fm.horas;
            valor += fm.valor;
            repete += fm.repete;
            total += fm.total;
            cm.funcionarios << fm;
        }
        cm.horas = horas;
        cm.valor = valor;
        cm.repete = repete;
        cm.total = total;
        r << cm;
    }
    return r;
}

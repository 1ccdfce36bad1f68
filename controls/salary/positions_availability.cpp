/*
 * Holds the queries that set planned against occupied positions, and the writes that maintain the
 * plan. The plan lives in two places: tcc has a quantity for each position of a cost centre, while
 * car has one for each position of the employer. Occupation is not stored with either; it is
 * counted from dme when a query runs. The writes open their own transaction, except
 * inserirtodososcargos, which relies on its caller for that.
 */
#include "controls/salary/positions_availability.h"

#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/number_routines.h"

// The conditions on dme stand in the join and not in the where, so a position nobody holds still
// gives a row. Its d.funcar is null, which count skips, giving 0. With tccqtd 5 and 3 workers
// found, qtde is 3 and saldo is 3 - 5 = -2.
QString sqlcargosdocentro() {
    return "select t.tcccar, t.tccdsc, t.tccqtd, coalesce (count (d.funcar), 0) as qtde, "
           "coalesce (count (d.funcar) - t.tccqtd, 0) as saldo "
           "from tcc t left join dme d on (d.dmeemp=:emp and d.dmemac=:mac and d.funpcc=:pcc and "
           "d.funcon<=83 and d.funtfu in (0, 7, 8) and d.funafp=1 and d.funcar=t.tcccar) where t.tccemp=:emp "
           "and t.tcccod=:pcc group by t.tcccar, t.tccdsc, t.tccqtd order by t.tccdsc ";
}

// There is no condition on the cost centre, so workers in the same position are counted together
// wherever they are. Positions come from the employer, workers from the one establishment in :emp.
QString sqlcargosnormal() {
    return "select c.carcod, c.carnom, c.carqcd, count (d.funcar) as qtde, count (d.funcar) - c.carqcd as saldo "
           "from car c left join dme d on (d.dmeemp=:emp and d.dmemac=:mac and d.funcon<=83 and "
           "d.funtfu in (0, 7, 8) and d.funafp=1 and d.funcar=c.carcod) where c.empreg=:empreg "
           "group by c.carcod, c.carnom, c.carqcd order by c.carnom ";
}

void inserircargonocentro(Connection& conexao, int empresa, int centro, const QString& conta,
                          const QString& nome, int cargo, const QString& descricao) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        // The lookup shares the transaction with the insert it decides on.
        q.setSql("select tcccar from tcc where tccemp=:emp and tcccod=:cod and tcccar=:car ");
        q.setParam("emp", empresa);
        q.setParam("cod", centro);
        q.setParam("car", cargo);
        q.open();
        // Leaves only the lambda: a position already there keeps its quantity and runWrite
        // finishes with nothing written.
        if (!q.isEmpty()) return;
        Dataset i(conexao);
        i.setSql("insert into tcc (tccemp, tcccod, tcccta, tccnom, tcccar, tccdsc, tccqtd) "
                 "values (:emp, :cod, :cta, :nom, :car, :dsc, :qtd) ");
        i.setParam("emp", empresa);
        i.setParam("cod", centro);
        i.setParam("cta", conta);
        i.setParam("nom", nome);
        i.setParam("car", cargo);
        i.setParam("dsc", descricao);
        // Until a quantity is entered, saldo equals the number of workers in the position.
        i.setParam("qtd", 0);
        i.exec();
    });
}

// The "not exists" makes it repeatable: a second run adds nothing and quantities already entered
// stay. carcod and carnom are copied into tcc, so a later change of name in car does not reach
// these rows.
void inserirtodososcargos(Connection& conexao, int empresa, int empregador, int centro, const QString& conta,
                          const QString& nome) {
    Dataset i(conexao);
    i.setSql("insert into tcc (tccemp, tcccod, tcccta, tccnom, tcccar, tccdsc, tccqtd) "
             "select :emp, :cod, :cta, :nom, c.carcod, c.carnom, 0 from car c where c.empreg=:empreg "
             "and not exists (select 1 from tcc t where t.tccemp=:emp and t.tcccod=:cod and t.tcccar=c.carcod)");
    i.setParam("emp", empresa);
    i.setParam("empreg", empregador);
    i.setParam("cod", centro);
    i.setParam("cta", conta);
    i.setParam("nom", nome);
    i.exec();
}

void inserircargosparatodososcentros(Connection& conexao, int empresa, int empregador, Dataset& centros) {
    runWrite(conexao, [&] {
        for (int i = 0; i < centros.recordCount(); ++i) {
            // Moves the current row of the caller's dataset and leaves it on the last centre; a
            // caller showing that dataset must put the row back.
            centros.setRow(i);
            inserirtodososcargos(conexao, empresa, empregador, int(centros.field("pcccod").asInteger()),
                                 centros.field("pcccta").asString(), centros.field("pccnom").asString());
        }
    });
}

void excluircargosdocentro(Connection& conexao, int empresa, int centro, int cargo) {
    runWrite(conexao, [&] {
        Dataset d(conexao);
        // The centre is tested first, so with centro 0 a positive cargo is ignored and the whole
        // establishment is cleared.
        if (centro <= 0)
            d.setSql("delete from tcc where tccemp=:emp ");
        else if (cargo > 0)
            d.setSql("delete from tcc where tccemp=:emp and tcccod=:cod and tcccar=:car ");
        else
            d.setSql("delete from tcc where tccemp=:emp and tcccod=:cod  ");
        d.setParam("emp", empresa);
        // The parameters are bound under the same conditions that chose the statement, since :cod
        // and :car are absent from the shorter ones.
        if (centro > 0) d.setParam("cod", centro);
        if (centro > 0 && cargo > 0) d.setParam("car", cargo);
        d.exec();
    });
}

void gravarquantidadecargo(Connection& conexao, int empresa, int empregador, int centro, int cargo, int quantidade) {
    runWrite(conexao, [&] {
        Dataset u(conexao);
        if (centro > 0) {
            u.setSql("update tcc set tccqtd=:qtd where tccemp=:emp and tcccod=:cod and tcccar=:car ");
            u.setParam("emp", empresa);
            u.setParam("cod", centro);
            u.setParam("car", cargo);
        } else {
            // The names shift meaning here: :emp takes the employer and :cod the position, whereas
            // in the tcc statement they are the establishment and the centre.
            u.setSql("update car set carqcd=:qtd where empreg=:emp and carcod=:cod ");
            u.setParam("emp", empregador);
            u.setParam("cod", cargo);
        }
        u.setParam("qtd", quantidade);
        u.exec();
    });
}

QString TotaisCargos::texto(qint64 valor) const {
    return numerocomzeros(4, 0, valor);
}

// The cost-centre transfer and the positions availability on a real database.
#include "controls/salary/cost_centre_transfer.h"
#include "controls/salary/positions_availability.h"

#include "frame/data/dataset.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

// Two cost centres of employer 3 and six workers of company 21, chosen so that some meet the rule
// for moving and others miss it by one value. The centres differ in tomtip, 0 and 1, which makes
// the value copied to a moved worker visible.
class CostCentreTransfer : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 2, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 11, '1.02', 'FABRICA', 2, 1)");
        // Who moves: condition up to 80 and kinds 0, 7, 8 of the origin centre.
        const struct {
            // Worker 2 sits on the limit at condition 80 and worker 3 just past it at 81. Worker 4
            // is held back by kind 1, and worker 5 is already in the destination.
            int cod, funcon, funtfu, funpcc;
        } trabalhadores[] = {{1, 0, 0, 10}, {2, 80, 7, 10}, {3, 81, 0, 10}, {4, 0, 1, 10}, {5, 0, 8, 11}, {6, 0, 8, 10}};
        for (const auto& t : trabalhadores) {
            Worker(21, t.cod).employer(3).insert(db);
            // The centre name starts as 'X' for everyone, so a worker that was not moved can be
            // recognised by it.
            db.exec(QString("update fun set funcon=%1, funtfu=%2, funpcc=%3, centro='X' where funemp=21 and funcod=%4")
                        .arg(t.funcon)
                        .arg(t.funtfu)
                        .arg(t.funpcc)
                        .arg(t.cod));
        }
    }
};

TEST_F(CostCentreTransfer, TheChecksComeInOrderAndTheReasonNeedsEightCharactersOnceTrimmed) {
    // "  123456  " is ten characters long but six once trimmed, so it is refused; "12345678" has
    // exactly eight and passes with an empty message.
    const struct {
        int origem, destino;
        const char* motivo;
        const char* mensagem;
    } casos[] = {
        {0, 11, "REORGANIZACAO", "Informe o Centro de Custos de Origem"},
        {10, 0, "REORGANIZACAO", "Informe o Centro de Custos de Destino"},
        {10, 10, "REORGANIZACAO", "Informe Centros Distintos de Origem e de Destino"},
        {10, 11, "1234567", "Informe o Motivo (Mínimo 8 Caracteres)"},
        {10, 11, "  123456  ", "Informe o Motivo (Mínimo 8 Caracteres)"},
        {10, 11, "12345678", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(verificartransferencia(c.origem, c.destino, QString::fromUtf8(c.motivo)).mensagem,
                  QString::fromUtf8(c.mensagem))
            << c.motivo;
}

TEST_F(CostCentreTransfer, OnlyActiveWorkersOfTheRightKindsMoveEachWithItsHistoryRow) {
    Transferencia t;
    t.empresa = 21;
    t.competencia = QDate(2024, 3, 1);
    t.login = "ANA";
    // The centre is read as an optional and dereferenced directly, which holds because SetUp
    // inserted centres 10 and 11. A code that is not there, such as 99 below, gives an empty
    // optional.
    t.origem = *lercentrodecustos(dm->zco, 3, 10);
    t.destino = *lercentrodecustos(dm->zco, 3, 11);
    // The blanks around the reason must be gone in the history rows checked at the end.
    t.motivo = " REORGANIZACAO ";
    EXPECT_FALSE(lercentrodecustos(dm->zco, 3, 99).has_value());
    QStringList andamento;
    // Workers 1, 2 and 6 move. Progress is told once for each of them and not for workers left
    // where they are.
    EXPECT_EQ(transferircentrodecustos(dm->zco, t, [&](const QString& s) { andamento << s; }), 3);
    EXPECT_EQ(andamento.size(), 3);
    // Worker 5 appears here because it was in centre 11 from the start; the history below has no
    // row for it.
    EXPECT_EQ(db.scalar("select list (funcod) from (select funcod from fun where funpcc=11 order by funcod)"), "1,2,5,6");
    // Worker 1 takes over the destination's name and tomtip and gets funtat 1, while worker 3
    // keeps the values it had.
    EXPECT_EQ(db.scalar("select list (funcod || ':' || centro || ':' || tomtip || ':' || funtat) from "
                        "(select * from fun where funcod in (1, 3) order by funcod)"),
              "1:FABRICA:1:1,3:X:0:0");
    // tcepcc1 holds the code of the origin and tcecen2 the name of the destination. The flags 100
    // mark the first kind of change, with its reason in tcemot1.
    EXPECT_EQ(db.scalar("select list (tcecod || ':' || tcepcc1 || ':' || tcecen2 || ':' || tcemot1 || ':' || tceopc1 || "
                        "tceopc2 || tceopc3 || ':' || tceope) from (select * from tce order by tcecod)"),
              "1:10:FABRICA:REORGANIZACAO:100:ANA,2:10:FABRICA:REORGANIZACAO:100:ANA,6:10:FABRICA:REORGANIZACAO:100:ANA");
}

// Planned numbers come from car or, for a single centre, from tcc; occupied ones are counted from
// the monthly snapshots in dme. The snapshots all lie in centre 10, so the employer-wide and the
// centre queries give the same occupied count.
class PositionsAvailability : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        db.exec("insert into car (empreg, carcod, carnom, carcbo, carqcd) values (3, 7, 'VENDEDOR', '521110', 3)");
        db.exec("insert into car (empreg, carcod, carnom, carcbo, carqcd) values (3, 8, 'GERENTE', '142305', 0)");
        // A position of employer 4, which must not appear in the lists or be added to the centres
        // of employer 3.
        db.exec("insert into car (empreg, carcod, carnom, carcbo, carqcd) values (4, 9, 'OUTRO EMPREGADOR', '', 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv) values (3, 10, '1.01', 'VENDAS', 2)");
        // Snapshots of March: condition 83 counts, funafp 0, condition 84 and kind 1 do not.
        const struct {
            int cod, funcar, funcon, funtfu, funafp;
        } mes[] = {{1, 7, 0, 0, 1}, {2, 7, 83, 7, 1}, {3, 7, 0, 0, 0}, {4, 7, 84, 0, 1}, {5, 7, 0, 1, 1}, {6, 8, 0, 8, 1}};
        for (const auto& d : mes)
            db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funcar, funcon, funtfu, funafp, funpcc) "
                            "values (21, %1, '2024-03-01', %2, %3, %4, %5, 10)")
                        .arg(d.cod)
                        .arg(d.funcar)
                        .arg(d.funcon)
                        .arg(d.funtfu)
                        .arg(d.funafp));
    }
    // Runs one of the availability queries for March and returns its rows as text, with the named
    // columns joined by bars in the order asked for.
    QStringList lista(const QString& sql, const QStringList& colunas, bool centro) {
        Dataset q(dm->zco);
        q.setSql(sql);
        q.setParam("emp", 21);
        q.setParam("mac", QDate(2024, 3, 1));
        // The two queries take different parameters: the one for a centre is bound by pcc, the
        // general one by empreg.
        if (centro)
            q.setParam("pcc", 10);
        else
            q.setParam("empreg", 3);
        q.open();
        QStringList l;
        for (int i = 0; i < q.recordCount(); ++i) {
            QStringList c;
            for (const QString& n : colunas)
                c << q.value(i, q.columnIndex(n)).toString();
            l << c.join('|');
        }
        // The read is ended after the rows have been copied into l, since the loop still takes its
        // values from the dataset.
        dm->zco.endRead();
        return l;
    }
};

TEST_F(PositionsAvailability, OccupiedCountsTheMonthsSnapshotsAndTheBalanceIsOccupiedMinusPlanned) {
    // VENDEDOR: planned 3, occupied by 1 and 2 -> -1; GERENTE: planned 0, occupied by 6 -> 1.
    EXPECT_EQ(lista(sqlcargosnormal(), {"carcod", "carqcd", "qtde", "saldo"}, false),
              (QStringList{"8|0|1|1", "7|3|2|-1"}));
    // Centre 0 addresses the planned number of the position itself. With 1 planned and 2 occupied,
    // the balance becomes 2 - 1 = 1.
    gravarquantidadecargo(dm->zco, 21, 3, 0, 7, 1);
    EXPECT_EQ(lista(sqlcargosnormal(), {"carcod", "saldo"}, false), (QStringList{"8|1", "7|1"}));
}

TEST_F(PositionsAvailability, InsertingAllPositionsTwiceAddsNothingTheSecondTime) {
    Dataset centros(dm->zco);
    centros.setSql("select * from pcc where pccemp=3 and pccniv=2 order by pcccta ");
    centros.open();
    // One centre and two positions of the employer give two rows. The second run and the single
    // insert below find their pairs present and add nothing.
    inserircargosparatodososcentros(dm->zco, 21, 3, centros);
    inserircargosparatodososcentros(dm->zco, 21, 3, centros);
    inserircargonocentro(dm->zco, 21, 10, "1.01", "VENDAS", 7, "VENDEDOR");
    EXPECT_EQ(db.scalar("select count(*) from tcc"), "2");
    // With a centre given, the number goes to that centre's row: position 7 has 2 occupied against
    // 4 planned, so the balance is -2. Position 8 stays at 0 planned and 1 occupied.
    gravarquantidadecargo(dm->zco, 21, 3, 10, 7, 4);
    EXPECT_EQ(lista(sqlcargosdocentro(), {"tcccar", "tccqtd", "qtde", "saldo"}, true),
              (QStringList{"8|0|1|1", "7|4|2|-2"}));
    excluircargosdocentro(dm->zco, 21, 10, 8);
    EXPECT_EQ(db.scalar("select list (tcccar) from tcc"), "7");
    // Zeros act as no filter here: the row left belongs to centre 10 and position 7, and it goes
    // too.
    excluircargosdocentro(dm->zco, 21, 0, 0);
    EXPECT_EQ(db.scalar("select count(*) from tcc"), "0");
}

TEST_F(PositionsAvailability, TheNormalReportsTotalsPrintWithFourDigits) {
    TotaisCargos t;
    // The first two figures add up separately: 3 + 9 prints as "0012" and 2 + 1 as "0003".
    t.somar(3, 2, -1);
    t.somar(9, 1, -8);
    EXPECT_EQ(t.texto(t.disponivel), "0012");
    EXPECT_EQ(t.texto(t.preenchido), "0003");
}

} // namespace

#include "calc/termination/complementary_termination.h"
#include "frame/data/connection.h"
#include "tests/calc/engine/engine_fixture.h"

// The run of a complementary termination on a fresh database. The worker (funcod 1) was admitted on
// 10 March 2020 and dismissed without just cause on 20 May 2025 with 30 days of indemnified notice, on a
// salary of 3,000.00 (termination month May 2025, condition 99). A raise to 3,300.00 is paid in June
// 2025, the competence: a difference of 300.00 a month, 10.00 a day. The sequence is salary, INSS and
// income tax.
namespace {

const QDate maio(2025, 5, 1);

class ComplementaryTerminationRun : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        atual().tipodecalculo = 7;
        monthlyEmployee(db, 1, "3000", "2020-03-10", {"2025-05-01"});
        db.exec("update fun set funcon=99, resafa='2025-05-20', resavp='2025-05-20', resapi=30, rescau=1, "
                "resmcr='2025-05-01' where funcod=1");
        // The period 2024-25 was enjoyed in time; the normal termination's own items stay in May.
        db.exec("insert into fer (feremp, fercod, feripa, ferfpa) values (1, 1, '2024-03-10', '2025-03-09')");
        db.exec("insert into fergozo (feremp, fercod, feripa, ferper, ferigo, ferfgo, ferdgo) "
                "values (1, 1, '2024-03-10', 1, '2024-07-01', '2024-07-30', 30)");
        db.exec(
            "insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-05-01', 1, "
            "4001, 1250)");
        preparar(1);
    }

    PedidoDoComplemento pedido() {
        PedidoDoComplemento p;
        p.funcionario = 1;
        p.mesrescisao = maio;
        p.novosalario = m("3300");
        p.salarioanterior = m("3000");
        p.pagamento = QDate(2025, 6, 30);
        EntradasDoComplemento& e = p.calculo;
        e.funcionario = 1;
        e.causa = 1;
        e.mes = maio;
        e.aviso = QDate(2025, 5, 20);
        e.ultimodia = QDate(2025, 5, 20);
        e.pagamento = p.pagamento;
        e.categoria = 1;
        e.indenizados = m("30");
        return p;
    }

    std::optional<RecusaDoComplemento> rodar(const PedidoDoComplemento& p) {
        auto r = executarcomplemento(p, competencia);
        tdm.zco.endRead();
        return r;
    }
    QString valor(int pro, const QString& tabela = "rco", int esp = 1) {
        return item(1, pro, esp, tabela).section('|', 0, 0);
    }
    QString s(const QString& sql) { return db.scalar(sql); }
};

// 13th salary: January to May, 5 twelfths of 300.00 = 125.00; the projection to 19 June adds June, 25.00.
// Notice: 30 days of the difference, 300.00. Vacation: the running period has 3 months to 19 June, one of
// them on the projection: 5 days proportional (50.00) and 2.5 on the projection (25.00); the bonus
// 75.00 / 3 = 25.00. Salary: 20 days of May's difference, 200.00.
TEST_F(ComplementaryTerminationRun, ARunFilesTheComplementAndPublishesItAsKind7) {
    ASSERT_FALSE(rodar(pedido()).has_value());
    EXPECT_EQ(valor(4001), "125,00");
    EXPECT_EQ(valor(4006), "25,00");
    EXPECT_EQ(valor(4002), "300,00");
    EXPECT_EQ(valor(4004), "50,00");
    EXPECT_EQ(valor(4012), "25,00");
    EXPECT_EQ(valor(4005), "25,00");
    EXPECT_EQ(valor(1), "200,00");
    // The payment of the complement is its net pay; the FGTS guide counts in no total.
    EXPECT_FALSE(valor(5014).isEmpty());
    EXPECT_EQ(valor(9005), valor(5014));
    EXPECT_FALSE(valor(5026).isEmpty());
    // The competence's monthly data carry the difference as salary, condition 95; the worker is marked.
    EXPECT_EQ(
        s("select cast (dmesca as numeric (18,2)) || '/' || cast (dmespd as numeric (18,2)) || '/' || funcon "
          "|| '/' || cast (resvrc as numeric (18,2)) || '/' || cast (ressrc as numeric (18,2)) from dme "
          "where dmecod=1 and dmemac='2025-06-01'"),
        "300.00/10.00/95/3300.00/3000.00");
    EXPECT_EQ(
        s("select funcon || '/' || resmrc || '/' || cast (resbrc as numeric (18,2)) || '/' || resqrc || '/' "
          "|| resprc from fun where funcod=1"),
        "95/2025-06-01/300.00/1/2025-06-30");
    // Every rco item is in cal as kind 7 with caltrg 0; nothing of kind 1 in cal at the competence.
    const int itens =
        s("select count (*) from rco where calcod=1 and calmac='2025-06-01' and calesp=1").toInt();
    EXPECT_GT(itens, 5);
    EXPECT_EQ(s("select count (*) from cal where calcod=1 and calmac='2025-06-01' and calesp=7 and caltrg=0")
                  .toInt(),
              itens);
    EXPECT_EQ(s("select count (*) from cal where calcod=1 and calmac='2025-06-01' and calesp=1").toInt(), 0);
    // The termination month keeps its salary, its condition 83 and its own items.
    EXPECT_EQ(
        s("select cast (dmesca as numeric (18,2)) || '/' || cast (dmespd as numeric (18,2)) || '/' || funcon "
          "from dme where dmecod=1 and dmemac='2025-05-01'"),
        "3000.00/100.00/83");
    EXPECT_EQ(valor(4001, "cal", 1).isEmpty(), true); // none at the competence
    EXPECT_EQ(item(1, 4001, 1, "cal", maio).section('|', 0, 0), "1250,00");
}

// Running again in the month replaces the earlier results; the undo leaves nothing of the competence.
TEST_F(ComplementaryTerminationRun, ARerunReplacesAndTheUndoRemovesEverything) {
    ASSERT_FALSE(rodar(pedido()).has_value());
    const QString antes =
        s("select count (*) || '/' || cast (sum (calval) as numeric (18,2)) from rco where calcod=1");
    preparar(1);
    ASSERT_FALSE(rodar(pedido()).has_value());
    EXPECT_EQ(s("select count (*) || '/' || cast (sum (calval) as numeric (18,2)) from rco where calcod=1"),
              antes);

    descalcularcomplemento(1, competencia);
    EXPECT_EQ(
        s("select funcon || '/' || cast (resbrc as numeric (18,2)) || '/' || coalesce (resmrc, 'null') from "
          "fun where funcod=1"),
        "99/0.00/null");
    EXPECT_EQ(s("select count (*) from rco where calcod=1").toInt(), 0);
    EXPECT_EQ(
        s("select count (*) from cal where calcod=1 and calmac='2025-06-01' and calesp in (1, 4, 7)").toInt(),
        0);
    EXPECT_EQ(s("select count (*) from dme where dmecod=1 and dmemac='2025-06-01'").toInt(), 0);
    EXPECT_EQ(s("select count (*) from cal where calcod=1 and calmac='2025-05-01'").toInt(), 1);
}

// A failure late in the run leaves everything as it was: no difference in the competence's monthly
// data, the worker still dismissed, the earlier complement of the month in place.
TEST_F(ComplementaryTerminationRun, AnErrorRollsTheWholeRunBack) {
    ASSERT_FALSE(rodar(pedido()).has_value());
    descalcularcomplemento(1, competencia);
    db.exec("insert into rco (calemp, calcod, calmac, calesp, calpro, calval) values (1, 1, '2025-06-01', 1, "
            "4046, "
            "77)");
    db.exec("create exception ex_teste 'falha no meio do cálculo'");
    db.exec(
        "create trigger tr_teste for cal before insert as begin if (new.calesp = 7) then exception ex_teste; "
        "end");
    preparar(1);
    const QString dados =
        s("select cast (dmesca as numeric (18,2)) || '/' || funcon from dme where dmecod=1 and "
          "dmemac='2025-06-01'");
    EXPECT_THROW(rodar(pedido()), DatabaseError);
    tdm.zco.endRead();
    EXPECT_EQ(s("select cast (dmesca as numeric (18,2)) || '/' || funcon from dme where dmecod=1 and "
                "dmemac='2025-06-01'"),
              dados);
    EXPECT_EQ(s("select funcon || '/' || resqrc from fun where funcod=1"), "99/1");
    EXPECT_EQ(s("select count (*) || '/' || cast (sum (calval) as numeric (18,2)) from rco where calcod=1"),
              "1/77.00");
}

TEST(ComplementarySalaryDifference, HourlyRatesBecomeAMonthsPay) {
    const Money horas = Money::fromInt(220);
    EXPECT_EQ(diferencasalarial(Money::fromInt(15), Money::fromInt(15), 1, horas), Money());
    EXPECT_EQ(diferencasalarial(Money::parse(u"15,50").value(), Money::fromInt(15), 1, horas),
              Money::fromInt(110));
    EXPECT_EQ(diferencasalarial(Money::fromInt(3300), Money::fromInt(3000), 0, horas), Money::fromInt(300));
}

} // namespace

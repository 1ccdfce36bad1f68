#include "calc/termination/calculation_viewers.h"
#include "calc/termination/termination_run.h"
#include "frame/data/connection.h"
#include "tests/calc/calc_fixture.h"
#include "tests/support/connection_stats.h"

#include <QPlainTextEdit>

// The writes of the normal termination on a fresh database: ANA (funcod 1) earns 3,000.00, admitted on
// 1 January 2020, and leaves on 20 June 2025 with 30 days of indemnified notice; June 2025 is the
// competence.
namespace {

class TerminationRun : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        cadastrar(trabalhador(1, "ANA"), 1);
    }

    TrabalhadorEmRescisao trabalhadorlido(int cod = 1) {
        Dataset q(tdm.zco);
        q.setSql("select f.empreg, f.funemp, f.funcod, f.funcon, f.resant, f.funtfu, f.funpcc, f.tomtip, f.functa, "
                 "f.funadm, f.resmcr, f.resafa, f.resavp from fun f where f.funemp=1 and f.funcod=:cod");
        q.setParam("cod", cod);
        q.open();
        TrabalhadorEmRescisao t;
        t.empregador = int(q.field("empreg").asInteger());
        t.empresa = 1;
        t.funcionario = cod;
        t.condicao = int(q.field("funcon").asInteger());
        t.condicaoanterior = int(q.field("resant").asInteger());
        t.tipo = int(q.field("funtfu").asInteger());
        t.centro = int(q.field("funpcc").asInteger());
        t.tomador = int(q.field("tomtip").asInteger());
        t.conta = q.field("functa").asString();
        t.admissao = q.field("funadm").asDate();
        t.mesdocalculo = q.field("resmcr").asDate();
        t.ultimodia = q.field("resafa").asDate();
        t.aviso = q.field("resavp").asDate();
        tdm.zco.endRead();
        return t;
    }

    RescisaoInformada informada() {
        RescisaoInformada r;
        r.aviso = QDate(2025, 6, 20);
        r.ultimodia = QDate(2025, 6, 20);
        r.pagamento = QDate(2025, 6, 27);
        r.causa = 1;
        r.indenizados = 30;
        r.motivo = "02";
        r.termo = 2;
        return r;
    }

    ResultadoDaRescisao rodar(bool simulada, const RescisaoInformada& r, bool transportar = false) {
        return executarrescisao(trabalhadorlido(), r, competencia, simulada, transportar, 1, 4);
    }

    QString s(const QString& sql) { return db.scalar(sql); }
    int n(const QString& sql) { return db.scalar(sql).toInt(); }

    // Updates of the workers' rows (fun) by the program's connection so far.
    qint64 atualizacoesdefun() {
        return connectionRecordStats(tdm.zco, "r.mon$record_updates", "t.mon$table_name = 'FUN'");
    }
};

// An official run: the worker in condition 83 with funsit 1 in the competence, the typed data recorded
// once in dfr (numbered by its generator), the items copied into the monthly payroll with caltrg 0, and a
// bank-of-hours debt of 3.5 hours typed as item 5041.
TEST_F(TerminationRun, OfficialRunRecordsTheWorkerAndCopiesTheItems) {
    db.exec("insert into scp (scpemp, scpcod, scpmac, scppro, scpmaq) values (1, 1, '2025-06-01', 2, -3.5)");
    const ResultadoDaRescisao res = rodar(false, informada());
    EXPECT_EQ(res.mes, competencia);
    EXPECT_EQ(s("select funcon || '/' || funsit || '/' || resmcr || '/' || resdes || '/' || resthq from fun "
                "where funcod=1"),
              "83/1/2025-06-01/02/2");
    EXPECT_EQ(s("select cast (dighrs as numeric (18,2)) || ' ' || dignom from dig where digcod=1 and digesp=4 and "
                "digpro=5041"),
              "3.50 DEBITO BANCO DE HORAS");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=4 and calpro=5041 and calval>0"), 1);
    const int termo = n("select count(*) from cal where calcod=1 and calesp=4 and calpro>0");
    EXPECT_GT(termo, 0);
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=1 and caltrg=0"), termo);
    // The items and their copy carry the termination's condition and cause, by which the summaries put
    // them in the guide's block and out of the month's.
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp in (1, 4) and funcon=83 and rescau=1"),
              2 * termo);
    EXPECT_EQ(n("select count(*) from dfr where dfremp=1 and dfrcod=1"), 1);
    const int seq = n("select dfrseq from dfr where dfrcod=1");
    EXPECT_EQ(seq, n("select gen_id (GEN_DFRSEQ_ID, 0) from rdb$database"));

    // A second run replaces the row of dfr and the copy.
    rodar(false, informada());
    EXPECT_EQ(n("select count(*) from dfr where dfrcod=1"), 1);
    EXPECT_EQ(n("select dfrseq from dfr where dfrcod=1"), seq + 1);
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=1"), termo);
}

// Cash regime: a termination paid inside its month is taxed together with the previous month's
// payroll (May: base 9020 of 2,000.00, 20.00 withheld), and the amount added is written as 9020 beside
// the tax; paid after the month it is taxed alone, as under the competence regime. ANA's taxable pay of
// June is the salary of 20 days, 2,000.00, with INSS 157.23: alone, 2,000.00 - 607.20 (the simplified
// discount beats the INSS) is exempt; with May's 2,000.00 the income is 4,000.00, 3,392.80 x 15 % -
// 394.16 = 114.76, less May's 20.00: 94.76. What decides is the payment date informed for the run, not
// the one a former run left in the worker's row; a simulation leaves that row's date as it found it.
TEST_F(TerminationRun, TheCashRegimeFollowsThePaymentDateInformedForTheRun) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-05-01', 1, "
            "9020, 2000, 2)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-05-01', 1, "
            "5002, 20, 0)");
    auto imposto = [&] {
        return s("select coalesce (sum (calval), 0) from cal where calcod=1 and calesp=4 and calpro=5002");
    };
    auto somado = [&] {
        return n("select count(*) from cal where calcod=1 and calesp=4 and calpro=9020 and calval=2000");
    };
    rodar(false, informada());
    const QString sozinho = imposto();
    ASSERT_EQ(sozinho, "0");
    ASSERT_EQ(somado(), 0);

    db.exec("update emp set emprir=1 where empcod=1");
    db.exec("update fun set respag=null where funcod=1");
    rodar(false, informada()); // paid on 27 June
    EXPECT_EQ(somado(), 1);
    EXPECT_EQ(imposto(), "94.76");
    EXPECT_EQ(s("select respag from fun where funcod=1"), "2025-06-27");

    RescisaoInformada julho = informada();
    julho.pagamento = QDate(2025, 7, 4);
    rodar(false, julho);
    EXPECT_EQ(somado(), 0);
    EXPECT_EQ(imposto(), sozinho);

    const ResultadoDaRescisao simulacao = rodar(true, informada());
    EXPECT_EQ(somado(), 1);
    EXPECT_EQ(imposto(), "94.76");
    EXPECT_EQ(s("select respag from fun where funcod=1"), "2025-07-04");
    encerrarsimulacao(1, 1, simulacao.mes, simulacao.entradas);

    // A run informed without a payment date is taxed alone, whatever date the row holds.
    db.exec("update fun set respag='2025-06-27' where funcod=1");
    RescisaoInformada semdata = informada();
    semdata.pagamento = QDate();
    const ResultadoDaRescisao outra = rodar(true, semdata);
    EXPECT_EQ(somado(), 0);
    EXPECT_EQ(imposto(), sozinho);
    encerrarsimulacao(1, 1, outra.mes, outra.entradas);
}

// The same cash regime on the worker's first calculation, simulated and official: the run records
// condition 83 in fun only after the procedure, and the termination being calculated counts as one in
// progress already, so ANA is taxed with May's payroll from the start (94.76, worked above), not alone
// (0) until a recalculation finds the condition the first run left.
TEST_F(TerminationRun, TheCashRegimeTaxesTheFirstCalculationAsTheRecalculation) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-05-01', 1, "
            "9020, 2000, 2)");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-05-01', 1, "
            "5002, 20, 0)");
    db.exec("update emp set emprir=1 where empcod=1");
    ASSERT_LT(n("select funcon from fun where funcod=1"), 81);
    auto imposto = [&] {
        return s("select coalesce (sum (calval), 0) from cal where calcod=1 and calesp=4 and calpro=5002");
    };
    const ResultadoDaRescisao simulacao = rodar(true, informada());
    EXPECT_EQ(imposto(), "94.76");
    encerrarsimulacao(1, 1, simulacao.mes, simulacao.entradas);
    ASSERT_LT(n("select funcon from fun where funcod=1"), 81);
    rodar(false, informada());
    EXPECT_EQ(imposto(), "94.76");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=4 and calpro=9020 and calval=2000"), 1);
    rodar(false, informada());
    EXPECT_EQ(imposto(), "94.76");
}

TEST_F(TerminationRun, BankOfHoursBalanceAsAnEntry) {
    struct Caso {
        const char* saldo;
        int item;
        const char* horas;
    };
    const Caso casos[] = {{"0", 0, ""}, {"-3.5", 5041, "3.50"}, {"2.25", 100, "2.25"}};
    for (const Caso& c : casos) {
        db.exec("delete from scp");
        db.exec("delete from dig");
        db.exec(QString("insert into scp (scpemp, scpcod, scpmac, scppro, scpmaq) values (1, 1, '2025-06-01', 2, %1)")
                    .arg(c.saldo));
        const ResultadoDaRescisao res = rodar(true, informada());
        SCOPED_TRACE(c.saldo);
        EXPECT_EQ(s("select list (digpro || ' ' || cast (dighrs as numeric (18,2))) from dig where digesp=4"),
                  c.item ? QString("%1 %2").arg(c.item).arg(c.horas) : QString());
        EXPECT_EQ(res.entradas, c.item ? QList<int>{c.item} : QList<int>{});
        encerrarsimulacao(1, 1, res.mes, res.entradas);
    }
}

// The procedure's rows above 9005 that come out below 0 are deleted before the copy; the others stay. A
// trigger stands in for such a row: when the net pay (9005) is
// written to kind 4 it adds 9100 = -5.00 and 9101 = 5.00, and a deduction-like 5100 = -1.00 below 9005.
// The official run keeps 9101 and 5100 in kinds 4 and 1, and neither keeps 9100.
TEST_F(TerminationRun, RowsAbove9005BelowZeroAreDeleted) {
    db.exec("create trigger tr_negativo for cal after insert as begin "
            "if (new.calcod = 1 and new.calesp = 4 and new.calpro = 9005) then begin "
            "insert into cal (empreg, calemp, calcod, calmac, calesp, calpro, calval) "
            "values (1, 1, 1, new.calmac, 4, 9100, -5); "
            "insert into cal (empreg, calemp, calcod, calmac, calesp, calpro, calval) "
            "values (1, 1, 1, new.calmac, 4, 9101, 5); "
            "insert into cal (empreg, calemp, calcod, calmac, calesp, calpro, calval) "
            "values (1, 1, 1, new.calmac, 4, 5100, -1); end end");
    rodar(false, informada());
    EXPECT_EQ(s("select list (calesp || ':' || calpro, ' ') from (select calesp, calpro from cal where calcod=1 "
                "and calpro in (5100, 9100, 9101) order by calesp, calpro)"),
              "1:5100 1:9101 4:5100 4:9101");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calpro>9005 and calval<0"), 0);
}

// What the official run records of the months before the termination, in the worker's row, in dfr and in
// its result. The monthly payroll (kind 1): March 200.00 of overtime (100); April 300.00 of it, 3,000.00
// of salary (1, never a fixed pay item), 80.00 of an item without FGTS and 70.00 of one marked as salary,
// which leave the unemployment insurance's salary out, with a monthly pay of 1,000.00 in dme; May's
// earnings 3,200.00 (9003) less 100.00 + 50.00 + 25.00 of absences and late arrivals (5012, 5038, 5051)
// and 120.00 of overtime, with the fortnightly advance's earnings (kind 2, 900.00) apart; June's monthly
// pay 50.00 (the run removes June's payroll first). Leaving on the 20th the salaries are April's
// 300.00 + 1,000.00 = 1,300.00, May's 120.00 and June's 50.00; on the 10th, March's 200.00, April's
// 1,300.00 and May's 120.00. May's remuneration is 3,200.00 - 175.00 = 3,025.00 either way, and 8 hours a
// day make 8 x 30 / 5 = 48 weekly hours. The items carry the worker's condition, the cause informed and his
// child-support mark.
TEST_F(TerminationRun, TheRecordKeepsTheMonthsBeforeTheTermination) {
    auto item = [&](const char* mac, int esp, int pro, const char* val, int fgt = 1, int sal = 0) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip, calfgt, calsal) "
                        "values (1, 1, '%1', %2, %3, %4, 0, %5, %6)")
                    .arg(mac)
                    .arg(esp)
                    .arg(pro)
                    .arg(val)
                    .arg(fgt)
                    .arg(sal));
    };
    item("2025-03-01", 1, 100, "200");
    item("2025-04-01", 1, 100, "300");
    item("2025-04-01", 1, 1, "3000");
    item("2025-04-01", 1, 150, "80", 0);
    item("2025-04-01", 1, 200, "70", 1, 1);
    item("2025-05-01", 1, 9003, "3200");
    item("2025-05-01", 1, 5012, "100");
    item("2025-05-01", 1, 5038, "50");
    item("2025-05-01", 1, 5051, "25");
    item("2025-05-01", 1, 100, "120");
    item("2025-05-01", 2, 9003, "900");
    item("2025-06-01", 1, 100, "999");
    db.exec("insert into dme (dmeemp, dmecod, dmemac, dmespm) values (1, 1, '2025-04-01', 1000)");
    db.exec("update fun set resfpd=1 where funcod=1");
    const struct {
        int dia;
        const char* salarios;
    } casos[] = {{20, "1300.00/120.00/50.00"}, {10, "200.00/1300.00/120.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia);
        // The run brings June's data up to date from the record at its end.
        db.exec("update dme set dmespm=50, dmehpd=8 where dmecod=1 and dmemac='2025-06-01'");
        RescisaoInformada r = informada();
        r.aviso = r.ultimodia = QDate(2025, 6, c.dia);
        r.causa = 2;
        const ResultadoDaRescisao res = rodar(false, r);
        EXPECT_EQ(QString("%1/%2/%3").arg(res.antepenultimo.toString(2), res.penultimo.toString(2), res.ultimo.toString(2)),
                  QString(c.salarios).replace('.', ','));
        EXPECT_EQ(res.remuneracaoanterior.toString(2), "3025,00");
        EXPECT_EQ(res.horassemanais, 48);
        const char* gravados = "cast (%1 as numeric (18,2)) || '/' || cast (%2 as numeric (18,2)) || '/' || "
                               "cast (%3 as numeric (18,2)) || '/' || cast (%4 as numeric (18,2)) || '/' || cast (%5 as integer)";
        EXPECT_EQ(s(QString("select ") + QString(gravados).arg("ressda", "ressdp", "ressdu", "resrma", "funsem") +
                    " from fun where funcod=1"),
                  QString(c.salarios) + "/3025.00/48");
        EXPECT_EQ(s(QString("select ") + QString(gravados).arg("resasa", "respsa", "resusa", "resrma", "reshse") +
                    " from dfr where dfrcod=1"),
                  QString(c.salarios) + "/3025.00/48");
        const int termo = n("select count(*) from cal where calcod=1 and calesp=4 and calpro>0");
        EXPECT_GT(termo, 0);
        EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp in (1, 4) and calmac='2025-06-01' and "
                    "funcon=83 and rescau=2 and resfpd=1"),
                  2 * termo);
    }
}

// A simulation leaves the monthly payroll and the worker alone, and its close removes its items, its
// averages and the entries it typed (the copied monthly entry and the bank of hours), never the
// entries that were there before.
TEST_F(TerminationRun, SimulationLeavesNothingBehind) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-06-01', 1, "
            "1, 3000, 0)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, 1, '2025-06-01', 1, 5013, 50)");
    db.exec("insert into dig (digemp, digcod, digmac, digesp, digpro, digval) values (1, 1, '2025-06-01', 4, 5020, 40)");
    db.exec("insert into scp (scpemp, scpcod, scpmac, scppro, scpmaq) values (1, 1, '2025-06-01', 2, 2)");
    EXPECT_TRUE(existedigitacaomensal(1, 1, competencia));
    const ResultadoDaRescisao res = rodar(true, informada(), true);
    EXPECT_EQ(res.entradas, (QList<int>{5013, 100}));
    EXPECT_EQ(s("select cast (cast (calval as numeric (18,2)) as varchar (20)) from cal where calcod=1 and calesp=4 and "
                "calpro=5013"),
              "50.00");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=1"), 1);
    EXPECT_EQ(s("select funcon || '/' || coalesce (cast (resmcr as varchar (10)), '-') from fun where funcod=1"), "0/-");
    EXPECT_EQ(n("select count(*) from dfr"), 0);

    encerrarsimulacao(1, 1, res.mes, res.entradas);
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=4"), 0);
    EXPECT_EQ(n("select count(*) from med where funcod=1 and calesp=4"), 0);
    EXPECT_EQ(s("select list (digesp || ':' || digpro) from (select digesp, digpro from dig order by 1, 2)"),
              "1:5013,4:5020");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calesp=1"), 1);
}

// Under either income-tax regime a simulation leaves the worker's row alone, and an official run updates
// the wide row once, the date with the rest of the termination (two updates in one transaction would make
// the database keep the row's former version whole): under the competence regime (emprir 0) nothing of
// the procedure reads the date, and under the cash regime (1) the income tax finds the run's date in the
// transaction, not in the row. The audit trail says the date once.
TEST_F(TerminationRun, UnderEitherRegimeTheWorkersRowIsUpdatedOnce) {
    for (const int regime : {0, 1}) {
        SCOPED_TRACE(regime);
        db.exec(QString("update emp set emprir=%1 where empcod=1").arg(regime));
        db.exec("update fun set respag=null where funcod=1");
        db.exec("delete from auditoria");
        const qint64 antes = atualizacoesdefun();
        const ResultadoDaRescisao simulacao = rodar(true, informada());
        encerrarsimulacao(1, 1, simulacao.mes, simulacao.entradas);
        EXPECT_EQ(atualizacoesdefun() - antes, 0);
        EXPECT_EQ(s("select coalesce (cast (respag as varchar (10)), '-') from fun where funcod=1"), "-");
        rodar(false, informada());
        EXPECT_EQ(atualizacoesdefun() - antes, 1);
        EXPECT_EQ(s("select respag from fun where funcod=1"), "2025-06-27");
        EXPECT_EQ(n("select count(*) from auditoria where objeto='FUN' and campo='RESPAG'"), 1);
    }
}

// A run that fails writes nothing: the worker, the entries and the items stay as they were.
TEST_F(TerminationRun, FailedRunWritesNothing) {
    db.exec("insert into scp (scpemp, scpcod, scpmac, scppro, scpmaq) values (1, 1, '2025-06-01', 2, -3.5)");
    RescisaoInformada r = informada();
    r.chave = QString(30, 'X'); // longer than the identification key's column
    EXPECT_THROW(rodar(false, r), DatabaseError);
    EXPECT_EQ(itenscomitados(1, 4), 0);
    EXPECT_EQ(n("select count(*) from dig"), 0);
    EXPECT_EQ(s("select funcon || '/' || coalesce (cast (resmcr as varchar (10)), '-') from fun where funcod=1"), "0/-");
}

// The workbench's undo of a worker in condition 82: the calculation month's items of kinds 1 and 4 and
// the competence's monthly items go, the condition before the notice comes back, the notice rows not
// yet sent go while a sent one stays.
TEST_F(TerminationRun, UndoFromTheWorkbench) {
    rodar(false, informada());
    db.exec("update fun set funcon=82, resant=5 where funcod=1");
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado) values (1, 1, 1, '2025-06-20', 0)");
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado, situacao) values (1, 1, 1, '2025-05-20', 1, "
            "1)");
    excluirocalculodarescisao(OrigemDoDesfazer::bancada, trabalhadorlido(), competencia);
    EXPECT_EQ(s("select funcon || '/' || funsit || '/' || coalesce (cast (resmcr as varchar (10)), '-') || '/' || coalesce (cast (resdca as varchar (10)), '-') "
                "|| '/' || resmca from fun where funcod=1"),
              "5/0/-/-/0");
    EXPECT_EQ(n("select count(*) from cal where calcod=1"), 0);
    EXPECT_EQ(n("select count(*) from basefgts where funcod=1 and funesp in (1, 4)"), 0);
    EXPECT_EQ(n("select count(*) from dfr"), 0);
    EXPECT_EQ(s("select list (resavp) from avp"), "2025-05-20");
}

// The notice cancellation undoes the same way but keeps its date and reason for the eSocial event, and
// leaves the notice rows alone.
TEST_F(TerminationRun, CancellationKeepsItsDateAndReason) {
    rodar(false, informada());
    db.exec("insert into avp (empreg, funemp, funcod, resavp, enviado) values (1, 1, 1, '2025-06-20', 1)");
    EXPECT_TRUE(avisoenviado(1, 1));
    excluirocalculodarescisao(OrigemDoDesfazer::cancelamento, trabalhadorlido(), competencia, QDate(2025, 6, 25), 1);
    EXPECT_EQ(s("select funcon || '/' || resdca || '/' || resmca from fun where funcod=1"), "0/2025-06-25/1");
    EXPECT_EQ(n("select count(*) from cal where calcod=1"), 0);
    EXPECT_EQ(n("select count(*) from avp"), 1);
}

// The reprint saves only what differs from the row; a failure saves nothing.
TEST_F(TerminationRun, ReprintSavesOnlyTheChangedValues) {
    db.exec("update fun set funtat=7, ressda=1000, ressdp=1100, ressdu=1200, resrma=900, reschi='K1', resthq=1, "
            "rescfr=0 where funcod=1");
    ValoresDaReimpressao gravados;
    gravados.antepenultimo = Money::fromInt(1000);
    gravados.penultimo = Money::fromInt(1100);
    gravados.ultimo = Money::fromInt(1200);
    gravados.remuneracaoanterior = Money::fromInt(900);
    gravados.chave = "K1";
    gravados.termo = 1;
    EXPECT_EQ(salvarreimpressao(1, 1, gravados, gravados), QStringList());
    EXPECT_EQ(n("select funtat from fun where funcod=1"), 7);

    ValoresDaReimpressao fgts = gravados;
    fgts.codigofgts = 1;
    EXPECT_EQ(salvarreimpressao(1, 1, fgts, gravados), QStringList{"rescfr"});
    EXPECT_EQ(s("select funtat || '/' || rescfr || '/' || cast (ressda as numeric (18,2)) || '/' || reschi from fun "
                "where funcod=1"),
              "2/1/1000.00/K1");

    ValoresDaReimpressao ruim = fgts;
    ruim.antepenultimo = Money::fromInt(5000);
    ruim.chave = QString(30, 'X');
    EXPECT_THROW(salvarreimpressao(1, 1, ruim, fgts), DatabaseError);
    EXPECT_EQ(s("select cast (cast (ressda as numeric (18,2)) as varchar (20)) from fun where funcod=1"), "1000.00");
}

// The conference of the kind-1 copy creates its net pay from the earnings row once.
TEST_F(TerminationRun, ConferenceCreatesTheMissingNetPayOnce) {
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-06-01', 1, "
            "9003, 5000, 2)");
    EXPECT_TRUE(garantirliquidodacopia(1, 1, competencia));
    EXPECT_FALSE(garantirliquidodacopia(1, 1, competencia));
    EXPECT_EQ(s("select list (cast (calval as numeric (18,2))) from cal where calcod=1 and calpro=9005"), "0.00");
}

} // namespace

namespace {

// Notice given on 20 June with 30 worked days: the worker goes into notice in condition 81, his
// calculation month July, the condition he had kept to be restored.
TEST_F(TerminationRun, WorkedNoticeIntoTheNextMonth) {
    db.exec("update fun set funcon=5 where funcod=1");
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, caltip) values (1, 1, '2025-07-01', 4, "
            "1, 3000, 0)");
    RescisaoInformada r = informada();
    r.indenizados = 0;
    r.trabalhados = 30;
    r.ultimodia = QDate(2025, 7, 20);
    colocaremaviso(trabalhadorlido(), r, competencia);
    EXPECT_EQ(s("select funcon || '/' || resant || '/' || resmcr || '/' || resapt || '/' || resafa from fun where "
                "funcod=1"),
              "81/5/2025-07-01/30/2025-07-20");
    EXPECT_EQ(n("select count(*) from cal where calcod=1 and calmac='2025-07-01'"), 0);
}

} // namespace

namespace {

// The functional history: a worker without one gets his empty row once; the text is read as stored and
// the viewer cannot edit it.
TEST_F(TerminationRun, FunctionalHistory) {
    EXPECT_EQ(historicofuncional(1, 1), "");
    EXPECT_EQ(n("select count(*) from fhi where fhiemp=1 and fhicod=1"), 1);
    db.exec("update fhi set fhihis='ADMITIDO COMO AUXILIAR' where fhicod=1");
    EXPECT_EQ(historicofuncional(1, 1), "ADMITIDO COMO AUXILIAR");
    EXPECT_EQ(n("select count(*) from fhi"), 1);
    Tfhisfun viewer;
    EXPECT_TRUE(viewer.DBMemo1->isReadOnly());
}

} // namespace

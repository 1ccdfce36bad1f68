/*
 * Exercises the monthly provisions for vacation and 13th salary against a real database:
 * generating pending months, rebuilding a history, deleting it and typing balances by hand. The
 * settings read in SetUp go into both generation routes. The pending run works from the monthly
 * rows (dme) and is undone as a whole on failure, while the rebuild works from a list of workers
 * and keeps those already finished. Both write to spr, one row per worker and month, which the
 * balance functions then read and change.
 */
#include "frame/data/dataset.h"
#include "frame/data/database_errors.h"
#include "reports/payroll/provisions/provision_generation.h"
#include "tests/reports/payroll/provisions/provision_fixture.h"

// ANA earns 3.000,00 a month from 10/04/2025; INSS 27,8 %, FGTS 8 %, no averages, no hazard premium.
// Each month she serves 15 days or more (April: 10 to 30 = 21 days) provisions
//   vacation  3.000,00 x 4/36 = 333,3333 -> 333,33; INSS 333,33 x 27,8 % = 92,66574 -> 92,67;
//             FGTS 333,33 x 8 % = 26,6664 -> 26,67
//   13th      3.000,00 / 12 = 250,00; INSS 69,50; FGTS 20,00
// and the balances run on: June holds 999,99 / 278,01 / 80,01 of vacation and 750,00 / 208,50 / 60,00
// of 13th salary, the 13th being "03/12".
class ProvisionGenerationTest : public ProvisionTest {
protected:
    // The settings are read after the base SetUp has stored the establishment's rates. endRead()
    // then closes that read, so the tests don't start with it still open on the connection.
    void SetUp() override {
        ProvisionTest::SetUp();
        funcionario(1, "ANA", "3000.00", QDate(2025, 4, 10));
        p = lerparametrosdaprovisao(tdm.zco, 1);
        tdm.zco.endRead();
    }
    ParametrosDaProvisao p;
};

TEST_F(ProvisionGenerationTest, TheSettingsComeFromTheEstablishment) {
    EXPECT_EQ(p.empresa, 1);
    EXPECT_EQ(p.pfp, m("20"));
    EXPECT_EQ(p.pte, m("5,8"));
    // The procedure takes its arguments by position, so the order of the names in this text
    // matters as much as the names themselves.
    EXPECT_EQ(comandodaprovisao(),
              "execute procedure sp_gerarprovisao (:emp, :cod, :mac, :pfp, :pte, :pvs, :ppe, :ant, :jan); ");
    // An establishment that does not exist gives zero rates instead of an error.
    const ParametrosDaProvisao nenhum = lerparametrosdaprovisao(tdm.zco, 99);
    EXPECT_TRUE(nenhum.pfp.isZero());
    EXPECT_EQ(nenhum.pvs, 0);
}

TEST_F(ProvisionGenerationTest, PendingWorkersOfTheMonthAreProvisionedInOneCommit) {
    funcionario(2, "BRUNO", "2000.00", QDate(2024, 1, 1));
    funcionario(3, "CARLA", "2000.00", QDate(2024, 1, 1));
    funcionario(4, "DIRCEU", "2000.00", QDate(2024, 1, 1), 1);
    funcionario(5, "EDUARDO", "2000.00", QDate(2024, 1, 1));
    mensal(1, "ANA", junho);
    mensal(2, "BRUNO", junho, 1);        // already up to date
    mensal(3, "CARLA", junho, 0, 8);     // in transfer
    mensal(4, "DIRCEU", junho, 0, 0, 1); // a director
    mensal(5, "EDUARDO", junho, 0, 84);  // past condition 83
    QStringList vistos;
    // The result counts the workers provisioned, and the callback receives each one's name. The
    // other four each break one condition, so ANA alone is expected.
    EXPECT_EQ(gerarprovisoespendentes(tdm.zco, p, junho, [&](const QString& n) { vistos << n; }), 1);
    EXPECT_EQ(vistos, QStringList{"ANA"});
    // The run sets this mark itself, and it is what makes the second call below find nothing to
    // do.
    EXPECT_EQ(db.scalar("select provok from dme where dmecod=1"), "1");
    EXPECT_EQ(spr(1, "2025-06-01", "sfeprv"), m("333,33"));
    EXPECT_EQ(spr(1, "2025-06-01", "ifeprv"), m("92,67"));
    EXPECT_EQ(spr(1, "2025-06-01", "ffeprv"), m("26,67"));
    EXPECT_EQ(spr(1, "2025-06-01", "sdeprv"), m("250,00"));
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod<>1"), "0");
    // Nothing is left pending a second time.
    EXPECT_EQ(gerarprovisoespendentes(tdm.zco, p, junho), 0);
}

TEST_F(ProvisionGenerationTest, AFailureRollsBackEveryWorkerOfTheRun) {
    funcionario(2, "BRUNO", "2000.00", QDate(2024, 1, 1));
    mensal(1, "ANA", junho);
    mensal(2, "BRUNO", junho);
    db.exec("create exception e_teste 'falha de teste'");
    // Failing on BRUNO's insert alone shows that one worker's error also undoes ANA's part:
    // neither her spr row nor her provok mark may remain.
    db.exec("create trigger t_teste for spr before insert as begin if (new.sprcod = 2) then exception e_teste; end");
    EXPECT_THROW(gerarprovisoespendentes(tdm.zco, p, junho), DatabaseError);
    // The rollback has to happen before the exception reaches the caller; otherwise the connection
    // would stay inside a failed transaction.
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select count(*) from spr"), "0");
    EXPECT_EQ(db.scalar("select count(*) from dme where provok=1"), "0");
}

TEST_F(ProvisionGenerationTest, MonthsRunFromAdmissionOrStartToTheCompetenceOrTheTermination) {
    // An empty date means no termination or no start month. The run begins at the later of the
    // admission and start months and ends at the earlier of the competence and termination months.
    // Admission on 10/04 with a start in 2009 still begins in April, and a termination on 20/04
    // with a start in May leaves no month at all.
    struct Caso {
        QDate admissao, afastamento, inicio;
        QList<QDate> meses;
    };
    const QList<Caso> casos = {
        {QDate(2025, 4, 10), {}, {}, {QDate(2025, 4, 1), QDate(2025, 5, 1), junho}},
        {QDate(2025, 6, 30), {}, {}, {junho}},                       // admitted in the competence
        {QDate(2025, 4, 10), {}, QDate(2025, 5, 1), {QDate(2025, 5, 1), junho}},
        {QDate(2025, 4, 10), {}, QDate(2009, 1, 1), {QDate(2025, 4, 1), QDate(2025, 5, 1), junho}},
        {QDate(2025, 3, 1), QDate(2025, 4, 20), {}, {QDate(2025, 3, 1), QDate(2025, 4, 1)}},
        {QDate(2025, 3, 1), QDate(2025, 4, 20), QDate(2025, 5, 1), {}}, // left before the start month
    };
    for (const Caso& c : casos) {
        TrabalhadorDaProvisao t{1, "ANA", c.admissao, c.afastamento};
        EXPECT_EQ(mesesdaprovisao(t, junho, c.inicio), c.meses) << c.admissao.toString().toStdString();
    }
}

// Both checks return nothing when the date is accepted and a message when it is refused. A start
// may be empty, earlier than the competence or equal to it; a deletion is accepted for June and
// refused for May while June is the competence.
TEST_F(ProvisionGenerationTest, StartMonthAndDeletionAreCheckedAgainstTheCompetence) {
    EXPECT_FALSE(conferirinicio(QDate(2025, 6, 1), junho));
    EXPECT_FALSE(conferirinicio(QDate(2001, 3, 1), junho));
    EXPECT_FALSE(conferirinicio(QDate(), junho));
    ASSERT_TRUE(conferirinicio(QDate(2025, 7, 1), junho));
    EXPECT_EQ(conferirinicio(QDate(2025, 7, 1), junho)->message,
              QString::fromUtf8("Informe Inicio Anterior ou Igual ao Mês e Ano em Cálculo"));
    EXPECT_FALSE(conferirexclusao(junho, junho));
    ASSERT_TRUE(conferirexclusao(QDate(2025, 5, 1), junho));
    EXPECT_EQ(conferirexclusao(QDate(2025, 5, 1), junho)->message,
              QString::fromUtf8("Permitido Somente No Mês e Ano em Cálculo"));
}

// ANA's 3 letters and 47 spaces make the 50; a name of 52 letters is kept whole and pushes the
// month to the right. The text for a single worker has no padding.
TEST_F(ProvisionGenerationTest, ProgressTextsPadTheNameToFifty) {
    EXPECT_EQ(textodorecalculo("ANA", junho), "CALCULANDO ANA" + QString(47, ' ') + " JUNHO/2025");
    const QString longo(52, 'X');
    EXPECT_EQ(textodorecalculo(longo, junho), "CALCULANDO " + longo + " JUNHO/2025");
    EXPECT_EQ(textodorecalculoindividual("ANA", QDate(2025, 3, 1)), QString("AGUARDE, PROVISIONANDO ANA - MARCO/2025"));
}

TEST_F(ProvisionGenerationTest, RecalculationRebuildsOnlyTheListedWorkers) {
    funcionario(2, "BRUNO", "1200.00", QDate(2025, 6, 1));
    funcionario(3, "DIRCEU", "5000.00", QDate(2020, 1, 1), 1); // a director: not in the list
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sfeprv) values (1, 3, '2025-05-01', 2, 777)");
    // January lies before ANA's admission. Rebuilding without a start month has to clear this row
    // too, or the count of her rows below would be 4 instead of 3.
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sfeprv) values (1, 1, '2025-01-01', 2, 5)");
    const auto lista = trabalhadoresdaprovisao(tdm.zco, 1);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nome, "ANA");
    EXPECT_EQ(lista[1].nome, "BRUNO");
    QStringList textos;
    refazerprovisoes(tdm.zco, p, lista, junho, {},
                     [&](const TrabalhadorDaProvisao& t, const QDate& mes) { textos << textodorecalculo(t.nome, mes); });
    EXPECT_EQ(textos.size(), 4); // ANA April to June, BRUNO June
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=1"), "3");
    // The balance adds up months already rounded: 3 x 333,33 = 999,99, not the 1.000,00 that
    // 3.000,00 x 12/36 would give. The charges follow the same way, 3 x 92,67 = 278,01 and 3 x
    // 26,67 = 80,01.
    EXPECT_EQ(spr(1, "2025-06-01", "sfeatu"), m("999,99"));
    EXPECT_EQ(spr(1, "2025-06-01", "ifeatu"), m("278,01"));
    EXPECT_EQ(spr(1, "2025-06-01", "ffeatu"), m("80,01"));
    EXPECT_EQ(spr(1, "2025-06-01", "sdeatu"), m("750,00"));
    EXPECT_EQ(spr(1, "2025-06-01", "ideatu"), m("208,50"));
    EXPECT_EQ(spr(1, "2025-06-01", "fdeatu"), m("60,00"));
    EXPECT_EQ(db.scalar("select decref from spr where sprcod=1 and sprmac='2025-06-01'"), "03/12");
    // BRUNO: 1.200,00 x 4/36 = 133,33 in his one month.
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=2"), "1");
    EXPECT_EQ(spr(2, "2025-06-01", "sfeprv"), m("133,33"));
    // The director keeps his history.
    EXPECT_EQ(spr(3, "2025-05-01", "sfeprv"), m("777"));
}

TEST_F(ProvisionGenerationTest, AStartMonthKeepsTheEarlierMonths) {
    const auto lista = trabalhadoresdaprovisao(tdm.zco, 1);
    refazerprovisoes(tdm.zco, p, lista, junho, {});
    // The value 1 marks April: a rebuild that touched the month would put 333,33 back. May does
    // show 333,33 afterwards, and the count of 3 shows that no month was doubled.
    db.exec("update spr set sfeprv=1 where sprcod=1 and sprmac='2025-04-01'");
    refazerprovisoes(tdm.zco, p, lista, junho, QDate(2025, 5, 1));
    EXPECT_EQ(spr(1, "2025-04-01", "sfeprv"), m("1"));
    EXPECT_EQ(spr(1, "2025-05-01", "sfeprv"), m("333,33"));
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=1"), "3");
}

TEST_F(ProvisionGenerationTest, AFailedWorkerKeepsHisRowsAndTheOthersStayDone) {
    funcionario(2, "BRUNO", "1200.00", QDate(2025, 6, 1));
    // This row must go in before the triggers exist, since the insert trigger would refuse it as
    // well.
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sfeprv) values (1, 2, '2025-06-01', 2, 55)");
    db.exec("create exception e_teste 'falha de teste'");
    // Blocking updates and inserts makes BRUNO fail whichever way his row is written. His old 55
    // must survive, so clearing his rows belongs to the same transaction as rebuilding them; ANA
    // comes earlier in the list and stays committed.
    db.exec("create trigger t_teste for spr before update as begin if (new.sprcod = 2) then exception e_teste; "
            "end");
    db.exec("create trigger t_teste2 for spr before insert as begin if (new.sprcod = 2) then exception e_teste; "
            "end");
    const auto lista = trabalhadoresdaprovisao(tdm.zco, 1);
    EXPECT_THROW(refazerprovisoes(tdm.zco, p, lista, junho, {}), DatabaseError);
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=1"), "3");
    EXPECT_EQ(spr(2, "2025-06-01", "sfeprv"), m("55"));
}

TEST_F(ProvisionGenerationTest, DeletionClearsTheWorkersSprAndPfeRowsOnly) {
    funcionario(2, "BRUNO", "1200.00", QDate(2025, 6, 1));
    refazerprovisoes(tdm.zco, p, trabalhadoresdaprovisao(tdm.zco, 1), junho, {});
    // Makes sure the rebuild did write pfe rows for ANA; without them the zero expected after the
    // deletion would prove nothing.
    ASSERT_NE(db.scalar("select count(*) from pfe where pfecod=1"), "0");
    excluirprovisoes(tdm.zco, 1, 1);
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=1"), "0");
    EXPECT_EQ(db.scalar("select count(*) from pfe where pfecod=1"), "0");
    EXPECT_EQ(db.scalar("select count(*) from spr where sprcod=2"), "1");
}

TEST_F(ProvisionGenerationTest, ChargesOnATypedBalanceRoundTwice) {
    struct Caso {
        const char *valor, *percentual, *encargo;
    };
    // 333,33 x 27,8 % = 92,66574 -> 92,6657 -> 92,67
    // 1,00 x 0,495 % = 0,00495 -> 0,0050 (half to even) -> 0,01 (half away); straight to cents it were 0,00
    // 1,00 x 0,485 % = 0,00485 -> 0,0048 -> 0,00
    // 0,45 x 10 % = 0,045 -> 0,05
    const Caso casos[] = {{"333,33", "27,8", "92,67"},
                          {"1,00", "0,495", "0,01"},
                          {"1,00", "0,485", "0,00"},
                          {"0,45", "10", "0,05"},
                          {"1000,00", "8", "80,00"}};
    for (const Caso& c : casos)
        EXPECT_EQ(encargodosaldo(m(c.valor), m(c.percentual)), m(c.encargo)) << c.valor << " " << c.percentual;
    // One month's share is a twelfth of the balance: 1.000,00 / 12 = 83,3333, rounded to 83,33.
    EXPECT_EQ(domesdosaldo(m("1000,00")), m("83,33"));
    EXPECT_EQ(domesdosaldo(m("0,18")), m("0,02")); // 0,015 -> 0,02
}

TEST_F(ProvisionGenerationTest, PercentagesAddTheWorkersAndTheApprenticeRate) {
    // The worker's own 3 % is added to the establishment's 27,8 %, giving 30,8 %. The last
    // argument is the worker's kind: 7 lowers FGTS from 8 % to 2 %. For the unknown establishment
    // 99 just the worker's 1 % is left.
    const PercentuaisDoSaldo a = percentuaisdosaldo(tdm.zco, 1, m("3"), 1);
    EXPECT_EQ(a.inss, m("30,8"));
    EXPECT_EQ(a.fgts, m("8"));
    EXPECT_EQ(percentuaisdosaldo(tdm.zco, 1, Money(), 7).fgts, m("2"));
    EXPECT_EQ(percentuaisdosaldo(tdm.zco, 99, m("1"), 1).inss, m("1"));
}

// Typing the balance brought forward leaves the closing balance (the "atu" columns) alone and
// makes the month's provision the difference between the two. The row has to be read first,
// because the save receives it along with the typed values.
TEST_F(ProvisionGenerationTest, BalanceBroughtForwardSetsTheMonthsProvision) {
    refazerprovisoes(tdm.zco, p, trabalhadoresdaprovisao(tdm.zco, 1), junho, {});
    const ChaveDoSaldo k{1, 1, junho, 2, "1.001"};
    const LinhaDoSaldo lida = lerlinhadosaldo(tdm.zco, k);
    ASSERT_TRUE(lida.existe);
    EXPECT_EQ(lida.valor("sfeatu"), m("999,99"));
    const QMap<QString, Money> digitado = {{"sfeant", m("100")}, {"ifeant", m("27,80")}, {"ffeant", m("8")},
                                           {"sdeant", m("500")}, {"ideant", m("139")},   {"fdeant", m("40")}};
    EXPECT_FALSE(gravarsaldoanterior(tdm.zco, k, lida, digitado));
    // 999,99 - 100 = 899,99; 278,01 - 27,80 = 250,21; 80,01 - 8 = 72,01; 750 - 500 = 250; 208,50 - 139 = 69,50
    EXPECT_EQ(spr(1, "2025-06-01", "sfeant"), m("100"));
    EXPECT_EQ(spr(1, "2025-06-01", "sfeprv"), m("899,99"));
    EXPECT_EQ(spr(1, "2025-06-01", "ifeprv"), m("250,21"));
    EXPECT_EQ(spr(1, "2025-06-01", "ffeprv"), m("72,01"));
    EXPECT_EQ(spr(1, "2025-06-01", "sdeprv"), m("250"));
    EXPECT_EQ(spr(1, "2025-06-01", "ideprv"), m("69,50"));
    EXPECT_EQ(spr(1, "2025-06-01", "sfeatu"), m("999,99"));

    // Without a row: the key, the account and the six balances.
    funcionario(2, "BRUNO", "1200.00", QDate(2025, 6, 1), 0, "1.002", 3);
    const ChaveDoSaldo k2{1, 2, junho, 3, "1.002"};
    const LinhaDoSaldo nenhuma = lerlinhadosaldo(tdm.zco, k2);
    EXPECT_FALSE(nenhuma.existe);
    EXPECT_FALSE(gravarsaldoanterior(tdm.zco, k2, nenhuma, digitado));
    EXPECT_EQ(db.scalar("select sprcta||' '||sprpcc||' '||sprsit from spr where sprcod=2"), "1.002 3 1");
    EXPECT_EQ(spr(2, "2025-06-01", "fdeant"), m("40"));
    // With no earlier row there is no closing balance to subtract from, so the month's provision
    // stays zero.
    EXPECT_EQ(spr(2, "2025-06-01", "sfeprv"), Money());
}

TEST_F(ProvisionGenerationTest, ADeactivatedRowIsReadOnly) {
    db.exec("insert into spr (spremp, sprcod, sprmac, sprpcc, sprsit, sfeant) values (1, 1, '2025-06-01', 2, 0, 10)");
    const ChaveDoSaldo k{1, 1, junho, 2, "1.001"};
    const LinhaDoSaldo lida = lerlinhadosaldo(tdm.zco, k);
    EXPECT_EQ(lida.situacao, 0);
    const QMap<QString, Money> digitado = {{"sfeant", m("100")}};
    ASSERT_TRUE(gravarsaldoanterior(tdm.zco, k, lida, digitado));
    // This save is not given the row read above, yet it refuses too, so it finds out by itself
    // that the row is deactivated (sprsit 0).
    ASSERT_TRUE(gravarsaldodomes(tdm.zco, k, digitado));
    EXPECT_EQ(spr(1, "2025-06-01", "sfeant"), m("10"));
    EXPECT_TRUE(textoprovisaodesativada().startsWith(QString::fromUtf8("Provisão Desativada\r\r")));
}

TEST_F(ProvisionGenerationTest, AnEarlierMonthsBalanceSavesTheEighteenFigures) {
    const ChaveDoSaldo k{1, 1, QDate(2025, 5, 1), 2, "1.001"};
    QMap<QString, Money> digitado;
    int n = 1;
    // Numbering the columns from 1 to 18 gives each a different value, so a misplaced one would
    // show: sfeant comes first and fdeatu last.
    for (const QString& c : colunasdosaldo())
        digitado[c] = Money::fromInt(n++);
    EXPECT_FALSE(gravarsaldodomes(tdm.zco, k, digitado));
    EXPECT_EQ(spr(1, "2025-05-01", "sfeant"), m("1"));
    EXPECT_EQ(spr(1, "2025-05-01", "fdeatu"), m("18"));
    EXPECT_EQ(db.scalar("select sprcta from spr where sprcod=1"), "1.001");
    digitado["sdeprv"] = m("99,99");
    // The first save inserted the row and this one updates it, hence the count of 1. The figures
    // are stored as typed, with no provision worked out from the balances.
    EXPECT_FALSE(gravarsaldodomes(tdm.zco, k, digitado));
    EXPECT_EQ(spr(1, "2025-05-01", "sdeprv"), m("99,99"));
    EXPECT_EQ(db.scalar("select count(*) from spr"), "1");
}

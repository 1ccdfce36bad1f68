/*
 * Checks how workers are selected for a bank credit, how marks are stored, and how batch counters
 * and file names are derived. The fixture fills a small payroll through db, and the code under
 * test reads it through its own connection, conexao. centrosdocredito lists the centres of the
 * chosen level with the workers who have an amount to receive; funcionariosacreditar then narrows
 * that list by the marks of centre and worker. Each test starts from the same selection s and
 * changes the one field it is about, so a field changed within a test stays changed until its end.
 */
#include "files/bank/credit_walk.h"

#include "frame/data/connection.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/temp_database.h"

#include <gtest/gtest.h>

// December 2026, establishment 1 (plan 5). Level 2 holds "01.02" VENDAS (marked) and "01.03" FABRICA
// (unmarked). At Bradesco (237): ANA (01.02.003, marked, net 1.500,05 and 13th 2nd instalment 300,00),
// BRUNO (01.02, unmarked, net 2.000,00) and CARLA (01.03, marked, net 700,00). DANI (01.02, marked) is
// terminated in the month: settlement 5014 of 900,00; EDU (01.02, marked) has a cost allowance of 80,00.
class CreditWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Employer(1).insert(db);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").cnpj("11444777000161").costCentres(5).insert(db);
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 1, '01', 'GERAL', 1, 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 2, '01.02', 'VENDAS', 2, 1)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, pccson) values (5, 3, '01.03', 'FABRICA', 2, 0)");
        // The arguments after the centre are the worker's mark, the account kind and the month's
        // condition; only DANI has a condition other than 0.
        pessoa(1, "ANA", "01.02.003", 1, "CC", 0);
        pessoa(2, "BRUNO", "01.02", 0, "CC", 0);
        pessoa(3, "CARLA", "01.03", 1, "CS", 0);
        pessoa(4, "DANI", "01.02", 1, "CC", 83);
        pessoa(5, "EDU", "01.02", 1, "CC", 0);
        // The second argument is the calculation kind: 1 for the month, 6 for the second 13th
        // instalment and 4 for the settlement, whose amount is item 5014 instead of 9005.
        calculo(1, 1, 9005, "1500.05");
        calculo(1, 6, 9005, "300");
        calculo(2, 1, 9005, "2000");
        calculo(3, 1, 9005, "700");
        calculo(4, 4, 5014, "900");
        // EDU has no calculated item at all; his allowance sits in the month's own row, so the
        // monthly walk does not list him.
        db.exec("update dme set funadc=80 where dmecod=5");
        conexao.open(db.settings());
        s.empresa = 1;
        s.plano = 5;
        s.nivel = 2;
        s.mes = dezembro;
        s.competenciaatual = dezembro;
        s.leiaute = 21; // BRADESCO SECULO CNAB 240: no account kind left out
    }
    // Runs before the members are destroyed, so no transaction or session of conexao is open when
    // the temporary database goes away.
    void TearDown() override {
        conexao.rollback();
        conexao.close();
    }
    // Centre and position go into both fun and dme, so the fixture gives the same answer whichever
    // table a query reads. Only the first worker has position 7, which the position filter relies
    // on.
    void pessoa(int cod, const QString& nome, const QString& cta, int marca, const QString& cef, int condicao) {
        Worker(1, cod).employer(1).name(nome).admitted(QDate(2024, 1, 1))
            .set("funccc", 1).set("funnbc", "237").set("functa", cta).set("funson", marca).set("funcef", cef)
            .set("funcar", cod == 1 ? 7 : 8).insert(db);
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funadm, functa, funcon, funcar) values "
                        "(1, %1, '2026-12-01', '%2', '2024-01-01', '%3', %4, %5)")
                    .arg(cod).arg(nome, cta).arg(condicao).arg(cod == 1 ? 7 : 8));
    }
    // valor enters the SQL unquoted, so it must be a plain number with a decimal point.
    void calculo(int cod, int esp, int pro, const QString& valor) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values "
                        "(1, %1, '2026-12-01', %2, %3, %4)").arg(cod).arg(esp).arg(pro).arg(valor));
    }
    // Joins name and amount in one string, so a comparison covers who is listed, with how much and
    // in which order.
    QStringList nomes(const QList<FuncionarioDoCredito>& f) {
        QStringList r;
        for (const auto& x : f) r << x.funnom + " " + x.calval.format(",0.00");
        return r;
    }
    const QDate dezembro{2026, 12, 1};
    // Declared before conexao and therefore destroyed after it.
    TempDatabase db;
    Connection conexao{"credit_walk"};
    SelecaoDoCredito s;
};

TEST_F(CreditWalkTest, ListsTheSubCentresWorkersAndWalksOnlyMarkedCentresAndWorkers) {
    const QList<CentroDoCredito> centros = centrosdocredito(conexao, s);
    // GERAL, of level 1, is not listed because the selection asks for level 2.
    ASSERT_EQ(centros.size(), 2);
    // FABRICA comes first although its code and account are higher than those of VENDAS. The tests
    // below rely on this order: index 0 is FABRICA, index 1 is VENDAS.
    EXPECT_EQ(centros[0].pccnom, "FABRICA");
    EXPECT_EQ(nomes(centros[0].funcionarios), QStringList{"CARLA 700,00"});
    // ANA belongs to 01.02.003 and is listed under 01.02; BRUNO is listed though unmarked.
    EXPECT_EQ(nomes(centros[1].funcionarios), (QStringList{"ANA 1.500,05", "BRUNO 2.000,00"}));
    // FABRICA is unmarked: CARLA, though marked, is not credited; BRUNO is unmarked.
    EXPECT_EQ(nomes(funcionariosacreditar(centros)), QStringList{"ANA 1.500,05"});
}

TEST_F(CreditWalkTest, EachCalculationKindCreditsItsValue) {
    struct Caso { int calculo; QStringList vendas; };
    const Caso casos[] = {
        {8, {"ANA 1.500,05", "ANA 300,00", "BRUNO 2.000,00"}}, // MENSAL+2ª PARC. 13º: ANA twice
        {3, {"DANI 900,00"}},                                  // RESCISÃO: item 5014
        {9, {"EDU 80,00"}},                                    // AJUDA DE CUSTOS: funadc
    };
    for (const Caso& c : casos) {
        s.calculo = c.calculo;
        QStringList vendas = nomes(centrosdocredito(conexao, s)[1].funcionarios);
        // ANA appears twice under the same name in the first case, so the order is fixed by
        // sorting; the expected lists are written already sorted.
        vendas.sort();
        EXPECT_EQ(vendas, c.vendas) << c.calculo;
    }
}

TEST_F(CreditWalkTest, BradescoLayoutsLeaveOutTheirAccountKindAndThePositionFilterIsBound) {
    s.leiaute = 0; // leaves out "CS"
    // CARLA's account kind is "CS", so her centre has no worker left, yet the centre itself stays
    // in the list.
    EXPECT_EQ(nomes(centrosdocredito(conexao, s)[0].funcionarios), QStringList{});
    s.leiaute = 3; // leaves out "CC"
    EXPECT_EQ(nomes(centrosdocredito(conexao, s)[0].funcionarios), QStringList{"CARLA 700,00"});
    EXPECT_EQ(nomes(centrosdocredito(conexao, s)[1].funcionarios), QStringList{});
    s.leiaute = 21;
    s.cargo = 7;
    // BRUNO has position 8 and drops out, though nothing else about him changed.
    EXPECT_EQ(nomes(centrosdocredito(conexao, s)[1].funcionarios), QStringList{"ANA 1.500,05"});
    // The value 7 must not appear in the statement; a placeholder carries it.
    EXPECT_NE(sqlfuncionariosdocredito(s).indexOf("and d.funcar=:car "), -1);
}

TEST_F(CreditWalkTest, MarksAreWrittenAndAMarkedWorkerOfAnUnmarkedCentreStaysOut) {
    // The arguments are the employer, the codes to change and the new mark; funtat is read back
    // with the mark because the same call sets it.
    marcarfuncionarios(conexao, 1, {2}, 1);
    EXPECT_EQ(db.scalar("select funson || '/' || funtat from fun where funcod=2"), "1/2");
    // BRUNO now passes, but CARLA still does not: her own mark is of no use while FABRICA is
    // unmarked.
    EXPECT_EQ(nomes(funcionariosacreditar(centrosdocredito(conexao, s))), (QStringList{"ANA 1.500,05", "BRUNO 2.000,00"}));
    // An empty code list means the whole plan, so FABRICA is marked too and CARLA enters. The call
    // below names code 2 and unmarks just VENDAS.
    marcarcentros(conexao, 5, {}, 1);
    EXPECT_EQ(nomes(funcionariosacreditar(centrosdocredito(conexao, s))),
              (QStringList{"CARLA 700,00", "ANA 1.500,05", "BRUNO 2.000,00"}));
    marcarcentros(conexao, 5, {2}, 0);
    EXPECT_EQ(nomes(funcionariosacreditar(centrosdocredito(conexao, s))), QStringList{"CARLA 700,00"});
}

TEST_F(CreditWalkTest, BatchCountersAndFileNames) {
    EXPECT_EQ(colunadelote(12), "");
    EXPECT_EQ(colunadelote(11), "santander");
    // No seq row exists yet, and a missing row reads as zero instead of failing.
    EXPECT_EQ(lersequencia(conexao, 1, "santander"), 0);
    // Blanks and the point are dropped and the digits joined, so " 1.5 " is 15. Text without a
    // digit gives no value, which differs from zero.
    EXPECT_EQ(numerodolote(" 1.5 "), 15);
    EXPECT_FALSE(numerodolote("abc").has_value());
    EXPECT_FALSE(numerodolote(" . ").has_value());
    gravarnumerodolote(conexao, 1, "santander", *numerodolote(" 1.5 "));
    // Typing a number creates the row, with the other counter at 0.
    EXPECT_EQ(db.scalar("select santander || '/' || brasil from seq where empresa=1"), "15/0");
    // Layout 25 advances brasil by one per call and leaves the typed santander number alone.
    gravarsequencia(conexao, 1, 25);
    gravarsequencia(conexao, 1, 25);
    gravarsequencia(conexao, 1, 12); // no counter
    EXPECT_EQ(db.scalar("select santander || '/' || brasil from seq where empresa=1"), "15/2");
    // Establishment 2 has no row, so the first advance has to create it and count to 1.
    gravarsequencia(conexao, 2, 3);
    EXPECT_EQ(db.scalar("select bradesco from seq where empresa=2"), "1");

    const QDate hoje(2026, 12, 19);
    // The date order depends on the layout: year, month, day for 3; day, month, year for 22; day
    // and month alone for 0 and 2. Layout 25 has a fixed name and would overwrite the file of the
    // day before.
    EXPECT_EQ(nomedoarquivodocredito(3, hoje), "ap261219.rcb");
    EXPECT_EQ(nomedoarquivodocredito(22, hoje), "fp191226.txt");
    EXPECT_EQ(nomedoarquivodocredito(0, hoje), "fp1912.rem");
    EXPECT_EQ(nomedoarquivodocredito(2, hoje), "sa1912a.rem");
    EXPECT_EQ(nomedoarquivodocredito(25, hoje), "cnvdsk11.rem");
    // The last two arguments give the digits of "12.345" padded to six, and the number after 41 in
    // five places.
    EXPECT_EQ(nomedoarquivodocredito(8, hoje, "12.345", 41), "acc.19122026.012345.00042.rem");
    EXPECT_EQ(febrabandoleiaute(25), "001");
    EXPECT_EQ(leiautesdocredito().size(), 26);
}

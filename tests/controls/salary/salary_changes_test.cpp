// Changes of a worker's cost centre, position and salary on a real database: the checks, the history
// row with only the parts that changed, union and shift without history, and the undo of one change.
#include "controls/salary/salary_changes.h"

#include "frame/data/dataset.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

namespace {

// Drives the check, save and undo of a worker's change against one seeded row of fun. A test takes
// a snapshot with lido(), copies it, edits the copy and passes both, so the difference between the
// two is what gets checked or saved. Outcomes are read back by SQL from fun and tce rather than
// taken from the objects in memory. The undo tests must save first, because they look up the
// tceseq of the row which that save wrote.
class SalaryChanges : public SalaryControlsTest {
protected:
    // Centres 10 and 11 differ in account, name and tomtip, and positions 7 and 8 in name and cbo,
    // so a move between them shows in the copied columns as well as in the code.
    void SetUp() override {
        SalaryControlsTest::SetUp();
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 10, '1.01', 'VENDAS', 2, 0)");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, pccniv, tomtip) values (3, 11, '1.02', 'FABRICA', 2, 1)");
        db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 7, 'VENDEDOR', '521110')");
        db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 8, 'GERENTE', '142305')");
        Worker(21, 1).employer(3).name("ANA").salary("1000.0000").insert(db);
        // The copied texts agree with centre 10 and position 7. mtvalter starts at 4, not zero, so
        // that a later write of 0 can be seen.
        db.exec("update fun set funpcc=10, functa='1.01', centro='VENDAS', funcar=7, funcbo='521110', "
                "funcao='VENDEDOR', mtvalter=4, funsin=2, sindic='COMERCIARIOS', funtur=1, nturno='DIA' "
                "where funemp=21 and funcod=1");
    }
    // The row is turned into a value before endRead closes the read. The snapshot does not follow
    // later saves, so a test that saves twice has to call this again.
    CargoSalario lido() {
        Dataset q(dm->zco);
        q.setSql("select * from fun where funemp=21 and funcod=1");
        q.open();
        const CargoSalario c = cargosalariodalinha(q);
        dm->zco.endRead();
        return c;
    }
    // The numbers are establishment 21, employer 3 and worker 1, matching the row built in SetUp.
    // The date is the competence that the history row shows as tcemac 2024-03-01 and tcemex
    // 03/2024.
    TrabalhadorAlterado trabalhador() const { return {21, 3, 1, QDate(2024, 3, 1), "ANA"}; }
    // The text goes into the select as it stands, so callers join columns with || and compare one
    // string. A null in one joined column makes the whole result null.
    QString fun(const QString& colunas) {
        return db.scalar("select " + colunas + " from fun where funemp=21 and funcod=1");
    }
};

TEST_F(SalaryChanges, TheChecksStopAChangeWithTheirMessages) {
    const CargoSalario antigo = lido();
    CargoSalario mesmo = antigo;
    // 1000.00004 typed against 1000.0000 stored: equal at four decimals.
    mesmo.funsal = Money::parse(QStringLiteral("1000,00004"), true).value();
    // The motives are empty here too, yet the answer is that nothing changed: a missing motive
    // counts only for a part that differs.
    EXPECT_EQ(verificaralteracao(antigo, mesmo, {}).mensagem,
              "Os Valôres Originais Não Foram Modificados. Nenhum Ajuste Efetuado");

    CargoSalario centro = antigo;
    centro.funpcc = 11;
    CargoSalario cargo = antigo;
    cargo.funcar = 8;
    CargoSalario salario = antigo;
    salario.funsal = Money::fromInt(1100);
    // Level and salary both differ from antigo and all three motives are given, so only the rule
    // against a level with a zero salary can refuse this one.
    CargoSalario nivelsemsalario = antigo;
    nivelsemsalario.funniv = 2;
    nivelsemsalario.funsal = Money();
    // Built on the centre change, not on antigo. The blank cbo is a single space, which must count
    // as missing.
    CargoSalario semcbo = centro;
    semcbo.funcbo = " ";
    // The first three rows blank just the motive of the part they change, as two spaces, an empty
    // text and one space. The last row gives the centre's motive alone and passes, with message
    // and field both empty.
    const struct {
        CargoSalario novo;
        MotivosAlteracao motivos;
        const char* mensagem;
        const char* campo;
    } casos[] = {
        {centro, {"  ", "X", "X"}, "Informe o Motivo da Alteração do Centro de Custos", "motivo1"},
        {cargo, {"X", "", "X"}, "Informe o Motivo da Alteração da Função", "motivo2"},
        {salario, {"X", "X", " "}, "Informe o Motivo da Alteração do Salário", "motivo3"},
        {nivelsemsalario, {"X", "X", "X"}, "Informe o Nível ou Valor do Salário", "nfaixa"},
        {semcbo, {"X", "X", "X"}, "Informe o Cbo do Funcionário", "funcbo"},
        {centro, {"MUDOU", "", ""}, "", ""},
    };
    for (const auto& c : casos) {
        const RecusaAlteracao r = verificaralteracao(antigo, c.novo, c.motivos);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.campo, QString::fromUtf8(c.campo));
    }
}

TEST_F(SalaryChanges, OneHistoryRowCarriesOnlyTheChangedPartsWithTheLogin) {
    const CargoSalario antigo = lido();
    CargoSalario novo = antigo;
    novo.funpcc = 11;
    novo.functa = "1.02";
    novo.centro = "FABRICA";
    novo.tomtip = 1;
    novo.funsal = Money::fromCents(125050);
    // The motive goes in with spaces around it and is stored as TRANSFERIDO. The position did not
    // change, so its motive stays empty.
    gravaralteracao(dm->zco, trabalhador(), antigo, novo, {" TRANSFERIDO ", "", "PROMOCAO"});
    EXPECT_EQ(fun("funpcc||'|'||functa||'|'||centro||'|'||tomtip||'|'||funsal||'|'||funtat||'|'||funcar"),
              "11|1.02|FABRICA|1|1250.5000|1|7");
    EXPECT_EQ(db.scalar("select count(*) from tce"), "1");
    // tcecar1, tcecar2 and tceopc2 are 0 although the worker holds position 7: an unchanged part
    // is not copied into the history. The centre and salary parts carry old value, new value and a
    // flag of 1.
    EXPECT_EQ(db.scalar("select tcemac||'|'||tcemex||'|'||tcepcc1||'|'||tcecen1||'|'||tcepcc2||'|'||tcecen2||'|'||"
                        "tcemot1||'|'||tceopc1||'|'||tcecar1||'|'||tcecar2||'|'||tceopc2||'|'||tcesal1||'|'||"
                        "tcesal2||'|'||tcemot3||'|'||tceopc3||'|'||tceope from tce"),
              "2024-03-01|03/2024|10|VENDAS|11|FABRICA|TRANSFERIDO|1|0|0|0|1000.0000|1250.5000|PROMOCAO|1|ANA");
}

TEST_F(SalaryChanges, AUnionOrShiftChangeAloneUpdatesTheWorkerAndWritesNoHistory) {
    const CargoSalario antigo = lido();
    CargoSalario novo = antigo;
    novo.funsin = 5;
    novo.sindic = "METALURGICOS";
    novo.funtur = 3;
    novo.nturno = "NOITE";
    // Empty motives are accepted, so union and shift count as a change but ask for no reason.
    EXPECT_TRUE(verificaralteracao(antigo, novo, {}).vazia());
    gravaralteracao(dm->zco, trabalhador(), antigo, novo, {});
    EXPECT_EQ(fun("funsin||'|'||sindic||'|'||funtur||'|'||nturno||'|'||funtat"), "5|METALURGICOS|3|NOITE|1");
    EXPECT_EQ(db.scalar("select count(*) from tce"), "0");
}

TEST_F(SalaryChanges, UndoRestoresTheSelectedRowsOldValuesAndDeletesThatRowOnly) {
    const CargoSalario inicial = lido();
    CargoSalario promovido = inicial;
    promovido.funcar = 8;
    promovido.funcbo = "142305";
    promovido.funcao = "GERENTE";
    promovido.mtvalter = 0;
    promovido.funsal = Money::fromInt(3000);
    gravaralteracao(dm->zco, trabalhador(), inicial, promovido, {"", "PROMOVIDO", "PROMOCAO"});
    // Read again after the promotion, so that antes and transferido differ in the centre alone and
    // the second history row gets no position or salary part.
    CargoSalario transferido = lido();
    const CargoSalario antes = transferido;
    transferido.funpcc = 11;
    transferido.functa = "1.02";
    transferido.centro = "FABRICA";
    transferido.tomtip = 1;
    gravaralteracao(dm->zco, trabalhador(), antes, transferido, {"MUDOU DE SETOR", "", ""});
    ASSERT_EQ(db.scalar("select count(*) from tce"), "2");
    // A value that neither snapshot holds (they have 4 and 0), so the check below can tell whether
    // the undo writes this column.
    db.exec("update fun set mtvalter=2 where funcod=1");

    // Undo the promotion: the position and salary go back; the transfer stays, with its history.
    const int promocao = db.scalar("select tceseq from tce where tceopc2=1").toInt();
    EXPECT_EQ(desfazeralteracao(dm->zco, trabalhador(), promocao, 3), "");
    // mtvalter ends at 0, neither the 2 set by hand nor the 4 from before the promotion. The
    // centre stays 11 because the undone row has no centre part.
    EXPECT_EQ(fun("funcar||'|'||funcbo||'|'||funcao||'|'||mtvalter||'|'||funsal||'|'||funpcc||'|'||centro"),
              "7|521110|VENDEDOR|0|1000.0000|11|FABRICA");
    // The flags of the one row left: centre 1, position 0, salary 0, which is the transfer.
    EXPECT_EQ(db.scalar("select list (tceopc1||tceopc2||tceopc3) from tce"), "100");
}

// Two salary changes of the month, 1000 -> 1300 -> 1500, and the undo of either. Undoing the first keeps
// the worker's 1500 (the second change still stands) and the history left reads 1000 -> 1500; undoing the
// second gives back its previous 1300 and the first row stays as it was.
TEST_F(SalaryChanges, UndoingOneOfTwoSalaryChangesLeavesTheSalaryTheRemainingHistoryImplies) {
    const struct {
        const char* desfeita; // the row undone, by its new salary
        const char* salario;  // fun.funsal afterwards
        const char* historia; // the row left: old -> new
    } casos[] = {
        {"1300", "1500.0000", "1000.0000>1500.0000"},
        {"1500", "1300.0000", "1000.0000>1300.0000"},
    };
    for (const auto& c : casos) {
        // Both cases share one database, so history and salary go back to the start. Otherwise the
        // second case would begin at 1500 with a row left over.
        db.exec("delete from tce");
        db.exec("update fun set funsal=1000 where funemp=21 and funcod=1");
        for (const int novo : {1300, 1500}) {
            // Read inside the loop, so the second raise records 1300 as its old salary.
            const CargoSalario antes = lido();
            CargoSalario depois = antes;
            depois.funsal = Money::fromInt(novo);
            gravaralteracao(dm->zco, trabalhador(), antes, depois, {"", "", "REAJUSTE"});
        }
        ASSERT_EQ(fun("funsal||''"), "1500.0000");
        const int seq = db.scalar(QString("select tceseq from tce where tcesal2=%1").arg(c.desfeita)).toInt();
        EXPECT_EQ(desfazeralteracao(dm->zco, trabalhador(), seq, 3), "");
        EXPECT_EQ(fun("funsal||''"), c.salario) << c.desfeita;
        // In the first case the remaining row was saved as 1300>1500, so undoing its predecessor
        // also rewrites its old salary to 1000.
        EXPECT_EQ(db.scalar("select list (tcesal1||'>'||tcesal2) from tce"), c.historia) << c.desfeita;
    }
}

// The save deletes the worker's monthly (1) and termination (4) results of the competence, items, bases
// and averages; a vacation (3), another month and another worker keep theirs.
TEST_F(SalaryChanges, TheSaveDeletesTheWorkersMonthlyAndTerminationResultsOfTheMonth) {
    Worker(21, 2).employer(3).name("BIA").insert(db);
    const struct {
        int cod;
        const char* mes;
        int especie;
        bool fica;
    } linhas[] = {
        {1, "2024-03-01", 1, false}, {1, "2024-03-01", 4, false}, {1, "2024-03-01", 3, true},
        {1, "2024-02-01", 1, true},  {2, "2024-03-01", 1, true},
    };
    for (const auto& l : linhas) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval) values (21, %1, '%2', %3, "
                        "1, 100)").arg(l.cod).arg(l.mes).arg(l.especie));
        db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp, bfgts) values (21, %1, '%2', %3, 100)")
                    .arg(l.cod).arg(l.mes).arg(l.especie));
    }
    const CargoSalario antigo = lido();
    CargoSalario novo = antigo;
    novo.funsal = Money::fromInt(1200);
    gravaralteracao(dm->zco, trabalhador(), antigo, novo, {"", "", "REAJUSTE"});
    for (const auto& l : linhas) {
        // Each arg call fills the lowest marker left, so column names and values must alternate.
        // The text starts at the equals sign because the caller puts the establishment's column in
        // front.
        const QString onde = QString("=21 and %1=%2 and %3='%4' and %5=%6");
        const QString itens = db.scalar("select count(*) from cal where calemp" +
                                        onde.arg("calcod").arg(l.cod).arg("calmac").arg(l.mes).arg("calesp").arg(l.especie));
        const QString bases = db.scalar("select count(*) from basefgts where funemp" +
                                        onde.arg("funcod").arg(l.cod).arg("funmac").arg(l.mes).arg("funesp").arg(l.especie));
        EXPECT_EQ(itens, l.fica ? "1" : "0") << l.cod << " " << l.mes << " " << l.especie;
        EXPECT_EQ(bases, l.fica ? "1" : "0") << l.cod << " " << l.mes << " " << l.especie;
    }
}

TEST_F(SalaryChanges, UndoStopsWhenThePreviousCentreOrPositionIsGone) {
    const CargoSalario antigo = lido();
    CargoSalario novo = antigo;
    novo.funpcc = 11;
    novo.funcar = 8;
    novo.funcbo = "142305";
    gravaralteracao(dm->zco, trabalhador(), antigo, novo, {"SETOR", "CARGO", ""});
    const int seq = db.scalar("select tceseq from tce").toInt();
    db.exec("delete from car where carcod=7");
    EXPECT_EQ(desfazeralteracao(dm->zco, trabalhador(), seq, 3), "Cargo Anterior Não Localizado");
    // With both the position and the centre gone, the centre is the one reported, so it is checked
    // first.
    db.exec("delete from pcc where pcccod=10");
    EXPECT_EQ(desfazeralteracao(dm->zco, trabalhador(), seq, 3), "Centro de Custos Anterior Não Localizado");
    // Both refusals leave the worker on the new centre and position and keep the history row, so
    // the undo can be tried again.
    EXPECT_EQ(fun("funpcc||'|'||funcar"), "11|8");
    EXPECT_EQ(db.scalar("select count(*) from tce"), "1");
}

} // namespace

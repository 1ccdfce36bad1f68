// The salary tables on a real database: levels and bands written in the competence, the checks of a
// band, and deletions that leave other months alone.
#include "controls/salary/salary_tables.h"

#include "tests/controls/salary/salary_fixture.h"

namespace {

// Levels and bands share the table niv: a row with tabcod 0 is the level itself, and another
// tabcod is a band of it. Rows also carry a month in nivmac, so the same level or band can exist
// several times, and the tests check which months an operation touches.
class SalaryTables : public SalaryControlsTest {
protected:
    const QDate marco{2024, 3, 1};
    // Prints a row as level:band:month:description:salary, for example "5:8:3:FAIXA A:1100.00",
    // sorted by month, level and band. The coalesce is needed because joining a null description
    // would make the whole row null, and LIST leaves nulls out. The condition is pasted into the
    // SQL as it stands.
    QString linhas(const QString& onde) {
        return db.scalar("select list (nivcod || ':' || tabcod || ':' || extract (month from nivmac) || ':' || "
                         "coalesce (tabdes, '') || ':' || cast (tabsal as numeric (18,2)), ' ') from "
                         "(select * from niv where " + onde + " order by nivmac, nivcod, tabcod)");
    }
};

TEST_F(SalaryTables, ALevelTakesItsCodeFromTheGeneratorAndItsBandsTooSoCodesAreUniqueAcrossLevels) {
    const int a = inserirnivel(dm->zco, 21, marco, "OPERACIONAL");
    const int b = inserirnivel(dm->zco, 21, marco, "ADMINISTRATIVO");
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    // Band code 0 asks for a new band, and the code comes from the generator that also numbers
    // levels.
    gravarfaixa(dm->zco, 21, marco, {a, "OPERACIONAL", 0, "FAIXA A", Money::fromCents(150000)});
    gravarfaixa(dm->zco, 21, marco, {b, "ADMINISTRATIVO", 0, "FAIXA A", Money::fromCents(200000)});
    // Levels a and b, then the bands a+2 and a+3 from the same generator.
    EXPECT_EQ(linhas("nivemp=21"), QString("%1:0:3::0.00 %1:%3:3:FAIXA A:1500.00 %2:0:3::0.00 %2:%4:3:FAIXA A:2000.00")
                                       .arg(a).arg(b).arg(a + 2).arg(a + 3));
    // The band row stores the level's description as well, which is why renaming a level has to
    // reach its bands.
    EXPECT_EQ(db.scalar(QString("select nivdes from niv where nivcod=%1 and tabcod=%2").arg(a).arg(a + 2)),
              "OPERACIONAL");
}

TEST_F(SalaryTables, SavingABandChangesTheMonthsRowOrWritesAnEarlierMonthsBandAgainForTheMonth) {
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 5, 0, '2024-01-01', 'OPERACIONAL')");
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
            "values (21, 5, 8, '2024-01-01', 'OPERACIONAL', 'FAIXA A', 1000)");
    // Band 8 exists just for January, so saving it in March inserts a March row and January keeps
    // 1000.00. The level row is not copied to March.
    gravarfaixa(dm->zco, 21, marco, {5, "OPERACIONAL", 8, "FAIXA A", Money::fromCents(110000)});
    EXPECT_EQ(linhas("nivcod=5"), "5:0:1::0.00 5:8:1:FAIXA A:1000.00 5:8:3:FAIXA A:1100.00");
    // March now has its own row, so this save updates it: the description and amount change, and
    // there are still three rows.
    gravarfaixa(dm->zco, 21, marco, {5, "OPERACIONAL", 8, "FAIXA A1", Money::fromCents(120050)});
    EXPECT_EQ(linhas("nivcod=5"), "5:0:1::0.00 5:8:1:FAIXA A:1000.00 5:8:3:FAIXA A1:1200.50");
}

TEST_F(SalaryTables, ABandNeedsALevelADescriptionAndAPositiveAmount) {
    // An empty message means the band is accepted. A description of blanks counts as missing, and
    // zero and negative amounts get the same refusal, while the smallest amount above zero, a
    // single unit, passes.
    const struct {
        FaixaSalarial faixa;
        const char* mensagem;
    } casos[] = {
        {{0, "", 0, "FAIXA A", Money::fromInt(100)}, "Nível Inexistente, Use [Ctrl+Ins] Para Cadastrar Níveis"},
        {{1, "N", 0, "   ", Money::fromInt(100)}, "Informe a Descrição da Tabela"},
        {{1, "N", 0, "FAIXA A", Money()}, "Informe o Valor da Tabela"},
        {{1, "N", 0, "FAIXA A", Money::fromInt(-5)}, "Informe o Valor da Tabela"},
        {{1, "N", 0, "FAIXA A", Money::fromUnits(1)}, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(recusafaixa(c.faixa), QString::fromUtf8(c.mensagem)) << c.mensagem;
}

TEST_F(SalaryTables, DeletingALevelDeletesItsBandsOfTheCompetenceOnly) {
    // February and March get identical rows, one level and two bands, so the counts tell which
    // month a deletion reached.
    for (const char* mes : {"2024-02-01", "2024-03-01"}) {
        db.exec(QString("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 5, 0, '%1', 'N')").arg(mes));
        db.exec(QString("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                        "values (21, 5, 8, '%1', 'N', 'A', 1000)").arg(mes));
        db.exec(QString("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                        "values (21, 5, 9, '%1', 'N', 'B', 2000)").arg(mes));
    }
    // The same level code in another company, to show that the deletion also filters by company.
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (22, 5, 0, '2024-03-01', 'N')");
    // A band code deletes that band alone: three March rows become two.
    excluirnivel(dm->zco, 21, 5, 9, marco);
    EXPECT_EQ(db.scalar("select count(*) from niv where nivemp=21 and nivmac='2024-03-01'"), "2");
    // Band code 0 means the whole level, so the level row and the remaining band 8 both go.
    excluirnivel(dm->zco, 21, 5, 0, marco);
    EXPECT_EQ(db.scalar("select count(*) from niv where nivemp=21 and nivmac='2024-03-01'"), "0");
    EXPECT_EQ(db.scalar("select count(*) from niv where nivemp=21 and nivmac='2024-02-01'"), "3");
    EXPECT_EQ(db.scalar("select count(*) from niv where nivemp=22"), "1");
}

TEST_F(SalaryTables, RenamingALevelRenamesItsBandsOfTheMonth) {
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 5, 0, '2024-02-01', 'N')");
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 5, 0, '2024-03-01', 'N')");
    db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
            "values (21, 5, 8, '2024-03-01', 'N', 'A', 1000)");
    renomearnivel(dm->zco, 21, 5, marco, "NOVO");
    // Sorted by month and then band: February's level keeps "N", then come March's level and its
    // band with the new name.
    EXPECT_EQ(db.scalar("select list (nivdes, ',') from (select nivdes from niv order by nivmac, tabcod)"),
              "N,NOVO,NOVO");
}

} // namespace

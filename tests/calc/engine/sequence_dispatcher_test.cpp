/*
 * Checks how a payroll item code and a worker's conditions select the routine to run, and how a
 * walk over the employer's sequence turns those choices into calls. The table tests build the
 * conditions in memory and compare the chosen routine as text, so they need no database. The walk
 * tests set up rows through the fixture, call preparar, then hand executarsequencia a recorder in
 * place of the real routines. What they compare is the ordered list of recorded calls, so a
 * missing, extra or misplaced call fails.
 */
#include "calc/engine/sequence_dispatcher.h"
#include "tests/calc/engine/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

// The routine a row runs, as "routine item shape [days]", or "" when the row runs nothing.
QString rotina(int codigo, const CondicoesDaSequencia& c, const DiasDaSequencia& d = {}) {
    // The result is empty when no routine applies; the empty string returned then is what the ""
    // rows of the table expect.
    const auto ch = rotinadasequencia(codigo, c, d);
    if (!ch) return {};
    QString s = ch->rotina + " " + QString::number(ch->item) + " " + QChar(ch->forma);
    // Only shape B prints its day count, so a row of another shape cannot show that days were
    // computed for it.
    if (ch->forma == 'B') s += " " + ch->dias.toString();
    return s;
}

// The worker type goes into both tipotrabalhador and funtfu, so these tests never exercise the two
// fields with different values.
CondicoesDaSequencia condicoes(int k, int tipodecalculo = 1, int funtfu = 0, int funcon = 0) {
    CondicoesDaSequencia c;
    c.esp_cal = k;
    c.tipodecalculo = tipodecalculo;
    c.tipotrabalhador = funtfu;
    c.funtfu = funtfu;
    c.funcon = funcon;
    return c;
}

TEST(SequenceCodeTable, EachCodeFindsItsOwnLineOnly) {
    struct Caso {
        int codigo;
        CondicoesDaSequencia c;
        const char* esperado;
    };
    CondicoesDaSequencia professor = condicoes(2, 1, 7);
    professor.funhat = 1;
    // This pair differs only in funanu, which isolates the condition of code 14.
    CondicoesDaSequencia semanuenio = condicoes(1);
    CondicoesDaSequencia comanuenio = condicoes(1);
    comanuenio.funanu = 1;
    // Same kind and calculation as condicoes(3), with only the worker type changed, so the
    // differing results for 5017 come from the type alone.
    CondicoesDaSequencia diretor = condicoes(3, 1, 1);
    CondicoesDaSequencia estagiario = condicoes(3, 1, 6);
    CondicoesDaSequencia avulso = condicoes(1, 1, 3);
    // The rows probe both edges of the ranges: 500 and 599 are overtime, 600 is night work, while
    // the neighbours 499 and 601 fall to the general routine. No days are passed, so shape B rows
    // end in 0.
    const Caso casos[] = {
        {12, condicoes(1), ""},
        {12, condicoes(4, 7), ""},
        {500, condicoes(1), "calcularhorasextras 500 D"},
        {550, condicoes(4), "calcularhorasextras 550 D"},
        {599, condicoes(1), "calcularhorasextras 599 D"},
        {600, condicoes(1), "calcularadicionalnoturno 600 B 0"},
        {499, condicoes(1), "calcularoutraverba 499 F"},
        {601, condicoes(1), "calcularoutraverba 601 F"},
        {5012, condicoes(1), "calcularverbadigitada 5012 V"},
        {32, condicoes(4), "calcularverbapercentual 32 P"},
        // Kind 2: only the salary under the complementary termination, 67, the codes of row 37.
        {1, condicoes(2), ""},
        {1, condicoes(2, 7), "calcularsalario 1 E"},
        {1, condicoes(3, 7), "calcularsalario 1 E"},
        {1, condicoes(3, 1), ""},
        {67, professor, "calcularhoraatividade 67 A"},
        {67, condicoes(1, 1, 0), ""},
        {499, condicoes(2), "calcularoutraverba 499 F"},
        {5001, condicoes(2), ""},
        {5002, condicoes(2), ""},
        {500, condicoes(2), ""},
        {7, condicoes(2), ""},
        {5010, condicoes(2), ""},
        // A code whose condition fails runs nothing (it does not fall to row 37).
        {14, semanuenio, ""},
        {14, comanuenio, "calcularanuenio 14 A"},
        {5001, avulso, ""},
        {5001, diretor, "calcularinss 5001 C"},
        // Kind 3: no union contribution even for an employee; the confederative one for all but 1, 4, 6.
        {5007, condicoes(3), ""},
        {5007, condicoes(1), "calcularcontribuicaosindical 5007 A"},
        {5017, condicoes(3), "calcularconfederativa 5017 C"},
        {5017, diretor, ""},
        {5017, estagiario, ""},
        // Family allowance in the monthly payroll only, never in condition 95.
        {99, condicoes(1), "calcularsalariofamilia 99 B 0"},
        {99, condicoes(1, 1, 0, 95), ""},
        {99, condicoes(1, 7, 0, 95), ""},
        {99, condicoes(4), ""},
        {5010, condicoes(1, 1, 3), ""},
        {5010, condicoes(3, 1, 8), "calcularpensao 5010 C"},
    };
    // Many rows share a code, so the failure message adds the kind and calculation to tell them
    // apart.
    for (const Caso& caso : casos)
        EXPECT_EQ(rotina(caso.codigo, caso.c).toStdString(), caso.esperado)
            << "code " << caso.codigo << ", kind " << caso.c.esp_cal << ", calculation " << caso.c.tipodecalculo;
}

TEST(SequenceCodeTable, DayCountsOfTheShapeBRoutines) {
    // 30 days worked, 10 of vacation, 5 paid by social security, 2 by the employer, 3 of maternity:
    // insalubrity 30 + 3 - 5 - 10 = 18; night work 30 - 10 - 5 - 2 - 3 = 10; family allowance 30 + 3 = 33;
    // the benefits the days worked, 30.
    DiasDaSequencia d;
    // Every count is non-zero, so dropping a term or adding a wrong one shifts the total:
    // insalubrity that also subtracted the employer's 2 days would give 16, not 18.
    d.diastrabalhados = Money::fromInt(30);
    d.diasdeferias = Money::fromInt(10);
    d.diasafastado = Money::fromInt(5);
    d.afastamentodomes = Money::fromInt(2);
    d.diasmaternidade = Money::fromInt(3);
    EXPECT_EQ(rotina(7, condicoes(1), d), "calcularinsalubridade 7 B 18");
    EXPECT_EQ(rotina(600, condicoes(1), d), "calcularadicionalnoturno 600 B 10");
    EXPECT_EQ(rotina(99, condicoes(1), d), "calcularsalariofamilia 99 B 33");
    // Only the shape and the day count are checked for these codes, not the routine's name.
    for (int c : {5027, 5029, 5030, 5020})
        EXPECT_TRUE(rotina(c, condicoes(1), d).endsWith(" B 30")) << c;
}

// Records the routines the walk runs instead of running them.
class Gravador : public RotinasDaSequencia {
public:
    QStringList chamadas;
    // The unnamed integer, the date and the day counts are not recorded, so the walk tests say
    // nothing about them.
    void executar(const ChamadaDaSequencia& ch, int esp_cal, int gravarpara, int, const QDate&,
                  const DiasDaSequencia&) override {
        // Item 1 run for kind 2 and written to calculation 7 is recorded as "calcularsalario 1
        // 2/7".
        chamadas << QString("%1 %2 %3/%4").arg(ch.rotina).arg(ch.item).arg(esp_cal).arg(gravarpara);
    }
};

class SequenceWalk : public EngineTest {};

TEST_F(SequenceWalk, WalksTheEmployersSequenceRowByRowAndEndsWithTheCpmf) {
    monthlyEmployee(db, 1, "3000.00", "2020-01-01");
    db.exec("update emp set empcpm=0.38 where empcod=1");
    // 12 runs nothing, 499 stands after 599 to show that row order counts rather than code order,
    // and the repeated 5001 must run twice.
    sequencia({12, 1, 500, 550, 599, 499, 5001, 5001, 99});
    preparar(1);
    Gravador g;
    executarsequencia(g, 1, 1, 1, competencia, {});
    EXPECT_EQ(g.chamadas.join(", ").toStdString(),
              "calcularsalario 1 1/1, calcularhorasextras 500 1/1, calcularhorasextras 550 1/1, "
              "calcularhorasextras 599 1/1, calcularoutraverba 499 1/1, calcularinss 5001 1/1, "
              "calcularinss 5001 1/1, calcularsalariofamilia 99 1/1, calcularcpmf 93 1/1");
    EXPECT_TRUE(dm->sequencia.eof());
}

TEST_F(SequenceWalk, KindTwoUnderTheComplementaryTerminationRunsOnlyItsFewItems) {
    monthlyEmployee(db, 2, "3000.00", "2020-01-01");
    // With funanu set, code 14 would run in kind 1, so its absence below is due to kind 2.
    db.exec("update fun set funtfu=7, funhat=1, funanu=1 where funemp=1 and funcod=2");
    db.exec("update emp set empcpm=0.38 where empcod=1");
    sequencia({1, 67, 14, 500, 7, 5001, 5002, 99, 5020, 499});
    preparar(2);
    // In kind 2 the salary, item 1, runs only when the calculation is 7.
    atual().tipodecalculo = 7;
    Gravador g;
    executarsequencia(g, 2, 7, 2, competencia, {});
    EXPECT_EQ(g.chamadas.join(", ").toStdString(),
              "calcularsalario 1 2/7, calcularhoraatividade 67 2/7, calcularoutraverba 499 2/7, "
              "calcularcpmf 93 2/7");
}

TEST_F(SequenceWalk, AnEmptySequenceRunsOnlyTheCpmfAndWithoutARateNothing) {
    monthlyEmployee(db, 3, "3000.00", "2020-01-01");
    sequencia({});
    preparar(3);
    Gravador g;
    executarsequencia(g, 1, 1, 3, competencia, {});
    // The same recorder serves both walks; being empty here, it later holds only the second walk's
    // call.
    EXPECT_TRUE(g.chamadas.isEmpty());
    db.exec("update emp set empcpm=0.38 where empcod=1");
    // Prepared again after the rate is written, so the second walk starts from a state set up with
    // it.
    preparar(3);
    executarsequencia(g, 1, 1, 3, competencia, {});
    EXPECT_EQ(g.chamadas.join(", ").toStdString(), "calcularcpmf 93 1/1");
}

TEST_F(SequenceWalk, AWorkerInComplementaryTerminationNeverGetsTheFamilyAllowance) {
    monthlyEmployee(db, 4, "1500.00", "2020-01-01", {"2025-06-01"}, 2);
    db.exec("update fun set funcon=95 where funemp=1 and funcod=4");
    // 499 follows 99 to prove that the walk goes on past a row that runs nothing. No rate is set
    // here, so no CPMF call ends the list.
    sequencia({99, 499});
    preparar(4);
    Gravador g;
    executarsequencia(g, 1, 1, 4, competencia, {});
    EXPECT_EQ(g.chamadas.join(", ").toStdString(), "calcularoutraverba 499 1/1");
}

} // namespace

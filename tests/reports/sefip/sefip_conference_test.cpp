/*
 * Fills a test database with a small company and checks the SEFIP conference and its summary
 * against sums worked out by hand. The lists follow one path: the options are set, abrircentros
 * opens the cost centres, abrirfuncionarios opens the workers of the current centre, and
 * linhasdaconferencia turns them into lines to print. The summary functions take the connection
 * and the options directly and return the items or the INSS, FGTS and GRRF blocks. The last test
 * drives the form, which puts both parts into one document.
 */
#include "frame/data/data_grid.h"
#include "reports/sefip/sefip_conference_form.h"
#include "reports/sefip/sefip_summary.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_pdf.h"

#include <QApplication>
#include <QTest>

namespace {

// June 2026, plan 5: PRODUCAO (1.001) and ESCRITORIO (1.002) at the last level. Each worker has his
// registry row and his monthly snapshot (dme); the items are written straight into cal.
class SefipConferenceTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        // Item 12 needs its row in pro, since the summary prints the name HORAS EXTRAS beside the
        // code.
        db.exec("insert into pro (empreg, procod, pronom) values (1, 12, 'HORAS EXTRAS')");
    }
    // funcon 83 puts the worker in termination with cause `rescau`.
    void trabalhador(int cod, const QString& nome, const QString& cta, int cat = 1, int con = 0, int cau = 0,
                     const QDate& mes = QDate(2026, 6, 1)) {
        // The category goes into both rows, the CBO into the registry, and the centre, situation
        // and cause into the monthly row. The leave date is written from situation 83 up and is
        // 20/06/2026 whatever month is passed.
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .pis("12345678901")
            .admitted(QDate(2020, 1, 2))
            .set("funcat", cat)
            .set("funcbo", "411010")
            .set("resafa", con >= 83 ? QVariant(QDate(2026, 6, 20)) : QVariant())
            .insert(db);
        // The three texts go in with a single arg call, so a percent sign in a name is not taken
        // for a marker. The last value brings its own quotes, because null has to reach the SQL
        // without them.
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, functa, funadm, funcat, funcon, rescau, "
                        "resafa) values (1, %1, '%2', '%3', '%4', '2020-01-02', %5, %6, %7, %8)")
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate), nome, cta)
                    .arg(cat)
                    .arg(con)
                    .arg(cau)
                    .arg(con >= 83 ? "'2026-06-20'" : "null"));
    }
    // An item has a centre, situation and category of its own, apart from the worker's, so a test
    // on a termination or on category 7 has to pass them here as well. The cause of termination is
    // not written; the GRRF test sets rescau afterwards.
    void item(int cod, int pro, const QString& val, const QString& cta = "1.001", int esp = 1, int con = 0,
              int tfu = 0, int cat = 1, const QDate& mes = QDate(2026, 6, 1)) {
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, calccc, funcon, funtfu, "
                        "calcat) values (1, %1, '%2', %3, %4, %5, '%6', %7, %8, %9)")
                    .arg(cod)
                    .arg(mes.toString(Qt::ISODate))
                    .arg(esp)
                    .arg(pro)
                    .arg(val, cta)
                    .arg(con)
                    .arg(tfu)
                    .arg(cat));
    }
    // The INSS (5001 220,00, 5004 80,00) and FGTS (9006 240,00, 9008 16,00) of Must-show 1.
    void itensdoexemplo(int cod, const QString& cta = "1.001") {
        // Per worker this makes an INSS of 220 + 80 = 300 and an FGTS of 240 + 16 = 256, the
        // figures behind the sums checked below.
        item(cod, 5001, "220", cta);
        item(cod, 5004, "80", cta);
        item(cod, 9006, "240", cta);
        item(cod, 9008, "16", cta);
    }
    // calculo is the index tried in the filter test, 0 to 4. modelo counts from zero, so 1 is the
    // model with the GRRF section.
    OpcoesDaConferencia opcoes(int calculo = 0, int modelo = 0, const QDate& mes = QDate(2026, 6, 1)) {
        return {1, 5, 2, mes, calculo, modelo};
    }
    // The layout is chosen by listas.opcoes.modelo, so the options must be set before the lines
    // are rendered.
    QString texto(const QList<LinhaPosicional>& linhas) {
        auto r = layoutdaconferencia(listas.opcoes.modelo, &tdm.zco);
        r->linhas = linhas;
        return pdfPages(*r).join("\n");
    }
    const QDate junho{2026, 6, 1};
    // Holds the options and both cursors together, so the row where centro stands decides which
    // workers abrirfuncionarios reads.
    ListasDaConferencia listas{tdm.zco};
};

TEST_F(SefipConferenceTest, TheCalculationChoiceFiltersTheKinds) {
    // Choices 0 to 2 join kind 1 with 7, 5 or 6; choices 3 and 4 take 5 or 6 alone. The clause
    // begins with "and" and ends in a blank, ready to stand inside a longer condition.
    const char* esperado[] = {"and calesp in (1, 7) ", "and calesp in (1, 5) ", "and calesp in (1, 6) ",
                              "and calesp=5 ", "and calesp=6 "};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(filtrodocalculosefip(i), esperado[i]) << i;
    // The second argument replaces the column name, for a query whose kind is in another field.
    EXPECT_EQ(filtrodocalculosefip(1, "rfpesp"), "and rfpesp in (1, 5) ");
}

TEST_F(SefipConferenceTest, WorkersWithTheirMovementCbosAndSumsByCentre) {
    trabalhador(1, "ANA", "1.001");
    trabalhador(2, "BRUNO", "1.001");
    trabalhador(3, "CARLA", "1.001", 1, 83, 10); // mutual fault: I2
    trabalhador(4, "DIEGO", "1.001", 6);         // domestic category: CBO 05121
    trabalhador(5, "EDU", "1.002");
    itensdoexemplo(1);
    itensdoexemplo(2);
    item(1, 9014, "3000");
    item(1, 9014, "9999", "1.001", 5); // the first 13th instalment: not in "SALÁRIO MENSAL"
    // The order matters from here on: the options give the month and the plan, abrircentros opens
    // the centres for them, and the workers are read for the centre that locate has found.
    listas.opcoes = opcoes();
    listas.abrircentros();
    // ESCRITORIO is listed although its one worker, EDU, has no item.
    ASSERT_EQ(listas.centro.recordCount(), 2);
    ASSERT_TRUE(listas.centro.locate("pccnom", {"PRODUCAO"}));
    listas.abrirfuncionarios();
    ASSERT_EQ(listas.funcionarios.recordCount(), 4);
    ASSERT_TRUE(listas.funcionarios.locate("funnom", {"CARLA"}));
    EXPECT_EQ(listas.funcionarios.field("mot_res").asString(), "I2");
    EXPECT_EQ(listas.funcionarios.field("funcbo").asString(), "04110") << "'0' and the first four digits";
    ASSERT_TRUE(listas.funcionarios.locate("funnom", {"DIEGO"}));
    // DIEGO has the same 411010 in the registry as CARLA, yet his category replaces it with 05121.
    EXPECT_EQ(listas.funcionarios.field("funcbo").asString(), "05121");
    EXPECT_EQ(listas.funcionarios.field("funcat").asString(), "06");
    ASSERT_TRUE(listas.funcionarios.locate("funnom", {"ANA"}));
    EXPECT_EQ(listas.funcionarios.field("mot_res").asString().trimmed(), "");

    // The totals are 220 + 80 and 240 + 16. The base stays at 3.000,00 because choice 0 admits
    // kinds 1 and 7, which leaves out the 9.999,00 of kind 5.
    const SomasDoTrabalhador s = somasdotrabalhador(tdm.zco, listas.opcoes, 1, 0);
    EXPECT_EQ(s.totalinss(), Money::fromCents(30000));
    EXPECT_EQ(s.totalfgts(), Money::fromCents(25600));
    EXPECT_EQ(s.base914, Money::fromCents(300000));
    EXPECT_FALSE(s.base909) << "no 9009 row: the column prints empty";
    // A worker without any item: empty columns, totals 0,00.
    const SomasDoTrabalhador vazio = somasdotrabalhador(tdm.zco, listas.opcoes, 4, 0);
    // A base can be absent, a total cannot: with no parts to add it is zero.
    EXPECT_FALSE(vazio.base501);
    EXPECT_EQ(vazio.totalinss(), Money());

    // With true the lines cover the centre under the cursor, with false they run through every
    // centre.
    const QString t = texto(linhasdaconferencia(listas, true));
    EXPECT_TRUE(t.contains("RELAÇÃO DOS TRABALHADORES CONSTANTES NA FOLHA DE PAGAMENTO"));
    EXPECT_TRUE(t.contains("Tomador/Obra: PRODUCAO"));
    EXPECT_TRUE(t.contains("20/06/2026 I2")) << t.toStdString();
    // ANA's empty columns leave no text between the base and the 220,00, while the totals line
    // prints those columns as 0,00.
    EXPECT_TRUE(t.contains("3.000,00 220,00 80,00 300,00 256,00")) << t.toStdString();
    // Two workers of 300,00 and 256,00: the centre's count is of its four listed workers.
    EXPECT_TRUE(t.contains("QUANTIDADE 4")) << t.toStdString();
    // Twice the example: 440 = 2 x 220, 160 = 2 x 80, 600 = 2 x 300 and 512 = 2 x 256. The base of
    // 3.000,00 is ANA's alone.
    EXPECT_TRUE(t.contains("3.000,00 0,00 0,00 0,00 440,00 0,00 160,00 600,00 512,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("ESCRITORIO")) << "the selected centre only";
    EXPECT_EQ(listas.centro.field("pccnom").asString(), "PRODUCAO") << "the cursor comes back";

    // Every centre: ESCRITORIO's list restarts its totals at zero.
    const QString todos = texto(linhasdaconferencia(listas, false));
    EXPECT_TRUE(todos.contains("Tomador/Obra: ESCRITORIO"));
    EXPECT_TRUE(todos.contains("QUANTIDADE 1")) << todos.toStdString();
    // EDU counts as one worker even without items. Had the sums of PRODUCAO been carried over,
    // 440,00 and the others would stand here.
    EXPECT_TRUE(todos.contains("0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00")) << todos.toStdString();
}

TEST_F(SefipConferenceTest, TwoWorkersOfTheExampleMakeQuantityTwoAndTheirTotals) {
    trabalhador(1, "ANA", "1.001");
    trabalhador(2, "BRUNO", "1.001");
    itensdoexemplo(1);
    itensdoexemplo(2);
    listas.opcoes = opcoes();
    listas.abrircentros();
    // Both workers belong to 1.001, so the other centre is not listed.
    ASSERT_EQ(listas.centro.recordCount(), 1);
    const QString t = texto(linhasdaconferencia(listas, false));
    EXPECT_TRUE(t.contains("QUANTIDADE 2")) << t.toStdString();
    // The same doubled sums as in the test above, but without a 9014 item, so the line begins with
    // 0,00.
    EXPECT_TRUE(t.contains("0,00 0,00 0,00 0,00 440,00 0,00 160,00 600,00 512,00")) << t.toStdString();
}

TEST_F(SefipConferenceTest, ModelTwoPrintsTheGrrfSectionOnlyForGrrfWorkers) {
    trabalhador(1, "ANA", "1.001");
    itensdoexemplo(1);
    trabalhador(2, "BRUNO", "1.002", 1, 83, 1); // dismissed without cause: only GRRF bases
    // Both items carry situation 83, like the worker's monthly row.
    item(2, 9991, "1800", "1.002", 1, 83);
    item(2, 5001, "150", "1.002", 1, 83);
    listas.opcoes = opcoes(0, 1);
    listas.abrircentros();
    ASSERT_EQ(listas.centro.recordCount(), 2);
    const QString t = texto(linhasdaconferencia(listas, false));
    // The first heading is not contained in the second, where COM GRRF stands in the middle, so
    // the two counts are independent. One of each means that ANA's centre has no GRRF list and
    // BRUNO's no ordinary one.
    EXPECT_EQ(t.count("RELAÇÃO DOS TRABALHADORES CONSTANTES NA FOLHA DE PAGAMENTO"), 1) << t.toStdString();
    EXPECT_EQ(t.count("RELAÇÃO DOS TRABALHADORES COM GRRF CONSTANTES NA FOLHA DE PAGAMENTO"), 1);
    // Searching from the GRRF heading onwards makes sure that the centre's name found next belongs
    // to that section.
    const qsizetype grrf = t.indexOf("COM GRRF");
    EXPECT_GT(t.indexOf("Tomador/Obra: ESCRITORIO", grrf), grrf) << "ESCRITORIO has only the GRRF list";
    EXPECT_TRUE(t.contains("BRUNO")) << t.toStdString();
    EXPECT_TRUE(t.contains("20/06/2026 I1"));
    EXPECT_TRUE(t.contains("1.800,00 150,00 0,00")) << t.toStdString();
}

TEST_F(SefipConferenceTest, ItemsOfTheSummaryFillTheHalvesWithDeductionsFrom5001) {
    trabalhador(1, "ANA", "1.001");
    // The earnings are entered out of order; the list has to come back by code, 1, 12 and 600.
    item(1, 12, "300");
    item(1, 1, "3000");
    item(1, 600, "50"); // an earning, whatever "above 500" said
    item(1, 5001, "330");
    item(1, 9003, "3350");
    const QList<LinhaDoResumo> l = itensdasefip(tdm.zco, opcoes());
    // The two halves are matched by position only: three codes on the left and two on the right
    // make three lines, and the third has 0 where there is no deduction.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].cpro, 1);
    EXPECT_EQ(l[1].cpro, 12);
    EXPECT_EQ(l[2].cpro, 600);
    EXPECT_EQ(l[0].dpro, 5001);
    EXPECT_EQ(l[1].dpro, 9003);
    EXPECT_EQ(l[2].dpro, 0);
    auto r = resumogeraldasefip(tdm.zco, opcoes());
    ASSERT_GE(r->linhas.size(), 4);
    // One line stands before the items, so linhas[1] to linhas[3] correspond to l[0] to l[2].
    EXPECT_EQ(r->linhas[1].tipo, "I");
    EXPECT_EQ(r->linhas[2].tipo, "IB") << "9003 on the right prints in bold";
    EXPECT_EQ(r->linhas[2].celulas[0], "0012");
    EXPECT_EQ(r->linhas[3].celulas[6], "") << "no deduction: the code prints blank";
    const QString t = pdfPages(*r).join("\n");
    EXPECT_TRUE(t.contains("0012 HORAS EXTRAS")) << t.toStdString();
    EXPECT_TRUE(t.contains("Folha de Pagamento Mensal"));
}

TEST_F(SefipConferenceTest, TheRatRateIsMultipliedByTheFapFrom2010) {
    // The establishment has a rate of 2 and a factor of 1.1. The efm row gives June a factor of
    // 1.25, and centre 3 becomes a taker with its own rate of 3.
    db.exec("update emp set emppat=2, emppfp=20, emppte=5.8, empfap=1.1 where empcod=1");
    db.exec("insert into efm (empcod, empmac, empfap, empsim) values (1, '2026-06-01', 1.25, 0)");
    db.exec("update pcc set tomtip=1, tomrat=3 where pcccod=3");
    trabalhador(1, "ANA", "1.001");
    item(1, 1, "1000");
    item(1, 9011, "1000");
    trabalhador(2, "BRUNO", "1.002");
    item(2, 1, "1000", "1.002");
    item(2, 9011, "1000", "1.002");
    // Read once and used for the three calculations. The month's factor is not part of it:
    // inssdasefip looks it up each time, as the new result after the delete shows.
    const EmpresaDoResumo e = lerempresadoresumo(tdm.zco, 1);
    // PRODUCAO: 2 x 1,25 = 2,5 % of 1.000,00 = 25,00; the taker ESCRITORIO: 3 x 1,25 = 3,75 % = 37,50.
    BlocoInss b = inssdasefip(tdm.zco, opcoes(), e);
    EXPECT_EQ(b.insssalrat, Money::fromCents(6250));
    EXPECT_EQ(b.rotulorat, "RAT (FAP=1,2500)");
    // This is 20 % of the two bases, 2.000,00 together; the factor has no effect on it.
    EXPECT_EQ(b.insssalemp, Money::fromCents(40000));
    // Without a row of the month the establishment's own factor: 2 x 1,1 + 3 x 1,1 = 2,2 % + 3,3 %.
    db.exec("delete from efm");
    b = inssdasefip(tdm.zco, opcoes(), e);
    // 22,00 for PRODUCAO and 33,00 for ESCRITORIO.
    EXPECT_EQ(b.insssalrat, Money::fromCents(5500));
    EXPECT_EQ(b.rotulorat, "RAT (FAP=1,1000)");
    // December 2009: the plain rates, 2 % and 3 %, and "RAT".
    const QDate dezembro(2009, 12, 1);
    // CARLA's monthly row is in 1.001 but she has items in both centres, so the rate follows the
    // centre of the item.
    trabalhador(3, "CARLA", "1.001", 1, 0, 0, dezembro);
    item(3, 1, "1000", "1.001", 1, 0, 0, 1, dezembro);
    item(3, 9011, "1000", "1.001", 1, 0, 0, 1, dezembro);
    item(3, 1, "1000", "1.002", 1, 0, 0, 1, dezembro);
    item(3, 9011, "1000", "1.002", 1, 0, 0, 1, dezembro);
    b = inssdasefip(tdm.zco, opcoes(0, 0, dezembro), e);
    // 20,00 + 30,00. With the factor 1.1 still applied it would be 55,00.
    EXPECT_EQ(b.insssalrat, Money::fromCents(5000));
    EXPECT_EQ(b.rotulorat, "RAT");
}

TEST_F(SefipConferenceTest, RefundsBeyondTheDueLeaveTheThirdPartiesAndABalance) {
    BlocoInss b;
    b.totalinss = Money::fromInt(10000);
    b.terceiros = Money::fromInt(1000);
    b.reembolso = Money::fromInt(9000);
    // The set-off can use up the total except for the third parties' part: 10.000 - 1.000 = 9.000.
    // Of the 9.500 to set off, 500 remain and are left in reembolso as the balance, while
    // totalinss stops at 1.000.
    liquidarinss(b, Money::fromInt(500)); // refunds 9.000,00 and a compensation of 500,00
    EXPECT_EQ(b.totalinss, Money::fromInt(1000));
    EXPECT_EQ(b.reembolso, Money::fromInt(500));
}

TEST_F(SefipConferenceTest, EarlierMonthsAndCompensationsOfCnfReachTheTotal) {
    // With this percentage the base of 1.000,00 below gives the 200,00 of the company's part.
    db.exec("update emp set emppfp=20 where empcod=1");
    trabalhador(1, "ANA", "1.001");
    item(1, 1, "1000");
    item(1, 9011, "1000");
    item(1, 5001, "75");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvia, cnfvta, cnfvco) values "
            "(1, '2026-06-01', '1', 2, 0, 30, 10, 50)");
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvia, cnfvta, cnfvco) values "
            "(1, '2026-06-01', '2', 3, 2, 999, 999, 999)"); // an own work: its own guide
    db.exec("insert into fgts (fgtsemp, fgtsmac, fgtsesp, fgtsfpa, fgtsvpct) values (1, '2026-06-01', 0, '515', 12)");
    // The company's part is 200 + 30 + 10 = 240. The cnf row with tomtip 2 has to stay out, as its
    // 999 would show in these sums. The 12,00 of the fgts row appears in cooperativa and is not
    // added to the total.
    const BlocoInss b = inssdasefip(tdm.zco, opcoes(), lerempresadoresumo(tdm.zco, 1));
    // 75,00 + 200,00 + 30,00 + 10,00 = 315,00, less the compensation 50,00.
    EXPECT_EQ(b.empresa, Money::fromInt(240));
    EXPECT_EQ(b.totalinss, Money::fromInt(265));
    EXPECT_EQ(b.cooperativa, Money::fromInt(12));
}

TEST_F(SefipConferenceTest, TheFgtsVacationIsTakenOffTheSalaryFigures) {
    trabalhador(1, "ANA", "1.001");
    trabalhador(2, "BRUNO", "1.001", 7);
    item(1, 9014, "5000");
    item(1, 9006, "400");
    item(1, 9, "1000");
    item(1, 23, "300");
    item(1, 37, "100");
    item(1, 39, "100");
    // The vacation base is gathered from codes 9, 23, 37 and 39: 1.000 + 300 + 100 + 100 = 1.500.
    BlocoFgts f = fgtsdasefip(tdm.zco, opcoes());
    // 1.500,00 of vacation items: 120,00.
    EXPECT_EQ(f.baseferias, Money::fromInt(1500));
    // This is 8 % of 1.500,00. The salary figures are what remains of items 9014 and 9006: 5.000 -
    // 1.500 = 3.500 and 400 - 120 = 280.
    EXPECT_EQ(f.valorferias, Money::fromInt(120));
    EXPECT_EQ(f.basesalario, Money::fromInt(3500));
    EXPECT_EQ(f.valorsalario, Money::fromInt(280));
    // The termination's guide takes 300,00 of it (9996): 1.200,00 and 96,00; an apprentice's (category 7)
    // vacation of 500,00 at 2 %: 1.700,00 and 106,00.
    item(1, 9996, "300");
    // The category has to be given on the item too, where the default is 1; at 8 % these 500,00
    // would add 40,00 instead of 10,00.
    item(2, 9, "500", "1.001", 1, 0, 0, 7);
    // The block is calculated anew from the database. The salary figures follow the vacation
    // again: 5.000 - 1.700 = 3.300 and 400 - 106 = 294.
    f = fgtsdasefip(tdm.zco, opcoes());
    EXPECT_EQ(f.baseferias, Money::fromInt(1700));
    EXPECT_EQ(f.valorferias, Money::fromInt(106));
    EXPECT_EQ(f.basesalario, Money::fromInt(3300));
    EXPECT_EQ(f.valorsalario, Money::fromInt(294));
    // The total stays at the 400,00 of item 9006, 106 + 294: the split moves value between the two
    // lines without changing their sum.
    EXPECT_EQ(f.total, Money::fromInt(400));
}

TEST_F(SefipConferenceTest, TheGrrfBlockTakesTheTerminationsItems) {
    trabalhador(1, "ANA", "1.001", 1, 83, 1);
    item(1, 9991, "2000", "1.001", 1, 83);
    item(1, 4032, "160", "1.001", 1, 83);
    item(1, 4041, "64", "1.001", 1, 83);
    item(1, 4042, "16", "1.001", 1, 83);
    // item() does not write the cause, so it is set here, and once more below for 9047, which is
    // inserted after this update.
    db.exec("update cal set rescau=1 where calcod=1");
    item(1, 9047, "20", "1.001", 1, 83);
    db.exec("update cal set rescau=1 where calpro=9047");
    const BlocoGrrf g = grrfdasefip(tdm.zco, opcoes());
    // Item 9991 gives the base and 4032 the value of the same position, 3.
    EXPECT_EQ(g.bases[3], Money::fromInt(2000));
    EXPECT_EQ(g.valores[3], Money::fromInt(160));
    EXPECT_EQ(g.valores[8], Money::fromInt(80)) << "4041 to 4045 added up";
    EXPECT_EQ(g.contribuicao, Money::fromInt(20));
    // The total adds the values and the contribution but not the base: 160 + 80 + 20.
    EXPECT_EQ(g.total, Money::fromInt(260));
}

TEST_F(SefipConferenceTest, CtrlF10PrintsOneCentreAndTheWholeSummary) {
    db.exec("update emp set emppfp=20 where empcod=1");
    trabalhador(1, "ANA", "1.001");
    trabalhador(2, "BRUNO", "1.002");
    item(1, 1, "1000");
    item(1, 9011, "1000");
    item(2, 1, "2000", "1.002");
    item(2, 9011, "2000", "1.002");
    Tfrelsefi f;
    ReportDocument visto;
    // Takes the place of the display, so the document is kept for the checks instead of being
    // shown.
    f.mostrar = [&](ReportDocument& d) { visto = d; };
    f.show();
    // Focus changes need an active window, and it is the grid's receiving the focus that opens the
    // lists.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.listas.centro.isOpen());
    // The cursor's centre decides what the conference part prints; the summary does not depend on
    // it.
    ASSERT_TRUE(f.listas.centro.locate("pccnom", {"ESCRITORIO"}));
    // The action is triggered directly, without sending the key.
    f.imprimircentro->trigger();
    const QString t = pdfPages(visto).join("\n");
    EXPECT_TRUE(t.contains("Tomador/Obra: ESCRITORIO"));
    EXPECT_FALSE(t.contains("Tomador/Obra: PRODUCAO"));
    EXPECT_TRUE(t.contains("RESUMO GERAL"));
    // 1.000 of ANA and 2.000 of BRUNO, one in each centre.
    EXPECT_TRUE(t.contains("SALÁRIO 3.000,00")) << "the summary takes both centres: " << t.toStdString();
    EXPECT_TRUE(t.contains("06/2026"));
    // The test enters no month, so the form has taken June from the open database.
    EXPECT_EQ(f.mesdorelatorio, junho);
    // Entering the month closes the lists.
    f.mesinformado->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.listas.centro.isOpen());
}

} // namespace

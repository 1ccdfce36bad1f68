/*
 * Tests the two screens that prepare termination files, Homolognet and GRRF, from their bare rules
 * through their queries to the forms. Both list the workers of an establishment whose account
 * begins with the chosen centre, but Homolognet selects by leaving date while GRRF selects by
 * cause and payment date. In the forms the choice runs downwards: level, centre, worker, then the
 * items of that worker's termination. The GRRF options live in fsn for the connection that wrote
 * them, so they outlast commits and have to be emptied explicitly.
 */
#include "files/statutory/grrf/grrf_form.h"
#include "files/statutory/grrf/grrf_reading.h"
#include "files/statutory/homolognet/homolognet_form.h"
#include "files/statutory/homolognet/homolognet_reading.h"
#include "files/statutory/statutory_centres.h"
#include "frame/data/data_grid.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QTest>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

const QDate junho(2026, 6, 1);

TEST(CepDaEmpresa, OnlyTheFourGenericCodesAreRefused) {
    for (const char* cep : {"20000000", "30000000", "70000000", "80000000"})
        EXPECT_TRUE(cepdaempresarecusado(cep)) << cep;
    // The match is on the whole code: 70000001 passes although it differs in one digit. Empty and
    // seven-digit codes pass as well, since this rule does not judge the format.
    for (const char* cep : {"70000001", "13010000", "", "7000000"})
        EXPECT_FALSE(cepdaempresarecusado(cep)) << cep;
}

// The items of the guide: with "TODAS" the complementary termination's when it was paid in the period.
TEST(VerbasDaGrrf, MonthAndKindByTheKindOfTermination) {
    // The two termination months are given with days 20 and 10, while the expected months begin on
    // day 1, so the function has to reduce the date itself.
    const QDate ini(2026, 6, 1), fin(2026, 6, 30), resmcr(2026, 5, 20), resmrc(2026, 6, 10);
    // esp is the expected calesp of the items: 1 for the normal termination, 7 for the
    // complementary one.
    struct Caso {
        TipoDeRescisaoGrrf tipo;
        QDate resprc;
        QDate mes;
        int esp;
    };
    // With Todas the complementary termination wins only if resprc lies in the period, last day
    // included. Paid on 30/06 it gives June and kind 7; on 01/07, or with no date, the result
    // falls back to May and kind 1.
    const Caso casos[] = {
        {TipoDeRescisaoGrrf::Normal, QDate(2026, 6, 12), QDate(2026, 5, 1), 1},
        {TipoDeRescisaoGrrf::Complementar, QDate(2026, 6, 12), QDate(2026, 6, 1), 7},
        {TipoDeRescisaoGrrf::Todas, QDate(2026, 6, 30), QDate(2026, 6, 1), 7}, // paid on the period's last day
        {TipoDeRescisaoGrrf::Todas, QDate(2026, 7, 1), QDate(2026, 5, 1), 1},  // paid after it
        {TipoDeRescisaoGrrf::Todas, QDate(), QDate(2026, 5, 1), 1},
    };
    for (const Caso& c : casos) {
        const VerbasDaGrrf v = verbasdagrrf(c.tipo, resmcr, resmrc, c.resprc, ini, fin);
        EXPECT_EQ(v.mes, c.mes) << int(c.tipo) << " " << c.resprc.toString("dd/MM").toStdString();
        EXPECT_EQ(v.tipo, c.esp);
    }
}

// Establishment 1 (plan 5, levels 1 and 2) and establishment 2. Under centre "1.001" (PRODUCAO): ANA left on
// 30/06 (cause 1, paid 05/07), BRUNO on 01/07 (cause 6, category 7, paid 30/06), CARLOS on 15/06 (cause 1,
// category 7, paid 20/06), DAVI on 10/06 (cause 3, paid 15/06), EVA on 02/05 (cause 1, normal termination paid
// 10/05, complementary paid 12/06); FABIO of establishment 2 left on 15/06 with the same account.
class TerminationFilesTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(junho);
        centrosdoplano();
        // 13010000 is not one of the generic codes; with one of those the screens would close as
        // soon as they are shown.
        Establishment(1, 1).name("ALFA").set("empcep", "13010000").insert(db);
        Establishment(1, 2).name("BETA").set("empcep", "13010000").insert(db);
        saiu(1, 1, "ANA", QDate(2026, 6, 30), 1, 1, QDate(2026, 7, 5));
        saiu(1, 2, "BRUNO", QDate(2026, 7, 1), 6, 7, QDate(2026, 6, 30));
        saiu(1, 3, "CARLOS", QDate(2026, 6, 15), 1, 7, QDate(2026, 6, 20));
        saiu(1, 4, "DAVI", QDate(2026, 6, 10), 3, 1, QDate(2026, 6, 15));
        saiu(1, 5, "EVA", QDate(2026, 5, 2), 1, 1, QDate(2026, 5, 10));
        // Gives EVA a second, complementary termination in June, while her normal one stays in
        // May. She can thus enter a June list only through the complementary payment.
        db.exec("update fun set resmrc='2026-06-01', resprc='2026-06-12' where funcod=5");
        saiu(2, 6, "FABIO", QDate(2026, 6, 15), 1, 1, QDate(2026, 6, 16));
        // ANA's termination of kind 1 in June, and an item of kind 4 of the same month that is not shown.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values "
                "(1, 1, '2026-06-01', 1, 4032, 'FGTS S/QUITACAO SAL', 240)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values "
                "(1, 1, '2026-06-01', 4, 4032, 'OUTRA', 1)");
        // Same month and kind as the FGTS item: Homolognet lists both, whereas the guide leaves
        // the salary out.
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values "
                "(1, 1, '2026-06-01', 1, 1, 'SALARIO', 3000)");
        db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro, calnom, calval) values "
                "(1, 5, '2026-06-01', 7, 4041, 'MULTA FGTS S/QUITACAO', 96)");
    }
    // Derives resmcr, the month of the items, from the leaving date: 30/06 gives 01/06, but
    // BRUNO's 01/07 gives 01/07. All accounts begin with "1.001", so the centre filter alone
    // separates none of these workers.
    void saiu(int emp, int cod, const QString& nome, const QDate& afa, int causa, int categoria, const QDate& pag) {
        Worker(emp, cod).employer(1).name(nome).admitted(QDate(2020, 1, 2)).set("resafa", afa).set("rescau", causa)
            .set("funcat", categoria).set("respag", pag).set("resmcr", QDate(afa.year(), afa.month(), 1))
            .set("functa", "1.001.0001").insert(db);
    }
    // Reads the column as it is displayed, in row order, so the comparisons cover the sorting and
    // the number format too ("3.000,00").
    static QStringList coluna(const Dataset& d, const QString& nome) {
        QStringList r;
        for (int i = 0; i < d.recordCount(); ++i)
            r << d.displayText(i, d.columnIndex(nome));
        return r;
    }
    void mostrar(QDialog& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QApplication::processEvents();
    }
};

TEST_F(TerminationFilesTest, HomolognetListsTheLeaversOfThePeriodAndTheTerminationsItems) {
    EXPECT_EQ(niveisdoplano(tdm.zco, 5), QStringList({"001", "002"}));
    Dataset centros(tdm.zco);
    // PRODUCAO is centre 1.001 and still comes second: the centres are listed by name.
    abrircentrosdonivel(centros, 5, 2);
    EXPECT_EQ(coluna(centros, "pccnom"), QStringList({"ESCRITORIO", "PRODUCAO"}));

    Dataset f(tdm.zco);
    // Both limits of the period are inside the test data's reach: ANA, who left on the last day,
    // 30/06, must be listed.
    abrirfuncionariosdohomolognet(f, 1, 5, "1.001", QDate(2026, 6, 1), QDate(2026, 6, 30));
    // BRUNO left the day after the period, EVA before it; FABIO is of establishment 2. In the order of PIS,
    // admission and category: CARLOS, an apprentice, last.
    EXPECT_EQ(coluna(f, "funnom"), QStringList({"ANA", "DAVI", "CARLOS"}));
    abrirfuncionariosdohomolognet(f, 1, 5, "1.002", QDate(2026, 6, 1), QDate(2026, 6, 30));
    EXPECT_TRUE(f.isEmpty()) << "no worker's account starts with the other centre's";

    Dataset verbas(tdm.zco);
    // The leaving date is passed although the items are stored under 2026-06-01, so the query has
    // to reduce 30/06 to its month first.
    abrirverbasdarescisao(verbas, 1, 1, QDate(2026, 6, 30));
    EXPECT_EQ(coluna(verbas, "calpro"), QStringList({"1", "4032"})) << "kind 1 of the month of resmcr only";
    // CARLOS has no items in cal; the result is an open, empty list and not an error.
    abrirverbasdarescisao(verbas, 1, 3, QDate(2026, 6, 1));
    EXPECT_TRUE(verbas.isEmpty());
}

TEST_F(TerminationFilesTest, GrrfListsTheCausesOfTheGuideByThePaymentDate) {
    Dataset f(tdm.zco);
    const QDate ini(2026, 6, 1), fin(2026, 6, 30);
    // Cause 1 of category 7 (CARLOS) and cause 3 (DAVI) never; cause 6 whatever the category (BRUNO).
    abrirfuncionariosdagrrf(f, 1, 5, "1.001", ini, fin, TipoDeRescisaoGrrf::Normal);
    // ANA's cause and category would qualify, but she was paid on 05/07. BRUNO left after the
    // period and is listed because his payment fell on 30/06.
    EXPECT_EQ(coluna(f, "funnom"), QStringList({"BRUNO"}));
    abrirfuncionariosdagrrf(f, 1, 5, "1.001", ini, fin, TipoDeRescisaoGrrf::Complementar);
    EXPECT_EQ(coluna(f, "funnom"), QStringList({"EVA"})) << "paid complementary in June, normal in May";
    abrirfuncionariosdagrrf(f, 1, 5, "1.001", ini, fin, TipoDeRescisaoGrrf::Todas);
    EXPECT_EQ(coluna(f, "funnom"), QStringList({"EVA", "BRUNO"})) << "BRUNO's category 7 after EVA's 1";
    EXPECT_EQ(coluna(f, "opcao"), QStringList({"SIM", "SIM"})) << "no option stored: every worker in the file";

    Dataset verbas(tdm.zco);
    abrirverbasdagrrf(verbas, 1, 1, {QDate(2026, 6, 1), 1});
    EXPECT_EQ(coluna(verbas, "calpro"), QStringList({"4032"})) << "the guide's items only";
    // EVA's complementary payment of 12/06 lies in the period, so the rule returns June and kind
    // 7, and the item found is 4041 instead of anything from May.
    abrirverbasdagrrf(verbas, 1, 5, verbasdagrrf(TipoDeRescisaoGrrf::Todas, QDate(2026, 5, 1), QDate(2026, 6, 1),
                                                 QDate(2026, 6, 12), ini, fin));
    EXPECT_EQ(coluna(verbas, "calpro"), QStringList({"4041"}));
}

// The exclusions are the connection's: a commit of anything else keeps them, and an option stored for a
// worker of another establishment with the same code does not count.
TEST_F(TerminationFilesTest, GrrfOptionsSurviveAnUnrelatedSaveAndBelongToTheirEstablishment) {
    // Takes the establishment, the worker codes and the option, where 0 leaves the worker out.
    // BRUNO is 2 in establishment 1; the next call uses EVA's code, 5, under establishment 2 and
    // must not touch her.
    gravaropcaogrrf(tdm.zco, 1, {2}, 0);
    gravaropcaogrrf(tdm.zco, 2, {5}, 0);
    // An unrelated write commits on the same connection. Options tied to the transaction would be
    // lost at this point and BRUNO would read "SIM" again.
    runWrite(tdm.zco, [&] {
        Dataset q(tdm.zco);
        q.setSql("update emp set empnom='ALFA MATRIZ' where empcod=1");
        q.exec();
    });
    Dataset f(tdm.zco);
    abrirfuncionariosdagrrf(f, 1, 5, "1.001", QDate(2026, 6, 1), QDate(2026, 6, 30), TipoDeRescisaoGrrf::Todas);
    EXPECT_EQ(coluna(f, "funnom"), QStringList({"EVA", "BRUNO"}));
    EXPECT_EQ(coluna(f, "opcao"), QStringList({"SIM", u("NÃO")}));
    EXPECT_EQ(db.scalar("select count(*) from fsn"), "0") << "another connection sees none of them";
    limparopcoesgrrf(tdm.zco);
    // The open list still holds the values it read earlier, so it must be read again to show the
    // emptied options.
    f.refresh();
    EXPECT_EQ(coluna(f, "opcao"), QStringList({"SIM", "SIM"}));
}

TEST_F(TerminationFilesTest, BothScreensRefuseAGenericPostalCodeAndCloseAtOnce) {
    db.exec("update emp set empcep='70000000' where empcod=1");
    {
        Tfhomolog f;
        f.show();
        // Runs the event loop while waiting, so the test also holds when the form closes itself
        // only after show() has returned.
        QTRY_VERIFY(!f.isVisible());
        EXPECT_FALSE(f.empresas.isOpen());
    }
    {
        Tfgrrf f;
        f.show();
        QTRY_VERIFY(!f.isVisible());
    }
    EXPECT_EQ(mensagens.texts("information"),
              QStringList({u(cepgenericorecusado), u(cepgenericorecusado)}));
}

TEST_F(TerminationFilesTest, TheGrrfScreenMarksItsWorkersAndEmptiesTheOptionsOnClosing) {
    Tfgrrf f;
    mostrar(f);
    EXPECT_EQ(f.nivel->count(), 2);
    EXPECT_EQ(f.nivel->itemText(0), "001");
    EXPECT_EQ(f.tiporescisao->currentText(), "TODAS");
    EXPECT_FALSE(f.comandosdoarquivo.first()->isEnabled());
    // Level "002" is the one that holds the centres; moving the focus to their grid then opens the
    // list for that level.
    f.nivel->setCurrentIndex(1);
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.centro.isOpen());
    // Moving to another centre reloads the workers, with no further call from the test.
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f.funcionarios, "funnom"), QStringList({"EVA", "BRUNO"}));
    f.RxDBGrid3->setFocus();
    QApplication::processEvents();
    // Stands on BRUNO, the second row, before marking all, because the list is refreshed by the
    // marking and could otherwise fall back to the first row unnoticed.
    f.funcionarios.setRow(1);
    f.marcartodosfuncionariosClick(0);
    EXPECT_EQ(coluna(f.funcionarios, "opcao"), QStringList({u("NÃO"), u("NÃO")}));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO") << "the current row kept";
    f.funcionarios.setRow(0);
    EXPECT_EQ(coluna(f.grrf, "calpro"), QStringList({"4041"})) << "EVA's complementary termination";
    // Inverts the current worker only: EVA goes from "NÃO" to "SIM" and BRUNO stays out.
    f.marcardesmarcarfuncionarioClick();
    EXPECT_EQ(coluna(f.funcionarios, "opcao"), QStringList({"SIM", u("NÃO")}));
    f.reject();
    // Counted through tdm.zco, the connection that wrote the options. Asked through db the count
    // would be 0 even if closing had left them behind.
    Dataset q(tdm.zco);
    q.setSql("select count(*) as n from fsn");
    q.open();
    EXPECT_EQ(q.field("n").asInteger(), 0);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

TEST_F(TerminationFilesTest, TheHomolognetScreenFollowsTheCentreAndTheWorker) {
    Tfhomolog f;
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), u("  ARQUIVO PARA VALIDAÇÃO NO HOMOLOGNET"));
    EXPECT_EQ(f.nivel->itemText(1), "002");
    f.nivel->setCurrentIndex(1);
    f.RxDBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.centro.locate("pccnom", {"PRODUCAO"}));
    EXPECT_EQ(coluna(f.funcionarios, "funnom"), QStringList({"ANA", "DAVI", "CARLOS"}));
    // The items follow the first worker listed, ANA: her salary and her FGTS item, not the kind 4
    // item.
    EXPECT_EQ(coluna(f.rescisao, "calval"), QStringList({"3.000,00", "240,00"}));
    // Going back to the start of the period closes the centres, since the lists below depend on
    // the dates; the file commands go off with them.
    f.inicio->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(f.centro.isOpen());
    EXPECT_FALSE(f.funcionarios.isOpen()) << "closing the centres closes the workers";
    for (QAction* a : f.comandosdoarquivo)
        EXPECT_FALSE(a->isEnabled());
}

} // namespace

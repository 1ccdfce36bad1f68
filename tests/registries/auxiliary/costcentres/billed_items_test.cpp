/*
 * Drives the form that records in fto which pay items a taker is billed for, by pressing its keys
 * in a real window. Insert and Delete work on the selected taker, and with Ctrl they reach the
 * others too. The code acted on comes from the grid that has the focus, so a test first locates
 * the record, then focuses the grid, then presses the key. The table is then compared as one
 * sorted text, and the form's own lists are checked for having been refreshed.
 */
#include "registries/auxiliary/costcentres/billed_items_form.h"

#include "frame/data/data_grid.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// Establishment 1 on plan 5: the takers ESCRITORIO (3) and PRODUCAO (2) at the last level, the centre
// GERAL above them, and OFICINA (4), a last-level centre that is no taker. Employer 1's items: 1, 1001,
// 5001, 9047 and the inactive 12.
class BilledItemsTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(QDate(2026, 6, 1));
        Establishment(1, 1).name("EMPRESA MODELO LTDA").costCentres(5).insert(db);
        centrosdoplano();
        centro(4, "1.003", "OFICINA", 2);
        // tomtip is what makes an account a taker. OFICINA (4) does not get it and must stay out
        // of the list although it is at the last level.
        db.exec("update pcc set tomtip=1 where pcccod in (2, 3)");
        for (const auto& [cod, nome] : {std::pair{1, "SALARIO"}, {1001, "ADICIONAL"}, {5001, "INSS"}, {9047, "CONTRIB"}})
            db.exec(QString("insert into pro (empreg, procod, pronom, ativo) values (1, %1, '%2', 1)").arg(cod).arg(nome));
        db.exec("insert into pro (empreg, procod, pronom, ativo) values (1, 12, 'INATIVA', 0)");
        // The initial taker is a static member that outlives the form, so a value left by another
        // test would change the selection on opening.
        Tfcadfto::tomadorinicial = 0;
    }
    void TearDown() override {
        Tfcadfto::tomadorinicial = 0;
        ReportDatabaseTest::TearDown();
    }
    std::unique_ptr<Tfcadfto> abrir() {
        auto f = std::make_unique<Tfcadfto>();
        f->show();
        // A widget gets the keyboard focus only while its window is active, and the tests rely on
        // setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // Reads by row number from a const dataset, so the current record, and with it the selection
    // under test, does not move.
    static QStringList codigos(const Dataset& d, const char* coluna) {
        QStringList l;
        for (int r = 0; r < d.recordCount(); ++r)
            l << d.value(r, d.columnIndex(coluna)).toString();
        return l;
    }
    // Lists taker:item:name in a fixed order. There is no filter on ftoemp, so rows of other
    // establishments show up as well, which the test of the deletes relies on. The sorting is done
    // in the inner select because list itself promises no order.
    QString faturadas() {
        return db.scalar("select list (ftotom || ':' || ftopro || ':' || ftonom, ' ') from (select * from fto "
                         "order by ftotom, ftopro)");
    }
};

TEST_F(BilledItemsTest, InsertingForAllTakersSkipsThoseThatBillTheItemAndKeepsTheSelection) {
    auto f = abrir();
    EXPECT_EQ(codigos(f->centro, "pccnom"), QStringList({"ESCRITORIO", "PRODUCAO"})) << "takers of the last level";
    EXPECT_EQ(codigos(f->proventos, "procod"), QStringList({"1", "1001", "5001", "9047"}));
    // ESCRITORIO already bills item 1 under its old name.
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 3, 1, 'NOME ANTIGO')");
    ASSERT_TRUE(f->centro.locate("pccnom", {"PRODUCAO"}));
    ASSERT_TRUE(f->proventos.locate("procod", {1}));
    f->RxDBGrid2->setFocus();
    // PRODUCAO (2) gets item 1. ESCRITORIO (3) has it already, and its row keeps the old name
    // instead of being duplicated or renamed.
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(faturadas(), "2:1:SALARIO 3:1:NOME ANTIGO");
    EXPECT_EQ(f->centro.field("pccnom").asString(), "PRODUCAO") << "back on the selected taker";
    // The billed items follow the selected taker, so the row of ESCRITORIO is not among them.
    EXPECT_EQ(codigos(f->fto, "ftopro"), QStringList({"1"}));
    // Insert: the selected taker only; twice adds nothing and says nothing.
    ASSERT_TRUE(f->proventos.locate("procod", {9047}));
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Insert);
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Insert);
    EXPECT_EQ(faturadas(), "2:1:SALARIO 2:9047:CONTRIB 3:1:NOME ANTIGO");
    EXPECT_EQ(codigos(f->fto, "ftopro"), QStringList({"1", "9047"}));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(BilledItemsTest, DeletesTakeTheirGridsCodeAndReachTakersOutsideTheList) {
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 2, 1, 'SALARIO')");
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 2, 5001, 'INSS')");
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 3, 1, 'SALARIO')");
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (1, 99, 1, 'SALARIO')"); // not listed
    db.exec("insert into fto (ftoemp, ftotom, ftopro, ftonom) values (2, 2, 1, 'SALARIO')"); // another establishment
    // Read when the form opens, so it must be set before abrir().
    Tfcadfto::tomadorinicial = 2; // opened from the invoice hub on PRODUCAO
    auto f = abrir();
    EXPECT_EQ(f->centro.field("pccnom").asString(), "PRODUCAO");
    // Delete on the pay items: the selected taker's 5001 only, without a question.
    ASSERT_TRUE(f->proventos.locate("procod", {5001}));
    f->RxDBGrid2->setFocus();
    // Of the five rows just 2:5001 goes. The two equal 2:1:SALARIO entries left are those of
    // establishments 1 and 2.
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(faturadas(), "2:1:SALARIO 2:1:SALARIO 3:1:SALARIO 99:1:SALARIO");
    // Ctrl+Delete on the billed items: item 1 of every taker of the establishment, listed or not.
    f->RxDBGrid3->setFocus();
    // The pay items still stand on 5001. This makes sure that the billed items stand on 1, so the
    // result shows which grid the code was taken from.
    ASSERT_EQ(f->fto.field("ftopro").asInteger(), 1);
    QTest::keyClick(f->RxDBGrid3, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(faturadas(), "2:1:SALARIO") << "only the other establishment's row is left";
    // The form's list is empty although a 2:1 row is left in the table, because that row belongs
    // to establishment 2.
    EXPECT_TRUE(f->fto.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(BilledItemsTest, AFailedWriteIsRolledBackAndShownAsOfTheForm) {
    // The exception has to exist before the trigger that names it. The trigger fails for taker 2
    // alone, so the write for ESCRITORIO (3) succeeds first and there is something to roll back.
    db.exec("create exception ex_teste_falha 'falha provocada'");
    db.exec("create trigger tg_teste_falha for fto before insert as begin "
            "if (new.ftotom=2) then exception ex_teste_falha; end");
    auto f = abrir();
    ASSERT_TRUE(f->proventos.locate("procod", {1}));
    f->RxDBGrid2->setFocus();
    QTest::keyClick(f->RxDBGrid2, Qt::Key_Insert, Qt::ControlModifier); // ESCRITORIO first, then PRODUCAO fails
    EXPECT_EQ(db.scalar("select count(*) from fto"), "0") << "one write: ESCRITORIO's row is rolled back too";
    // Counts by kind and title: the error must be shown once for the whole write, under the form's
    // own title.
    int erros = 0;
    for (const auto& m : mensagens.shown())
        if (m.kind == "error" && m.title == "ucadfto") ++erros;
    EXPECT_EQ(erros, 1);
}

TEST_F(BilledItemsTest, AnotherEstablishmentNoLongerOffersTheSocialContribution) {
    segundaempresa(db);
    db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom, cc0niv) values (6, 6, 'PLANO 6', 3)");
    // Without this flag establishment 2 would have no taker to list after the switch.
    db.exec("update pcc set tomtip=1 where pccemp=6 and pcccod=3");
    auto f = abrir();
    EXPECT_TRUE(codigos(f->proventos, "procod").contains("9047"));
    f->RxDBGrid1->setFocus();
    // The establishment is changed while the form stays open, so both lists have to be reloaded:
    // the pay items lose 9047 and the takers come from plan 6.
    outraempresacomf7(f->RxDBGrid1);
    ASSERT_EQ(atual().empresaatual, 2);
    EXPECT_EQ(codigos(f->proventos, "procod"), QStringList({"1", "1001", "5001"}));
    EXPECT_EQ(codigos(f->centro, "pccnom"), QStringList({"C3"}));
}

} // namespace

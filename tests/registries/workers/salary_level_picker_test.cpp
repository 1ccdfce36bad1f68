// The salary-level picker offscreen: Enter chooses only a table row, a double click any row, Esc
// chooses nothing, and F2 opens the registry of levels (by its menu item) only for a user who may.
#include "registries/workers/salary_level_picker.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace {

class SalaryLevelPicker : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        // Level 1 "OPERACIONAL" with its table 2 "FAIXA A" of 1,850.50, written in February: the March
        // list carries it forward.
        db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 1, 0, '2024-02-01', 'OPERACIONAL')");
        db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes, tabdes, tabsal) "
                "values (21, 1, 2, '2024-02-01', 'OPERACIONAL', 'FAIXA A', 1850.50)");
    }
    void TearDown() override {
        limparModulos();
        RegistryFormTest::TearDown();
    }

    std::unique_ptr<Tfpesqniv> picker() {
        auto f = std::make_unique<Tfpesqniv>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(SalaryLevelPicker, EnterChoosesOnlyATableRow) {
    auto f = picker();
    EXPECT_EQ(f->windowTitle(), "  PESQUISAR NÍVEIS");
    ASSERT_EQ(f->q1.recordCount(), 2);
    EXPECT_EQ(f->grid->model()->index(1, 2).data().toString(), "1.850,50");
    f->q1.setRow(0); // the level's own row
    QTest::keyClick(f->grid, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    f->q1.setRow(1);
    QTest::keyClick(f->grid, Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    const EscolhaNivel e = nivelescolhido(*f, f->result());
    ASSERT_TRUE(e.escolhido);
    EXPECT_EQ(e.cod_pri, 1);
    EXPECT_EQ(e.niv_pri, "OPERACIONAL");
    EXPECT_EQ(e.tab_cod, 2);
    EXPECT_EQ(e.tab_des, "FAIXA A");
    EXPECT_EQ(e.tab_sal, Money::fromCents(185050));
}

TEST_F(SalaryLevelPicker, ADoubleClickChoosesAnyRowAndEscNone) {
    auto f = picker();
    f->q1.setRow(0);
    emit f->grid->doubleClicked(f->grid->model()->index(0, 1));
    const EscolhaNivel nivel = nivelescolhido(*f, f->result());
    EXPECT_TRUE(nivel.escolhido);
    EXPECT_EQ(nivel.tab_cod, 0);

    auto g = picker();
    QTest::keyClick(g->grid, Qt::Key_Escape);
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(nivelescolhido(*g, g->result()).escolhido);
}

TEST_F(SalaryLevelPicker, F2OpensTheRegistryOfLevelsOnlyForAUserWhoMayAndReadsTheListAgain) {
    int aberturas = 0;
    registrarModulo("cadastrodeniveis", [&] {
        ++aberturas;
        db.exec("insert into niv (nivemp, nivcod, tabcod, nivmac, nivdes) values (21, 5, 0, '2024-03-01', 'NOVO')");
    });
    auto f = picker();
    atual().usuarioatual = 0;
    f->cadastro->trigger();
    EXPECT_EQ(aberturas, 0);
    atual().usuarioatual = 1;
    f->cadastro->trigger();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(f->q1.recordCount(), 3);
    // Another user by his menu permission.
    db.exec("insert into usuariofol (usu_id, usu_sequencia, usu_objeto, usu_permissao) "
            "values (7, 1, 'cadastrodeniveis', 'N')");
    atual().usuarioatual = 7;
    f->cadastro->trigger();
    EXPECT_EQ(aberturas, 1);
    db.exec("update usuariofol set usu_permissao='S'");
    f->cadastro->trigger();
    EXPECT_EQ(aberturas, 2);
}

} // namespace

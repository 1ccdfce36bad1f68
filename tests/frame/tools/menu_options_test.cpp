/*
 * Checks the choice between menu bar, menu tree or both, stored per user in usuarios.modelo. The
 * dialog reads the current user's value when it opens and writes it back only when confirmed;
 * aplicarmodelomenu turns the value into visible widgets.
 */
#include "frame/tools/menu_options.h"

#include "tests/frame/tools/tools_fixture.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class MenuOptions : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // Starts with 2, which differs from the supervisor's 0, so reading or writing the wrong
        // user's row would show.
        db.exec("insert into usuarios (usu_id, usu_login, modelo) values (3, 'MARIA', 2)");
        atual().usuarioatual = 3;
    }
};

TEST_F(MenuOptions, ShowsTheStoredChoiceAndStoresTheNewOne) {
    Tfmenucor f;
    EXPECT_EQ(f.windowTitle(), "   OPÇÕES DE CORES E MENÚS DE ACESSO");
    EXPECT_TRUE(f.corbotao->isHidden());
    f.show();
    EXPECT_EQ(f.itemindex(), 2);
    EXPECT_EQ(f.itens[2]->text(), "Ambos - Horizontal e Vertical");

    f.itens[0]->setChecked(true);
    f.VktButton1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(db.scalar("select modelo from usuarios where usu_id=3"), "0");
    EXPECT_EQ(db.scalar("select modelo from usuarios where usu_id=2"), "0"); // the supervisor's stays
    EXPECT_EQ(lermodelomenu(3), 0);
}

TEST_F(MenuOptions, EscapeStoresNothing) {
    Tfmenucor f;
    f.show();
    f.itens[1]->setChecked(true);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(db.scalar("select modelo from usuarios where usu_id=3"), "2");
}

// With 7 stored no button is checked and the index is -1, instead of the dialog picking a choice
// the user never made.
TEST_F(MenuOptions, AStoredValueOutsideTheItemsSelectsNone) {
    db.exec("update usuarios set modelo=7 where usu_id=3");
    Tfmenucor f;
    f.show();
    EXPECT_EQ(f.itemindex(), -1);
}

TEST_F(MenuOptions, TheModelShowsTheMenuBarTheTreeOrBoth) {
    // Values outside 0 to 2, here 7 and -1, show both menus, so a bad value never leaves the user
    // without one.
    struct Case {
        int modelo;
        bool barra, arvore;
    } casos[] = {{0, true, false}, {1, false, true}, {2, true, true}, {7, true, true}, {-1, true, true}};
    QWidget janela;
    auto* barra = new QWidget(&janela);
    auto* arvore = new QWidget(&janela);
    // A child of a hidden window counts as not visible, so the window must be shown before
    // isVisible() means anything.
    janela.show();
    for (const Case& c : casos) {
        aplicarmodelomenu(barra, arvore, c.modelo);
        EXPECT_EQ(barra->isVisible(), c.barra) << c.modelo;
        EXPECT_EQ(arvore->isVisible(), c.arvore) << c.modelo;
    }
}

TEST_F(MenuOptions, AboutBoxNamesTheMaker) {
    Taboutbox a;
    EXPECT_EQ(a.windowTitle(), "Sôbre o Programa");
    EXPECT_TRUE(a.fabricante->text().contains("REMVARA"));
}

} // namespace

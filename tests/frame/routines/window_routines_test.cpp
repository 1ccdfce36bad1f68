/*
 * Checks routines around windows and menus: naming a Windows version, closing report previews,
 * copying a menu bar into a popup menu, and opening a popup at the point of a right click. The
 * widgets are real, so a QApplication must exist before these tests run. The menu copy is followed
 * from the original actions to the copies and back, by triggering a copy and counting the signal
 * of its original.
 */
#include "frame/routines/window_routines.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableWidget>

#include <gtest/gtest.h>

// Q_OBJECT makes the meta-object report this class name; without it the name would be QWidget. The
// class is declared in a source file, so the moc output has to be included further down.
class TQRStandardPreview : public QWidget {
    Q_OBJECT
};

namespace {

TEST(WindowRoutines, WindowsVersionNames) {
    using P = PlataformaWindows;
    // The rows sit on the edges of the ranges: minor versions 10 and 89 are both Windows 98, 90 is
    // Me and 91 is already unknown. "Obsoleto" stands for major version 3 in both families,
    // "Outro" for whatever has no name in the table.
    struct {
        P plataforma;
        int maior, menor;
        const char* nome;
    } casos[] = {
        {P::Windows9x, 4, 0, "Windows 95"},
        {P::Windows9x, 4, 10, "Windows 98"},
        {P::Windows9x, 4, 89, "Windows 98"},
        {P::Windows9x, 4, 90, "Windows Me"},
        {P::Windows9x, 4, 91, "Outro"},
        {P::Windows9x, 3, 0, "Obsoleto"},
        {P::WindowsNT, 3, 51, "Obsoleto"},
        {P::WindowsNT, 4, 0, "Microsoft Windows NT4"},
        {P::WindowsNT, 5, 0, "Microsoft Windows 2000"},
        {P::WindowsNT, 5, 1, "Microsoft Windows XP"},
        {P::WindowsNT, 5, 2, "Outro"},
        {P::WindowsNT, 10, 0, "Outro"},
        {P::Outra, 4, 0, "Outro"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(versaodowindows(c.plataforma, c.maior, c.menor), c.nome);
    EXPECT_EQ(versaodowindows(), "Outro");
}

TEST(WindowRoutines, DisplayModeIsNeverChanged) {
    EXPECT_FALSE(mudarresolucao(1024, 768));
}

TEST(WindowRoutines, FecharvisualizacoesFreesOnlyThePreviews) {
    // A QPointer becomes null when its widget is destroyed, so the checks tell deletion from mere
    // hiding. The test runs no event loop after the call, so the previews must be gone when it
    // returns. They are created with new because the routine deletes them.
    QPointer<QWidget> previa1 = new TQRStandardPreview;
    QPointer<QWidget> previa2 = new TQRStandardPreview;
    previa1->show();
    previa2->show();
    QWidget outra;
    outra.show();
    fecharvisualizacoes();
    EXPECT_TRUE(previa1.isNull());
    EXPECT_TRUE(previa2.isNull());
    EXPECT_TRUE(outra.isVisible());
}

// Shows separators as "-", so that one list comparison covers both the items and their order.
QStringList textos(const QList<QAction*>& itens) {
    QStringList r;
    for (QAction* a : itens)
        r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

TEST(WindowRoutines, CopiarmenuCopiesEnabledVisibleItemsRecursively) {
    QMainWindow principal;
    QMenuBar* barra = principal.menuBar();
    QMenu* cadastros = barra->addMenu("CADASTROS");
    QAction* empresas = cadastros->addAction("EMPRESAS");
    empresas->setStatusTip("Cadastro de empresas");
    empresas->setShortcut(QKeySequence("Ctrl+E"));
    cadastros->addSeparator();
    QMenu* tabelas = cadastros->addMenu("TABELAS");
    tabelas->addAction("INSS");
    tabelas->addAction("IRRF")->setEnabled(false);
    cadastros->addAction("OCULTO")->setVisible(false);
    QMenu* calculos = barra->addMenu("CALCULOS");
    // Disabling the menu's own action must keep the whole branch out of the copy, although MENSAL
    // inside it is enabled.
    calculos->menuAction()->setEnabled(false);
    calculos->addAction("MENSAL");
    barra->addMenu("FERRAMENTAS")->addAction("SOBRE");

    int abertas = 0;
    QObject::connect(empresas, &QAction::triggered, [&] { ++abertas; });

    QMenu menutmp;
    // The last argument becomes the parent of the copied actions, as checked below.
    copiarmenu(barra, &menutmp, &principal);

    ASSERT_EQ(textos(menutmp.actions()), QStringList({"CADASTROS", "FERRAMENTAS"}));
    QMenu* copiacadastros = menutmp.actions()[0]->menu();
    ASSERT_NE(copiacadastros, nullptr);
    // The separator is copied too, while OCULTO, which is not visible, is missing.
    ASSERT_EQ(textos(copiacadastros->actions()), QStringList({"EMPRESAS", "-", "TABELAS"}));
    QMenu* copiatabelas = copiacadastros->actions()[2]->menu();
    ASSERT_NE(copiatabelas, nullptr);
    EXPECT_EQ(textos(copiatabelas->actions()), QStringList({"INSS"}));
    EXPECT_EQ(textos(menutmp.actions()[1]->menu()->actions()), QStringList({"SOBRE"}));

    QAction* copiaempresas = copiacadastros->actions()[0];
    // The copy belongs to the main window, so destroying the temporary menu does not delete it.
    EXPECT_EQ(copiaempresas->parent(), &principal);
    EXPECT_EQ(copiaempresas->statusTip(), "Cadastro de empresas");
    // The item's own key stays with the menu bar only.
    EXPECT_TRUE(copiaempresas->shortcut().isEmpty());
    // Triggering the copy must reach the original's slot exactly once.
    copiaempresas->trigger();
    EXPECT_EQ(abertas, 1);
}

} // namespace

#include "window_routines_test.moc"

// The right button over a grid pops the menu up where it was pressed: over the rows, below the titles.
TEST(WindowRoutines, PopUpMenuOpensWhereTheRightButtonWasPressed) {
    QTableWidget grade(3, 2);
    grade.resize(300, 200);
    grade.move(40, 60);
    grade.show();
    QMenu menu;
    menu.addAction("LOCALIZAR");
    menususpenso(&grade, &menu);
    const QPoint ponto(20, 15);
    // The signal is emitted by hand, in place of a real mouse press.
    emit grade.customContextMenuRequested(ponto);
    // The test gets here with the menu still open, so it must be opened without blocking.
    // QMenu::exec would wait until it closed.
    ASSERT_TRUE(menu.isVisible());
    // A scroll area such as the table reports the point relative to its viewport, so it is mapped
    // from there and not from the outer widget.
    EXPECT_EQ(menu.pos(), grade.viewport()->mapToGlobal(ponto));
    // Makes sure that the two mappings differ here; otherwise the check above could not tell them
    // apart.
    EXPECT_NE(grade.viewport()->mapToGlobal(ponto), grade.mapToGlobal(ponto)); // the titles stand above
    menu.close();

    QWidget painel;
    painel.show();
    QMenu menu2;
    menu2.addAction("INSERIR");
    menususpenso(&painel, &menu2);
    emit painel.customContextMenuRequested(ponto);
    ASSERT_TRUE(menu2.isVisible());
    // A plain widget has no viewport, so the point is mapped from the widget itself.
    EXPECT_EQ(menu2.pos(), painel.mapToGlobal(ponto));
    menu2.close();
}

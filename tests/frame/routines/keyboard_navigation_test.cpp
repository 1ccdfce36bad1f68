/*
 * Checks how the keyboard moves the focus through a form, with Enter and the arrows going from
 * field to field unless the focused widget needs them, and the colours a field takes on entry and
 * exit. The base fixture builds the form, shows it and waits until it is active, because focus
 * depends on that. The derived fixture then installs the navigation, and its tests send key clicks
 * to the widgets. Tests on the base fixture call the helpers directly, with no navigation
 * installed.
 */
#include "frame/fields/field_colors.h"
#include "frame/routines/keyboard_navigation.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small form: three fields, a memo, a combo, a grid, a disabled field and a button, in tab order.
class Formulario : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        // The assignments in the braces run from left to right, and each widget becomes a child of
        // the form in that order, which is what sets the tab order. Moving an entry changes the
        // neighbours the tests expect.
        for (QWidget* w : std::initializer_list<QWidget*>{campo1 = new QLineEdit, campo2 = new QLineEdit,
                          desabilitado = new QLineEdit, campo3 = new QLineEdit, memo = new QPlainTextEdit,
                          combo = new QComboBox, grade = new QTableWidget(3, 2),
                          botao = new QPushButton("GRAVAR"), ultimo = new QLineEdit})
            layout->addWidget(w);
        desabilitado->setEnabled(false);
        combo->addItems({"0 - NÃO", "1 - SIM", "2 - TALVEZ"});
        // Gives the arrow keys a known cell to start from.
        grade->setCurrentCell(0, 0);
        form.show();
        QApplication::setActiveWindow(&form);
        // focusWidget() is null while no window of the program is active, so the focus checks
        // would fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A failed ASSERT returns from this helper only; the test that called it goes on with the
    // failure recorded.
    void focar(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w);
    }

    // The form owns the widgets through the layout and deletes them with itself, so the pointers
    // below must not be deleted.
    QWidget form;
    QLineEdit *campo1, *campo2, *desabilitado, *campo3, *ultimo;
    QPlainTextEdit* memo;
    QComboBox* combo;
    QTableWidget* grade;
    QPushButton* botao;
};

class Navegacao : public Formulario {
protected:
    void SetUp() override {
        Formulario::SetUp();
        instalarnavegacao(&form);
    }
};

TEST_F(Navegacao, EnterAndDownMoveForwardUpMovesBack) {
    focar(campo1);
    QTest::keyClick(campo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), campo2);
    QTest::keyClick(campo2, Qt::Key_Down); // over the disabled field
    EXPECT_EQ(QApplication::focusWidget(), campo3);
    QTest::keyClick(campo3, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), campo2);
    // The keypad's Enter has a key code of its own, apart from Key_Return, and must move on as
    // well.
    QTest::keyClick(campo2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), campo3);
    QTest::keyClick(campo3, Qt::Key_Up);
    QTest::keyClick(campo2, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), campo1);
}

TEST_F(Navegacao, TheKeyIsConsumed) {
    focar(campo1);
    // A line edit emits returnPressed when Enter reaches it, so a count of 0 shows that the key
    // was taken before the field saw it.
    QSignalSpy enter(campo1, &QLineEdit::returnPressed);
    QTest::keyClick(campo1, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 0);
}

TEST_F(Navegacao, OtherKeysReachTheField) {
    focar(campo1);
    QTest::keyClicks(campo1, "AB");
    QTest::keyClick(campo1, Qt::Key_Tab);
    EXPECT_EQ(campo1->text(), "AB");
    EXPECT_EQ(QApplication::focusWidget(), campo2);
}

TEST_F(Navegacao, MemoKeepsEnterAndArrows) {
    focar(memo);
    QTest::keyClicks(memo, "LINHA 1");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "LINHA 2");
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), "LINHA 1\nLINHA 2");
    // The cursor is on the second line, so Up moves it to block 0 inside the memo instead of
    // leaving the field.
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->textCursor().blockNumber(), 0);
}

TEST_F(Navegacao, GridKeepsArrowsButEnterMovesOn) {
    focar(grade);
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(grade->currentRow(), 1);
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(grade->currentRow(), 0);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), botao);
}

// Outside a dialog a push button is not autoDefault and does not react to Enter by itself, so the
// navigation has to click it.
TEST_F(Navegacao, EnterPressesAFocusedButton) {
    QSignalSpy clicado(botao, &QPushButton::clicked);
    focar(botao);
    QTest::keyClick(botao, Qt::Key_Return);
    EXPECT_EQ(clicado.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), botao);

    botao->setAutoDefault(true); // as in a dialog, where the button presses itself
    QTest::keyClick(botao, Qt::Key_Return);
    // The count goes from 1 to 2, not 3: one key gives one click, even when the button handles
    // Enter itself.
    EXPECT_EQ(clicado.count(), 2);
    EXPECT_EQ(QApplication::focusWidget(), botao);
}

TEST_F(Navegacao, ClosedComboMovesOnOpenComboKeepsItsKeys) {
    focar(combo);
    // Left to itself, a closed combo would take Down as a change of item; the index must stay 0
    // while the focus moves on.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    EXPECT_EQ(combo->currentIndex(), 0);

    focar(combo);
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    // An open list takes its keys in its own view: Down goes from item 0 to item 1, and Return
    // accepts it and closes the list.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), combo);
}

// The order is a ring: Enter on the last field goes to the first, and Up on the first goes back to
// the last.
TEST_F(Navegacao, LastFieldGoesRoundToTheFirst) {
    focar(ultimo);
    QTest::keyClick(ultimo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), campo1);
    QTest::keyClick(campo1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), ultimo);
}

// The navigation is installed on form, not on outro, so Enter reaches the line edit here and the
// focus stays where it was.
TEST_F(Navegacao, EachFormHandlesOnlyItsOwnFields) {
    QWidget outro;
    auto* layout = new QVBoxLayout(&outro);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    layout->addWidget(a);
    layout->addWidget(b);
    outro.show();
    QApplication::setActiveWindow(&outro);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outro));
    focar(a);
    QSignalSpy enter(a, &QLineEdit::returnPressed);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

// Called directly, as a form's own key handler does after its other keys.
TEST_F(Formulario, TratarteclasCalledByTheFormsHandler) {
    focar(campo1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The result tells the caller whether the key was used up: true after a move, false for a
    // letter, which the field must still receive.
    EXPECT_TRUE(tratarteclas(&form, &enter));
    EXPECT_EQ(QApplication::focusWidget(), campo2);

    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
    EXPECT_FALSE(tratarteclas(&form, &letra));
    EXPECT_EQ(QApplication::focusWidget(), campo2);

    focar(botao);
    botao->setAutoDefault(true);
    QKeyEvent enterbotao(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // An autoDefault button answers Enter by itself, so the key is left to it.
    EXPECT_FALSE(tratarteclas(&form, &enterbotao));
    EXPECT_EQ(QApplication::focusWidget(), botao);
}

TEST_F(Formulario, FieldColoursOnEnterAndExit) {
    corentrada(campo1);
    EXPECT_EQ(campo1->palette().color(QPalette::Base), QColor(255, 255, 0));
    corsaida(campo1);
    // On exit the field takes the tooltip background, not the ordinary field colour. campo2, never
    // passed to either function, keeps the default.
    EXPECT_EQ(campo1->palette().color(QPalette::Base), QToolTip::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(campo2->palette().color(QPalette::Base), QApplication::palette(campo2).color(QPalette::Base));
}

} // namespace

/*
 * Drives live entry-field widgets with simulated keys, pastes and focus moves, and checks their
 * text, colours, refusal messages and help note. The fixture supplies a 400 by 300 form holding a
 * plain second field near its bottom edge. A test adds its own fields, shows the form and then
 * moves the focus, because the focus and colour checks need an active window. Refusal messages
 * collect in a shared recorder, which a test clears between attempts so that it can compare the
 * whole list. The form owns the fields, and the help note is looked up among its children by
 * object name.
 */
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"

#include "frame/core/current_values.h"
#include "frame/fields/field_colors.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The background expected of the field that has the focus, compared exactly with the palette
// colour.
const QColor yellow(255, 255, 0);

// A shown, active form with a field under test and a plain field to move the focus to.
class FieldFormTest : public ::testing::Test {
protected:
    // `next` is created before the field under test, so it stands first in the form's tab order:
    // with one field added, Tab from that field wraps round to `next`. The form owns it.
    void SetUp() override {
        form.resize(400, 300);
        next = new TCampos(&form);
        next->setGeometry(10, 250, 100, 20);
    }
    // Key and focus tests need the form to be the active window, hence the wait. The ASSERT
    // returns from this helper alone, so it does not end the test that called it.
    void show() {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Reads the Active colour group by name, so the answer does not change when another window is
    // the active one, as in the last two tests.
    static QColor background(const QWidget* w) {
        return w->palette().color(QPalette::Active, QPalette::Base);
    }
    // Gives null when no child bears the name. A note merely hidden would still be found, so a
    // null here means it has left the form.
    QWidget* note() const { return form.findChild<QWidget*>("MemoAjuda"); }

    // Declared before the form, so it is destroyed after it: the fields go away while the message
    // recorder still exists.
    ScriptedMessages messages;
    QWidget form;
    TCampos* next = nullptr;
};

// With no tipo set, the apostrophe is dropped, the letters become capitals and the spaces stay.
TEST_F(FieldFormTest, CamposTypesUpperCaseAndDropsTheApostrophe) {
    auto* field = new TCampos(&form);
    show();
    field->setFocus();
    QTest::keyClicks(field, "d'avila e sa");
    EXPECT_EQ(field->text(), "DAVILA E SA");
}

// Typing and pasting enter the field by different ways, so both are tried. The paste lands at the
// cursor, after the typed text, and "Dez" keeps its small letters.
TEST_F(FieldFormTest, AFieldThatKeepsCaseTakesTypedAndPastedLettersAsTheyAre) {
    auto* field = new TQzComboEdit(&form);
    field->setKeepsCase(true);
    show();
    field->setFocus();
    QTest::keyClicks(field, "/tmp/Folha.xlsx");
    EXPECT_EQ(field->text(), "/tmp/Folha.xlsx");
    QApplication::clipboard()->setText("Dez");
    // Where the clipboard does not hand back what was just put there, the paste can prove nothing,
    // so the test is skipped instead of failing.
    if (QApplication::clipboard()->text() != "Dez") GTEST_SKIP() << "no clipboard on this platform";
    field->paste();
    EXPECT_EQ(field->text(), "/tmp/Folha.xlsxDez");
}

// Tipo "1" is for digits, not amounts: the comma goes as well as the letter, so "12a,3" leaves
// "123".
TEST_F(FieldFormTest, CamposDigitFilterDropsLettersAndCommas) {
    auto* field = new TCampos(&form);
    field->setTipo("1");
    show();
    field->setFocus();
    QTest::keyClicks(field, "12a,3");
    EXPECT_EQ(field->text(), "123");
}

// A typed field takes only what it can hold, as it is typed: letters never reach an amount or a number.
TEST_F(FieldFormTest, AmountAndNumberFieldsRefuseLettersAsTheyAreTyped) {
    struct Case {
        const char* typed;
        const char* amount; // what an amount field holds
        const char* number; // what a number field holds
    };
    // An amount keeps the comma, the point and the minus sign, while a whole number keeps digits
    // alone. "12A,5B" thus becomes "12,5" in the one and "125" in the other, and "-3x" becomes
    // "-3" and "3".
    const Case cases[] = {
        {"12A,5B", "12,5", "125"},
        {"1.500", "1.500", "1500"},
        {"-3x", "-3", "3"},
        {"abc", "", ""},
    };
    for (const Case& c : cases) {
        auto* valor = new CampoValor(&form);
        auto* numero = new CampoInteiro(&form);
        auto* simples = new TCampos(&form);
        // aceitarvalor puts the amount filter on a field of another type. The TCampos and the bare
        // QLineEdit must then hold the same text as a CampoValor.
        aceitarvalor(simples);
        auto* linha = new QLineEdit(&form);
        aceitarvalor(linha);
        show();
        // The casts give the list one element type, without which the three kinds of pointer could
        // not share the loop.
        for (QLineEdit* e : {static_cast<QLineEdit*>(valor), static_cast<QLineEdit*>(simples), linha}) {
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, c.typed);
            EXPECT_EQ(e->text(), c.amount) << c.typed;
        }
        numero->clear();
        numero->setFocus();
        QTest::keyClicks(numero, c.typed);
        EXPECT_EQ(numero->text(), c.number) << c.typed;
    }
    // The point groups thousands: "1.500" reads as fifteen hundred, not as one and a half.
    auto* valor = new CampoValor(&form);
    valor->setText("1.500");
    EXPECT_EQ(valor->valor(), Money::fromInt(1500));
}

// The filter works on the pasted piece alone. "ab-c'9" is cut to "ABC9" and goes in after the X at
// position 1, while the apostrophe already in the field survives. The cursor ends behind the four
// inserted characters, at 1 + 4 = 5.
TEST_F(FieldFormTest, PastedTextPassesTheSameFilterAndKeepsWhatWasThere) {
    auto* field = new TCampos(&form);
    field->setTipo("A1");
    show();
    field->setFocus();
    field->setText("X'1"); // set by the form: left alone
    field->setCursorPosition(1);
    QApplication::clipboard()->setText("ab-c'9");
    if (QApplication::clipboard()->text() != "ab-c'9") GTEST_SKIP() << "no clipboard on this platform";
    field->paste();
    EXPECT_EQ(field->text(), "XABC9'1");
    EXPECT_EQ(field->cursorPosition(), 5);
}

// Unlike a TCampos without tipo, this field lets the apostrophe through. The caption is a child of
// the form, not of the field, so it can stand outside the field's own rectangle.
TEST_F(FieldFormTest, Label1WithoutTipoAcceptsTheApostropheAndShowsCapitals) {
    auto* field = new TLabel1(&form);
    field->setGeometry(10, 40, 150, 20);
    field->editLabel()->setText("Nome");
    show();
    field->setFocus();
    QTest::keyClicks(field, "d'avila");
    EXPECT_EQ(field->text(), "D'AVILA");
    // the caption stands just above the field
    EXPECT_EQ(field->editLabel()->parentWidget(), &form);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // the caption. The spacing is counted from there to the field's top at 40.
    EXPECT_EQ(field->editLabel()->geometry().bottom() + 1 + TLabel1::labelSpacing, field->y());
    EXPECT_TRUE(field->editLabel()->isVisible());
}

// A digit tipo takes away the apostrophe this field otherwise accepts: "4'x2" leaves "42".
TEST_F(FieldFormTest, Label1DigitFilterDropsTheApostrophe) {
    auto* field = new TLabel1(&form);
    field->setTipo("1");
    show();
    field->setFocus();
    QTest::keyClicks(field, "4'x2");
    EXPECT_EQ(field->text(), "42");
}

// The resting colour is asked of corFundoCampo() and not written out, whereas the navy text and
// the yellow are fixed values. The last two checks show one focus move changing both fields.
TEST_F(FieldFormTest, YellowWhileFocusedAndTooltipColourAfter) {
    auto* field = new TCampos(&form);
    show();
    EXPECT_EQ(background(field), corFundoCampo());
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_FALSE(field->hasFrame());
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(field), yellow);
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(field), corFundoCampo());
    EXPECT_EQ(background(next), yellow);
}

TEST_F(FieldFormTest, ValueOutsideTheListIsRefusedAndKeepsTheFocus) {
    auto* field = new TCampos(&form);
    field->setValidacao({"1", "3", "4"});
    show();
    // The empty text is refused like "2", because the list has no empty entry.
    for (const char* wrong : {"2", ""}) {
        messages.clear();
        field->setFocus(Qt::TabFocusReason);
        field->setText(wrong);
        QTest::keyClick(field, Qt::Key_Tab);
        // One exit must give exactly one message. This is an ASSERT because the next line reads
        // the first message and needs it to exist.
        ASSERT_EQ(messages.texts(), QStringList{"Informação Invalida"}) << wrong;
        EXPECT_EQ(messages.shown().front().title, atual().titulosistema);
        EXPECT_TRUE(field->hasFocus()) << wrong;
        EXPECT_EQ(background(field), yellow);
        EXPECT_EQ(background(next), corFundoCampo());
    }
    messages.clear();
    field->setText("3");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(background(field), corFundoCampo());
}

// Both fields are empty and neither list allows that. When the first takes the focus back, the
// second loses it in turn. If that counted as an exit, the second would refuse too and pull the
// focus again. A single message shows that it does not.
TEST_F(FieldFormTest, TwoRefusingFieldsDoNotPullTheFocusToAndFro) {
    auto* first = new TCampos(&form);
    auto* second = new TLabel1(&form);
    first->setValidacao({"S", "N"});
    second->setValidacao({"S", "N"});
    show();
    first->setFocus();
    second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(messages.texts(), QStringList{"Informação Invalida"});
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(background(second), corFundoCampo());
}

TEST_F(FieldFormTest, HelpNoteShownUnderTheFieldWhileFocusedAndKeptOnRefusal) {
    auto* field = new TCampos(&form);
    field->setGeometry(20, 30, 100, 20);
    field->setTextoHelp({"S - SIM", "N - NÃO"});
    field->setValidacao({"S", "N"});
    show();
    field->setFocus(Qt::TabFocusReason);
    // The cast gives null for a missing note as well as for another kind of widget, so the ASSERT
    // must come before the note is used.
    auto* shown = qobject_cast<QPlainTextEdit*>(note());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->toPlainText(), "S - SIM\nN - NÃO");
    EXPECT_TRUE(shown->isReadOnly());
    // Under the field means its top, 30, plus its height, 20, plus a gap of 30: the note starts at
    // 80, with its left edge on the field's.
    EXPECT_EQ(shown->pos(), QPoint(20, 30 + 20 + 30));
    EXPECT_EQ(shown->palette().color(QPalette::Text), QColor(0, 0, 255));

    QTest::keyClick(field, Qt::Key_Tab); // empty: refused
    // The same pointer and a count of one show that the refusal neither rebuilt the note nor added
    // a second.
    EXPECT_EQ(note(), shown);
    EXPECT_EQ(form.findChildren<QPlainTextEdit*>().size(), 1);

    field->setText("N");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(note(), nullptr);
}

// Focus given with the mouse reason stands for the click. The field has no list of allowed values,
// so a refused value is not what brings the focus back.
TEST_F(FieldFormTest, ClickIntoTheHelpNoteKeepsTheField) {
    auto* field = new TCampos(&form);
    field->setTextoHelp({"AJUDA"});
    show();
    field->setFocus(Qt::TabFocusReason);
    auto* shown = note();
    ASSERT_NE(shown, nullptr);
    shown->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(note(), shown);
}

// Below, the note would start at 270 + 20 + 30 = 320, past the form's height of 300, so it ends at
// the field's top instead. Its right edge lies two pixels inside the field's: 300 + 90 - 2 = 388.
// The edges are compared and not the size, which depends on the font.
TEST_F(FieldFormTest, HelpNoteNearTheBottomRightCornerOpensAboveRightAligned) {
    auto* field = new TLabel1(&form);
    field->setGeometry(300, 270, 90, 20);
    field->setTextoHelp({"UMA LINHA DE AJUDA BEM MAIS LARGA QUE O CAMPO", "OUTRA"});
    show();
    field->setFocus(Qt::TabFocusReason);
    const QWidget* shown = note();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry().bottom() + 1, field->y());
    EXPECT_EQ(shown->geometry().right() + 1, field->geometry().right() + 1 - 2);
}

// The typed points, stroke, hyphen and letter are dropped, leaving 14 digits that end in 82 where
// the check digits are 81. The tipo given as "cgc" reads back in capitals.
TEST_F(FieldFormTest, WrongCnpjIsRefusedOnExit) {
    auto* field = new TCgcCpf(&form);
    field->setTipo("cgc");
    show();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "11.222.333/0001-8x2");
    EXPECT_EQ(field->text(), "11222333000182");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(messages.texts(), QStringList{"Cnpj Inválido"});
    EXPECT_EQ(messages.shown().front().title, atual().titulosistema);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(background(field), yellow);
    EXPECT_EQ(field->tipo(), "CGC");

    messages.clear();
    // This works only if the refusal gives the focus back without selecting the text: Backspace
    // then removes the final 2 alone, and the typed 1 completes a valid number.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, '1');
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(background(field), corFundoCampo());
}

// The limit is 14 characters even with tipo CPF, so the last two of the 16 typed are lost. An
// empty field is not checked on exit.
TEST_F(FieldFormTest, CgcCpfTakesAtMostFourteenAndLeavesEmptyFreely) {
    auto* field = new TCgcCpf(&form);
    field->setTipo("CPF");
    show();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, "1234567890123456");
    EXPECT_EQ(field->text(), "12345678901234");
    field->clear();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(FieldFormTest, ComboEditF2DoesWhatItsButtonDoes) {
    auto* field = new TQzComboEdit(&form);
    field->setGeometry(10, 10, 150, 20);
    QSignalSpy pressed(field, &TQzComboEdit::buttonClicked);
    show();
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(field), yellow);
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_EQ(pressed.count(), 1);
    QTest::mouseClick(field->button(), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(field->button()->text(), "...");
    EXPECT_TRUE(field->hasFocus());
    QTest::keyClicks(field, "rua s");
    // The accented letter is sent as a ready-made key event carrying its own text, and it must
    // become a capital like the plain letters.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QApplication::sendEvent(field, &accented);
    EXPECT_EQ(field->text(), "RUA SÉ");
    field->setEnabled(false);
    // A disabled widget is drawn from the Disabled colour group, so that group is read here in
    // place of the Active one.
    EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), corFundoCampo());
}

// The colour is read from the Button role, not from Base as for the text fields. The height must
// equal the constant even with a blank style option.
TEST_F(FieldFormTest, ComboBoxColoursAndFixedItemHeight) {
    auto* box = new TQzComboBox(&form);
    box->addItems({"Mensal", "Quinzenal"});
    show();
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Button), corFundoCampo());
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Button), yellow);
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Button), corFundoCampo());
    QStyleOptionViewItem option;
    EXPECT_EQ(box->itemDelegate()->sizeHint(option, box->model()->index(0, 0)).height(),
              TQzComboBox::itemHeight);
}

} // namespace

namespace {

// A message box takes the focus from a field; while it is open the form moves the focus to another
// field (as a refusal does). When the form is active again only the field that has the focus is yellow.
TEST_F(FieldFormTest, FieldLeftWhileAnotherWindowHadTheFocusLosesItsColour) {
    auto* field = new TCampos(&form);
    field->setGeometry(10, 10, 100, 20);
    show();
    field->setFocus();
    ASSERT_EQ(background(field), yellow);
    // It has no parent, so it is a window of its own and can take the activation away from the
    // form.
    QWidget caixa;
    caixa.show();
    QApplication::setActiveWindow(&caixa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    EXPECT_EQ(background(field), yellow); // another window is no exit
    // The form is inactive here, so this only settles which field will get the focus later. The
    // old field lost the focus when the window changed and gets no second focus-out for this move;
    // its colour has to be put right by other means.
    next->setFocus();
    caixa.hide();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(background(next), yellow);
    EXPECT_EQ(background(field), corFundoCampo());
}

// Coming back to the same field keeps it yellow.
TEST_F(FieldFormTest, FieldThatGetsTheFocusBackStaysYellow) {
    auto* field = new TCampos(&form);
    field->setGeometry(10, 10, 100, 20);
    show();
    field->setFocus();
    QWidget caixa;
    caixa.show();
    QApplication::setActiveWindow(&caixa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    caixa.hide();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(background(field), yellow);
    // An ordinary exit after the round trip must still restore the resting colour.
    next->setFocus();
    EXPECT_EQ(background(field), corFundoCampo());
}

} // namespace

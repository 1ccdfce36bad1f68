// The program's own dialogs, driven from inside their event loops (no scripted service here).
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/scripted_messages.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Resets the current values, because question captions come from the system title held there and a
// test may have changed it.
class QtMessages : public ::testing::Test {
protected:
    void SetUp() override { limparValoresAtuais(); }
};

// What a message box showed, copied while it was open so the checks need not touch the box after
// it closes.
struct BoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QColor colour;
};

// For any other kind of window it records a failure and returns the empty defaults, so the caller
// can go on and still close the dialog.
BoxSeen look(QWidget* w) {
    BoxSeen seen;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
        ADD_FAILURE() << "not a message box: " << w->metaObject()->className();
        return seen;
    }
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.colour = box->palette().color(QPalette::Window);
    return seen;
}

} // namespace

// The two functions differ in their default button: Return alone gives true from confirmar and
// false from confirmarpadraonao. The caption passed in is not the one shown; the system title
// takes its place.
TEST_F(QtMessages, EnterAtOnceAnswersTheDefaultOfEachQuestion) {
    struct Case {
        bool (*ask)(const QString&, const QString&);
        bool expected;
    };
    for (const Case& c : {Case{confirmar, true}, Case{confirmarpadraonao, false}}) {
        BoxSeen seen;
        ModalDriver driver([&](QWidget* w) {
            // The box is read before the key is sent, since Return closes it.
            seen = look(w);
            QTest::keyClick(keyTarget(w), Qt::Key_Return);
        });
        EXPECT_EQ(c.ask("TÍTULO DO CHAMADOR", "Confirma Excluir o Registro?"), c.expected);
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(seen.caption, " FOLHA DE PAGAMENTO (REMVARA ESOCIAL)");
        EXPECT_EQ(seen.text, "Confirma Excluir o Registro?");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(seen.colour, colorFromBgr(corFormulario));
    }
}

// confirmar answers Yes to Return, so false here shows that Escape means No and does not fall back
// on the default button.
TEST_F(QtMessages, QuestionClosedWithEscapeAnswersNo) {
    ModalDriver driver([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(confirmar("", "CONFIRMA A SAÍDA DO SISTEMA ???"));
    EXPECT_TRUE(driver.acted());
}

// With titulosistema set, the caption argument is ignored even when it is the usual title.
TEST_F(QtMessages, QuestionCaptionFollowsTheCurrentTitle) {
    atual().titulosistema = "OUTRO TÍTULO";
    QString caption;
    ModalDriver driver([&](QWidget* w) {
        caption = w->windowTitle();
        // No is the default here, so a true result can only come from the click on Yes.
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(confirmarpadraonao(" FOLHA DE PAGAMENTO (REMVARA ESOCIAL)", "Pergunta"));
    EXPECT_EQ(caption, "OUTRO TÍTULO");
}

// Unlike the questions, this one shows the title it is given and does not replace it with the
// system title. For an empty title the caption is trimmed before the check, so blanks are
// accepted.
TEST_F(QtMessages, InformationShowsItsTitleAsGiven) {
    for (const QString& title : {QString(), QString(" FOLHA DE PAGAMENTO (REMVARA ESOCIAL)")}) {
        BoxSeen seen;
        ModalDriver driver([&](QWidget* w) {
            seen = look(w);
            QTest::keyClick(keyTarget(w), Qt::Key_Return);
        });
        EXPECT_TRUE(mensagem(title, "Nada a Ser Alterado"));
        EXPECT_TRUE(driver.acted());
        if (title.isEmpty())
            EXPECT_TRUE(seen.caption.trimmed().isEmpty()) << seen.caption.toStdString();
        else
            EXPECT_EQ(seen.caption, title);
        EXPECT_EQ(seen.text, "Nada a Ser Alterado");
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        EXPECT_EQ(seen.colour, colorFromBgr(corFormulario));
    }
}

// Captions are handed out in the fixed order Yes, No, Ok. Flags joined with | carry no order, so
// writing Ok first changes nothing: Yes becomes Retrato, No Paisagem and Ok Cancelar. The result
// is the standard button value, not the position of its caption.
TEST_F(QtMessages, ButtonDialogCaptionsTheButtonsInOrder) {
    QString caption;
    QStringList texts;
    ModalDriver driver([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        caption = box->windowTitle();
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
            texts << box->button(b)->text();
        box->button(QMessageBox::No)->click();
    });
    const int result = dialogocombotoes("Modelo Para Impressão", QMessageBox::Question,
                                        QMessageBox::Ok | QMessageBox::No | QMessageBox::Yes,
                                        {"Retrato", "Paisagem", "Cancelar"});
    EXPECT_EQ(result, QMessageBox::No);
    EXPECT_EQ(caption, "Modelo Para Impressão");
    EXPECT_EQ(texts, QStringList({"Retrato", "Paisagem", "Cancelar"}));
}

// One caption for three buttons: Yes, first in the order, becomes Gerar, while Ok and Cancel keep
// their standard texts.
TEST_F(QtMessages, ButtonDialogWithFewerCaptionsKeepsTheStandardOnes) {
    // Built only to read Qt's own texts for Ok and Cancel, which may vary with platform and
    // language.
    QMessageBox reference(QMessageBox::Warning, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    QStringList texts;
    ModalDriver driver([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        for (auto b : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Cancel})
            texts << box->button(b)->text();
        box->button(QMessageBox::Ok)->click();
    });
    const int result = dialogocombotoes("Gerar o Arquivo?", QMessageBox::Warning,
                                        QMessageBox::Cancel | QMessageBox::Ok | QMessageBox::Yes, {"Gerar"});
    EXPECT_EQ(result, QMessageBox::Ok);
    EXPECT_EQ(texts, QStringList({"Gerar", reference.button(QMessageBox::Ok)->text(),
                                  reference.button(QMessageBox::Cancel)->text()}));
}

// The edit box is changed before Escape, so an unchanged value shows that the text is written back
// only when the dialog is accepted.
TEST_F(QtMessages, TextInputCancelledLeavesTheValueUntouched) {
    QString value = "01/2024";
    ModalDriver driver([](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        edit->setText("02/2024");
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(entradadetexto("Mês e Ano Inicial", "Informe o Mês e Ano Inicial Desejado", value));
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(value, "01/2024");
}

// The value goes both ways: it is proposed in the box and replaced by the typed text on
// acceptance. The geometry is fixed as well: the box starts at 10 and is 330 wide, which leaves 10
// pixels on the right of a form of 350.
TEST_F(QtMessages, TextInputBuildsItsFormAndReturnsTheTypedText) {
    QString value = "01/2024";
    QString caption, prompt, proposed;
    QSize size;
    QRect editGeometry;
    QList<int> buttonsLeft;
    ModalDriver driver([&](QWidget* w) {
        caption = w->windowTitle();
        size = w->size();
        prompt = w->findChild<QLabel*>()->text();
        auto* edit = w->findChild<QLineEdit*>();
        proposed = edit->text();
        editGeometry = edit->geometry();
        // Left edges are collected in the order findChildren returns the buttons, so the check
        // also depends on that order.
        for (auto* b : w->findChildren<QPushButton*>())
            buttonsLeft << b->x();
        // Selecting everything makes the typing replace the proposed 01/2024 instead of adding to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, "03/2025");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(entradadetexto("Mês e Ano Inicial", "Informe o Mês e Ano Inicial Desejado", value));
    EXPECT_EQ(value, "03/2025");
    EXPECT_EQ(caption, "Mês e Ano Inicial");
    EXPECT_EQ(prompt, "Informe o Mês e Ano Inicial Desejado");
    EXPECT_EQ(proposed, "01/2024");
    EXPECT_EQ(size, QSize(350, 120));
    EXPECT_EQ(editGeometry.topLeft(), QPoint(10, 25));
    EXPECT_EQ(editGeometry.width(), 330);
    EXPECT_EQ(buttonsLeft, QList<int>({75, 205}));
}

// Spaces and tabs alone count as blank, while "0" and a letter between spaces count as filled.
// This test has no fixture, so it resets the current values itself; the expected message title
// depends on them.
TEST(RequiredField, BlankValuesAreEmpty) {
    limparValoresAtuais();
    struct Case {
        QString value;
        bool ok;
    };
    for (const Case& c :
         {Case{"", false}, Case{"   ", false}, Case{" \t ", false}, Case{" A ", true}, Case{"0", true}}) {
        SCOPED_TRACE(c.value.toStdString());
        // New for each case, so the count of messages starts at zero.
        ScriptedMessages messages;
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* field = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        // Keyboard focus is only given inside an active window, so the focus checks would mean
        // nothing before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other box: it must stay there for a filled value and move to the
        // required field for a blank one.
        other->setFocus();
        // Starts as the opposite of the expected result, so the check passes only if
        // campoobrigatorio sets ok in both cases.
        bool ok = !c.ok;
        campoobrigatorio(field, c.value, "Informe o Nome do Trabalhador", ok);
        EXPECT_EQ(ok, c.ok);
        if (c.ok) {
            EXPECT_TRUE(messages.shown().isEmpty());
            EXPECT_TRUE(other->hasFocus());
        } else {
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].kind, "information");
            EXPECT_EQ(messages.shown()[0].title, " FOLHA DE PAGAMENTO (REMVARA ESOCIAL)");
            EXPECT_EQ(messages.shown()[0].text, "Informe o Nome do Trabalhador");
            EXPECT_TRUE(field->hasFocus());
        }
    }
}

// Seven kinds are asked for and four tones come out, so the other three add nothing to the list.
// Each pair is the frequency and the duration, in the order of the calls.
TEST(Beeps, FourKindsAndSilenceForTheRest) {
    ScriptedMessages messages;
    for (int kind : {0, 1, 2, 3, 4, -1, 5})
        sinalsonoro(kind);
    EXPECT_EQ(messages.tones(), (QList<QPair<int, int>>{{1175, 100}, {1857, 100}, {40, 500}, {1047, 100}}));
}

// Only values below -1 are changed: -5 becomes 0, while -1, 0 and 1500 pass through as given.
TEST(Beeps, DurationsBelowMinusOneAreZero) {
    ScriptedMessages messages;
    emitirsom(440, -5);
    emitirsom(440, -1);
    emitirsom(440, 0);
    emitirsom(440, 1500);
    EXPECT_EQ(messages.tones(), (QList<QPair<int, int>>{{440, 0}, {440, -1}, {440, 0}, {440, 1500}}));
}

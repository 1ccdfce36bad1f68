/*
 * Drives the retained-value dialog as a user would: an amount typed in Brazilian notation and
 * confirmed with the button is accepted and read back in cents, while text that is no amount keeps
 * the dialog open until Esc rejects it.
 */
#include "files/statutory/retained_value_prompt.h"

#include "frame/fields/typed_fields.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ValorRetidoTest, ProsseguirAcceptsTheAmountAndEscCancels) {
    ScriptedMessages msgs;
    {
        Tfretnfi f;
        EXPECT_EQ(f.windowTitle().toStdString(), "  RETENÇÃO NF   (SALDO ANTERIOR)");
        f.valoranterior->setValor(Money::fromCents(123456));
        EXPECT_EQ(f.valoranterior->text(), "1.234,56");
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.valoranterior->setText("2.500,10");
        f.prosseguir->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.valoranterior->valor(), Money::fromCents(250010));
    }
    {
        Tfretnfi f;
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // The point separates thousands and the comma cents, so 1.5 is no amount: the click must
        // show one message and leave the dialog open.
        f.valoranterior->setText("1.5");
        f.prosseguir->click();
        EXPECT_TRUE(f.isVisible()) << "an amount that is none is refused";
        EXPECT_EQ(msgs.texts("information").size(), 1);
        QTest::keyClick(f.valoranterior, Qt::Key_Escape);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
}

} // namespace

#include "frame/fields/typed_fields.h"
#include "frame/forms/date_prompt.h"
#include "tests/frame/services/modal_driver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The date prompt as its callers use it: created, adjusted, shown modally, read and freed.

// A caller that proposes no date gets today; "&Prosseguir" gives OK with the date typed; the option stays
// hidden and ticked.
TEST(DatePrompt, ProposesTodayAndProceedsWithTheDateTyped) {
    Tfdatainf d;
    EXPECT_EQ(QString(d.windowTitle()).toStdString(), "   DATA DE IMPRESSÃO OU PAGAMENTO");
    QString mostrada;
    ModalDriver driver([&](QWidget* w) {
        auto* p = static_cast<Tfdatainf*>(w);
        mostrada = p->datarelatorio->text();
        p->datarelatorio->setData(QDate(2024, 4, 1));
        p->prosseguir->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(mostrada, QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(d.data(), std::optional<QDate>(QDate(2024, 4, 1)));
    EXPECT_FALSE(d.opcaocorrespondencia->isVisibleTo(&d));
    EXPECT_TRUE(d.opcaocorrespondencia->isChecked());
    EXPECT_EQ(fdatainf, &d);
}

// Esc cancels even after a date was typed; the caller's proposal is what the field shows first.
TEST(DatePrompt, EscCancelsAfterTyping) {
    Tfdatainf d;
    d.setWindowTitle("PREVISÃO DE FÉRIAS");
    d.proporData(QDate(2024, 4, 1));
    QString mostrada;
    ModalDriver driver([&](QWidget* w) {
        auto* p = static_cast<Tfdatainf*>(w);
        mostrada = p->datarelatorio->text();
        p->datarelatorio->setFocus();
        p->datarelatorio->selectAll();
        QTest::keyClicks(p->datarelatorio, "15052024");
        QTest::keyClick(p->datarelatorio, Qt::Key_Escape);
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(mostrada, "01/04/2024");
}

// "Imprimir Linha de Contribuição Inss" keeps the caller's state when the user does not touch it; an
// emptied field reads as an invalid date.
TEST(DatePrompt, OptionKeepsTheCallersStateAndAnEmptyDateReadsEmpty) {
    for (bool marcada : {false, true}) {
        Tfdatainf d;
        d.opcaocorrespondencia->setVisible(true);
        d.opcaocorrespondencia->setChecked(marcada);
        ModalDriver driver([](QWidget* w) {
            auto* p = static_cast<Tfdatainf*>(w);
            p->datarelatorio->setData(QDate());
            p->prosseguir->click();
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_TRUE(d.opcaocorrespondencia->isVisibleTo(&d));
        EXPECT_EQ(d.opcaocorrespondencia->isChecked(), marcada);
        ASSERT_TRUE(d.data().has_value());
        EXPECT_FALSE(d.data()->isValid());
    }
}

/*
 * Installs the translations on the shared application twice, then checks that a single translator
 * remains, that message-box buttons read in Portuguese and that the default locale writes a
 * decimal comma.
 */
#include "frame/services/translations.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(Translations, QtTextsInPortugueseAndTheDecimalComma) {
    ASSERT_TRUE(instalarTraducoes(*qApp));
    EXPECT_TRUE(instalarTraducoes(*qApp));
    const auto translators = qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(translators.size(), 1);

    // The box is created after the installation because its standard buttons take their texts when
    // they are made.
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Sim");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Não");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Cancelar");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");

    // Back to the state the other tests of this program expect.
    for (QTranslator* t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::system());
}

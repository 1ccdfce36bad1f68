/*
 * Sends wheel turns to a combo box and a date field inside a scroll area, first without the focus
 * and then with it, and reads back their values, the scroll position and the focus.
 */
#include "frame/fields/wheel_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// One turn of the wheel, downwards, over the middle of a field.
void girar(QWidget* campo) {
    const QPointF meio(campo->width() / 2.0, campo->height() / 2.0);
    QWheelEvent roda(meio, campo->mapToGlobal(meio), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Delivered through the application's event filters and before the call returns, so the test
    // can read the results at once.
    QApplication::sendEvent(campo, &roda);
}

struct FormularioLongo {
    QScrollArea area;
    QWidget* pagina = new QWidget;
    QComboBox* certidao = new QComboBox;
    QDateEdit* data = new QDateEdit(QDate(2026, 12, 19));
    QComboBox* outro = new QComboBox;

    FormularioLongo() {
        auto* linhas = new QVBoxLayout(pagina);
        certidao->addItems({"Nascimento", "Casamento", "Óbito"});
        linhas->addWidget(certidao);
        linhas->addWidget(data);
        linhas->addSpacing(2000);
        linhas->addWidget(outro);
        // The layout is filled first because setWidget sizes the page from its hint: over 2000
        // pixels high in an area of 300, which leaves room to scroll. The area then owns the page.
        area.setWidget(pagina);
        area.resize(400, 300);
        area.show();
        QApplication::setActiveWindow(&area);
    }
};

TEST(ProtecaoDaRoda, TheWheelScrollsTheFormOverAFieldWithoutTheFocusAndChangesOnlyTheFocusedOne) {
    instalarprotecaodaroda(*qApp);
    FormularioLongo f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
    f.outro->setFocus();

    girar(f.certidao);
    girar(f.data);
    EXPECT_EQ(f.certidao->currentText(), "Nascimento");
    EXPECT_EQ(f.data->date(), QDate(2026, 12, 19));
    EXPECT_GT(f.area.verticalScrollBar()->value(), 0); // the form scrolled instead
    EXPECT_TRUE(f.outro->hasFocus());                  // and the wheel gave the field no focus

    f.certidao->setFocus();
    girar(f.certidao);
    // One notch of -120 moves the list one item down, from index 0 to 1.
    EXPECT_EQ(f.certidao->currentText(), "Casamento");
}

} // namespace

/*
 * Opens the error window through mostrarerro and closes it from inside its own loop, copying its
 * state on the way. A single window is reused for successive errors, so the tests look at what is
 * replaced, what is emptied and what happens when the form it points to is deleted.
 */
#include "frame/services/error_window.h"
#include "frame/services/messages.h"
#include "tests/frame/services/modal_driver.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Values copied while the window is open; the next error overwrites the window's own.
struct ErrorSeen {
    Tferros* window = nullptr;
    QString caption, message, unit, formName, user, version;
    QWidget* form = nullptr;
    QDate date;
    bool modal = false;
    QSize size;
};

// Shows one error and returns what was seen. mostrarerro blocks until the lambda closes the
// window.
ErrorSeen showError(const QString& message, const QString& unit, QWidget* form) {
    ErrorSeen seen;
    ModalDriver driver([&](QWidget* w) {
        seen.window = qobject_cast<Tferros*>(w);
        // If another dialog came up, it is left open here and the driver closes it after two
        // seconds.
        if (!seen.window) {
            ADD_FAILURE() << "not the error window";
            return;
        }
        seen.caption = w->windowTitle();
        seen.message = seen.window->ErrorMsg->toPlainText();
        seen.unit = seen.window->nome_unit;
        seen.form = seen.window->formulario;
        seen.formName = seen.window->nome_formulario;
        seen.user = seen.window->label7->text();
        seen.version = seen.window->Label9->text();
        seen.date = seen.window->data;
        seen.modal = w->isModal();
        seen.size = w->size();
        w->close();
    });
    mostrarerro(message, unit, form);
    EXPECT_TRUE(driver.acted());
    return seen;
}

} // namespace

TEST(ErrorWindow, OneWindowServesEveryErrorWithTheLastMessage) {
    QWidget form;
    form.setObjectName("fcadcdp");
    const ErrorSeen first = showError("violation of PRIMARY or UNIQUE KEY", "ucadcdp", &form);
    ASSERT_NE(first.window, nullptr);
    EXPECT_EQ(first.caption, " RELATORIO DE ERROS DO SISTEMA");
    EXPECT_EQ(first.message, "violation of PRIMARY or UNIQUE KEY");
    EXPECT_EQ(first.unit, "ucadcdp");
    EXPECT_EQ(first.form, &form);
    EXPECT_EQ(first.formName, "fcadcdp");
    EXPECT_EQ(first.date, QDate::currentDate());
    EXPECT_TRUE(first.modal);
    EXPECT_EQ(first.size, QSize(425, 269));

    // Closing only hid it: it is the same window, and what the last error wrote is still there.
    Tferros* kept = Tferros::existente();
    ASSERT_EQ(kept, first.window);
    EXPECT_TRUE(kept->isHidden());
    // Leaves marks in the user and version labels; the second error must empty them, or it would
    // be reported with the data of the first.
    kept->label7->setText("SUPERVISOR");
    kept->Label9->setText("6.0.0.0");

    // Without a form, both the pointer and the name must be reset, not kept from the first error.
    const ErrorSeen second = showError("lock conflict on no wait transaction", "uprincip", nullptr);
    EXPECT_EQ(second.window, first.window);
    EXPECT_EQ(second.message, "lock conflict on no wait transaction");
    EXPECT_EQ(second.unit, "uprincip");
    EXPECT_EQ(second.form, nullptr);
    EXPECT_EQ(second.formName, "");
    EXPECT_EQ(second.user, "");
    EXPECT_EQ(second.version, "");
    EXPECT_EQ(&Tferros::instancia(), first.window);
}

// The window outlives the forms it reports on, so its pointer must turn null when the form is
// deleted. The name was copied as text and does not depend on the form.
TEST(ErrorWindow, AFormFreedAfterTheErrorIsNotKept) {
    auto* form = new QWidget;
    form->setObjectName("fcalculo");
    const ErrorSeen seen = showError("falha", "ucalculo", form);
    EXPECT_EQ(seen.formName, "fcalculo");
    delete form;
    EXPECT_EQ(Tferros::instancia().formulario, nullptr);
}

TEST(ErrorWindow, MessageIsReadOnly) {
    EXPECT_TRUE(Tferros::instancia().ErrorMsg->isReadOnly());
    EXPECT_EQ(Tferros::instancia().ErrorMsg->size(), QSize(404, 125));
}

#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Acts on the next modal dialog from inside its own event loop, as a user would. A dialog still open
// two seconds after the action fails the test and is closed, so that a wrong answer cannot hang it.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action) : action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }
    ~ModalDriver() { timer_.stop(); }
    bool acted() const { return acted_; }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!acted_) {
            if (!modal) return;
            acted_ = true;
            target_ = modal;
            clock_.start();
            action_(modal);
            return;
        }
        if (modal && modal == target_ && clock_.elapsed() > 2000) {
            ADD_FAILURE() << "the dialog was not closed by the action";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->hide();
        }
    }

    std::function<void(QWidget*)> action_;
    QTimer timer_;
    QElapsedTimer clock_;
    QWidget* target_ = nullptr;
    bool acted_ = false;
};

// Where a key pressed on the dialog lands: its focused child, or the dialog itself.
inline QWidget* keyTarget(QWidget* dialog) {
    QWidget* focus = dialog->focusWidget();
    return focus ? focus : dialog;
}

// Opens a search with `abrir` and answers its dialog as a user: types `texto` into the filter and picks the
// row found, or leaves with Esc when there is no text. Returns the dialog's caption.
inline QString responderpesquisa(const std::function<void()>& abrir, const char* texto) {
    QString legenda;
    ModalDriver driver([&](QWidget* dialog) {
        legenda = dialog->windowTitle();
        if (texto) {
            QTest::keyClicks(keyTarget(dialog), texto);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
            QTest::keyClick(keyTarget(dialog), Qt::Key_Return);
        } else {
            QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
        }
    });
    abrir();
    EXPECT_TRUE(driver.acted());
    return legenda;
}

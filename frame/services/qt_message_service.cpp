/*
 * Answers the message service with Qt dialogs that run modally and return when the user closes
 * them. The message boxes are built on the stack, painted in the form colour and parented to the
 * window the user is working in. Text and password input share one hand-made dialog that differs
 * only in its echo mode. Errors go to the single Tferros window, whose fields are filled before it
 * is shown.
 */
#include "frame/services/qt_message_service.h"

#include "frame/core/colors.h"
#include "frame/services/error_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

// A modal dialog that is already open comes first, so that a message raised from it appears above
// it. The result may be null when the program has no active window, and the box then has no
// parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void paintWithFormColour(QWidget& w) {
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, colorFromBgr(corFormulario));
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

// The order in which the buttons of a message dialog take the caller's captions.
constexpr std::array captionOrder{QMessageBox::Yes,     QMessageBox::No,      QMessageBox::Ok,
                                  QMessageBox::Cancel,  QMessageBox::Abort,   QMessageBox::Retry,
                                  QMessageBox::Ignore,  QMessageBox::NoToAll, QMessageBox::YesToAll,
                                  QMessageBox::Help,    QMessageBox::Close,   QMessageBox::Save,
                                  QMessageBox::SaveAll, QMessageBox::Open,    QMessageBox::Discard,
                                  QMessageBox::Apply,   QMessageBox::Reset,   QMessageBox::RestoreDefaults};

} // namespace

void QtMessageService::information(const QString& title, const QString& text) {
    // An empty caption would get the program's name from the platform: one blank keeps it empty.
    QMessageBox box(QMessageBox::Information, title.isEmpty() ? QStringLiteral(" ") : title, text,
                    QMessageBox::Ok, dialogParent());
    paintWithFormColour(box);
    box.exec();
}

bool QtMessageService::question(const QString& caption, const QString& text, bool defaultYes) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, dialogParent());
    paintWithFormColour(box);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Closing the box with Esc counts as No, whichever button is the default.
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

int QtMessageService::buttonDialog(const QString& text, QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons, const QStringList& captions) {
    QMessageBox box(icon, text, text, buttons, dialogParent());
    qsizetype next = 0;
    // box.button() is null for a button the caller did not ask for, and no caption is spent on it.
    // With Cancel, No and Yes requested and the captions "Gravar" and "Descartar", Yes gets the
    // first, No the second, and Cancel keeps its standard text.
    for (const auto standard : captionOrder) {
        if (next == captions.size()) break;
        if (QAbstractButton* button = box.button(standard)) button->setText(captions[next++]);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The role of a button is fixed by its standard value, so the changed captions have no effect
    // on the result.
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

namespace {
// The value is both the initial text and the result. It is written only after OK, so a cancelled
// or closed box leaves the caller's string as it was.
bool inputBox(const QString& caption, const QString& prompt, QString& value, QLineEdit::EchoMode echo) {
    QDialog form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    form.setWindowTitle(caption);
    form.setFixedSize(350, 120);
    // The positions below derive from this width of 350: the edit is 330 wide, OK starts at 75 and
    // Cancel at 205.
    const int clientWidth = form.width();

    auto* label = new QLabel(prompt, &form);
    label->move(10, 10);
    label->adjustSize();
    auto* edit = new QLineEdit(value, &form);
    edit->setEchoMode(echo);
    edit->setGeometry(10, 25, clientWidth - 20, edit->sizeHint().height());
    // The button texts are looked up in the context of Qt's own translations, so they follow the
    // translator that instalarTraducoes installs.
    auto* ok = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"), &form);
    ok->setGeometry(clientWidth / 2 - 100, 55, 75, 25);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), &form);
    cancel->setGeometry(clientWidth / 2 + 30, 55, 75, 25);
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    edit->setFocus();

    if (form.exec() != QDialog::Accepted) return false;
    value = edit->text();
    return true;
}
} // namespace

bool QtMessageService::textInput(const QString& caption, const QString& prompt, QString& value) {
    return inputBox(caption, prompt, value, QLineEdit::Normal);
}

bool QtMessageService::secretInput(const QString& caption, const QString& prompt, QString& value) {
    return inputBox(caption, prompt, value, QLineEdit::Password);
}

void QtMessageService::error(const QString& message, const QString& unitName, QWidget* form) {
    Tferros& window = Tferros::instancia();
    window.ErrorMsg->setPlainText(message);
    // The form must be set before exec(), because the window's showEvent reads it to build the
    // name path. A null form is accepted and gives an empty name.
    window.formulario = form;
    window.nome_unit = unitName;
    window.exec();
}

void QtMessageService::tone(int, int duration) {
    // There is no speaker to program here and the desktop plays no tone of a given pitch: the desktop's
    // beep stands for every tone. A tone of no duration stays silent, as it would on the speaker.
    if (duration != 0) QApplication::beep();
}

/*
 * Builds and keeps the one error window of the program: two coloured panels with fixed labels
 * above a read-only box for the message. The window is made on the first call of instancia() and
 * reused after that, so what it shows depends on the fields its caller fills before showing it.
 * showEvent() then stamps the date and time and turns the form pointer into a name path. Being
 * created without a parent, the window is freed by a routine that runs when the application object
 * goes down.
 */
#include "frame/services/error_window.h"

#include "frame/core/colors.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

// Stays null until the first error and becomes null again once the application has freed the
// window, so existente() can be asked at either end of the run without creating anything.
Tferros* unica = nullptr;

// The parent owns the returned panel. Without autoFillBackground the palette colour would not be
// painted on a child widget.
QWidget* panel(QWidget* parent, const QRect& geometry, int bgr) {
    auto* p = new QWidget(parent);
    p->setGeometry(geometry);
    QPalette palette = p->palette();
    palette.setColor(QPalette::Window, colorFromBgr(bgr));
    p->setPalette(palette);
    p->setAutoFillBackground(true);
    return p;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

// Name path of a widget: the object names from its window down to it (the class name stands for an
// unnamed object).
QString caminhoDoNome(const QWidget* widget) {
    QStringList names;
    // The walk goes upwards and prepends, and it ends at the first widget that is a window, even
    // if that one has a parent. A field "edNome" in an unnamed QGroupBox on the window "fcad"
    // gives "fcad.QGroupBox.edNome". A null widget gives an empty string.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join('.');
}

} // namespace

Tferros& Tferros::instancia() {
    if (!unica) {
        // The clean-up routine is registered in the same branch as the creation, so one window
        // never gets two of them.
        unica = new Tferros;
        // Freed with the application, while widgets may still be deleted.
        qAddPostRoutine([] {
            delete unica;
            unica = nullptr;
        });
    }
    return *unica;
}

Tferros* Tferros::existente() {
    return unica;
}

Tferros::Tferros()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName("ferros");
    setWindowTitle(" RELATORIO DE ERROS DO SISTEMA");
    // The two panels fill this height exactly: 74 for the top one and 195 for the body make 269. A
    // change to one height needs the others changed with it.
    setFixedSize(425, 269);

    QWidget* top = panel(this, QRect(0, 0, 425, 74), 8454143);
    auto* icon = new QLabel(top);
    icon->setGeometry(10, 10, 32, 32);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    QLabel* title = label(top, "VKT encontrou um problema", QRect(52, 6, 360, 20), true);
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    label(top, "Usuário:", QRect(52, 30, 140, 18));
    label7 = label(top, QString(), QRect(195, 30, 220, 18));
    label7->setObjectName("label7");
    label(top, "Versão do Sistema:", QRect(52, 50, 140, 18));
    Label9 = label(top, QString(), QRect(195, 50, 220, 18));
    Label9->setObjectName("Label9");

    QWidget* body = panel(this, QRect(0, 74, 425, 195), 13627626);
    QLabel* lost = label(body,
                         "Se você estava no meio de alguma operação, as informações nas quais estava "
                         "trabalhando podem ter sido perdidas.",
                         QRect(10, 4, 405, 34));
    lost->setWordWrap(true);
    label(body, "Sistema apresentou a seguinte mensagem de erro:", QRect(10, 40, 405, 18), true);
    ErrorMsg = new QPlainTextEdit(body);
    ErrorMsg->setObjectName("ErrorMsg");
    ErrorMsg->setGeometry(10, 62, 404, 125);
    ErrorMsg->setReadOnly(true);
}

void Tferros::showEvent(QShowEvent* event) {
    label7->clear();
    Label9->clear();
    data = QDate::currentDate();
    hora = QTime::currentTime();
    // A window shown without a form must not keep the name of the previous error's form.
    nome_formulario = formulario ? caminhoDoNome(formulario) : QString();
    QDialog::showEvent(event);
}

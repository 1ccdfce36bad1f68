#include "frame/routines/keyboard_navigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

template <typename T> bool dentrode(QWidget* controle, QWidget* formulario) {
    for (QWidget* w = controle; w && w != formulario; w = w->parentWidget())
        if (qobject_cast<T*>(w)) return true;
    return false;
}

bool noformulario(QWidget* controle, QWidget* formulario) {
    return controle == formulario || formulario->isAncestorOf(controle);
}

bool recebefoco(QWidget* w, QWidget* formulario) {
    return w != formulario && formulario->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// The next (or previous) field in the form's tab order, round the form as Tab goes.
void moverfoco(QWidget* formulario, QWidget* atual, bool adiante) {
    QWidget* inicio = atual ? atual : formulario;
    QWidget* w = inicio;
    do {
        w = adiante ? w->nextInFocusChain() : w->previousInFocusChain();
        if (recebefoco(w, formulario)) {
            w->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (w && w != inicio);
}

} // namespace

bool tratarteclas(QWidget* formulario, QKeyEvent* evento) {
    const int tecla = evento->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool seta = tecla == Qt::Key_Up || tecla == Qt::Key_Down;
    if (!formulario || (!enter && !seta)) return false;

    QWidget* foco = QApplication::focusWidget();
    if (foco && !noformulario(foco, formulario)) return false;
    if (foco) {
        if (qobject_cast<QPushButton*>(foco) || qobject_cast<QToolButton*>(foco)) {
            // Enter presses a focused button; Qt does it by itself only for the buttons of a dialog.
            auto* botao = static_cast<QAbstractButton*>(foco);
            auto* pushbutton = qobject_cast<QPushButton*>(foco);
            if (!enter || (pushbutton && pushbutton->autoDefault())) return false;
            botao->click();
            evento->accept();
            return true;
        }
        // Enter breaks the line and the arrows move the cursor in a text of many lines.
        if (dentrode<QTextEdit>(foco, formulario) || dentrode<QPlainTextEdit>(foco, formulario)) return false;
        if (auto* combo = qobject_cast<QComboBox*>(foco); combo && combo->view()->isVisible()) return false;
        if (seta && dentrode<QAbstractItemView>(foco, formulario)) return false;
    }
    moverfoco(formulario, foco, enter || tecla == Qt::Key_Down);
    evento->accept();
    return true;
}

NavegacaoPorTeclado::NavegacaoPorTeclado(QWidget* formulario)
    : QObject(formulario), formulario_(formulario) {}

bool NavegacaoPorTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
    auto* alvo = static_cast<QWidget*>(objeto);
    if (alvo->window() != formulario_) return false;
    // Only once per key: when it reaches the focused field, not again on its way up to the form.
    QWidget* foco = QApplication::focusWidget();
    if (alvo != (foco ? foco : formulario_)) return false;
    return tratarteclas(formulario_, static_cast<QKeyEvent*>(evento));
}

NavegacaoPorTeclado* instalarnavegacao(QWidget* formulario) {
    auto* filtro = new NavegacaoPorTeclado(formulario);
    qApp->installEventFilter(filtro);
    return filtro;
}

EscDoFormulario::EscDoFormulario(QWidget* formulario, std::function<void()> voltar)
    : QObject(formulario), formulario_(formulario), voltar_(std::move(voltar)) {}

bool EscDoFormulario::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Escape || tecla->modifiers() != Qt::NoModifier) return false;
    auto* alvo = static_cast<QWidget*>(objeto);
    if (alvo->window() != formulario_) return false;
    // Once per key: when it reaches the focused field, not again on its way up to the form.
    QWidget* foco = QApplication::focusWidget();
    if (alvo != (foco ? foco : formulario_)) return false;
    tecla->accept();
    voltar_();
    return true;
}

EscDoFormulario* instalaresc(QWidget* formulario, std::function<void()> voltar) {
    auto* filtro = new EscDoFormulario(formulario, std::move(voltar));
    qApp->installEventFilter(filtro);
    return filtro;
}

#pragma once
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Enter and the arrows move between the fields of a form:
// - a focused push button is not left by these keys: Enter presses it, the arrows are its own;
// - Down moves to the next field and Up to the previous one, except in grids, lists and trees, and in
//   multi-line texts, which keep their arrows;
// - Enter moves to the next field, also from a grid, except in multi-line texts, where it breaks the line.
// An open combo list is a window of its own and keeps its keys.
// Returns true when the key was used (the caller drops it).
bool tratarteclas(QWidget* formulario, QKeyEvent* evento);

// Sends every key typed in the form's fields through tratarteclas; a form installs it once
// (instalarnavegacao). Keys the form's own handlers must see first are taken before it by a filter
// installed later, or by handling them before calling tratarteclas.
class NavegacaoPorTeclado : public QObject {
    Q_OBJECT
public:
    explicit NavegacaoPorTeclado(QWidget* formulario);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* formulario_;
};

NavegacaoPorTeclado* instalarnavegacao(QWidget* formulario);

// Esc in a form whose Esc steps back from field to field: the key is taken from whichever field of
// the form has the focus (grids, date edits and lists would use it themselves, and the dialog would
// close) and handed to the form's routine `voltar`, which decides where the focus goes or closes the
// form.
class EscDoFormulario : public QObject {
    Q_OBJECT
public:
    EscDoFormulario(QWidget* formulario, std::function<void()> voltar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* formulario_;
    std::function<void()> voltar_;
};

EscDoFormulario* instalaresc(QWidget* formulario, std::function<void()> voltar);

#pragma once
#include <QObject>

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

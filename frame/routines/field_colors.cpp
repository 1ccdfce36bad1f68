/*
 * Marks the focused field by changing only the Base role of the widget's own palette, the
 * background of text entry fields; other roles stay.
 */
#include "frame/routines/field_colors.h"

#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace {

void pintar(QWidget* controle, const QColor& cor) {
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, cor);
    controle->setPalette(paleta);
}

} // namespace

void corentrada(QWidget* controle) {
    pintar(controle, QColor(255, 255, 0));
}

void corsaida(QWidget* controle) {
    pintar(controle, QToolTip::palette().color(QPalette::ToolTipBase));
}

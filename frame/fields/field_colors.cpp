/*
 * Recolours a widget through its own palette: entering a field turns it yellow, and leaving it
 * restores the tooltip background, which is read afresh from the system's tooltip palette at each
 * call.
 */
#include "frame/fields/field_colors.h"

#include <QPalette>
#include <QToolTip>
#include <QWidget>

QColor corFundoCampo() {
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

void pintarfundo(QWidget* controle, const QColor& cor) {
    QPalette palette = controle->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, cor);
        palette.setColor(group, QPalette::Button, cor);
    }
    controle->setPalette(palette);
}

void corentrada(QWidget* controle) {
    pintarfundo(controle, colorFromBgr(corCampoComFoco));
}

void corsaida(QWidget* controle) {
    pintarfundo(controle, corFundoCampo());
}

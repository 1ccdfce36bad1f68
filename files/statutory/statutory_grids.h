#pragma once
#include "frame/data/data_grid.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPalette>
#include <QStyleOptionViewItem>

// The statutory files' grids draw a worker without PIS in red, selected or not.
inline void pintarsempis(const Dataset& d, int linha, QStyleOptionViewItem& o, const QString& colunapis) {
    const int c = d.columnIndex(colunapis);
    if (c >= 0 && d.value(linha, c).toString().trimmed().isEmpty()) {
        o.palette.setColor(QPalette::Text, Qt::red);
        o.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
}

// The focus entering a grid from another control of the form: not coming back from a message, a pop-up menu
// or a dialog closed over it (a list read again then would lose the row the user stood on).
inline bool entradanagrade(const QEvent* evento) {
    if (evento->type() != QEvent::FocusIn) return false;
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

#pragma once
#include "frame/data/data_grid.h"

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

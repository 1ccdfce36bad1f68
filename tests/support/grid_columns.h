#pragma once
#include "frame/data/data_grid.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>

// The width a grid column needs to show a text in the grid's font (a cell) and its title in the header's
// bold font, with the margins the style draws around them: a narrower column cuts them ("01/12/20…").
inline int larguranecessaria(const DataGrid& grid, int coluna, const QString& amostra) {
    const int margem = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    QFont titulo = grid.horizontalHeader()->font();
    titulo.setBold(true);
    const int margemtitulo = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid);
    const QString legenda = grid.model()->headerData(coluna, Qt::Horizontal).toString();
    return std::max(grid.fontMetrics().horizontalAdvance(amostra) + margem,
                    QFontMetrics(titulo).horizontalAdvance(legenda) + margemtitulo);
}

#pragma once
#include "frame/data/data_grid.h"
#include "frame/forms/row_drag.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <memory>

// Drops onto `destino` what a drag from `origem` carries, as the mouse would at the list's centre; true
// when the list accepted the drop.
inline bool soltar(const QWidget* origem, DataGrid* destino) {
    const std::unique_ptr<QMimeData> dados(dadosdoarraste(origem));
    const QPointF centro = QRectF(destino->viewport()->rect()).center();
    QDragEnterEvent entrada(centro.toPoint(), Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino->viewport(), &entrada);
    if (!entrada.isAccepted()) return false;
    QDropEvent soltura(centro, Qt::CopyAction, dados.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino->viewport(), &soltura);
    return soltura.isAccepted();
}

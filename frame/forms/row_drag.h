#pragma once
#include <QObject>

#include <functional>

class QMimeData;
class QWidget;
class DataGrid;

// Dragging the current row of one list onto another list of the same form: pressing the left button on
// `origem` and moving past the usual distance starts the drag; `destino` accepts only a drag that comes
// from `origem`, and the drop runs `aosoltar` (which works on the row current in `origem`).
//
//   arrastarlinhas(grid1, grid2, [this] { inserirClick(); });
void arrastarlinhas(DataGrid* origem, DataGrid* destino, std::function<void()> aosoltar);

// What a drag from `origem` carries: a mark of that list, which its target recognises.
QMimeData* dadosdoarraste(const QWidget* origem);

/*
 * Lets a row be dragged from one list to another by means of two event filters. The one on the
 * source's viewport watches the mouse and starts a drag that carries only a mark of the source
 * list, not the row. The one on the target's viewport accepts drags with that mark and runs the
 * callback on the drop, which has to find the row for itself. Each filter is a child of its own
 * list and goes away with it.
 */
#include "frame/forms/row_drag.h"

#include "frame/data/data_grid.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const QString formato = QStringLiteral("application/x-remvara-linha");

// The mark is the list's address in decimal, so a list at 0x1000 gives "4096". It is compared and
// never turned back into a pointer, and it has a meaning only inside this process.
QByteArray marca(const QWidget* origem) {
    return QByteArray::number(quintptr(origem));
}

// Starts the drag on the source list.
class InicioDoArraste final : public QObject {
public:
    explicit InicioDoArraste(DataGrid* origem) : QObject(origem), origem_(origem) {}

protected:
    // Presses, releases and short moves return false, so the list still handles them and selects
    // the row as usual.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(evento);
            if (m->button() == Qt::LeftButton) inicio_ = m->position().toPoint();
            // Pressing any other button clears the flag, so only a left press can lead to a drag.
            pressionado_ = m->button() == Qt::LeftButton;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            pressionado_ = false;
        } else if (evento->type() == QEvent::MouseMove && pressionado_) {
            auto* m = static_cast<QMouseEvent*>(evento);
            // The distance is the horizontal plus the vertical movement: with a limit of 10,
            // moving 6 across and 4 down starts the drag.
            if ((m->position().toPoint() - inicio_).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before exec, which returns only when the drag is over: the release that
                // ends a drag may not come to this filter, and a flag left set would start another
                // drag at the next move.
                pressionado_ = false;
                auto* arraste = new QDrag(origem_);
                arraste->setMimeData(dadosdoarraste(origem_));
                arraste->exec(Qt::CopyAction);
                return true;
            }
        }
        return false;
    }

private:
    DataGrid* origem_;
    QPoint inicio_;
    bool pressionado_ = false;
};

// Accepts on the target list the drags that come from the source list.
class DestinoDoArraste final : public QObject {
public:
    DestinoDoArraste(const DataGrid* origem, DataGrid* destino, std::function<void()> aosoltar)
        : QObject(destino), origem_(origem), aosoltar_(std::move(aosoltar)) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The enter and move events both derive from QDropEvent, so one cast serves the two.
            auto* e = static_cast<QDropEvent*>(evento);
            // Returning false passes a foreign drag on to the next filter or to the list itself.
            // That lets one target serve several sources, each with its own filter.
            if (!daorigem(e->mimeData())) return false;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            if (!daorigem(e->mimeData())) return false;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            // A drop is accepted even when there is no callback to run.
            if (aosoltar_) aosoltar_();
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool daorigem(const QMimeData* dados) const {
        return dados && dados->hasFormat(formato) && dados->data(formato) == marca(origem_);
    }

    const DataGrid* origem_;
    std::function<void()> aosoltar_;
};

} // namespace

QMimeData* dadosdoarraste(const QWidget* origem) {
    auto* dados = new QMimeData;
    dados->setData(formato, marca(origem));
    return dados;
}

void arrastarlinhas(DataGrid* origem, DataGrid* destino, std::function<void()> aosoltar) {
    origem->viewport()->installEventFilter(new InicioDoArraste(origem));
    destino->setAcceptDrops(true);
    destino->viewport()->setAcceptDrops(true);
    // The filter keeps aosoltar for as long as destino lives, so whatever the callback captures
    // must last that long too.
    destino->viewport()->installEventFilter(new DestinoDoArraste(origem, destino, std::move(aosoltar)));
}

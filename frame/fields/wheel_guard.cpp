#include "frame/fields/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

namespace {

bool mudacomaroda(QObject* objeto) {
    return qobject_cast<QComboBox*>(objeto) || qobject_cast<QAbstractSpinBox*>(objeto);
}

// Up the parents until one takes the turn (the scroll area of the form), as an unhandled turn would go.
void passaraoredor(QWidget* campo, QWheelEvent* roda) {
    for (QWidget* redor = campo->parentWidget(); redor; redor = redor->parentWidget()) {
        const QPointF ponto = redor->mapFromGlobal(roda->globalPosition());
        QWheelEvent copia(ponto, roda->globalPosition(), roda->pixelDelta(), roda->angleDelta(), roda->buttons(),
                          roda->modifiers(), roda->phase(), roda->inverted(), roda->source());
        copia.ignore();
        QCoreApplication::sendEvent(redor, &copia);
        if (copia.isAccepted() || redor->isWindow()) break;
    }
    roda->accept();
}

class ProtecaoDaRoda : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Polish && mudacomaroda(objeto)) {
            // A wheel focus policy would hand such a field the focus, and the change, at the first turn.
            auto* campo = static_cast<QWidget*>(objeto);
            if (campo->focusPolicy() == Qt::WheelFocus) campo->setFocusPolicy(Qt::StrongFocus);
        } else if (evento->type() == QEvent::Wheel && mudacomaroda(objeto)) {
            auto* campo = static_cast<QWidget*>(objeto);
            if (!campo->hasFocus()) {
                passaraoredor(campo, static_cast<QWheelEvent*>(evento));
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

void instalarprotecaodaroda(QApplication& app) {
    app.installEventFilter(new ProtecaoDaRoda(&app));
}

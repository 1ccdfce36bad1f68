#include "frame/routines/window_routines.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

void fecharvisualizacoes() {
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : QApplication::topLevelWidgets())
        janelas.append(w);
    for (qsizetype i = janelas.size() - 1; i >= 0; --i) {
        QWidget* w = janelas[i];
        // A window freed with its owner is already gone.
        if (w && QString::fromLatin1(w->metaObject()->className()).toUpper() ==
                     QLatin1String("TQRSTANDARDPREVIEW"))
            delete w;
    }
}

QString versaodowindows(PlataformaWindows plataforma, int maior, int menor) {
    switch (plataforma) {
    case PlataformaWindows::Windows9x:
        if (maior != 4) return QStringLiteral("Obsoleto");
        if (menor == 0) return QStringLiteral("Windows 95");
        if (menor >= 1 && menor <= 89) return QStringLiteral("Windows 98");
        if (menor == 90) return QStringLiteral("Windows Me");
        return QStringLiteral("Outro");
    case PlataformaWindows::WindowsNT:
        if (maior < 4) return QStringLiteral("Obsoleto");
        if (maior == 4) return QStringLiteral("Microsoft Windows NT4");
        if (maior == 5 && menor == 0) return QStringLiteral("Microsoft Windows 2000");
        if (maior == 5 && menor == 1) return QStringLiteral("Microsoft Windows XP");
        return QStringLiteral("Outro");
    case PlataformaWindows::Outra:
        break;
    }
    return QStringLiteral("Outro");
}

QString versaodowindows() {
    // The program runs on Linux; the Windows versions this distinguishes cannot run it.
    return versaodowindows(PlataformaWindows::Outra, 0, 0);
}

bool mudarresolucao(int largura, int altura) {
    // The display mode cannot be changed by a program on this platform (the window system owns it), so
    // nothing is changed and the answer is "not changed"; the main window simply fills the screen it has.
    Q_UNUSED(largura);
    Q_UNUSED(altura);
    return false;
}

namespace {

QList<QAction*> itensde(QWidget* menu) {
    return menu ? menu->actions() : QList<QAction*>();
}

QKeySequence atalhode(QWidget* menu) {
    auto* m = qobject_cast<QMenu*>(menu);
    return m ? m->menuAction()->shortcut() : QKeySequence();
}

} // namespace

void copiarmenu(QWidget* origem, QWidget* destino, QWidget* dono) {
    const QKeySequence atalho = atalhode(origem);
    for (QAction* filho : itensde(origem)) {
        if (!filho->isEnabled() || !filho->isVisible()) continue;
        auto* novo = new QAction(filho->text(), dono);
        novo->setSeparator(filho->isSeparator());
        novo->setVisible(filho->isVisible());
        novo->setToolTip(filho->toolTip());
        novo->setStatusTip(filho->statusTip());
        // The copy takes its parent item's shortcut (none for the menu bar and its submenus), never the
        // item's own: a key bound to two actions fires neither. Qt menus choose no hot keys by themselves,
        // so there is no such setting to copy.
        novo->setShortcut(atalho);
        QObject::connect(novo, &QAction::triggered, filho, &QAction::trigger);
        if (QMenu* submenu = filho->menu()) {
            auto* copia = new QMenu(filho->text(), dono);
            novo->setMenu(copia);
            copiarmenu(submenu, copia, dono);
        }
        destino->addAction(novo);
    }
}

QAction* acaodemenu(QWidget* dono, QMenu* menu, const QString& nome, const QString& legenda,
                    const QKeySequence& atalho) {
    auto* a = new QAction(legenda, dono);
    a->setObjectName(nome);
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    dono->addAction(a);
    return a;
}

void menususpenso(QWidget* alvo, QMenu* menu) {
    alvo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(alvo, &QWidget::customContextMenuRequested, menu, [alvo, menu](const QPoint& ponto) {
        // A scroll area gives the point on its viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(alvo);
        menu->popup((area ? area->viewport() : alvo)->mapToGlobal(ponto));
    });
}

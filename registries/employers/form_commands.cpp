/*
 * Builds a grid's pop-up menu and its commands, adding each action to the grid as well as the menu
 * so that its key works while the menu is closed.
 */
#include "registries/employers/form_commands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* comandodagrade(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho) {
    auto* acao = new QAction(legenda, grade);
    acao->setObjectName(nome);
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        // The key answers within the grid and its children, so another grid can reuse it.
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    grade->addAction(acao);
    menu->addAction(acao);
    return acao;
}

QMenu* menudagrade(QWidget* grade) {
    auto* menu = new QMenu(grade);
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grade, &QWidget::customContextMenuRequested, menu,
                     [grade, menu](const QPoint& ponto) { menu->popup(grade->mapToGlobal(ponto)); });
    return menu;
}

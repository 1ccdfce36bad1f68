#pragma once
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// A command of a grid's pop-up menu: shown in the menu, and its key works while the grid (or the widget
// given) has the focus.
QAction* comandodagrade(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho = {});

// The pop-up menu of a grid, opened by the right button.
QMenu* menudagrade(QWidget* grade);

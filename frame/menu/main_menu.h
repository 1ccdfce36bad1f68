#pragma once
#include "frame/menu/main_menu_table.h"

#include <QString>

#include <functional>

class QMenuBar;
class QWidget;

// Which of the two ways to the modules the user sees.
struct VisibilidadeDoMenu {
    bool barra = true;
    bool arvore = true;
};

// What the handlers need of the window that holds the menu.
struct JanelaDoMenu {
    QString pastaPrograma;                               // where the ini file is; empty: programFolder()
    std::function<void()> fechar;                        // " SAIR "
    std::function<void(VisibilidadeDoMenu)> mostrarMenu; // after the menu colours form
};

// Makes the menu bar from the table: a QMenu for every submenu, a QAction for every other item, each
// named after its item (the menu action of a submenu too), with caption, shortcut and visibility.
// An item whose module is not registered is disabled for good: no permission enables it again.
// `executar` runs when an item is chosen (by the bar, the tree or its shortcut).
void construirMenuPrincipal(QMenuBar* barra, QWidget* dono,
                            const std::function<void(const ItemDoMenu&)>& executar);

// The handler of every item: sets the item's values, runs the guard when the item has one, checks
// what the item needs, opens its module and does what follows it. Failures are shown in the error
// window after a rollback of the main connection.
void executaritem(const ItemDoMenu& item, const JanelaDoMenu& janela);
// The same by name (tests, the tree); false when the menu has no such item.
bool executaritem(const QString& nome, const JanelaDoMenu& janela);

// Gives the seniority items the names of the employer's pay items (current values), or their own
// captions while no names are known. True when a caption changed.
bool atualizarLegendasDoMenu(QWidget* dono);

// Captions and enabled state of every item, to tell whether the menu tree must be built again.
QString estadoDoMenu(QWidget* dono);

// Model 0: the bar without the tree; 1: the tree without the bar; any other: both.
VisibilidadeDoMenu visibilidadeDoModelo(int modelo);
// The menu model of a user (`modelo` of `usuarios`); 0 when the user does not exist.
int modelodomenu(int usuario);

// Whether the accounting export keeps one layout for all establishments (the layout is then read
// under establishment 0). The accounting export module sets this; without it, each establishment
// has its own layout.
void definirLeiauteContabilUnico(std::function<bool()> consulta);

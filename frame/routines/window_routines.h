#pragma once
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Frees every open top-level window whose class name, in upper case, is "TQRSTANDARDPREVIEW" (the
// previews of the rich-text documents), from the last to the first.
void fecharvisualizacoes();

enum class PlataformaWindows { Windows9x, WindowsNT, Outra };
// Name of a Windows version ("Microsoft Windows XP", "Windows 98", "Obsoleto", "Outro").
QString versaodowindows(PlataformaWindows plataforma, int maior, int menor);
// Name of the running system; "Outro" wherever this program runs.
QString versaodowindows();

// Always false: see the definition.
bool mudarresolucao(int largura, int altura);

// Copies the enabled and visible items of `origem` (a QMenuBar or a QMenu) under `destino` (a QMenu or a
// QMenuBar), submenus included: each copy has the item's caption, visibility and hint, triggers the
// item, and is owned by `dono` (the main window).
void copiarmenu(QWidget* origem, QWidget* destino, QWidget* dono);

// A command of a form's pop-up menu whose key works anywhere in the form's window.
QAction* acaodemenu(QWidget* dono, QMenu* menu, const QString& nome, const QString& legenda,
                    const QKeySequence& atalho);

// The right button over `alvo` pops `menu` up where it was pressed (on a grid, over its rows).
void menususpenso(QWidget* alvo, QMenu* menu);

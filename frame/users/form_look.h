#pragma once
class QWidget;
class QAbstractItemView;

// The main window's colour (the forms' colour when there is no main window) on a form.
void corDaJanelaPrincipal(QWidget* formulario);
// The list grids' look: tooltip background, navy text, rows of 20 pixels.
void aparenciaDaGrade(QAbstractItemView* grade, const char* fonte, int pixels);

#pragma once
class QWidget;
class QAbstractItemView;

// The main window's colour (the forms' colour when there is no main window) on a form.
void corDaJanelaPrincipal(QWidget* formulario);
// The list grids' look: tooltip background, navy text, rows of 20 pixels.
void aparenciaDaGrade(QAbstractItemView* grade, const char* fonte, int pixels);
// The faces the forms name (Tahoma, MS Sans Serif, Arial) are not free: they are drawn with Liberation Sans
// (fonts-liberation2, Arial's widths), where the machine would otherwise take a wider face and cut the
// forms' dates and numbers. Called once at start-up, before any form.
void substituirFontesDasJanelas();

#pragma once

class QWidget;

// Yellow while a field has the focus.
void corentrada(QWidget* controle);
// Back to the tooltip background, the colour of every input field.
void corsaida(QWidget* controle);

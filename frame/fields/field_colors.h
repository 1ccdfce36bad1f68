#pragma once
#include "frame/core/colors.h"

#include <QColor>

class QWidget;

// Colours of the data-entry fields, as BGR integers like every colour of the forms.
constexpr int corCampoComFoco = 0x00FFFF; // yellow, while a field has the focus
constexpr int corTextoCampo = 0x800000;   // navy
constexpr int corTextoAjuda = 0xFF0000;   // blue, the help note under a field

// A field without the focus sits on the system's tooltip background.
QColor corFundoCampo();

// Paints a field's background (its base and button colours, active or not); a disabled field keeps the
// background of its disabled look.
void pintarfundo(QWidget* controle, const QColor& cor);

// Yellow while a field has the focus.
void corentrada(QWidget* controle);
// Back to the tooltip background, the colour of every input field.
void corsaida(QWidget* controle);

#pragma once
#include "frame/app/colors.h"

#include <QColor>
#include <QToolTip>

// Colours of the data-entry fields, as BGR integers like every colour of the forms.
constexpr int corCampoComFoco = 0x00FFFF; // yellow, while a field has the focus
constexpr int corTextoCampo = 0x800000;   // navy
constexpr int corTextoAjuda = 0xFF0000;   // blue, the help note under a field

// A field without the focus sits on the system's tooltip background.
inline QColor corFundoCampo() {
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

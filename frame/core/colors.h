#pragma once
#include <QColor>

// Colours are kept as the program's forms keep them: BGR integers (14477020 is the light green-grey
// of every form and of the alternate rows of every grid).
inline QColor colorFromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

constexpr int corFormulario = 14477020;

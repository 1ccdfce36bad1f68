#include "frame/users/form_look.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

// The forms name Tahoma, which no free system has: they must be drawn in the Liberation face the project
// installs, not in whatever wider face the machine would pick, or dates and numbers are cut in the grids.
TEST(FormLook, TheFormsFacesAreDrawnWithLiberationSans) {
    substituirFontesDasJanelas();
    for (const char* face : {"Tahoma", "MS Sans Serif", "Arial"}) {
        QFont f(face);
        f.setPixelSize(13);
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << face;
    }
    // A date of the lists fits the 80 pixels their date columns give it, with the cell's margins.
    QFont grade("Tahoma");
    grade.setPixelSize(13);
    EXPECT_LT(QFontMetrics(grade).horizontalAdvance("01/03/2024"), 72);
}

#pragma once

class QApplication;

// The mouse wheel scrolls the form, never changes a choice or a number the user is not in: a combo box,
// spin box or date field takes the wheel only while it has the focus (clicked or tabbed into); over any
// other, the wheel goes to the form around it. Installed once for the whole program.
void instalarprotecaodaroda(QApplication& app);

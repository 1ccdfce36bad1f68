#pragma once

class QApplication;

// What the program sets up before its main window: its name, the translations, the faces of the windows,
// the menu's modules, the sending of reports and the exclusive-event authorisation.
void prepararPrograma(QApplication& app);

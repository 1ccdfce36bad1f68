#pragma once
class QWidget;

// Registers the openers of the eSocial menu items.
void registrarmodulosesocial();

// Whether the current user may open the eSocial settings (the right of the menu item
// "esocialconfiguracoes" of the access control; a supervisor holds it).
bool podeconfiguraresocial();
// Opens the settings form of the current employer, when the user holds the right.
void abrirconfiguracoesesocial(QWidget* dono);

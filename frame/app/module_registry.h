#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The forms that menu items and registry look-ups open, by item name. A module joins the program by
// registering its opener here (see app/menu_modules.cpp); an item whose module is not registered
// stays in the menu, disabled.
void registrarModulo(const QString& item, std::function<void()> abrir);
bool moduloRegistrado(const QString& item);
// Runs the opener of the item; false when none is registered.
bool abrirModuloDoItem(const QString& item);
QStringList modulosRegistrados();
// Forgets every registration (tests).
void limparModulos();

#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The forms that menu items and registry look-ups open, by item name. Each subsystem registers the
// openers of its own items (its registration function, called once by app/menu_modules.cpp); an item
// whose module is not registered stays in the menu, disabled.

// What an item asks before its opener runs: nothing, or the module guard (verificaracesso: a current
// establishment released to the user).
enum class Guarda { Nenhuma, Acesso };

void registrarModulo(const QString& item, std::function<void()> abrir, Guarda guarda = Guarda::Nenhuma);
bool moduloRegistrado(const QString& item);
// Runs the opener of the item; false when none is registered.
bool abrirModuloDoItem(const QString& item);
QStringList modulosRegistrados();
// Forgets every registration (tests).
void limparModulos();

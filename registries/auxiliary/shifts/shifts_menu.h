#pragma once

// Registers the menu items of the shifts, unions and positions registries ("cadastrodeturnos",
// "cadastrodesindicatos", "cadastrodecargos"), each behind the module guard.
void registrarmodulosturnossindicatoscargos();

#pragma once

// Registers the nine worker-registry items of the main menu: each sets tipotrabalhador (the menu does),
// passes the module guard and opens the worker list.
void registrarmodulostrabalhadores();

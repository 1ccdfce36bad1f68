#pragma once

// Registers the menu items of the pay items' registry.
void registrarmodulosverbas();

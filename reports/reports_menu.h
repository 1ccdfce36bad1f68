#pragma once

// Registers what the report layouts offer the program: the menu items of the reports (the establishments'
// report) and the print commands of the registries that list their rows (the pay items' three listings).
void registrarrelatorios();

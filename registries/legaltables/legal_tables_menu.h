#pragma once

// Registers the menu items of the legal tables: monthly indices, INSS and income-tax tables.
void registrarmodulostabelaslegais();

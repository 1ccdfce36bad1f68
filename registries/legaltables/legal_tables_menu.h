#pragma once

// Registers the menu items of the legal tables: monthly indices, INSS and income-tax tables, and the
// reduction of the income tax withheld.
void registrarmodulostabelaslegais();

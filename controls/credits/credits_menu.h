#pragma once

// Registers the menu items of the other credits and of the salary and condition of previous months.
void registrarmoduloscreditos();

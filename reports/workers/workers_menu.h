#pragma once

// Registers the menu items of the worker reports (IMPRESSÃO > COLABORADORES and "VENCIMENTO DE EXAMES").
void registrarrelatoriosdecolaboradores();

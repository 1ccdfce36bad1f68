#pragma once

// Registers the menu items of the employers' registries: employers, establishments, lotations, port
// operators, processes and work environments (the establishments' report registers with the reports,
// reports/reports_menu.h).
void registrarmodulosempregadores();

#pragma once

// Registers the menu items of the employers' registries: employers, establishments, lotations, port
// operators, processes, work environments and the establishments' report.
void registrarmodulosempregadores();

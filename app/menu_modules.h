#pragma once

// Registers the opener of every module the program has (frame/app/module_registry.h).
void registrarModulosDoMenu();

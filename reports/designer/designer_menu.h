#pragma once

// IMPRESSÃO > "&GERADOR DE RELATORIOS" (F10): the report designer, behind the module guard.
void registrargeradorderelatorios();

#pragma once

// Registers IMPRESSÃO > "IMP&RESSÃO PERSONALIZADA".
void registrarimpressaopersonalizada();

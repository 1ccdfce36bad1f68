#pragma once
// The menu items of the periodic data registers (" CONTROLE ") and of the period control screens
// (" E-SOCIAL ").
void registrarmodulosdadosperiodicos();

#pragma once

// The menu items of occupational health and safety: CONTROLE > "PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO
// (PPP)" opens the PPP controls and "COMUNICAÇÃO DE ACIDENTE DE TRABALHO  (CAT)" the work-accident list,
// each after the module guard.
void registrarmodulossaude();

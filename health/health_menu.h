#pragma once

// The menu items of occupational health and safety: CONTROLE > "PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO
// (PPP)" opens the PPP controls after the module guard.
void registrarmodulossaude();

#pragma once

// Registers IMPRESSÃO > "&ADMISSÃO E DEMISSÃO".
void registrardocumentosdeadmissao();

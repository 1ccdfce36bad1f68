#pragma once

// Registers the statutory files of MAGNÉTICOS: "&GUIA GFIP", "&ADMITIDOS E DEMITIDOS (CAGED)", "SEGURO
// DESEMPREGO" and "GUIA GFIP  (RESC. COMPLEMENTAR C.C.T)" open the competence prompt (the menu sets the
// kind of file 1, 2, 3 and 4 after the guard); "&RELAÇÃO ANUAL INF. SOCIAIS (RAIS)", "GUIA G.R.R.F.",
// "HOMOLOGNET", "CADASTRO NIS-PIS", "AR&QUIVO DIGITAL  (MANAD INSS)", "TRABALHO TEMPORÁRIO (SISTEMA SIRETT)",
// "ARQUIVO DE REMESSA" and "ARQUIVO DE RETORNO" open their screens directly.
void registrarmodulosestatutarios();

#pragma once
#include "frame/forms/record_fields.h"
#include "registries/workers/worker_save.h"

// The second to fifth tabs of the worker registry form: their fields, their checks and their saves.
// Each tab writes only its own columns of the worker row; an empty date on these tabs is null.

// The statutory occurrence codes of exposure to harmful agents (`funvem`, stored as the position 0 to 8),
// which the PPP's activity periods keep too.
const QStringList& ocorrenciasdaexposicao();

// "  Dados Complementares   ": regimes, address, parents, documents, nationality.
const RecordFields& camposcomplementares();
// "  Celetista - Estagiário - Temporário - Aprendiz   ".
const RecordFields& camposcontrato();
// "  Estatutário - Autônomo - Dirigente Sindical - Trab. Cedido  ".
const RecordFields& camposestatutario();
// "  Estrangeiro - Processos Judiciais  ".
const RecordFields& camposestrangeiro();

// The fields of tab 1 to 4.
const RecordFields& camposdapagina(int pagina);

// The checks and corrections of a tab (1 to 4), in order; the first failure shows its message and
// stops. `admissao` is the admission date of the first tab (the FGTS option date of an "Optante").
// The worker whose termination is in progress is asked about as on the first tab.
VerificacaoDaFicha verificarpagina(int pagina, const FichaDoTrabalhador& ficha, RecordValues& valores,
                                   const QDate& admissao);

// Writes a tab (inside the caller's transaction): the columns typed differently from the row as the
// tab read it (ficha.lido), only over that row (RowChanged when another user changed a column of the
// tab meanwhile, nothing written); then the termination undone when asked.
void gravarpagina(Connection& connection, int pagina, const FichaDoTrabalhador& ficha,
                  const RecordValues& valores, bool desfazer);

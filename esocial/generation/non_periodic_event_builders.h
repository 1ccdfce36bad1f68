#pragma once
// The non-periodic events built from the rows of their list: one builder per kind of event, each
// filling its event from the worker's records that the row names (the employer, the establishment, the
// worker and the second key of a leave or a vacation) and the operation and receipt of the row. Plain
// C++ over the database, signed and validated by the component.
#include "esocial/generation/event_builder_support.h"

// Whether the code has a builder.
bool temmontadornaoperiodico(const QString& tabela);
// Builds the row's event; a row of a record deleted after it was sent (operation "E") its exclusion,
// S-3000, by the receipt the row carries. valorespagos: whether S-2299 carries the termination's amounts (the
// calculated items as stored). A record that is gone, a code without builder and an event refused by
// its schema give their message in erro.
EventoMontado montareventonaoperiodico(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                       bool valorespagos);

#pragma once
// The initial and table events built from the rows of their list: one builder per kind of event, each
// filling its event from the registry row the list's row names (employer and key) and the operation
// and previous receipt of the row. Plain C++ over the database, signed and validated by the component.
#include "esocial/generation/event_builder_support.h"

// Whether the code has a builder.
bool temmontadorinicial(const QString& tabela);
// Builds the row's event. validade ("AAAA-MM") is the validity start of an inclusion; a change or a
// deletion takes the validity its inclusion was sent with (from the journal) and the given one only when
// none was journalled. A registry row that is gone, a code without builder and an event refused by its
// schema give their message in erro.
EventoMontado montareventoinicial(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                  const QString& validade);

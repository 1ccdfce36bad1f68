#pragma once
// The initial and table events built from the rows of their list: one builder per kind of event, each
// filling its event from the registry row the list's row names (employer and key) and the operation
// and previous receipt of the row. Plain C++ over the database, signed and validated by the component.
#include <QString>

class Connection;
class Dataset;
class TVkteSocial;

// One row of an eSocial list, as the generation needs it.
struct LinhaDeEvento {
    QString tabela; // the event code without hyphen ("S1020")
    int emprega = 0;
    QString interno; // the registry row's key within the employer
    QString descricao;
    QString operacao; // "I", "A", "E"
    int sequencia = 0; // the queue row, 0 for a row never sent
    QString reciboenvio;
    QString empcgc;
};

// The current row of a list open over the lists' columns.
LinhaDeEvento linhadalista(const Dataset& eventos);

// An event built, signed and validated, or the message of why it was not.
struct EventoMontado {
    QString idevento;
    QString xmlassinado;
    QString alertas;  // the writer's alerts, kept even when the event validates
    QString erro;     // empty when the event may be sent
    QString tabela;   // the registry table it was built from
};

// Whether the code has a builder.
bool temmontadorinicial(const QString& tabela);
// Builds the row's event. validade ("AAAA-MM") is the validity start of an inclusion; a change or a
// deletion takes the validity its inclusion was sent with (from the journal) and the given one only when
// none was journalled. A registry row that is gone, a code without builder and an event refused by its
// schema give their message in erro.
EventoMontado montareventoinicial(Connection& c, TVkteSocial& componente, const LinhaDeEvento& linha,
                                  const QString& validade);

#pragma once
// "   E-SOCIAL - EVENTOS NÃO PERIÓDICOS": for the current employer and one group of events at a time, the
// worker records never sent to eSocial (preliminary registration, admission, leaves, vacations, notice,
// intermittent call-ups, reinstatement, termination) and the queued changes of records already sent.
#include "esocial/forms/event_list_form.h"
#include "frame/options/option_files.h"

// The list of one group (the name of its button, "evento2200") for an employer (0 every employer),
// ordered by the description; categoria is the worker kind of S-2200 / S-2300 (9 every kind).
void abrireventosnaoperiodicos(Dataset& eventos, int selecao, const QString& botao, int categoria);

class Tfnaoperiodicos : public ListaDeEventosESocial {
    Q_OBJECT
public:
    explicit Tfnaoperiodicos(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());

    QComboBox* eventos2299 = nullptr; // hidden: whether S-2299 carries the amounts paid
    QPushButton* botao(const QString& nome) const { return findChild<QPushButton*>(nome); }
};

extern Tfnaoperiodicos* fnaoperiodicos;

#pragma once
// The exclusion (S-3000) of an event sent earlier, named by its kind and the receipt it was answered
// with, the worker it concerned and, for a worker's pay, its period: built alike for every list that
// excludes what it sent.
#include "esocial/generation/event_builder_support.h"

#include <QDate>

struct EventoAExcluir {
    QString tipo;   // the code excluded, without hyphen ("S2200")
    QString recibo; // its receipt
    QString cpf;    // the worker's
    QString pis;
    QDate competencia; // the pay period of a periodic event; invalid for the others
};

// Builds the row's S-3000. An event without its receipt (nothing to exclude) and a kind that is no
// event code give their message in erro.
EventoMontado montarexclusao(TVkteSocial& componente, const LinhaDeEvento& linha,
                             const EventoAExcluir& excluido);

#pragma once
// The sending of a list's events, step by step: a batch left without its answer is settled first (sent
// again with the same signed events when it never got a protocol, queried when it did); then each row's
// event is built, signed and validated (an event that fails is not batched and its row's message is
// shown; fifty events at most in a batch, the rows past them left listed for the next sending), the
// batch and its events are kept "a enviar", posted, its protocol kept, the batch queried and
// each event's answer written to the journal and the lists' send state. Nothing is ever sent again by
// itself after a failure.
#include "esocial/generation/esocial_journal.h"
#include "esocial/generation/initial_event_builders.h"

#include <QList>
#include <QStringList>

#include <functional>

class Connection;
class TVkteSocial;
struct TOcorrenciasCollectionItem;

// The occurrences of an answer, numbered from 0, five lines each (" Ocorrencia 0", "   Código.....: " …),
// as every page of answers shows them.
QStringList linhasdasocorrencias(const QList<TOcorrenciasCollectionItem>& ocorrencias);

// What the sending showed, for the lists' four pages.
struct RelatoDoEnvio {
    QStringList retorno; // "Dados de Retorno Eventos": the answers and the rows' messages
    QString xmlenvio;    // "XML de Envio": the writer's alerts and the batch sent
    QString xmlretorno;  // "XML Retorno"
    QString status;      // "Consulta Status"
    int lote = 0;
    QString protocolo;       // of the batch, once received
    bool enviado = false;    // the batch has its protocol
    bool processado = false; // and its events their answers
};

using MontadorDaLinha = std::function<EventoMontado(const LinhaDeEvento&)>;

class EnvioDeEventos {
public:
    // grupo: 1 initial and table events, 2 non-periodic, 3 periodic; the component configured for it.
    EnvioDeEventos(Connection& conexao, TVkteSocial& componente, int empreg, int grupo);

    RelatoDoEnvio gerareenviar(const QList<LinhaDeEvento>& linhas, const MontadorDaLinha& montar);
    // The processing of a batch sent (its protocol) written to the journal and the rows.
    RelatoDoEnvio consultar(int lote);
    // The batch the row's newest unanswered event went in (0 when none).
    int lotedalinha(const LinhaDeEvento& linha) const;
    int ambiente() const;

private:
    void enviar(const LoteDoJournal& lote, RelatoDoEnvio& relato);
    void consultar(const LoteDoJournal& lote, RelatoDoEnvio& relato);
    Connection& conexao_;
    TVkteSocial& componente_;
    int empreg_;
    int grupo_;
};

#pragma once
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Connection;

// The work-accident communications (CAT) of a worker (table cat): registered on the entry line of the
// communication list with their key and registration columns. The writes run in the caller's
// WriteTransaction.

// "Início", "Reabertura", "Comunicado de Óbito": the kind of communication `tipoco` 0, 1, 2.
const QStringList& tiposdecomunicado();

inline const QString kCatEnviada = "CAT Já Enviada ao eSocial";

// The workers of the list (:emp the establishment), employees and teachers only: modo 1 the active
// ones (condition up to 89), 0 the dismissed ones (95 and 99).
QString sqlfuncionarioscat(int modo);
// The worker's communications (:emp employer, :cod establishment, :fun worker), active only, by accident
// date, with the kind's text (`tipo`) and the descriptions of the situation, part of the body and agent.
QString sqlcomunicacoes();

// The entry line of the list.
struct LinhaDeComunicado {
    QDate dataac;
    QDate dataem;
    QString catnum;
    int tipoco = 0;
};

// Leaving a date of the line: a filled date before the admission is refused.
Refusals verificardatadalinha(const QDate& dia, const QDate& admissao, const QString& campo);
// The save's checks, in order: accident date, registration date, number.
Refusals verificarlinha(const LinhaDeComunicado& linha);

// The active communication of that accident date (the first one found), to show on the line; false
// when there is none.
bool comunicadodadata(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& dataac,
                      LinhaDeComunicado* linha);

// The number of the active communication of that accident date and kind; 0 when there is none.
int comunicadoexistente(Connection& conexao, int empregador, int estabelecimento, int funcod, const QDate& dataac,
                        int tipoco);
// True when the active communication was already sent to eSocial (enviado 1): it is no longer changed
// nor deleted.
bool comunicadoenviado(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod);

int novonumerodecomunicado(Connection& conexao);

// Writes the line: the active communication of the same worker, accident date and kind keeps its number
// and takes the new registration date and CAT number; otherwise one is inserted with a new number.
// Returns its number.
int gravarlinhadecomunicado(Connection& conexao, int empregador, int estabelecimento, int funcod,
                            const LinhaDeComunicado& linha);

// Marks the communication deleted (ativo 9); its certificate stays.
void excluircomunicado(Connection& conexao, int empregador, int estabelecimento, int funcod, int catcod);

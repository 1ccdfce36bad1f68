#pragma once
#include "registries/legaltables/inss_table.h"

// The month's highest income-tax band number (0 when there is none). Throws DatabaseError.
int ultimafaixairf(Connection& conexao, const QDate& competencia);

// Leaving "Até": the message that sends the focus back, or an empty text (a value equal to "De" passes).
QString conferirlimiteirf(Money de, Money ate);

// The checks of a band save (numbers a new band): only a limit is required. Throws DatabaseError.
Refusal conferirfaixairf(Connection& conexao, const QDate& competencia, FaixaTabela& faixa);

// The deduction written for a typed one: 0 unless it is above 0.
Money deducaodafaixa(Money deducao);

// The fields of the income-tax band editors ("De", "Até", "Pctl", "Dedução").
const RecordFields& camposfaixairf();
// Writes the band as typed, a deduction not above 0 as 0 (gravarfaixadatabela: a new band inserted
// with start 0, a band read before updated over the row as read). Run inside the save's write
// transaction; throws DatabaseError or RowChanged.
void gravarfaixairf(Connection& conexao, const QDate& competencia, int faixa, const RecordValues& digitado,
                    const LoadedRecord& lido);

// Deletes the band and every band above it and commits; on failure rolls back and throws.
void excluirfaixasirf(Connection& conexao, const QDate& competencia, int faixa);

// The income-tax complements of the month's ime row; the additional deduction is always written 0.
struct ComplementoIrf {
    Money indmir, indirf;
};

// Writes the month's ime row (inserted when missing) over the values the window showed (`lido`):
// RowChanged when another user changed them meanwhile. Commits; on failure rolls back and throws.
void gravarcomplementoirf(Connection& conexao, const QDate& competencia, const ComplementoIrf& lido,
                          const ComplementoIrf& c);

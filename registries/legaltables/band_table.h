#pragma once
#include "frame/data/connection.h"
#include "frame/forms/record_fields.h"

#include <QDate>
#include <QString>

// Over a legal band table whose columns carry its name as prefix ("irf": irfmac, irffxa ...).

// Marks a part of the competence's legal tables (referencelists::parte) as typed in its registry, so
// that a later load of the public lists leaves it as typed. Run inside the save's write transaction.
void marcartabeladigitada(Connection& conexao, const QString& parte, const QDate& competencia);

// The month's highest band number (0 when there is none). Throws DatabaseError.
int ultimafaixadatabela(Connection& conexao, const QString& tabela, const QDate& competencia);

// Deletes the band and every band above it and commits (the month's table is then the user's); on
// failure rolls back and throws.
void excluirfaixasdatabela(Connection& conexao, const QString& tabela, const QDate& competencia, int faixa);

// The fields of a band's editors, by the band forms' widget names: "De" (`vinicial`, only shown), "Até"
// (`vvalor`), the rate (`vpercentual`, captioned `rotulopercentual`) and, where the table has one, the
// deduction (`vdeducao`).
RecordFields camposdafaixa(const QString& tabela, const QString& rotulopercentual, bool deducao);

// Writes a band of the month as typed (the month's table is then the user's): a band not read before (`lido` empty) is inserted with start 0;
// a band read before is updated over the row as read, only in the columns typed differently
// (RowChanged when another user changed or deleted it meanwhile: nothing written). `ajustar` binds
// again a value stored otherwise than typed. Run inside the save's write transaction; throws
// DatabaseError.
void gravarfaixadatabela(Connection& conexao, const QString& tabela, const RecordFields& campos,
                         const QDate& competencia, int faixa, const RecordValues& digitado,
                         const LoadedRecord& lido, const std::function<void(Dataset&)>& ajustar = {});

// A column of the month's complements (row of `ime`): the value the window showed and the value to
// write; a column that is not checked is written whatever it holds.
struct ColunaDoMes {
    QString nome;
    Money lido, novo;
    bool conferir = true;
};

// Writes these columns of the month's `ime` row and commits (`parte`, when given, is marked typed): inserts the row when the month has none;
// otherwise changes it only where the checked columns still hold what the window showed, else throws
// RowChanged (another user saved the month meanwhile) and writes nothing. Other columns of the row stay.
// On failure rolls back and throws DatabaseError.
void gravarcolunasdomes(Connection& conexao, const QDate& competencia, const QList<ColunaDoMes>& colunas,
                        const QString& parte = {});

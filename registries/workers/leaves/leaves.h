#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// A worker's leaves of absence (table faf, kept per employer and worker, numbered by GEN_AFASEQ_ID):
// the kind the calculation uses, the eSocial reason, start and return, the medical certificate and the
// data of a secondment or a union mandate. A worker has at most one open leave (no return date). The
// writes leave the commit to the caller.

// The fields of the edit area; emotivo and ciddsc are the descriptions shown beside the reason and the
// CID.
const RecordFields& camposafastamento();

QString sqltrabalhadorafastamentos(); // :emp, :cod, :fun -> funnom, funadm, ..., resafa, enviado
QString sqlafastamentos();            // :empreg, :funcod -> the current leaves by start, with motivo
QString sqlmotivosafastamento();      // the search of the eSocial leave reasons

// The start of the worker's open leave within the employer; invalid when there is none.
QDate afastamentoaberto(Connection& conexao, int empregador, int funcionario);
// The refusal of a new leave while one is open.
QString recusaafastamentoaberto(const QDate& inicio);

// The return proposed for a maternity leave: the start plus 119 days, unless that falls after the
// competence month (then none).
QDate retornomaternidade(const QDate& inicio, const QDate& competencia);

// What the checks of a save know besides the typed values.
struct SituacaoDoAfastamento {
    int funcon = 0;
    QDate funadm;
    QDate resafa;
    QDate competencia;
    int afaseq = 0;              // 0 a new leave
    bool atualsemretorno = false; // the list's current leave has no return date
    QDate abertonaempresa;       // start of an open leave of the worker in the establishment (or none)
};

inline const QString kInformeApenasRetorno = "Informe Apenas a Data de Retorno Ao Trabalho";

// The checks of a save after the authorisation of a dismissed worker, in order: the first refusal,
// naming the field that takes the focus; none when the leave may be written.
Refusals verificarafastamento(const RecordValues& digitado, const SituacaoDoAfastamento& s);

struct ChaveAfastamento {
    int empregador = 0;
    int empresa = 0;
    int funcionario = 0;
    int afaseq = 0; // 0: a new number from the generator
};
// Writes the leave as current (update or insert by employer, worker, number and ativo): an empty
// return as null, the observations trimmed, the process number only for a judicial origin, esocau the
// eSocial reason. A new leave's number is drawn from the generator once, before the statement, so that
// the number written is the one returned (the statement's own draw would run again for the insert).
// Returns the leave's number.
// A leave the form read (`lido`) is written only in the fields typed differently and only over the
// row as read (RowChanged when another user changed or deleted it meanwhile: nothing written).
int gravarafastamento(Connection& conexao, const ChaveAfastamento& chave, const QDate& mes,
                      const RecordValues& digitado, const LoadedRecord& lido = {});

struct AfastamentoExcluido {
    QDate funafa;
    int funcau = 0;
    int afaseq = 0;
    int enviado = 0;
};
// Deletes the leave (a leave sent to eSocial is kept with ativo 9); for a worker in condition 80 or
// below, the worker becomes active when no open leave remains, and his month is marked to be
// recalculated.
void excluirafastamento(Connection& conexao, int empregador, int empresa, int funcionario, int funcon,
                        const QDate& mes, const AfastamentoExcluido& afastamento);

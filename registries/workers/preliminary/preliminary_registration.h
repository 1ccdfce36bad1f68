#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// The preliminary registrations of workers apart from their form: the list of a competence, the checks of
// a save, the save and the deletion. The writes leave the commit to the caller.

// The rows of the employer (:emp) recorded in the competence (:mac), live, sent (:pre 1) or to send (0).
QString sqlpreliminares();

// What the edit box holds.
struct RegistroPreliminar {
    int codigo = 0; // 0: a new row, numbered by GEN_PRECOD_ID
    QString nome;
    QString cpftrab;
    QString nistrab;
    QDate dtadm;    // invalid: empty
    QDate dtnascto; // invalid: empty
};

// The checks of the save, in order; the first that fails is the refusal, with its field.
Refusal verificarpreliminar(const RegistroPreliminar& r);

// Writes the row (a new one, or the live row of its code) in the competence, live.
// The stored columns a save writes (what a change reads first).
const RecordFields& campospreliminar();
// A registration read before (`lido`, from campospreliminar()) gets only the fields typed differently,
// and only over the row as read (RowChanged when another user changed or removed it: nothing written).
void gravarpreliminar(Connection& conexao, int empregador, const QDate& competencia, const RegistroPreliminar& r,
                      const LoadedRecord& lido = {});

// A sent row is withdrawn (ativo 9) and kept; any other is removed.
void excluirpreliminar(Connection& conexao, int empregador, int codigo, bool enviado);

// Why the selected row cannot be altered (a sent row, or none), or an empty text.
QString recusaalterarpreliminar(bool temlinha, bool enviado);

#pragma once
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QString>
#include <QStringList>

class Connection;

// Occupational exams (table exames), common to the whole database: the periodicity list, the check
// and the write, which leaves the commit to the caller.

// The items of "Periodicidade"; the stored code is the item's position ("36 MÊSES" is 25).
const QStringList& periodosdeexame();

struct Exame {
    int sequencia = 0;
    QString codigo; // the user's own, optional
    QString descricao;
    bool admissao = false;
    bool demissao = false;
    bool periodico = false;
    bool mudanca = false;
    bool retorno = false;
    int periodo = 12;
    bool idade00 = true; // always: the box is checked and disabled
    bool idade45 = false;
    bool idade70 = false;
};

Refusals verificarexame(const Exame& e);
// The stored columns a save of an exam read before compares and writes.
const RecordFields& camposdoexame();
// An exam read before (`lido`, by lerexame) gets only the fields typed differently, and only over the
// row as read (RowChanged when another user changed or deleted it: nothing written).
void gravarexame(Connection& conexao, const Exame& e, const LoadedRecord& lido = {});
// The exam of that key, when it exists; `lido` keeps the row as read.
bool lerexame(Connection& conexao, int sequencia, Exame& e, LoadedRecord* lido = nullptr);

QString sqlexames(); // every exam by description

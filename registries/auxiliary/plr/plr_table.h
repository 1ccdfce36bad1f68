#pragma once
#include "frame/data/money.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// The profit-sharing (PLR) bands of an establishment and month (table tabplr): months worked, absences
// and the percentage. No check compares a band with the others. The writes leave the commit to the caller.

struct FaixaPlr {
    int faixa = 0; // 0: a new band
    int mesesinicial = 0;
    int mesesfinal = 0;
    int faltas = 0;
    Money percentual;
};

QString sqlfaixasplr(); // :emp, :mac
Refusals verificarfaixaplr(const FaixaPlr& f);
// Writes the band (a new one takes the next number of the establishment and month) and returns its number.
// The band's fields as the form shows them and its save writes them.
const RecordFields& camposfaixaplr();
// A band read before (`lido`, from camposfaixaplr()) gets only
// the fields typed differently, and only over the row as read (RowChanged when another user changed or
// deleted it meanwhile: nothing written).
int gravarfaixaplr(Connection& conexao, int empresa, const QDate& mes, const FaixaPlr& f, const LoadedRecord& lido = {});
void excluirfaixaplr(Connection& conexao, int empresa, const QDate& mes, int faixa);

inline const QString kPerguntaPlr = "ATENÇÃO - TODOS OS CÁLCULOS DE FUNCIONÁRIOS COM PLR SERÃO EXCLUÍDOS PARA\n\n"
                                    "SE ADEQUAREM A NOVA TABELA INFORMADA. CONFIRMA PROSSEGUIR?";

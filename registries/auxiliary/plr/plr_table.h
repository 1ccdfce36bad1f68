#pragma once
#include "frame/data/money.h"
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
int gravarfaixaplr(Connection& conexao, int empresa, const QDate& mes, const FaixaPlr& f);
void excluirfaixaplr(Connection& conexao, int empresa, const QDate& mes, int faixa);

inline const QString kPerguntaPlr = "ATENÇÃO - TODOS OS CÁLCULOS DE FUNCIONÁRIOS COM PLR SERÃO EXCLUÍDOS PARA\n\n"
                                    "SE ADEQUAREM A NOVA TABELA INFORMADA. CONFIRMA PROSSEGUIR?";

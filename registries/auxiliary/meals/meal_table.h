#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>

class Connection;

// The meal bands of an establishment and month (table drf): the upper amount, the meal's value and the
// discount; the lower amount is written 0 and the net (value less discount) is kept by the database.
// The writes leave the commit to the caller.

struct FaixaRefeicao {
    int faixa = 0; // 0: a new band
    Money inicial; // shown only
    Money teto;
    Money valor;
    Money desconto;
};

QString sqlfaixasrefeicao(); // :emp, :mac
// The save's check.
Refusals verificarfaixarefeicao(const FaixaRefeicao& f);
// The checks on leaving the upper amount.
Refusals verificarteto(const FaixaRefeicao& f);
int proximafaixarefeicao(Connection& conexao, int empresa, const QDate& mes);
// Changes the band when it exists, else inserts it (lower amount 0); returns its number.
int gravarfaixarefeicao(Connection& conexao, int empresa, const QDate& mes, const FaixaRefeicao& f);
// Deletes the band and every band after it.
void excluirfaixasrefeicao(Connection& conexao, int empresa, const QDate& mes, int faixa);

inline const QString kPerguntaRefeicao = "ATENÇÃO - TODOS OS CÁLCULOS EFETUADOS SERÃO EXCLUÍDOS PARA\n\n"
                                         "SE ADEQUAREM A NOVA TABELA INFORMADA. CONFIRMA PROSSEGUIR?";

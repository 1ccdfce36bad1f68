#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QString>

class Connection;

// The INSS of a worker who is also employed elsewhere: what each other employer paid in the competence
// (table `mvi`), so that the payroll withholds and reports the contribution rightly.

struct PagamentoMvi {
    QDate dia;
    int tpinsc = 0; // 0 CNPJ, 1 the blank item, 2 CPF
    QString cgc;
    QString nome;
    int indmv = 0;  // how the contribution was withheld, 0 to 2; -1 none chosen
    Money valor;
    QString cateso; // the worker's eSocial category there
};

// The seven checks of a payment, in order, each naming its field.
Refusals recusasdomvi(const PagamentoMvi& p);
// The name last recorded for a registration number in the establishment ("" when none).
QString nomepropostomvi(Connection& conexao, int empresa, const QString& cgc);
// A new line (a second payment of the same employer is a second line); inside the caller's transaction.
void gravarmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo,
               const PagamentoMvi& p);
void excluirmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo, int sequencia);
// Replaces the competence's lines of the worker and kind by those of the latest earlier month with lines,
// each date a month later, with every column of the line; false (nothing changed) when there is no such
// month. Inside the caller's transaction.
bool copiarmvi(Connection& conexao, int empresa, const QDate& mes, int funcionario, int tipodecalculo);
// The category search's statement: the categories of the worker kind's group (a teacher, kind 7, is of
// group 0).
QString sqlcategoriasmvi(int tipotrabalhador);

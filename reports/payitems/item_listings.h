#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"
#include "reports/payroll/line_report.h"

#include <QDate>
#include <QString>

#include <memory>

// Two listings of pay items centre by centre: the calculated items of one informed value, and the
// entries typed for a month with their pending balance.

// ---- items by informed value ----------------------------------------------------------------------

struct OpcoesDoValor {
    int empresa = 0;
    QDate mes;
    int calculo = 1; // 1 to 7
    int selecao = 9; // worker kind 0 to 8, 9 every kind
    Money valor;
    bool bases = false; // "SIM": the bases above 9005 too
    QString conta;      // "Conta Lançada": empty for the level's centres
    int nivel = 1;
    int plano = 0;
};

// A value of 0: "É Necessário Informar o Valor das Verbas Para Seleção" on `valor`.
Refusals conferirvalorinformado(const OpcoesDoValor& opcoes);

class ListasDoValor {
public:
    explicit ListasDoValor(Connection& conexao);
    Dataset centro;
    Dataset relatorio;
    OpcoesDoValor opcoes;

    // A refusal opens nothing. Throws DatabaseError.
    Refusals abrircentros();
    // The items of exactly the value under the current centre's account. Throws DatabaseError.
    void abrirvalores();
    void fechar();
};

// "Relatório Verbas Selecionadas Por Valor Informado (150,00)".
QString titulodovalor(const Money& valor);
// Tffrtvlr: each centre (the current one, or all of the list) on its own page, its name, the column titles
// and its items; a centre without items prints its name alone. Throws DatabaseError.
std::unique_ptr<Tffrtlinhas> relatoriodovalor(ListasDoValor& listas, bool todos, Connection* conexao);

// ---- typed and pending items ------------------------------------------------------------------------

struct OpcoesDigitadas {
    int empresa = 0;
    QDate mes;
    int selecao = 0; // worker kind 0 to 8
    int calculo = 1; // 1 to 6
    int nivel = 1;
    int plano = 0;
    int verba = 0; // "Verba Específica": 0 for every item
};

// The item typed in "Verba Específica": below 1 no item; 9003 and above (totals and bases) refused;
// missing from the employer's catalogue refused. The name when it is one. Throws DatabaseError.
Refusals conferirverbadigitada(Connection& conexao, int empregador, int codigo, QString& nome);

class ListasDigitadas {
public:
    explicit ListasDigitadas(Connection& conexao);
    Dataset centro;
    Dataset funcionarios;
    Dataset dmensal;
    OpcoesDigitadas opcoes;

    void abrircentros();      // throws DatabaseError
    void abrirfuncionarios(); // of the current centre; throws DatabaseError
    void abrirlancamentos();  // of the current worker; throws DatabaseError
    void fechar();
};

// Tffrtdigi over the range: 0 every centre, 1 the current centre, 2 the current worker; workers without
// entries leave no line; the closing line "SALDO PENDENTE: " sums the balances printed. Throws DatabaseError.
std::unique_ptr<Tffrtlinhas> relatoriodigitadas(ListasDigitadas& listas, int faixa, Connection* conexao);

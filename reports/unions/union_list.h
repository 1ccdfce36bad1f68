#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "reports/payroll/line_report.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

// The union contribution list: for a month, the workers whose pay carried the option's contribution item,
// by cost centre and union, with the base of the contribution and the amount.

// The option's item: 0 5007, 1 5036, 2 5017, 3 5018, 4 5008.
int itemdacontribuicao(int opcao);
// The options' names: the employer's names of the five items, in that order. Throws DatabaseError.
QStringList opcoesdacontribuicao(Connection& conexao, int empregador);

struct OpcoesDaContribuicao {
    int empresa = 0;
    QDate mes;
    int opcao = 0;
    int nivel = 1;
    int plano = 0;
    int calculo = 1;   // 1 monthly, 6 second instalment of the 13th
    QDate competencia; // a complementary termination's accumulated base is read at it
};

// The contribution's base of a worker for the option. Throws DatabaseError.
Money basedacontribuicao(Connection& conexao, const OpcoesDaContribuicao& opcoes, int funcod, int funpag,
                         int funcon);

class ListasDaContribuicao {
public:
    explicit ListasDaContribuicao(Connection& conexao);
    Dataset centro;
    Dataset sindicatos;
    Dataset funcionarios;
    OpcoesDaContribuicao opcoes;

    void abrircentros();      // throws DatabaseError
    void abrirsindicatos();   // of the current centre; throws DatabaseError
    void abrirfuncionarios(); // of the current centre and union; throws DatabaseError
    void fechar();

private:
    Connection& conexao_;
};

// The rows of the duplicated list: the workers, then blank rows up to 21 x k (k 1 up to 21 rows, else
// the row count / 21 rounded), none when the list is already longer.
int linhasdaduplicada(int funcionarios);

// The range: 0 every centre and union, 1 the current centre, 2 the current centre and union.
// Tffrtcsi (simple) or Tffrtcsi2 (duplicated: the same list twice on each page). Throws DatabaseError.
std::unique_ptr<Tffrtlinhas> relacaodesindicatos(ListasDaContribuicao& listas, int faixa, bool duplicada,
                                                 const QString& nomedaopcao, Connection* conexao);

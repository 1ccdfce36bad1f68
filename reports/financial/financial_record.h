#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/refusal.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>
#include <QString>

// The financial record: each worker's pay items month by month over up to twelve months, built by the
// database (sp_fichafinanceira) into this connection's rows of fichaf.

// No month in the period: "Informe o Período Corretamente"; more than 12: "Quantidade Máxima de 12 Meses
// Para o Relatório". Both on the initial month.
Refusals conferirperiododaficha(const QDate& inicio, const QDate& fim);
// Entering the final month proposes eleven months after the initial one, at most the competence.
QDate mesfinalproposto(const QDate& inicio, const QDate& competencia);
// "CÓD", "DESCRIÇÃO", a column per month of the period ("out/25" bound to CAL_OUT), "Total", then empty
// columns up to 13 value columns.
QList<GridColumn> colunasdaficha(const QDate& inicio, const QDate& fim);

struct OpcoesDaFicha {
    int empresa = 0;
    QDate inicio, fim;
    int bases = 0;
    int selecao = 0;  // worker kind 0 to 8
    int condicao = 0; // 0 all, 1 active, 2 dismissed
    int calculo = 1;  // 1 to 7
    int quantidades = 0;
    int verbas = 0; // 1: only the user's chosen items (pff)
    int opcao = 1;  // 0 every establishment, 1 the current one
    int usuario = 0;
};

// Whether the user has chosen items in pff. Throws DatabaseError.
bool temverbasdaficha(Connection& conexao, int usuario);
// The user's choice of items (pff), each inside the caller's write. Throws DatabaseError.
void incluirverbadaficha(Connection& conexao, int empresa, int usuario, int procod, const QString& pronom);
void retirarverbadaficha(Connection& conexao, int usuario, int procod);
void limparverbasdaficha(Connection& conexao, int usuario);

class ListasDaFicha {
public:
    explicit ListasDaFicha(Connection& conexao);
    Dataset funcionarios;
    Dataset ficha;
    OpcoesDaFicha opcoes;

    // The workers of the options. Throws DatabaseError.
    void abrirfuncionarios();
    // The current worker's record, built by the procedure (in one write) when this connection has none
    // yet. Throws DatabaseError.
    void abrirficha();
    // Closes the lists and empties this connection's record rows. Throws DatabaseError.
    void fechar();

private:
    Connection& conexao_;
};

// Tffrtfin (portrait) or Tffrtfin2 (landscape): for each worker of the range (every listed worker, or
// only the current one) that has record rows, his band and his rows under the grid's 13 value columns.
class Tffrtfin : public Tffortes {
public:
    Tffrtfin(ListasDaFicha& listas, const QList<GridColumn>& colunas, bool todos, bool saltar, bool paisagem,
             Connection* conexao);

protected:
    void beforePrint() override;

private:
    ListasDaFicha& listas_;
    QList<GridColumn> colunas_;
    bool todos_;
};

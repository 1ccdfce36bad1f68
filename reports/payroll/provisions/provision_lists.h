#pragma once
#include "frame/data/dataset.h"

#include <QDate>
#include <QObject>
#include <QStringList>

// The provision workbench's lists: the cost centres of a level with workers in the month, the workers of
// the current centre, the provision rows of the current worker (six columns spr1 ... spr6 whose meaning
// follows the provision and the kind), the worker's 13th-salary months of the year and the vacation paid
// from the month on. Moving the centre rebuilds the workers; moving the worker rebuilds the rest; closing
// a list closes the ones under it. The workbench, its layouts and the balance forms read them.

struct OpcoesDaProvisao {
    int opcao = 0;   // 0 "FÉRIAS", 1 "13º SALÁRIO"
    int tipo = 0;    // 0 "INTEGRAL/PAGO NO MÊS", 1 "MENSAL", 2 "MENSAL/SALDO - PAGO NO MÊS"
    int nivel = 0;   // index in the level list; the level is index + 1
    int selecao = 0; // 0 "ATIVOS DO MÊS", 1 "TODOS"
};

namespace sqlprovisao {
QString niveis();
QString centros(int selecao);
QString funcionarios(int selecao);
// The provision rows of a worker by provision and kind.
QString provisao(int opcao, int tipo);
QString anual();
QString feriasou13();
QString consistencia();
} // namespace sqlprovisao

// The titles of the provision grid's columns by kind (five, or six for the balance kind).
QStringList titulosdaprovisao(int tipo);
// The report's title by provision and kind ("Provisão de Férias - Mensal", ...).
QString titulodaprovisao(int opcao, int tipo);

class ListasDaProvisao : public QObject {
    Q_OBJECT
public:
    explicit ListasDaProvisao(Connection& conexao, QObject* parent = nullptr);

    OpcoesDaProvisao opcoes;
    QDate mes;        // the chosen month (first day)
    int empresa = 0;  // the establishment
    int plano = 0;    // its cost-centre plan

    Dataset centro;
    Dataset funcionarios;
    Dataset provisao;
    Dataset anual;
    Dataset feriasou13;
    Dataset consistencia;

    // The plan's levels as "001", ... Throws DatabaseError.
    QStringList niveis();
    // Throws DatabaseError.
    void abrircentros();
    void fechar() { centro.close(); }
    void abrirfuncionarios();
    void abrirdadosdofuncionario();
    // The consistency rows of the current centre. Throws DatabaseError.
    void abrirconsistencia();
    Connection& conexao() { return conexao_; }

private:
    Connection& conexao_;
};

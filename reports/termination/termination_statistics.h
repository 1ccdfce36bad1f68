#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the termination statistics simulate: the date, the notice days, the salaries option, the start
// of the count and one worker or position (0 for all).
struct OpcoesDaEstatistica {
    QDate datarescisao;
    int avprevio = 30;
    int salarios = 0;  // 1: the salaries of the whole period worked since the start of the count
    int opcaodata = 0; // 0 from admission, 1 from `datainicial`
    QDate datainicial;
    int funcionario = 0;
    int cargo = 0;
};

// Option 1 without a start date: "Informe a Data Inicial Para Contagem" on `datainicial`.
Refusals conferirestatistica(const OpcoesDaEstatistica& opcoes);

// The fifteen columns that the grid shows and the spreadsheet receives: the procedure's column, its title.
struct ColunaDaEstatistica {
    const char* coluna;
    const char* titulo;
};
const QList<ColunaDaEstatistica>& colunasdaestatistica();

// The lists of the form: the cost centres of a level and the simulated terminations of the current one.
class ListasDaEstatistica {
public:
    explicit ListasDaEstatistica(Connection& conexao);
    Dataset centro;
    Dataset funcionarios;

    // The centres of level `nivel` of plan `plano`. Throws DatabaseError.
    void abrircentros(int plano, int nivel);
    void fechar(); // the centres, and with them the result
    // Runs the simulation for the current centre; a refusal leaves the result closed. Throws DatabaseError.
    Refusals gerar(int empresa, const QDate& competencia, const OpcoesDaEstatistica& opcoes);
};

// The spreadsheet of the result: the fifteen titles in row 1 on light cyan, the rows on alternating
// yellows, amounts as numbers "#,##0.00". Written all or nothing; throws FileOutputError.
void gravarplanilhadeestatistica(const Dataset& funcionarios, const QString& caminho);

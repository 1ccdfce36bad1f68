#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>

class Connection;

// The template of the entries spreadsheet: a header of "FUNCIONÁRIOS" and the chosen import columns, then a
// block of rows per worker (as many as the items per worker), the blocks' fills alternating, the value
// columns formatted as amounts. The user fills it in and imports it back.

class ModeloDaPlanilhaError : public std::runtime_error {
public:
    explicit ModeloDaPlanilhaError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// What the template holds: the import columns after the workers' names, and for each worker its name and
// its value of each column (blank where the user types).
struct ModeloDaPlanilha {
    QStringList colunas; // "MATRICULA", "VERBA", ...
    struct Trabalhador {
        QString nome;
        QStringList valores; // one per column
    };
    QVector<Trabalhador> trabalhadores;
    int qtdeitens = 1; // rows per worker, 1 to 20
};

// The options of the template form that choose its rows.
struct OpcoesDoModelo {
    int empresa = 0;
    QDate mesinformado;  // the month of the entries
    QDate competencia;   // the month in calculation
    QString contadocentro; // the cost centre's account: its workers and those of the centres below it
    int tipo = 9;        // worker kind funtfu, 9 all
    int verba = 0;       // 0: no item
    bool pis = true;     // the worker key: PIS, else the registration number
};

// The workers of the options with the values the template fills for them: the key, the day, month and
// year of a month after the competence, the chosen item.
ModeloDaPlanilha modelodaplanilha(Connection& conexao, const QStringList& colunas, const OpcoesDoModelo& opcoes,
                                  int qtdeitens);

// Writes the workbook at `caminho`, all or nothing; throws ModeloDaPlanilhaError.
void gravarmodelodaplanilha(const ModeloDaPlanilha& modelo, const QString& caminho);

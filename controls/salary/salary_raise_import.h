#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Connection;
class Spreadsheet;
struct SpreadsheetCell;

// Raises brought in from a spreadsheet: one line per worker with his key (PIS or registration), the new
// salary and the reason, in the columns titled "MATRICULA", "NOVO" and "MOTIVO".

// The columns of the three titles in line 1 (-1 when missing). A title counts in upper case with every
// blank removed; when a title occurs twice the rightmost column wins.
struct ColunasAumento {
    int matricula = -1;
    int novo = -1;
    int motivo = -1;
};
ColunasAumento colunasdoaumento(const Spreadsheet& planilha);
// The message of the first missing column, in the order key, new salary, reason; "" when all are there.
QString colunaausente(const ColunasAumento& colunas);

// What the imports of a spreadsheet share. The registration number of a key cell as the number it is
// ("0012" gives "12"); a key that is no whole number throws std::runtime_error "Matrícula Inválida na
// Linha 3: 12A" (lines counted as the sheet counts them).
QString matriculadaplanilha(int linha, const QString& chave);
// The worker's condition for that number (:mat): funmat is text and is often kept with leading zeros
// ("0012"), so it is compared without them.
QString filtromatriculadaplanilha();
// The amount of the cell at (linha, coluna), counted from 0, 0 for an empty one: a number cell is its
// number, a text cell is read in Brazilian Portuguese ("1.500" is 1500,00); a cell that is no amount
// throws std::runtime_error "<oque> Inválido na Linha 3, Coluna B: <text>" (as the sheet counts them).
Money valordaplanilha(const Spreadsheet& planilha, int linha, int coluna, const QString& oque);

struct ImportacaoAumento {
    int empresa = 0;
    QDate competencia;
    QString login;
    bool pis = true; // the key is the PIS; false: the registration number
};
// Applies lines 2 to the last: a line with no key or the key "0", no active worker (condition up to 82),
// a worker with a salary table, no reason or a new salary not above 0 or equal to the current one at
// four decimals is skipped. Each applied line changes the salary, writes its history row and commits on
// its own; a line whose writing fails is told to `falha` and the next follows. A registration key that
// is no number or a new salary that is no amount ends the import (std::runtime_error with the message),
// the lines before it staying applied. `andamento` hears "PROCESSANDO A LINHA 00002" for each line.
// Returns the lines applied.
int importaraumentos(Connection& conexao, const Spreadsheet& planilha, const ColunasAumento& colunas,
                     const ImportacaoAumento& importacao, const std::function<void(const QString&)>& andamento = {},
                     const std::function<void(const QString&)>& falha = {});

// One line of the raise sheet to fill in.
struct LinhaPlanilhaAumento {
    QString nome;
    QString matricula;
    Money salario;
};
// Writes the raise sheet ("FUNCIONÁRIOS", "MATRICULA", "ANTERIOR", "NOVO", "MOTIVO") to `arquivo`, all or
// nothing; throws FileOutputError (a std::runtime_error) when the file cannot be written.
void escreverplanilhaaumento(const QString& arquivo, const QList<LinhaPlanilhaAumento>& linhas,
                             const QString& motivo);

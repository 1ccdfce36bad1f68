#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Spreadsheet;

// The other credits carried in and out of spreadsheets: a sheet with the columns "FUNCIONÁRIOS",
// "MATRICULA" and "VALOR" built for a centre's workers, and its import into ocr.

// The columns titled MATRICULA and VALOR in line 1 (-1 when missing): titles count in upper case with
// every blank removed, and a later column with the same title wins.
struct ColunasOutrosCreditos {
    int matricula = -1;
    int valor = -1;
};
ColunasOutrosCreditos colunasoutroscreditos(const Spreadsheet& planilha);
// The messages of the missing columns, the identifier's first; empty when both are there.
QStringList colunasausentesoutroscreditos(const ColunasOutrosCreditos& colunas);

// How the identifier column finds the worker (the positions of "Utilizar").
enum class IdentificadorCredito { Pis = 0, Matricula = 1, Cpf = 2 };

struct ImportacaoOutrosCreditos {
    int empresa = 0;
    QDate competencia;
    IdentificadorCredito identificador = IdentificadorCredito::Pis;
    bool demitidos = false; // "CONSIDERAR DEMITIDOS"
};
// Imports lines 2 to the last: a line whose identifier is empty or "0", or that finds no active worker
// (up to condition 82 unless `demitidos`), is skipped; an amount not above 0 writes nothing. Each
// amount written (rounded to four decimals) commits on its own; a write that fails is told to `falha`
// and the next line follows. An identifier that is no whole number with Matricula, or an amount that is
// no number, ends the import (std::runtime_error with the message), the lines before it staying
// written. `andamento` hears "PROCESSANDO A LINHA 00002" for each line. Returns the lines written.
int importaroutroscreditos(Connection& conexao, const Spreadsheet& planilha, const ColunasOutrosCreditos& colunas,
                           const ImportacaoOutrosCreditos& importacao,
                           const std::function<void(const QString&)>& andamento = {},
                           const std::function<void(const QString&)>& falha = {});

// The sheet to fill in: one line per worker with his name and identifier, the value 0.
struct LinhaPlanilhaCredito {
    QString nome;
    QString identificador;
};
namespace sqlplanilhacreditos {
QString centros();                                      // :emp (plan), :niv
QString funcionarios(IdentificadorCredito id, bool todos); // :emp, :adm, :cta, :tfu
} // namespace sqlplanilhacreditos
// Writes the sheet to `arquivo`, all or nothing; a PIS or CPF identifier is shown with eleven digits.
// Throws std::runtime_error when it cannot be written.
void escreverplanilhaoutroscreditos(const QString& arquivo, const QList<LinhaPlanilhaCredito>& linhas,
                                    IdentificadorCredito identificador);

#pragma once
#include "frame/data/money.h"
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <stdexcept>

class Connection;

// The import of entries from a spreadsheet: row 1 names the columns, every following row is an entry of a
// pay item for a worker (or a day's production of a casual, self-employed or carrier worker). Every cell
// is converted before anything is written; then each line is written and committed on its own.

// The columns the import reads (and the template writes), in the template's order.
const QStringList& colunasdaimportacao();

// A header as the import compares it: the letters a to z upper-cased (accented ones stay as they are),
// every blank removed; "MÊS" and "REFERÊNCIA" stand for "MES" and "REFERENCIA". "" for other names.
QString nomedacoluna(const QString& cabecalho);

// Where each column named in row 1 stands (a name given twice: the later column).
using ColunasDaPlanilha = QHash<QString, int>;
ColunasDaPlanilha colunasdaplanilha(const Spreadsheet& planilha);

// The refusals of a header without the worker, the item or any of the four values (empty when it can be
// imported), each a message to show.
QStringList faltasnocabecalho(const ColunasDaPlanilha& colunas);

// How the worker is given in "MATRICULA" (the form's choice "Utilizar").
enum class ChaveDoTrabalhador { Pis = 0, Matricula = 1, Cpf = 2 };

// A CPF as typed ("123.456.789-01", "12345678901", ten digits): digits only, zeros in front up to eleven.
QString cpfdaplanilha(const QString& texto);

// One row, converted.
struct LinhaDaPlanilha {
    int linha = 0;   // the spreadsheet's row number (from 1)
    QDate mes;       // first day of the entry's month
    int dia = 0;     // the day of a production line (0: none given)
    QString chave;   // the worker key, "" when empty
    int verba = 0;   // 0: no item
    QString descricao;
    int centro = 0;  // 0: the worker's own
    int qtdmeses = 1;
    QString referencia;
    Money percentual, quantidade, horas, valor;
};

// "Conteúdo Inválido na Linha 00012, Coluna VALOR": a text in a numeric or code column, or an impossible
// date.
class ConteudoInvalido : public std::runtime_error {
public:
    explicit ConteudoInvalido(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Converts every row after the header; the day, month and year default to the competence's, the months
// count to 1. One way of calculation is kept per line: an amount clears hours, quantity and percentage,
// hours clear quantity and percentage, a quantity clears the percentage. Throws ConteudoInvalido.
QVector<LinhaDaPlanilha> linhasdaplanilha(const Spreadsheet& planilha, const ColunasDaPlanilha& colunas,
                                          const QDate& competencia, ChaveDoTrabalhador chave);

// The question an item's own rule asks of a line ("" when the line may go in).
QString regradaverba(const LinhaDaPlanilha& linha);

struct ResumoDaImportacao {
    int importados = 0;
    int naoimportados = 0;
    Money valor, horas, quantidade, percentual;
    bool problemas = false; // a question was asked (a line refused, or the run stopped)
};

// The message that closes the run ("Nem Todos os Dados..." when a question was asked or a line was not
// imported) and its summary ("RESUMO DA IMPORTAÇÃO" centred, the counts and totals).
QString mensagemdofim(const ResumoDaImportacao& resumo);
QString textodoresumo(const ResumoDaImportacao& resumo);

// Where the lines go.
struct DestinoDaImportacao {
    int empregador = 0;
    int empresa = 0;
    int planocentro = 0;
    ChaveDoTrabalhador chave = ChaveDoTrabalhador::Pis;
};

// Writes the lines, each in its own committed transaction. `perguntar` asks a question of the run (Yes
// goes on, the line not imported; No stops); `progresso` hears of each row. A worker who is not found (or
// is dismissed) counts as not imported. Database errors are thrown, the line in hand rolled back.
ResumoDaImportacao importarlinhas(Connection& conexao, const QVector<LinhaDaPlanilha>& linhas,
                                  const DestinoDaImportacao& destino,
                                  const std::function<bool(const QString&)>& perguntar,
                                  const std::function<void(int linha)>& progresso = {});

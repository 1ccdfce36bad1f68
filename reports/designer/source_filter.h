#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The filter and ordering of a data source's statement: rows of a column, an operator and a value, and
// the columns the rows are ordered by. The statement is rebuilt from the statement without WHERE and
// ORDER BY, the link and base conditions and the rows. Typed values reach the statement only as numbers
// or as quoted literals.

namespace designer {

// The value control of a row, by the column's type as the database gives it (`retornatipo`: the
// rdb$field_type code and the scale).
enum class ValorDoFiltro {
    Texto,           // characters and any other type; a text field
    Numero,          // whole numbers; a text field that takes a number
    Quantia,         // amounts (a scale below zero, or floating point); an amount edit
    Data,            // dates and timestamps; two date edits, an interval
    TipoFuncionario, // the worker's kind; a list of the nine kinds
};
ValorDoFiltro valordofiltro(const QString& caption, int codtipo, int escala);
// The operators a row offers; the first is chosen.
QStringList operadoresdofiltro(ValorDoFiltro valor);
// The nine kinds of worker, positions 0 to 8 being their codes.
const QStringList& tiposdefuncionario();

// The column a caption of the table filters and orders by: the dictionary's column, and for the four
// captions whose column is an expression the plain column behind it.
QString colunadeordenacao(const QString& tableCaption, const QString& caption);

struct LinhaDoFiltro {
    QString caption;
    QString coluna;
    ValorDoFiltro valor = ValorDoFiltro::Texto;
    int tamanho = 0; // the most characters a text takes (varchar), 0 for no limit
    QString operador;
    QString texto;
    int tipofuncionario = -1; // none chosen
    Money quantia;
    QDate de, ate;
};

// The rows of the dialog; one per column.
class FiltroDaFonte {
public:
    const QList<LinhaDoFiltro>& linhas() const { return linhas_; }
    QList<LinhaDoFiltro>& linhas() { return linhas_; }
    // Adds a row for the caption, its operator the first of its kind; a second row of the same column is
    // refused with "Este campo já consta no formulário". The dates start on `hoje`.
    std::optional<Refusal> adicionar(const QString& tableCaption, const QString& caption, int codtipo, int escala,
                                     int tamanho, const QDate& hoje);
    void limpar() { linhas_.clear(); }

private:
    QList<LinhaDoFiltro> linhas_;
};

// The statement without filter: the text before "WHERE", or before "ORDER" when it has no WHERE, trimmed.
QString sqlsemfiltro(const QString& sql);

struct Ordenacao {
    QStringList captions; // in the order chosen
    bool descendente = false;
};

// The statement: `sqlPadrao`, then " WHERE " and those present of the link condition, the base condition
// and the rows' conditions joined by " AND ", then the ordering. A value that is no number for a numeric
// column, or a list for "Contido" that holds anything but numbers (numeric columns) or plain values (text
// columns), is refused naming its row; nothing is built then.
struct FiltroMontado {
    QString sql;
    std::optional<Refusal> recusa;
};
FiltroMontado montarfiltro(const QString& sqlPadrao, const QString& tableCaption, const QString& ligacao,
                           const QList<LinhaDoFiltro>& linhas, const Ordenacao& ordenacao);

} // namespace designer

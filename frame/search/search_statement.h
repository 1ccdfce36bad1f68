#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The statements of the search dialog. What the user types never enters the SQL text: it travels as a
// parameter. The base statement is read as a derived table, so that the filter and its column (an
// alias such as "estado", or a column that two joined tables share) always mean the listed column.

// A condition on the listed rows with the values of its parameters.
struct CondicaoPesquisa {
    QString condicao;
    QVariantMap parametros;
};

// Whether a name may stand as a column in the condition (a plain identifier).
bool colunaValida(const QString& coluna);

// Every function gives no condition (every row) when there is nothing to narrow by.

// The column contains the typed text anywhere ("%" and "_" keep their LIKE meaning).
std::optional<CondicaoPesquisa> condicaoTexto(const QString& coluna, const QString& texto);

// The replacing column equals the value that the conversion table gives for the typed text ("name=value"
// lines); no condition while the text is not in the table.
std::optional<CondicaoPesquisa> condicaoConversao(const QString& coluna, const QString& texto,
                                                  const QStringList& tabelaConversao);

// The date column between the two dates, both included; nothing while either box is incomplete or
// not a date. The boxes hold dd/MM/yyyy.
std::optional<CondicaoPesquisa> condicaoData(const QString& coluna, const QString& inicio,
                                             const QString& fim);

// The base statement narrowed by a condition.
QString sqlFiltrado(const QString& sqlBase, const QString& condicao);

// The order column for a column name: its replacement in FieldOrderDefault when it stands (trimmed,
// upper case) in FieldOrderSelected, else the name itself.
QString colunaDeOrdem(const QString& coluna, const QStringList& ordemSelecionada,
                      const QStringList& ordemPadrao);

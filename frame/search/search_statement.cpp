/*
 * Builds the SQL text by which a search narrows its rows, and looks up the column to order them
 * by. Each condition comes back with the values to bind, and sqlFiltrado places its text around
 * the base statement. Column names go straight into the text, so each condition checks them first,
 * while typed values travel as parameters.
 */
#include "frame/search/search_statement.h"

#include <QRegularExpression>

namespace {
const QString parametroFiltro = QStringLiteral("PESQUISAFILTRO");

// The column as text, so that a typed text also narrows numeric columns.
QString comoTexto(const QString& coluna) {
    return "CAST(" + coluna.toUpper() + " AS VARCHAR(1000))";
}
} // namespace

// Takes one bare identifier: SINNOM passes, an empty name or S.SINNOM does not.
bool colunaValida(const QString& coluna) {
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return identificador.match(coluna).hasMatch();
}

std::optional<CondicaoPesquisa> condicaoTexto(const QString& coluna, const QString& texto) {
    if (texto.isEmpty() || !colunaValida(coluna)) return std::nullopt;
    // A typed SIL is bound as %SIL%, so it matches anywhere in the column.
    return CondicaoPesquisa{comoTexto(coluna) + " LIKE CAST(:" + parametroFiltro + " AS VARCHAR(1000))",
                            {{parametroFiltro, QString("%" + texto + "%")}}};
}

std::optional<CondicaoPesquisa> condicaoConversao(const QString& coluna, const QString& texto,
                                                  const QStringList& tabelaConversao) {
    if (!colunaValida(coluna)) return std::nullopt;
    for (const QString& linha : tabelaConversao) {
        const qsizetype igual = linha.indexOf('=');
        // The first line whose left side equals the whole text decides. For "A=1", the text A
        // binds 1, without added wildcards.
        if (igual < 0 || linha.left(igual) != texto) continue;
        const QString valor = linha.mid(igual + 1);
        return CondicaoPesquisa{comoTexto(coluna) + " LIKE CAST(:" + parametroFiltro + " AS VARCHAR(1000))",
                                {{parametroFiltro, valor}}};
    }
    return std::nullopt;
}

std::optional<CondicaoPesquisa> condicaoData(const QString& coluna, const QString& inicio,
                                             const QString& fim) {
    if (!colunaValida(coluna)) return std::nullopt;
    const QDate de = QDate::fromString(inicio.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate ate = QDate::fromString(fim.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!de.isValid() || !ate.isValid()) return std::nullopt;
    const QString c = coluna.toUpper();
    return CondicaoPesquisa{c + " >= :PESQUISAINICIO AND " + c + " <= :PESQUISAFIM",
                            {{QStringLiteral("PESQUISAINICIO"), de}, {QStringLiteral("PESQUISAFIM"), ate}}};
}

QString sqlFiltrado(const QString& sqlBase, const QString& condicao) {
    // Wrapping the base as a derived table lets the condition use its output columns, whatever
    // clauses it already has.
    return "SELECT * FROM (" + sqlBase + ") PESQUISA WHERE " + condicao;
}

QString colunaDeOrdem(const QString& coluna, const QStringList& ordemSelecionada,
                      const QStringList& ordemPadrao) {
    // The lists pair by index; a column without a pair orders by itself.
    for (int i = 0; i < ordemSelecionada.size(); ++i)
        if (ordemSelecionada[i].trimmed().toUpper() == coluna && i < ordemPadrao.size())
            return ordemPadrao[i];
    return coluna;
}

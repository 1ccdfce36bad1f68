/*
 * Builds the WHERE and ORDER BY of a report's data source from filter rows. A field's caption,
 * type code and scale pick the kind of value, the kind picks the operators offered, and a new row
 * starts with the first of them. montarfiltro then turns each row into a condition, joins these to
 * the link and base conditions, and gives up at the first row refused. The operator labels tie the
 * steps together: the words operadoresdofiltro offers are the ones operadorsql looks up.
 */
#include "reports/designer/source_filter.h"

#include "reports/designer/data_sources.h"

#include <QRegularExpression>

namespace designer {

namespace {

// rdb$field_type codes
constexpr int kSmallint = 7, kInteger = 8, kFloat = 10, kDate = 12, kInt64 = 16, kDouble = 27, kTimestamp = 35,
              kVarchar = 37;

// Doubles inner quotes so that the text stays one SQL literal: D'AVILA becomes 'D''AVILA'.
QString citado(const QString& texto) {
    QString t = texto;
    return "'" + t.replace('\'', "''") + "'";
}

// `antes` and `depois` go around the value inside its quotes; they hold the wildcards of like.
struct Operador {
    QString sql, antes, depois;
};

// The spaces around each operator count: `condicao` joins the pieces directly and compares with "
// IN " in this exact form. An unknown label gives " = "; that happens for "Intervalo", whose date
// branch ignores the operator.
Operador operadorsql(const QString& operador) {
    static const QList<std::pair<QString, Operador>> tabela{
        {"Igual", {" = ", "", ""}},          {"Contido", {" IN ", "", ""}},
        {"Diferente", {" <> ", "", ""}},     {"Maior que", {" > ", "", ""}},
        {"Menor que", {" < ", "", ""}},      {"Maior igual a", {" >= ", "", ""}},
        {"Menor igual a", {" <= ", "", ""}}, {"Contenha", {" like ", "%", "%"}},
        {"Começa com", {" like ", "", "%"}}, {"Termina com", {" like ", "%", ""}},
    };
    for (const auto& [nome, op] : tabela)
        if (nome == operador) return op;
    return {" = ", "", ""};
}

bool inteiro(const QString& texto) {
    static const QRegularExpression numero("^-?[0-9]+$");
    return numero.match(texto).hasMatch();
}

Refusal valorincorreto(const LinhaDoFiltro& linha, const QString& detalhe = {}) {
    return {"Valor Incorreto em " + linha.caption + detalhe, linha.coluna};
}

// The condition of one row; nothing for a worker-kind row with no kind chosen.
std::optional<QString> condicao(const LinhaDoFiltro& linha, std::optional<Refusal>& recusa) {
    const Operador op = operadorsql(linha.operador);
    const bool numerico = linha.valor == ValorDoFiltro::Numero;
    switch (linha.valor) {
    case ValorDoFiltro::TipoFuncionario:
        // No condition and no refusal: montarfiltro skips such a row, whereas a filled `recusa`
        // makes it stop.
        if (linha.tipofuncionario < 0) return std::nullopt;
        return linha.coluna + op.sql + citado(QString::number(linha.tipofuncionario));
    case ValorDoFiltro::Quantia: {
        // SQL needs a decimal point, so an amount printed as 12,50 goes in as 12.50. "Contido"
        // takes just this one amount.
        const QString valor =
            linha.quantia > Money() ? linha.quantia.toString().replace(',', '.') : QStringLiteral("0");
        if (op.sql == " IN ") return linha.coluna + " IN (" + valor + ")";
        return linha.coluna + op.sql + citado(valor);
    }
    case ValorDoFiltro::Data:
        if (!linha.de.isValid() || !linha.ate.isValid()) {
            recusa = valorincorreto(linha);
            return std::nullopt;
        }
        // Both ends are included: 1 to 31 March 2024 gives >= '2024/03/01' and <= '2024/03/31'.
        return linha.coluna + " >= " + citado(linha.de.toString("yyyy/MM/dd")) + " and " + linha.coluna +
               " <= " + citado(linha.ate.toString("yyyy/MM/dd"));
    case ValorDoFiltro::Texto:
    case ValorDoFiltro::Numero:
        break;
    }
    const QString texto = linha.texto.trimmed();
    // An empty value asks for the rows without one.
    if (texto.isEmpty()) {
        if (op.sql == " = " || op.sql == " IN ") return linha.coluna + " IS NULL";
        if (op.sql == " <> ") return linha.coluna + " IS NOT NULL";
        // What is left for a number is an ordering such as "Maior que", which needs a value. An
        // empty text goes on, and "Contenha" becomes like '%%'.
        if (numerico) {
            recusa = valorincorreto(linha);
            return std::nullopt;
        }
    }
    if (op.sql == " IN ") {
        QStringList itens;
        // For numbers "3, 5" gives IN (3,5), while "3,,5" is refused, because the empty piece is
        // no integer.
        for (const QString& parte : texto.split(',')) {
            QString item = parte.trimmed();
            if (numerico) {
                if (!inteiro(item)) {
                    recusa = valorincorreto(linha, ": em \"Contido\" informe números separados por vírgula");
                    return std::nullopt;
                }
                itens << item;
            } else {
                // Quotes already typed come off before citado adds its own, so 'A' and A both end
                // as 'A'. The size test keeps a lone quote from counting as both ends.
                if (item.size() >= 2 && item.startsWith('\'') && item.endsWith('\'')) item = item.mid(1, item.size() - 2);
                itens << citado(item);
            }
        }
        return linha.coluna + " IN (" + itens.join(',') + ")";
    }
    // Has to follow the IN branch, since a list such as 3,5 is not a single integer.
    if (numerico && !inteiro(texto)) {
        recusa = valorincorreto(linha);
        return std::nullopt;
    }
    // "Contenha" with SILVA gives like '%SILVA%'. A number is quoted as well, and the database
    // converts it.
    return linha.coluna + op.sql + citado(op.antes + texto + op.depois);
}

} // namespace

ValorDoFiltro valordofiltro(const QString& caption, int codtipo, int escala) {
    // Tested before the type code, so this caption gets its own kind whatever the column's type.
    if (caption == "TIPO FUNCIONARIO") return ValorDoFiltro::TipoFuncionario;
    switch (codtipo) {
    case kSmallint:
    case kInteger:
    case kInt64:
        // Decimals can be kept in integer columns with a negative scale: at scale -2, 12.50 is
        // stored as 1250, so the field is an amount.
        return escala < 0 ? ValorDoFiltro::Quantia : ValorDoFiltro::Numero;
    case kFloat:
    case kDouble:
        return ValorDoFiltro::Quantia;
    case kDate:
    case kTimestamp:
        return ValorDoFiltro::Data;
    default:
        return ValorDoFiltro::Texto;
    }
}

// The order matters: adicionar takes the first entry for a new row, so no list may be empty.
QStringList operadoresdofiltro(ValorDoFiltro valor) {
    switch (valor) {
    case ValorDoFiltro::Numero:
    case ValorDoFiltro::Quantia:
        return {"Igual", "Contido", "Diferente", "Maior que", "Menor que", "Maior igual a", "Menor igual a"};
    case ValorDoFiltro::Data:
        return {"Intervalo"};
    case ValorDoFiltro::TipoFuncionario:
        return {"Igual"};
    case ValorDoFiltro::Texto:
        break;
    }
    return {"Igual", "Diferente", "Contenha", "Começa com", "Termina com"};
}

const QStringList& tiposdefuncionario() {
    static const QStringList tipos{"FUNCIONARIOS (CLT)", "DIRETORES",   "DOMÉSTICOS",
                                   "AVULSOS",            "AUTONOMOS",   "TRANSPORTADORES",
                                   "ESTAGIÁRIOS",        "PROFESSORES", "SERVIDORES PÚBLICOS"};
    return tipos;
}

QString colunadeordenacao(const QString& tableCaption, const QString& caption) {
    // These captions have fixed columns and are settled before the dictionary is searched. A
    // caption found nowhere gives an empty string, which adicionar turns into a refusal.
    if (caption == "CAUSA RESCISAO") return "RESCAU";
    if (caption == "SEXOFUN") return "FUNSEX";
    if (caption == "SEXODEP") return "FDESEX";
    if (caption == "PARENTESCO") return "FDEPAR";
    for (const DictionaryField& f : camposdatabela(tableCaption))
        if (f.caption == caption) return f.column;
    return {};
}

std::optional<Refusal> FiltroDaFonte::adicionar(const QString& tableCaption, const QString& caption, int codtipo,
                                                int escala, int tamanho, const QDate& hoje) {
    LinhaDoFiltro linha;
    linha.caption = caption;
    linha.coluna = colunadeordenacao(tableCaption, caption);
    if (linha.coluna.isEmpty()) return Refusal{"Erro ao listar campos da tabela " + tableCaption, {}};
    // Duplicates are judged by column, so two captions that lead to the same column count as one
    // field.
    for (const LinhaDoFiltro& l : linhas_)
        if (l.coluna == linha.coluna) return Refusal{"Este campo já consta no formulário", l.coluna};
    linha.valor = valordofiltro(caption, codtipo, escala);
    linha.operador = operadoresdofiltro(linha.valor).first();
    linha.tamanho = codtipo == kVarchar ? tamanho : 0;
    // A date row starts as the single day `hoje`.
    linha.de = linha.ate = hoje;
    linhas_.append(linha);
    return std::nullopt;
}

QString sqlsemfiltro(const QString& sql) {
    // WHERE is looked for first because ORDER BY follows it, so one cut drops both. The search is
    // case-sensitive and fits the capitals montarfiltro writes.
    if (const qsizetype at = sql.indexOf("WHERE"); at >= 0) return sql.left(at).trimmed();
    if (const qsizetype at = sql.indexOf("ORDER"); at >= 0) return sql.left(at).trimmed();
    return sql;
}

FiltroMontado montarfiltro(const QString& sqlPadrao, const QString& tableCaption, const QString& ligacao,
                           const QList<LinhaDoFiltro>& linhas, const Ordenacao& ordenacao) {
    QStringList condicoes;
    for (const LinhaDoFiltro& linha : linhas) {
        std::optional<Refusal> recusa;
        const std::optional<QString> c = condicao(linha, recusa);
        if (recusa) return {{}, recusa};
        if (c) condicoes << *c;
    }
    QStringList partes;
    // Blank parts are dropped, so without link, base condition and rows no WHERE is written.
    // `sqlPadrao` must bring no WHERE or ORDER BY of its own, since both are appended to it.
    for (const QString& p : {ligacao, condicaobase(tableCaption), condicoes.join(" and ")})
        if (!p.trimmed().isEmpty()) partes << p;
    QString sql = sqlPadrao;
    if (!partes.isEmpty()) sql += " WHERE " + partes.join(" AND ");
    if (!ordenacao.captions.isEmpty()) {
        QStringList colunas;
        for (const QString& caption : ordenacao.captions)
            colunas << colunadeordenacao(tableCaption, caption);
        sql += " ORDER BY " + colunas.join(" , ") + (ordenacao.descendente ? " DESC" : " ASC");
    }
    return {sql, std::nullopt};
}

} // namespace designer

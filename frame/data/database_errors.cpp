/*
 * Turns the error texts of the database server and its driver into the Portuguese messages that
 * users read. mensagemdobanco looks for known phrases in a fixed order, and the first one found
 * chooses a message or a helper that cuts names, lengths or values out of the text. When the text
 * lacks such a part the helper still gives a message, and a text with no known phrase comes back
 * unchanged. erronobanco starts from a driver error, picks the server's text, translates it and
 * puts both into the DatabaseError.
 */
#include "frame/data/database_errors.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QStringEncoder>

#include <map>
#include <optional>

namespace {
// The registrations that a key of the database keeps from being made twice, by the key's name.
const std::map<QString, QString>& chavesconhecidas() {
    // The names must be written in upper case here: chaveduplicada looks them up with toUpper(),
    // and an entry in lower case would not be found.
    static const std::map<QString, QString> chaves = {
        {"UX_EMPREG_NRINSC", "Cnpj ou Cpf Já Cadastrado Para Outro Empregador Ativo"},
        {"UX_EMP_EMPCGC", "Cnpj, Caepf ou Cno Já Cadastrado Para Outro Estabelecimento Ativo do Empregador"},
        {"PK_PRO", "Código de Verba Já Cadastrado Para o Empregador"},
        {"PK_INS", "Faixa da Tabela de I.N.S.S. Já Cadastrada na Competência, Recarregue a Tabela"},
        {"PK_IRF", "Faixa da Tabela de I.R.F. Já Cadastrada na Competência, Recarregue a Tabela"},
    };
    return chaves;
}

// Returns the first group of the first match, in any letter case, so the pattern needs one group.
// An empty result means no match or an empty group; the callers treat both alike.
QString capturar(const QString& texto, const char* padrao) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromLatin1(padrao), QRegularExpression::CaseInsensitiveOption).match(texto);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString chaveduplicada(const QString& servidor) {
    // The server names the key in one of two wordings. A key in the table gives its own message.
    // Another key, on table "CARGO" with the values "COD" = 5, gives: Registro Já Cadastrado na
    // Tabela cargo ("COD" = 5).
    QString chave = capturar(servidor, R"re(constraint "([^"]+)")re");
    if (chave.isEmpty()) chave = capturar(servidor, R"re(unique index "([^"]+)")re");
    const auto conhecida = chavesconhecidas().find(chave.toUpper());
    if (conhecida != chavesconhecidas().end()) return conhecida->second;
    const QString tabela = capturar(servidor, R"re(on table "([^"]+)")re");
    // The greedy group runs to the last closing parenthesis of the line, so a value that contains
    // parentheses stays whole.
    const QString valores = capturar(servidor, R"re(Problematic key value is \((.*)\))re");
    QString mensagem = QStringLiteral("Registro Já Cadastrado");
    if (!tabela.isEmpty()) mensagem += QStringLiteral(" na Tabela %1").arg(tabela.toLower());
    if (!valores.isEmpty()) mensagem += QStringLiteral(" (%1)").arg(valores);
    return mensagem;
}

// The first character of `texto` that the database's code page (WIN1252) cannot keep.
std::optional<QChar> caracterenaoaceito(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x80) continue;
        // A new encoder for each character keeps the error state of one from reaching the next.
        QStringEncoder codificador("windows-1252");
        // Without a converter for this code page nothing can be tested, and the caller falls back
        // to the general message.
        if (!codificador.isValid()) return std::nullopt;
        const QByteArray bytes = codificador.encode(QString(c));
        if (codificador.hasError() || bytes.isEmpty()) return c;
    }
    return std::nullopt;
}

// Tests the strings in the order given and stops at the first character found. It names the
// character and not the field it was in.
QString caracterenaoaceito(const QList<ValorEnviado>& valores) {
    for (const ValorEnviado& v : valores) {
        if (v.valor.typeId() != QMetaType::QString) continue;
        if (const auto c = caracterenaoaceito(v.valor.toString()))
            return QStringLiteral("Um dos Textos Informados Tem um Caractere Que o Banco de Dados Não Aceita: \"%1\"")
                .arg(QString(*c));
    }
    return QStringLiteral("Texto Com um Caractere Que o Banco de Dados Não Aceita");
}

QString textolongo(const QString& servidor, const QList<ValorEnviado>& valores) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"re(expected length (\d+), actual (\d+))re")).match(servidor);
    if (!m.hasMatch()) return QStringLiteral("Texto Maior Que o Campo do Banco de Dados Aceita");
    const int limite = m.captured(1).toInt();
    const int tamanho = m.captured(2).toInt();
    // The server tells the lengths but not the field, so the value is recognised by its length:
    // for "expected length 30, actual 42" a string of 42 characters shows that the fault lies in
    // one of the texts informed.
    for (const ValorEnviado& v : valores)
        if (v.valor.typeId() == QMetaType::QString && v.valor.toString().size() == tamanho)
            return QStringLiteral("Um dos Textos Informados Aceita Até %1 Caracteres (Foram Informados %2)")
                .arg(limite)
                .arg(tamanho);
    return QStringLiteral("Texto Maior Que o Campo do Banco de Dados Aceita: Até %1 Caracteres (Foram Informados %2)")
        .arg(limite)
        .arg(tamanho);
}

// An exception raised by a trigger or a procedure: its own text, without the exception's number and
// name nor the place it was raised ("exception 3 / EX_TABELA_LEGAL / <text> / At trigger 'TR_X' line:
// 4, col: 5"), which mean nothing to the user.
std::optional<QString> excecao(const QString& servidor) {
    // The middle group is lazy and the tail is anchored at the end, so the text stops before the
    // place it was raised. "exception 3 - EX_TABELA - Valor inválido - At trigger 'TR_X'" gives
    // "Valor inválido". The dot matches line breaks as well, since the parts may stand on separate
    // lines.
    static const QRegularExpression padrao(
        QStringLiteral(R"re(exception\s+\d+\W+[A-Za-z0-9_$]+\s*(?:-\s*)?(.*?)(?:\s*-)?\s*(?:At (?:trigger|procedure|block)\b.*)?$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = padrao.match(servidor);
    // No value means that the text is no exception, which is different from an exception with an
    // empty text: that one gets the fixed sentence below.
    if (!m.hasMatch()) return std::nullopt;
    const QString texto = m.captured(1).trimmed();
    return texto.isEmpty() ? QStringLiteral("Operação Recusada Pelas Regras do Banco de Dados") : texto;
}

QString arquivonaoaberto(const QString& servidor) {
    const QString arquivo = capturar(servidor, R"re(operation for file "([^"]*)")re");
    QString motivo;
    if (servidor.contains(QLatin1String("No such file or directory"), Qt::CaseInsensitive))
        motivo = QStringLiteral("Arquivo Não Encontrado");
    else if (servidor.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive))
        motivo = QStringLiteral("Sem Permissão de Acesso ao Arquivo");
    else if (servidor.contains(QLatin1String("already opened with engine instance"), Qt::CaseInsensitive))
        // The embedded engine of another program holds the file; it shares it with no other process.
        motivo = QStringLiteral("Ele Está Aberto Por Outro Programa Neste Computador. Feche o Outro Programa, ou "
                                "Use Um Servidor de Banco de Dados Para Mais de Uma Estação");
    else
        motivo = QStringLiteral("Falha de Leitura ou Gravação no Disco");
    // Both values go in with one arg call, so a "%2" inside the file name is not taken for a place
    // to fill.
    return QStringLiteral("Não Foi Possível Abrir o Banco de Dados %1: %2").arg(arquivo, motivo);
}
} // namespace

// The first phrase found decides, so the order of the tests is part of the result. The free text
// of an exception is looked for after the fixed phrases.
QString mensagemdobanco(const QString& servidor, const QList<ValorEnviado>& valores) {
    const auto tem = [&](const char* texto) {
        return servidor.contains(QLatin1String(texto), Qt::CaseInsensitive);
    };
    if (tem("violation of PRIMARY or UNIQUE KEY") || tem("attempt to store duplicate value"))
        return chaveduplicada(servidor);
    // A row another transaction holds past the wait and a row another transaction changed since this
    // one began come alike from the server ("deadlock - update conflicts with concurrent update"): one
    // message says both.
    if (tem("lock time-out") || tem("lock conflict on no wait") || tem("update conflicts with concurrent update") ||
        tem("deadlock"))
        return QString::fromUtf8(kRegistroEmUso);
    if (tem("Cannot transliterate character")) return caracterenaoaceito(valores);
    if (tem("string right truncation")) return textolongo(servidor, valores);
    if (tem("I/O error during")) return arquivonaoaberto(servidor);
    if (tem("Unable to complete network request to host")) {
        const QString servidorbanco = capturar(servidor, R"re(to host "([^"]*)")re");
        return QStringLiteral("Não Foi Possível Conectar ao Servidor do Banco de Dados \"%1\": Servidor Não "
                              "Encontrado ou Fora do Ar")
            .arg(servidorbanco);
    }
    if (tem("user name and password are not defined"))
        return QStringLiteral("Usuário ou Senha do Banco de Dados Incorretos");
    if (const auto texto = excecao(servidor)) return *texto;
    return servidor;
}

// Gives the text untranslated. Dataset::run also searches it for the server's own English words,
// so a translation here would break that test.
QString textodoservidor(const QSqlError& erro) {
    const QString db = erro.databaseText().trimmed();
    return db.isEmpty() ? erro.text() : db;
}

DatabaseError erronobanco(const QSqlError& erro, const QList<ValorEnviado>& valores) {
    const QString servidor = textodoservidor(erro);
    // Both arguments are plain strings and the compiler would not notice a swap: the message for
    // the user goes first, the server's text second.
    return DatabaseError(mensagemdobanco(servidor, valores), servidor);
}

/*
 * Replaces placeholder words in plain lines, a rich text or one string, working in place on the
 * caller's object. Three routines ignore case and replace every occurrence; the last takes just
 * the first exact match.
 */
#include "frame/routines/placeholder_routines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void substituirmemo(const QString& palavra, const QString& valor, QStringList& linhas) {
    // An empty word matches at every position, so without this test the loop below would never
    // end.
    if (palavra.isEmpty()) return;
    for (QString& linha : linhas) {
        for (qsizetype p = linha.indexOf(palavra, 0, Qt::CaseInsensitive); p >= 0;
             p = linha.indexOf(palavra, p + valor.size(), Qt::CaseInsensitive))
            linha.replace(p, palavra.size(), valor);
    }
}

void substituirrichedit(const QString& palavra, const QString& valor, QTextDocument& documento) {
    if (palavra.isEmpty()) return;
    QTextCursor cursor(&documento);
    cursor.beginEditBlock();
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        for (qsizetype p = bloco.text().indexOf(palavra, 0, Qt::CaseInsensitive); p >= 0;
             p = bloco.text().indexOf(palavra, p + valor.size(), Qt::CaseInsensitive)) {
            cursor.setPosition(bloco.position() + int(p));
            // Moving with the anchor kept selects the word, and insertText then replaces the
            // selection.
            cursor.setPosition(bloco.position() + int(p + palavra.size()), QTextCursor::KeepAnchor);
            cursor.insertText(valor);
        }
    }
    cursor.endEditBlock();
}

void substituirtexto(QStringList& linhas, const QString& palavra, const QString& valor) {
    if (palavra.isEmpty()) return;
    QString texto = linhas.join(QLatin1Char('\n'));
    texto.replace(palavra, valor, Qt::CaseInsensitive);
    // An empty list comes back with one empty line, since splitting an empty text gives one item.
    linhas = texto.split(QLatin1Char('\n'));
}

void substituirprimeiro(const QString& palavra, const QString& valor, QString& texto) {
    if (palavra.isEmpty()) return;
    const qsizetype p = texto.indexOf(palavra, 0, Qt::CaseSensitive);
    if (p >= 0) texto.replace(p, palavra.size(), valor);
}

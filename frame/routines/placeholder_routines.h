#pragma once
#include <QString>
#include <QStringList>

class QTextDocument;

// Placeholder words in report memos, rich edits and document texts. An empty word replaces nothing.

// In every line, every occurrence of the word (case ignored) becomes the value; the search goes on after
// the inserted value, so a value that contains the word is not replaced again.
void substituirmemo(const QString& palavra, const QString& valor, QStringList& linhas);
// The same over the lines of a rich text; the replaced text keeps the formatting of the word.
void substituirrichedit(const QString& palavra, const QString& valor, QTextDocument& documento);
// The same over the whole text of the list at once (a word may span a line break; a value with line
// breaks makes new lines).
void substituirtexto(QStringList& linhas, const QString& palavra, const QString& valor);
// Only the first occurrence, case compared.
void substituirprimeiro(const QString& palavra, const QString& valor, QString& texto);

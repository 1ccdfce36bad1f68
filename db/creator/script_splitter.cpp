/*
 * Cuts an SQL script into trimmed statements in one pass from left to right. At each position
 * comments are tried first, then quoted text, then the terminator in force; what is left is a
 * plain character of the current statement. A terminator, or the end of the script, flushes that
 * statement, and it is there that SET TERM changes the terminator for the text that follows.
 */
#include "db/creator/script_splitter.h"

#include <QRegularExpression>

namespace {

bool isSetTerm(const QString& statement, QString* newTerminator) {
    // The new terminator has at least one character; an empty one would match everywhere and the
    // scan would never advance.
    static const QRegularExpression re(R"(^\s*SET\s+TERM\s+(\S+)\s*$)",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(statement);
    if (!m.hasMatch()) return false;
    *newTerminator = m.captured(1);
    return true;
}

bool isCommit(const QString& statement) {
    static const QRegularExpression re(R"(^\s*COMMIT(\s+WORK)?\s*$)", QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

} // namespace

QStringList splitSqlScript(const QString& script) {
    QStringList statements;
    QString terminator = ";";
    QString current;
    const int n = script.size();
    int i = 0;
    auto flush = [&] {
        const QString text = current.trimmed();
        current.clear();
        if (text.isEmpty()) return;
        QString newTerminator;
        // "SET TERM ^ ;" is written ending in the terminator in force; what is left is the new one.
        if (isSetTerm(text, &newTerminator)) {
            terminator = newTerminator;
            return;
        }
        if (isCommit(text)) return;
        statements << text;
    };
    while (i < n) {
        const QChar c = script[i];
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            while (i < n && script[i] != '\n') ++i;
            // The line break is kept and separates the words around the comment.
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const int end = script.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
            current += ' ';
            continue;
        }
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    // A doubled quote belongs to the text: 'it''s; ok' passes whole.
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            i += terminator.size();
            flush();
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return statements;
}

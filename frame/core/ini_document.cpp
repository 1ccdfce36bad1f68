/*
 * Keeps an ini file as a list of raw lines and interprets them anew on each lookup, so no separate
 * index can go stale after an edit. Lookups find the section header first, then search up to the
 * next header. setValue edits lines_ and raises changed_, but nothing reaches the disk until save
 * is called.
 */
#include "frame/core/ini_document.h"

#include "frame/core/file_output.h"

#include <QFile>
#include <QStringDecoder>

namespace {

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name between the brackets of a section line.
std::optional<QString> sectionName(const QString& line) {
    // Text after the closing bracket is ignored: "[ Banco ] x" gives "Banco". A line without the
    // closing bracket opens no section.
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype end = t.indexOf(u']');
    if (end < 0) return std::nullopt;
    return t.mid(1, end - 1).trimmed();
}

// Key and value of a "key=value" line; nothing for comments, section lines and other lines.
std::optional<std::pair<QString, QString>> keyValue(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'[')) return std::nullopt;
    // Only the first "=" separates, so "a=b=c" gives key "a" and value "b=c".
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    const QString key = line.left(equals).trimmed();
    if (key.isEmpty()) return std::nullopt;
    return std::pair{key, IniDocument::decodeValue(line.mid(equals + 1))};
}

} // namespace

QString IniDocument::decodeValue(const QString& text) {
    QString v = text.trimmed();
    // The size check keeps a lone quote character from being taken as both ends of a pair.
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"')) v = v.mid(1, v.size() - 2);
    return v;
}

QString IniDocument::encodeValue(const QString& value) {
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    // Quotes are added only when reading back would alter the value: blanks at either end, or a
    // value that is itself quoted. "abc" in its own quotes is thus written with two pairs and
    // loses just one on reading.
    return decodeValue(v) == v ? v : u'"' + v + u'"';
}

IniDocument IniDocument::fromText(const QString& text) {
    IniDocument d;
    QString t = text;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    d.lines_ = t.split(u'\n');
    return d;
}

IniDocument::IniDocument(QString path) : path_(std::move(path)) {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence makes the whole file Latin-1, where every byte is some character, so
    // this second decoding cannot fail.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    lines_ = text.split(u'\n');
    // "a\n" splits into "a" and an empty string; dropping the latter keeps save, which ends each
    // line with a break, from adding a blank line at every round.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
}

qsizetype IniDocument::sectionLine(const QString& section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        // The first match wins, so a repeated section of the same name further down is never
        // searched.
        if (name && same(*name, section)) return i;
    }
    return -1;
}

// Returns the index just past the section: the next header, or the number of lines for the last
// section.
qsizetype IniDocument::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < lines_.size() && !sectionName(lines_[i]))
        ++i;
    return i;
}

qsizetype IniDocument::keyLine(qsizetype header, const QString& key) const {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto kv = keyValue(lines_[i]);
        if (kv && same(kv->first, key)) return i;
    }
    return -1;
}

bool IniDocument::hasSection(const QString& section) const {
    return sectionLine(section) >= 0;
}

QList<std::pair<QString, QString>> IniDocument::section(const QString& section) const {
    QList<std::pair<QString, QString>> values;
    const qsizetype header = sectionLine(section);
    if (header < 0) return values;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (const auto kv = keyValue(lines_[i])) values += *kv;
    return values;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const qsizetype header = sectionLine(section);
    if (header < 0) return std::nullopt;
    const qsizetype line = keyLine(header, key);
    if (line < 0) return std::nullopt;
    // Dereferenced without a check because keyLine returns only lines that keyValue can parse.
    return keyValue(lines_[line])->second;
}

QString IniDocument::text(const QString& section, const QString& key, const QString& fallback) const {
    return value(section, key).value_or(fallback);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    // Built from the caller's spelling of the key, without blanks around "=".
    const QString line = key + u'=' + encodeValue(value);
    const qsizetype header = sectionLine(section);
    if (header < 0) {
        lines_ += u'[' + section + u']';
        lines_ += line;
        changed_ = true;
        return;
    }
    const qsizetype i = keyLine(header, key);
    if (i >= 0) {
        // The raw lines are compared, so "Porta = 1" set to 1 is rewritten as "Porta=1" and counts
        // as a change, while an identical line leaves changed_ alone.
        if (lines_[i] != line) {
            lines_[i] = line;
            changed_ = true;
        }
        return;
    }
    // After the section's last line that is not blank.
    qsizetype end = sectionEnd(header);
    // Steps back over blank lines so they still separate the sections: with the header at 0, a key
    // at 1, a blank at 2 and the next header at 3, the new line goes in at 2. It stops at the
    // header when the section is empty.
    while (end > header + 1 && lines_[end - 1].trimmed().isEmpty())
        --end;
    lines_.insert(end, line);
    changed_ = true;
}

void IniDocument::save() {
    QByteArray bytes;
    for (const QString& l : std::as_const(lines_))
        bytes += l.toUtf8() + '\n';
    // Throws on failure before changed_ is cleared, so the edits still count as unsaved. The
    // output is UTF-8 even when the file was read as Latin-1.
    writeFileAtomically(path_, bytes);
    changed_ = false;
}

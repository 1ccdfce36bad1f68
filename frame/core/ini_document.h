#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// An ini file as the program reads and writes it (the settings file, the option files), held in memory
// line by line so that a write changes only the lines it must: comments, blank lines, other sections and
// the order of the keys stay as they were.
// - "[name]" opens a section; "key=value" holds a value; a line starting with ";" or "#" is a comment.
// - Sections and keys are found without regard to case; of two equal keys in a section the first counts.
// - A value is the text after the first "=" up to the end of the line, as typed: commas, semicolons,
//   quotes and backslashes are part of it. The blanks around it are not, and a value enclosed in double
//   quotes loses that one pair ("  x " is written "\"  x \"", so that it comes back as it went).
// - UTF-8, with or without a byte-order mark; a file whose bytes are no UTF-8 is read as Latin-1 (files
//   of older programs). Lines may end in "\r\n"; the file is written with "\n".
class IniDocument {
public:
    IniDocument() = default;
    // Reads the file; a missing or unreadable file is an empty one.
    explicit IniDocument(QString path);
    // A text held in memory (a built-in list): no path, so it is only read.
    static IniDocument fromText(const QString& text);

    const QString& path() const { return path_; }
    bool hasSection(const QString& section) const;
    // The keys and values of a section, in the file's order.
    QList<std::pair<QString, QString>> section(const QString& section) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    // The value, or `fallback` when the key is missing.
    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Sets a value: the key's line is replaced, or added at the end of its section (the section at the end
    // of the file when new). A line break in the value becomes a blank: a value is one line.
    void setValue(const QString& section, const QString& key, const QString& value);
    bool changed() const { return changed_; }
    // Writes the whole file all or nothing (FileOutput); throws FileOutputError.
    void save();

    // How a value is written after "key=", and how such a text reads back.
    static QString encodeValue(const QString& value);
    static QString decodeValue(const QString& text);

private:
    qsizetype sectionLine(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype keyLine(qsizetype header, const QString& key) const;

    QString path_;
    QStringList lines_;
    bool changed_ = false;
};

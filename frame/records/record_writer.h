#pragma once
#include "frame/core/file_output.h"
#include "frame/data/money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <stdexcept>

// The records of the statutory, bank and accounting files: fixed-width lines whose fields sit at given
// positions and widths, or delimited lines; encoded in the file's code page and ended by its line end.
// A field that cannot be written as the layout says (a number wider than its place, a separator inside a
// delimited text, a letter the code page lacks) is a RecordError, never a silently changed value.

class RecordError : public std::runtime_error {
public:
    explicit RecordError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// How a record file is written: the code page by the name Qt's converters know ("windows-1252",
// "ISO-8859-1", "IBM850", "UTF-8") and the end of every line.
struct RecordEncoding {
    QByteArray codePage = "windows-1252";
    QByteArray lineEnd = "\r\n";
};

enum class FieldAlignment { Left, Right };

// One fixed-width record: `length` characters of `fill`, on which each field is put at its position
// (counted from 1, as the layouts of those files count) over its width. Widths count characters, which
// are bytes in the single-byte code pages of these files.
class FixedWidthRecord {
public:
    explicit FixedWidthRecord(int length, QChar fill = u' ');

    // Text cut to the width or padded with `pad` on the side opposite to the alignment.
    FixedWidthRecord& text(int position, int width, const QString& value,
                           FieldAlignment alignment = FieldAlignment::Left, QChar pad = u' ');
    // A whole number, right-aligned with zeros in front ("00042"). Negative or wider than the width: error.
    FixedWidthRecord& number(int position, int width, qint64 value);
    // An amount with its decimals implied (no separator), rounded half-up, zeros in front: 1234,5 with
    // 2 decimals in 10 places is "0000123450". Negative or wider than the width: error.
    FixedWidthRecord& amount(int position, int width, Money value, int decimals = 2);
    // A date in a QDate format of digits only ("ddMMyyyy", "yyyyMMdd", "MMyyyy"), its width the format's
    // length; the empty date (invalid or 30/12/1899) as `empty` in every place.
    FixedWidthRecord& date(int position, const QDate& value, const QString& format = "ddMMyyyy",
                           QChar empty = u'0');

    int length() const { return int(line_.size()); }
    const QString& line() const { return line_; }

private:
    void put(int position, int width, const QString& text);
    QString line_;
};

// One delimited record: the fields in order, joined by the separator; with `enclosed` the line also
// starts and ends with it ("|0000|ABC|").
class DelimitedRecord {
public:
    // A null separator (QChar()) puts the fields one after the other.
    explicit DelimitedRecord(QChar separator = u';', bool enclosed = false);

    // The text as given; one holding the separator or a line break is an error.
    DelimitedRecord& text(const QString& value);
    DelimitedRecord& number(qint64 value);
    // An amount with its decimals and the decimal point given, rounded half-up ("1234,50"); no
    // thousands separator.
    DelimitedRecord& amount(Money value, int decimals = 2, QChar decimalPoint = u',');
    // A date in a QDate format ("dd/MM/yyyy", "ddMMyyyy"); the empty date (invalid or 30/12/1899) as an
    // empty field.
    DelimitedRecord& date(const QDate& value, const QString& format = "ddMMyyyy");

    QString line() const;

private:
    QChar separator_;
    bool enclosed_;
    QStringList fields_;
};

// The bytes of one record: its line encoded in the code page, followed by the line end.
QByteArray recordBytes(const QString& line, const RecordEncoding& encoding); // throws RecordError

// A record file written all or nothing: records are added one by one and the file appears, whole, only
// at commit(); a writer that throws or returns before committing leaves no file behind, and an existing
// file of that name stays as it was.
class RecordFile {
public:
    explicit RecordFile(const QString& path, RecordEncoding encoding = {}); // throws FileOutputError

    void add(const QString& line); // throws RecordError, FileOutputError
    void add(const FixedWidthRecord& record) { add(record.line()); }
    void add(const DelimitedRecord& record) { add(record.line()); }
    int count() const { return count_; }
    void commit(); // throws FileOutputError

private:
    RecordEncoding encoding_;
    FileOutput out_;
    int count_ = 0;
};

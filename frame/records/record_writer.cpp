/*
 * Builds the lines of record files and turns them into bytes. A FixedWidthRecord overwrites places
 * in a line that has its full length from the start, so its fields may be put in any order; a
 * DelimitedRecord keeps its fields in the order of the calls. RecordFile encodes each finished
 * line through recordBytes, hands it to its FileOutput, and needs commit() as the last call.
 */
#include "frame/records/record_writer.h"

#include <QStringEncoder>

namespace {

bool isEmptyDate(const QDate& d) {
    return !d.isValid() || d == QDate(1899, 12, 30);
}

// The digits of a number that may not be negative, in `width` places with zeros in front.
QString zeroPadded(const QString& digits, int width, const QString& what) {
    // Checked before padding, which would turn "-42" in 5 places into "00-42".
    if (digits.startsWith(u'-')) throw RecordError("Valor negativo em campo numérico do registro: " + what);
    if (digits.size() > width)
        throw RecordError(QString("Valor %1 não cabe nas %2 posições do campo").arg(what).arg(width));
    return QString(width - digits.size(), u'0') + digits;
}

} // namespace

FixedWidthRecord::FixedWidthRecord(int length, QChar fill) : line_(length, fill) {}

void FixedWidthRecord::put(int position, int width, const QString& text) {
    // Positions count from 1: in a record of 10, position 8 with width 3 ends at 7 + 3 = 10 and
    // fits, while position 9 would end at 11 and throws.
    if (position < 1 || width < 1 || position - 1 + width > line_.size())
        throw RecordError(QString("Campo nas posições %1 a %2 fora do registro de %3 posições")
                              .arg(position)
                              .arg(position + width - 1)
                              .arg(line_.size()));
    // The text must be exactly width characters long. Any other length would change the record's
    // size and shift the fields after it, so the callers cut, pad or check first.
    line_.replace(position - 1, width, text);
}

FixedWidthRecord& FixedWidthRecord::text(int position, int width, const QString& value,
                                         FieldAlignment alignment, QChar pad) {
    // Cut first, since justifying pads but does not shorten. Both alignments keep the beginning:
    // "ABCDEF" in 4 places is "ABCD".
    const QString cut = value.left(width);
    put(position, width,
        alignment == FieldAlignment::Left ? cut.leftJustified(width, pad) : cut.rightJustified(width, pad));
    return *this;
}

FixedWidthRecord& FixedWidthRecord::number(int position, int width, qint64 value) {
    put(position, width, zeroPadded(QString::number(value), width, QString::number(value)));
    return *this;
}

FixedWidthRecord& FixedWidthRecord::amount(int position, int width, Money value, int decimals) {
    const QString shown = value.toString(decimals);
    // Dropping the comma leaves the decimals implied: 7,5 with 2 decimals is shown as "7,50",
    // becomes "750" and fills 6 places as "000750".
    put(position, width, zeroPadded(QString(shown).remove(u','), width, shown));
    return *this;
}

FixedWidthRecord& FixedWidthRecord::date(int position, const QDate& value, const QString& format,
                                         QChar empty) {
    const int width = int(format.size());
    put(position, width, isEmptyDate(value) ? QString(width, empty) : value.toString(format));
    return *this;
}

DelimitedRecord::DelimitedRecord(QChar separator, bool enclosed)
    : separator_(separator), enclosed_(enclosed) {}

DelimitedRecord& DelimitedRecord::text(const QString& value) {
    // Fields are written without quotes, so a separator inside a value would read as one more
    // field and a line break as one more record.
    if ((!separator_.isNull() && value.contains(separator_)) || value.contains(u'\n') || value.contains(u'\r'))
        throw RecordError("O texto \"" + value + "\" contém o separador do registro (" + separator_ +
                          ") ou uma quebra de linha");
    fields_ << value;
    return *this;
}

DelimitedRecord& DelimitedRecord::number(qint64 value) {
    fields_ << QString::number(value);
    return *this;
}

DelimitedRecord& DelimitedRecord::amount(Money value, int decimals, QChar decimalPoint) {
    fields_ << value.toString(decimals).replace(u',', decimalPoint);
    return *this;
}

DelimitedRecord& DelimitedRecord::date(const QDate& value, const QString& format) {
    fields_ << (isEmptyDate(value) ? QString() : value.toString(format));
    return *this;
}

QString DelimitedRecord::line() const {
    // Without a separator there is nothing to enclose the line with, so enclosed_ has no effect.
    if (separator_.isNull()) return fields_.join(QString());
    const QString joined = fields_.join(separator_);
    return enclosed_ ? separator_ + joined + separator_ : joined;
}

QByteArray recordBytes(const QString& line, const RecordEncoding& encoding) {
    QStringEncoder encoder(encoding.codePage.constData());
    if (!encoder.isValid()) throw RecordError("Página de código desconhecida: " + QString(encoding.codePage));
    // The conversion happens as bytes is filled, so hasError() is asked only afterwards. A new
    // encoder for each record keeps one line's error from reaching the next.
    QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        throw RecordError("O registro tem caracteres que a página de código " + QString(encoding.codePage) +
                          " não representa: " + line);
    return bytes + encoding.lineEnd;
}

RecordFile::RecordFile(const QString& path, RecordEncoding encoding)
    : encoding_(std::move(encoding)), out_(path) {}

void RecordFile::add(const QString& line) {
    // The line is encoded in full before anything is written, so one that cannot be encoded adds
    // no bytes and is not counted.
    out_.write(recordBytes(line, encoding_));
    ++count_;
}

void RecordFile::commit() {
    out_.commit();
}

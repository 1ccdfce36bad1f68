/*
 * Checks building fixed-width and delimited records, encoding them in a chosen code page and
 * writing them through RecordFile. Records are built by chained calls and added to the file, and
 * commit() completes it. Values that do not fit the layout or the code page must raise
 * RecordError, and a write that fails midway must leave the folder as it was.
 */
#include "frame/records/record_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns a marker for a file that cannot be opened, so it differs from an empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

Money amount(const char* text) {
    return Money::parse(QString::fromUtf8(text)).value();
}

// A worker's line of a fixed-width file: kind, code, admission date, name, salary.
FixedWidthRecord workerLine() {
    // Positions start at 1, and the fields fill the record exactly: 2 + 5 + 8 + 15 + 10 = 40.
    FixedWidthRecord r(40);
    r.text(1, 2, "10")
        .number(3, 5, 42)
        .date(8, QDate(2024, 3, 5))
        .text(16, 15, QString::fromUtf8("JOSÉ CONCEIÇÃO"))
        .amount(31, 10, amount("1234,5"));
    return r;
}

TEST(RecordWriter, FixedWidthRecordIsWrittenByteExactInCp1252WithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("REGISTROS.TXT");
    RecordFile file(path);
    file.add(workerLine());
    // An empty date with a blank as filler gives eight blanks. The fields end at position 16, so
    // the record is padded with 24 more to reach 40.
    file.add(FixedWidthRecord(40).text(1, 2, "99").number(3, 6, 1).date(9, QDate(), "ddMMyyyy", u' '));
    file.commit();
    // 1-2 kind, 3-7 code, 8-15 date, 16-30 name (14 letters, one blank), 31-40 amount in cents.
    const QByteArray expected = QByteArray("10") + "00042" + "05032024" + "JOS\xC9 CONCEI\xC7\xC3O " +
                                "0000123450" + "\r\n" + "99" + "000001" + "        " + QByteArray(24, ' ') +
                                "\r\n";
    // The amount 1234,5 becomes 123450 cents, filled with zeros to ten places: 0000123450.
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(file.count(), 2);
}

TEST(RecordWriter, CodePageAndLineEndAreTheFilesOwn) {
    struct Case {
        QByteArray codePage, lineEnd, expected;
    };
    // The same text gives different bytes: Ç is C7 in windows-1252 and ISO-8859-1, 80 in IBM850,
    // and two bytes in UTF-8.
    const Case cases[] = {{"windows-1252", "\r\n", "A\xC7\xC3O\r\n"},
                          {"ISO-8859-1", "\n", "A\xC7\xC3O\n"},
                          {"IBM850", "\r\n", "A\x80\xC7O\r\n"},
                          {"UTF-8", "\n", "A\xC3\x87\xC3\x83O\n"}};
    for (const Case& c : cases)
        EXPECT_EQ(recordBytes(QString::fromUtf8("AÇÃO"), {c.codePage, c.lineEnd}), c.expected)
            << c.codePage.constData();
}

TEST(RecordWriter, DelimitedRecordJoinsItsFields) {
    // The true adds a separator before the first field and after the last.
    DelimitedRecord sped(u'|', true);
    sped.text("0000").amount(amount("1234,5")).number(-7).date(QDate(2024, 1, 31)).date(QDate(1899, 12, 30));
    // The date 30/12/1899 counts as empty, so its field is left blank and two separators meet at
    // the end.
    EXPECT_EQ(sped.line(), "|0000|1234,50|-7|31012024||");
    DelimitedRecord csv;
    csv.text(QString::fromUtf8("MARIA JOSÉ"))
        .amount(amount("0,125"), 2, u'.')
        .date(QDate(2024, 1, 31), "dd/MM/yyyy");
    // With two decimals 0,125 is rounded to 0.13, and the decimal mark is the one passed in.
    EXPECT_EQ(csv.line(), QString::fromUtf8("MARIA JOSÉ;0.13;31/01/2024"));
    // A null character means no separator, so the text ";" is accepted here, although a record
    // separated by ";" refuses it.
    DelimitedRecord junto{QChar()};
    junto.number(1).text("00011222333000181").text("1,73").text(";");
    EXPECT_EQ(junto.line(), "100011222333000181" "1,73;") << "no separator: the fields one after the other";
}

TEST(RecordWriter, AValueThatCannotBeWrittenAsTheLayoutSaysIsRefused) {
    const std::function<void()> refused[] = {
        [] { FixedWidthRecord(10).number(1, 3, 1000); },           // wider than its place
        [] { FixedWidthRecord(10).number(1, 5, -1); },             // no sign in a number field
        [] { FixedWidthRecord(10).amount(1, 5, amount("1000")); }, // 100000 in five places
        [] { FixedWidthRecord(10).amount(1, 8, amount("-1")); },
        [] { FixedWidthRecord(10).text(8, 4, "ABCD"); }, // past the record's end
        [] { FixedWidthRecord(10).text(0, 2, "AB"); },
        [] { DelimitedRecord(u';').text("A;B"); }, // the separator inside a text
        [] { DelimitedRecord(u';').text("A\r\nB"); },
        [] { recordBytes(QString::fromUtf8("ПРИВЕТ"), {}); }, // letters CP1252 lacks
        [] {
            recordBytes("A", {"sem-essa-pagina", "\n"});
        },
    };
    // The case number is printed because a lambda in the table has no name to show on failure.
    for (size_t i = 0; i < std::size(refused); ++i)
        EXPECT_THROW(refused[i](), RecordError) << "case " << i;
    // A text longer than its place is cut, as the layouts of these files ask.
    EXPECT_EQ(FixedWidthRecord(6).text(2, 3, "ABCDE", FieldAlignment::Right).line(), " ABC  ");
    // The filler goes on the side opposite the alignment: four zeros before 12 make up the six
    // places.
    EXPECT_EQ(FixedWidthRecord(6).text(1, 6, "12", FieldAlignment::Right, u'0').line(), "000012");
}

TEST(RecordWriter, AWriterThatThrowsMidwayLeavesNoFileBehind) {
    QTemporaryDir dir;
    const QString novo = dir.filePath("NOVO.TXT");
    const QString existente = dir.filePath("EXISTENTE.TXT");
    QFile antigo(existente);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("conteudo anterior\r\n");
    antigo.close();

    // The first record is valid, yet it must not reach the disk either: the new path stays absent
    // and the existing file keeps its old bytes.
    for (const QString& path : {novo, existente}) {
        EXPECT_THROW(
            {
                RecordFile file(path);
                file.add(workerLine());
                file.add(QString::fromUtf8("НЕТ")); // the second record cannot be encoded
                file.commit();
            },
            RecordError);
    }
    EXPECT_FALSE(QFile::exists(novo));
    EXPECT_EQ(fileBytes(existente), "conteudo anterior\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"EXISTENTE.TXT"}) << "no temporary file";
}

} // namespace

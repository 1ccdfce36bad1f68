#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A small .xls written here, record by record: a BIFF8 workbook (one sheet, a shared text, an integer and
// a real) in its compound-file container, with 512-byte sectors: the header, the allocation table, the
// directory, then the "Workbook" stream.
class BiffWriter {
public:
    void record(quint16 type, const QByteArray& data) {
        u16(bytes, type);
        u16(bytes, quint16(data.size()));
        bytes += data;
    }
    static void u16(QByteArray& a, quint16 v) { a.append(char(v & 0xff)).append(char(v >> 8)); }
    static void u32(QByteArray& a, quint32 v) {
        u16(a, quint16(v & 0xffff));
        u16(a, quint16(v >> 16));
    }
    QByteArray bytes;
};

QByteArray bof(quint16 kind) {
    QByteArray d;
    BiffWriter::u16(d, 0x0600);
    BiffWriter::u16(d, kind);
    BiffWriter::u16(d, 0x0DBB);
    BiffWriter::u16(d, 0x07CC);
    BiffWriter::u32(d, 0);
    BiffWriter::u32(d, 6);
    return d;
}

QByteArray cellHead(quint16 row, quint16 column) {
    QByteArray d;
    BiffWriter::u16(d, row);
    BiffWriter::u16(d, column);
    BiffWriter::u16(d, 0); // the first cell format
    return d;
}

QByteArray workbookStream() {
    BiffWriter w;
    w.record(0x0809, bof(0x0005));
    w.record(0x0042, QByteArray("\xB0\x04", 2)); // code page 1200
    for (int i = 0; i < 16; ++i)
        w.record(0x00E0, QByteArray(20, '\0')); // cell formats: General
    QByteArray sst;
    BiffWriter::u32(sst, 1);
    BiffWriter::u32(sst, 1);
    const QByteArray nome = "JOSE DA SILVA";
    BiffWriter::u16(sst, quint16(nome.size()));
    sst.append('\0');
    sst += nome;
    w.record(0x00FC, sst);
    const qsizetype boundsheet = w.bytes.size();
    QByteArray sheet;
    BiffWriter::u32(sheet, 0); // the sheet's offset, set below
    sheet.append('\0').append('\0').append(char(5)).append('\0');
    sheet += "Dados";
    w.record(0x0085, sheet);
    w.record(0x000A, {});
    const quint32 sheetStart = quint32(w.bytes.size());
    for (int i = 0; i < 4; ++i)
        w.bytes[boundsheet + 4 + i] = char((sheetStart >> (8 * i)) & 0xff);

    w.record(0x0809, bof(0x0010));
    QByteArray dimensions;
    BiffWriter::u32(dimensions, 0);
    BiffWriter::u32(dimensions, 2);
    BiffWriter::u16(dimensions, 0);
    BiffWriter::u16(dimensions, 3);
    BiffWriter::u16(dimensions, 0);
    w.record(0x0200, dimensions);
    QByteArray label = cellHead(0, 0);
    BiffWriter::u32(label, 0);
    w.record(0x00FD, label);
    QByteArray integer = cellHead(1, 1);
    const double whole = 42, real = 1234.5;
    integer.append(reinterpret_cast<const char*>(&whole), 8);
    w.record(0x0203, integer);
    QByteArray amount = cellHead(1, 2);
    amount.append(reinterpret_cast<const char*>(&real), 8);
    w.record(0x0203, amount);
    w.record(0x000A, {});
    w.bytes.append(QByteArray(4096 - w.bytes.size() % 4096, '\0')); // past the small-stream size
    return w.bytes;
}

QByteArray compoundFile(const QByteArray& stream) {
    const quint32 end = 0xFFFFFFFE, free = 0xFFFFFFFF;
    const int streamSectors = int((stream.size() + 511) / 512);
    QByteArray header;
    header += QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0');
    BiffWriter::u16(header, 0x003E);
    BiffWriter::u16(header, 3);
    BiffWriter::u16(header, 0xFFFE);
    BiffWriter::u16(header, 9);
    BiffWriter::u16(header, 6);
    header += QByteArray(6, '\0');
    BiffWriter::u32(header, 0);    // directory sectors (version 3)
    BiffWriter::u32(header, 1);    // allocation-table sectors
    BiffWriter::u32(header, 1);    // the directory's first sector
    BiffWriter::u32(header, 0);    // transaction
    BiffWriter::u32(header, 4096); // small-stream size
    BiffWriter::u32(header, end);  // no small-stream table
    BiffWriter::u32(header, 0);
    BiffWriter::u32(header, end); // no more of the allocation table's index
    BiffWriter::u32(header, 0);
    BiffWriter::u32(header, 0); // the allocation table is sector 0
    while (header.size() < 512)
        BiffWriter::u32(header, free);

    QByteArray fat;
    BiffWriter::u32(fat, 0xFFFFFFFD); // the table itself
    BiffWriter::u32(fat, end);        // the directory
    for (int i = 0; i < streamSectors; ++i)
        BiffWriter::u32(fat, i + 1 < streamSectors ? quint32(3 + i) : end);
    while (fat.size() < 512)
        BiffWriter::u32(fat, free);

    auto entry = [&](const QString& name, char type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            BiffWriter::u16(e, c.unicode());
        e += QByteArray(64 - e.size(), '\0');
        BiffWriter::u16(e, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        e.append(type).append(char(1));
        BiffWriter::u32(e, free);
        BiffWriter::u32(e, free);
        BiffWriter::u32(e, child);
        e += QByteArray(16 + 4 + 16, '\0');
        BiffWriter::u32(e, start);
        BiffWriter::u32(e, size);
        BiffWriter::u32(e, 0);
        return e;
    };
    QByteArray directory = entry("Root Entry", 5, 1, end, 0) +
                           entry("Workbook", 2, free, 2, quint32(stream.size())) + entry("", 0, free, 0, 0) +
                           entry("", 0, free, 0, 0);
    QByteArray padded = stream;
    padded.append(QByteArray(streamSectors * 512 - stream.size(), '\0'));
    return header + fat + directory + padded;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(XlsWorkbook, TheSheetIsReadThroughItsOwnProcess) {
    QTemporaryDir dir;
    const QString path = dir.filePath("antiga.xls");
    writeBytes(path, compoundFile(workbookStream()));
    const Spreadsheet s = readSpreadsheet(path);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("JOSE DA SILVA"));
    ASSERT_NE(s.cell(1, 1), nullptr);
    EXPECT_TRUE(s.cell(1, 1)->isNumber());
    EXPECT_EQ(s.text(1, 1), QStringLiteral("42"));
    EXPECT_EQ(cellAmount(s.cell(1, 2)), Money::parse(u"1234,50"));
    EXPECT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.columnCount(), 3);
}

// Damaged .xls files (bytes of the good one changed at random places, a fixed seed) leave the program
// running: each gives a sheet or a refusal, and what brings the reader down is "danificado".
TEST(XlsWorkbook, DamagedFilesAreRefusedAndTheProgramGoesOn) {
    QTemporaryDir dir;
    const QByteArray whole = compoundFile(workbookStream());
    const QString path = dir.filePath("danificada.xls");
    quint32 seed = 20261219;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes = whole;
        const int changes = 1 + int(next() % 16);
        for (int i = 0; i < changes; ++i) {
            // The container's first bytes stay, so that each file is still taken for an .xls.
            const qsizetype at = 8 + qsizetype(next() % quint32(bytes.size() - 8));
            bytes[at] = char(next() >> 24);
        }
        writeBytes(path, bytes);
        try {
            readSpreadsheet(path);
        } catch (const SpreadsheetError& e) {
            ++refused;
            EXPECT_TRUE(
                e.message().startsWith(QString::fromUtf8("Não foi possível ler a planilha %1: ").arg(path)));
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("o arquivo .xls está danificado")) ||
                        e.message().contains(QString::fromUtf8("a pasta de trabalho não tem planilhas")))
                << e.message().toStdString();
        }
    }
    EXPECT_GT(refused, 0);
    // Cut short, the file is refused the same way.
    writeBytes(path, whole.left(1100));
    try {
        readSpreadsheet(path);
        FAIL() << "a truncated .xls was read";
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("o arquivo .xls está danificado")))
            << e.message().toStdString();
    }
}

} // namespace

/*
 * Builds .xlsx packages that break the format or exceed a limit of the reader, and checks that
 * readSpreadsheet throws a SpreadsheetError naming the path and the reason. Most packages are
 * assembled from XML parts by writePackage through libzip; where the declared size must differ
 * from the real one, deflatedBomb compresses the sheet and zipWith frames the archive byte by
 * byte. expectRefused goes through errorOf, which turns both refusal and success into text.
 * Several tests also read a nearby valid package, so a reader that refused everything would fail
 * them.
 */
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>
#include <zlib.h>

namespace {

// Hostile workbooks, built here part by part: each is refused with a Portuguese reason, never read into
// memory whole, never a crash.

const QByteArray kWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Dados\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

// The target is inserted unescaped, so it must hold no quote, ampersand or angle bracket. The Id
// must stay equal to the r:id in kWorkbook, or the sheet would point at no relationship.
QByteArray relationships(const QByteArray& target) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
           "relationships/worksheet\" Target=\"" +
           target + "\"/></Relationships>";
}

// The rows go in verbatim, which lets a test pass malformed references or entities and have them
// reach the reader unchanged.
QByteArray sheet(const QByteArray& rows) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           rows + "</sheetData></worksheet>";
}

// A package of these parts, deflated by libzip; the workbook and its relationships are added when missing.
QString writePackage(const QTemporaryDir& dir, const char* name, QMap<QString, QByteArray> parts) {
    // Defaults fill only the gaps, and only in this by-value copy of the map. A test that supplies
    // its own relationships still gets the standard workbook.
    if (!parts.contains("xl/workbook.xml")) parts["xl/workbook.xml"] = kWorkbook;
    if (!parts.contains("xl/_rels/workbook.xml.rels"))
        parts["xl/_rels/workbook.xml.rels"] = relationships("worksheets/sheet1.xml");
    const QString path = dir.filePath(QString::fromUtf8(name));
    int error = 0;
    // ZIP_TRUNCATE discards what an earlier round of a loop wrote under the same name, so each
    // case starts from an empty archive.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    // The buffers live until zip_close has written them.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        // The final 0 leaves the bytes owned by the map: libzip must not free memory that belongs
        // to a QByteArray.
        zip_source_t* s = zip_source_buffer(z, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        EXPECT_GE(zip_file_add(z, it.key().toUtf8().constData(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    // Compression and writing happen here, so a disk failure shows in this result and not in
    // zip_file_add.
    EXPECT_EQ(zip_close(z), 0);
    return path;
}

// Catches only SpreadsheetError; another exception type escapes and fails the test. A successful
// read gives "<sem erro: N linhas>", which cannot match the prefix expectRefused wants, so the
// failure output shows how many rows came back.
QString errorOf(const QString& path) {
    try {
        const Spreadsheet s = readSpreadsheet(path);
        return QStringLiteral("<sem erro: %1 linhas>").arg(s.rowCount());
    } catch (const SpreadsheetError& e) {
        return e.message();
    }
}

// The prefix must match in full, path included, while the reason may stand anywhere in the
// message. A case can therefore give just a fragment, such as "além da linha 1.048.576".
void expectRefused(const QString& path, const char* reason) {
    const QString message = errorOf(path);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("Não foi possível ler a planilha %1: ").arg(path)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(reason))) << message.toStdString();
}

TEST(HostileWorkbook, RelationshipOutsideThePackageIsRefused) {
    QTemporaryDir dir;
    // The valid sheet is in each package, so a refusal comes from the target and not from an
    // absent sheet.
    const QByteArray genuine = sheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    struct Case {
        const char* target;
        const char* reason;
    };
    // Relative targets start from xl/, the folder of the workbook part.
    // "worksheets/../../../sheet1.xml" goes down one level and up three, ending above the root;
    // ".." alone reaches the root, which is no part. The last case stays inside but names a part
    // that was not added, hence its different reason.
    const Case cases[] = {
        {"../../../../etc/passwd", "fora do pacote"},
        {"/../etc/passwd", "fora do pacote"},
        {"..", "fora do pacote"},
        {"http://127.0.0.1/planilha.xml", "fora do pacote"},
        {"worksheets/../../../sheet1.xml", "fora do pacote"},
        {"worksheets/outra.xml", "falta a parte xl/worksheets/outra.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const QString path = writePackage(
            dir, "fora.xlsx",
            {{"xl/_rels/workbook.xml.rels", relationships(c.target)}, {"xl/worksheets/sheet1.xml", genuine}});
        expectRefused(path, c.reason);
    }
    // Inside the package, ".." and an absolute name resolve to the part.
    for (const char* target : {"/xl/worksheets/sheet1.xml", "worksheets/../worksheets/./sheet1.xml"}) {
        SCOPED_TRACE(target);
        const QString path = writePackage(
            dir, "dentro.xlsx",
            {{"xl/_rels/workbook.xml.rels", relationships(target)}, {"xl/worksheets/sheet1.xml", genuine}});
        // Checking the value, and not merely the lack of an error, proves that the resolved name
        // led to the genuine sheet.
        EXPECT_EQ(readSpreadsheet(path).text(0, 0), QStringLiteral("1"));
    }
}

TEST(HostileWorkbook, CellsPastExcelsRowsAndColumnsAreRefusedWithoutOverflow) {
    QTemporaryDir dir;
    struct Case {
        const char* rows;
        const char* reason;
    };
    // XFD is the last column: 24*676 + 6*26 + 4 = 16,384, so XFE is the first one refused.
    // 2147483647 is the largest signed 32-bit value, where adding one would overflow; the twenty
    // nines and the fifteen Zs exceed 64 bits as well, so parsing itself must stop in time.
    const Case cases[] = {
        {"<row r=\"1\"><c r=\"A2147483647\"><v>1</v></c></row>",
         "célula A2147483647, além da linha 1.048.576"},
        {"<row r=\"2147483647\"><c><v>1</v></c></row>", "linha 2147483647, além da linha 1.048.576"},
        {"<row r=\"99999999999999999999\"><c><v>1</v></c></row>", "além da linha 1.048.576"},
        {"<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>", "célula A1048577, além da linha 1.048.576"},
        {"<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>", "XFE1 uma coluna além da 16.384ª"},
        {"<row r=\"1\"><c r=\"ZZZZZZZZZZZZZZZ1\"><v>1</v></c></row>", "coluna além da 16.384ª"},
        {"<row r=\"1\"><c r=\"XFD0\"><v>1</v></c></row>", "célula inválida \"XFD0\""},
        {"<row r=\"1\"><c r=\"A-1\"><v>1</v></c></row>", "célula inválida \"A-1\""},
        {"<row r=\"-5\"><c><v>1</v></c></row>", "linha inválida \"-5\""},
        // Rows and cells without a reference follow the one before: past the last one too.
        {"<row r=\"1048576\"/><row><c><v>1</v></c></row>", "linha 1048577, além da linha 1.048.576"},
        {"<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>",
         "linha 1 uma coluna além da 16.384ª"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        expectRefused(writePackage(dir, "limite.xlsx", {{"xl/worksheets/sheet1.xml", sheet(c.rows)}}),
                      c.reason);
    }
    // The last row and column themselves are Excel's: read.
    const Spreadsheet s = readSpreadsheet(writePackage(
        dir, "ultima.xlsx",
        {{"xl/worksheets/sheet1.xml", sheet("<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>")}}));
    // Counts are one past the highest zero-based index, so this single cell gives the full
    // 1,048,576 rows and 16,384 columns and is itself found at 1'048'575, 16'383.
    EXPECT_EQ(s.rowCount(), 1'048'576);
    EXPECT_EQ(s.columnCount(), 16'384);
    EXPECT_EQ(s.text(1'048'575, 16'383), QStringLiteral("7"));
}

TEST(HostileWorkbook, EntitiesAreNeverExpanded) {
    QTemporaryDir dir;
    // "Billion laughs": ten levels of ten references, a gigabyte of text from a kilobyte.
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY lol0 \"lol\">";
    // lol0 is the literal, so the loop starts at 1, and each level names the previous one ten
    // times: lol1 is 10 copies of "lol", lol2 is 100, and lol9 is 10^9.
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&lol" + QByteArray::number(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"1\" "
              "uniqueCount=\"1\"><si><t>&lol9;</t></si></sst>";
    // t="s" makes the value 0 an index into the shared strings. No relationship in this package
    // names xl/sharedStrings.xml, so the expected message also depends on the reader finding that
    // part by its fixed name.
    const QByteArray oneString = sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    expectRefused(writePackage(dir, "risos.xlsx",
                               {{"xl/sharedStrings.xml", laughs}, {"xl/worksheets/sheet1.xml", oneString}}),
                  "a parte xl/sharedStrings.xml traz uma declaração de tipo de documento (DTD)");
    // An external entity is refused the same way, and an undeclared one is no XML.
    expectRefused(writePackage(dir, "externa.xlsx",
                               {{"xl/worksheets/sheet1.xml",
                                 "<?xml version=\"1.0\"?><!DOCTYPE worksheet SYSTEM \"file:///etc/passwd\">"
                                 "<worksheet><sheetData/></worksheet>"}}),
                  "a parte xl/worksheets/sheet1.xml traz uma declaração de tipo de documento (DTD)");
    expectRefused(
        writePackage(dir, "solta.xlsx",
                     {{"xl/worksheets/sheet1.xml", sheet("<row><c t=\"str\"><v>&lol;</v></c></row>")}}),
        "não é um XML válido");
    // The five entities of XML itself are characters.
    const Spreadsheet s = readSpreadsheet(writePackage(
        dir, "proprias.xlsx",
        {{"xl/worksheets/sheet1.xml", sheet("<row><c t=\"str\"><v>&lt;a&amp;b&gt; &#231;</v></c></row>")}}));
    // The numeric reference 231 is ç and must be decoded along with the named entities. Neither
    // row nor cell carries a reference, so the cell lands at 0, 0.
    EXPECT_EQ(s.text(0, 0), QString::fromUtf8("<a&b> ç"));
}

// A zip entry holding `repeats` MiB of spaces inside a sheet, deflated from one block repeated: a
// megabyte of archive for a gigabyte of part. Written by hand so that the declared size may lie.
struct Bomb {
    // Raw deflate data, without zlib header or trailer, as a zip entry holds it.
    QByteArray deflated;
    // Taken over the uncompressed bytes, as the zip format requires.
    quint32 crc = 0;
    // The real uncompressed size; what the archive declares is passed to zipWith separately.
    quint64 size = 0;
};

// Compresses the head, one block of spaces and the tail on a single stream, then repeats the
// compressed block. Only one megabyte is ever deflated, however large the part becomes, but the
// checksum and size must still account for each copy.
Bomb deflatedBomb(int repeats) {
    const QByteArray head =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    const QByteArray spaces(1024 * 1024, ' ');
    z_stream z = {};
    // Negative window bits select raw deflate with a 32 KiB window, the form that zip method 8
    // expects.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(4 * 1024 * 1024, '\0');
    // Feeds one input to the shared stream and returns the bytes it produced. A completely filled
    // output buffer means more may be pending, so the loop goes on until a call leaves room; only
    // then is the flush complete.
    auto pump = [&](const QByteArray& in, int flush) {
        QByteArray produced;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            produced.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
        return produced;
    };
    Bomb b;
    // The head needs a full flush too: it ends on a byte boundary and clears the history, so the
    // block after it can be copied without depending on the head.
    b.deflated = pump(head, Z_FULL_FLUSH);
    // After a full flush nothing refers back: the same block, repeated, inflates to the same megabyte.
    const QByteArray block = pump(spaces, Z_FULL_FLUSH);
    uLong crc =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(head.constData()), uInt(head.size()));
    // The checksum carries on from one copy to the next over the plain spaces, because identical
    // compressed blocks do not give a checksum that could be reused.
    for (int i = 0; i < repeats; ++i) {
        b.deflated += block;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(spaces.constData()), uInt(spaces.size()));
    }
    // The stream has seen the spaces just once, yet its tail fits after any number of copies,
    // since it refers to nothing before it. Z_FINISH marks the end of the deflate data.
    b.deflated += pump(tail, Z_FINISH);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(tail.constData()), uInt(tail.size()));
    deflateEnd(&z);
    b.crc = quint32(crc);
    // Widened before multiplying: 1024 copies of 1,048,576 bytes make 2^30, and twice as many
    // would already overflow a signed 32-bit int.
    b.size = quint64(head.size()) + quint64(repeats) * quint64(spaces.size()) + quint64(tail.size());
    return b;
}

// A zip archive of stored parts and one deflated part, declaring `declaredSize` for it.
QByteArray zipWith(const QMap<QString, QByteArray>& stored, const QString& deflatedName, const Bomb& bomb,
                   quint32 declaredSize) {
    // Zip fields are little-endian, so the low byte goes first whatever the host's byte order.
    auto le16 = [](QByteArray& a, quint16 v) { a.append(char(v & 0xff)).append(char(v >> 8)); };
    // The low half goes first as well: 0x04034b50 becomes the bytes 50 4b 03 04.
    auto le32 = [&](QByteArray& a, quint32 v) {
        le16(a, quint16(v & 0xffff));
        le16(a, quint16(v >> 16));
    };
    QByteArray archive, directory;
    int entries = 0;
    // Writes an entry's local header and its central directory record in one pass, since most
    // fields are common to both. The order of the calls is the layout of the records, so none can
    // be moved.
    auto add = [&](const QString& name, const QByteArray& data, quint16 method, quint32 crc, quint32 size) {
        const QByteArray n = name.toUtf8();
        // Taken before the header is appended: the directory must point at the start of the local
        // header, and the archive grows first in the loop below.
        const quint32 offset = quint32(archive.size());
        for (QByteArray* h : {&archive, &directory}) {
            le32(*h, h == &archive ? 0x04034b50 : 0x02014b50);
            if (h == &directory) le16(*h, 20); // made by
            le16(*h, 20);                      // needed to extract
            le16(*h, 0);                       // flags
            le16(*h, method);
            le32(*h, 0); // time and date
            le32(*h, crc);
            // The compressed size is always the true length, so the entry's bounds in the archive
            // hold even when the uncompressed size after it is a false one.
            le32(*h, quint32(data.size()));
            le32(*h, size);
            le16(*h, quint16(n.size()));
            le16(*h, 0); // extra field
            if (h == &directory) {
                le16(*h, 0); // comment
                le16(*h, 0); // disk
                le16(*h, 0); // internal attributes
                le32(*h, 0); // external attributes
                le32(*h, offset);
            }
            h->append(n);
        }
        // The data directly follows the local header and name; the directory record has none.
        archive += data;
        ++entries;
    };
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        add(it.key(), it.value(), 0,
            quint32(
                crc32(0, reinterpret_cast<const Bytef*>(it.value().constData()), uInt(it.value().size()))),
            quint32(it.value().size()));
    // Method 8 is deflate, where the other entries use 0, stored. The checksum stays that of the
    // real content even if the declared size differs.
    add(deflatedName, bomb.deflated, 8, bomb.crc, declaredSize);
    // Must be read before the directory is appended, because the end record has to say where the
    // directory begins.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    le32(archive, 0x06054b50);
    // A single-disk archive has both disk numbers at zero and gives the same entry count twice,
    // once for this disk and once in total.
    le16(archive, 0);
    le16(archive, 0);
    le16(archive, quint16(entries));
    le16(archive, quint16(entries));
    le32(archive, quint32(directory.size()));
    le32(archive, directoryOffset);
    le16(archive, 0);
    return archive;
}

TEST(HostileWorkbook, ZipBombIsRefusedBeforeItIsInflated) {
    QTemporaryDir dir;
    const Bomb bomb = deflatedBomb(1024);
    ASSERT_LT(bomb.deflated.size(), 2 * 1024 * 1024); // a megabyte or so of archive
    ASSERT_GT(bomb.size, quint64(1) << 30);           // for a gigabyte of sheet
    const QMap<QString, QByteArray> stored = {
        {"xl/workbook.xml", kWorkbook},
        {"xl/_rels/workbook.xml.rels", relationships("worksheets/sheet1.xml")}};
    struct Case {
        const char* name;
        quint32 declared;
        const char* reason;
    };
    // The first case declares its true size, a little over 2^30, which still fits 32 bits and is
    // about eight times the limit. The second declares 4096, well under the limit, so it passes
    // that check and must be caught by the mismatch instead.
    const Case cases[] = {
        {"declarada.xlsx", quint32(bomb.size), "a parte xl/worksheets/sheet1.xml passa de 134.217.728 bytes"},
        // A size that lies is held to: the part is read no further than it declares.
        {"mentirosa.xlsx", 4096, "o arquivo está danificado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zipWith(stored, "xl/worksheets/sheet1.xml", bomb, c.declared));
        // Closing flushes the buffered bytes to disk before the reader opens the file.
        f.close();
        expectRefused(path, c.reason);
    }
    // The hand-written archive itself is sound: the same, small, reads.
    const Bomb small = deflatedBomb(1);
    const QString path = dir.filePath("pequena.xlsx");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zipWith(stored, "xl/worksheets/sheet1.xml", small, quint32(small.size)));
    f.close();
    // The sheet data holds nothing but spaces, so a sound archive gives zero rows and no error.
    EXPECT_EQ(readSpreadsheet(path).rowCount(), 0);
}

TEST(HostileWorkbook, TextsAndCellsPastTheirLimitsAreRefused) {
    QTemporaryDir dir;
    // One character past the limit, the shortest text that must be refused. The expected message
    // spells the figure out, so a changed limit needs both updated.
    const QByteArray longText(qsizetype(SpreadsheetLimits::maxTextCharacters) + 1, 'a');
    expectRefused(writePackage(dir, "texto.xlsx",
                               {{"xl/sharedStrings.xml", "<sst><si><t>" + longText + "</t></si></sst>"},
                                {"xl/worksheets/sheet1.xml", sheet("<row><c t=\"s\"><v>0</v></c></row>")}}),
                  "tem mais de 16.777.216 caracteres de texto");
    // Inline texts draw on the same budget: two halves are one too many.
    const QByteArray half(qsizetype(SpreadsheetLimits::maxTextCharacters / 2) + 1, 'b');
    expectRefused(writePackage(dir, "metades.xlsx",
                               {{"xl/worksheets/sheet1.xml", sheet("<row><c t=\"inlineStr\"><is><t>" + half +
                                                                   "</t></is></c><c t=\"inlineStr\"><is><t>" +
                                                                   half + "</t></is></c></row>")}}),
                  "tem mais de 16.777.216 caracteres de texto");

    QByteArray rows;
    const QByteArray row = "<row>" + QByteArray("<c><v>1</v></c>").repeated(10'000) + "</row>";
    // 200 rows of 10,000 cells reach exactly 2,000,000, and the extra row appended below brings
    // the one cell too many. A row stays under the 16,384 columns, and at 15 bytes a cell the part
    // stays under the size limit, so only the cell count can cause the refusal.
    rows = row.repeated(int(SpreadsheetLimits::maxCells / 10'000));
    expectRefused(writePackage(dir, "celulas.xlsx",
                               {{"xl/worksheets/sheet1.xml", sheet(rows + "<row><c><v>1</v></c></row>")}}),
                  "tem mais de 2.000.000 células preenchidas");
    rows.clear();
}

// A genuine sheet of 100,000 workers reads whole.
TEST(HostileWorkbook, HundredThousandRowsStillRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("grande.xlsx");
    lxw_workbook_options options = {};
    // In this mode libxlsxwriter writes rows out as it goes, so the cells must be added in
    // ascending row order, as the loop does.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Dados");
    worksheet_write_string(ws, 0, 0, "Matrícula", nullptr);
    worksheet_write_string(ws, 0, 1, "Nome", nullptr);
    worksheet_write_string(ws, 0, 2, "Valor", nullptr);
    for (lxw_row_t r = 1; r <= 100'000; ++r) {
        worksheet_write_number(ws, r, 0, r, nullptr);
        worksheet_write_string(ws, r, 1, "TRABALHADOR DA SILVA", nullptr);
        worksheet_write_number(ws, r, 2, 1234.56, nullptr);
    }
    // The file is complete only once closed, so the test stops here if that fails.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    const Spreadsheet s = readSpreadsheet(path);
    EXPECT_EQ(s.rowCount(), 100'001);
    // Three columns times 100,001 rows, header included.
    EXPECT_EQ(s.cells().size(), 300'003);
    EXPECT_EQ(s.text(100'000, 0), QStringLiteral("100000"));
    EXPECT_EQ(s.text(100'000, 1), QStringLiteral("TRABALHADOR DA SILVA"));
    // A cell from the middle: the stored double must give exactly the amount that the text with a
    // decimal comma gives.
    EXPECT_EQ(cellAmount(s.cell(54'321, 2)), Money::parse(u"1234,56"));
}

} // namespace

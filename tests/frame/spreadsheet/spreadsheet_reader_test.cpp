#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_set>

namespace {

// A workbook written by libxlsxwriter: shared strings by default, inline strings in constant-memory mode.
QString writeWorkbook(const QTemporaryDir& dir, const char* name, bool inlineStrings,
                      const std::function<void(lxw_workbook*, lxw_worksheet*)>& fill) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    lxw_workbook_options options = {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = nullptr;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Dados");
    fill(wb, ws);
    EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
    return path;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString errorOf(const QString& path) {
    try {
        readSpreadsheet(path);
    } catch (const SpreadsheetError& e) {
        return e.message();
    }
    return QStringLiteral("<sem erro>");
}

// The blocks libxml2 allocates while an instance lives and has not freed yet; the functions it used before
// come back with the destructor.
class XmlBlocksInUse {
public:
    XmlBlocksInUse() {
        xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
        xmlMemSetup(release, allocate, reallocate, duplicate);
    }
    ~XmlBlocksInUse() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }
    static std::size_t count() { return live().size(); }

private:
    static std::unordered_set<void*>& live() {
        static std::unordered_set<void*> blocks;
        return blocks;
    }
    static void* allocate(std::size_t size) {
        void* p = std::malloc(size);
        if (p) live().insert(p);
        return p;
    }
    // A block libxml2 had before the count began is not counted when it grows either.
    static void* reallocate(void* old, std::size_t size) {
        const bool counted = !old || live().erase(old) > 0;
        void* p = std::realloc(old, size);
        if (p && counted) live().insert(p);
        return p;
    }
    static void release(void* p) {
        live().erase(p);
        std::free(p);
    }
    static char* duplicate(const char* text) {
        char* p = static_cast<char*>(allocate(std::strlen(text) + 1));
        if (p) std::strcpy(p, text);
        return p;
    }
    xmlFreeFunc free_ = nullptr;
    xmlMallocFunc malloc_ = nullptr;
    xmlReallocFunc realloc_ = nullptr;
    xmlStrdupFunc strdup_ = nullptr;
};

// The same sheet through both kinds of strings: a header, a worker's row with a gap, an amount typed as
// text, a second sheet that must not be read.
class SpreadsheetStrings : public ::testing::TestWithParam<bool> {};

TEST_P(SpreadsheetStrings, FirstSheetIsReadAsTextsNumbersAndGaps) {
    QTemporaryDir dir;
    const QString path = writeWorkbook(dir, "valores.xlsx", GetParam(), [](lxw_workbook* wb, lxw_worksheet* ws) {
        worksheet_write_string(ws, 0, 0, "Matrícula", nullptr);
        worksheet_write_string(ws, 0, 1, "Nome", nullptr);
        worksheet_write_string(ws, 0, 3, "Valor", nullptr);
        worksheet_write_number(ws, 1, 0, 42, nullptr);
        worksheet_write_string(ws, 1, 1, "JOSÉ DA CONCEIÇÃO", nullptr);
        // column 2 left empty; a formatted blank is no value either
        lxw_format* bold = workbook_add_format(wb);
        format_set_bold(bold);
        worksheet_write_blank(ws, 1, 2, bold);
        worksheet_write_number(ws, 1, 3, 1234.5, nullptr);
        worksheet_write_string(ws, 2, 3, "1.234,50", nullptr);
        worksheet_write_number(ws, 3, 3, 0.1, nullptr);
        lxw_worksheet* other = workbook_add_worksheet(wb, "Outra");
        worksheet_write_string(other, 9, 9, "não lida", nullptr);
    });

    const Spreadsheet s = readSpreadsheet(path);
    EXPECT_EQ(s.rowCount(), 4);
    EXPECT_EQ(s.columnCount(), 4);
    EXPECT_EQ(s.cells().size(), 8);

    EXPECT_EQ(s.text(0, 0), QString::fromUtf8("Matrícula"));
    EXPECT_FALSE(s.cell(0, 0)->isNumber());
    EXPECT_EQ(s.text(1, 1), QString::fromUtf8("JOSÉ DA CONCEIÇÃO"));
    EXPECT_EQ(s.cell(0, 2), nullptr);
    EXPECT_EQ(s.cell(1, 2), nullptr);
    EXPECT_EQ(s.text(1, 2), QString());
    EXPECT_EQ(s.cell(9, 9), nullptr);

    ASSERT_NE(s.cell(1, 0), nullptr);
    EXPECT_TRUE(s.cell(1, 0)->isNumber());
    EXPECT_EQ(s.cell(1, 0)->number, 42.0);
    EXPECT_EQ(s.text(1, 0), QStringLiteral("42"));

    // The amounts: a number exactly as written, a text left as the user typed it, both read as amounts.
    EXPECT_TRUE(s.cell(1, 3)->isNumber());
    EXPECT_EQ(s.cell(1, 3)->number, 1234.5);
    const SpreadsheetCell* typed = s.cell(2, 3);
    ASSERT_NE(typed, nullptr);
    EXPECT_FALSE(typed->isNumber());
    EXPECT_EQ(typed->text, QStringLiteral("1.234,50"));
    EXPECT_EQ(typed->number, 0.0);
    EXPECT_EQ(cellAmount(s.cell(1, 3)), Money::parse(u"1234,50"));
    EXPECT_EQ(cellAmount(typed), Money::parse(u"1234,50"));
    EXPECT_EQ(cellAmount(s.cell(3, 3)), Money::parse(u"0,1"));
    EXPECT_EQ(cellAmount(s.cell(0, 1)), std::nullopt); // "Nome" is no amount
    EXPECT_EQ(cellAmount(s.cell(1, 2)), std::nullopt); // empty
}

INSTANTIATE_TEST_SUITE_P(SharedAndInline, SpreadsheetStrings, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InlineStrings" : "SharedStrings"; });

TEST(SpreadsheetReader, EmptySheetHasNoRowsAndFormulasGiveTheirValues) {
    QTemporaryDir dir;
    const QString empty = writeWorkbook(dir, "vazia.xlsx", false, [](lxw_workbook*, lxw_worksheet*) {});
    const Spreadsheet none = readSpreadsheet(empty);
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_EQ(none.columnCount(), 0);
    EXPECT_TRUE(none.cells().isEmpty());

    const QString formulas = writeWorkbook(dir, "formulas.xlsx", false, [](lxw_workbook*, lxw_worksheet* ws) {
        worksheet_write_formula_num(ws, 4, 27, "=2*3", nullptr, 6);
        worksheet_write_boolean(ws, 5, 0, 1, nullptr);
    });
    const Spreadsheet s = readSpreadsheet(formulas);
    EXPECT_EQ(s.rowCount(), 6);
    EXPECT_EQ(s.columnCount(), 28); // AB
    ASSERT_NE(s.cell(4, 27), nullptr);
    EXPECT_EQ(s.cell(4, 27)->number, 6.0);
    EXPECT_EQ(s.cell(5, 0)->number, 1.0);
}

// A workbook read, or refused halfway through a part, leaves none of the XML parser's memory behind:
// the empty document node its default start of document makes was lost once per part.
TEST(SpreadsheetReader, ReadingOrRefusingAWorkbookKeepsNoParserMemory) {
    QTemporaryDir dir;
    const QString good = writeWorkbook(dir, "boa.xlsx", false, [](lxw_workbook*, lxw_worksheet* ws) {
        worksheet_write_string(ws, 0, 0, "Nome", nullptr);
        worksheet_write_number(ws, 1, 0, 42, nullptr);
    });
    readSpreadsheet(good); // whatever libxml2 sets up once for the process is set up here
    XmlBlocksInUse blocks;
    EXPECT_EQ(readSpreadsheet(good).rowCount(), 2);
    EXPECT_EQ(XmlBlocksInUse::count(), 0u);

    QByteArray bytes;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // The same package with its first sheet cut short: a part that is no XML, refused mid-parse.
    const QString cut = dir.filePath("cortada.xlsx");
    {
        zip_t* z = nullptr;
        writeBytes(cut, bytes);
        int error = 0;
        z = zip_open(QFile::encodeName(cut).constData(), 0, &error);
        ASSERT_NE(z, nullptr);
        static const char half[] = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                   "<sheetData><row r=\"1\"><c r=\"A1\"";
        zip_source_t* src = zip_source_buffer(z, half, sizeof half - 1, 0);
        ASSERT_GE(zip_file_add(z, "xl/worksheets/sheet1.xml", src, ZIP_FL_OVERWRITE), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    EXPECT_TRUE(errorOf(cut).contains(QStringLiteral("não é um XML válido"))) << errorOf(cut).toStdString();
    xmlResetLastError(); // the copy of the last error libxml2 keeps for the thread until the next one
    EXPECT_EQ(XmlBlocksInUse::count(), 0u);
}

TEST(SpreadsheetReader, FileThatIsNoWorkbookIsAClearError) {
    QTemporaryDir dir;
    const QString good = writeWorkbook(dir, "boa.xlsx", false, [](lxw_workbook*, lxw_worksheet* ws) {
        worksheet_write_string(ws, 0, 0, "x", nullptr);
    });
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"texto.xlsx", "Matricula;Valor\n1;10,00\n", "não é uma planilha do Excel (.xlsx ou .xls)"},
        {"cortada.xlsx", whole.left(whole.size() / 2), "o arquivo está danificado"},
        {"falsa.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'),
         "o arquivo .xls está danificado ou não é suportado"},
        {"vazia.xlsx", QByteArray(), "não é uma planilha do Excel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        writeBytes(path, c.bytes);
        const QString message = errorOf(path);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8("Não foi possível ler a planilha %1: ").arg(path)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
    const QString missing = dir.filePath("nao_existe.xlsx");
    EXPECT_EQ(errorOf(missing), QString::fromUtf8("Não foi possível ler a planilha %1: o arquivo não existe.").arg(missing));
}

// Damaged workbooks never bring the reader down: bytes of a good workbook changed at random places (a
// fixed seed, so a failure repeats) give a sheet or a SpreadsheetError, nothing else.
TEST(SpreadsheetReader, DamagedBytesGiveASheetOrAnErrorNeverACrash) {
    QTemporaryDir dir;
    const QString good = writeWorkbook(dir, "boa.xlsx", false, [](lxw_workbook*, lxw_worksheet* ws) {
        for (int r = 0; r < 20; ++r) {
            worksheet_write_string(ws, r, 0, "Trabalhador", nullptr);
            worksheet_write_number(ws, r, 1, r * 10.25, nullptr);
        }
    });
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    quint32 seed = 20261218;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const QString path = dir.filePath("danificada.xlsx");
    int errors = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = whole;
        const int changes = 1 + int(next() % 8);
        for (int i = 0; i < changes; ++i)
            bytes[qsizetype(next() % quint32(bytes.size()))] = char(next() >> 24);
        writeBytes(path, bytes);
        try {
            readSpreadsheet(path);
        } catch (const SpreadsheetError&) {
            ++errors;
        }
    }
    EXPECT_GT(errors, 0); // the damage was seen, at least now and then
}

} // namespace

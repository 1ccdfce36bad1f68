/*
 * Checks that writeWorkbook either replaces the target file whole or leaves it untouched. One
 * workbook is written and its bytes kept. Then two writes are made to fail, one on a full disk and
 * one through an exception from the filling code, and the bytes are compared after each.
 */
#include "frame/spreadsheet/workbook_writer.h"

#include "frame/core/file_output.h"
#include "frame/spreadsheet/spreadsheet_reader.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <stdexcept>

namespace {

// A file that cannot be opened gives an empty array, so the first ASSERT below also catches a
// workbook that was not written.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fillRows(lxw_workbook* book, int rows, const char* text) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < rows; ++r)
        worksheet_write_string(sheet, lxw_row_t(r), 0, text, nullptr);
}

// Whatever stops a workbook (a full disk while libxlsxwriter writes it, the filling code throwing) leaves
// the file already there as it was and nothing beside it.
TEST(WorkbookWriter, AFailureKeepsTheOldFileAndLeavesNothingElse) {
    QTemporaryDir folder;
    const QString target = folder.filePath("planilha.xlsx");
    writeWorkbook(target, [](lxw_workbook* book) { fillRows(book, 1, "anterior"); });
    const QByteArray old = bytesOf(target);
    ASSERT_FALSE(old.isEmpty());

    // Stays empty if nothing is thrown, so the check of its beginning also fails when the write
    // goes through.
    QString message;
    {
        FullDisk full(4096);
        try {
            writeWorkbook(target, [](lxw_workbook* book) { fillRows(book, 5000, "linha nova e longa"); });
        } catch (const FileOutputError& e) {
            message = e.message();
        }
    }
    EXPECT_TRUE(message.startsWith("Não foi possível gravar a planilha: falta espaço")) << message.toStdString();
    EXPECT_EQ(bytesOf(target), old);

    EXPECT_THROW(writeWorkbook(target,
                               [](lxw_workbook* book) {
                                   fillRows(book, 3, "nova");
                                   throw std::runtime_error("interrompida");
                               }),
                 std::runtime_error);
    EXPECT_EQ(bytesOf(target), old);
    // Hidden and system files are listed too, or a leftover under a dotted name would go
    // unnoticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"planilha.xlsx"});

    // And a workbook that is written replaces it whole.
    writeWorkbook(target, [](lxw_workbook* book) { fillRows(book, 3, "nova"); });
    // Row 2 exists only in the new workbook, as the old one had a single row.
    EXPECT_EQ(readSpreadsheet(target).text(2, 0), "nova");
}

} // namespace

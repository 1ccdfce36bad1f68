/*
 * Builds a workbook as a draft on disk, because libxlsxwriter writes to a file, then reads it back
 * into memory. The caller's callback only fills the open workbook; creating, closing and freeing
 * it stay here.
 */
#include "frame/spreadsheet/workbook_writer.h"

#include "frame/data/money.h"

#include "frame/core/file_output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {
[[noreturn]] void failed(const QString& reason) {
    throw FileOutputError(QString::fromUtf8("Não foi possível gravar a planilha: %1").arg(reason));
}
} // namespace

QByteArray workbookBytes(const std::function<void(lxw_workbook*)>& fill) {
    QTemporaryDir folder;
    if (!folder.isValid())
        failed(QString::fromUtf8("não foi possível criar a pasta temporária em %1")
                   .arg(QDir::toNativeSeparators(QDir::tempPath())));
    const QString draft = folder.filePath("planilha.xlsx");
    lxw_workbook_options options = {};
    // Named so that the bytes outlive the raw pointer kept in options.
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    options.tmpdir = const_cast<char*>(tmpdir.constData()); // libxlsxwriter's own scratch files go there too
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(draft).constData(), &options);
    if (!book) failed(QString::fromUtf8("a biblioteca de planilhas não iniciou"));
    try {
        fill(book);
    } catch (...) {
        // Frees the workbook without assembling the file; workbook_close would write out a
        // half-filled one.
        lxw_workbook_free(book);
        throw;
    }
    // Writes the file and frees book even on error, so book must not be used afterwards.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        failed(QString::fromUtf8("falta espaço ou permissão de gravação na pasta temporária %1 (%2)")
                   .arg(QDir::toNativeSeparators(QDir::tempPath()), QString::fromUtf8(lxw_strerror(closed))));
    // Declared after folder, so it is closed before the folder and draft are deleted.
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly)) failed(written.errorString());
    return written.readAll();
}

void writeWorkbook(const QString& path, const std::function<void(lxw_workbook*)>& fill) {
    // The bytes are complete before path is touched.
    writeFileAtomically(path, workbookBytes(fill));
}

double numerodacelula(const Money& valor) {
    // Dividing as doubles keeps the fraction.
    return double(valor.units()) / double(Money::kUnit);
}

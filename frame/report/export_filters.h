#pragma once
#include "frame/mail/self_printing_file.h"
#include "frame/report/report_document.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class FileOutput;

// The save formats of the preview. Each filter turns pages into the bytes of a file; the files are
// written under a temporary name and renamed when complete.
class ExportFilter {
public:
    virtual ~ExportFilter() = default;
    virtual QString displayName() const = 0;
    virtual QString extension() const = 0; // with its dot: ".pdf"
    virtual QString defaultFileName() const { return {}; }
    virtual bool available() const { return true; }
    // Pages first..last, 1-based and inclusive (0 for all).
    virtual QByteArray write(const ReportDocument& document, int first = 0, int last = 0) const = 0;
    // The same pages into a file being written; the formats that can write as they go (PDF, page by page)
    // do so instead of holding the whole file. Throws FileOutputError, ReportExportError.
    virtual void writeTo(FileOutput& output, const ReportDocument& document, int first = 0, int last = 0) const;
};

class ReportExportError : public std::runtime_error {
public:
    explicit ReportExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Every filter, in the order the save dialog offers them, the unavailable ones included.
const std::vector<std::unique_ptr<ExportFilter>>& exportFilters();
// The available filter for an extension (".pdf", "pdf" or "RELATORIO.PDF"); null when there is none.
const ExportFilter* findExportFilter(const QString& extensionOrPath);
// Writes the document through the filter of the path's extension (or the given filter) into path. Nothing
// is left out unsaid: a document the format cannot hold whole (a text longer than a spreadsheet cell
// takes) is refused with the reason, and a file that cannot be written (a full disk) leaves the old one
// as it was; either way nothing is written and the error says why.
void exportReport(const ReportDocument& document, const QString& path, const ExportFilter* filter = nullptr,
                  int first = 0, int last = 0); // throws ReportExportError
// The most characters a spreadsheet cell holds.
inline constexpr int spreadsheetTextLimit = 32767;

// "Documento PDF (*.pdf);;..." for the available filters.
QString exportFileDialogFilters();


// Dot-matrix text: pages laid on a character grid (condensed pitch, 6 lines an inch, or 8 when the
// document says so). A page whose texts carry a pitch (DrawOp::pitch: a sheet laid for the printer) prints
// each text in its own pitch (10, 12 or 17 characters an inch, expanded when asked) from where it was
// laid, on the printer line of its top.
enum class DotMatrixFamily { EpsonFx, EpsonEscP2 };
QByteArray dotMatrixText(const ReportDocument& document, DotMatrixFamily family, int first = 0, int last = 0);

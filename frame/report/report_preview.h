#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/export_filters.h"
#include "frame/report/report_document.h"

#include <functional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QComboBox;

// The preview's send command: the program installs the mailing dialog here; it gets the previewed pages
// (to export in the format the user picks, through exportReport) and the report's title.
using ReportSendHandler = std::function<void(const ReportDocument& document, const QString& title)>;
void setReportSendHandler(ReportSendHandler handler);
const ReportSendHandler& reportSendHandler();

// "  CONSULTA IMPRESSÃO": pages of a report with print, save, send, zoom, page navigation, text search
// and close.
class ReportPreview : public ModalForm {
    Q_OBJECT
public:
    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr);

    const ReportDocument& document() const { return document_; }
    int currentPage() const { return page_ + 1; } // 1-based
    int pageCount() const { return document_.pageCount(); }
    qreal zoom() const { return zoom_; }

    void goToPage(int page); // 1-based, clamped
    void setZoom(qreal zoom);
    void fitWidth();
    // Next occurrence of the text (case and accents as typed, case ignored) after the last one found;
    // goes to its page and marks it. False when there is none further on.
    bool find(const QString& text);
    QRectF foundRect() const { return found_; }

    void saveTo(const QString& path, const ExportFilter* filter = nullptr) const; // throws ReportExportError
    void save();  // asks for the file name and format
    void print(); // printer dialog
    void send();  // the send handler, when the program installed one

private:
    void refresh();
    ReportDocument document_;
    int page_ = 0;
    qreal zoom_ = 1.0;
    int foundPage_ = -1;
    int foundOp_ = -1;
    QRectF found_;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageImage_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* searchText_ = nullptr;
};

// Lays the report out and shows its preview modally.
int previewReport(ReportLayout& layout, QWidget* parent = nullptr);
// Shows the preview of a document already laid out, modally; the preview takes the document.
int previewDocument(ReportDocument& document, QWidget* parent = nullptr);

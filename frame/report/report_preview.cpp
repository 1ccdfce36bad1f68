/*
 * Shows a laid-out report one page at a time in a modal window, with search, print, save and send.
 * The buttons, shortcuts and page box change the page, zoom or search hit and then go through
 * refresh(), which paints the current page afresh and brings the page box into step. Pages are
 * counted from 0 in page_ and foundPage_ but from 1 in the public calls and the page box. The send
 * handler is shared by the whole process, and each preview looks at it once for its button and
 * again on sending.
 */
#include "frame/report/report_preview.h"

#include "frame/core/current_values.h"
#include "frame/report/report_renderer.h"
#include "frame/services/messages.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The handler lives inside the function, so it is built on first use and can be installed at any
// point of the program's start.
ReportSendHandler& sendHandler() {
    static ReportSendHandler handler;
    return handler;
}
} // namespace

void setReportSendHandler(ReportSendHandler handler) {
    sendHandler() = std::move(handler);
}
const ReportSendHandler& reportSendHandler() {
    return sendHandler();
}

// Enter in the search text finds it; the arrows are the page's.
ReportPreview::ReportPreview(ReportDocument document, QWidget* parent)
    : ModalForm("ReportPreview", "  CONSULTA IMPRESSÃO", parent, Keys::Own), document_(std::move(document)) {
    setModal(true);
    resize(900, 700);

    auto* bar = new QHBoxLayout;
    const auto button = [&](const QString& text, const QString& tip, auto slot) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("|<", "Primeira página", [this] { goToPage(1); });
    button("<", "Página anterior", [this] { goToPage(currentPage() - 1); });
    pageBox_ = new QSpinBox(this);
    // An empty document still gets the range 1 to 1, as a spin box needs a valid one.
    pageBox_->setRange(1, std::max(1, pageCount()));
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int p) {
        if (p != currentPage()) goToPage(p);
    });
    bar->addWidget(pageBox_);
    pageTotal_ = new QLabel(QString("de %1").arg(pageCount()), this);
    bar->addWidget(pageTotal_);
    button(">", "Próxima página", [this] { goToPage(currentPage() + 1); });
    button(">|", "Última página", [this] { goToPage(pageCount()); });
    bar->addSpacing(12);
    zoomBox_ = new QComboBox(this);
    // Each item carries its factor as data, 125 giving 1.25; the 0.0 of the page-width item is no
    // factor but the mark that sends the choice to fitWidth().
    for (int z : {50, 75, 100, 125, 150, 200})
        zoomBox_->addItem(QString("%1%").arg(z), z / 100.0);
    zoomBox_->addItem("Largura da página", 0.0);
    // Index 2 is 100%, which agrees with the initial zoom_ of 1.0. The signal used below is
    // activated, which comes from the user's choice and not from setting the index in code.
    zoomBox_->setCurrentIndex(2);
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
        const qreal z = zoomBox_->itemData(i).toReal();
        if (z > 0)
            setZoom(z);
        else
            fitWidth();
    });
    bar->addWidget(zoomBox_);
    bar->addSpacing(12);
    searchText_ = new QLineEdit(this);
    searchText_->setPlaceholderText("Localizar texto");
    connect(searchText_, &QLineEdit::returnPressed, this, [this] {
        if (!find(searchText_->text())) mensagem(atual().titulosistema, "Texto não encontrado");
    });
    bar->addWidget(searchText_);
    button("Localizar", "Localizar o texto (F3 repete)", [this] {
        if (!find(searchText_->text())) mensagem(atual().titulosistema, "Texto não encontrado");
    });
    bar->addStretch();
    button("Imprimir", "Imprimir", [this] { print(); });
    button("Salvar", "Salvar em arquivo", [this] { save(); });
    // The button's state is settled here: a handler installed while this preview is open does not
    // enable it.
    button("Enviar", "Enviar por e-mail", [this] { send(); })->setEnabled(bool(reportSendHandler()));
    button("Fechar", "Fechar", [this] { reject(); });

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    // Created without a parent because setWidget() hands it to the scroll area, which then deletes
    // it.
    pageImage_ = new QLabel;
    scroll_->setWidget(pageImage_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // F3 drops the result of find(), so running out of matches shows no message, unlike Enter and
    // the button.
    connect(f3, &QShortcut::activated, this, [this] { find(searchText_->text()); });
    auto* pgDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pgDown, &QShortcut::activated, this, [this] { goToPage(currentPage() + 1); });
    auto* pgUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(pgUp, &QShortcut::activated, this, [this] { goToPage(currentPage() - 1); });
    // Must come last: it uses the page label and the page box created above.
    refresh();
}

void ReportPreview::goToPage(int page) {
    // Clamps in 1-based numbers, then stores 0-based: with 3 pages, 9 gives page_ 2 and 0 gives
    // page_ 0. The inner max keeps the bounds in order when there are no pages. The search
    // position is left alone, so the next find() still goes on from the last hit.
    page_ = std::clamp(page, 1, std::max(1, pageCount())) - 1;
    refresh();
}

void ReportPreview::setZoom(qreal zoom) {
    zoom_ = std::clamp(zoom, 0.1, 5.0);
    refresh();
}

void ReportPreview::fitWidth() {
    // Keeps 20 pixels of the viewport free: 1020 wide with a page of 800 gives 1000 / 800 = 1.25.
    // A viewport too narrow for that falls back to 1.0, and setZoom() still clamps the result.
    const int available = scroll_->viewport()->width() - 20;
    setZoom(available > 0 ? available / document_.pageWidth : 1.0);
}

bool ReportPreview::find(const QString& text) {
    if (text.isEmpty() || pageCount() == 0) return false;
    // With no earlier hit the search starts at the first operation of the page shown. After a hit
    // at operation 5 of a page it resumes there at operation 6, and later pages start at 0.
    // Several matches inside one operation therefore count as one, and a text split between two
    // operations is not found.
    int startPage = foundPage_ < 0 ? page_ : foundPage_;
    int startOp = foundPage_ < 0 ? 0 : foundOp_ + 1;
    for (int p = startPage; p < pageCount(); ++p) {
        const auto& ops = document_.pages[size_t(p)].ops;
        for (int i = (p == startPage ? startOp : 0); i < int(ops.size()); ++i) {
            const DrawOp& op = ops[size_t(i)];
            if (op.kind == DrawOp::Text && document_.textOf(op, p).contains(text, Qt::CaseInsensitive)) {
                foundPage_ = p;
                foundOp_ = i;
                found_ = op.rect;
                page_ = p;
                refresh();
                // The hit is in page pixels and the label in zoomed ones: a centre at (400, 1000)
                // with zoom 1.5 is shown at (600, 1500). refresh() has to run first, as it gives
                // the label its size for the new page.
                scroll_->ensureVisible(int(found_.center().x() * zoom_), int(found_.center().y() * zoom_));
                return true;
            }
        }
    }
    // Forgetting the hit removes its mark and lets the next search begin again at the top of the
    // page on screen, not of the document.
    foundPage_ = -1;
    foundOp_ = -1;
    found_ = QRectF();
    refresh();
    return false;
}

void ReportPreview::refresh() {
    if (pageCount() == 0) {
        pageImage_->setText("Nenhuma página");
        return;
    }
    QImage image = reportPageImage(document_, page_, zoom_);
    if (foundPage_ == page_ && found_.isValid()) {
        QPainter p(&image);
        // Scaling the painter lets the mark use the hit's page coordinates; its colour is
        // translucent so the text shows through.
        p.scale(zoom_, zoom_);
        p.fillRect(found_, QColor(255, 255, 0, 90));
    }
    pageImage_->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label must take the image's
    // size itself for the scroll bars to cover the page.
    pageImage_->resize(image.size());
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(currentPage());
}

void ReportPreview::saveTo(const QString& path, const ExportFilter* filter) const {
    exportReport(document_, path, filter);
}

void ReportPreview::save() {
    QString selected;
    QString name = document_.title;
    const QString path = QFileDialog::getSaveFileName(
        this, "Salvar relatório", QDir::current().filePath(name), exportFileDialogFilters(), &selected);
    if (path.isEmpty()) return;
    const ExportFilter* filter = nullptr;
    // The dialog returns the filter as text, so it is matched by the start of its display name; if
    // several match, the last one stays.
    for (const auto& f : exportFilters())
        if (f->available() && selected.startsWith(f->displayName())) filter = f.get();
    QString target = path;
    // With a filter whose extension is ".pdf", "vendas" becomes "vendas.pdf". A name that already
    // ends in another known extension is kept, and exportReport() receives it with a null filter.
    if (filter && !target.endsWith(filter->extension(), Qt::CaseInsensitive)) {
        if (!findExportFilter(target))
            target += filter->extension();
        else
            filter = nullptr; // the typed extension wins
    }
    try {
        saveTo(target, filter);
    } catch (const ReportExportError& e) {
        mensagem(atual().titulosistema, e.message());
    }
}

void ReportPreview::print() {
    if (pageCount() == 0) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document_.title);
    // Makes the painter's viewport the whole sheet, which printReport() relies on to map the page
    // onto the paper.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    dialog.setFromTo(1, pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog's page numbers count only when a range was chosen; otherwise 0 and 0 ask
    // printReport() for all pages.
    const bool range = printer.printRange() == QPrinter::PageRange;
    try {
        printReport(document_, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
    } catch (const std::exception& e) {
        mensagem(atual().titulosistema, QString::fromUtf8(e.what()));
    }
}

void ReportPreview::send() {
    if (const auto& handler = reportSendHandler()) handler(document_, document_.title);
}

int previewReport(ReportLayout& layout, QWidget* parent) {
    ReportPreview preview(renderReport(layout), parent);
    return preview.exec();
}

int previewDocument(ReportDocument& document, QWidget* parent) {
    // Moves the pages out of the caller's document, which must not be counted on to hold them
    // afterwards.
    ReportPreview preview(std::move(document), parent);
    return preview.exec();
}

/*
 * Turns a laid-out report into the bytes of several export formats and writes them to a file.
 * exportReport takes the filter it is given or finds one by the path's extension, opens the
 * output, lets the filter write to it and commits last. The rich text, spreadsheet and grid
 * exports first gather a page's texts into lines with textLines, while the web page puts each
 * drawing operation at its own coordinates. dotMatrixText chooses page by page between
 * characterPage, for pages with texts that carry a pitch, and a grid of condensed characters.
 */
#include "frame/report/export_filters.h"

#include "frame/core/file_output.h"
#include "frame/report/report_renderer.h"
#include "frame/report/report_values.h"
#include "frame/spreadsheet/workbook_writer.h"
#include "frame/text/rtf_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>
#include <set>

namespace {

// Takes page numbers counted from 1 and returns inclusive indexes counted from 0. Zero or less
// means the first or the last page: with 10 pages, (0, 0) gives {0, 9} and (3, 99) gives {2, 9}.
// An empty report gives {0, -1} and a first page past the end gives first > last, so the callers'
// loops do not run.
std::pair<int, int> pageRange(const ReportDocument& d, int first, int last) {
    if (first <= 0) first = 1;
    if (last <= 0 || last > d.pageCount()) last = d.pageCount();
    return {first - 1, last - 1};
}

// The texts of a page in lines: texts whose tops are within a few pixels share a line.
struct TextLine {
    qreal top = 0;
    qreal height = 0;
    // Pointers into the page's own ops: the page must outlive the line and its ops must not change
    // meanwhile.
    std::vector<const DrawOp*> ops;
};

std::vector<TextLine> textLines(const RenderedPage& page) {
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Text) texts.push_back(&op);
    // The sorts are stable, so texts at the same place keep the order in which they were drawn.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const DrawOp* a, const DrawOp* b) { return a->rect.top() < b->rect.top(); });
    std::vector<TextLine> lines;
    for (const DrawOp* op : texts) {
        // The distance is measured from the first text of the line, not from the previous one, so
        // a line cannot creep downwards: tops 100 and 102 share a line and 104 starts another.
        if (lines.empty() || op->rect.top() - lines.back().top > 3) lines.push_back({op->rect.top(), 0, {}});
        lines.back().ops.push_back(op);
        lines.back().height = std::max(lines.back().height, op->rect.height());
    }
    for (TextLine& l : lines)
        std::stable_sort(l.ops.begin(), l.ops.end(),
                         [](const DrawOp* a, const DrawOp* b) { return a->rect.left() < b->rect.left(); });
    return lines;
}

// ---- rich text ------------------------------------------------------------------------------------
class RtfFilter : public ExportFilter {
public:
    QString displayName() const override { return "Formato RichText"; }
    QString extension() const override { return ".rtf"; }
    QByteArray write(const ReportDocument& d, int first, int last) const override {
        auto [from, to] = pageRange(d, first, last);
        // The leftmost text of the whole range becomes the margin, and the tab stops below are
        // counted from it. It starts at the page width, so a range without texts is recognised
        // afterwards and gets margin 0.
        qreal left = d.pageWidth;
        for (int p = from; p <= to; ++p)
            for (const DrawOp& op : d.pages[size_t(p)].ops)
                if (op.kind == DrawOp::Text) left = std::min(left, op.rect.left());
        if (left >= d.pageWidth) left = 0;
        // Pixels at 96 an inch to twips at 1440 an inch: 1440 / 96 = 15.
        const auto tw = [](qreal px) { return QByteArray::number(qRound(px * 15)); };
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n";
        out += "\\paperw" + tw(d.pageWidth) + "\\paperh" + tw(d.pageHeight) + "\\margl" + tw(left) +
               "\\margr" + tw(left) + "\\margt" + tw(20) + "\\margb" + tw(20) +
               (d.landscape ? "\\landscape" : "") + "\n";
        for (int p = from; p <= to; ++p) {
            qreal y = 0;
            for (const TextLine& line : textLines(d.pages[size_t(p)])) {
                // Blank space between the bottom of the previous line and the top of this one;
                // lines that overlap get 0, not a negative space. The negative \sl that follows
                // makes the line height exact instead of a minimum.
                const qreal gap = std::max<qreal>(0, line.top - y);
                out += "\\pard\\plain\\sb" + tw(gap) + "\\sl-" + tw(std::max<qreal>(line.height, 1));
                // Tab stops belong to the paragraph's settings and must come before its text, so
                // the two are collected apart and joined at the end of the line.
                QByteArray tabs, body;
                qreal lastStop = -1;
                for (const DrawOp* op : line.ops) {
                    qreal stop = op->rect.left() - left;
                    // Left empty for a left-aligned text, as a plain \tx is a left tab stop.
                    QByteArray kind;
                    if (op->alignment & Qt::AlignRight) {
                        stop = op->rect.right() - left;
                        kind = "\\tqr";
                    } else if (op->alignment & Qt::AlignHCenter) {
                        stop = op->rect.center().x() - left;
                        kind = "\\tqc";
                    }
                    // Each text goes to its place by a tab of its own. With left at 40, a text at
                    // 40 has stop 0 and needs none; a right-aligned one ending at 500 has stop
                    // 460, written as \tqr\tx6900. A text whose stop is not more than a pixel past
                    // the last one follows after a blank.
                    if (stop > lastStop + 1 && stop > 0) {
                        tabs += kind + "\\tx" + tw(stop);
                        body += "\\tab ";
                        lastStop = stop;
                    } else if (!body.isEmpty()) {
                        body += ' ';
                    }
                    // The \fs size is in half points: a pixel is 0.75 point, so 16 pixels give 24,
                    // that is 12 points. pixelSize() is -1 for a font set in points, which takes
                    // the other branch.
                    const int halfPoints = qRound(op->font.pixelSize() > 0 ? op->font.pixelSize() * 1.5
                                                                           : op->font.pointSizeF() * 2);
                    // The braces keep the size and the bold to this text, so nothing has to be
                    // switched off after it.
                    body += "{\\fs" + QByteArray::number(halfPoints) + (op->font.bold() ? "\\b " : " ") +
                            rtfEscaped(d.textOf(*op, p)) + "}";
                }
                // The blank ends the last control word, so that the text's first characters are
                // not read as part of it.
                out += tabs + ' ' + body + "\\par\n";
                y = line.top + line.height;
            }
            if (p < to) out += "\\page\n";
        }
        out += "}\n";
        return out;
    }
};

// ---- spreadsheet ----------------------------------------------------------------------------------
QString textTooLongForSpreadsheet(int page, const QString& text) {
    // simplified() turns line breaks and runs of blanks into single blanks, so the quoted start
    // stays on one line of the message.
    QString start = text.left(40).simplified();
    return QString("A planilha não comporta textos de mais de %1 caracteres, e o texto da página %2 que "
                   "começa por \"%3...\" tem %4. Nada foi gravado: salve o relatório em outro formato "
                   "(PDF, RichText ou Página da Web), que leva o texto inteiro.")
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(spreadsheetTextLimit))
        .arg(page)
        .arg(start)
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(text.size()));
}

class XlsxFilter : public ExportFilter {
public:
    QString displayName() const override { return "Planilha Excel"; }
    QString extension() const override { return ".xlsx"; }
    QString defaultFileName() const override { return "Folha de Pagamento"; }
    QByteArray write(const ReportDocument& d, int first, int last) const override {
        auto [from, to] = pageRange(d, first, last);
        // One spreadsheet column for each left edge that texts start at.
        std::set<int> edges;
        // Lefts are halved and rounded to form the key, so texts that start within about two
        // pixels share a column. The lookup when the cells are written must round in the same way,
        // or column.at() would throw.
        for (int p = from; p <= to; ++p)
            for (const TextLine& l : textLines(d.pages[size_t(p)]))
                for (const DrawOp* op : l.ops)
                    edges.insert(qRound(op->rect.left() / 2));
        // The set is in ascending order, so the columns are numbered from left to right: lefts 40
        // and 200 give keys 20 and 100 and columns 0 and 1.
        std::map<int, lxw_col_t> column;
        for (int e : edges)
            column.emplace(e, lxw_col_t(column.size()));

        // Declared outside the lambda because it carries the reason for a refusal out of
        // workbookBytes, whose result is then dropped.
        QString refusal;
        QByteArray bytes;
        try {
            bytes = workbookBytes([&](lxw_workbook* book) {
                const QByteArray sheetName = "Relatório";
                lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.constData());
                lxw_format* bold = workbook_add_format(book);
                format_set_bold(bold);
                std::map<std::pair<int, bool>, lxw_format*> numberFormats;
                const auto numberFormat = [&](int decimals, bool isBold) {
                    // A new map entry holds a null pointer, so each pair of decimals and bold gets
                    // its format once and later cells share it.
                    auto& f = numberFormats[{decimals, isBold}];
                    if (!f) {
                        f = workbook_add_format(book);
                        const QByteArray mask = decimals > 0 ? "#,##0." + QByteArray(decimals, '0') : "#,##0";
                        format_set_num_format(f, mask.constData());
                        if (isBold) format_set_bold(f);
                    }
                    return f;
                };
                // A cell the sheet cannot take ends the export with the reason: nothing is left out unsaid.
                lxw_row_t row = 0;
                // The row is not reset here, so the pages follow one another on a single sheet.
                for (int p = from; p <= to && refusal.isEmpty(); ++p) {
                    for (const TextLine& l : textLines(d.pages[size_t(p)])) {
                        for (const DrawOp* op : l.ops) {
                            const lxw_col_t col = column.at(qRound(op->rect.left() / 2));
                            const QString text = d.textOf(*op, p);
                            const auto amount = op->numeric ? reportAmount(op->rawValue) : std::nullopt;
                            lxw_error written = LXW_NO_ERROR;
                            // The number comes from the raw value and the formatted text only sets
                            // the decimals. A blank raw value is not written as a number; it falls
                            // to the text branch, which leaves the cell empty when the text is
                            // empty too.
                            if (amount && !op->rawValue.trimmed().isEmpty()) {
                                // Decimals are counted after the last comma: "1.234,50" has 8
                                // characters with the comma at index 5, so 8 - 5 - 1 = 2 and the
                                // mask is #,##0.00.
                                const qsizetype comma = text.lastIndexOf(',');
                                const int decimals = comma < 0 ? 0 : int(text.size() - comma - 1);
                                // The file format keeps numbers as doubles; 15 significant digits hold any
                                // amount.
                                written = worksheet_write_number(
                                    sheet, row, col, numerodacelula(*amount),
                                    numberFormat(std::clamp(decimals, 0, 4), op->font.bold()));
                            } else if (!text.isEmpty()) {
                                const QByteArray utf8 = text.toUtf8();
                                written = worksheet_write_string(sheet, row, col, utf8.constData(),
                                                                 op->font.bold() ? bold : nullptr);
                            }
                            if (written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                                refusal = textTooLongForSpreadsheet(p + 1, text);
                            else if (written != LXW_NO_ERROR)
                                refusal = "Não foi possível gerar a planilha: " +
                                          QString::fromUtf8(lxw_strerror(written));
                            // Leaves the text loop; the check after it leaves the line loop and
                            // the condition of the page loop ends the rest.
                            if (!refusal.isEmpty()) break;
                        }
                        if (!refusal.isEmpty()) break;
                        ++row;
                    }
                }
                for (const auto& [edge, col] : column) {
                    auto next = column.upper_bound(edge);
                    // The keys are half pixels, hence the doubling: from key 20 to key 100 there
                    // are 160 pixels, or 160 / 7 = 22.9 in the sheet's character units. The last
                    // column has no next edge to measure to and takes 120 pixels.
                    const double px = next == column.end() ? 120 : (next->first - edge) * 2.0;
                    worksheet_set_column(sheet, col, col, std::clamp(px / 7.0, 2.0, 60.0), nullptr);
                }
            });
        } catch (const FileOutputError& e) {
            // When a cell was refused, its message says more than the file error, so the error is
            // dropped here and the refusal is thrown below.
            if (refusal.isEmpty()) throw ReportExportError(e.message());
        }
        if (!refusal.isEmpty()) throw ReportExportError(refusal);
        return bytes;
    }
};

// ---- PDF --------------------------------------------------------------------------------------------
class PdfFilter : public ExportFilter {
public:
    QString displayName() const override { return "Documento PDF"; }
    QString extension() const override { return ".pdf"; }
    // A range keeps the page numbers of the whole report.
    QByteArray write(const ReportDocument& d, int first, int last) const override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The page numbers go on as they came, counted from 1, without pageRange.
        writeReportPdf(d, buffer, first, last);
        return bytes;
    }
    // Replaces the default writeTo so that the PDF goes straight to the output and is not first
    // built whole in memory.
    void writeTo(FileOutput& output, const ReportDocument& d, int first, int last) const override {
        FileOutputDevice device(output);
        writeReportPdf(d, device, first, last);
        // Asked once the PDF is written, so that a failed write raises an exception before
        // exportReport reaches commit().
        device.throwIfFailed();
    }
};

// ---- web page ---------------------------------------------------------------------------------------
class HtmlFilter : public ExportFilter {
public:
    QString displayName() const override { return "Página da Web"; }
    QString extension() const override { return ".htm"; }
    QString defaultFileName() const override { return "Folha de Pagamento"; }
    QByteArray write(const ReportDocument& d, int first, int last) const override {
        auto [from, to] = pageRange(d, first, last);
        // Rounds to one decimal, so 12.34 becomes "12.3". QString::number ignores the locale and
        // writes a point, as CSS requires.
        const auto n = [](qreal v) { return QString::number(qRound(v * 10) / 10.0); };
        // The page is positioned "relative" so that the absolute coordinates of its texts, lines
        // and images count from its own corner and not from that of the window.
        QString html = "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       d.title.toHtmlEscaped() + "</title>\n<style type=\"text/css\">\n" +
                       "body { background: #808080; margin: 0; }\n"
                       ".page { position: relative; background: #ffffff; margin: 8px auto; overflow: hidden; "
                       "page-break-after: always; width: " +
                       n(d.pageWidth) + "px; height: " + n(d.pageHeight) +
                       "px; }\n"
                       ".t { position: absolute; overflow: hidden; white-space: pre; margin: 0; }\n"
                       ".w { white-space: pre-wrap; }\n"
                       ".g { position: absolute; border: 0 solid #000000; }\n"
                       "@media print { body { background: #ffffff; } .page { margin: 0; } }\n"
                       "</style>\n</head>\n<body>\n";
        for (int p = from; p <= to; ++p) {
            html += QString("<div class=\"page\" id=\"p%1\">\n").arg(p + 1);
            for (const DrawOp& op : d.pages[size_t(p)].ops) {
                const QString box = "left: " + n(op.rect.left()) + "px; top: " + n(op.rect.top()) +
                                    "px; width: " + n(op.rect.width()) +
                                    "px; height: " + n(op.rect.height()) + "px;";
                switch (op.kind) {
                case DrawOp::Text: {
                    QString align = op.alignment & Qt::AlignRight     ? "right"
                                    : op.alignment & Qt::AlignHCenter ? "center"
                                                                      : "left";
                    // A line height equal to the box centres a single line vertically. On a
                    // wrapped text it would push every line a full box apart, so such a text stays
                    // at the top.
                    const bool middle = (op.alignment & Qt::AlignVCenter) && !op.wordWrap;
                    html += "<div class=\"t" + QString(op.wordWrap ? " w" : "") + "\" style=\"" + box +
                            " font-family: '" + op.font.family() + "'; font-size: " +
                            n(op.font.pixelSize() > 0 ? op.font.pixelSize() : op.font.pointSizeF() * 4 / 3) +
                            "px;" + (op.font.bold() ? " font-weight: bold;" : "") + " text-align: " + align +
                            ";" + (middle ? " line-height: " + n(op.rect.height()) + "px;" : "") +
                            (op.color != Qt::black ? " color: " + op.color.name() + ";" : "") + "\">" +
                            d.textOf(op, p).toHtmlEscaped() + "</div>\n";
                    break;
                }
                case DrawOp::Line: {
                    // normalized() accepts lines drawn from right to left or upwards. The line
                    // becomes an element without thickness that shows one border: from (10,50) to
                    // (110,50) it is 100 wide and 0 high, with a top border as wide as the pen.
                    const QRectF r = QRectF(op.line.p1(), op.line.p2()).normalized();
                    const bool horizontal = r.height() <= r.width();
                    html += "<div class=\"g\" style=\"left: " + n(r.left()) + "px; top: " + n(r.top()) +
                            "px; width: " + n(horizontal ? r.width() : 0) +
                            "px; height: " + n(horizontal ? 0 : r.height()) + "px; border-" +
                            (horizontal ? "top" : "left") + "-width: " + n(op.penWidth) + "px;\"></div>\n";
                    break;
                }
                case DrawOp::Box:
                    html += "<div class=\"g\" style=\"" + box + " border-width: " + n(op.penWidth) +
                            "px;\"></div>\n";
                    break;
                case DrawOp::Image: {
                    // Images are embedded as base64 PNG data, so the page remains a single file.
                    QByteArray png;
                    QBuffer b(&png);
                    b.open(QIODevice::WriteOnly);
                    op.image.save(&b, "PNG");
                    html += "<img class=\"g\" style=\"" + box + "\" alt=\"\" src=\"data:image/png;base64," +
                            QString::fromLatin1(png.toBase64()) + "\">\n";
                    break;
                }
                }
            }
            html += "</div>\n";
        }
        html += "</body>\n</html>\n";
        return html.toUtf8();
    }
};

// ---- dot matrix ---------------------------------------------------------------------------------------
class DotMatrixFilter : public ExportFilter {
public:
    DotMatrixFilter(DotMatrixFamily family, QString name, QString ext)
        : family_(family), name_(std::move(name)), ext_(std::move(ext)) {}
    QString displayName() const override { return name_; }
    QString extension() const override { return ext_; }
    QByteArray write(const ReportDocument& d, int first, int last) const override {
        return dotMatrixText(d, family_, first, last);
    }

private:
    DotMatrixFamily family_;
    QString name_, ext_;
};

// ---- self-printing ------------------------------------------------------------------------------------
class SelfPrintingFilter : public ExportFilter {
public:
    QString displayName() const override { return "Auto-imprimível"; }
    QString extension() const override { return ".exe"; }
    // Looked up at each call, so the format is offered only while the viewer can be found.
    bool available() const override { return !findReportViewer().isEmpty(); }
    // The page range is ignored: the file carries the page stream of the whole report behind the
    // viewer.
    QByteArray write(const ReportDocument& d, int, int) const override {
        QFile viewer(findReportViewer());
        if (!viewer.open(QIODevice::ReadOnly))
            throw ReportExportError("Visualizador \"Preview.exe\" não encontrado");
        return selfPrintingFile(viewer.readAll(), d.toPageStream());
    }
};

// Code page 850 for the accented letters of Portuguese (ESC/P2 printers select the table).
char cp850(QChar c) {
    static const std::map<char16_t, unsigned char> table = {
        {u'á', 0xA0}, {u'à', 0x85}, {u'â', 0x83}, {u'ã', 0xC6}, {u'é', 0x82}, {u'ê', 0x88}, {u'í', 0xA1},
        {u'ó', 0xA2}, {u'ô', 0x93}, {u'õ', 0xE4}, {u'ú', 0xA3}, {u'ü', 0x81}, {u'ç', 0x87}, {u'Á', 0xB5},
        {u'À', 0xB7}, {u'Â', 0xB6}, {u'Ã', 0xC7}, {u'É', 0x90}, {u'Ê', 0xD2}, {u'Í', 0xD6}, {u'Ó', 0xE0},
        {u'Ô', 0xE2}, {u'Õ', 0xE5}, {u'Ú', 0xE9}, {u'Ü', 0x9A}, {u'Ç', 0x80}, {u'º', 0xA7}, {u'ª', 0xA6}};
    // Exactly one byte leaves for each character, with '?' for those not in the table. The callers
    // count cells by the length of the text, so a longer replacement would shift what follows.
    if (c.unicode() < 128) return char(c.unicode());
    auto it = table.find(c.unicode());
    return it == table.end() ? '?' : char(it->second);
}

char plainAscii(QChar c) {
    if (c.unicode() < 128) return char(c.unicode());
    // The canonical decomposition splits an accented letter into its base and its marks: 'ã'
    // becomes 'a' and a tilde, and the 'a' is kept. The ordinals º and ª have no such
    // decomposition and are replaced by hand below.
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    if (!base.isEmpty() && base.at(0).unicode() < 128) return char(base.at(0).unicode());
    if (c == u'º') return 'o';
    if (c == u'ª') return 'a';
    return '?';
}

// A page laid for the printer (texts with a pitch): each text keeps its own pitch and width and starts
// where it was laid; the head moves there with blanks of the text's own pitch.
void characterPage(QByteArray& out, const ReportDocument& d, int p, DotMatrixFamily family, qreal lineHeight) {
    const char esc = 0x1B;
    std::map<int, std::vector<const DrawOp*>> lines;
    for (const DrawOp& op : d.pages[size_t(p)].ops)
        if (op.kind == DrawOp::Text) lines[qRound(op.rect.top() / lineHeight)].push_back(&op);
    // These three mirror the printer's state. They start as condensed, regular and single width
    // because dotMatrixText selects condensed before the first page and each page ends by going
    // back to it.
    int pitch = 17;
    bool bold = false, expanded = false;
    const auto set = [&](const DrawOp& op) {
        const int want = op.pitch > 0 ? op.pitch : 17;
        if (want != pitch) {
            pitch = want;
            // ESC M selects 12 characters an inch and ESC P 10. Code 0x0F condenses those 10 to 17
            // and 0x12 cancels that, so both parts are sent at each change, whatever the pitch
            // before.
            out += pitch == 12 ? QByteArray() + esc + 'M' + char(0x12)
                               : QByteArray() + esc + 'P' + char(pitch == 17 ? 0x0F : 0x12);
        }
        if (op.expanded != expanded) {
            expanded = op.expanded;
            out += QByteArray() + esc + 'W' + char(expanded ? 1 : 0);
        }
        if (op.font.bold() != bold) {
            bold = op.font.bold();
            out += QByteArray() + esc + (bold ? 'E' : 'F');
        }
    };
    int next = 0;
    for (auto& [line, ops] : lines) {
        for (; next < line; ++next)
            out += "\r\n";
        // A right-aligned text starts where its characters, at their own width, end at the right
        // edge of its rectangle. The sort below uses this start rather than the rectangle's left,
        // since the head only moves forwards.
        const auto start = [&](const DrawOp* op) {
            const qreal width = 96.0 / (op->pitch > 0 ? op->pitch : 17) * (op->expanded ? 2 : 1);
            const qsizetype n = d.textOf(*op, p).size();
            return (op->alignment & Qt::AlignRight) ? op->rect.right() - n * width : op->rect.left();
        };
        std::stable_sort(ops.begin(), ops.end(), [&](const DrawOp* a, const DrawOp* b) { return start(a) < start(b); });
        qreal head = 0;
        for (const DrawOp* op : ops) {
            QString text = d.textOf(*op, p);
            text.replace('\n', ' ');
            const qreal width = 96.0 / (op->pitch > 0 ? op->pitch : 17) * (op->expanded ? 2 : 1);
            set(*op);
            // Counted after the pitch has been set, as a blank is as wide as the text's own
            // characters. With the head at 48 pixels and a text at 384 in pitch 12, (384 - 48) / 8
            // = 42 blanks. A text that starts before the head follows directly.
            const int blanks = qRound((start(op) - head) / width);
            if (blanks > 0) {
                out += QByteArray(blanks, ' ');
                // The head advances by the blanks really sent, not to the wanted start, so the
                // rounding of one text does not add to that of the next.
                head += blanks * width;
            }
            for (QChar c : text)
                out += family == DotMatrixFamily::EpsonEscP2 ? cp850(c) : plainAscii(c);
            head += text.size() * width;
        }
        // Bold and double width are switched off before the line ends and the variables follow, so
        // the next line starts from a known state.
        if (bold) {
            bold = false;
            out += QByteArray() + esc + 'F';
        }
        if (expanded) {
            expanded = false;
            out += QByteArray() + esc + 'W' + char(0);
        }
        out += "\r\n";
        next = line + 1;
    }
    // The next page, in either layout, counts on condensed pitch.
    if (pitch != 17) out += QByteArray() + esc + 'P' + char(0x0F);
}

} // namespace

QByteArray dotMatrixText(const ReportDocument& d, DotMatrixFamily family, int first, int last) {
    auto [from, to] = pageRange(d, first, last);
    constexpr qreal charWidth = 96.0 / 17; // condensed pitch
    // Any spacing other than 8 is treated as 6, the two that the commands below select.
    const int linesPerInch = d.linesPerInch == 8 ? 8 : 6;
    const qreal lineHeight = 96.0 / linesPerInch;
    const int columns = int(d.pageWidth / charWidth);
    const int linesPerPage = int(d.pageHeight / lineHeight);
    const char esc = 0x1B;
    QByteArray out;
    out += QByteArray() + esc + '@';
    if (family == DotMatrixFamily::EpsonEscP2) {
        out += QByteArray() + esc + 'x' + char(0);                                          // draft quality
        out += QByteArray() + esc + "(t" + char(3) + char(0) + char(1) + char(3) + char(0); // table 1 = PC850
        out += QByteArray() + esc + 't' + char(1);
    }
    out += QByteArray() + esc + (linesPerInch == 8 ? '0' : '2'); // 1/8 or 1/6 inch line spacing
    // Must follow the line spacing, because the printer works out the length from the spacing in
    // force: 1056 pixels at 16 a line give 66 lines.
    out += QByteArray() + esc + 'C' + char(linesPerPage); // page length in lines
    out += char(0x0F);                                    // condensed
    for (int p = from; p <= to; ++p) {
        const auto& pageOps = d.pages[size_t(p)].ops;
        // A single text with a pitch sends the whole page through characterPage, which prints
        // texts only. Other pages go to the grid below, which also draws horizontal rules.
        if (std::any_of(pageOps.begin(), pageOps.end(), [](const DrawOp& op) { return op.pitch > 0; })) {
            characterPage(out, d, p, family, lineHeight);
            out += '\f';
            continue;
        }
        struct Cell {
            char c = ' ';
            bool bold = false;
        };
        std::vector<std::vector<Cell>> grid;
        // Cells outside the columns are dropped and rows are added as they are needed, so the
        // callers need not check the limits. A later character replaces an earlier one in the same
        // cell.
        const auto put = [&](int line, int col, char c, bool bold) {
            if (line < 0 || col < 0 || col >= columns) return;
            while (int(grid.size()) <= line)
                grid.emplace_back(size_t(columns), Cell{});
            grid[size_t(line)][size_t(col)] = {c, bold};
        };
        // Text lines and horizontal rules in page order; each takes the printer line nearest its place,
        // but never the line of the one before it.
        struct Entry {
            qreal top;
            const TextLine* text;
            const DrawOp* rule;
        };
        // The entries point into this vector, so it must stay alive and unchanged until they are
        // printed.
        const std::vector<TextLine> lines = textLines(d.pages[size_t(p)]);
        std::vector<Entry> entries;
        for (const TextLine& l : lines)
            entries.push_back({l.top, &l, nullptr});
        for (const DrawOp& op : d.pages[size_t(p)].ops)
            if (op.kind == DrawOp::Line && qAbs(op.line.dy()) < 1)
                entries.push_back({op.line.y1(), nullptr, &op});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.top < b.top; });
        int previous = -1;
        for (const Entry& e : entries) {
            const int line = std::max(previous + 1, int(e.top / lineHeight));
            previous = line;
            if (e.rule) {
                const int a = int(std::min(e.rule->line.x1(), e.rule->line.x2()) / charWidth);
                const int b = int(std::max(e.rule->line.x1(), e.rule->line.x2()) / charWidth);
                // The end is exclusive: a rule from 0 to 100 pixels fills cells 0 to 16, as 100 /
                // 5.65 is cut to 17.
                for (int c = a; c < b; ++c)
                    put(line, c, '-', false);
                continue;
            }
            for (const DrawOp* op : e.text->ops) {
                QString text = d.textOf(*op, p);
                text.replace('\n', ' ');
                const int width = std::max(1, int(op->rect.width() / charWidth));
                // A text longer than its box is cut so that it does not run over its neighbours. A
                // right-aligned one keeps its end, which in an amount holds the last digits, and
                // the others keep their start.
                if (text.size() > width)
                    text = (op->alignment & Qt::AlignRight) ? text.right(width) : text.left(width);
                int col = int(op->rect.left() / charWidth);
                // Counted back from the right edge so that amounts line up on their last
                // character: a right edge of 300 pixels is cell 53, and 8 characters fill cells 45
                // to 52.
                if (op->alignment & Qt::AlignRight)
                    col = int(op->rect.right() / charWidth) - int(text.size());
                else if (op->alignment & Qt::AlignHCenter)
                    col += (width - int(text.size())) / 2;
                for (int i = 0; i < text.size(); ++i)
                    put(line, col + i,
                        family == DotMatrixFamily::EpsonEscP2 ? cp850(text.at(i)) : plainAscii(text.at(i)),
                        op->font.bold());
            }
        }
        for (size_t l = 0; l < grid.size(); ++l) {
            auto& row = grid[l];
            int end = columns;
            // Blanks at the end of the row are not sent. A row left empty still sends its line
            // break, which keeps the rows below in place.
            while (end > 0 && row[size_t(end - 1)].c == ' ')
                --end;
            bool bold = false;
            for (int c = 0; c < end; ++c) {
                if (row[size_t(c)].bold != bold) {
                    bold = row[size_t(c)].bold;
                    out += QByteArray() + esc + (bold ? 'E' : 'F');
                }
                out += row[size_t(c)].c;
            }
            // Each row starts with bold taken as off, so the printer must be brought back to that
            // here.
            if (bold) out += QByteArray() + esc + 'F';
            out += "\r\n";
        }
        // The form feed skips the rest of the form, whose length was set above, so the rows need
        // not be filled up to it.
        out += '\f';
    }
    out += QByteArray() + char(0x12) + esc + '@'; // back to normal pitch and defaults
    return out;
}

const std::vector<std::unique_ptr<ExportFilter>>& exportFilters() {
    // Built at the first call and kept until the program ends, so the pointers that
    // findExportFilter returns remain valid. The order here is also the order in the file dialog.
    static const std::vector<std::unique_ptr<ExportFilter>> filters = [] {
        std::vector<std::unique_ptr<ExportFilter>> f;
        f.push_back(std::make_unique<RtfFilter>());
        f.push_back(std::make_unique<XlsxFilter>());
        f.push_back(std::make_unique<PdfFilter>());
        f.push_back(std::make_unique<HtmlFilter>());
        f.push_back(std::make_unique<DotMatrixFilter>(DotMatrixFamily::EpsonFx, "Epson Fx/Lx", ".prn"));
        f.push_back(
            std::make_unique<DotMatrixFilter>(DotMatrixFamily::EpsonEscP2, "Epson Esc/Esc P2", ".esc"));
        f.push_back(std::make_unique<SelfPrintingFilter>());
        return f;
    }();
    return filters;
}

const ExportFilter* findExportFilter(const QString& extensionOrPath) {
    // Accepts "pdf", ".pdf" or a whole path: what follows the last dot counts, and a text without
    // a dot is taken as the extension itself.
    QString ext = extensionOrPath.trimmed().toLower();
    const qsizetype dot = ext.lastIndexOf('.');
    ext = dot < 0 ? "." + ext : ext.mid(dot);
    if (ext == ".html") ext = ".htm";
    // An unavailable filter counts as unknown, so the result is null for it as well.
    for (const auto& f : exportFilters())
        if (f->extension() == ext && f->available()) return f.get();
    return nullptr;
}

// The default builds all the bytes before it touches the output, so an error while building them
// comes before anything is written.
void ExportFilter::writeTo(FileOutput& output, const ReportDocument& document, int first, int last) const {
    output.write(write(document, first, last));
}

void exportReport(const ReportDocument& document, const QString& path, const ExportFilter* filter, int first,
                  int last) {
    // suffix() is empty for a name without an extension; the search then looks for "." alone,
    // finds nothing and the export is refused before a file is opened.
    if (!filter) filter = findExportFilter(QFileInfo(path).suffix());
    if (!filter) throw ReportExportError("Formato de arquivo não suportado: " + QFileInfo(path).fileName());
    try {
        FileOutput output(path);
        filter->writeTo(output, document, first, last);
        // Reached only when the filter has returned without an exception, so an export that
        // stopped halfway is not committed.
        output.commit();
    } catch (const FileOutputError& e) {
        throw ReportExportError(e.message());
    }
}

QString exportFileDialogFilters() {
    QStringList list;
    // Builds the form that Qt's file dialogs expect, such as "Formato RichText (*.rtf);;Planilha
    // Excel (*.xlsx)", and leaves out formats that cannot be written now.
    for (const auto& f : exportFilters())
        if (f->available()) list << f->displayName() + " (*" + f->extension() + ")";
    return list.join(";;");
}

/*
 * Lays a layout's bands out into pages of drawing operations, and turns those pages into text or a
 * stream and back. One walk over the data does the layout: run opens the first page, runLevel goes
 * through rows, groups and nested levels, place decides whether a band needs a new page, and
 * putBand turns its elements into operations and moves y_ down. Totals gather along the walk, so a
 * band must be activated before the rows it counts and placed after them. The page count is
 * unknown until the end, so ReportDocument::textOf completes the page numbers afterwards.
 */
#include "frame/report/report_document.h"
#include "frame/report/report_rich_text.h"
#include "frame/report/report_values.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QIODevice>
#include <QLocale>

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

struct Total {
    Money sum;
    qint64 count = 0;
    std::optional<Money> minimum, maximum;
};

bool ofAmounts(Aggregate a) {
    return a == Aggregate::Sum || a == Aggregate::Average || a == Aggregate::Minimum || a == Aggregate::Maximum;
}

// Lays out one report: run moves the document out, so an engine serves a single run. Totals are
// keyed by the addresses of the layout's elements, so the bands must stay where they are until it
// ends.
class Engine {
public:
    explicit Engine(ReportLayout& layout) : layout_(layout) {}

    ReportDocument run() {
        doc_.title = layout_.title();
        doc_.landscape = layout_.page.landscape;
        doc_.pageWidth = layout_.page.pageWidth();
        doc_.pageHeight = layout_.page.pageHeight();
        doc_.printedAt = QDateTime::currentDateTime();
        doc_.firstPageNumber = layout_.firstPageNumber;
        const auto& source = layout_.data.source;
        // With a null or empty source this row is not valid and its columns read as empty text, so
        // the headers can still be printed.
        lastRow_ = ReportRow(source, 0, nullptr);
        // Started before the first row and not stopped again, so the summary's totals cover the
        // whole report.
        activate(layout_.summary);
        startPage(lastRow_);
        runLevel(layout_.data, source, nullptr);
        endColumns();
        place(layout_.summary, lastRow_);
        endPage();
        return std::move(doc_);
    }

private:
    // The lowest point a band may reach: a page 1123 high with a bottom margin of 40 and a footer
    // of 20 gives 1063. It takes the footer's declared height.
    qreal limit() const {
        return layout_.page.pageHeight() - layout_.page.bottomMargin - layout_.pageFooter.height;
    }

    void startPage(const ReportRow& row) {
        doc_.pages.emplace_back();
        y_ = layout_.page.topMargin;
        // The backdrop comes first among the page's operations and takes no room, since y_ returns
        // to the top margin after it.
        putBand(layout_.pageBackdrop, row);
        y_ = layout_.page.topMargin;
        activate(layout_.pageFooter);
        putBand(layout_.pageHeader, row);
        if (doc_.pages.size() == 1) putBand(layout_.titleBand, row);
        putBand(layout_.columnHeader, row);
        // A fresh page holds just its own bands. place does not leave such a page, so a band
        // taller than the room is printed here and no empty page comes before it.
        fresh_ = true;
    }

    void endPage() {
        const qreal top = limit();
        // Brings the footer down to the foot of the page; where a tall band has already run past
        // that point, the footer follows it instead of printing over it.
        if (y_ < top) y_ = top;
        putBand(layout_.pageFooter, lastRow_);
        doc_.pages.back().ops.shrink_to_fit();
    }

    void newPage(const ReportRow& row) {
        endPage();
        startPage(row);
        // Without this, endColumns would move y_ down to the depth the columns reached on the page
        // before.
        columnTop_ = columnBottom_ = y_;
    }

    // Prints one level: its header, then for each row the footers of the groups that ended, the
    // headers of those that begin, the detail band and the levels below, and at last the open
    // group footers and the level's own. A null or empty source prints nothing, not even the
    // header.
    void runLevel(const ReportLevel& level, const std::shared_ptr<const ReportDataSource>& source,
                  const std::shared_ptr<const ReportRow>& master) {
        const int n = source ? source->rowCount() : 0;
        if (n == 0) return;
        activate(level.footer);
        place(level.header, ReportRow(source, 0, master));
        std::vector<QString> keys(level.groups.size());
        std::shared_ptr<const ReportRow> previous;
        for (int i = 0; i < n; ++i) {
            auto row = std::make_shared<const ReportRow>(source, i, master);
            size_t first = 0;
            if (previous) {
                // The outermost group whose key changed takes the inner ones with it. With groups
                // by month and department, going from (1, A) to (2, A) gives first = 0 and both
                // close and open again; from (1, A) to (1, B) gives 1 and the month goes on.
                first = level.groups.size();
                for (size_t g = 0; g < level.groups.size(); ++g)
                    if (level.groups[g].key(*row) != keys[g]) {
                        first = g;
                        break;
                    }
                // The footers get the last row of the groups that end, and come before the
                // activation below sets their totals back to zero.
                closeGroups(level, first, *previous);
            }
            for (size_t g = first; g < level.groups.size(); ++g) {
                const ReportGroup& group = level.groups[g];
                keys[g] = group.key(*row);
                if (group.newPage && !fresh_) newPage(*row);
                // The footer's totals start before accumulate sees the group's first row, so that
                // row counts.
                activate(group.footer);
                place(group.header, *row);
            }
            lastRow_ = *row;
            accumulate(*row);
            if (!master) ++detailCount_;
            place(level.detail, *row);
            for (const ReportLevel& sub : level.subLevels)
                runLevel(sub, sub.sourceFor ? sub.sourceFor(*row) : nullptr, row);
            previous = row;
            // The levels below left their own last row here; bands printed from now on take this
            // level's row again.
            lastRow_ = *row;
        }
        closeGroups(level, 0, *previous);
        place(level.footer, *previous);
        deactivate(level.footer);
    }

    void closeGroups(const ReportLevel& level, size_t from, const ReportRow& row) {
        // The decrement in the test counts down without passing zero, from the innermost group
        // out: with 3 groups and from = 1 the footers of 2 and then 1 are printed.
        for (size_t g = level.groups.size(); g-- > from;) {
            place(level.groups[g].footer, row);
            deactivate(level.groups[g].footer);
        }
    }

    // Sets a band's totals to zero and lets rows count in them from here on. An element already
    // active is not listed again, or each row would count twice.
    void activate(const ReportBand& band) {
        for (const ReportElement& e : band.elements)
            if (e.aggregate != Aggregate::None) {
                totals_[&e] = Total{};
                if (std::find(active_.begin(), active_.end(), &e) == active_.end()) active_.push_back(&e);
            }
    }

    void deactivate(const ReportBand& band) {
        std::erase_if(active_, [&](const ReportElement* e) {
            return std::any_of(band.elements.begin(), band.elements.end(),
                               [e](const ReportElement& b) { return &b == e; });
        });
    }

    // A row counts in the totals of the columns its own source has (not its masters', which their own
    // rows have counted already).
    void accumulate(const ReportRow& row) {
        for (const ReportElement* e : active_) {
            if (!row.source()->hasColumn(e->column)) continue;
            Total& t = totals_[e];
            ++t.count;
            if (!ofAmounts(e->aggregate)) continue;
            const QString text = row.source()->value(row.index(), e->column);
            const auto amount = reportAmount(text);
            // Stops the report: a total that skipped the row would look right and be wrong.
            if (!amount)
                throw std::runtime_error(QString("Valor inválido na coluna %1 do relatório: \"%2\"")
                                             .arg(e->column, text)
                                             .toStdString());
            t.sum += *amount;
            if (!t.minimum || *amount < *t.minimum) t.minimum = *amount;
            if (!t.maximum || *amount > *t.maximum) t.maximum = *amount;
        }
    }

    bool visible(const ReportBand& band, const ReportRow& row) const {
        return !band.isEmpty() && (!band.visibleWhen || band.visibleWhen(row));
    }

    void place(const ReportBand& band, const ReportRow& row) {
        if (!visible(band, row)) return;
        if (band.columns > 1) return placeInColumn(band, row);
        endColumns();
        if (const ReportElement* rico = richTextOf(band)) return placeRichText(band, *rico, row);
        const qreal h = heightOf(band, row);
        if (!fresh_ && y_ + h > limit()) newPage(row);
        putBand(band, row);
        fresh_ = false;
    }

    qreal columnStep(const ReportBand& band) const {
        // Content 700 wide, 3 columns and a spacing of 20 give (700 - 40) / 3 = 220 and a step of
        // 240: the columns begin at 0, 240 and 480.
        const qreal largura = band.columnWidth > 0 ? band.columnWidth
                                                   : (layout_.page.contentWidth() -
                                                      (band.columns - 1) * band.columnSpacing) /
                                                         band.columns;
        return largura + band.columnSpacing;
    }

    // The next occurrence of a band in columns: in the column after the last one, on the same line
    // (across) or under the last one (down), starting a line, a column or a page where the last is full.
    void placeInColumn(const ReportBand& band, const ReportRow& row) {
        if (columnBand_ != &band) {
            endColumns();
            columnBand_ = &band;
            column_ = 0;
            columnTop_ = columnBottom_ = y_;
        }
        const qreal h = heightOf(band, row);
        if (band.downFirst) {
            // The column holds something and has no room for more: go back up to its top, one
            // column on, or to a new page after the last. Testing y_ > columnTop_ lets an
            // occurrence taller than the column print where it is.
            if (y_ > columnTop_ && y_ + h > limit()) {
                y_ = columnTop_;
                if (++column_ == band.columns) {
                    newPage(row);
                    column_ = 0;
                    columnTop_ = columnBottom_ = y_;
                }
            } else if (!fresh_ && y_ == columnTop_ && column_ == 0 && y_ + h > limit()) {
                newPage(row);
                columnTop_ = columnBottom_ = y_;
            }
        } else {
            if (column_ == band.columns) {
                column_ = 0;
                y_ = columnTop_ = columnBottom_;
            }
            // Tested for the first occurrence of a line and not for the others, so a line is not
            // split between pages.
            if (column_ == 0 && !fresh_ && y_ + h > limit()) {
                newPage(row);
                columnTop_ = columnBottom_ = y_;
            }
            // putBand moved y_ below the last occurrence; going back to the line's top puts this
            // one beside it.
            y_ = columnTop_;
        }
        // Set after a possible newPage and cleared right after putBand, because page headers and
        // footers must stay at the left margin.
        xOffset_ = column_ * columnStep(band);
        putBand(band, row);
        xOffset_ = 0;
        columnBottom_ = std::max(columnBottom_, y_);
        if (!band.downFirst) ++column_;
        fresh_ = false;
    }

    // Bands after a run of columns start under its lowest occurrence.
    void endColumns() {
        if (!columnBand_) return;
        y_ = std::max(y_, columnBottom_);
        columnBand_ = nullptr;
    }

    static const ReportElement* richTextOf(const ReportBand& band) {
        for (const ReportElement& e : band.elements)
            if (e.kind == ElementKind::RichText) return &e;
        return nullptr;
    }

    // A band with a rich-text box: the band's other elements, then the text line by line, going on at
    // the top of the next page (under its headers) where a line would pass the page's foot. A text that
    // fits a page but not the rest of this one starts on the next.
    void placeRichText(const ReportBand& band, const ReportElement& rico, const ReportRow& row) {
        std::vector<RichTextLine> linhas;
        if (rico.richText)
            if (const std::shared_ptr<QTextDocument> documento = rico.richText(row))
                linhas = layRichText(*documento, rico.rect.width());
        const qreal altura = linhas.empty() ? 0 : linhas.back().top + linhas.back().height;
        const qreal h = std::max(band.height, rico.rect.top() + altura);
        // The room between a new page's headers and its footer. A taller text breaks in any case,
        // so it starts where it stands.
        const qreal pagina = limit() - layout_.page.topMargin - layout_.pageHeader.height -
                             layout_.columnHeader.height;
        if (!fresh_ && y_ + h > limit() && h <= pagina) newPage(row);
        const qreal inicio = y_;
        ReportBand acima(band.kind, rico.rect.top());
        for (const ReportElement& e : band.elements)
            if (&e != &rico) acima.elements.push_back(e);
        putBand(acima, row);
        qreal base = inicio + rico.rect.top(); // where the text's line at `deslocamento` stands on the page
        qreal deslocamento = 0;
        // Read before a newPage below, whose headers and footers raise serial_, so that all lines
        // of the text carry one serial.
        const int serial = serial_;
        for (const RichTextLine& linha : linhas) {
            if (base + linha.top + linha.height - deslocamento > limit() && linha.top > deslocamento) {
                newPage(row);
                base = y_;
                deslocamento = linha.top;
            }
            const QPointF origem(layout_.page.leftMargin + rico.rect.left(), base - deslocamento);
            for (DrawOp op : linha.ops) {
                op.rect.translate(origem);
                op.band = band.kind;
                op.bandSerial = serial;
                doc_.pages.back().ops.push_back(std::move(op));
            }
        }
        const qreal fimdotexto = base + altura - deslocamento;
        // On one page the band keeps at least its own height; once broken, inicio belongs to an
        // earlier page and just the text's end counts.
        y_ = deslocamento > 0 ? fimdotexto : std::max(inicio + h, fimdotexto);
        fresh_ = false;
    }

    // The value before formatting, by precedence: a total, then the expression, then a memo's
    // fixed text when it names no column, and last the row's column.
    QString rawOf(const ReportElement& e, const ReportRow& row) const {
        if (e.aggregate == Aggregate::Sum) {
            auto it = totals_.find(&e);
            return it == totals_.end() ? QString("0") : it->second.sum.toSqlText();
        }
        if (e.aggregate == Aggregate::Count) {
            auto it = totals_.find(&e);
            return QString::number(it == totals_.end() ? 0 : it->second.count);
        }
        if (e.aggregate == Aggregate::Average || e.aggregate == Aggregate::Minimum ||
            e.aggregate == Aggregate::Maximum) {
            auto it = totals_.find(&e);
            // With no rows there is no minimum or maximum to read and nothing to divide by, so the
            // result is 0.
            if (it == totals_.end() || it->second.count == 0) return QString("0");
            const Total& t = it->second;
            if (e.aggregate == Aggregate::Minimum) return t.minimum->toSqlText();
            if (e.aggregate == Aggregate::Maximum) return t.maximum->toSqlText();
            return t.sum.div(Money::fromInt(t.count), Rounding::HalfUp, 2).toSqlText();
        }
        if (e.expression) return e.expression(row);
        if (e.kind == ElementKind::Memo && e.column.isEmpty()) return e.text;
        return row.value(e.column);
    }

    QString textOf(const ReportElement& e, const ReportRow& row) const {
        switch (e.kind) {
        case ElementKind::Label:
            return e.text;
        case ElementKind::Memo:
            return rawOf(e, row);
        case ElementKind::DataText:
            return e.text + formatReportValue(rawOf(e, row), e.displayFormat);
        case ElementKind::SystemInfo:
            switch (e.info) {
            case SystemInfoKind::Date:
                // Dates and times come from printedAt, set once in run, so the pages of a report
                // agree.
                return e.text + doc_.printedAt.date().toString("dd/MM/yyyy");
            case SystemInfoKind::Time:
                return e.text + doc_.printedAt.time().toString("hh:mm:ss");
            case SystemInfoKind::FullDate:
                return e.text + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    .toString(doc_.printedAt.date(), "d 'de' MMMM 'de' yyyy");
            case SystemInfoKind::DateTime:
                return e.text + doc_.printedAt.toString("dd/MM/yyyy hh:mm:ss");
            case SystemInfoKind::DetailCount:
                return e.text + QString::number(detailCount_);
            case SystemInfoKind::RecordNumber:
                return e.text + QString::number(row.source() ? row.index() + 1 : 0);
            case SystemInfoKind::ReportTitle:
                return e.text + layout_.title();
            // Page numbers end here with just their prefix; ReportDocument::textOf adds the number
            // when the count is known.
            default:
                return e.text;
            }
        default:
            return {};
        }
    }

    static int flagsOf(const ReportElement& e) {
        return int(e.alignment) | (e.wordWrap ? int(Qt::TextWordWrap) : 0);
    }

    static std::vector<RichTextLine> linhasDoTexto(const ReportElement& e, const ReportRow& row) {
        if (!e.richText) return {};
        const std::shared_ptr<QTextDocument> documento = e.richText(row);
        return documento ? layRichText(*documento, e.rect.width()) : std::vector<RichTextLine>{};
    }

    qreal heightOf(const ReportBand& band, const ReportRow& row) const {
        qreal h = band.heightFor ? band.heightFor(row) : band.height;
        for (const ReportElement& e : band.elements) {
            if (e.kind == ElementKind::RichText) { // whole, in a band that does not break (a page header)
                const std::vector<RichTextLine> linhas = linhasDoTexto(e, row);
                if (!linhas.empty()) h = std::max(h, e.rect.top() + linhas.back().top + linhas.back().height);
                continue;
            }
            if (!e.stretch || e.kind == ElementKind::Line || e.kind == ElementKind::Box) continue;
            const QFontMetricsF fm(e.font);
            // Measured in a rectangle practically without a foot, and wrapped even if the element
            // does not wrap, to learn the full height. A text at top 5 that needs 45 asks for a
            // band of 50.
            const QRectF need = fm.boundingRect(QRectF(0, 0, e.rect.width(), 1e6),
                                                flagsOf(e) | Qt::TextWordWrap, textOf(e, row));
            h = std::max(h, e.rect.top() + std::max(e.rect.height(), need.height()));
        }
        return h;
    }

    // The width a text may take in its rectangle as any device draws it: a margin covers the small
    // differences between the screen's and the printer's glyph widths.
    static qreal usableWidth(const DrawOp& op) { return op.rect.width() * 0.97 - 1; }

    const QFontMetricsF& metricsOf(const ReportElement& e) {
        auto it = metrics_.find(&e);
        if (it == metrics_.end()) it = metrics_.emplace(&e, QFontMetricsF(e.font)).first;
        return it->second;
    }

    // Whether the text stays inside its rectangle as any device draws it.
    bool fitsItsRect(const ReportElement& e, const DrawOp& op) {
        const QFontMetricsF& fm = metricsOf(e);
        const qreal width = usableWidth(op);
        if (op.wordWrap || op.text.contains(QLatin1Char('\n'))) {
            const QRectF need = fm.boundingRect(QRectF(0, 0, width, 1e6), op.alignment | Qt::TextWordWrap, op.text);
            return need.width() <= width && need.height() <= op.rect.height();
        }
        return fm.height() <= op.rect.height() + 1 && fm.horizontalAdvance(op.text) <= width;
    }

    // A one-line text too wide for its rectangle, in the widest stretch of its font that holds it, no
    // narrower than the element's floor; at the floor it is drawn whole, unclipped, reaching out of the
    // rectangle away from its aligned side. A text too high for its rectangle is left as it is:
    // condensing would not help it.
    void condenseToFit(const ReportElement& e, DrawOp& op) {
        if (op.wordWrap || op.text.contains(QLatin1Char('\n'))) return;
        const QFontMetricsF& fm = metricsOf(e);
        const qreal width = usableWidth(op);
        const qreal advance = fm.horizontalAdvance(op.text);
        if (fm.height() > op.rect.height() + 1 || advance <= width || width <= 0) return;
        const int own = e.font.stretch() > 0 ? e.font.stretch() : 100;
        // The floor is a percentage of the font's own stretch: 90 with a condenseFloor of 50 gives
        // 45.
        const int floor = std::max(1, own * e.condenseFloor / 100);
        // The search starts near its answer: own stretch 100, 96 usable and an advance of 120 give
        // 80. It steps down from there, and the floor ends it at the latest.
        QFont font = e.font;
        // Glyph advances round at each stretch: measured again until the text holds.
        for (int stretch = std::max(floor, int(std::floor(own * width / advance)));; --stretch) {
            font.setStretch(stretch);
            const qreal condensed = QFontMetricsF(font).horizontalAdvance(op.text);
            if (condensed <= width) {
                op.fits = true;
                break;
            }
            if (stretch <= floor) {
                op.clip = false;
                // Gives back the 3 per cent that usableWidth takes off, so the wider rectangle
                // holds the text with the same margin.
                widen(op, condensed / 0.97 + 1);
                break;
            }
        }
        op.font = font;
    }

    // A text that sizes itself is as wide as its text on each row, at least its own width, growing away
    // from the side it is aligned to.
    void widenToText(const ReportElement& e, DrawOp& op) { widen(op, metricsOf(e).horizontalAdvance(op.text)); }

    static void widen(DrawOp& op, qreal advance) {
        const qreal largura = std::ceil(advance) + 1;
        if (largura <= op.rect.width()) return;
        const qreal mais = largura - op.rect.width();
        if (op.alignment & Qt::AlignRight)
            op.rect.setLeft(op.rect.left() - mais);
        else if (op.alignment & Qt::AlignHCenter)
            op.rect.adjust(-mais / 2, 0, mais / 2, 0);
        else
            op.rect.setWidth(largura);
    }

    // Turns a band's elements into operations at y_ and moves y_ past it. It does not look at the
    // page's limit: the caller must have made room. A hidden band takes no height.
    void putBand(const ReportBand& band, const ReportRow& row) {
        if (!visible(band, row)) return;
        const qreal h = heightOf(band, row);
        const QPointF origin(layout_.page.leftMargin + xOffset_, y_);
        const int serial = ++serial_;
        RenderedPage& page = doc_.pages.back();
        for (const ReportElement& e : band.elements) {
            if (e.shownWhen && !e.shownWhen(row)) continue;
            if (e.kind == ElementKind::RichText) {
                for (const RichTextLine& linha : linhasDoTexto(e, row))
                    for (DrawOp op : linha.ops) {
                        op.rect.translate(origin + e.rect.topLeft()); // the lines keep their own tops
                        op.band = band.kind;
                        op.bandSerial = serial;
                        page.ops.push_back(std::move(op));
                    }
                continue;
            }
            DrawOp op;
            const bool text = e.kind != ElementKind::Line && e.kind != ElementKind::Box && e.kind != ElementKind::Image;
            if (text) {
                op.pageInfo = e.kind == ElementKind::SystemInfo &&
                              (e.info == SystemInfoKind::PageNumber || e.info == SystemInfoKind::LastPageNumber ||
                               e.info == SystemInfoKind::PageOfPages);
                if (e.kind == ElementKind::DataText) {
                    // Worked out here and not through textOf, so the raw value is computed once
                    // and kept beside the formatted text.
                    op.rawValue = rawOf(e, row);
                    op.text = e.text + formatReportValue(op.rawValue, e.displayFormat);
                } else
                    op.text = textOf(e, row);
                // A page number's text may be empty so far, since its number comes later, so it is
                // kept.
                if (band.omitEmptyTexts && op.text.isEmpty() && !op.pageInfo) continue;
            }
            op.band = band.kind;
            op.bandSerial = serial;
            op.rect = e.rect.translated(origin);
            op.font = e.font;
            op.color = e.color;
            op.penWidth = float(e.penWidth);
            switch (e.kind) {
            case ElementKind::Line:
                op.kind = DrawOp::Line;
                op.line = e.line.translated(origin);
                // A stretching rule keeps its distance from the foot of a band that grew.
                if (e.stretch) op.line.setP2(op.line.p2() + QPointF(0, h - band.height));
                break;
            case ElementKind::Box:
                op.kind = DrawOp::Box;
                if (e.stretch) op.rect.setHeight(h - e.rect.top());
                break;
            case ElementKind::Image:
                op.kind = DrawOp::Image;
                op.image = e.imageOf ? e.imageOf(row) : e.image;
                break;
            default: {
                op.kind = DrawOp::Text;
                op.numeric = e.kind == ElementKind::DataText &&
                             (e.aggregate != Aggregate::None || isNumericFormat(e.displayFormat));
                // The wrap flag goes to wordWrap instead: fromPageStream refuses an alignment with
                // bits outside the two alignment masks.
                op.alignment = flagsOf(e) & ~int(Qt::TextWordWrap);
                op.wordWrap = e.wordWrap;
                op.clip = e.clip;
                // Brings any angle into 0 to 359, the range fromPageStream accepts: -90 becomes
                // 270.
                op.rotation = qint16(((e.rotation % 360) + 360) % 360);
                if (op.pageInfo) op.info = e.info;
                // From here the order counts: height and width are settled before fitsItsRect
                // measures, and condensing is tried on what still does not fit. Page numbers are
                // left out because their final text is not known yet, rotated texts because the
                // measuring takes the rectangle unturned.
                if (e.stretch) op.rect.setHeight(h - e.rect.top());
                if (e.autoSize && !op.pageInfo && op.rotation == 0) widenToText(e, op);
                op.fits = !op.pageInfo && op.rotation == 0 && fitsItsRect(e, op);
                if (!op.fits && e.condenseFloor > 0 && !op.pageInfo && op.rotation == 0) condenseToFit(e, op);
                break;
            }
            }
            page.ops.push_back(std::move(op));
        }
        y_ += h;
    }

    ReportLayout& layout_;
    ReportDocument doc_;
    qreal y_ = 0;
    qreal xOffset_ = 0; // of the column a band in columns prints in
    const ReportBand* columnBand_ = nullptr;
    int column_ = 0;
    qreal columnTop_ = 0, columnBottom_ = 0;
    bool fresh_ = true;
    int serial_ = 0;
    ReportRow lastRow_;
    std::map<const ReportElement*, Total> totals_;
    qint64 detailCount_ = 0;
    std::map<const ReportElement*, QFontMetricsF> metrics_;
    std::vector<const ReportElement*> active_;
};

} // namespace

ReportDocument renderReport(ReportLayout& layout) {
    layout.beforePrint();
    // afterPrint runs when this goes out of scope, also when the engine throws. If beforePrint
    // throws it does not run, as the guard does not exist yet.
    struct After {
        ReportLayout& l;
        ~After() { l.afterPrint(); }
    } after{layout};
    return Engine(layout).run();
}

QString ReportDocument::textOf(const DrawOp& op, int pageIndex) const {
    if (!op.pageInfo) return op.text;
    if (op.info == SystemInfoKind::PageOfPages) {
        QString text = op.text;
        const qsizetype first = text.indexOf('#');
        const QString pagina = QString::number(firstPageNumber + pageIndex);
        const QString ultima = QString::number(firstPageNumber + pageCount() - 1);
        if (first < 0) return text + pagina + " de " + ultima;
        // The first # takes the page and the second the last page: "# / #" on page 3 of 12 gives
        // "3 / 12".
        text.replace(first, 1, pagina);
        if (const qsizetype second = text.indexOf('#', first); second >= 0) text.replace(second, 1, ultima);
        return text;
    }
    return op.text + QString::number(op.info == SystemInfoKind::PageNumber ? firstPageNumber + pageIndex
                                                                           : firstPageNumber + pageCount() - 1);
}

QString ReportDocument::pageText(int pageIndex) const {
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : pages.at(size_t(pageIndex)).ops)
        if (op.kind == DrawOp::Text) texts.push_back(&op);
    std::stable_sort(texts.begin(), texts.end(), [](const DrawOp* a, const DrawOp* b) {
        if (qAbs(a->rect.top() - b->rect.top()) > 2) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList lines;
    for (const DrawOp* op : texts)
        lines << textOf(*op, pageIndex);
    return lines.join('\n');
}

namespace {
constexpr quint32 pageStreamMagic = 0x52565047; // "RVPG"
// To be raised when the fields written change: the reader takes rotation from version 3 on and the
// first page number from version 4 on.
constexpr quint16 pageStreamVersion = 4;
} // namespace

QByteArray ReportDocument::toPageStream() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixed in writer and reader alike, so that the encoding of fonts, colours and images does not
    // follow the Qt release in use.
    out.setVersion(QDataStream::Qt_6_0);
    // The stream carries no field names: fromPageStream must read the same fields in this order
    // and width. penWidth travels as qreal, though DrawOp holds a float.
    out << pageStreamMagic << pageStreamVersion << title << pageWidth << pageHeight << landscape << printedAt
        << qint32(firstPageNumber) << quint32(pages.size());
    for (const RenderedPage& page : pages) {
        out << quint32(page.ops.size());
        for (const DrawOp& op : page.ops)
            out << qint32(op.kind) << op.rect << op.line << op.text << op.pageInfo << qint32(op.info)
                << op.font << op.color << qint32(op.alignment) << op.wordWrap << op.clip << qreal(op.penWidth)
                << op.image << qint32(op.band) << qint32(op.bandSerial) << op.rawValue << op.numeric
                << qint32(op.pitch) << op.expanded << qint32(op.rotation);
    }
    return bytes;
}

ReportDocument ReportDocument::fromPageStream(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // Version 2 streams (before rotated texts) read on, unturned.
    if (magic != pageStreamMagic || version < 2 || version > pageStreamVersion)
        throw std::runtime_error("Arquivo de páginas de relatório inválido");
    ReportDocument doc;
    quint32 pageCount = 0;
    in >> doc.title >> doc.pageWidth >> doc.pageHeight >> doc.landscape >> doc.printedAt;
    if (version >= 4) {
        qint32 primeira = 1;
        in >> primeira;
        // A failed read also leaves 0 here; the status is tested first so that a cut-off stream is
        // reported as incomplete further down and not as invalid.
        if (in.status() == QDataStream::Ok && (primeira < 1 || primeira > 1000000))
            throw std::runtime_error("Arquivo de páginas de relatório inválido");
        doc.firstPageNumber = primeira;
    }
    in >> pageCount;
    // A count larger than the stream ends at the first failed read, and nothing is reserved from
    // it beforehand.
    for (quint32 p = 0; p < pageCount && in.status() == QDataStream::Ok; ++p) {
        RenderedPage page;
        quint32 opCount = 0;
        in >> opCount;
        for (quint32 i = 0; i < opCount && in.status() == QDataStream::Ok; ++i) {
            DrawOp op;
            qint32 kind = 0, info = 0, alignment = 0, band = 0, serial = 0, pitch = 0, rotation = 0;
            qreal penWidth = 1;
            in >> kind >> op.rect >> op.line >> op.text >> op.pageInfo >> info >> op.font >> op.color >>
                alignment >> op.wordWrap >> op.clip >> penWidth >> op.image >> band >> serial >>
                op.rawValue >> op.numeric >> pitch >> op.expanded;
            if (version >= 3) in >> rotation;
            // A value outside its enumeration is no page of ours: refused, never drawn on a guess.
            const bool conhecido =
                kind >= DrawOp::Text && kind <= DrawOp::Image && info >= qint32(SystemInfoKind::PageNumber) &&
                info <= qint32(SystemInfoKind::ReportTitle) && band >= qint32(BandKind::PageHeader) &&
                band <= qint32(BandKind::Title) &&
                (alignment & ~qint32(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == 0 &&
                rotation >= 0 && rotation < 360;
            if (in.status() == QDataStream::Ok && !conhecido)
                throw std::runtime_error("Arquivo de páginas de relatório inválido");
            op.pitch = quint8(pitch);
            op.rotation = qint16(rotation);
            op.penWidth = float(penWidth);
            op.kind = DrawOp::Kind(kind);
            op.info = SystemInfoKind(info);
            op.alignment = alignment;
            op.band = BandKind(band);
            op.bandSerial = serial;
            page.ops.push_back(std::move(op));
        }
        doc.pages.push_back(std::move(page));
    }
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("Arquivo de páginas de relatório incompleto");
    return doc;
}

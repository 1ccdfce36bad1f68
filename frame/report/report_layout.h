#pragma once
#include "frame/report/report_data.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QTextDocument>

#include <deque>
#include <functional>
#include <list>
#include <memory>

// A banded layout: a page with bands of elements, laid out over data sources. All measures are pixels
// at 96 dpi; element rectangles are relative to their band.

enum class BandKind : quint8 {
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    LevelFooter,
    Summary,
    PageFooter,
    Title // once, at the top of the first page, under its page header
};
enum class ElementKind { Label, DataText, SystemInfo, Line, Box, Image, Memo, RichText };
// The date in full ("20 de dezembro de 2026"), the date and time, the detail rows printed so far, the
// current row's number in its source, "Pag # de #" with the page and the page count put for the marks,
// and the report's title.
enum class SystemInfoKind : quint8 {
    PageNumber,
    LastPageNumber,
    Date,
    Time,
    FullDate,
    DateTime,
    DetailCount,
    RecordNumber,
    PageOfPages,
    ReportTitle
};
// Average, minimum and maximum of a column's amounts, as the sum, over the rows of the band's span.
enum class Aggregate { None, Sum, Count, Average, Minimum, Maximum };

using RowText = std::function<QString(const ReportRow&)>;
// The rich text a row prints (a filled document model); null prints nothing.
using RowRichText = std::function<std::shared_ptr<QTextDocument>(const ReportRow&)>;
using RowTest = std::function<bool(const ReportRow&)>;

// A report font by the name the report gives it (Arial, Arial Narrow, Tahoma, Courier New, ...), drawn
// with the Liberation face that stands for it; the default is black Arial, 13 pixels.
QFont reportFont(const QString& family = "Arial", int pixelSize = 13, bool bold = false);

struct ReportElement {
    ElementKind kind = ElementKind::Label;
    QRectF rect;
    QLineF line;           // lines, relative to the band
    QString text;          // label and memo text; the prefix of data texts and system info
    QString column;        // data-bound texts
    RowText expression;    // computed text (instead of a column)
    QString displayFormat; // see formatReportValue
    SystemInfoKind info = SystemInfoKind::PageNumber;
    Aggregate aggregate = Aggregate::None;
    QFont font = reportFont();
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool clip = true;     // text outside the rectangle is cut off
    bool stretch = false; // a memo grows its band to fit its text; a line grows with its band
    bool autoSize = false; // a level text widens to its text on each row, away from its aligned side
    // A one-line text wider than its rectangle is drawn condensed (its font's stretch) down to this
    // percentage of its width rather than cut, so that an amount never loses digits; beyond it the text
    // is drawn at that width, whole, past its rectangle. 0: the text is cut as `clip` says.
    int condenseFloor = 0;
    // A text turned counter-clockwise by these degrees (0 to 359) about its rectangle's centre: at 90 or
    // 270 read along the rectangle's height (the stub of a payslip signed on its edge), at any other angle
    // along the longest line through the centre that the rectangle holds.
    int rotation = 0;
    qreal penWidth = 1;
    QImage image;
    // A rich-text box: laid out over the box's width, it grows its band to the text's height and goes on
    // over the following pages when the text is longer than the rest of the page (a contract).
    RowRichText richText;
    // The row's own picture (a worker's photo, his bars) instead of `image`.
    std::function<QImage(const ReportRow&)> imageOf;
    // Left out for the rows where it answers false (a label of a sheet that stays blank).
    RowTest shownWhen;

    ReportElement& withFont(const QFont& f) {
        font = f;
        return *this;
    }
    ReportElement& aligned(Qt::Alignment a) {
        alignment = a;
        return *this;
    }
    ReportElement& wrapped(bool on = true) {
        wordWrap = on;
        return *this;
    }
    ReportElement& clipped(bool on = true) {
        clip = on;
        return *this;
    }
    ReportElement& stretching(bool on = true) {
        stretch = on;
        wordWrap = on || wordWrap;
        return *this;
    }
    ReportElement& condensedToFit(int floorPercent = 60) {
        condenseFloor = floorPercent;
        return *this;
    }
    ReportElement& formatted(const QString& format) {
        displayFormat = format;
        return *this;
    }
    ReportElement& shownOnly(RowTest test) {
        shownWhen = std::move(test);
        return *this;
    }
    ReportElement& rotated(int degrees = 90) {
        rotation = degrees;
        return *this;
    }
    ReportElement& prefixed(const QString& prefix) {
        text = prefix;
        return *this;
    }
};

class ReportBand {
public:
    explicit ReportBand(BandKind kind = BandKind::Detail, qreal height = 0) : kind(kind), height(height) {}

    BandKind kind;
    qreal height;
    RowTest visibleWhen; // hidden for the rows where it answers false
    // The band's height for a row, in place of `height`, when the row decides it (a line as high as its
    // longest text by a rule of its own); boxes that stretch take it too.
    std::function<qreal(const ReportRow&)> heightFor;
    // A band that prints rows of several kinds (the sheets' tables of printed lines, each row filling only
    // its own kind's texts) leaves out the texts that come out empty: they would draw nothing, and a sheet
    // of thousands of workers would hold millions of them. Elsewhere an empty text keeps its place, which
    // the text exports (spreadsheet columns, rich-text tabs) go by.
    bool omitEmptyTexts = false;
    // A band printed in columns (a detail grid of labels or cards): each occurrence takes the next column,
    // across the line of columns before the next line (`downFirst` false), or down a column to the page's
    // foot before the next column. A width of 0 shares the page's width among the columns.
    int columns = 1;
    qreal columnWidth = 0, columnSpacing = 0;
    bool downFirst = false;
    std::deque<ReportElement> elements;

    bool isEmpty() const { return height <= 0 && elements.empty(); }

    // Element builders; the returned reference stays valid while the band lives.
    ReportElement& label(const QRectF& rect, const QString& text);
    ReportElement& field(const QRectF& rect, const QString& column, const QString& format = {});
    ReportElement& computed(const QRectF& rect, RowText expression);
    ReportElement& sum(const QRectF& rect, const QString& column, const QString& format = "#,##0.00");
    ReportElement& count(const QRectF& rect, const QString& column);
    ReportElement& systemInfo(const QRectF& rect, SystemInfoKind info, const QString& prefix = {});
    ReportElement& line(const QLineF& line, qreal penWidth = 1);
    ReportElement& box(const QRectF& rect, qreal penWidth = 1);
    ReportElement& image(const QRectF& rect, const QImage& image);
    ReportElement& rowImage(const QRectF& rect, std::function<QImage(const ReportRow&)> image);
    ReportElement& memo(const QRectF& rect, const QString& text);
    ReportElement& memoField(const QRectF& rect, const QString& column);
    // The band's rich-text box (one to a band; the band's other elements stand above it).
    ReportElement& richTextBox(const QRectF& rect, RowRichText text);
};

// Rows sharing a key are printed between the group's header and footer; footers may sum columns.
struct ReportGroup {
    RowText key;
    ReportBand header{BandKind::GroupHeader};
    ReportBand footer{BandKind::GroupFooter};
    bool newPage = false; // each group starts on a page of its own
};

// One level of data: its rows with their groups and detail band; sub-levels print after each detail row
// over the rows that their source function gives for it (a detail within a detail).
struct ReportLevel {
    std::shared_ptr<const ReportDataSource> source;                                     // the top level
    std::function<std::shared_ptr<const ReportDataSource>(const ReportRow&)> sourceFor; // sub-levels
    std::deque<ReportGroup> groups;                                                     // outermost first
    ReportBand header{BandKind::ColumnHeader};
    ReportBand detail{BandKind::Detail};
    ReportBand footer{BandKind::LevelFooter};

    ReportGroup& addGroup(const QString& keyColumn);
    ReportGroup& addGroup(RowText key);
    ReportLevel&
    addSubLevel(std::function<std::shared_ptr<const ReportDataSource>(const ReportRow&)> sourceFor);
    std::list<ReportLevel> subLevels;
};

struct PageSetup {
    qreal width = 794; // A4 at 96 dpi
    qreal height = 1123;
    bool landscape = false;
    qreal leftMargin = 38, topMargin = 38, rightMargin = 38, bottomMargin = 38;

    qreal pageWidth() const { return landscape ? height : width; }
    qreal pageHeight() const { return landscape ? width : height; }
    qreal contentWidth() const { return pageWidth() - leftMargin - rightMargin; }
};

// A report layout. Derived layouts add their bands in the constructor and may prepare their data in
// beforePrint() (run before every rendering) and release it in afterPrint().
class ReportLayout {
public:
    ReportLayout();
    virtual ~ReportLayout() = default;
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    virtual QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    virtual void beforePrint() {}
    virtual void afterPrint() {}

    PageSetup page;
    ReportBand pageHeader{BandKind::PageHeader};
    ReportBand columnHeader{BandKind::ColumnHeader}; // under the page header of every page
    ReportBand titleBand{BandKind::Title};           // under the first page's header, before its columns' header
    ReportLevel data;
    ReportBand summary{BandKind::Summary};
    ReportBand pageFooter{BandKind::PageFooter}; // may sum the columns of its page
    // Painted first on every page at the top-left of the area inside the margins, behind the other
    // bands and taking no room among them: a page's background picture and its frame.
    ReportBand pageBackdrop{BandKind::PageHeader};

    void setSource(std::shared_ptr<const ReportDataSource> source) { data.source = std::move(source); }
    int firstPageNumber = 1; // the number the first page prints

private:
    QString title_;
};

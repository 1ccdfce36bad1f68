#include "frame/report/report_layout.h"

#include "frame/report/report_values.h"

#include <QHash>

namespace {
// The faces the reports name are drawn with the Liberation faces the project installs
// (fonts-liberation2), made to the widths of Arial, Courier New and Times New Roman, whatever fontconfig
// would substitute on the machine: a report breaks its lines and pages alike everywhere. Tahoma has no
// free twin; it goes to the sans face as well. Arial Narrow is the sans face drawn narrow (below).
QString liberationFace(const QString& family) {
    static const QHash<QString, QString> faces = {
        {"arial", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},
        {"arial narrow", "Liberation Sans"},
        {"courier", "Liberation Mono"},
        {"courier new", "Liberation Mono"},
        {"times", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
    };
    return faces.value(family.toLower(), family);
}
} // namespace

QFont reportFont(const QString& family, int pixelSize, bool bold) {
    QFont f(liberationFace(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Arial Narrow's letters are 82 % as wide as Arial's; left to fontconfig it became a wider face than
    // Arial and ran out of the boxes laid out for it (a postal code cut on the work-card labels).
    if (family.compare("Arial Narrow", Qt::CaseInsensitive) == 0) f.setStretch(82);
    return f;
}

namespace {
ReportElement& added(std::deque<ReportElement>& elements, ElementKind kind, const QRectF& rect) {
    ReportElement& e = elements.emplace_back();
    e.kind = kind;
    e.rect = rect;
    return e;
}
} // namespace

ReportElement& ReportBand::label(const QRectF& rect, const QString& text) {
    ReportElement& e = added(elements, ElementKind::Label, rect);
    e.text = text;
    return e;
}

ReportElement& ReportBand::field(const QRectF& rect, const QString& column, const QString& format) {
    ReportElement& e = added(elements, ElementKind::DataText, rect);
    e.column = column;
    e.displayFormat = format;
    if (isNumericFormat(format)) e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

ReportElement& ReportBand::computed(const QRectF& rect, RowText expression) {
    ReportElement& e = added(elements, ElementKind::DataText, rect);
    e.expression = std::move(expression);
    return e;
}

ReportElement& ReportBand::sum(const QRectF& rect, const QString& column, const QString& format) {
    ReportElement& e = field(rect, column, format);
    e.aggregate = Aggregate::Sum;
    e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

ReportElement& ReportBand::count(const QRectF& rect, const QString& column) {
    ReportElement& e = field(rect, column);
    e.aggregate = Aggregate::Count;
    e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

ReportElement& ReportBand::systemInfo(const QRectF& rect, SystemInfoKind info, const QString& prefix) {
    ReportElement& e = added(elements, ElementKind::SystemInfo, rect);
    e.info = info;
    e.text = prefix;
    return e;
}

ReportElement& ReportBand::line(const QLineF& l, qreal penWidth) {
    ReportElement& e = added(elements, ElementKind::Line, QRectF(l.p1(), l.p2()).normalized());
    e.line = l;
    e.penWidth = penWidth;
    return e;
}

ReportElement& ReportBand::box(const QRectF& rect, qreal penWidth) {
    ReportElement& e = added(elements, ElementKind::Box, rect);
    e.penWidth = penWidth;
    return e;
}

ReportElement& ReportBand::image(const QRectF& rect, const QImage& img) {
    ReportElement& e = added(elements, ElementKind::Image, rect);
    e.image = img;
    return e;
}

ReportElement& ReportBand::rowImage(const QRectF& rect, std::function<QImage(const ReportRow&)> img) {
    ReportElement& e = added(elements, ElementKind::Image, rect);
    e.imageOf = std::move(img);
    return e;
}

ReportElement& ReportBand::memo(const QRectF& rect, const QString& text) {
    ReportElement& e = added(elements, ElementKind::Memo, rect);
    e.text = text;
    e.wordWrap = true;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

ReportElement& ReportBand::memoField(const QRectF& rect, const QString& column) {
    ReportElement& e = memo(rect, QString());
    e.column = column;
    return e;
}

ReportElement& ReportBand::richTextBox(const QRectF& rect, RowRichText text) {
    ReportElement& e = added(elements, ElementKind::RichText, rect);
    e.richText = std::move(text);
    e.stretch = true;
    return e;
}

ReportGroup& ReportLevel::addGroup(const QString& keyColumn) {
    return addGroup([keyColumn](const ReportRow& row) { return row.value(keyColumn); });
}

ReportGroup& ReportLevel::addGroup(RowText key) {
    ReportGroup& g = groups.emplace_back();
    g.key = std::move(key);
    return g;
}

ReportLevel&
ReportLevel::addSubLevel(std::function<std::shared_ptr<const ReportDataSource>(const ReportRow&)> sourceFor) {
    ReportLevel& l = subLevels.emplace_back();
    l.sourceFor = std::move(sourceFor);
    return l;
}

ReportLayout::ReportLayout() = default;

/*
 * Turns a report design into bytes and back, and keeps its pages, names and links in step while it
 * is edited. Writers nest: designBytes strings reports together, and a report's settings hold its
 * band streams as a band's hold its control streams. Each reader takes its fields in exactly the
 * order and width its writer used, and throws at the first thing that does not fit. Links between
 * pages, sources and queries travel as names, so they become pointers again only after everything
 * has been read.
 */
#include "reports/designer/report_file.h"

#include "frame/core/file_output.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <algorithm>

namespace {

// addQuery puts this before a query's name to name its source, and ligarfontes cuts it off to find
// the query again.
const QString lnkPrefix = "LNK_";
const QString reportPrefix = "Report";
constexpr qint32 assinatura = 1973;

// ---- component streams ------------------------------------------------------------------------------
// A component stream is the class name (one byte of length, then its Latin-1 letters), the length of its
// settings as a little-endian 32-bit integer, and the settings. Bands travel inside their report's
// settings and controls inside their band's, each as a component stream of its own.

QByteArray componentStream(const QString& className, const QByteArray& settings) {
    QByteArray out;
    const QByteArray name = className.toLatin1();
    out.append(char(quint8(name.size())));
    out.append(name);
    const quint32 size = quint32(settings.size());
    // Lowest byte first whatever the machine's own order: 300 settings bytes (0x12C) give 2C 01 00
    // 00. With a class name of 5 letters the whole stream is 1 + 5 + 4 + 300 = 310 bytes.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((size >> shift) & 0xFF));
    out.append(settings);
    return out;
}

[[noreturn]] void damaged(const QString& why) {
    throw ReportFileError(QString("O arquivo de relatório está danificado ou não é um relatório (%1).").arg(why));
}

struct Component {
    QString className;
    QByteArray settings;
};

// Reads the component stream at `pos` and moves past it.
Component readComponent(const QByteArray& bytes, qsizetype& pos) {
    if (pos >= bytes.size())
        damaged("fim inesperado");
    // Through quint8 because char may be signed; a length of 200 would otherwise come out as -56.
    const int nameSize = quint8(bytes[pos]);
    // The length byte, the name and the four size bytes must all be there, so the size loop below
    // needs no test of its own. A 5-letter name at position 0 asks for at least 10 bytes.
    if (pos + 1 + nameSize + 4 > bytes.size())
        damaged("fim inesperado");
    Component c;
    c.className = QString::fromLatin1(bytes.mid(pos + 1, nameSize));
    // A class that is not registered stops the read before its settings are looked at; callers
    // then narrow it to the classes allowed in that place.
    if (!registeredDesignClasses().contains(c.className))
        damaged(QString("classe desconhecida \"%1\"").arg(c.className));
    pos += 1 + nameSize;
    quint32 size = 0;
    for (int i = 0; i < 4; ++i)
        size |= quint32(quint8(bytes[pos + i])) << (8 * i);
    pos += 4;
    // Compared with what is left instead of adding size to pos, so a size near 4 GiB is simply
    // refused. The test above keeps pos inside the array, so the difference is not negative.
    if (size > quint64(bytes.size() - pos))
        damaged("fim inesperado");
    c.settings = bytes.mid(pos, size);
    pos += size;
    return c;
}

// Collects a component's settings. Byte order and stream version are pinned because both shape
// what QDataStream writes; SettingsReader must set the same two.
class SettingsWriter {
public:
    SettingsWriter() : stream_(&bytes_, QIODevice::WriteOnly) {
        stream_.setByteOrder(QDataStream::LittleEndian);
        stream_.setVersion(QDataStream::Qt_6_0);
    }
    QDataStream& operator()() { return stream_; }
    QByteArray bytes() const { return bytes_; }

private:
    // Stands before the stream, which points at it: members are built in this order and destroyed
    // in reverse, so the array outlives its user.
    QByteArray bytes_;
    QDataStream stream_;
};

// A QDataStream keeps its error status after a failed read, so a row of reads can be made first
// and judged once, by check in the middle or by finish at the end.
class SettingsReader {
public:
    explicit SettingsReader(const QByteArray& bytes) : bytes_(bytes), stream_(bytes_) {
        stream_.setByteOrder(QDataStream::LittleEndian);
        stream_.setVersion(QDataStream::Qt_6_0);
    }
    QDataStream& operator()() { return stream_; }
    // Every setting read, nothing left over.
    void finish(const QString& what) {
        if (stream_.status() != QDataStream::Ok || !stream_.atEnd())
            damaged(QString("configurações de %1").arg(what));
    }
    void check(const QString& what) {
        if (stream_.status() != QDataStream::Ok)
            damaged(QString("configurações de %1").arg(what));
    }

private:
    QByteArray bytes_;
    QDataStream stream_;
};

void writeFont(QDataStream& s, const QFont& font) {
    s << font.family() << qint32(font.pixelSize()) << font.bold() << font.italic() << font.underline();
}

QFont readFont(QDataStream& s) {
    QString family;
    qint32 pixelSize = 0;
    bool bold = false, italic = false, underline = false;
    s >> family >> pixelSize >> bold >> italic >> underline;
    // pixelSize() is -1 for a font sized in points and a failed read leaves 0; both become 13,
    // since a font needs a size above zero.
    QFont font = reportFont(family, pixelSize > 0 ? pixelSize : 13, bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// A null image gives no bytes, which the readers take as no picture. PNG keeps the pixels without
// loss.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

void writeBorders(QDataStream& s, const DesignBorders& b) {
    s << b.drawLeft << b.drawTop << b.drawRight << b.drawBottom << quint32(b.color.rgba()) << qint32(b.width);
}

DesignBorders readBorders(QDataStream& s) {
    DesignBorders b;
    quint32 rgba = 0;
    qint32 width = 1;
    s >> b.drawLeft >> b.drawTop >> b.drawRight >> b.drawBottom >> rgba >> width;
    b.color = QColor::fromRgba(rgba);
    b.width = width;
    return b;
}

void writeBackground(QDataStream& s, const DesignBackground& b) {
    s << pngOf(b.picture) << b.stretch << b.autoSize << quint8(b.arrange) << quint8(b.direction)
      << quint32(b.oppositeColor.rgba()) << qint32(b.granularity);
}

// False when a value is outside its list or the picture is no picture.
bool readBackground(QDataStream& s, DesignBackground& b) {
    QByteArray picture;
    quint8 arrange = 0, direction = 0;
    quint32 rgba = 0;
    qint32 granularity = 1;
    // All fields leave the stream before the tests, so the caller can go on reading after a false.
    // The range test stands before the casts, which would otherwise make values outside the
    // enumerations.
    s >> picture >> b.stretch >> b.autoSize >> arrange >> direction >> rgba >> granularity;
    if (arrange > quint8(ArranjoDoFundo::SideBySide) || direction > quint8(DirecaoDoDegrade::Vertical)) return false;
    b.arrange = ArranjoDoFundo(arrange);
    b.direction = DirecaoDoDegrade(direction);
    b.oppositeColor = QColor::fromRgba(rgba);
    b.granularity = granularity;
    return picture.isEmpty() || b.picture.loadFromData(picture, "PNG");
}

// The kind is not stored but worked out from the class, so the two agree after a read. Field texts
// and computed results share one kind, and a class not listed here becomes a label.
ElementKind elementKindOf(const QString& className) {
    using namespace designclass;
    if (className == dataText || className == dataResult)
        return ElementKind::DataText;
    if (className == image)
        return ElementKind::Image;
    if (className == systemInfo)
        return ElementKind::SystemInfo;
    if (className == dataMemo)
        return ElementKind::Memo;
    return ElementKind::Label;
}

// The order of the fields is the format, and readControl must follow it. The bound source and the
// element's column are not written, because ligarfontes derives them from StrDataSource and
// StrDataField.
QByteArray controlStream(const DesignControl& c) {
    SettingsWriter w;
    const ReportElement& e = c.element;
    const QByteArray picture = pngOf(e.image);
    w() << c.name << e.rect << e.text << e.displayFormat;
    writeFont(w(), e.font);
    w() << quint32(e.color.rgba()) << qint32(e.alignment.toInt()) << e.wordWrap << e.clip << e.stretch
        << c.angle << quint8(e.info) << quint8(e.aggregate) << picture << c.StrDataField << c.StrDataSource
        << c.StrDataFormula << c.angleBorders;
    writeBorders(w(), c.borders);
    w() << quint32(c.background.rgba()) << c.autoSize << c.transparent << c.integralHeight << c.stretchPicture;
    return componentStream(c.className, w.bytes());
}

DesignControl readControl(const Component& component) {
    DesignControl c;
    c.className = component.className;
    ReportElement& e = c.element;
    e.kind = elementKindOf(c.className);
    SettingsReader r(component.settings);
    r() >> c.name >> e.rect >> e.text >> e.displayFormat;
    e.font = readFont(r());
    quint32 rgba = 0;
    qint32 alignment = 0;
    quint8 info = 0, aggregate = 0;
    QByteArray picture;
    quint32 background = 0;
    r() >> rgba >> alignment >> e.wordWrap >> e.clip >> e.stretch >> c.angle >> info >> aggregate >> picture >>
        c.StrDataField >> c.StrDataSource >> c.StrDataFormula >> c.angleBorders;
    c.borders = readBorders(r());
    r() >> background >> c.autoSize >> c.transparent >> c.integralHeight >> c.stretchPicture;
    c.background = QColor::fromRgba(background);
    r.finish(c.className);
    // The last member of each enumeration is the highest number accepted, so a member added after
    // it has to take its place here.
    if (info > quint8(SystemInfoKind::ReportTitle) || aggregate > quint8(Aggregate::Maximum))
        damaged(QString("configurações de %1").arg(c.className));
    e.color = QColor::fromRgba(rgba);
    e.alignment = Qt::Alignment(alignment);
    e.info = SystemInfoKind(info);
    e.aggregate = Aggregate(aggregate);
    if (!picture.isEmpty() && !e.image.loadFromData(picture, "PNG"))
        damaged(QString("imagem de %1").arg(c.name));
    return c;
}

// Each control goes in as a QByteArray, so QDataStream puts its own four-byte length before the
// stream: a control of 120 bytes takes 124. The number of controls stands ahead of them.
QByteArray bandStream(const DesignBand& b) {
    SettingsWriter w;
    w() << b.name << quint8(b.kind) << b.height << b.StrDataField << b.StrDataSource;
    writeBorders(w(), b.borders);
    writeBackground(w(), b.background);
    w() << b.pageBreakBefore << b.inRows << qint32(b.colCount) << b.colSpacing << b.colWidth
        << quint32(b.controls.size());
    for (const DesignControl& c : b.controls)
        w() << controlStream(c);
    return componentStream(b.className, w.bytes());
}

DesignBand readBand(const Component& component) {
    DesignBand b;
    b.className = component.className;
    SettingsReader r(component.settings);
    quint8 kind = 0;
    quint32 count = 0;
    qint32 colCount = 1;
    r() >> b.name >> kind >> b.height >> b.StrDataField >> b.StrDataSource;
    b.borders = readBorders(r());
    const bool background = readBackground(r(), b.background);
    r() >> b.pageBreakBefore >> b.inRows >> colCount >> b.colSpacing >> b.colWidth >> count;
    // Runs before the background's result is judged, so a stream cut short is reported as bad
    // settings and not as a bad background. It also keeps count from being used after a failed
    // read.
    r.check(b.className);
    if (!background) damaged(QString("fundo de %1").arg(b.name));
    b.colCount = colCount;
    if (kind > quint8(BandKind::Title))
        damaged(QString("configurações de %1").arg(b.className));
    b.kind = BandKind(kind);
    // Nothing is reserved from count: a number far too large ends at the first missing control,
    // where check finds the failed read.
    for (quint32 i = 0; i < count; ++i) {
        QByteArray stream;
        r() >> stream;
        r.check(b.className);
        qsizetype pos = 0;
        const Component inner = readComponent(stream, pos);
        // One control must fill the nested bytes exactly; trailing bytes or another class, such as
        // a band, are refused.
        if (pos != stream.size() || !isControlClass(inner.className))
            damaged(QString("controle de %1").arg(b.name));
        b.controls.push_back(readControl(inner));
    }
    r.finish(b.className);
    return b;
}

QByteArray reportStream(const DesignReport& report) {
    SettingsWriter w;
    w() << report.name << qint32(report.paperSize) << report.landscape << report.leftMargin << report.topMargin
        << report.rightMargin << report.bottomMargin << report.StrDataSource << report.StrNextReport << report.title
        << report.showProgress << qint32(report.firstPageNumber);
    writeBorders(w(), report.borders);
    writeBackground(w(), report.background);
    w() << quint32(report.bands.size());
    for (const DesignBand& b : report.bands)
        w() << bandStream(b);
    return componentStream(report.className, w.bytes());
}

// The report of page n: its settings and bands replace those of the page's new report, whose name it
// keeps (every lookup goes by "Report" + n on page n).
std::unique_ptr<DesignReport> readReport(const Component& component, int n) {
    if (component.className != designclass::report)
        damaged(QString("a página %1 não traz um relatório").arg(n));
    auto report = std::make_unique<DesignReport>();
    SettingsReader r(component.settings);
    QString name;
    qint32 paper = 0;
    quint32 count = 0;
    r() >> name >> paper >> report->landscape >> report->leftMargin >> report->topMargin >> report->rightMargin >>
        report->bottomMargin >> report->StrDataSource >> report->StrNextReport >> report->title >>
        report->showProgress;
    qint32 firstPage = 1;
    r() >> firstPage;
    report->firstPageNumber = firstPage;
    report->borders = readBorders(r());
    const bool background = readBackground(r(), report->background);
    r() >> count;
    r.check(component.className);
    if (!background) damaged(QString("fundo da página %1").arg(n));
    // Tested before the cast below, which would accept a number outside Qt's list.
    if (paper < 0 || paper > QPageSize::LastPageSize)
        damaged(QString("papel da página %1").arg(n));
    report->name = reportPrefix + QString::number(n);
    report->paperSize = QPageSize::PageSizeId(paper);
    for (quint32 i = 0; i < count; ++i) {
        QByteArray stream;
        r() >> stream;
        r.check(component.className);
        qsizetype pos = 0;
        const Component inner = readComponent(stream, pos);
        if (pos != stream.size() || !isBandClass(inner.className))
            damaged(QString("banda da página %1").arg(n));
        report->bands.push_back(readBand(inner));
    }
    r.finish(component.className);
    return report;
}

QByteArray dataSourceStream(const DesignDataSource& source) {
    SettingsWriter w;
    w() << source.name << source.datasetName << source.autoEdit;
    return componentStream(designclass::dataSource, w.bytes());
}

QByteArray queryStream(const DesignQuery& query) {
    SettingsWriter w;
    w() << query.name << query.sql << query.masterSourceName;
    return componentStream(designclass::readOnlyQuery, w.bytes());
}

// Ignores case as dataSourceNamed and queryNamed do, so names the lookups could not tell apart,
// such as Itens and ITENS, count as duplicates.
template <typename Item>
bool hasNamed(const std::vector<std::unique_ptr<Item>>& items, const QString& name) {
    return std::any_of(items.begin(), items.end(), [&](const auto& item) {
        return item->name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Both paper lookups use this one table, so a description turned into a paper and back gives the
// same text.
const QList<std::pair<QPageSize::PageSizeId, QString>>& paperDescriptions() {
    static const QList<std::pair<QPageSize::PageSizeId, QString>> papers{
        {QPageSize::A0, "A0 841 x 1189 mm"}, {QPageSize::A1, "A1 594 x 841 mm"},   {QPageSize::A2, "A2 420 x 594 mm"},
        {QPageSize::A3, "A3 297 x 420 mm"},  {QPageSize::A4, "A4 210 x 297 mm"},   {QPageSize::A5, "A5 148 x 210 mm"},
        {QPageSize::A6, "A6 105 x 148 mm"},  {QPageSize::A7, "A7 74 x 105 mm"},    {QPageSize::A8, "A8 52 x 74 mm"},
        {QPageSize::A9, "A9 37 x 52 mm"},    {QPageSize::A10, "A10 26 x 37 mm"},   {QPageSize::B0, "B0 1000 x 1414 mm"},
        {QPageSize::B1, "B1 707 x 1000 mm"}, {QPageSize::B2, "B2 500 x 707 mm"}};
    return papers;
}

} // namespace

// ---- the design ---------------------------------------------------------------------------------------

DesignReport* ReportDesign::activeReport() const {
    if (activePage < 0 || activePage >= int(pages.size()))
        return nullptr;
    return pages[activePage].get();
}

// Letter case counts here, unlike in the two lookups below; page names are generated in one
// spelling.
DesignReport* ReportDesign::reportNamed(const QString& name) const {
    for (const auto& page : pages)
        if (page->name == name)
            return page.get();
    return nullptr;
}

const DesignDataSource* ReportDesign::dataSourceNamed(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (const auto& source : dataSources)
        if (source->name.compare(name, Qt::CaseInsensitive) == 0)
            return source.get();
    return nullptr;
}

const DesignQuery* ReportDesign::queryNamed(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (const auto& query : queries)
        if (query->name.compare(name, Qt::CaseInsensitive) == 0)
            return query.get();
    return nullptr;
}

// The master is looked up among the sources made so far. The dataset pointer and the returned
// reference lead to the query itself, not into the vector, so they hold when the vectors grow and
// end when the query is removed.
DesignQuery& ReportDesign::addQuery(const QString& name, const QString& sql, const QString& masterSourceName) {
    auto query = std::make_unique<DesignQuery>();
    query->name = name;
    query->sql = sql;
    query->masterSourceName = masterSourceName;
    query->masterSource = dataSourceNamed(masterSourceName);
    auto source = std::make_unique<DesignDataSource>();
    source->name = lnkPrefix + name;
    source->datasetName = name;
    source->dataset = query.get();
    queries.push_back(std::move(query));
    dataSources.push_back(std::move(source));
    return *queries.back();
}

// A refusal comes before any change. With two pages present the new one is Report3 at index 2, and
// that name also replaces arquivorelatorio.
DesignReport& criarpagina(ReportDesign& design) {
    if (design.pages.size() >= maximoPaginas)
        throw ReportFileError(QString("Um relatório pode ter no máximo %1 páginas.").arg(maximoPaginas));
    const QString name = reportPrefix + QString::number(design.pages.size() + 1);
    design.arquivorelatorio = name;
    auto report = std::make_unique<DesignReport>();
    report->name = name;
    design.pages.push_back(std::move(report));
    design.activePage = int(design.pages.size()) - 1;
    design.relatorioalterado = true;
    return *design.pages.back();
}

void ativarpagina(ReportDesign& design, const DesignReport& report) {
    for (std::size_t i = 0; i < design.pages.size(); ++i)
        if (design.pages[i].get() == &report)
            design.activePage = int(i);
}

// Suppose Report1 chains to Report3 and page 2 is removed: the third page becomes Report2 and page
// 1 then keeps Report2 as its next. Holding the chains as pointers makes this work, since after
// the renaming the text Report3 would find nothing. A number outside 1 to the page count changes
// nothing.
void excluirpagina(ReportDesign& design, int n) {
    if (n < 1 || n > int(design.pages.size()))
        return;
    const DesignReport* freed = design.pages[n - 1].get();
    // Each chain by the report it names, before the names change.
    std::vector<std::pair<DesignReport*, DesignReport*>> chains;
    for (const auto& page : design.pages) {
        DesignReport* next = page->StrNextReport.isEmpty() ? nullptr : design.reportNamed(page->StrNextReport);
        chains.emplace_back(page.get(), next == freed ? nullptr : next);
    }
    design.pages.erase(design.pages.begin() + (n - 1));
    for (std::size_t i = 0; i < design.pages.size(); ++i)
        design.pages[i]->name = reportPrefix + QString::number(i + 1);
    for (const auto& [page, next] : chains) {
        // The freed page still has its entry, but its object went with the erase above, so the
        // pointer is compared and not followed.
        if (page == freed)
            continue;
        page->nextReport = next;
        page->StrNextReport = next ? next->name : QString();
    }
    // The index now holds the page that followed. Removing page 3 of 3 gives min(2, 1) = 1, the
    // new last page.
    design.activePage = design.pages.empty() ? -1 : std::min(n - 1, int(design.pages.size()) - 1);
    design.relatorioalterado = true;
}

// The queries go too; arquivorelatorio and relatorioalterado stay as they were.
void limparpaginas(ReportDesign& design) {
    design.dataSources.clear();
    design.queries.clear();
    design.pages.clear();
    design.activePage = -1;
}

// Turns kept names into pointers and has to run again when sources, queries or pages change. A
// name that finds nothing gives null but is itself kept, so saving does not lose it.
void ligarfontes(ReportDesign& design, DesignReport& report) {
    report.dataSource = design.dataSourceNamed(report.StrDataSource);
    report.nextReport = nullptr;
    if (report.StrNextReport.startsWith(reportPrefix)) {
        bool ok = false;
        const int n = report.StrNextReport.mid(reportPrefix.size()).toInt(&ok);
        // The number picks the page and the full name must still match: Report02 also parses to 2,
        // but is refused because page 2 is Report2.
        if (ok && n >= 1 && n <= int(design.pages.size()) && design.pages[n - 1]->name == report.StrNextReport)
            report.nextReport = design.pages[n - 1].get();
    }
    for (auto band = report.bands.rbegin(); band != report.bands.rend(); ++band) {
        for (auto control = band->controls.rbegin(); control != band->controls.rend(); ++control) {
            if (control->className != designclass::dataText)
                continue; // memos bind when their dialog opens, computed fields before each preview
            control->dataSource = design.dataSourceNamed(control->StrDataSource);
            control->dataField = control->dataSource ? control->StrDataField : QString();
            control->element.column = control->dataField;
        }
        if (band->className == designclass::group)
            band->dataFields = band->StrDataField;
        else if (band->className == designclass::subDetail)
            band->dataSource = design.dataSourceNamed(band->StrDataSource);
    }
    // The query is found from the source's own name, not from datasetName: LNK_Itens loses four
    // letters and looks for Itens. All sources of the design are rebound, whichever page was
    // passed.
    for (auto source = design.dataSources.rbegin(); source != design.dataSources.rend(); ++source)
        (*source)->dataset = design.queryNamed((*source)->name.mid(lnkPrefix.size()));
}

// ---- the file -----------------------------------------------------------------------------------------

QByteArray designBytes(const ReportDesign& design) {
    // A count of 256 would go into its single byte as 0.
    if (design.pages.size() > maximoPaginas)
        throw ReportFileError(QString("Um relatório pode ter no máximo %1 páginas.").arg(maximoPaginas));
    QByteArray out;
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((assinatura >> shift) & 0xFF));
    out.append(char(quint8(design.pages.size())));
    for (const auto& page : design.pages)
        out.append(reportStream(*page));
    for (auto source = design.dataSources.rbegin(); source != design.dataSources.rend(); ++source)
        out.append(dataSourceStream(**source));
    for (auto query = design.queries.rbegin(); query != design.queries.rend(); ++query)
        out.append(queryStream(**query));
    return out;
}

// Pages are counted; what follows them up to the end is sources and queries, told apart by class
// and accepted in any mix. With a count of 0 the rest is not read.
ReportDesign designFromBytes(const QByteArray& bytes) {
    if (bytes.size() < 5)
        damaged("fim inesperado");
    ReportDesign design;
    const int count = quint8(bytes[4]);
    qsizetype pos = 5;
    for (int n = 1; n <= count; ++n)
        design.pages.push_back(readReport(readComponent(bytes, pos), n));
    // The sources and queries were written from the last made to the first: each read one goes before
    // those read so far, which gives back the order they were made in.
    while (count > 0 && pos < bytes.size()) {
        const Component c = readComponent(bytes, pos);
        SettingsReader r(c.settings);
        if (c.className == designclass::dataSource) {
            auto source = std::make_unique<DesignDataSource>();
            r() >> source->name >> source->datasetName >> source->autoEdit;
            r.finish(c.className);
            if (source->name.isEmpty() || hasNamed(design.dataSources, source->name))
                damaged(QString("fonte de dados \"%1\"").arg(source->name));
            design.dataSources.insert(design.dataSources.begin(), std::move(source));
        } else if (c.className == designclass::readOnlyQuery) {
            auto query = std::make_unique<DesignQuery>();
            r() >> query->name >> query->sql >> query->masterSourceName;
            r.finish(c.className);
            if (query->name.isEmpty() || hasNamed(design.queries, query->name))
                damaged(QString("consulta \"%1\"").arg(query->name));
            design.queries.insert(design.queries.begin(), std::move(query));
        } else {
            damaged(QString("componente \"%1\" fora de lugar").arg(c.className));
        }
    }
    // Waits until everything is read, because a query may name a source further on in the bytes
    // and page 1 may chain to page 3.
    for (const auto& query : design.queries)
        query->masterSource = design.dataSourceNamed(query->masterSourceName);
    for (const auto& page : design.pages)
        ligarfontes(design, *page);
    design.activePage = design.pages.empty() ? -1 : 0;
    return design;
}

// The bytes are complete before the file is touched. A throw skips the second line, so the design
// stays marked as changed.
void gravararquivorelatorio(const QString& fileName, ReportDesign& design) {
    writeFileAtomically(fileName, designBytes(design));
    design.relatorioalterado = false;
}

void lerarquivorelatorio(const QString& fileName, ReportDesign& design) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportFileError(
            QString("Não foi possível abrir o arquivo de relatório %1: %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself; without this a broken read would look like a short file.
    if (file.error() != QFileDevice::NoError)
        throw ReportFileError(
            QString("Não foi possível ler o arquivo de relatório %1: %2").arg(fileName, file.errorString()));
    ReportDesign read = designFromBytes(bytes);
    read.arquivorelatorio = fileName;
    read.relatorioalterado = false;
    // The caller's design changes only here, after all that can throw. The objects stay where they
    // are when their owning pointers move, so the links bound between them still hold.
    design = std::move(read);
}

QStringList listarfontes(const ReportDesign& design) {
    QStringList list{"Nenhum"};
    for (const auto& source : design.dataSources)
        list << source->name;
    return list;
}

QStringList listarproximos(const ReportDesign& design) {
    QStringList list{"Nenhum"};
    for (int i = 0; i < int(design.pages.size()); ++i)
        if (i != design.activePage)
            list << design.pages[i]->name;
    return list;
}

QStringList listarconsultas(const ReportDesign& design) {
    QStringList list;
    for (const auto& query : design.queries)
        list << query->name;
    return list;
}

QPageSize::PageSizeId papelparaindice(const QString& description) {
    for (const auto& [paper, text] : paperDescriptions())
        if (text == description)
            return paper;
    return QPageSize::A4;
}

QString indiceparapapel(QPageSize::PageSizeId paper) {
    for (const auto& [id, text] : paperDescriptions())
        if (id == paper)
            return text;
    return "A4 210 x 297 mm";
}

// Custom is skipped as it has no size of its own, so from there on a position in the list is no
// longer the paper's number.
QStringList listarpapeis() {
    QStringList papers;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto paper = QPageSize::PageSizeId(id);
        if (paper == QPageSize::Custom) continue;
        QString text;
        for (const auto& [known, description] : paperDescriptions())
            if (known == paper) text = description;
        if (text.isEmpty()) {
            const QSizeF mm = QPageSize::size(paper, QPageSize::Millimeter);
            text = QString("%1 %2 x %3 mm").arg(QPageSize::name(paper)).arg(qRound(mm.width())).arg(qRound(mm.height()));
        }
        papers << text;
    }
    return papers;
}

QByteArray controlesembytes(const std::vector<const DesignControl*>& controles) {
    QByteArray bytes;
    for (const DesignControl* c : controles)
        bytes += controlStream(*c);
    return bytes;
}

// Each turn moves pos by at least five bytes or throws, so the loop ends. The controls still know
// their sources only by name until ligarfontes binds them.
std::vector<DesignControl> controlesdebytes(const QByteArray& bytes) {
    std::vector<DesignControl> controles;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const Component c = readComponent(bytes, pos);
        if (!isControlClass(c.className)) damaged(QString("controle %1").arg(c.className));
        controles.push_back(readControl(c));
    }
    return controles;
}

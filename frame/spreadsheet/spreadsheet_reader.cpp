/*
 * Reads the first sheet of an Excel workbook into a sorted list of cells. readSpreadsheet looks at
 * the first bytes of the file and chooses a path: the zip form is parsed here, part by part, while
 * the older binary form is read by a helper process whose output is decoded here. Both paths end
 * in Spreadsheet::fromCells, which orders the cells so that lookups can use a binary search. A
 * file that cannot be read, or that passes a limit, ends in fail(), which throws SpreadsheetError
 * with the path and the reason. cellAmount turns a cell that was read into money.
 */
#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QProcess>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Never returns, which lets callers end a branch or a whole function with it. Both values go into
// one arg() call, so a "%2" inside a file name is not taken for a placeholder.
[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw SpreadsheetError(QString::fromUtf8("Não foi possível ler a planilha %1: %2").arg(path, reason));
}

// ---- .xlsx: a zip of XML parts ---------------------------------------------------------------------
//
// A workbook comes from outside, so what it may cost is bounded before it is paid: each part is streamed
// out of the archive into an event parser (no document tree is built), a part may not declare or yield
// more than kMaxPartBytes, and the cells, their texts, the rows and the columns are counted as they come.
// The parser expands no entity and takes no document type declaration at all (a workbook has none), so a
// shared-strings part of nested entities is refused before its first entity is declared.

struct ZipCloser {
    // Closes the archive without writing anything back; it was opened for reading only.
    void operator()(zip_t* z) const { zip_discard(z); }
};

// The event parser's default start of document still makes an empty document node, which
// xmlFreeParserCtxt leaves to its caller: one lost per part read.
struct ParserCloser {
    void operator()(xmlParserCtxt* c) const {
        if (c->myDoc) xmlFreeDoc(c->myDoc);
        c->myDoc = nullptr;
        xmlFreeParserCtxt(c);
    }
};

// Groups the digits the Brazilian way for the messages: 1048576 becomes "1.048.576".
QString thousands(qint64 n) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
}

// What a part tells its reader, event by event; refuse() stops the parse with the reason.
class PartHandler {
public:
    virtual ~PartHandler() = default;
    virtual void start(const char* local, int attributeCount, const xmlChar** attributes) = 0;
    virtual void end(const char* local) = 0;
    virtual void text(const char* chars, int length) = 0;

    // The first reason is kept and later ones are ignored. Nothing is thrown here because the call
    // comes from within libxml2's C callbacks; XlsxPackage::parse looks at refusal() after feeding
    // a chunk and throws there.
    void refuse(const QString& reason) {
        if (reason_.isEmpty()) reason_ = reason;
        if (context_) xmlStopParser(context_);
    }
    const QString& refusal() const { return reason_; }
    // The handler borrows the context. It must be attached before the first chunk is fed, or
    // refuse() could not stop the parser.
    void attach(xmlParserCtxt* context) { context_ = context; }

    // The attribute of that local name (r:id and id alike), or "".
    static QString attribute(int count, const xmlChar** attributes, const char* local) {
        for (int i = 0; i < count; ++i) {
            const xmlChar** a = attributes + 5 * i; // local name, prefix, URI, value, end of value
            // The value is not terminated by a zero: its length is the distance between the two
            // pointers. The prefix is ignored but the local name must match in full, so "id" finds
            // r:id and not sheetId.
            if (xmlStrcmp(a[0], BAD_CAST local) == 0)
                return QString::fromUtf8(reinterpret_cast<const char*>(a[3]), int(a[4] - a[3]));
        }
        return {};
    }

private:
    xmlParserCtxt* context_ = nullptr;
    QString reason_;
};

namespace sax {
// The callbacks receive the parser context itself, since it is created with null user data.
// parse() stores the PartHandler in its _private field before any event can arrive.
PartHandler* handler(void* context) {
    return static_cast<PartHandler*>(static_cast<xmlParserCtxt*>(context)->_private);
}
void start(void* ctx, const xmlChar* local, const xmlChar*, const xmlChar*, int, const xmlChar**, int count,
           int, const xmlChar** attributes) {
    handler(ctx)->start(reinterpret_cast<const char*>(local), count, attributes);
}
void end(void* ctx, const xmlChar* local, const xmlChar*, const xmlChar*) {
    handler(ctx)->end(reinterpret_cast<const char*>(local));
}
void characters(void* ctx, const xmlChar* chars, int length) {
    handler(ctx)->text(reinterpret_cast<const char*>(chars), length);
}
void documentType(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    // Called at the start of the declaration, before its contents are read.
    handler(ctx)->refuse(
        QString::fromUtf8("traz uma declaração de tipo de documento (DTD), que uma planilha do "
                          "Excel não tem"));
}
xmlEntity* noEntity(void*, const xmlChar*) {
    return nullptr;
}
void quiet(void*, const char*, ...) {}
} // namespace sax

// The open archive and the path it came from. The parts are read one after the other through
// parse(), each with its own parser, and the archive is closed when the object goes away.
class XlsxPackage {
public:
    explicit XlsxPackage(const QString& path) : path_(path) {
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!z)
            fail(path_, QString::fromUtf8("o arquivo está danificado (não é um pacote .xlsx legível)."));
        zip_.reset(z);
    }

    bool has(const QString& name) const {
        return zip_name_locate(zip_.get(), name.toUtf8().constData(), 0) >= 0;
    }

    // Streams the part through `handler`; a missing, oversized, unreadable or malformed part, or one the
    // handler refused, is a damaged workbook.
    void parse(const QString& name, PartHandler& handler) const {
        const QByteArray utf8 = name.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        // The size must be known, as the checks below depend on it; an entry that does not state
        // one is refused like a missing one.
        if (zip_stat(zip_.get(), utf8.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail(path_, QString::fromUtf8("o arquivo está danificado (falta a parte %1).").arg(name));
        // Refused by its declared size, before a byte is decompressed.
        if (st.size > zip_uint64_t(SpreadsheetLimits::maxPartBytes)) tooBig(name);
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip_.get(), utf8.constData(), 0),
                                                               zip_fclose);
        if (!file)
            fail(path_, QString::fromUtf8("o arquivo está danificado (a parte %1 não abre).").arg(name));

        xmlSAXHandler events;
        // Fills the table with the defaults of the namespace-aware interface; the assignments
        // after it replace those that would build a tree. Without version 2 the startElementNs and
        // endElementNs callbacks would not be used.
        xmlSAXVersion(&events, 2);
        events.startElementNs = sax::start;
        events.endElementNs = sax::end;
        events.characters = sax::characters;
        // CDATA sections and blank text take the same route as ordinary characters, so a cell's
        // text arrives whole however it was written.
        events.cdataBlock = sax::characters;
        events.ignorableWhitespace = sax::characters;
        events.internalSubset = sax::documentType;
        events.externalSubset = sax::documentType;
        events.getEntity = sax::noEntity;
        events.getParameterEntity = sax::noEntity;
        events.reference = nullptr;
        events.warning = sax::quiet;
        events.error = sax::quiet;
        events.fatalError = sax::quiet;
        events.serror = nullptr;
        std::unique_ptr<xmlParserCtxt, ParserCloser> context(
            xmlCreatePushParserCtxt(&events, nullptr, nullptr, 0, nullptr));
        if (!context) fail(path_, QString::fromUtf8("sem memória para ler a parte %1.").arg(name));
        // NONET keeps the parser from fetching anything over the network.
        xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        context->_private = &handler;
        handler.attach(context.get());

        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        zip_uint64_t total = 0;
        bool wellFormed = true;
        for (;;) {
            // Reads up to 64 KB at a time. If the reads fill the buffer, a part of 150000 bytes
            // comes as 65536, 65536 and 18928, followed by a read of 0 that ends the loop.
            const zip_int64_t got = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
            if (got < 0)
                fail(
                    path_,
                    QString::fromUtf8("o arquivo está danificado (a parte %1 não pôde ser lida).").arg(name));
            total += zip_uint64_t(got);
            // The declared size has already passed the limit, so stopping at it also bounds what a
            // part can really yield.
            if (total > st.size)
                fail(path_,
                     QString::fromUtf8("o arquivo está danificado (a parte %1 é maior do que declara).")
                         .arg(name));
            const bool last = got == 0;
            // The empty last chunk carries the terminate flag, which makes the parser report a
            // document that breaks off before its root element is closed.
            if (xmlParseChunk(context.get(), chunk.constData(), int(got), last ? 1 : 0) != XML_ERR_OK)
                wellFormed = false;
            // Looked at before the XML check, because a stopped parser also reports an error and
            // the user would get the general message instead of the handler's reason.
            if (!handler.refusal().isEmpty())
                fail(path_, QString::fromUtf8("o arquivo está danificado (a parte %1 %2).")
                                .arg(name, handler.refusal()));
            if (!wellFormed || last) break;
        }
        if (!wellFormed || !context->wellFormed)
            fail(path_,
                 QString::fromUtf8("o arquivo está danificado (a parte %1 não é um XML válido).").arg(name));
        // A part that ended early, with fewer bytes than it declared, is refused even if its XML
        // happened to be complete.
        if (total != st.size)
            fail(path_,
                 QString::fromUtf8("o arquivo está danificado (a parte %1 não pôde ser lida).").arg(name));
    }

    [[noreturn]] void tooBig(const QString& name) const {
        fail(path_, QString::fromUtf8("a parte %1 passa de %2 bytes, mais do que uma planilha de importação "
                                      "ocupa; o arquivo foi recusado.")
                        .arg(name, thousands(SpreadsheetLimits::maxPartBytes)));
    }

    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<zip_t, ZipCloser> zip_;
};

// What the texts of a workbook may add up to: counted over every part, refused past the limit.
class TextBudget {
public:
    // One budget serves both the shared strings and the sheet. The amounts are the lengths libxml2
    // reports, in UTF-8 bytes, so "é" takes two. Once over the limit, further calls keep returning
    // false.
    bool take(qsizetype characters) {
        used_ += characters;
        return used_ <= SpreadsheetLimits::maxTextCharacters;
    }
    static QString refusal() {
        return QString::fromUtf8("tem mais de %1 caracteres de texto, o limite de uma planilha de importação")
            .arg(thousands(SpreadsheetLimits::maxTextCharacters));
    }

private:
    qint64 used_ = 0;
};

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml" from the package's root, as a
// name inside the archive; nullopt for a target outside it ("../../etc/passwd", "http://…").
std::optional<QString> partName(const QString& target) {
    // A colon would allow a URL or a drive letter, and a zero character would cut the name short
    // where it is passed on as a C string.
    if (target.isEmpty() || target.contains(u'\\') || target.contains(u':') || target.contains(QChar(0)))
        return std::nullopt;
    const QString path = target.startsWith(u'/') ? target : QStringLiteral("xl/") + target;
    QStringList parts;
    for (const QString& p : path.split(u'/')) {
        // Each ".." takes back one level and may not climb above the root.
        // "../xl/worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", while
        // "../../etc/passwd" drops "xl" at its first ".." and fails at the second.
        if (p == QLatin1String("..")) {
            if (parts.isEmpty()) return std::nullopt;
            parts.removeLast();
        } else if (!p.isEmpty() && p != QLatin1String(".")) {
            parts << p;
        }
    }
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(u'/');
}

// xl/workbook.xml: the relationship id of the first sheet.
class WorkbookPart : public PartHandler {
public:
    QString firstSheet;
    void start(const char* local, int count, const xmlChar** attributes) override {
        // The first sheet element with an id wins, in the order of the document; later sheets are
        // ignored.
        if (firstSheet.isEmpty() && std::strcmp(local, "sheet") == 0)
            firstSheet = attribute(count, attributes, "id");
    }
    void end(const char*) override {}
    void text(const char*, int) override {}
};

// xl/_rels/workbook.xml.rels: the target of one relationship.
class RelationshipsPart : public PartHandler {
public:
    explicit RelationshipsPart(QString id) : id_(std::move(id)) {}
    std::optional<QString> target;
    bool external = false;
    void start(const char* local, int count, const xmlChar** attributes) override {
        // The optional tells a relationship that was not found from one without a Target. The
        // latter gives an empty string, which partName refuses afterwards.
        if (!target && std::strcmp(local, "Relationship") == 0 && attribute(count, attributes, "Id") == id_) {
            target = attribute(count, attributes, "Target");
            external =
                attribute(count, attributes, "TargetMode").compare(u"External", Qt::CaseInsensitive) == 0;
        }
    }
    void end(const char*) override {}
    void text(const char*, int) override {}

private:
    QString id_;
};

// Follows two steps: the workbook names the first sheet's relationship, say "rId1", and the
// relationships part gives its target, say "worksheets/sheet1.xml", which becomes
// "xl/worksheets/sheet1.xml". The sheet's file name is not assumed, because it need not match the
// position of the sheet.
QString firstSheetPart(const XlsxPackage& pkg) {
    WorkbookPart workbook;
    pkg.parse(QStringLiteral("xl/workbook.xml"), workbook);
    if (workbook.firstSheet.isEmpty())
        fail(pkg.path(), QString::fromUtf8("a pasta de trabalho não tem planilhas."));
    RelationshipsPart rels(workbook.firstSheet);
    pkg.parse(QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
    if (!rels.target)
        fail(pkg.path(),
             QString::fromUtf8("o arquivo está danificado (a primeira planilha não é encontrada)."));
    const std::optional<QString> name = rels.external ? std::nullopt : partName(*rels.target);
    if (!name)
        fail(pkg.path(),
             QString::fromUtf8("o arquivo está danificado (a primeira planilha aponta para \"%1\", "
                               "fora do pacote).")
                 .arg(*rels.target));
    return *name;
}

// The text of string items (<si> of the shared strings, <is> of a cell): its <t>, or the <t> of each run;
// phonetic hints (<rPh>) are not part of the text.
class StringItemText {
public:
    void start(const char* local) {
        // Counted and not just flagged, so a <t> is taken only when no enclosing <rPh> is still
        // open.
        if (std::strcmp(local, "rPh") == 0)
            ++phonetic_;
        else if (std::strcmp(local, "t") == 0 && phonetic_ == 0)
            inText_ = true;
    }
    void end(const char* local) {
        if (std::strcmp(local, "rPh") == 0)
            --phonetic_;
        else if (std::strcmp(local, "t") == 0)
            inText_ = false;
    }
    bool collecting() const { return inText_; }
    void reset() {
        phonetic_ = 0;
        inText_ = false;
    }

private:
    int phonetic_ = 0;
    bool inText_ = false;
};

// Collects the workbook's shared texts in document order. The position in the list is the number
// by which cells refer to a text, so no item may be skipped or reordered.
class SharedStringsPart : public PartHandler {
public:
    explicit SharedStringsPart(TextBudget& budget) : budget_(budget) {}
    QStringList strings;

    void start(const char* local, int, const xmlChar**) override {
        if (std::strcmp(local, "si") == 0) {
            if (strings.size() >= SpreadsheetLimits::maxCells)
                return refuse(
                    QString::fromUtf8("tem mais de %1 textos, o limite de células de uma planilha de "
                                      "importação")
                        .arg(thousands(SpreadsheetLimits::maxCells)));
            inItem_ = true;
            item_.reset();
            current_.clear();
        } else if (inItem_) {
            item_.start(local);
        }
    }
    void end(const char* local) override {
        if (std::strcmp(local, "si") == 0 && inItem_) {
            // Added even when empty, to keep the positions of the items after it. The bytes are
            // decoded here in one go, since a text may arrive in several pieces.
            strings << QString::fromUtf8(current_);
            inItem_ = false;
        } else if (inItem_) {
            item_.end(local);
        }
    }
    void text(const char* chars, int length) override {
        if (!inItem_ || !item_.collecting()) return;
        if (!budget_.take(length)) return refuse(TextBudget::refusal());
        current_.append(chars, length);
    }

private:
    TextBudget& budget_;
    StringItemText item_;
    QByteArray current_;
    bool inItem_ = false;
};

QStringList sharedStrings(const XlsxPackage& pkg, TextBudget& budget) {
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    // The part is optional: a workbook without shared texts may lack it. A cell that still refers
    // to one is then refused in endCell, as the list is empty.
    if (!pkg.has(name)) return {};
    SharedStringsPart part(budget);
    pkg.parse(name, part);
    return std::move(part.strings);
}

// The row of "12" or the row and column of "BC12" (row 11, column 54), counted from 0 and checked against
// Excel's limits as the digits and letters are read, so that no figure overflows.
enum class Reference { Ok, Invalid, RowPastLimit, ColumnPastLimit };

// Writes the row only when the result is Ok. "12" is read as 1, then 12, and gives 11; "0", an
// empty text and anything but the digits 0 to 9 are invalid.
Reference rowNumber(QStringView digits, int& row) {
    if (digits.isEmpty()) return Reference::Invalid;
    qint64 r = 0;
    for (QChar ch : digits) {
        if (ch < u'0' || ch > u'9') return Reference::Invalid;
        r = r * 10 + (ch.unicode() - '0');
        // Tested after each digit, so the value multiplied next is never above maxRows, however
        // long the text is.
        if (r > SpreadsheetLimits::maxRows) return Reference::RowPastLimit;
    }
    if (r < 1) return Reference::Invalid;
    row = int(r - 1);
    return Reference::Ok;
}

Reference cellReference(QStringView ref, int& row, int& column) {
    qsizetype i = 0;
    qint64 col = 0;
    for (; i < ref.size() && ((ref[i] >= u'A' && ref[i] <= u'Z') || (ref[i] >= u'a' && ref[i] <= u'z'));
         ++i) {
        // Letters count as digits of base 26 with A as 1: in "BC", B gives 2 and C makes 2 * 26 +
        // 3 = 55, which is column 54 from 0.
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (col > SpreadsheetLimits::maxColumns) return Reference::ColumnPastLimit;
    }
    // Both halves are required: "12" has no letters and stops here, and "BC" fails in rowNumber
    // with no digits. The column is written only when the row was good too.
    if (i == 0) return Reference::Invalid;
    const Reference r = rowNumber(ref.mid(i), row);
    if (r == Reference::Ok) column = int(col - 1);
    return r;
}

bool numberCell(const QString& raw, SpreadsheetCell& cell) {
    bool ok = false;
    const double d = raw.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    cell.kind = SpreadsheetCell::Kind::Number;
    // The digits are kept as written beside the double, so that cellAmount can read the amount
    // without passing through binary rounding.
    cell.text = raw.trimmed();
    cell.number = d;
    return true;
}

// Turns the events of a sheet into cells. The flags tell where the parser stands: inside the data,
// a cell, its value or its inline text. start() opens a cell, text() gathers its bytes, and end()
// hands it to endCell, which interprets them by the cell's type and stores the result if it holds
// anything.
class SheetPart : public PartHandler {
public:
    SheetPart(const QStringList& strings, TextBudget& budget) : strings_(strings), budget_(budget) {}
    QVector<SpreadsheetCell> cells;

    void start(const char* local, int count, const xmlChar** attributes) override {
        if (std::strcmp(local, "sheetData") == 0) {
            inData_ = true;
        } else if (!inData_) {
            // Whatever stands outside sheetData, such as column widths or merged ranges, is passed
            // over.
            return;
        } else if (std::strcmp(local, "row") == 0) {
            startRow(attribute(count, attributes, "r"));
        } else if (std::strcmp(local, "c") == 0) {
            startCell(attribute(count, attributes, "r"), attribute(count, attributes, "t"));
        } else if (inCell_) {
            if (std::strcmp(local, "v") == 0) {
                inValue_ = true;
                // Stays set after the element closes, so endCell can tell a cell that had a value
                // element from one that had none.
                hasValue_ = true;
            } else if (std::strcmp(local, "is") == 0) {
                inInline_ = true;
                hasInline_ = true;
            } else if (inInline_) {
                inline_.start(local);
            }
        }
    }

    void end(const char* local) override {
        if (std::strcmp(local, "sheetData") == 0) {
            inData_ = false;
        } else if (std::strcmp(local, "c") == 0 && inCell_) {
            endCell();
        } else if (std::strcmp(local, "v") == 0) {
            inValue_ = false;
        } else if (std::strcmp(local, "is") == 0) {
            inInline_ = false;
        } else if (inInline_) {
            inline_.end(local);
        }
    }

    void text(const char* chars, int length) override {
        // Takes only the value and the inline text. The text of a formula element is left out, so
        // a formula cell is known by its stored result.
        if (!inCell_ || !(inValue_ || (inInline_ && inline_.collecting()))) return;
        if (!budget_.take(length)) return refuse(TextBudget::refusal());
        (inValue_ ? value_ : inlineText_).append(chars, length);
    }

private:
    void startRow(const QString& number) {
        // A row without a number follows the one before it: after r="5" (index 4) an unnumbered
        // row gets index 5, Excel's row 6.
        int row = nextRow_;
        if (!number.isEmpty()) {
            const Reference r = rowNumber(number, row);
            if (r == Reference::RowPastLimit)
                return refuse(rowPastLimit(QString::fromUtf8("linha %1").arg(number)));
            if (r != Reference::Ok)
                return refuse(QString::fromUtf8("tem a linha inválida \"%1\"").arg(number));
        } else if (row >= SpreadsheetLimits::maxRows) {
            return refuse(rowPastLimit(QString::fromUtf8("linha %1").arg(qint64(row) + 1)));
        }
        row_ = row;
        nextRow_ = row + 1;
        // Cells without a reference start again at column A in the new row.
        nextColumn_ = 0;
    }

    void startCell(const QString& ref, const QString& type) {
        inCell_ = true;
        // The state of the previous cell is cleared in full, or an empty cell could take over its
        // neighbour's value.
        hasValue_ = hasInline_ = inValue_ = inInline_ = false;
        value_.clear();
        inlineText_.clear();
        inline_.reset();
        ref_ = ref;
        type_ = type;
        // The position starts from the running row and column, and a reference replaces both, so a
        // cell's own row number wins over that of its row element.
        cell_ = SpreadsheetCell();
        cell_.row = row_;
        cell_.column = nextColumn_;
        if (!ref.isEmpty()) {
            switch (cellReference(ref, cell_.row, cell_.column)) {
            case Reference::Ok:
                break;
            case Reference::RowPastLimit:
                return refuse(rowPastLimit(QString::fromUtf8("célula %1").arg(ref)));
            case Reference::ColumnPastLimit:
                return refuse(columnPastLimit(ref));
            case Reference::Invalid:
                return refuse(QString::fromUtf8("tem a célula inválida \"%1\"").arg(ref));
            }
        } else if (cell_.column >= SpreadsheetLimits::maxColumns) {
            return refuse(columnPastLimit(QString::fromUtf8("linha %1").arg(qint64(row_) + 1)));
        }
        // After a cell "C2" (column 2) a cell without a reference gets column 3, which is D.
        nextColumn_ = cell_.column + 1;
    }

    void endCell() {
        inCell_ = false;
        SpreadsheetCell& cell = cell_;
        const QString value = QString::fromUtf8(value_);
        // The value is an index into the shared texts, counted from 0: "3" takes the fourth. An
        // index outside the list refuses the file, since the real text cannot be known.
        if (type_ == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= strings_.size())
                return refuse(QString::fromUtf8("tem na célula %1 o texto compartilhado %2, que não existe")
                                  .arg(ref_, value));
            cell.text = strings_[index];
        } else if (type_ == QLatin1String("inlineStr")) {
            if (!hasInline_) return;
            cell.text = QString::fromUtf8(inlineText_);
        } else if (type_ == QLatin1String("str") || type_ == QLatin1String("e") ||
                   type_ == QLatin1String("d")) {
            if (!hasValue_) return;
            cell.text = value;
        } else {                                                 // a number, or a boolean (0/1)
            if (!hasValue_ || value.trimmed().isEmpty()) return; // only formatted: an empty cell
            if (!numberCell(value, cell))
                return refuse(
                    QString::fromUtf8("tem na célula %1 o número inválido \"%2\"").arg(ref_, value));
        }
        // An empty text is not stored, so it reads the same as a cell that is absent, and it does
        // not count towards the limit below.
        if (cell.kind == SpreadsheetCell::Kind::Text && cell.text.isEmpty()) return;
        if (cells.size() >= SpreadsheetLimits::maxCells)
            return refuse(QString::fromUtf8("tem mais de %1 células preenchidas, o limite de uma planilha de "
                                            "importação")
                              .arg(thousands(SpreadsheetLimits::maxCells)));
        cells << cell;
    }

    static QString rowPastLimit(const QString& where) {
        return QString::fromUtf8("tem a %1, além da linha %2, a última de uma planilha do Excel")
            .arg(where, thousands(SpreadsheetLimits::maxRows));
    }
    static QString columnPastLimit(const QString& where) {
        return QString::fromUtf8("tem em %1 uma coluna além da %2ª (XFD), a última de uma planilha do Excel")
            .arg(where, thousands(SpreadsheetLimits::maxColumns));
    }

    // References to objects of readXlsx, which declares them before this handler so that they
    // outlive it.
    const QStringList& strings_;
    TextBudget& budget_;
    bool inData_ = false, inCell_ = false, inValue_ = false, inInline_ = false;
    bool hasValue_ = false, hasInline_ = false;
    int row_ = 0, nextRow_ = 0, nextColumn_ = 0;
    SpreadsheetCell cell_;
    QString ref_, type_;
    QByteArray value_, inlineText_;
    StringItemText inline_;
};

// The order of the parts matters: the shared texts must be complete before the sheet is parsed,
// because endCell looks them up while the cells arrive.
Spreadsheet readXlsx(const QString& path) {
    const XlsxPackage pkg(path);
    const QString sheetName = firstSheetPart(pkg);
    TextBudget budget;
    const QStringList strings = sharedStrings(pkg, budget);
    SheetPart sheet(strings, budget);
    pkg.parse(sheetName, sheet);
    return Spreadsheet::fromCells(std::move(sheet.cells));
}

// ---- .xls: the older binary workbook, read by a process of its own -------------------------------------

// libfreexl reads outside its buffers on damaged files: the workbook is read by remvara-xls (beside the
// program), under limits of memory and time, and handed back cell by cell. Its crash, its limits, a wait
// past kXlsSeconds or an answer that does not parse refuse the file.
constexpr int kXlsSeconds = 30;

[[noreturn]] void damagedXls(const QString& path) {
    fail(path, QString::fromUtf8("o arquivo .xls está danificado."));
}

// The helper writes to its standard output. Exit code 3 means the output is a message for the
// user, and 0 with the "RXLS1" header means that cell records follow. Any other ending is reported
// as a damaged file.
Spreadsheet readXls(const QString& path) {
    QProcess reader;
    // A full path beside the program, so the helper is not searched for in the PATH.
    reader.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath("remvara-xls"));
    reader.setArguments({path});
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(10000))
        fail(path, QString::fromUtf8("o leitor de arquivos .xls (%1) não pôde ser iniciado.").arg(reader.program()));
    QByteArray out;
    const QDeadlineTimer deadline(qint64(kXlsSeconds) * 1000);
    // The output is drained while the process runs; waiting for its end first could block it on a
    // full pipe. The wait of 100 ms lets the deadline and the size be checked even when nothing
    // arrives.
    while (reader.state() != QProcess::NotRunning) {
        reader.waitForReadyRead(100);
        out += reader.readAllStandardOutput();
        if (deadline.hasExpired() || out.size() > SpreadsheetLimits::maxPartBytes) {
            reader.kill();
            reader.waitForFinished(5000);
            damagedXls(path);
        }
    }
    // Collects what was still buffered when the process ended.
    out += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit)
        damagedXls(path);
    if (reader.exitCode() == 3)
        fail(path, QString::fromUtf8(out.left(500)));
    if (reader.exitCode() != 0 || !out.startsWith("RXLS1\n"))
        damagedXls(path);

    QVector<SpreadsheetCell> cells;
    // The length of the "RXLS1\n" header. A record is the row (4 bytes), the column (4) and the
    // kind (1), followed by 8 bytes for a number or by a length (4) and the text. A cell with
    // "Ana" thus takes 9 + 4 + 3 = 16 bytes.
    qsizetype at = 6;
    // Copies raw bytes, so the helper must write the same sizes and byte order as this program.
    // memcpy is needed because the values are not aligned in the buffer. A record cut short
    // refuses the file.
    auto take = [&](auto& value) {
        if (out.size() - at < qsizetype(sizeof value)) damagedXls(path);
        std::memcpy(&value, out.constData() + at, sizeof value);
        at += qsizetype(sizeof value);
    };
    qint64 text = 0;
    while (at < out.size()) {
        quint32 row = 0, column = 0;
        quint8 kind = 0;
        take(row);
        take(column);
        take(kind);
        // The size of an .xls sheet. The comparison is made on the unsigned values, before they
        // are narrowed to int.
        if (row >= 65536 || column >= 256 || cells.size() >= SpreadsheetLimits::maxCells) damagedXls(path);
        SpreadsheetCell cell;
        cell.row = int(row);
        cell.column = int(column);
        if (kind == 1) {
            qint64 v = 0;
            take(v);
            cell.kind = SpreadsheetCell::Kind::Number;
            cell.number = double(v);
            // An integer is written out in full, never with an exponent.
            cell.text = QString::number(v);
        } else if (kind == 2) {
            double v = 0;
            take(v);
            cell.kind = SpreadsheetCell::Kind::Number;
            cell.number = v;
            // The shortest text that reads back as the same double, so 0.1 gives "0.1" and not a
            // long row of digits.
            cell.text = QString::number(v, 'g', QLocale::FloatingPointShortest);
        } else if (kind == 0) {
            quint32 n = 0;
            take(n);
            // The length must fit in what is left of the output before the text is touched; the
            // sum kept in "text" spans all the records.
            if (out.size() - at < qsizetype(n) || (text += n) > SpreadsheetLimits::maxTextCharacters)
                damagedXls(path);
            cell.text = QString::fromUtf8(out.constData() + at, qsizetype(n));
            at += qsizetype(n);
        } else {
            damagedXls(path);
        }
        cells << cell;
    }
    return Spreadsheet::fromCells(std::move(cells));
}

} // namespace

// Relies on the order by row and then column that fromCells establishes. The pointer leads into
// this object's own list and must not be kept beyond it; nullptr means there is no cell at that
// position.
const SpreadsheetCell* Spreadsheet::cell(int row, int column) const {
    const auto it = std::lower_bound(cells_.cbegin(), cells_.cend(), std::pair(row, column),
                                     [](const SpreadsheetCell& c, std::pair<int, int> at) {
                                         return std::pair(c.row, c.column) < at;
                                     });
    return it != cells_.cend() && it->row == row && it->column == column ? &*it : nullptr;
}

// A missing cell and one with only blanks both give an empty text.
QString Spreadsheet::text(int row, int column) const {
    const SpreadsheetCell* c = cell(row, column);
    return c ? c->text.trimmed() : QString();
}

Spreadsheet Spreadsheet::fromCells(QVector<SpreadsheetCell> cells) {
    // The sort must be stable: cells at the same position keep their reading order, and the loop
    // below then lets the last one read replace the earlier ones.
    std::stable_sort(cells.begin(), cells.end(), [](const SpreadsheetCell& a, const SpreadsheetCell& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    Spreadsheet s;
    for (const SpreadsheetCell& c : cells) {
        if (!s.cells_.isEmpty() && s.cells_.last().row == c.row && s.cells_.last().column == c.column)
            s.cells_.last() = c;
        else
            s.cells_ << c;
        // The sizes reach to the furthest cell and do not count filled ones: a lone cell at row
        // 11, column 54 gives 12 rows and 55 columns.
        s.rows_ = std::max(s.rows_, c.row + 1);
        s.columns_ = std::max(s.columns_, c.column + 1);
    }
    return s;
}

Spreadsheet readSpreadsheet(const QString& path) {
    QFile file(path);
    if (!file.exists())
        fail(path, QString::fromUtf8("o arquivo não existe."));
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    // The content decides the format, not the file's extension. A file shorter than a signature
    // simply fails to match it.
    const QByteArray head = file.read(8);
    file.close();
    if (head.startsWith("PK\x03\x04"))
        return readXlsx(path);
    if (head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return readXls(path);
    fail(path, QString::fromUtf8("o arquivo não é uma planilha do Excel (.xlsx ou .xls)."));
}

std::optional<Money> cellAmount(const SpreadsheetCell* cell) {
    if (!cell)
        return std::nullopt;
    if (cell->isNumber()) {
        // A number as Excel writes it: "1234.5", "-0.1", "1.5E-2".
        if (!cell->text.contains(u'E', Qt::CaseInsensitive))
            return Money::parse(cell->text, true);
        // With an exponent the number is written out to six decimals first: "1.5E-2" becomes
        // "0.015000".
        return Money::parse(QString::number(cell->number, 'f', 6), true);
    }
    // A text cell holds the amount as a person wrote it: "1.500" is one thousand five hundred.
    return Money::parseTyped(cell->text.trimmed());
}

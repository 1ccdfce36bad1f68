#include "frame/spreadsheet/spreadsheet_reader.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw SpreadsheetError(QString::fromUtf8("Não foi possível ler a planilha %1: %2").arg(path, reason));
}

// ---- .xlsx: a zip of XML parts ---------------------------------------------------------------------

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct XmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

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

    // The part's bytes; a missing or unreadable part is a damaged workbook.
    QByteArray read(const QString& name) const {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_.get(), name.toUtf8().constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            fail(path_, QString::fromUtf8("o arquivo está danificado (falta a parte %1).").arg(name));
        zip_file_t* f = zip_fopen(zip_.get(), name.toUtf8().constData(), 0);
        if (!f)
            fail(path_, QString::fromUtf8("o arquivo está danificado (a parte %1 não abre).").arg(name));
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        if (got < 0 || zip_uint64_t(got) != st.size)
            fail(path_, QString::fromUtf8("o arquivo está danificado (a parte %1 não pôde ser lida).").arg(name));
        return bytes;
    }

    XmlDoc xml(const QString& name) const {
        const QByteArray bytes = read(name);
        xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
        if (!doc || !xmlDocGetRootElement(doc)) {
            if (doc)
                xmlFreeDoc(doc);
            fail(path_, QString::fromUtf8("o arquivo está danificado (a parte %1 não é um XML válido).").arg(name));
        }
        return XmlDoc(doc);
    }

    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<zip_t, ZipCloser> zip_;
};

bool named(const xmlNode* n, const char* local) {
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST local) == 0;
}

const xmlNode* child(const xmlNode* n, const char* local) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (named(c, local))
            return c;
    return nullptr;
}

QString attribute(const xmlNode* n, const char* local) {
    // Attributes are matched by their local name: r:id and id alike.
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (xmlStrcmp(a->name, BAD_CAST local) == 0) {
            xmlChar* v = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
            xmlFree(v);
            return s;
        }
    }
    return {};
}

QString content(const xmlNode* n) {
    if (!n)
        return {};
    xmlChar* v = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of each run; phonetic hints (<rPh>) are
// not part of the text.
QString stringItem(const xmlNode* item) {
    QString s;
    for (const xmlNode* c = item->children; c; c = c->next) {
        if (named(c, "t"))
            s += content(c);
        else if (named(c, "r"))
            s += content(child(c, "t"));
    }
    return s;
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml" from the package's root.
QString partName(const QString& target) {
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts;
    for (const QString& p : (QStringLiteral("xl/") + target).split(u'/')) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (!p.isEmpty() && p != QLatin1String("."))
            parts << p;
    }
    return parts.join(u'/');
}

QString firstSheetPart(const XlsxPackage& pkg) {
    const XmlDoc workbook = pkg.xml(QStringLiteral("xl/workbook.xml"));
    const xmlNode* sheets = child(xmlDocGetRootElement(workbook.get()), "sheets");
    const xmlNode* first = child(sheets, "sheet");
    if (!first)
        fail(pkg.path(), QString::fromUtf8("a pasta de trabalho não tem planilhas."));
    const QString id = attribute(first, "id");
    const XmlDoc rels = pkg.xml(QStringLiteral("xl/_rels/workbook.xml.rels"));
    for (const xmlNode* r = xmlDocGetRootElement(rels.get())->children; r; r = r->next)
        if (named(r, "Relationship") && attribute(r, "Id") == id)
            return partName(attribute(r, "Target"));
    fail(pkg.path(), QString::fromUtf8("o arquivo está danificado (a primeira planilha não é encontrada)."));
}

QStringList sharedStrings(const XlsxPackage& pkg) {
    QStringList strings;
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    if (!pkg.has(name))
        return strings;
    const XmlDoc doc = pkg.xml(name);
    for (const xmlNode* si = xmlDocGetRootElement(doc.get())->children; si; si = si->next)
        if (named(si, "si"))
            strings << stringItem(si);
    return strings;
}

// "BC12" -> row 11, column 54; false when the reference is not a cell's.
bool cellReference(const QString& ref, int& row, int& column) {
    int i = 0, col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || col > 16384)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

bool numberCell(const QString& raw, SpreadsheetCell& cell) {
    bool ok = false;
    const double d = raw.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    cell.kind = SpreadsheetCell::Kind::Number;
    cell.text = raw.trimmed();
    cell.number = d;
    return true;
}

Spreadsheet readXlsx(const QString& path) {
    const XlsxPackage pkg(path);
    const QString sheetName = firstSheetPart(pkg);
    const QStringList strings = sharedStrings(pkg);
    const XmlDoc sheet = pkg.xml(sheetName);
    const xmlNode* data = child(xmlDocGetRootElement(sheet.get()), "sheetData");
    QVector<SpreadsheetCell> cells;
    int nextRow = 0;
    for (const xmlNode* r = data ? data->children : nullptr; r; r = r->next) {
        if (!named(r, "row"))
            continue;
        int row = nextRow;
        const QString rowNumber = attribute(r, "r");
        if (!rowNumber.isEmpty())
            row = rowNumber.toInt() - 1;
        if (row < 0)
            fail(path, QString::fromUtf8("o arquivo está danificado (linha %1 inválida).").arg(rowNumber));
        nextRow = row + 1;
        int nextColumn = 0;
        for (const xmlNode* c = r->children; c; c = c->next) {
            if (!named(c, "c"))
                continue;
            SpreadsheetCell cell;
            cell.row = row;
            cell.column = nextColumn;
            const QString ref = attribute(c, "r");
            if (!ref.isEmpty() && !cellReference(ref, cell.row, cell.column))
                fail(path, QString::fromUtf8("o arquivo está danificado (célula %1 inválida).").arg(ref));
            nextColumn = cell.column + 1;
            const QString type = attribute(c, "t");
            const QString value = content(child(c, "v"));
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.toInt(&ok);
                if (!ok || index < 0 || index >= strings.size())
                    fail(path, QString::fromUtf8("o arquivo está danificado (texto compartilhado %1 da célula %2 "
                                                 "não existe).").arg(value, ref));
                cell.text = strings[index];
            } else if (type == QLatin1String("inlineStr")) {
                const xmlNode* is = child(c, "is");
                if (!is)
                    continue;
                cell.text = stringItem(is);
            } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
                if (!child(c, "v"))
                    continue;
                cell.text = value;
            } else { // a number, or a boolean (0/1)
                if (!child(c, "v") || value.trimmed().isEmpty())
                    continue; // only formatted: an empty cell
                if (!numberCell(value, cell))
                    fail(path, QString::fromUtf8("o arquivo está danificado (número \"%1\" na célula %2).")
                                   .arg(value, ref));
            }
            if (cell.kind == SpreadsheetCell::Kind::Text && cell.text.isEmpty())
                continue;
            cells << cell;
        }
    }
    return Spreadsheet::fromCells(std::move(cells));
}

// ---- .xls: the older binary workbook, through libfreexl -------------------------------------------

struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle)
            freexl_close(handle);
    }
};

Spreadsheet readXls(const QString& path) {
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(path).constData(), &xls.handle) != FREEXL_OK)
        fail(path, QString::fromUtf8("o arquivo .xls está danificado ou não é suportado."));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK)
        fail(path, QString::fromUtf8("a pasta de trabalho não tem planilhas."));
    QVector<SpreadsheetCell> cells;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(xls.handle, r, c, &v) != FREEXL_OK)
                fail(path, QString::fromUtf8("o arquivo .xls está danificado (linha %1, coluna %2).")
                               .arg(r + 1).arg(c + 1));
            SpreadsheetCell cell;
            cell.row = int(r);
            cell.column = int(c);
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.kind = SpreadsheetCell::Kind::Number;
                cell.number = v.value.int_value;
                cell.text = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = SpreadsheetCell::Kind::Number;
                cell.number = v.value.double_value;
                cell.text = QString::number(v.value.double_value, 'g', QLocale::FloatingPointShortest);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell.text = QString::fromUtf8(v.value.text_value);
                break;
            default:
                continue;
            }
            if (cell.kind == SpreadsheetCell::Kind::Text && cell.text.isEmpty())
                continue;
            cells << cell;
        }
    }
    return Spreadsheet::fromCells(std::move(cells));
}

} // namespace

const SpreadsheetCell* Spreadsheet::cell(int row, int column) const {
    const auto it = std::lower_bound(cells_.cbegin(), cells_.cend(), std::pair(row, column),
                                     [](const SpreadsheetCell& c, std::pair<int, int> at) {
                                         return std::pair(c.row, c.column) < at;
                                     });
    return it != cells_.cend() && it->row == row && it->column == column ? &*it : nullptr;
}

QString Spreadsheet::text(int row, int column) const {
    const SpreadsheetCell* c = cell(row, column);
    return c ? c->text.trimmed() : QString();
}

Spreadsheet Spreadsheet::fromCells(QVector<SpreadsheetCell> cells) {
    std::stable_sort(cells.begin(), cells.end(), [](const SpreadsheetCell& a, const SpreadsheetCell& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    Spreadsheet s;
    for (const SpreadsheetCell& c : cells) {
        if (!s.cells_.isEmpty() && s.cells_.last().row == c.row && s.cells_.last().column == c.column)
            s.cells_.last() = c;
        else
            s.cells_ << c;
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
        return Money::parse(QString::number(cell->number, 'f', 6), true);
    }
    // A text cell holds the amount as a person wrote it: "1.500" is one thousand five hundred.
    return Money::parseTyped(cell->text.trimmed());
}

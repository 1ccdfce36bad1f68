/*
 * Converts a QTextDocument to RTF source and back. RtfWriter first collects the fonts and colours
 * in use, because their tables precede the text that refers to them by number, and then emits
 * paragraphs, fragments and pictures. RtfReader goes through the bytes once with a stack of group
 * states: control words change the top state or the destination, and characters go to the text, a
 * table or picture data accordingly. Leaders and bar tabs, which Qt cannot express, travel in the
 * block property rtfTabStopsProperty. Malformed input ends in an RtfError.
 */
#include "frame/text/rtf_document.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// An inch has 1440 twips, and 1440 / 96 = 15. It is a qreal so that dividing an integer parameter
// by it keeps the fraction.
constexpr qreal twipsPerUnit = 15; // a document pixel at 96 dots per inch
constexpr qreal defaultPointSize = 12;
// Qt's character for a line break inside a paragraph; it corresponds to \line in both directions.
const QChar lineBreak(0x2028);
// Qt puts this character in the text where an embedded object stands, so the writer must not print
// it.
const QChar objectReplacement(0xFFFC);

// Code page 1252 where it differs from Latin-1 (0x80 to 0x9F); 0 marks the unassigned codes.
constexpr char16_t cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QChar fromCp1252(uchar b) {
    // Byte 0x80 takes entry 0, the euro sign; 0x81 finds a 0 and becomes the replacement
    // character. Bytes outside this range equal their Unicode code.
    if (b >= 0x80 && b < 0xA0) return cp1252High[b - 0x80] ? QChar(cp1252High[b - 0x80]) : QChar(0xFFFD);
    return QChar(b);
}

// RTF parameters are integers, so the result is rounded: 10.5 pixels are 157.5 twips and become
// 158.
QByteArray twips(qreal units) { return QByteArray::number(qRound(units * twipsPerUnit)); }

// Gives the first family, or an empty string when the format names none; callers take empty to
// mean the default font.
QString familyOf(const QTextCharFormat& f) { return f.fontFamilies().toStringList().value(0); }

// A size given in pixels (the editors' screen font) is written as the points it shows at 96 dots per inch.
qreal pointsOfPixels(int pixels) { return pixels * 72.0 / 96.0; }

// The fragment's own size wins over the document's default font, and points win over pixels at
// each level. A size of 16 pixels comes out as 12 points.
qreal pointSizeOf(const QTextCharFormat& f, const QFont& defaultFont) {
    if (f.fontPointSize() > 0) return f.fontPointSize();
    if (f.intProperty(QTextFormat::FontPixelSize) > 0) return pointsOfPixels(f.intProperty(QTextFormat::FontPixelSize));
    if (defaultFont.pointSizeF() > 0) return defaultFont.pointSizeF();
    if (defaultFont.pixelSize() > 0) return pointsOfPixels(defaultFont.pixelSize());
    return defaultPointSize;
}

// ---- writer ----------------------------------------------------------------------------------------

class RtfWriter {
public:
    // The default font takes entry 0, because write declares \deff0 and fragments without a family
    // use \f0. The document is held by reference and must outlive the writer.
    explicit RtfWriter(const QTextDocument& d) : doc(d) {
        fonts << (doc.defaultFont().family().isEmpty() ? QStringLiteral("Arial") : doc.defaultFont().family());
        // Visits the same fragments that paragraph writes later, so that the indexOf lookups there
        // find each font and colour.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (!familyOf(f).isEmpty() && !fonts.contains(familyOf(f))) fonts << familyOf(f);
                if (f.hasProperty(QTextFormat::ForegroundBrush) && !colours.contains(f.foreground().color()))
                    colours << f.foreground().color();
            }
    }

    QByteArray write() {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + rtfEscaped(fonts[i]) + ";}";
        out += "}\n";
        if (!colours.isEmpty()) {
            // The leading semicolon is an empty entry 0, the automatic colour. Real colours
            // therefore start at 1, and fragment adds 1 to the list index.
            out += "{\\colortbl;";
            for (const QColor& c : colours)
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                       "\\blue" + QByteArray::number(c.blue()) + ';';
            out += "}\n";
        }
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            out += paragraph(b);
            // \par goes between paragraphs only; one after the last would come back as an extra
            // empty paragraph.
            if (b.next().isValid()) out += "\\par\n";
        }
        out += "}\n";
        return out;
    }

private:
    QByteArray paragraph(const QTextBlock& b) {
        const QTextBlockFormat f = b.blockFormat();
        // Paragraph settings carry over to the next paragraph in RTF, so each one starts from a
        // reset and then lists only what differs from zero.
        QByteArray out = "\\pard";
        const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
        out += h & Qt::AlignJustify ? "\\qj" : h & Qt::AlignHCenter ? "\\qc" : h & Qt::AlignRight ? "\\qr" : "\\ql";
        if (f.textIndent() != 0) out += "\\fi" + twips(f.textIndent());
        if (f.leftMargin() != 0) out += "\\li" + twips(f.leftMargin());
        if (f.rightMargin() != 0) out += "\\ri" + twips(f.rightMargin());
        if (f.topMargin() != 0) out += "\\sb" + twips(f.topMargin());
        if (f.bottomMargin() != 0) out += "\\sa" + twips(f.bottomMargin());
        // A positive \sl means "at least", which is how the reader restores a minimum height.
        if (f.lineHeightType() == QTextBlockFormat::MinimumHeight && f.lineHeight() > 0)
            out += "\\sl" + twips(f.lineHeight()) + "\\slmult0";
        // Three values per stop: position in points, alignment, leader. They are used only while
        // their count matches the block's tabs; if the numbers disagree, the tabs Qt holds are
        // written instead.
        const QVariantList stops = f.property(rtfTabStopsProperty).toList();
        if (!stops.isEmpty() && stops.size() == 3 * f.tabPositions().size()) {
            // The positions here and in the next table are the codes apply stores when reading, so
            // the two must change together. Code 0, no leader or a left tab, needs no word.
            static const char* const leaders[] = {"", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
            static const char* const alignments[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
            for (int i = 0; i + 2 < stops.size(); i += 3) {
                const int alignment = stops[i + 1].toInt(), leader = stops[i + 2].toInt();
                // Leader and alignment words affect the stop that follows, so they come before
                // \tx.
                if (leader > 0 && leader <= 5) out += leaders[leader];
                if (alignment > 0 && alignment <= 3) out += alignments[alignment];
                // A point is 20 twips: a stop at 36 points is written as \tx720. Alignment 4 is a
                // bar tab, which has its own word.
                out += (alignment == 4 ? "\\tb" : "\\tx") + QByteArray::number(stops[i].toInt() * 20);
            }
        } else {
            for (const QTextOption::Tab& t : f.tabPositions()) {
                if (t.type == QTextOption::RightTab) out += "\\tqr";
                else if (t.type == QTextOption::CenterTab) out += "\\tqc";
                else if (t.type == QTextOption::DelimiterTab) out += "\\tqdec";
                out += "\\tx" + twips(t.position);
            }
        }
        // The blank ends the last control word; without it a following letter or digit would be
        // read as part of it.
        out += ' ';
        // The \pn group describes the bullet and \pntext holds its printed form for programs that
        // ignore \pn. The reader here takes the list from \pn and skips \pntext, so the bullet is
        // not doubled.
        if (b.textList()) out += "{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'95}}{\\pntext\\f0\\'95\\tab}";
        for (auto it = b.begin(); !it.atEnd(); ++it) out += fragment(it.fragment());
        return out;
    }

    // Wraps the run in its own group, so that its bold, colour or size ends at the closing brace
    // and need not be switched off.
    QByteArray fragment(const QTextFragment& fr) {
        const QTextCharFormat f = fr.charFormat();
        if (f.isImageFormat()) {
            QByteArray out;
            // Qt may merge equal neighbouring images into one fragment with one character for
            // each, so the picture is written once per character.
            for (int i = 0; i < fr.length(); ++i) out += picture(f.toImageFormat());
            return out;
        }
        const QString family = familyOf(f);
        const qreal size = pointSizeOf(f, doc.defaultFont());
        // \fs counts half points: 12 points give \fs24.
        QByteArray out = "{\\f" + QByteArray::number(family.isEmpty() ? 0 : fonts.indexOf(family)) + "\\fs" +
                         QByteArray::number(qRound(size * 2));
        if (f.fontWeight() >= QFont::Bold) out += "\\b";
        if (f.fontItalic()) out += "\\i";
        if (f.fontUnderline()) out += "\\ul";
        if (f.fontStrikeOut()) out += "\\strike";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(colours.indexOf(f.foreground().color()) + 1);
        out += ' ';
        QString run;
        // Plain characters gather in run and are escaped together. Control words go straight to
        // out, since escaping would turn their backslash into text; the run must be flushed before
        // them to keep the order.
        const auto flush = [&] {
            out += rtfEscaped(run);
            run.clear();
        };
        for (QChar c : fr.text()) {
            if (c == '\t' || c == lineBreak) {
                flush();
                out += c == '\t' ? "\\tab " : "\\line ";
            } else if (c != objectReplacement) {
                run += c;
            }
        }
        flush();
        return out + '}';
    }

    // The resource may hold a decoded image or the encoded bytes of one. If neither gives an
    // image, the result is empty and the text goes on without the picture.
    QByteArray picture(const QTextImageFormat& f) {
        const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image;
        if (r.canConvert<QImage>()) image = r.value<QImage>();
        if (image.isNull() && r.typeId() == QMetaType::QByteArray) image.loadFromData(r.toByteArray());
        if (image.isNull()) return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // A size set in the format is the shown size and goes into the goal words; \picw and \pich
        // keep the pixels of the image itself.
        const qreal w = f.width() > 0 ? f.width() : image.width();
        const qreal h = f.height() > 0 ? f.height() : image.height();
        QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                         QByteArray::number(image.height()) + "\\picwgoal" + twips(w) + "\\pichgoal" + twips(h);
        const QByteArray hex = png.toHex();
        // Line breaks between the hex digits only keep the lines short; the reader skips white
        // space there.
        for (qsizetype i = 0; i < hex.size(); i += 128) out += '\n' + hex.mid(i, 128);
        return out + "}";
    }

    const QTextDocument& doc;
    QStringList fonts;
    QList<QColor> colours;
};

// ---- reader ----------------------------------------------------------------------------------------

enum class Destination { Text, Skip, FontTable, ColourTable, Picture };

// The settings in force inside one pair of braces. An opening brace copies the enclosing state and
// a closing brace discards the copy, which is how formatting ends with its group.
struct GroupState {
    Destination destination = Destination::Text;
    QTextCharFormat character;
    QTextBlockFormat paragraph;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    int nextLeader = 0;
    QVariantList stops; // position in points, alignment, leader of each tab (rtfTabStopsProperty)
    bool stopsBeyondQt = false; // a leader or a bar tab
    bool bullet = false;
    int fallbackCount = 1; // \ucN
};

class RtfReader {
public:
    // Only a reference to the bytes is kept, so they must live until read returns.
    explicit RtfReader(const QByteArray& rtf) : in(rtf), doc(std::make_unique<QTextDocument>()), cursor(doc.get()) {}

    std::unique_ptr<QTextDocument> read() {
        qsizetype start = 0;
        if (in.startsWith("\xEF\xBB\xBF")) start = 3;
        while (start < in.size() && isspace(uchar(in[start]))) ++start;
        if (in.mid(start, 5) != "{\\rtf") throw RtfError("O arquivo não está no formato RTF (ele deve começar por \"{\\rtf\").");
        pos = start;
        // Loading is not recorded as undo steps; the setting stays off in the document that is
        // returned.
        doc->setUndoRedoEnabled(false);
        parse();
        // The last paragraph has no \par of its own, so its format is applied here from the state
        // saved when the outermost group closed. No new block follows it.
        finishParagraph(lastState, false);
        // Done after parsing because \deff stands before the font table that gives its number a
        // name.
        if (fonts.contains(defaultFont)) {
            QFont f = doc->defaultFont();
            f.setFamilies({fonts.value(defaultFont)});
            doc->setDefaultFont(f);
        }
        doc->setModified(false);
        // doc is a member, not a local variable, so it is not moved implicitly and needs
        // std::move.
        return std::move(doc);
    }

private:
    [[noreturn]] void damaged(const QString& what) const {
        throw RtfError(QString("Texto RTF danificado (posição %1): %2.").arg(pos).arg(what));
    }

    // Needs an open group. The reference does not survive a push or pop of the stack.
    GroupState& state() { return stack.back(); }

    void parse() {
        while (pos < in.size()) {
            const char c = in[pos];
            if (c == '{') {
                ++pos;
                // Fallback characters do not reach across a brace, so a pending skip ends here.
                skipFallback = 0;
                // The conditional expression yields a copy, so the push does not read from an
                // element that is being relocated.
                stack.push_back(stack.empty() ? initialState() : state());
            } else if (c == '}') {
                if (stack.empty()) damaged("uma chave \"}\" fecha um grupo que não foi aberto");
                ++pos;
                skipFallback = 0;
                closeGroup();
                // The brace that closes the outermost group ends the document; after the loop only
                // white space and zero bytes may follow.
                if (stack.empty()) break;
            } else if (stack.empty()) {
                damaged("há texto fora do grupo do documento");
            } else if (c == '\\') {
                controlWord();
            } else {
                ++pos;
                // Raw line breaks are layout of the source, not text. They are dropped before the
                // fallback count, so they do not use it up.
                if (c == '\r' || c == '\n') continue;
                if (skipFallback > 0) {
                    --skipFallback;
                    continue;
                }
                character(fromCp1252(uchar(c)));
            }
        }
        if (!stack.empty())
            damaged(QString("o texto termina com %1 grupo(s) ainda aberto(s)").arg(stack.size()));
        for (; pos < in.size(); ++pos)
            if (!isspace(uchar(in[pos])) && in[pos] != '\0') damaged("há texto depois do fim do documento");
    }

    // Also the state \plain returns to: 12 points and no other character property.
    GroupState initialState() const {
        GroupState s;
        s.character.setFontPointSize(defaultPointSize);
        return s;
    }

    void closeGroup() {
        // Copied before the pop, which would leave a reference dangling.
        const GroupState closed = state();
        stack.pop_back();
        // Groups nested in a picture inherit its destination, so the image is complete only when
        // the enclosing group is not a picture any more.
        if (closed.destination == Destination::Picture &&
            (stack.empty() || state().destination != Destination::Picture))
            finishPicture();
        // Keeps the paragraph settings of the outermost group for the final finishParagraph in
        // read.
        if (stack.empty()) lastState = closed;
    }

    // Reads a backslash sequence: letters, an optional signed number and one delimiting blank. A
    // backslash before anything but a letter goes to controlSymbol.
    void controlWord() {
        ++pos; // the backslash
        if (pos >= in.size()) damaged("o texto termina numa barra invertida");
        const char c = in[pos];
        if (!isalpha(uchar(c))) {
            ++pos;
            controlSymbol(c);
            return;
        }
        const qsizetype wordStart = pos;
        while (pos < in.size() && isalpha(uchar(in[pos])) && pos - wordStart < 32) ++pos;
        const QByteArray word = in.mid(wordStart, pos - wordStart);
        bool hasParameter = false;
        qint64 parameter = 0;
        const qsizetype numberStart = pos;
        bool negative = false;
        if (pos < in.size() && in[pos] == '-') {
            negative = true;
            ++pos;
        }
        while (pos < in.size() && isdigit(uchar(in[pos]))) {
            // Stops the number long before qint64 could overflow. The count includes a minus sign.
            if (pos - numberStart >= 11) damaged("um número de controle é longo demais");
            parameter = parameter * 10 + (in[pos] - '0');
            hasParameter = true;
            ++pos;
        }
        if (negative && !hasParameter) damaged("um sinal \"-\" sem número após \\" + QString::fromLatin1(word));
        if (negative) parameter = -parameter;
        // This single blank belongs to the control word; a second one would be text.
        if (pos < in.size() && in[pos] == ' ') ++pos;
        // The parameter is a count of raw bytes, which may contain braces and backslashes. They
        // have to be jumped over here, before parse could take them for markup.
        if (word == "bin") {
            if (!hasParameter || parameter < 0 || pos + parameter > in.size()) damaged("dados binários incompletos");
            if (state().destination == Destination::Picture) picture.data += in.mid(pos, parameter);
            pos += parameter;
            return;
        }
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        apply(word, hasParameter, int(std::clamp<qint64>(parameter, INT_MIN, INT_MAX)));
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            if (pos + 2 > in.size()) damaged("código \\'xx incompleto");
            bool ok = false;
            const int code = in.mid(pos, 2).toInt(&ok, 16);
            // toInt alone would also take forms such as a sign with one digit, so both characters
            // are checked as hex digits.
            if (!ok || !isxdigit(uchar(in[pos])) || !isxdigit(uchar(in[pos + 1])))
                damaged("código \\'" + QString::fromLatin1(in.mid(pos, 2)) + " inválido");
            pos += 2;
            if (skipFallback > 0) {
                --skipFallback;
                return;
            }
            character(fromCp1252(uchar(code)));
            return;
        }
        if (c == '*') {
            // Only remembered here: the next control word decides in apply whether its group is
            // skipped.
            ignorable = true;
            return;
        }
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        switch (c) {
        case '\\': case '{': case '}': character(QChar(c)); break;
        case '~': character(QChar(0x00A0)); break;
        case '_': character(QChar(0x2011)); break;
        // A backslash before a line break means the same as \par.
        case '\r': case '\n': apply("par", false, 0); break;
        default: break; // \- (optional hyphen), \: (index entry) and the like print nothing
        }
    }

    void apply(const QByteArray& w, bool has, int n) {
        // The mark of \* holds for one control word only, so it is cleared even if that word is
        // then ignored.
        const bool wasIgnorable = ignorable;
        ignorable = false;
        GroupState& s = state();
        // A switch without a number turns the property on: \b and \b1 set bold, \b0 clears it.
        const bool on = !has || n != 0;
        // Nothing can leave this state from inside; it ends when the closing brace brings back the
        // outer group's state.
        if (s.destination == Destination::Skip) return;
        static const QList<QByteArray> skipped = {"stylesheet", "info", "header", "headerl", "headerr", "headerf",
                                                  "footer", "footerl", "footerr", "footerf", "pntext", "pntxta",
                                                  "pntxtb", "listtable", "listoverridetable", "listtext", "rsidtbl",
                                                  "filetbl", "revtbl", "nonshppict", "footnote", "annotation",
                                                  "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
                                                  "datastore", "generator", "object", "private"};
        // A \* group is skipped unless its word is one of the two handled below. Nested groups
        // copy the destination, so they are skipped with it.
        if (skipped.contains(w) || (wasIgnorable && w != "pn" && w != "shppict")) {
            s.destination = Destination::Skip;
            return;
        }
        if (w == "fonttbl") { s.destination = Destination::FontTable; return; }
        if (w == "colortbl") { s.destination = Destination::ColourTable; return; }
        if (w == "pict") {
            s.destination = Destination::Picture;
            picture = {};
            return;
        }
        if (w == "pn") {
            // \pn stands in its own group, whose state is lost at its closing brace, so the flag
            // is set on the enclosing group, where the paragraph text is.
            if (stack.size() >= 2) stack[stack.size() - 2].bullet = true;
            s.destination = Destination::Skip;
            return;
        }
        // The contents are read as usual, so the \pict inside gets inserted. Its alternative
        // \nonshppict is in the skipped list, which keeps the image from appearing twice.
        if (w == "shppict") return;
        switch (s.destination) {
        case Destination::Skip: return;
        case Destination::FontTable:
            // Starts an entry; character collects the name that follows until the semicolon.
            if (w == "f") { fontNumber = n; fontName.clear(); }
            return;
        case Destination::ColourTable:
            if (w == "red") colour.setRed(qBound(0, n, 255));
            else if (w == "green") colour.setGreen(qBound(0, n, 255));
            else if (w == "blue") colour.setBlue(qBound(0, n, 255));
            // Tells an entry that gives a colour, even black, from an empty one that stands for
            // the automatic colour.
            if (w == "red" || w == "green" || w == "blue") colourSet = true;
            return;
        case Destination::Picture:
            if (w == "pngblip" || w == "jpegblip") picture.decodable = true;
            else if (w == "emfblip" || w == "wmetafile" || w == "macpict" || w == "dibitmap" || w == "wbitmap" ||
                     w == "pmmetafile")
                picture.decodable = false, picture.unsupported = true;
            else if (w == "picwgoal") picture.widthTwips = n;
            else if (w == "pichgoal") picture.heightTwips = n;
            else if (w == "picscalex") picture.scaleX = n;
            else if (w == "picscaley") picture.scaleY = n;
            return;
        case Destination::Text: break;
        }
        if (w == "par") finishParagraph(s, true);
        else if (w == "line") character(lineBreak);
        else if (w == "tab") character('\t');
        else if (w == "u") {
            // The parameter is a signed 16-bit number, so codes above 32767 arrive negative: -4051
            // + 65536 = 61485.
            character(QChar(char16_t(n < 0 ? n + 65536 : n)));
            skipFallback = s.fallbackCount;
        } else if (w == "uc") s.fallbackCount = qMax(0, n);
        else if (w == "emdash") character(QChar(0x2014));
        else if (w == "endash") character(QChar(0x2013));
        else if (w == "bullet") character(QChar(0x2022));
        else if (w == "lquote") character(QChar(0x2018));
        else if (w == "rquote") character(QChar(0x2019));
        else if (w == "ldblquote") character(QChar(0x201C));
        else if (w == "rdblquote") character(QChar(0x201D));
        else if (w == "deff") defaultFont = n;
        else if (w == "ls") s.bullet = n > 0;
        else if (w == "plain") s.character = initialState().character;
        else if (w == "pard") {
            // Everything about the paragraph goes back to its default, including tabs announced
            // but not yet placed and the bullet. Character formatting is untouched.
            s.paragraph = QTextBlockFormat();
            s.tabs.clear();
            s.nextTabType = QTextOption::LeftTab;
            s.nextLeader = 0;
            s.stops.clear();
            s.stopsBeyondQt = false;
            s.bullet = false;
        } else if (w == "f") {
            // For a number the font table lacks, the family is cleared, and character then falls
            // back on the default font.
            if (fonts.contains(n)) s.character.setFontFamilies({fonts.value(n)});
            else s.character.clearProperty(QTextFormat::FontFamilies);
        } else if (w == "fs") s.character.setFontPointSize(has && n > 0 ? n / 2.0 : defaultPointSize);
        else if (w == "b") s.character.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (w == "i") s.character.setFontItalic(on);
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth")
            s.character.setFontUnderline(on);
        else if (w == "ulnone") s.character.setFontUnderline(false);
        else if (w == "strike") s.character.setFontStrikeOut(on);
        else if (w == "cf") {
            // Entry 0 and empty entries are invalid colours; they and unknown numbers give back
            // the automatic colour.
            if (n > 0 && n < colourTable.size() && colourTable[n].isValid())
                s.character.setForeground(colourTable[n]);
            else s.character.clearForeground();
        } else if (w == "ql") s.paragraph.setAlignment(Qt::AlignLeft);
        else if (w == "qc") s.paragraph.setAlignment(Qt::AlignHCenter);
        else if (w == "qr") s.paragraph.setAlignment(Qt::AlignRight);
        else if (w == "qj") s.paragraph.setAlignment(Qt::AlignJustify);
        else if (w == "fi") s.paragraph.setTextIndent(n / twipsPerUnit);
        else if (w == "li") s.paragraph.setLeftMargin(n / twipsPerUnit);
        else if (w == "ri") s.paragraph.setRightMargin(n / twipsPerUnit);
        else if (w == "sb") s.paragraph.setTopMargin(n / twipsPerUnit);
        else if (w == "sa") s.paragraph.setBottomMargin(n / twipsPerUnit);
        else if (w == "sl") {
            // Positive: at least that spacing; negative: exactly; 0: single.
            if (n > 0) s.paragraph.setLineHeight(n / twipsPerUnit, QTextBlockFormat::MinimumHeight);
            else if (n < 0) s.paragraph.setLineHeight(-n / twipsPerUnit, QTextBlockFormat::FixedHeight);
            else s.paragraph.setLineHeight(0, QTextBlockFormat::SingleHeight);
        } else if (w == "slmult" && n == 1 && s.paragraph.lineHeightType() != QTextBlockFormat::SingleHeight) {
            // The spacing counts in lines of 240 twips.
            const qreal twipsOfSpacing = s.paragraph.lineHeight() * twipsPerUnit;
            // For \sl360\slmult1 the stored 24 pixels are 360 twips again, and 360 * 100 / 240
            // gives 150 percent. \sl has to come first: while spacing is still single, this branch
            // is not taken.
            s.paragraph.setLineHeight(twipsOfSpacing * 100 / 240, QTextBlockFormat::ProportionalHeight);
        }
        else if (w == "tqr") s.nextTabType = QTextOption::RightTab;
        else if (w == "tqc") s.nextTabType = QTextOption::CenterTab;
        else if (w == "tqdec") s.nextTabType = QTextOption::DelimiterTab;
        else if (w == "tldot" || w == "tlhyph" || w == "tlul" || w == "tlth" || w == "tleq")
            s.nextLeader = w == "tldot" ? 1 : w == "tlhyph" ? 2 : w == "tlul" ? 3 : w == "tlth" ? 4 : 5;
        else if (w == "tx" || w == "tb") {
            const bool bar = w == "tb";
            // Qt has no bar tab, so it is entered as a left one and its real kind is kept in
            // stops. A decimal tab aligns at the comma.
            s.tabs << QTextOption::Tab(n / twipsPerUnit, bar ? QTextOption::LeftTab : s.nextTabType,
                                       s.nextTabType == QTextOption::DelimiterTab ? QChar(',') : QChar());
            const int alignment = bar ? 4
                                  : s.nextTabType == QTextOption::CenterTab    ? 1
                                  : s.nextTabType == QTextOption::RightTab     ? 2
                                  : s.nextTabType == QTextOption::DelimiterTab ? 3
                                                                               : 0;
            s.stops << qRound(n / 20.0) << alignment << s.nextLeader;
            // One such stop is enough for finishParagraph to attach the whole list to the block.
            s.stopsBeyondQt = s.stopsBeyondQt || bar || s.nextLeader != 0;
            // Alignment and leader words hold for one stop only.
            s.nextTabType = QTextOption::LeftTab;
            s.nextLeader = 0;
        }
    }

    void character(QChar c) {
        GroupState& s = state();
        switch (s.destination) {
        case Destination::Text: {
            QTextCharFormat f = s.character;
            // Text before any \f, or after an unknown one, gets the \deff font if the font table
            // has named it by then.
            if (!f.hasProperty(QTextFormat::FontFamilies) && fonts.contains(defaultFont))
                f.setFontFamilies({fonts.value(defaultFont)});
            cursor.insertText(QString(c), f);
            return;
        }
        case Destination::FontTable:
            if (c == ';') {
                fonts.insert(fontNumber, fontName.trimmed());
                fontName.clear();
            } else {
                fontName += c;
            }
            return;
        case Destination::ColourTable:
            // The semicolon closes an entry, so a table that starts with one gets its invalid
            // entry 0 here. Other characters in the table mean nothing.
            if (c == ';') {
                colourTable << (colourSet ? colour : QColor());
                colour = QColor(0, 0, 0);
                colourSet = false;
            }
            return;
        case Destination::Picture:
            if (c.isSpace()) return;
            if (!isxdigit(c.toLatin1())) damaged("uma imagem tem dígitos hexadecimais inválidos");
            picture.hex += c.toLatin1();
            return;
        case Destination::Skip: return;
        }
    }

    void finishPicture() {
        // The image is left out without an error, and the text around it stays.
        if (picture.unsupported && !picture.decodable) return; // metafiles: Qt draws none of them
        QByteArray data = picture.data;
        if (!picture.hex.isEmpty()) {
            if (picture.hex.size() % 2) damaged("uma imagem tem um número ímpar de dígitos hexadecimais");
            // Two hex digits make one byte. They are added to any bytes that came through \bin.
            data += QByteArray::fromHex(picture.hex);
        }
        QImage image;
        if (!image.loadFromData(data)) damaged("uma imagem não pode ser lida");
        // The text refers to the image by this name, so the counter gives each picture a different
        // one.
        const QString name = QString("rtf-imagem-%1").arg(++pictureCount);
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat f;
        f.setName(name);
        // Without a goal size the image's own pixels count. A goal of 1440 twips is 96 pixels, and
        // a scale of 50 makes it 48.
        const qreal w = picture.widthTwips > 0 ? picture.widthTwips / twipsPerUnit : image.width();
        const qreal h = picture.heightTwips > 0 ? picture.heightTwips / twipsPerUnit : image.height();
        f.setWidth(w * picture.scaleX / 100.0);
        f.setHeight(h * picture.scaleY / 100.0);
        cursor.insertImage(f);
    }

    // Applies the paragraph settings when the paragraph ends, since RTF lets them appear anywhere
    // before \par; the state at that point decides.
    void finishParagraph(const GroupState& s, bool more) {
        QTextBlockFormat f = s.paragraph;
        f.setTabPositions(s.tabs);
        if (s.stopsBeyondQt) f.setProperty(rtfTabStopsProperty, s.stops);
        cursor.setBlockFormat(f);
        if (s.bullet) {
            const QTextBlock previous = cursor.block().previous();
            // A bullet continues the list only if the paragraph just before belongs to it; after
            // plain text a new list begins.
            if (list && previous.isValid() && previous.textList() == list) {
                list->add(cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::ListDisc);
                list = cursor.createList(lf);
            }
        }
        // The new block starts with empty formats and gets its own when its end is reached.
        if (more) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

    // What has been gathered of the picture being read. The \pict word resets it, and
    // finishPicture uses it at the end of the group.
    struct Picture {
        QByteArray hex;
        QByteArray data;
        bool decodable = false;
        bool unsupported = false;
        int widthTwips = 0;
        int heightTwips = 0;
        int scaleX = 100;
        int scaleY = 100;
    };

    const QByteArray& in;
    qsizetype pos = 0;
    // Must stay declared before cursor, which is initialized from doc.get(); members are
    // initialized in the order of declaration.
    std::unique_ptr<QTextDocument> doc;
    QTextCursor cursor;
    std::vector<GroupState> stack;
    GroupState lastState;
    bool ignorable = false;
    int skipFallback = 0;
    QMap<int, QString> fonts;
    int defaultFont = 0;
    int fontNumber = 0;
    QString fontName;
    QList<QColor> colourTable; // entry 0 is the automatic colour, invalid
    QColor colour{0, 0, 0};
    bool colourSet = false;
    Picture picture;
    int pictureCount = 0;
    // Owned by the document; null until the first bullet paragraph.
    QTextList* list = nullptr;
};

} // namespace

QByteArray rtfEscaped(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == '\\' || c == '{' || c == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u == '\n')
            out += "\\line ";
        else if (u < 128)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

QByteArray writeRtf(const QTextDocument& document) { return RtfWriter(document).write(); }

std::unique_ptr<QTextDocument> readRtf(const QByteArray& rtf) { return RtfReader(rtf).read(); }

std::unique_ptr<QTextDocument> readRtfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RtfError(QString("Não Foi Possível Abrir o Documento %1: %2").arg(path, file.errorString()));
    try {
        return readRtf(file.readAll());
    } catch (const RtfError& e) {
        // Rethrown to add the path to the message. Passing both arguments in one arg call keeps a
        // "%2" inside the path from being replaced.
        throw RtfError(QString("O documento %1 não pôde ser lido. %2").arg(path, QString::fromUtf8(e.what())));
    }
}

/*
 * Round trips, exact byte comparisons and hand-written samples pin down how writeRtf turns a
 * QTextDocument into RTF and how readRtf and readRtfFile turn RTF back into a document. Most tests
 * build a model with a QTextCursor, write it, and inspect blocks, fragments and formats of what is
 * read, often writing the copy again to see the bytes stay put. The damaged inputs go through a
 * parameterized suite that compares the whole RtfError text, position included. Lengths change
 * unit on the way: Qt holds pixels, the file holds twips (15 to a pixel at 96 dpi) and font sizes
 * are in half-points.
 */
#include "frame/text/rtf_document.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUrl>

#include <ostream>
#include <vector>

namespace {

// A fragment is a stretch of the block with a single character format, so the length of the list
// shows where formatting changes. The fragments refer to the document's own storage, so the
// document must outlive the returned vector.
std::vector<QTextFragment> fragmentsOf(const QTextBlock& b) {
    std::vector<QTextFragment> out;
    for (auto it = b.begin(); !it.atEnd(); ++it) out.push_back(it.fragment());
    return out;
}

// A number past the last block gives an invalid QTextBlock instead of failing, which is why the
// tests assert blockCount() first.
QTextBlock blockAt(const QTextDocument& d, int n) { return d.findBlockByNumber(n); }

// value(0) yields an empty string when the format names no family, so a missing font shows up as a
// failed comparison and not as an index out of range.
QString family(const QTextCharFormat& f) { return f.fontFamilies().toStringList().value(0); }

// A model with everything the codec carries: a centred bold red title, an indented paragraph with tab
// stops of the three kinds, mixed styles and non-ASCII text, a line break, two bullets and a picture.
std::unique_ptr<QTextDocument> richModel() {
    auto doc = std::make_unique<QTextDocument>();
    QFont base("Arial");
    base.setPointSizeF(12);
    doc->setDefaultFont(base);
    QTextCursor c(doc.get());

    // A new document already has one empty block, so the title's format is set on that block.
    // Calling insertBlock here would leave an empty paragraph on top and shift the block numbers
    // used below.
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontFamilies({"Arial"});
    title.setFontPointSize(14);
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(200, 0, 0));
    c.insertText("CONTRATO DE EXPERIÊNCIA", title);

    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    // Margins and indents are in pixels. At 15 twips each they become whole numbers (20 is 300, 30
    // is 450), so they can be compared exactly after the round trip.
    indented.setTextIndent(20);
    indented.setLeftMargin(30);
    indented.setRightMargin(10);
    indented.setTopMargin(4);
    indented.setBottomMargin(6);
    indented.setTabPositions({QTextOption::Tab(100, QTextOption::LeftTab),
                              QTextOption::Tab(200, QTextOption::CenterTab),
                              QTextOption::Tab(300, QTextOption::RightTab)});
    c.insertBlock(indented);
    QTextCharFormat courier;
    courier.setFontFamilies({"Courier New"});
    courier.setFontPointSize(10);
    courier.setFontItalic(true);
    courier.setFontUnderline(true);
    // The text mixes what needs different treatment in RTF: accented letters and the euro sign,
    // which are not ASCII, a tab, and the backslash and braces, which are RTF syntax and must be
    // escaped.
    c.insertText("Ação\tR$ 1.000,00 € \\ {x}", courier);
    // Starting from the first run's format and turning italic and underline off checks that the
    // second run does not inherit them from the run before it in the file.
    QTextCharFormat struck = courier;
    struck.setFontItalic(false);
    struck.setFontUnderline(false);
    struck.setFontStrikeOut(true);
    struck.setForeground(QColor(0, 0, 255));
    // U+2028 breaks the line inside the paragraph. A newline character would make insertText start
    // another block. The Chinese characters lie outside code page 1252, so they can't be written
    // as one of its bytes.
    c.insertText(QString("riscado") + QChar(0x2028) + "中文", struck);

    QTextBlockFormat plain;
    plain.setAlignment(Qt::AlignLeft);
    c.insertBlock(plain);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // createList turns the current block into the first item. The insertBlock() without arguments
    // further down copies that block's format, list membership included, so both items belong to
    // one list.
    c.createList(bullets);
    c.insertText("primeiro", courier);
    c.insertBlock();
    c.insertText("segundo", courier);

    // The plain format carries no list, so giving it explicitly is what takes the picture's
    // paragraph out of the bullets.
    c.insertBlock(plain);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // One pixel differs from the fill, off centre in a picture that is not square, so mirrored,
    // transposed or shifted rows would be noticed.
    image.setPixelColor(1, 2, QColor(250, 240, 230));
    // The image format holds just the name. The pixels live in the document's resources under the
    // same name, and the writer needs both to agree.
    doc->addResource(QTextDocument::ImageResource, QUrl("logo"), image);
    QTextImageFormat picture;
    picture.setName("logo");
    // The shown size, 40 by 30, is ten times the pixel size, so a reader that took the width from
    // the pixels would give 4 and fail.
    picture.setWidth(40);
    picture.setHeight(30);
    c.insertImage(picture);
    c.insertText(" assinatura", courier);
    return doc;
}

TEST(RtfDocument, WhatIsWrittenReadsBackTheSame) {
    const auto model = richModel();
    const QByteArray rtf = writeRtf(*model);
    const auto read = readRtf(rtf);

    // Title, indented paragraph, two bullets and the picture's paragraph. The count is exact
    // because an extra block left by the last paragraph mark would also change the bytes of the
    // second writing.
    ASSERT_EQ(read->blockCount(), 5);
    EXPECT_EQ(read->toPlainText(), model->toPlainText());

    const QTextBlock title = blockAt(*read, 0);
    // The mask drops the vertical flags that may share the value, leaving the horizontal alignment
    // to compare.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat t = fragmentsOf(title).at(0).charFormat();
    EXPECT_EQ(family(t), "Arial");
    EXPECT_EQ(t.fontPointSize(), 14);
    EXPECT_EQ(t.fontWeight(), QFont::Bold);
    EXPECT_EQ(t.foreground().color(), QColor(200, 0, 0));

    const QTextBlock body = blockAt(*read, 1);
    const QTextBlockFormat b = body.blockFormat();
    EXPECT_EQ(b.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(b.textIndent(), 20);
    EXPECT_EQ(b.leftMargin(), 30);
    EXPECT_EQ(b.rightMargin(), 10);
    EXPECT_EQ(b.topMargin(), 4);
    EXPECT_EQ(b.bottomMargin(), 6);
    ASSERT_EQ(b.tabPositions().size(), 3);
    EXPECT_EQ(b.tabPositions()[0].position, 100);
    EXPECT_EQ(b.tabPositions()[0].type, QTextOption::LeftTab);
    EXPECT_EQ(b.tabPositions()[1].type, QTextOption::CenterTab);
    EXPECT_EQ(b.tabPositions()[2].position, 300);
    EXPECT_EQ(b.tabPositions()[2].type, QTextOption::RightTab);
    const auto runs = fragmentsOf(body);
    // Exactly two runs: the tab and the escaped characters must not split the first, nor the line
    // break and the Chinese text the second.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text(), "Ação\tR$ 1.000,00 € \\ {x}");
    EXPECT_EQ(family(runs[0].charFormat()), "Courier New");
    EXPECT_EQ(runs[0].charFormat().fontPointSize(), 10);
    EXPECT_TRUE(runs[0].charFormat().fontItalic());
    EXPECT_TRUE(runs[0].charFormat().fontUnderline());
    // Text without a colour must come back without one. An explicit black would look the same but
    // would be a property the model never had.
    EXPECT_FALSE(runs[0].charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(runs[1].text(), QString("riscado") + QChar(0x2028) + "中文");
    EXPECT_TRUE(runs[1].charFormat().fontStrikeOut());
    EXPECT_FALSE(runs[1].charFormat().fontItalic());
    EXPECT_EQ(runs[1].charFormat().foreground().color(), QColor(0, 0, 255));

    const QTextBlock first = blockAt(*read, 2), second = blockAt(*read, 3), last = blockAt(*read, 4);
    ASSERT_NE(first.textList(), nullptr);
    // Comparing the pointers shows that both items joined one list. Two lists of one item each
    // would look alike on the page but fail here.
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(last.textList(), nullptr);

    const auto pictureRuns = fragmentsOf(last);
    ASSERT_TRUE(pictureRuns.at(0).charFormat().isImageFormat());
    const QTextImageFormat p = pictureRuns[0].charFormat().toImageFormat();
    EXPECT_EQ(p.width(), 40);
    EXPECT_EQ(p.height(), 30);
    // The resource is looked up by the name found in the format that was read, since the reader is
    // free to name the picture differently from "logo".
    const QImage image = read->resource(QTextDocument::ImageResource, QUrl(p.name())).value<QImage>();
    ASSERT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.pixelColor(1, 2), QColor(250, 240, 230));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 20, 30));

    // And the copy read back writes the very same bytes.
    EXPECT_EQ(writeRtf(*read), rtf);
}

TEST(RtfDocument, WritesTheBytesOfASimpleParagraph) {
    QTextDocument doc;
    QFont base("Arial");
    base.setPointSizeF(12);
    doc.setDefaultFont(base);
    QTextCursor c(&doc);
    c.insertText("JOÃO {D'ÁVILA}");
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText("\tx", bold);
    EXPECT_EQ(writeRtf(doc), QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                        "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
                                        "\\pard\\ql {\\f0\\fs24 JO\\u195?O \\{D'\\u193?VILA\\}}"
                                        "{\\f0\\fs24\\b \\tab x}}\n"));
}

// Rich text as the word processors of the platform write a document model: font and colour tables with
// charsets, a generator, code page 1252 escapes, \uN with its fallback, old-style bullets and a
// trailing \par.
TEST(RtfDocument, ReadsAModelAsWordProcessorsWriteIt) {
    // Paragraph settings last until \pard, so the second bullet, which has only its \pntext, keeps
    // the indents and the list of the first. The \pntext groups hold a ready-made bullet for
    // readers without lists and must not become text. A group opened by \* with a word the reader
    // does not know is skipped whole, as with "ignorado".
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs28 CONTRATO DE "
        "EXPERI\\'caNCIA\\b0\\fs20\\par\r\n"
        "\\pard\\fi720\\tx1440\\tqr\\tx8000 Pelo presente, \\cf1 trfun\\cf0 , CTPS n\\'ba\\tab "
        "{\\f2 nctps}\\par\r\n"
        "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-720\\li720 primeiro\\par\r\n"
        "{\\pntext\\f1\\'b7\\tab}segundo\\par\r\n"
        "\\pard S\\u227?o Paulo, \\'93aspas\\'94\\line {\\*\\unknownword ignorado}fim\\~\\{x\\}\\par\r\n"
        "}\r\n";
    const auto doc = readRtf(rtf);
    // Five \par marks give six blocks: the last mark opens an empty paragraph, checked at the end.
    // The line ends between the control words are layout of the file and add nothing.
    ASSERT_EQ(doc->blockCount(), 6);

    const QTextBlock title = blockAt(*doc, 0);
    EXPECT_EQ(title.text(), "CONTRATO DE EXPERIÊNCIA");
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(fragmentsOf(title).at(0).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(fragmentsOf(title).at(0).charFormat().fontPointSize(), 14);
    EXPECT_EQ(family(fragmentsOf(title).at(0).charFormat()), "Arial");

    const QTextBlock body = blockAt(*doc, 1);
    // The space after \cf0 ends that word, so the comma follows "trfun" directly. \'ba is byte
    // 0xBA of code page 1252, the sign º.
    EXPECT_EQ(body.text(), "Pelo presente, trfun, CTPS nº\tnctps");
    EXPECT_EQ(body.blockFormat().textIndent(), 48); // 720 twips
    EXPECT_EQ(body.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    ASSERT_EQ(body.blockFormat().tabPositions().size(), 2);
    EXPECT_EQ(body.blockFormat().tabPositions()[0].position, 96);
    EXPECT_EQ(body.blockFormat().tabPositions()[0].type, QTextOption::LeftTab);
    EXPECT_EQ(body.blockFormat().tabPositions()[1].type, QTextOption::RightTab);
    const auto runs = fragmentsOf(body);
    // The runs are "Pelo presente, ", the blue "trfun", the text after \cf0 up to the tab, and
    // "nctps" from the group with its own font. \cf0 goes back to no colour at all, so the third
    // run has no foreground property.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(runs[0].charFormat().fontPointSize(), 10);
    EXPECT_EQ(runs[1].text(), "trfun");
    EXPECT_EQ(runs[1].charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(runs[2].charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(runs[3].text(), "nctps");
    EXPECT_EQ(family(runs[3].charFormat()), "Courier New");

    EXPECT_EQ(blockAt(*doc, 2).text(), "primeiro");
    // \li720 is 720 / 15 = 48 pixels.
    EXPECT_EQ(blockAt(*doc, 2).blockFormat().leftMargin(), 48);
    ASSERT_NE(blockAt(*doc, 2).textList(), nullptr);
    EXPECT_EQ(blockAt(*doc, 3).text(), "segundo");
    EXPECT_EQ(blockAt(*doc, 3).textList(), blockAt(*doc, 2).textList());
    EXPECT_EQ(blockAt(*doc, 4).text(),
              QString("São Paulo, “aspas”") + QChar(0x2028) + "fim" + QChar(0x00A0) + "{x}");
    // \pard clears the list along with the indents, so the paragraph after the bullets is ordinary
    // text again.
    EXPECT_EQ(blockAt(*doc, 4).textList(), nullptr);
    EXPECT_EQ(blockAt(*doc, 5).text(), "");
    EXPECT_EQ(doc->defaultFont().family(), "Arial");
}

// After \bin the bytes are raw and may include braces or backslashes, so the reader has to take
// exactly the stated number before looking for syntax again. A metafile is dropped without an
// error, and the text around it closes up.
TEST(RtfDocument, ReadsPicturesOfTheBinaryFormAndLeavesMetafilesOut) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png +
                           "}b{\\pict\\wmetafile8\\picw10\\pich10 0100090000}c}";
    const auto doc = readRtf(rtf);
    const auto runs = fragmentsOf(doc->begin());
    // "a", the picture and "bc". With the metafile gone, "b" and "c" have the same format and
    // stand side by side, so they form one fragment.
    ASSERT_EQ(runs.size(), 3u);
    ASSERT_TRUE(runs[1].charFormat().isImageFormat());
    // The group gives no size, so the width is that of the 2-pixel image.
    EXPECT_EQ(runs[1].charFormat().toImageFormat().width(), 2);
    EXPECT_EQ(doc->toPlainText(), QString("a") + QChar(0xFFFC) + "bc");
}

struct Damaged {
    const char* name;
    QByteArray rtf;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Damaged's namespace.
// Without it a failure would show the raw bytes of the struct instead of the case's name.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }

class DamagedRtf : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRtf, IsRefusedWithAMessage) {
    try {
        readRtf(GetParam().rtf);
        // FAIL returns from the test body, so input accepted by mistake is reported here and does
        // not reach the catch.
        FAIL() << "read without complaint";
    } catch (const RtfError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(GetParam().message));
    }
}

// Positions are byte offsets from zero, and they depend on what was being read. "{\rtf1 abc}}" has
// its spare brace at offset 11. An input that ends too early reports its own length: 15 for the
// open group, 9 for the lone backslash. The bad digit 'g' is at 23 and is reported as 24, just
// after it, while the cut \bin99 reports 28, where its data begins with 4 bytes left of the 99
// announced. Text that does not start as RTF gets a message without a position.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRtf,
    ::testing::Values(
        Damaged{"empty", "", "O arquivo não está no formato RTF (ele deve começar por \"{\\rtf\")."},
        Damaged{"plain text", "CONTRATO", "O arquivo não está no formato RTF (ele deve começar por \"{\\rtf\")."},
        Damaged{"group left open", "{\\rtf1 {\\b abc}",
                "Texto RTF danificado (posição 15): o texto termina com 1 grupo(s) ainda aberto(s)."},
        Damaged{"closed twice", "{\\rtf1 abc}}",
                "Texto RTF danificado (posição 11): há texto depois do fim do documento."},
        Damaged{"bad hex escape", "{\\rtf1 a\\'zz}", "Texto RTF danificado (posição 10): código \\'zz inválido."},
        Damaged{"cut hex escape", "{\\rtf1 a\\'e", "Texto RTF danificado (posição 10): código \\'xx incompleto."},
        Damaged{"ends in a backslash", "{\\rtf1 a\\",
                "Texto RTF danificado (posição 9): o texto termina numa barra invertida."},
        Damaged{"picture that is no picture", "{\\rtf1 {\\pict\\pngblip 0102}}",
                "Texto RTF danificado (posição 27): uma imagem não pode ser lida."},
        Damaged{"picture with a bad digit", "{\\rtf1 {\\pict\\pngblip 0g}}",
                "Texto RTF danificado (posição 24): uma imagem tem dígitos hexadecimais inválidos."},
        Damaged{"binary data cut", "{\\rtf1 {\\pict\\pngblip\\bin99 ab}}",
                "Texto RTF danificado (posição 28): dados binários incompletos."}));

TEST(RtfDocument, AFileThatCannotBeReadIsNamed) {
    QTemporaryDir dir;
    // filePath only joins the names and creates nothing, so the file does not exist when it is
    // read. Just the start of the message is compared, since what follows the path is not fixed
    // here.
    const QString missing = dir.filePath("EXPERIENCIA.RTF");
    try {
        readRtfFile(missing);
        FAIL();
    } catch (const RtfError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não Foi Possível Abrir o Documento " + missing));
    }
    QFile f(dir.filePath("PEDIDO.RTF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 texto");
    // Closing flushes the buffered text to disk before readRtfFile opens the same path. The 12
    // bytes written are the position in the expected message, which comes wrapped in a sentence
    // naming the file.
    f.close();
    try {
        readRtfFile(f.fileName());
        FAIL();
    } catch (const RtfError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "O documento " + f.fileName() +
                      " não pôde ser lido. Texto RTF danificado (posição 12): o texto termina com 1 grupo(s) "
                      "ainda aberto(s).");
    }
}

// A screen font sized in pixels (the editors' Arial of 11 pixels) is written as the points it shows,
// 11 × 72 / 96 = 8.25 → \fs17; it fell to the 12 points of a font without size, so a letter typed at
// 8 points reopened half as large again.
TEST(RtfDocument, WritesAPixelSizedFontAsItsPoints) {
    QTextDocument doc;
    QFont screen("Arial");
    screen.setPixelSize(11);
    doc.setDefaultFont(screen);
    QTextCursor c(&doc);
    c.insertText("padrao");
    QTextCharFormat larger;
    larger.setProperty(QTextFormat::FontPixelSize, 16); // 16 × 72 / 96 = 12 points
    c.insertText("maior", larger);
    EXPECT_EQ(writeRtf(doc), QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                        "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\n"
                                        "\\pard\\ql {\\f0\\fs17 padrao}{\\f0\\fs24 maior}}\n"));
    // The file keeps half-points: 8.25 points are 16.5 of them, written as 17, so 8.5 comes back
    // and not 8.25. The document returned by readRtf lives until the end of the statement, long
    // enough for the fragments taken from it.
    EXPECT_EQ(fragmentsOf(readRtf(writeRtf(doc))->firstBlock()).at(0).charFormat().fontPointSize(), 8.5);
}

// The paragraph dialog's "at least" spacing is kept in the file (\slN\slmult0, N twips); what word
// processors write reads with its own rule: negative is exact, \slmult1 counts lines of 240 twips.
TEST(RtfDocument, KeepsTheLineSpacing) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat atLeast;
    atLeast.setLineHeight(20, QTextBlockFormat::MinimumHeight); // 20 pixels = 300 twips
    c.setBlockFormat(atLeast);
    c.insertText("espaco");
    const QByteArray rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\pard\\ql\\sl300\\slmult0 {")) << rtf.constData();
    // The format is a value of its own and stays valid after the temporary document is gone. A
    // QTextBlock kept the same way would not.
    const QTextBlockFormat back = readRtf(rtf)->firstBlock().blockFormat();
    EXPECT_EQ(back.lineHeightType(), QTextBlockFormat::MinimumHeight);
    EXPECT_EQ(back.lineHeight(), 20);
    EXPECT_EQ(writeRtf(*readRtf(rtf)), rtf);

    struct Case {
        const char* words;
        int rule;
        qreal height;
    };
    // With 15 twips to a pixel, \sl300 is a minimum of 20 pixels and \sl-240 is exactly 16. With
    // \slmult1 the number counts lines, so 360 / 240 gives 150 percent. \sl0 and no word at all
    // both mean single spacing.
    for (const Case& k : {Case{"\\sl300", QTextBlockFormat::MinimumHeight, 20},
                          Case{"\\sl-240", QTextBlockFormat::FixedHeight, 16},
                          Case{"\\sl360\\slmult1", QTextBlockFormat::ProportionalHeight, 150},
                          Case{"\\sl0", QTextBlockFormat::SingleHeight, 0},
                          Case{"", QTextBlockFormat::SingleHeight, 0}}) {
        const QTextBlockFormat f =
            readRtf(QByteArray("{\\rtf1\\pard") + k.words + " linha\\par}")->firstBlock().blockFormat();
        EXPECT_EQ(f.lineHeightType(), k.rule) << k.words;
        EXPECT_EQ(f.lineHeight(), k.height) << k.words;
    }
}

// Leaders and bar tabs, which QTextOption cannot hold, travel as the paragraph's tab-stop property
// (points, alignment, leader): \tldot\tqr\tx2840 is a right tab at 142 points with dots, \tb4320 a
// bar at 216 points, \tleq\tx5000 a left tab at 250 points with a double line.
TEST(RtfDocument, KeepsLeadersAndBarTabs) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat f;
    // The positions are points turned into pixels, 4 / 3 at 96 dpi, so 142 points are about 189.33
    // pixels. The bar tab appears here as a left tab, the nearest type Qt has.
    f.setTabPositions({QTextOption::Tab(142 * 4.0 / 3, QTextOption::RightTab),
                       QTextOption::Tab(216 * 4.0 / 3, QTextOption::LeftTab),
                       QTextOption::Tab(250 * 4.0 / 3, QTextOption::LeftTab)});
    // Three numbers for each stop: 142, 2, 1 is a right tab with dots, 216, 4, 0 a bar without
    // leader, and 250, 0, 5 a left tab with a double line. In the file the positions are twips, 20
    // to a point, hence \tx2840, \tb4320 and \tx5000.
    f.setProperty(rtfTabStopsProperty, QVariantList{142, 2, 1, 216, 4, 0, 250, 0, 5});
    c.setBlockFormat(f);
    c.insertText("a\tb");
    const QByteArray rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\pard\\ql\\tldot\\tqr\\tx2840\\tb4320\\tleq\\tx5000 {")) << rtf.constData();

    const auto back = readRtf(rtf);
    const QTextBlockFormat b = back->firstBlock().blockFormat();
    EXPECT_EQ(b.property(rtfTabStopsProperty).toList(), (QVariantList{142, 2, 1, 216, 4, 0, 250, 0, 5}));
    ASSERT_EQ(b.tabPositions().size(), 3);
    EXPECT_EQ(b.tabPositions()[0].type, QTextOption::RightTab);
    EXPECT_EQ(writeRtf(*back), rtf);

    // Plain stops carry no property: the document's own tab positions say it all.
    const auto plain = readRtf("{\\rtf1\\pard\\tqc\\tx1440 a\\par}");
    EXPECT_FALSE(plain->firstBlock().blockFormat().hasProperty(rtfTabStopsProperty));
}

} // namespace

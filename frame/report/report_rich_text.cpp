/*
 * Turns a QTextDocument into lines of drawing operations that a report can place one by one.
 * layRichText() first rewrites the document's fonts in pixels, then lets Qt break the lines, and
 * finally walks blocks, lines and fragments to cut each line into pieces of one format. Positions
 * are read from Qt's layout, not measured again, so tabs, alignment and justified gaps stay where
 * the layout put them. The caller's document is changed along the way: its fonts, margin and text
 * width.
 */
#include "frame/report/report_rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>

namespace {

// The document's fonts in pixels with the report's faces, so that the layout measures what is drawn
// whatever the screen's resolution.
void fontesdorelatorio(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            const QFont origem = f.charFormat().font();
            // A font set in pixels reports a point size of -1, so 10 stands in; the next line then
            // prefers the pixel size. A font of 12 points becomes 12 * 96 / 72 = 16 pixels.
            const qreal pontos = origem.pointSizeF() > 0 ? origem.pointSizeF() : 10;
            const int pixels = origem.pixelSize() > 0 ? origem.pixelSize() : qRound(pontos * 96 / 72);
            QFont fonte = reportFont(origem.family(), pixels, origem.bold());
            // reportFont() is given only family, size and weight, so the other styles are carried
            // over here.
            fonte.setItalic(origem.italic());
            fonte.setUnderline(origem.underline());
            fonte.setStrikeOut(origem.strikeOut());
            QTextCharFormat formato;
            formato.setFont(fonte, QTextCharFormat::FontPropertiesAll);
            cursor.setPosition(f.position());
            cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            // Merging replaces the font properties and leaves the rest of the fragment's format,
            // such as its colour, as it was.
            cursor.mergeCharFormat(formato);
        }
}

DrawOp texto(const QString& t, const QRectF& rect, const QTextCharFormat& formato) {
    DrawOp op;
    op.kind = DrawOp::Text;
    op.text = t;
    op.rect = rect;
    op.font = formato.font();
    // Text without a foreground of its own has an empty brush, and is drawn black.
    op.color = formato.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : formato.foreground().color();
    op.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    op.clip = false;
    return op;
}

} // namespace

std::vector<RichTextLine> layRichText(QTextDocument& document, qreal width) {
    // The fonts have to change before the layout below, or the lines would be broken by the widths
    // of the old ones.
    fontesdorelatorio(document);
    // Drops Qt's default margin, so the lines get the full width and positions start at the
    // document's edge.
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    (void)document.size(); // lays it out
    std::vector<RichTextLine> linhas;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        if (!layout) continue;
        // Line positions are relative to their block; adding this origin makes them relative to
        // the document.
        const QPointF origem = layout->position();
        const bool justificado = (b.blockFormat().alignment() & Qt::AlignJustify) != 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine linha = layout->lineAt(i);
            RichTextLine r;
            r.top = origem.y() + linha.y();
            r.height = linha.height();
            // Only the first line of a list item gets the mark, the same bullet for every list
            // style. Its box is 12 wide and ends 2 before the text: for text at 40 it runs from 26
            // to 38.
            if (i == 0 && b.textList()) {
                QTextCharFormat f = b.charFormat();
                r.ops.push_back(texto(QString::fromUtf8("\u2022"),
                                      QRectF(origem.x() + linha.x() - 14, r.top, 12, r.height), f));
            }
            const int inicio = linha.textStart(), fim = linha.textStart() + linha.textLength();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.isValid()) continue;
                // Fragments are placed within the document and lines within the block, so the
                // block's position is taken off first. In a block at 100, a fragment at 118 of
                // length 20 covers 18 to 38; on a line from 10 to 25 that leaves 18 to 25.
                const int fi = std::max(inicio, f.position() - b.position());
                const int ff = std::min(fim, f.position() - b.position() + f.length());
                if (fi >= ff) continue;
                const QTextCharFormat formato = f.charFormat();
                if (formato.isImageFormat()) {
                    const QTextImageFormat imagem = formato.toImageFormat();
                    QImage figura = document.resource(QTextDocument::ImageResource, QUrl(imagem.name())).value<QImage>();
                    // An image the document cannot supply is left out, though its line keeps the
                    // height Qt gave it.
                    if (figura.isNull()) continue;
                    // Width and height fall back to the picture's own size separately, so giving
                    // just one of them does not scale the other.
                    const qreal w = imagem.width() > 0 ? imagem.width() : figura.width();
                    const qreal h = imagem.height() > 0 ? imagem.height() : figura.height();
                    DrawOp op;
                    op.kind = DrawOp::Image;
                    op.image = figura;
                    // Stands the image on the baseline: with top 100, ascent 40 and height 30 it
                    // goes from 110 to 140.
                    op.rect = QRectF(origem.x() + linha.cursorToX(fi), r.top + linha.ascent() - h, w, h);
                    r.ops.push_back(std::move(op));
                    continue;
                }
                const QString todo = b.text();
                // Runs of the line's text in this format: whole, or word by word when justified.
                int p = fi;
                while (p < ff) {
                    // In justified text blanks are skipped and each word becomes its own
                    // operation, because the stretched gaps exist only in the layout's positions.
                    // A word in two formats gives two pieces.
                    while (p < ff && justificado && todo.at(p).isSpace())
                        ++p;
                    if (p >= ff) break;
                    int q = p;
                    if (justificado)
                        while (q < ff && !todo.at(q).isSpace())
                            ++q;
                    else
                        q = ff;
                    QString pedaco = todo.mid(p, q - p);
                    // One character for one, so indices into the piece still match the layout.
                    pedaco.replace(QChar::LineSeparator, QLatin1Char(' '));
                    // Pieces made only of blanks are dropped; others keep their leading blanks,
                    // since x is taken from the piece's first character.
                    if (!justificado) pedaco = pedaco.trimmed().isEmpty() ? QString() : pedaco;
                    if (!pedaco.isEmpty()) {
                        if (pedaco.contains(QLatin1Char('\t'))) {
                            // A tab stop places each piece: each one from where the layout put it.
                            int s = p;
                            // With s at 4, "ab", a tab and "cd" give pieces at 4 to 6 and 7 to 9;
                            // the extra 1 steps over the tab. Blank pieces draw nothing but still
                            // move s on.
                            for (const QString& parte : pedaco.split(QLatin1Char('\t'))) {
                                if (!parte.trimmed().isEmpty()) {
                                    const qreal x1 = linha.cursorToX(s), x2 = linha.cursorToX(s + int(parte.size()));
                                    r.ops.push_back(texto(parte, QRectF(origem.x() + x1, r.top, x2 - x1 + 2, r.height),
                                                          formato));
                                }
                                s += int(parte.size()) + 1;
                            }
                        } else {
                            const qreal x1 = linha.cursorToX(p), x2 = linha.cursorToX(q);
                            r.ops.push_back(
                                texto(pedaco, QRectF(origem.x() + x1, r.top, x2 - x1 + 2, r.height), formato));
                        }
                    }
                    p = q;
                }
            }
            // Lines without operations are kept too, so that blank lines hold their height.
            linhas.push_back(std::move(r));
        }
    }
    return linhas;
}

// Rich-text boxes in banded layouts: the text at its place, its formats kept, a long one going on over
// the next pages under the page header.
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "frame/report/report_rich_text.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Numbers the paragraphs from 1, so that a lost or repeated one shows in its text. texto is put in
// before the number, so it must not hold a marker such as %1 itself.
std::shared_ptr<QTextDocument> paragrafos(int quantos, const QString& texto) {
    auto d = std::make_shared<QTextDocument>();
    QString html;
    for (int i = 0; i < quantos; ++i)
        html += QString("<p>%1 %2</p>").arg(texto).arg(i + 1);
    d->setHtml(html);
    return d;
}

// Keeps the drawing order and leaves out operations of other kinds, such as lines. pagina counts
// from 0, unlike the page numbers of the preview.
QStringList textos(const ReportDocument& d, int pagina) {
    QStringList t;
    for (const DrawOp& op : d.pages[size_t(pagina)].ops)
        if (op.kind == DrawOp::Text) t << op.text;
    return t;
}

TEST(ReportRichText, EachRowPrintsItsTextUnderTheBandsOtherElements) {
    ReportLayout l;
    auto fonte = std::make_shared<TableSource>(QStringList{"nome"});
    fonte->addRow({"ANA"});
    fonte->addRow({"BRUNO"});
    l.setSource(fonte);
    // A group per name, each on a new page, puts ANA on page 0 and BRUNO on page 1.
    l.data.addGroup("nome").newPage = true;
    l.data.detail.height = 20;
    l.data.detail.label(QRectF(0, 0, 200, 20), "CONTRATO");
    // The box starts at y 20, the lower edge of a band 20 high, so its text needs room beyond the
    // height set for the band.
    l.data.detail.richTextBox(QRectF(10, 20, 600, 20), [](const ReportRow& r) {
        auto d = std::make_shared<QTextDocument>();
        d->setHtml("<p>Contratado: <b>" + r.value("nome") + "</b></p>");
        return d;
    });
    const ReportDocument d = renderReport(l);
    ASSERT_EQ(d.pageCount(), 2);
    // A change of format splits the line: the plain run and the bold name are separate operations,
    // with the blank kept at the end of the first.
    EXPECT_EQ(textos(d, 0), QStringList({"CONTRATO", "Contratado: ", "ANA"}));
    EXPECT_EQ(textos(d, 1), QStringList({"CONTRATO", "Contratado: ", "BRUNO"}));
    const auto& ops = d.pages[0].ops;
    EXPECT_GE(ops[1].rect.top(), l.page.topMargin + 20);        // under the label
    EXPECT_EQ(ops[1].rect.left(), l.page.leftMargin + 10);      // at the box's left
    EXPECT_TRUE(ops[2].font.bold());
    EXPECT_GT(ops[2].rect.left(), ops[1].rect.left());
}

TEST(ReportRichText, ALongTextGoesOnOverTheNextPagesUnderTheHeader) {
    ReportLayout l;
    auto fonte = std::make_shared<TableSource>(QStringList{"nome"});
    fonte->addRow({"ANA"});
    l.setSource(fonte);
    l.pageHeader.height = 30;
    l.pageHeader.label(QRectF(0, 0, 300, 30), "CABECALHO");
    // The height of 10 does not limit the text: the 120 paragraphs must flow on to at least a
    // second page.
    l.data.detail.richTextBox(QRectF(0, 0, 700, 10), [](const ReportRow&) { return paragrafos(120, "Paragrafo"); });
    const ReportDocument d = renderReport(l);
    ASSERT_GE(d.pageCount(), 2);
    int paragrafosimpressos = 0;
    for (int p = 0; p < d.pageCount(); ++p) {
        const QStringList t = textos(d, p);
        EXPECT_EQ(t.value(0), "CABECALHO") << p;
        for (const DrawOp& op : d.pages[size_t(p)].ops) {
            // With the header left out, each text operation is one paragraph, since a short one
            // fits on a single line of 700. Counting operations therefore counts paragraphs.
            if (op.kind != DrawOp::Text || op.text == "CABECALHO") continue;
            ++paragrafosimpressos;
            // The text must stay between the lower edge of the 30-high header and the bottom
            // margin, with half a unit allowed for rounding.
            EXPECT_GE(op.rect.top(), l.page.topMargin + 30) << p;
            EXPECT_LE(op.rect.bottom(), l.page.pageHeight() - l.page.bottomMargin + 0.5) << p;
        }
    }
    EXPECT_EQ(paragrafosimpressos, 120); // none lost, none twice
    EXPECT_EQ(textos(d, d.pageCount() - 1).last(), "Paragrafo 120");
}

TEST(ReportRichText, AJustifiedLineDrawsWordByWordAcrossTheWidth) {
    QTextDocument d;
    d.setHtml("<p align=\"justify\">" + QString("palavra ").repeated(40) + "</p>");
    // At least two lines are needed because the last line of a justified paragraph is not
    // stretched; only an earlier one can show the spreading.
    const auto linhas = layRichText(d, 400);
    ASSERT_GE(linhas.size(), 2u);
    const auto& primeira = linhas[0].ops;
    ASSERT_GT(primeira.size(), 3u);
    for (const DrawOp& op : primeira)
        EXPECT_EQ(op.text, "palavra");
    // A justified line reaches the right edge.
    EXPECT_NEAR(primeira.back().rect.right() - 2, 400, 2);
}

} // namespace

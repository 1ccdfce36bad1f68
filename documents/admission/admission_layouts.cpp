/*
 * Builds the parts that the admission layouts share and the two contract layouts.
 * linhasdaimpressao copies the worker list into rows that remember their position in it, and each
 * layout groups by that position to give every worker a new page. The text is not fetched when the
 * layout is built but when a row is printed: the row's "linha" goes to the callback, which returns
 * RTF to be turned into a document.
 */
#include "documents/admission/admission_layouts.h"

#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/text/rtf_document.h"

std::shared_ptr<TableSource> linhasdaimpressao(const Dataset& funcionarios, bool somenteatual) {
    QStringList colunas;
    for (int c = 0; c < funcionarios.columnCount(); ++c)
        colunas << funcionarios.columnName(c).toLower();
    const auto todas = snapshotOf(funcionarios, colunas);
    auto linhas = std::make_shared<TableSource>(QStringList(colunas) << "linha");
    for (int r = 0; r < todas->rowCount(); ++r) {
        // "linha" keeps the position in the full list: with row 4 current, the single row copied
        // carries "4", not "0". Without a current row nothing is copied.
        if (somenteatual && r != funcionarios.row()) continue;
        QStringList valores;
        for (const QString& c : colunas)
            valores << todas->value(r, c);
        linhas->addRow(valores << QString::number(r));
    }
    return linhas;
}

std::shared_ptr<QTextDocument> documentodotexto(const QByteArray& rtf) {
    try {
        return std::shared_ptr<QTextDocument>(readRtf(rtf).release());
    } catch (const RtfError& e) {
        auto d = std::make_shared<QTextDocument>();
        d->setPlainText(QString::fromStdString(e.what()));
        return d;
    }
}

void celuladocumento(ReportBand& banda, qreal x, qreal y, qreal largura, const QString& legenda, RowText valor,
                     qreal altura) {
    // With the default height of 36, the caption takes y + 1 to y + 13 and the value y + 13 to y +
    // 34, inside the box.
    banda.box(QRectF(x, y, largura, altura));
    banda.label(QRectF(x + 3, y + 1, largura - 6, 12), legenda).withFont(reportFont("Arial", 9));
    banda.computed(QRectF(x + 3, y + 13, largura - 6, altura - 15),
                   // A text column of the database comes padded with blanks.
                   [valor = std::move(valor)](const ReportRow& r) {
                       QString t = valor(r);
                       while (t.endsWith(QLatin1Char(' ')))
                           t.chop(1);
                       return t;
                   })
        .withFont(reportFont("Arial", 11, true));
}

void GradeDeCelulas::linha(std::initializer_list<std::tuple<qreal, qreal, QString, RowText>> celulas) {
    for (const auto& [x, w, legenda, valor] : celulas)
        celuladocumento(banda, x, y, w, legenda, valor, altura);
    // Moves down for the next call, so rows and titles appear in the order they are called.
    y += altura;
}

void GradeDeCelulas::titulo(const QString& texto, qreal largura) {
    banda.label(QRectF(0, y + 2, largura, 16), texto).withFont(reportFont("Arial", 11, true));
    y += 20;
}

// At 96 pixels to the inch, 10 mm give about 37.8.
qreal margemempixels(int milimetros) { return milimetros * 96.0 / 25.4; }

namespace {
RowRichText textodalinha(TextoDoTrabalhador texto) {
    return [texto = std::move(texto)](const ReportRow& r) { return documentodotexto(texto(r.value("linha").toInt())); };
}
} // namespace

Tfqrpadm::Tfqrpadm(std::shared_ptr<TableSource> linhas, TextoDoTrabalhador texto, int margem) {
    setTitle("Impressão");
    // A margin of 20 gives a width of 735 - 60 = 675. At 10 the formula gives the default 705, so
    // the width does not jump there.
    if (margem > 10) {
        larguradotexto = 735 - 3 * margem;
        page.leftMargin = margemempixels(margem);
    }
    setSource(std::move(linhas));
    data.addGroup("linha").newPage = true;
    data.detail.height = 108;
    data.detail.richTextBox(QRectF(8, 8, larguradotexto, 100), textodalinha(std::move(texto)));
}

Tffrtctr::Tffrtctr(std::shared_ptr<TableSource> linhas, TextoDoTrabalhador texto, int margem,
                   const QString& titulo) {
    setTitle("Impressão");
    // A margin of 20 starts the box at 30 with a width of 660, so its right edge stays at 690.
    if (margem > 10) {
        esquerdadotexto = 3 * (margem - 10);
        larguradotexto = 690 - 3 * (margem - 10);
        page.leftMargin = margemempixels(margem);
    }
    pageHeader.height = 34;
    pageHeader.label(QRectF(0, 4, page.contentWidth(), 24),
                     titulo.isEmpty() ? QString("CONTRATO DE TRABALHO A TITULO DE EXPERIÊNCIA") : titulo)
        .withFont(reportFont("Arial", 16, true))
        .aligned(Qt::AlignCenter);
    setSource(std::move(linhas));
    // No two rows share a "linha", so each worker is a group and starts a page.
    data.addGroup("linha").newPage = true;
    data.detail.height = 20;
    data.detail.richTextBox(QRectF(esquerdadotexto, 0, larguradotexto, 20), textodalinha(std::move(texto)));
}

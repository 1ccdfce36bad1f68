/*
 * Prints a list of prepared lines as a report with one text column and up to eight value columns.
 * The constructor fixes the widths and the bands from the titles; the caller then fills `linhas`,
 * and beforePrint turns them into the table the bands read by column name. Page breaks come from a
 * page number computed for each line, on which the report groups.
 */
#include "reports/payroll/line_report.h"

#include "frame/report/report_data.h"

#include <QFontMetricsF>

LinhaDoRelatorio linhadorelatorio(const QString& tipo, const QString& texto,
                                  std::initializer_list<std::pair<int, QString>> valores) {
    LinhaDoRelatorio l;
    l.tipo = tipo;
    l.texto = texto;
    // The index is not checked, so it must be 0 to 7. A repeated index keeps its last text.
    for (const auto& [i, t] : valores)
        l.valores[size_t(i)] = t;
    return l;
}

namespace {
const QStringList colunasdaslinhas = {"TIPO", "TEXTO", "V0", "V1", "V2", "V3", "V4", "V5", "V6", "V7", "PAGINA"};
}

Tffrtlinhas::Tffrtlinhas(const QString& legenda, const QStringList& titulos, bool cabecalho, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao) {
    caption = legenda;
    const qreal w = page.contentWidth();
    // The first title belongs to the text column, and at least one value column is reserved. Four
    // titles give n=3 and 80 wide columns, leaving w-240 for the text; seven give n=6 and 64 wide
    // ones, leaving w-384.
    const int n = std::max(1, int(titulos.size()) - 1);
    const qreal largura = n > 5 ? 64 : 80;
    const qreal texto = w - n * largura;
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    ReportGroup& pagina = data.addGroup("PAGINA");
    pagina.newPage = true;
    if (cabecalho) {
        columnHeader.height = 16;
        columnHeader.label(QRectF(0, 0, texto, 14), titulos.value(0)).withFont(negrito);
        for (int i = 1; i < titulos.size(); ++i)
            columnHeader.label(QRectF(texto + (i - 1) * largura, 0, largura - 2, 14), titulos[i])
                .withFont(negrito)
                .aligned(Qt::AlignRight | Qt::AlignVCenter);
        columnHeader.line(QLineF(0, 15, w, 15));
    }
    ReportBand& b = data.detail;
    b.height = 14;
    const auto negritoem = [](const ReportRow& r) {
        const QString t = r.value("TIPO");
        return t == "C" || t == "H" || t == "T";
    };
    // Two fields share this rectangle, one in each font, and the line's kind decides which of them
    // returns the text while the other stays empty.
    b.computed(QRectF(0, 0, texto, 13), [=](const ReportRow& r) { return negritoem(r) ? QString() : r.value("TEXTO"); })
        .withFont(fonte);
    b.computed(QRectF(0, 0, texto, 13), [=](const ReportRow& r) {
         if (r.value("TIPO") == "S") return QString(200, '-');
         return negritoem(r) ? r.value("TEXTO") : QString();
     }).withFont(negrito);
    // A value wider than its column (a total's "00003 Funcionários") would be cut and butt against the
    // amount before it: it starts at its column and runs on over the empty columns after it.
    const auto cabe = [=](const QString& s) { return QFontMetricsF(fonte).horizontalAdvance(s) <= largura - 2; };
    // Values past the last title are not printed: with three titles only V0 and V1 appear,
    // whatever the line holds.
    for (int i = 0; i < n && i < 8; ++i) {
        const QString c = QString("V%1").arg(i);
        const qreal x = texto + i * largura;
        b.computed(QRectF(x, 0, largura - 2, 13), [=](const ReportRow& r) {
             const QString s = r.value(c);
             return cabe(s) ? s : QString();
         })
            .withFont(fonte)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        b.computed(QRectF(x, 0, w - x, 13), [=](const ReportRow& r) {
             const QString s = r.value(c);
             return cabe(s) ? QString() : s;
         }).withFont(fonte);
    }
}

void Tffrtlinhas::beforePrint() {
    Tffortes::beforePrint();
    auto tabela = std::make_shared<TableSource>(colunasdaslinhas);
    int pagina = 0;
    bool primeira = true;
    for (const LinhaDoRelatorio& l : linhas) {
        // The first line never advances the number, so its own flag has no effect. Flags true,
        // false, true give pages 0, 0, 1.
        if (l.novapagina && !primeira) ++pagina;
        primeira = false;
        // The cells must follow the order of `colunasdaslinhas`: kind, text, the eight values,
        // then the page.
        QStringList row = {l.tipo, l.texto};
        for (const QString& x : l.valores)
            row << x;
        row << QString::number(pagina);
        tabela->addRow(row);
    }
    setSource(tabela);
}


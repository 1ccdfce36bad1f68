/*
 * Lays out and fills the printed list of a card order. The constructor sets the caption, the month
 * text and the bands, and beforePrint turns the stored lines into the table that feeds the detail
 * band. Detail rows and total both come from linhas_, so they cover the same workers.
 */
#include "files/benefits/card_order_list.h"

#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

// Pads to ten places without cutting: 1234.50 formats to eight characters and gets two spaces in
// front, while a longer amount simply widens the text.
QString totaldocartao(Money total) { return "Total: " + total.format(",0.00").rightJustified(10, u' '); }

Tffrtcartao::Tffrtcartao(const QList<LinhaDoCartao>& linhas, const QString& titulo, const QDate& competencia,
                         Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), linhas_(linhas) {
    caption = "  ESTATÍSTICA FUNCIONÁRIOS";
    nomedorelatorio = titulo;
    mesextenso = nomedomes(competencia).trimmed() + "/" + QString::number(competencia.year());
    const QFont fonte = reportFont("Arial", 12);
    const QFont negrito = reportFont("Arial", 12, true);
    const qreal w = page.contentWidth();
    columnHeader.height = 20;
    columnHeader.label(QRectF(4, 2, 400, 16), "Funcionário").withFont(negrito);
    columnHeader.label(QRectF(w - 124, 2, 120, 16), "Valor").withFont(negrito).aligned(Qt::AlignRight);
    columnHeader.line(QLineF(0, 19, w, 19));
    data.detail.height = 17;
    data.detail.field(QRectF(4, 0, 500, 16), "RVVNOM").withFont(fonte);
    data.detail.field(QRectF(w - 124, 0, 120, 16), "RVVVLR", ",0.00").withFont(fonte).aligned(Qt::AlignRight);
    summary.height = 22;
    summary.line(QLineF(0, 1, w, 1));
    // Fixed-pitch, so that the ten places of the total keep their width.
    summary.computed(QRectF(w - 304, 4, 300, 16), [this](const ReportRow&) {
               // Starts from zero at each evaluation, so printing again does not add to an earlier
               // total.
               Money total; // each detail line adds its value
               for (const LinhaDoCartao& l : linhas_)
                   total += l.rvvvlr;
               return totaldocartao(total);
           })
        .withFont(reportFont("Courier New", 12, true))
        .aligned(Qt::AlignRight);
}

void Tffrtcartao::beforePrint() {
    Tffortes::beforePrint();
    // These column names must match the ones the detail fields ask for in the constructor.
    auto tabela = std::make_shared<TableSource>(QStringList{"RVVNOM", "RVVVLR"});
    for (const LinhaDoCartao& l : linhas_)
        tabela->addRow({l.rvvnom, l.rvvvlr.toSqlText()});
    setSource(tabela);
}

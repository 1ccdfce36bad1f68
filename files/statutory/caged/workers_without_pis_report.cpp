/*
 * Prints a two-column list of names and admission dates. The constructor sets the titles and the
 * layout and keeps a copy of the lines; `beforePrint` turns them into the table the detail band
 * reads. The column names of that table have to match the fields of the band.
 */
#include "files/statutory/caged/workers_without_pis_report.h"

#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

Tffrtspis::Tffrtspis(const QList<LinhaSemPis>& linhas, const QDate& competencia, const QString& mes,
                     Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), linhas_(linhas) {
    caption = "  IMPRESSÃO";
    nomedorelatorio = "FUNCIONÁRIOS SEM PIS " + mes;
    mesextenso = nomedomes(competencia).trimmed() + "/" + QString::number(competencia.year());
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);
    const qreal w = page.contentWidth();
    columnHeader.height = 18;
    columnHeader.label(QRectF(0, 1, 400, 15), "FUNCIONARIO").withFont(negrito);
    // Placed from the right edge of the content, with the same rectangle sides as the date field
    // below, so title and dates stay aligned at any page width.
    columnHeader.label(QRectF(w - 100, 1, 100, 15), "ADMISSÃO").withFont(negrito).aligned(Qt::AlignRight);
    columnHeader.line(QLineF(0, 17, w, 17));
    data.detail.height = 15;
    data.detail.field(QRectF(0, 0, 400, 15), "CG2NOM").withFont(fonte);
    data.detail.field(QRectF(w - 100, 0, 100, 15), "CG2ADM").withFont(fonte).aligned(Qt::AlignRight);
}

void Tffrtspis::beforePrint() {
    Tffortes::beforePrint();
    auto tabela = std::make_shared<TableSource>(QStringList{"CG2NOM", "CG2ADM"});
    // The dates go in as text already formatted; an invalid date gives an empty cell.
    for (const LinhaSemPis& l : linhas_)
        tabela->addRow({l.nome, l.admissao.toString("dd/MM/yyyy")});
    setSource(tabela);
}

/*
 * Prints a due-date list on the common report heading, one line per row with the name and up to
 * three dates. The constructor takes the wanted columns of the list through snapshotOf and then
 * places a title and a field for each date.
 */
#include "reports/controls/vacation/due_dates_report.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

Tffrtvcto::Tffrtvcto(const ImpressaoDeVencimentos& impressao, const Dataset& lista)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  VENCIMENTOS";
    mesextenso = impressao.mesextenso;
    nomedorelatorio = impressao.nomedorelatorio;
    QStringList colunas = {"FUNNOM"};
    colunas << impressao.campos;
    setSource(snapshotOf(lista, colunas));

    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);
    const qreal w = page.contentWidth();
    columnHeader.height = 20;
    columnHeader.label(QRectF(0, 2, 300, 16), "Funcionário").withFont(negrito);
    data.detail.height = 16;
    data.detail.field(QRectF(0, 0, 300, 16), "FUNNOM").withFont(fonte);
    // The space right of 310 is split in three even when fewer fields come: with w = 730 the
    // columns start at 310, 450 and 590. A missing title prints blank, since value(i) tolerates a
    // short list.
    for (int i = 0; i < 3 && i < impressao.campos.size(); ++i) {
        const qreal x = 310 + i * (w - 310) / 3;
        columnHeader.label(QRectF(x, 2, (w - 310) / 3, 16), impressao.titulos.value(i)).withFont(negrito);
        data.detail.field(QRectF(x, 0, (w - 310) / 3, 16), impressao.campos[i], "dd/MM/yyyy").withFont(fonte);
    }
    columnHeader.line(QLineF(0, 19, w, 19));
}

void imprimirvencimentos(const ImpressaoDeVencimentos& impressao, Dataset& lista, QWidget* dono) {
    Tffrtvcto layout(impressao, lista);
    previewReport(layout, dono);
}

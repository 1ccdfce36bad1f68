/*
 * Turns an already computed transport voucher result into a printable two-level listing and
 * previews it. The constructor first copies the result into text tables, one of workers and one of
 * rows per worker, and then describes the bands, which read those tables by column name. The
 * position stored in column "I" links a worker's line to his table of rows. The closing sums are
 * not added up here but taken from totalizacao().
 */
#include "reports/controls/transport/voucher_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

namespace {
// Days, vouchers and the total share this one pattern.
QString numero(Money v) {
    return v.format(",0.00");
}
} // namespace

Tffrtvat::Tffrtvat(const RelatorioVale& r, const CabecalhoEmpresa& e) : relatorio(r) {
    setTitle("  VALE TRANSPORTE");
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);

    pageHeader.height = 68;
    pageHeader.label(QRectF(0, 0, w - 160, 16), e.empnom).withFont(reportFont("Arial", 12, true));
    pageHeader.label(QRectF(0, 18, w - 160, 14), e.empeco).withFont(fonte);
    pageHeader.label(QRectF(w - 160, 18, 160, 14), inscricaoComPrefixo(e.emptip, e.empcgm))
        .withFont(fonte)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    pageHeader.label(QRectF(0, 40, 150, 16), r.mesextenso).withFont(fonte);
    pageHeader.label(QRectF(150, 40, w - 310, 16), "Relatório Vale Transporte")
        .withFont(negrito)
        .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    pageHeader.systemInfo(QRectF(w - 150, 40, 100, 16), SystemInfoKind::PageNumber, "Página:   ").withFont(fonte);
    pageHeader.systemInfo(QRectF(w - 48, 40, 48, 16), SystemInfoKind::LastPageNumber, "/  ").withFont(fonte);
    pageHeader.line(QLineF(0, 64, w, 64));

    auto trabalhadores = std::make_shared<TableSource>(QStringList{"I", "FUNNOM"});
    std::vector<std::shared_ptr<TableSource>> linhas;
    // One table is pushed per worker, even when he has no rows, so "I" stays equal to the index
    // into linhas.
    for (int i = 0; i < r.trabalhadores.size(); ++i) {
        trabalhadores->addRow({QString::number(i), r.trabalhadores[i].nome});
        auto t = std::make_shared<TableSource>(
            QStringList{"VTRNET", "VTRITI", "QTDDIA", "QTDFER", "QTDFTA", "QTDAFA", "VTRQTD", "VTRTOT"});
        for (const LinhaRelatorioVale& l : r.trabalhadores[i].linhas)
            t->addRow({l.empresa, l.itinerario, numero(l.dias), numero(l.ferias), numero(l.faltas), numero(l.afastamentos),
                       numero(l.vales), numero(l.total)});
        linhas.push_back(t);
    }
    setSource(trabalhadores);
    data.detail.height = 18;
    data.detail.field(QRectF(0, 2, w, 15), "FUNNOM").withFont(negrito);

    // The columns: the company and itinerary, then the six figures right-aligned.
    const qreal x0 = w - 6 * 70;
    const char* titulos[] = {"Dias", "Férias", "Faltas", "Afast.", "Qtde VT", "Total"};
    const char* colunas[] = {"QTDDIA", "QTDFER", "QTDFTA", "QTDAFA", "VTRQTD", "VTRTOT"};
    // The lambda holds its own copy of the vector, so the tables outlive the constructor. A row
    // with "I" = "2" gets linhas[2]; an index outside the vector gives no source.
    ReportLevel& vales = data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("I").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
    vales.header.height = 16;
    vales.header.label(QRectF(0, 0, x0, 14), "Funcionário").withFont(negrito);
    vales.detail.height = 15;
    vales.detail.field(QRectF(10, 0, (x0 - 10) / 2, 14), "VTRNET").withFont(fonte);
    vales.detail.field(QRectF(10 + (x0 - 10) / 2, 0, (x0 - 10) / 2, 14), "VTRITI").withFont(fonte);
    // Column c begins at x0 + c * 70 and is 66 wide, which leaves a gap of 4: column 1 covers x0 +
    // 70 to x0 + 136.
    for (int c = 0; c < 6; ++c) {
        const QRectF caixa(x0 + c * 70, 0, 66, 14);
        vales.header.label(caixa, QString::fromUtf8(titulos[c])).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
        vales.detail.field(caixa, colunas[c]).withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    summary.height = 22;
    summary.line(QLineF(0, 1, w, 1));
    summary.label(QRectF(0, 4, x0, 15), "TOTALIZAÇÃO").withFont(negrito);
    const QStringList totais = r.totalizacao();
    // Starting 4 further left with a width of 70 puts the right edge at x0 + c * 70 + 66, flush
    // with the figures above. value(c) yields an empty text if there are fewer than six sums.
    for (int c = 0; c < 6; ++c)
        summary.label(QRectF(x0 + c * 70 - 4, 4, 70, 15), totais.value(c)).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
}

// The layout is a local object, so the preview can use it only until previewReport returns.
void imprimirvaletransporte(const RelatorioVale& relatorio, QWidget* dono) {
    const CabecalhoEmpresa e = lerCabecalhoEmpresa(dm->zco, atual().empresaatual);
    Tffrtvat layout(relatorio, e);
    previewReport(layout, dono);
}

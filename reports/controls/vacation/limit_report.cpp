/*
 * Lays out the vacation limit report, grouped by centre, and previews it. The computed result is
 * first copied into text tables, one of centres and one of periods per centre, joined by the
 * centre's position in column "CENTRO". The bands then read these tables, and flags of the result
 * decide whether centre titles, job names and totals appear. Totals arrive ready made; only their
 * visibility is decided here.
 */
#include "reports/controls/vacation/limit_report.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

namespace {
// An invalid date becomes an empty text, so its cell prints blank.
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tffrtlfe::Tffrtlfe(const RelatorioDoLimite& r, const QString& empnom) : relatorio(r) {
    setTitle("  LIMITE DE FÉRIAS");
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);

    pageHeader.height = 50;
    pageHeader.label(QRectF(0, 0, w - 160, 18), empnom).withFont(reportFont("Arial", 13, true));
    pageHeader.label(QRectF(0, 22, 150, 18), r.mesextenso).withFont(fonte);
    pageHeader.label(QRectF(150, 22, w - 310, 18), r.nomedorelatorio)
        .withFont(negrito)
        .aligned(Qt::AlignHCenter | Qt::AlignVCenter);
    pageHeader.systemInfo(QRectF(w - 150, 22, 100, 18), SystemInfoKind::PageNumber, "Página:   ").withFont(fonte);
    pageHeader.systemInfo(QRectF(w - 48, 22, 48, 18), SystemInfoKind::LastPageNumber, "/  ").withFont(fonte);
    pageHeader.line(QLineF(0, 46, w, 46));

    auto centros = std::make_shared<TableSource>(QStringList{"CENTRO", "PCCNOM"});
    std::vector<std::shared_ptr<TableSource>> linhas;
    // The centre's position is both its "CENTRO" value and its index in linhas, so a table is
    // pushed even for a centre without rows.
    for (int i = 0; i < r.centros.size(); ++i) {
        const CentroDoLimite& c = r.centros[i];
        centros->addRow({QString::number(i), c.pccnom});
        auto t = std::make_shared<TableSource>(QStringList{"FERIPA", "FERFPA", "LIMITE", "FUNMAT", "FUNNOM", "FUNCAO",
                                                           "QUANTIDADE", "VALOR", "TOTALCENTRO", "MOSTRATOTAL"});
        // A centre's total shows only if it has rows and the amount is above zero. The flag and
        // the total text are repeated in each row because the footer reads them from a row of this
        // level.
        const bool total = !c.linhas.isEmpty() && c.totalcentro > Money();
        for (const LinhaDoLimite& l : c.linhas)
            t->addRow({textodadata(l.feripa), textodadata(l.ferfpa), textodadata(l.limite), l.funmat, l.funnom,
                       r.mostrarfuncao ? l.funcao : QString(), l.quantidadeferias, l.valorprevisao,
                       c.valortotalcentro, total ? "1" : "0"});
        linhas.push_back(t);
    }
    setSource(centros);

    // The centre's title, on a page of its own, only below the first level.
    ReportGroup& centro = data.addGroup("CENTRO");
    // At the first level the centres run on without a page break, and the header gets height 0 and
    // no title field.
    centro.newPage = !r.primeironivel;
    centro.header.height = r.primeironivel ? 0 : 20;
    if (!r.primeironivel) centro.header.field(QRectF(0, 0, w, 18), "PCCNOM").withFont(negrito);

    // The captured copy of the vector keeps the tables alive after the constructor ends. "CENTRO"
    // = "1" opens linhas[1], and an index out of range opens nothing.
    ReportLevel& periodos = data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("CENTRO").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
    periodos.header.height = 18;
    periodos.header.label(QRectF(0, 0, 160, 16), "Período Aquisitivo").withFont(negrito);
    periodos.header.label(QRectF(160, 0, 80, 16), "Limite Gozo").withFont(negrito);
    periodos.header.label(QRectF(w - 170, 0, 70, 16), "Dias Pend.").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    periodos.header.label(QRectF(w - 95, 0, 95, 16), "Vlr Previsão").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);

    const bool funcao = r.mostrarfuncao;
    // The job name takes a second line of 16 below the first, hence 32 instead of 16.
    periodos.detail.height = funcao ? 32 : 16;
    periodos.detail.field(QRectF(0, 0, 75, 16), "FERIPA").withFont(fonte);
    periodos.detail.field(QRectF(80, 0, 75, 16), "FERFPA").withFont(fonte);
    periodos.detail.field(QRectF(160, 0, 75, 16), "LIMITE").withFont(fonte);
    // The registration number, when there is one, and the name after it (at 4 pixels without one).
    const qreal x = 240;
    periodos.detail.field(QRectF(x, 0, 54, 16), "FUNMAT").withFont(fonte);
    // This field and the next overlap but are never both filled: with a registration number the
    // name starts at 300, without one at 244. Both end at w - 175, just short of the pending days
    // at w - 170.
    periodos.detail.computed(QRectF(x + 60, 0, w - x - 60 - 175, 16), [](const ReportRow& l) {
        return l.value("FUNMAT").isEmpty() ? QString() : l.value("FUNNOM");
    }).withFont(fonte);
    periodos.detail.computed(QRectF(x + 4, 0, w - x - 4 - 175, 16), [](const ReportRow& l) {
        return l.value("FUNMAT").isEmpty() ? l.value("FUNNOM") : QString();
    }).withFont(fonte);
    if (funcao) periodos.detail.field(QRectF(x + 60, 16, w - x - 60 - 175, 16), "FUNCAO").withFont(fonte);
    periodos.detail.field(QRectF(w - 170, 0, 70, 16), "QUANTIDADE").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    periodos.detail.field(QRectF(w - 95, 0, 95, 16), "VALOR").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);

    periodos.footer.height = 18;
    // Tests the flag computed with the rows, so the amount need not be parsed back from its text.
    periodos.footer.visibleWhen = [](const ReportRow& l) { return l.value("MOSTRATOTAL") == "1"; };
    periodos.footer.label(QRectF(w - 400, 0, 290, 16), "TOTAL DA PREVISÃO DO CENTRO")
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    periodos.footer.field(QRectF(w - 95, 0, 95, 16), "TOTALCENTRO").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);

    // The general total has its own test, apart from those of the centres. At zero or below, the
    // summary gets neither height nor labels.
    const bool geral = r.totalgeral > Money();
    summary.height = geral ? 20 : 0;
    if (geral) {
        summary.label(QRectF(w - 400, 2, 290, 16), "TOTAL GERAL DA PREVISÃO")
            .withFont(negrito)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        summary.label(QRectF(w - 95, 2, 95, 16), r.valortotal).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The heading uses the company at the dataset's current record; if the dataset is closed or empty,
// the name is left blank.
void imprimirlimitedeferias(const RelatorioDoLimite& relatorio, QWidget* dono) {
    const QString empnom = dm->empresas.isOpen() && !dm->empresas.isEmpty()
                               ? dm->empresas.field("empnom").asString()
                               : QString();
    Tffrtlfe layout(relatorio, empnom);
    previewReport(layout, dono);
}

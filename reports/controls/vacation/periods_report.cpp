/*
 * Lays out the vacation periods in three levels, centre, worker and period, and previews them. The
 * constructor flattens the nested result into text tables whose positions act as keys: "CENTRO"
 * picks the workers' table, and "CENTRO" with "FUNCIONARIO" picks the periods' table. The worker's
 * band also carries the column titles for the period lines below it, so the horizontal positions
 * of the two bands have to be changed together. Amounts, balance lines and totals come as finished
 * texts.
 */
#include "reports/controls/vacation/periods_report.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

namespace {
// An invalid date prints as a blank cell.
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tffrtvfe::Tffrtvfe(const RelatorioDosPeriodos& r, const QString& empnom) {
    setTitle("  VENCIMENTO DE FÉRIAS");
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);

    pageHeader.height = 50;
    pageHeader.label(QRectF(0, 0, w - 160, 18), empnom).withFont(reportFont("Arial", 13, true));
    pageHeader.label(QRectF(0, 22, 150, 18), r.mesextenso).withFont(fonte);
    pageHeader.label(QRectF(150, 22, w - 310, 18), r.nomedorelatorio).withFont(negrito).aligned(Qt::AlignCenter);
    pageHeader.systemInfo(QRectF(w - 150, 22, 100, 18), SystemInfoKind::PageNumber, "Página:   ").withFont(fonte);
    pageHeader.systemInfo(QRectF(w - 48, 22, 48, 18), SystemInfoKind::LastPageNumber, "/  ").withFont(fonte);
    pageHeader.line(QLineF(0, 46, w, 46));

    auto centros = std::make_shared<TableSource>(QStringList{"CENTRO", "PCCNOM"});
    std::vector<std::shared_ptr<TableSource>> funcionarios;
    std::vector<std::vector<std::shared_ptr<TableSource>>> periodos;
    // The three containers grow in step: funcionarios[c] holds the workers of centre c, and
    // periodos[c][i] the periods of its worker i. Skipping an entry in one of them would shift the
    // lookups further down.
    for (int c = 0; c < r.centros.size(); ++c) {
        const CentroDoRelatorio& cr = r.centros[c];
        centros->addRow({QString::number(c), cr.pccnom});
        auto f = std::make_shared<TableSource>(
            QStringList{"FUNCIONARIO", "FUNMAT", "FUNNOM", "FUNCAO", "TOTALCENTRO"});
        std::vector<std::shared_ptr<TableSource>> ps;
        for (int i = 0; i < cr.funcionarios.size(); ++i) {
            const FuncionarioDoRelatorio& fr = cr.funcionarios[i];
            // The centre's total is copied into each worker's row, where the footer of the
            // workers' level finds it.
            f->addRow({QString::number(i), fr.funmat, fr.funnom, r.mostrarfuncao ? fr.funcao : QString(),
                       cr.valortotalcentro});
            auto p = std::make_shared<TableSource>(QStringList{"FERIPA", "FERFPA", "FERIG1", "FERFG1", "FERPRV",
                                                               "FERIG2", "FERFG2", "FERDFI", "VALOR", "QUANTIDADE",
                                                               "RESUMO"});
            // Values go in by position, so their order must match the column list above: the
            // second leave's dates come after "FERPRV", and "FERDFI" follows them. Without the
            // forecast option, "FERPRV" is left empty.
            for (const PeriodoDoRelatorio& pr : fr.periodos)
                p->addRow({textodadata(pr.feripa), textodadata(pr.ferfpa), textodadata(pr.ferig1),
                           textodadata(pr.ferfg1), r.mostrarprevisao ? pr.linha.ferprv : QString(),
                           textodadata(pr.ferig2), textodadata(pr.ferfg2), textodadata(pr.ferdfi),
                           pr.linha.valorprevisao, pr.linha.quantidadeferias, pr.linha.resumoferias});
            ps.push_back(p);
        }
        funcionarios.push_back(f);
        periodos.push_back(ps);
    }
    setSource(centros);

    ReportGroup& centro = data.addGroup("CENTRO");
    // Below the first level each centre opens a new page under its name; at the first level the
    // header has height 0 and the centres follow one another.
    centro.newPage = !r.primeironivel;
    centro.header.height = r.primeironivel ? 0 : 20;
    if (!r.primeironivel) centro.header.field(QRectF(0, 0, w, 18), "PCCNOM").withFont(negrito);

    ReportLevel& trabalhadores =
        data.addSubLevel([funcionarios](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
            const int c = row.value("CENTRO").toInt();
            return c >= 0 && c < int(funcionarios.size()) ? funcionarios[size_t(c)] : nullptr;
        });
    const bool funcao = r.mostrarfuncao;
    // The name line ends at 18 and the titles take 16, which fits in 36. With the job line of 14
    // between them the titles end at 48, within 50.
    trabalhadores.detail.height = funcao ? 50 : 36;
    trabalhadores.detail.field(QRectF(0, 2, 50, 16), "FUNMAT").withFont(negrito);
    // Two overlapping fields share the name: this one fills in when there is a registration number
    // and starts at 50, the next fills in when there is none and starts at 4.
    trabalhadores.detail.computed(QRectF(50, 2, w - 50, 16), [](const ReportRow& l) {
        return l.value("FUNMAT").isEmpty() ? QString() : l.value("FUNNOM");
    }).withFont(negrito);
    trabalhadores.detail.computed(QRectF(4, 2, w - 4, 16), [](const ReportRow& l) {
        return l.value("FUNMAT").isEmpty() ? l.value("FUNNOM") : QString();
    }).withFont(negrito);
    // y is where the titles go: 18 directly below the name, or 32 once the job line has been
    // placed.
    qreal y = 18;
    if (funcao) {
        trabalhadores.detail.field(QRectF(50, y, w - 50, 14), "FUNCAO").withFont(fonte);
        y += 14;
    }
    // The flag in the last column marks the title that depends on the forecast option. When it is
    // left out, the other titles keep their places and the gap at 325 stays, matching the empty
    // "FERPRV" cells.
    const struct {
        const char* titulo;
        qreal x, largura;
        bool previsao;
    } titulos[] = {{"Período Aquisitivo", 0, 160, false}, {"Inicio Gozo", 165, 75, false},
                   {"Final Gozo", 245, 75, false},        {"Prev Gozo", 325, 75, true},
                   {"Lim. Gozo", 405, 75, false},         {"Valor Prev", 485, w - 485, false}};
    for (const auto& t : titulos)
        if (!t.previsao || r.mostrarprevisao)
            trabalhadores.detail.label(QRectF(t.x, y, t.largura, 16), t.titulo).withFont(negrito);

    trabalhadores.footer.height = 18;
    // The test is on the text and not on an amount: an empty "TOTALCENTRO" hides the footer.
    trabalhadores.footer.visibleWhen = [](const ReportRow& l) { return !l.value("TOTALCENTRO").isEmpty(); };
    trabalhadores.footer.label(QRectF(w - 400, 0, 290, 16), "TOTAL DA PREVISÃO DO CENTRO")
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    trabalhadores.footer.field(QRectF(w - 95, 0, 95, 16), "TOTALCENTRO").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);

    // Worker numbers restart at 0 in every centre, so the worker's row alone is not enough and the
    // centre is read from its master row. Centre "1" with worker "0" opens periodos[1][0]. A
    // missing master or an index out of range gives no source.
    ReportLevel& linhas =
        trabalhadores.addSubLevel([periodos](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
            const ReportRow* centrodalinha = row.master();
            if (!centrodalinha) return nullptr;
            const int c = centrodalinha->value("CENTRO").toInt();
            const int i = row.value("FUNCIONARIO").toInt();
            if (c < 0 || c >= int(periodos.size()) || i < 0 || i >= int(periodos[size_t(c)].size())) return nullptr;
            return periodos[size_t(c)][size_t(i)];
        });
    // Four lines of 14 make 56 of the 58: first leave with the other dates and the value, second
    // leave, balance line, summary line.
    linhas.detail.height = 58;
    linhas.detail.field(QRectF(0, 0, 75, 14), "FERIPA").withFont(fonte);
    linhas.detail.field(QRectF(80, 0, 75, 14), "FERFPA").withFont(fonte);
    linhas.detail.field(QRectF(165, 0, 75, 14), "FERIG1").withFont(fonte);
    linhas.detail.field(QRectF(245, 0, 75, 14), "FERFG1").withFont(fonte);
    linhas.detail.field(QRectF(325, 0, 75, 14), "FERPRV").withFont(fonte);
    linhas.detail.field(QRectF(405, 0, 75, 14), "FERDFI").withFont(fonte);
    linhas.detail.field(QRectF(w - 95, 0, 95, 14), "VALOR").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    // The second leave sits directly under the first, sharing its "Inicio Gozo" and "Final Gozo"
    // titles.
    linhas.detail.field(QRectF(165, 14, 75, 14), "FERIG2").withFont(fonte);
    linhas.detail.field(QRectF(245, 14, 75, 14), "FERFG2").withFont(fonte);
    linhas.detail.field(QRectF(0, 28, w, 14), "QUANTIDADE").withFont(reportFont("Arial", 8));
    linhas.detail.field(QRectF(0, 42, w, 14), "RESUMO").withFont(reportFont("Arial", 8));

    // As with the centres, an empty text means there is no total to print, and the summary then
    // takes no height.
    const bool geral = !r.valortotal.isEmpty();
    summary.height = geral ? 20 : 0;
    if (geral) {
        summary.label(QRectF(w - 400, 2, 290, 16), "TOTAL GERAL DA PREVISÃO")
            .withFont(negrito)
            .aligned(Qt::AlignRight | Qt::AlignVCenter);
        summary.label(QRectF(w - 95, 2, 95, 16), r.valortotal).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The company name comes from the current record of the companies dataset, or stays blank when
// that is closed or empty.
void imprimirperiodosdeferias(const RelatorioDosPeriodos& relatorio, QWidget* dono) {
    const QString empnom = dm->empresas.isOpen() && !dm->empresas.isEmpty()
                               ? dm->empresas.field("empnom").asString()
                               : QString();
    Tffrtvfe layout(relatorio, empnom);
    previewReport(layout, dono);
}

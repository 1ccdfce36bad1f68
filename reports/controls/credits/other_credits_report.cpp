/*
 * Lays out the credits of each centre as a two-column list, one centre per page. The constructor
 * turns the finished figures into tables of text: one with the centres and, per centre, one with
 * its credits in pairs. The row number of the centre links the two, and it is also the key on
 * which the group breaks. No amount is calculated here; totals arrive ready in the argument.
 */
#include "reports/controls/credits/other_credits_report.h"

#include "frame/app/main_data_module.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"

Tffrtocr::Tffrtocr(const RelatorioOutrosCreditos& r, Connection* conexao)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, conexao), relatorio(r) {
    caption = "   OUTROS CRÉDITOS";
    nomedorelatorio = "OUTROS CRÉDITOS";
    mesextenso = r.mesextenso;
    const qreal w = page.contentWidth();
    const qreal metade = w / 2;
    const QFont fonte = reportFont("Arial", 11);
    const QFont negrito = reportFont("Arial", 11, true);

    auto centros = std::make_shared<TableSource>(QStringList{"CENTRO", "PCCNOM", "TOTAL"});
    std::vector<std::shared_ptr<TableSource>> linhas;
    for (int i = 0; i < r.centros.size(); ++i) {
        const CentroOutrosCreditos& c = r.centros[i];
        // The key is the position in the list and not the name, so two centres with the same name
        // remain separate groups.
        centros->addRow({QString::number(i), c.nome, c.total.format(",0.00")});
        // Side by side: the first worker on the left, the next on the right.
        auto t = std::make_shared<TableSource>(QStringList{"NOME1", "VALOR1", "NOME2", "VALOR2"});
        // Takes two credits per row: five credits give the rows (0, 1), (2, 3) and (4). With an
        // odd count the last row carries only the left pair of values.
        for (int k = 0; k < c.creditos.size(); k += 2) {
            const CreditoOutrosCreditos& a = c.creditos[k];
            QStringList linha{a.nome, a.valor.format(",0.00")};
            if (k + 1 < c.creditos.size()) linha << c.creditos[k + 1].nome << c.creditos[k + 1].valor.format(",0.00");
            t->addRow(linha);
        }
        // Has to be added in step with centros, because position i is used to find this table
        // again.
        linhas.push_back(t);
    }
    setSource(centros);

    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 20;
    centro.header.field(QRectF(0, 0, w, 18), "PCCNOM").withFont(negrito);

    // The lambda copies the vector of shared pointers, which keeps the tables alive after the
    // constructor's local variables are gone.
    ReportLevel& creditos = data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("CENTRO").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
    creditos.header.height = 18;
    // Both halves use the same offsets. With w = 720 the names start at 0 and 360 and the values
    // at 255 and 615, which matches the detail fields below.
    for (qreal x : {qreal(0), metade}) {
        creditos.header.label(QRectF(x, 0, metade - 110, 16), "Nome do Funcionário").withFont(negrito);
        creditos.header.label(QRectF(x + metade - 105, 0, 95, 16), "Valor").withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    }
    creditos.detail.height = 16;
    creditos.detail.field(QRectF(0, 0, metade - 110, 15), "NOME1").withFont(fonte);
    creditos.detail.field(QRectF(metade - 105, 0, 95, 15), "VALOR1").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    creditos.detail.field(QRectF(metade, 0, metade - 110, 15), "NOME2").withFont(fonte);
    creditos.detail.field(QRectF(w - 105, 0, 95, 15), "VALOR2").withFont(fonte).aligned(Qt::AlignRight | Qt::AlignVCenter);
    centro.footer.height = 20;
    centro.footer.computed(QRectF(0, 2, w - 10, 16), [](const ReportRow& l) { return "Total:      " + l.value("TOTAL"); })
        .withFont(negrito)
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
}

void imprimiroutroscreditos(const RelatorioOutrosCreditos& relatorio, QWidget* dono) {
    Tffrtocr layout(relatorio, &dm->zco);
    previewReport(layout, dono);
}

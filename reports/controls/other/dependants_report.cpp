/*
 * Lists the dependants of each centre's workers and, below a dependant, the school attendance and
 * vaccination card deliveries. The nested input is flattened into one table with a row per
 * dependant, in which centre and worker are repeated as group keys. The groups rebuild the nesting
 * when printing, and a sub level adds the delivery row. The keys are running numbers and not
 * names, so the order in which the tables are filled matters.
 */
#include "reports/controls/other/dependants_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"

namespace {
// An invalid date, such as a delivery not yet made, is printed as an empty cell.
QString dia(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
} // namespace

Tffrtcfd::Tffrtcfd(const QList<CentroDaFrequencia>& centros, int ano)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, true, true}, &dm->zco) {
    caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    nomedorelatorio = "FREQUÊNCIA ESCOLAR-CADERNETA DE VACINAÇÃO DEPENDENTES/" + QString::number(ano);
    // The name is longer than even the wide title's box holds at the header's size: a smaller face keeps it whole.
    for (ReportElement& e : pageHeader.elements)
        if (e.expression && e.alignment == Qt::AlignCenter && e.rect.top() == 25) e.font = reportFont("Tahoma", 11);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 11), negrito = reportFont("Arial", 11, true);

    // One row per dependant, keyed by centre and worker; his control row, when there is one, below it.
    auto fonteDosDependentes = std::make_shared<TableSource>(
        QStringList{"CENTRO", "PCCNOM", "FUNCIONARIO", "FUNNOM", "DEPENDENTE", "FDENOM", "FDENCT", "SEXO", "PARENTE"});
    std::vector<std::shared_ptr<TableSource>> controles;
    const QStringList colunasDoControle{"MAIOENTRADA", "MAIODATA", "NOVEMBROENTRADA", "NOVEMBRODATA",
                                        "CADERNETAENTRADA", "CADERNETADATA"};
    // Runs on through all centres without starting again. If it restarted, the last worker of one
    // centre and the first of the next could carry the same key.
    int fu = 0;
    for (int c = 0; c < centros.size(); ++c)
        for (const FuncionarioDaFrequencia& f : centros[c].funcionarios) {
            // Counted before the dependants are visited, so the first worker is 1. A worker
            // without dependants uses up a number but adds no row and does not appear in the
            // report.
            ++fu;
            for (const DependenteDaFrequencia& d : f.dependentes) {
                // The size of controles before the push below is the position this dependant's
                // table will get, so the first dependant receives 0.
                fonteDosDependentes->addRow({QString::number(c), centros[c].pccnom, QString::number(fu), f.funnom,
                                             QString::number(controles.size()), d.fdenom, dia(d.fdenct), d.sexo,
                                             d.parente});
                // The table is stored even when it stays empty, because leaving it out would give
                // the following dependants the wrong deliveries.
                auto k = std::make_shared<TableSource>(colunasDoControle);
                if (d.temcontrole)
                    k->addRow({simnao(d.maioent), dia(d.maiodata), simnao(d.novembroent), dia(d.novembrodata),
                               simnao(d.cadernetaent), dia(d.cadernetadata)});
                controles.push_back(k);
            }
        }
    setSource(fonteDosDependentes);

    // The outer group has to be added before the worker's group, as the rows are sorted by centre
    // first.
    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    centro.header.field(QRectF(0, 2, w, 18), "PCCNOM").withFont(reportFont("Arial", 13, true));

    ReportGroup& funcionario = data.addGroup("FUNCIONARIO");
    funcionario.header.height = 38;
    funcionario.header.field(QRectF(0, 2, w, 16), "FUNNOM").withFont(negrito);
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    } colunas[] = {{"Dependente", "FDENOM", 20, 300}, {"Nascimento", "FDENCT", 330, 90},
                   {"Sexo", "SEXO", 430, 100},        {"Parentesco", "PARENTE", 540, w - 540}};
    // Titles go into the worker's header and fields into the dependant's line from the same entry,
    // so a change of position moves both.
    for (const auto& c : colunas) {
        funcionario.header.label(QRectF(c.x, 20, c.largura, 16), c.titulo).withFont(negrito);
        data.detail.field(QRectF(c.x, 1, c.largura, 16), c.campo).withFont(fonte);
    }
    data.detail.height = 18;
    funcionario.footer.height = 8;
    funcionario.footer.line(QLineF(0, 4, w, 4));

    // Looks up the deliveries by the number in the DEPENDENTE column. The captured copy of the
    // vector keeps the tables alive while the report is in use.
    ReportLevel& controle = data.addSubLevel([controles](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("DEPENDENTE").toInt();
        return i >= 0 && i < int(controles.size()) ? controles[size_t(i)] : nullptr;
    });
    const char* const titulos[] = {"Freq. Maio",    "Data Entrega",  "Freq. Novembro",
                                   "Data Entrega",  "Cad. Novembro", "Data Entrega"};
    // Six equal columns share the width that remains after an indent of 40. With w = 1000 they are
    // 160 apart and, less the gap of 4, 156 wide.
    const qreal largura = (w - 40) / 6;
    controle.header.height = 16;
    controle.detail.height = 18;
    for (int i = 0; i < 6; ++i) {
        const QRectF r(40 + i * largura, 1, largura - 4, 15);
        controle.header.label(r, titulos[i]).withFont(negrito);
        // Titles and columns are paired by position, so titulos and colunasDoControle have to keep
        // the same order.
        controle.detail.field(r, colunasDoControle[i]).withFont(fonte);
    }
}

void imprimirdependentes(const QList<CentroDaFrequencia>& centros, int ano, QWidget* dono) {
    Tffrtcfd r(centros, ano);
    previewReport(r, dono);
}

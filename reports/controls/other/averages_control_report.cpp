/*
 * Prints the monthly averages on three levels: centre, worker and the worker's average lines. The
 * constructor first copies everything into tables of text that are linked by position, then
 * describes the bands that read them. Sums are not added up while printing; they come ready from
 * the caller and travel as extra columns in the worker's row, where the footers pick them up. One
 * table of columns drives titles, fields and footers alike, which keeps them aligned.
 */
#include "reports/controls/other/averages_control_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"

#include "controls/vacation/vacation_balance.h"

namespace {
// An invalid date becomes an empty cell.
QString textodadata(const QDate& d) {
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}
QString v(Money m) {
    return m.format(",0.00");
}
} // namespace

Tffrtmme::Tffrtmme(const QList<CentroDasMedias>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  MÉDIAS MENSAIS";
    nomedorelatorio = "MÉDIAS MENSAIS";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);

    auto fonteCentros = std::make_shared<TableSource>(QStringList{"CENTRO", "PCCNOM"});
    // Both vectors run parallel to the centres: trabalhadores[c] holds the workers of centre c,
    // and linhas[c][i] the lines of worker i in it. The lookups below rely on that order.
    std::vector<std::shared_ptr<TableSource>> trabalhadores;
    std::vector<std::vector<std::shared_ptr<TableSource>>> linhas;
    for (int c = 0; c < centros.size(); ++c) {
        const CentroDasMedias& cm = centros[c];
        fonteCentros->addRow({QString::number(c), cm.pccnom});
        // Columns starting with F hold the worker's own sums, those starting with G the sums of
        // the centre entry. The G values are repeated in every worker's row, so the level's footer
        // finds them whichever of these rows it reads.
        auto f = std::make_shared<TableSource>(QStringList{"FUNCIONARIO", "FUNNOM", "FH", "FV", "FR", "FT", "GH",
                                                           "GV", "GR", "GT"});
        std::vector<std::shared_ptr<TableSource>> ls;
        for (int i = 0; i < cm.funcionarios.size(); ++i) {
            const FuncionarioDasMedias& fm = cm.funcionarios[i];
            f->addRow({QString::number(i), fm.funnom, numeroformatado(fm.horas, 10), numeroformatado(fm.valor, 10),
                       numeroformatado(fm.repete, 10), numeroformatado(fm.total, 10), numeroformatado(cm.horas, 10),
                       numeroformatado(cm.valor, 10), numeroformatado(cm.repete, 10), numeroformatado(cm.total, 10)});
            // A worker without lines still gets an empty table, otherwise the positions of those
            // after him would shift.
            auto l = std::make_shared<TableSource>(
                QStringList{"ORIGEM", "INICIO", "FINAL", "DIVISOR", "HORAS", "VALOR", "REPETE", "TOTAL"});
            for (const LinhaDaMedia& x : fm.linhas)
                l->addRow({x.origem, textodadata(x.inicio), textodadata(x.final), QString::number(x.divisor), v(x.horas),
                           v(x.valor), v(x.repete), v(x.total)});
            ls.push_back(l);
        }
        trabalhadores.push_back(f);
        linhas.push_back(ls);
    }
    setSource(fonteCentros);

    // soma is the letter that completes the names of the sum columns: "H" leads to FH and GH. An
    // empty string marks a column without sums, which is also aligned to the left.
    struct Coluna {
        const char* titulo;
        const char* campo;
        const char* soma;
        qreal x, largura;
    };
    const Coluna cols[] = {{"Cálculo", "ORIGEM", "", 0, 90},          {"Inicio", "INICIO", "", 92, 70},
                           {"Final", "FINAL", "", 164, 70},           {"Divisor", "DIVISOR", "", 236, 45},
                           {"Em Horas", "HORAS", "H", 283, 85},       {"Em Valor", "VALOR", "V", 370, 85},
                           {"Repetitivo", "REPETE", "R", 457, 85},    {"Média", "TOTAL", "T", 544, w - 544}};

    // Finds the workers by the centre's position; a position out of range yields no rows.
    ReportLevel& f = data.addSubLevel([trabalhadores](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int c = row.value("CENTRO").toInt();
        return c >= 0 && c < int(trabalhadores.size()) ? trabalhadores[size_t(c)] : nullptr;
    });
    f.detail.height = 34;
    f.detail.field(QRectF(0, 2, w, 14), "FUNNOM").withFont(negrito);
    // The titles belong to the worker's own band, below his name, so they are repeated for every
    // worker and not once per page.
    for (const Coluna& c : cols)
        f.detail.label(QRectF(c.x, 18, c.largura, 14), c.titulo)
            .withFont(negrito)
            .aligned((*c.soma ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    f.footer.height = 18;
    f.footer.label(QRectF(92, 2, 180, 14), "Total Geral").withFont(negrito);
    // The worker's number is unique only inside his centre, so the centre's number is needed too
    // and is taken from the master row.
    ReportLevel& l = f.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const ReportRow* centro = row.master();
        if (!centro) return nullptr;
        const int c = centro->value("CENTRO").toInt();
        const int i = row.value("FUNCIONARIO").toInt();
        // The order of these tests matters: c has to be proved valid before linhas[c] is asked for
        // its size.
        if (c < 0 || c >= int(linhas.size()) || i < 0 || i >= int(linhas[size_t(c)].size())) return nullptr;
        return linhas[size_t(c)][size_t(i)];
    });
    l.detail.height = 14;
    l.footer.height = 16;
    l.footer.label(QRectF(92, 1, 140, 14), "Total").withFont(negrito);
    for (const Coluna& c : cols) {
        const Qt::Alignment a = (*c.soma ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        l.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo).withFont(fonte).aligned(a);
        // Looks at the first character only; an empty string starts with the terminating zero and
        // counts as false.
        if (*c.soma) {
            const QString fc = QString("F") + c.soma;
            const QString gc = QString("G") + c.soma;
            // The worker's sums come from his row (the master of the averages lines).
            l.footer.computed(QRectF(c.x, 1, c.largura, 14), [fc](const ReportRow& r) {
                return r.master() ? r.master()->value(fc) : QString();
            }).withFont(negrito).aligned(a);
            // This sum belongs to the workers' level, so it is printed after the last worker of a
            // centre and not after each one.
            f.footer.field(QRectF(c.x, 2, c.largura, 14), gc).withFont(negrito).aligned(a);
        }
    }
}

void imprimirmediasmensais(const QList<CentroDasMedias>& centros, QWidget* dono) {
    Tffrtmme layout(centros);
    previewReport(layout, dono);
}

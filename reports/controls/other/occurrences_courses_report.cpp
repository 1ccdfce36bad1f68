/*
 * Prints one list of workers either as occurrences or as courses, with a single layout whose
 * titles, columns and second-line rule depend on the type passed in. The constructor turns the
 * list into a master table with a row per worker and a separate table of lines per worker. The two
 * are joined by the worker's position in the list, which the sub-level reads back from the master
 * row while printing. The two print functions differ only in the type they pass before opening the
 * preview.
 */
#include "reports/controls/other/occurrences_courses_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"

Tffrtoco::Tffrtoco(const QList<TrabalhadorDoControle>& trabalhadores, TipoDeControle tipo)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, false}, &dm->zco) {
    const bool cursos = tipo == TipoDeControle::Cursos;
    caption = "  CONDIÇÃO DOS FUNCIONÁRIOS";
    nomedorelatorio = cursos ? "RELATORIO DE CURSOS E APERFEIÇOAMENTOS" : "RELATORIO DE OCORRÊNCIAS";
    mesextenso = mesdacompetencia(atual().competenciaatual);
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 9);
    const QFont negrito = reportFont("Arial", 9, true);

    auto fonte_ = std::make_shared<TableSource>(QStringList{"TRABALHADOR", "FUNNOM"});
    std::vector<std::shared_ptr<TableSource>> linhas;
    for (int i = 0; i < trabalhadores.size(); ++i) {
        // TRABALHADOR holds the position, not a code, so two workers with the same name still form
        // separate groups. It must match the order in which linhas is filled below.
        fonte_->addRow({QString::number(i), trabalhadores[i].funnom});
        auto l = std::make_shared<TableSource>(QStringList{"C0", "C1", "C2", "C3", "SEGUNDA"});
        for (const LinhaDoControle& x : trabalhadores[i].linhas) {
            l->addRow(x.colunas);
            // The second line is a row of its own with C0 to C3 empty. An occurrence gets one even
            // when it is blank, a course only when there is text: three occurrences give six rows,
            // three courses with one content give four.
            if (!cursos || !x.segunda.isEmpty()) l->addRow({QString(), QString(), QString(), QString(), x.segunda});
        }
        linhas.push_back(l);
    }
    setSource(fonte_);

    struct Coluna {
        const char* titulo;
        qreal x, largura;
        bool direita;
    };
    // The order here must follow that of x.colunas, because the detail fields below are bound by
    // position as C0, C1 and so on. The last column takes whatever width is left.
    const QList<Coluna> cols = cursos ? QList<Coluna>{{"Instituição", 0, 200, false},
                                                      {"Descrição do Curso", 204, 300, false},
                                                      {"Conclusão", 508, 80, false},
                                                      {"Carga", 592, w - 592, true}}
                                      : QList<Coluna>{{"Inicio", 0, 80, false}, {"Final", 84, 80, false},
                                                      {"Ocorrência", 168, w - 168, false}};
    ReportGroup& g = data.addGroup("TRABALHADOR");
    g.newPage = true;
    g.header.height = 36;
    g.header.field(QRectF(0, 2, w, 14), "FUNNOM").withFont(negrito);
    for (const Coluna& c : cols)
        g.header.label(QRectF(c.x, 20, c.largura, 14), c.titulo)
            .withFont(negrito)
            .aligned((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The worker's name prints in the group header, so the master band takes no height and serves
    // only to drive the sub-level.
    data.detail.height = 0;
    // The vector is captured by value, so the shared tables outlive the constructor and are still
    // there when the rows are printed.
    ReportLevel& l = data.addSubLevel([linhas](const ReportRow& row) -> std::shared_ptr<const ReportDataSource> {
        const int i = row.value("TRABALHADOR").toInt();
        return i >= 0 && i < int(linhas.size()) ? linhas[size_t(i)] : nullptr;
    });
    // Each record is a line of 17 and, below it, its second line (the complement; a course's content only
    // when it has one): 34 with it, 17 without.
    l.detail.height = 17;
    for (int i = 0; i < cols.size(); ++i)
        l.detail.field(QRectF(cols[i].x, 1, cols[i].largura, 14), QString("C%1").arg(i))
            .withFont(fonte)
            .aligned((cols[i].direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The second line starts under the course description (204) or the occurrence (168) and runs
    // to the right margin.
    const qreal x = cursos ? 204 : 168;
    l.detail.field(QRectF(x, 1, w - x, 14), "SEGUNDA").withFont(fonte);
}

void imprimirocorrencias(const QList<TrabalhadorDoControle>& trabalhadores, QWidget* dono) {
    Tffrtoco layout(trabalhadores);
    previewReport(layout, dono);
}

void imprimircursos(const QList<TrabalhadorDoControle>& trabalhadores, QWidget* dono) {
    Tffrtoco layout(trabalhadores, TipoDeControle::Cursos);
    previewReport(layout, dono);
}

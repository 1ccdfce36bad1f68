/*
 * Runs a stored procedure for a cost centre and a range of months, shows its rows in a form and
 * prints them on a landscape page. The procedure's field names carry an underscore (FUN_NOM,
 * RES_AFA), and the grid, the search fields and the print columns all depend on them. The query
 * and the printed title take the period from the same two option fields, which primeiraExibicao
 * fills before the base form starts its own work.
 */
#include "reports/workers/condition_general.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

Tfrelcndg* frelcndg = nullptr;

// Whole months are searched whatever the days given: 15/01/2026 and 10/03/2026 become 01/01/2026
// and 31/03/2026.
void abrircondicaogeral(Dataset& linhas, int empresa, const QString& pcccta, const QDate& inicio, const QDate& fim) {
    linhas.close();
    linhas.setSql("select * from sp_afastadesliga (:emp, :cta, :ini, :fin)");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // The account is an argument of a procedure here, not part of a where clause, so contadocentro
    // prepares it for that use.
    linhas.setParam("cta", contadocentro(FiltroDoCentro::Procedimento, pcccta));
    linhas.setParam("ini", primeirodiadomes(inicio));
    linhas.setParam("fin", ultimodiadomes(fim));
    linhas.open();
    linhas.setDisplayFormat("fun_sal", ",0.00");
}

QString titulodacondicaogeral(const QDate& inicio, const QDate& fim) {
    return "CONDIÇÃO FUNCIONAL ENTRE " + inicio.toString("MM/yyyy") + " E " + fim.toString("MM/yyyy");
}

Tffrtcndg::Tffrtcndg(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  CONDIÇÃO DO FUNCIONÁRIO";
    // The orientation must be set before contentWidth is read below, since the last column takes
    // its width from it.
    page.landscape = true;
    montarcabecalho();
    const QFont fonte = reportFont("Arial", 10), negrito = reportFont("Arial", 10, true);
    ReportLevel& linhas = niveldoscentros(*this, centros);
    // One table drives both headings and cells, so a column is added or moved in one place. A
    // width of 0 stretches the column to the right edge: "MOTIVO" starts at 885 and gets
    // contentWidth minus 885.
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        int tipo; // 0 text, 1 date, 2 PIS, 3 amount
    } colunas[] = {{"Funcionário", "FUN_NOM", 0, 230, 0},       {"Admissão", "FUN_ADM", 235, 70, 1},
                   {"Nº Pis", "FUN_PIS", 310, 95, 2},           {"Salário", "FUN_SAL", 410, 80, 3},
                   {"Desligamento", "RES_AFA", 495, 75, 1},     {"Av. Prévio", "TIPOAP", 575, 150, 0},
                   {"Afastamento", "FUN_AFA", 730, 75, 1},      {"Retorno", "FUN_RET", 810, 70, 1},
                   {"Motivo Desligamento / Afastamento", "MOTIVO", 885, 0, 0}};
    const qreal w = page.contentWidth();
    linhas.header.height = 18;
    linhas.detail.height = 15;
    for (const auto& c : colunas) {
        // The heading and the cell share this rectangle, which keeps them lined up; amounts are
        // right-aligned in both.
        const QRectF r(c.x, 0, c.largura > 0 ? c.largura : w - c.x, 14);
        const Qt::Alignment a = (c.tipo == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        linhas.header.label(r.translated(0, 1), c.titulo).withFont(negrito).aligned(a);
        // The lambdas run when rows are printed, after the constructor has returned, so they
        // capture their own copy of the name and not the loop's reference.
        const QString campo = c.campo;
        if (c.tipo == 1)
            linhas.detail.computed(r, [campo](const ReportRow& row) { return datadorelatorio(row.value(campo)); }).withFont(fonte);
        else if (c.tipo == 2)
            linhas.detail.computed(r, [campo](const ReportRow& row) { return pisdorelatorio(row.value(campo)); }).withFont(fonte);
        else if (c.tipo == 3)
            linhas.detail.field(r, campo, ",0.00").withFont(fonte).aligned(a);
        else
            linhas.detail.field(r, campo).withFont(fonte);
    }
}

Tfrelcndg::Tfrelcndg(QWidget* parent) : WorkerReportForm("frelcndg", "  CONDIÇÃO DO FUNCIONÁRIO", parent) {
    setGlobal(frelcndg);
    QuadroDoRelatorio q;
    q.opcoes = {listOption("nivel", "Nível", {}), monthOption("mesinicial", "Mês e Ano Inicial"),
                monthOption("mesfinal", "Mês e Ano Final")};
    q.colunas = {{"FUN_NOM", "Nome", 240},         {"FUN_ADM", "Admissão", 80},     {"FUN_PIS", "Pis/Pasep", 100},
                 {"FUN_SAL", "Salário", 90},       {"RES_AFA", "Desligamento", 90}, {"TIPOAP", "Aviso Prévio", 150},
                 {"FUN_AFA", "Afastamento", 90},   {"FUN_RET", "Retorno", 80},
                 {"MOTIVO", "Motivo Desligamento/Afastamento", 220}};
    q.primeirocampo = "mesinicial";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    // The search fields and the worker's code are named explicitly because the procedure returns
    // fun_cod and fun_nom, not funcod and funnom.
    q.localizar = {"fun_nom", "fun_mat"};
    q.codigo = "fun_cod";
    q.exportacao = QuadroDoRelatorio::Exportacao::Perguntando;
    montar(q);
}

Tfrelcndg::~Tfrelcndg() = default;

// Proposes the year so far: with competence 04/2026 the fields receive 01/01/2026 and 01/04/2026,
// and the query later extends the end to 30/04/2026.
void Tfrelcndg::primeiraExibicao() {
    const QDate c = primeirodiadomes(atual().competenciaatual);
    {
        // Both dates are written with signals blocked, so no handler sees a period with just one
        // end filled in.
        const QSignalBlocker b(&barra);
        barra.setValue("mesinicial", QDate(c.year(), 1, 1).toString("dd/MM/yyyy"));
        barra.setValue("mesfinal", c.toString("dd/MM/yyyy"));
    }
    // Called last, so that the base form finds the period already set.
    WorkerReportForm::primeiraExibicao();
}

void Tfrelcndg::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OptionValues v = barra.values();
    abrircondicaogeral(linhas, atual().empresaatual, pcccta, v.month("mesinicial"), v.month("mesfinal"));
}

std::unique_ptr<ReportLayout> Tfrelcndg::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OptionValues v = barra.values();
    auto l = std::make_unique<Tffrtcndg>(centros);
    // The month in words is the current competence, not the period; the period goes into the
    // title.
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    l->nomedorelatorio = titulodacondicaogeral(v.month("mesinicial"), v.month("mesfinal"));
    return l;
}

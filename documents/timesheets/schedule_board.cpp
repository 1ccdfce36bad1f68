/*
 * Prints a table of workers per cost centre with their shift hours and signature lines under it.
 * The form lists each centre's workers through one query. When printing, it looks up the shift of
 * every listed worker before the layout is built, so drawing the rows needs no database access.
 * Worker rows and shift texts meet by worker code in a hash that the cell functions carry with
 * them. The remarks and the place and date are set on the finished layout and read only when the
 * footer is drawn. Admission limit and shift row both follow the current competence.
 */
#include "documents/timesheets/schedule_board.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"

Tfquadro* fquadro = nullptr;

void abrirfuncionariosdoquadro(Dataset& linhas, int empresa, int tipo, const QDate& competencia,
                               const QString& pcccta) {
    linhas.close();
    linhas.sql().clear();
    linhas.sql().add("select funemp, funcod, funnom, funtur, funmat, funcao, functp, funser, funufc ");
    linhas.sql().add("from fun where funemp=:emp and ativo=1 and funcon<=80 and funadm<=:adm and ");
    // Kind 9 writes its own list of kinds into the statement, which then has no :tfu parameter.
    // That is why the parameter is set further down only for the other kinds.
    if (tipo == 9)
        linhas.sql().add("(funtfu=0 or funtfu=7 or funtfu=8) and functa starting with :cta order by funnom ");
    else
        linhas.sql().add("funtfu=:tfu and functa starting with :cta order by funnom ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    // The limit is the month's last day, so for a competence in March 2024 someone admitted on
    // 31/03/2024 is still listed.
    linhas.setParam("adm", ultimodiadomes(competencia));
    linhas.setParam("cta", pcccta);
    if (tipo != 9) linhas.setParam("tfu", tipo);
    linhas.open();
}

HorarioDoQuadro lerhorariodoquadro(Connection& conexao, int empregador, int turno, const QDate& competencia) {
    Dataset q(conexao);
    q.setSql("select * from tur where empreg=:emp and turcod=:cod and turmac=:mac");
    q.setParam("emp", empregador);
    q.setParam("cod", turno);
    // The month column is compared for equality, so a competence such as 15/03/2024 has to be
    // brought back to 01/03/2024 to find the row.
    q.setParam("mac", primeirodiadomes(competencia));
    q.open();
    if (q.isEmpty()) return {};
    if (q.field("turtip").asInteger() == 1) return {"C/Escala", "Variável"};
    // The times are joined by single spaces, "08:00 12:00 13:00 17:00". Only the general times are
    // used here, and the weekly rest is a fixed text.
    return {q.field("turman").asString() + " " + q.field("turalm").asString() + " " +
                q.field("turtde").asString() + " " + q.field("tursda").asString(),
            "Domingo"};
}

// An empty registration and one such as "0000" both give the worker's code, while "00120" is
// printed unchanged, zeros included.
QString matriculadoquadro(const QString& funmat, const QString& funcod) {
    return retirarzeros(funmat.trimmed()).isEmpty() ? funcod : funmat;
}

Tffrtqho::Tffrtqho(const QList<CentroImpresso>& centros, HorariosDoQuadro horarios) {
    const qreal w = page.contentWidth();
    const QFont fonte = reportFont("Arial", 10);
    const QFont negrito = reportFont("Arial", 10, true);
    pageHeader.height = 30;
    pageHeader.label(QRectF(0, 2, w, 22), "QUADRO DE HORÁRIO")
        .withFont(reportFont("Arial", 15, true))
        .aligned(Qt::AlignCenter);

    // The level returned here holds one row per worker. The column titles, the cells and the
    // signature footer below are all attached to it, while the centre's name belongs to the group
    // added on the level above.
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 24;
    // A centre without workers prints no name.
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, w, 20), "PCCNOM")
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignCenter);

    // Titles over one or two lines; "Carteira Prof." spans its number and series.
    struct Coluna {
        const char* titulo;
        const char* subtitulo;
        qreal largura;
    };
    // The first seven widths add up to 653 and the last column takes what is left of the page. The
    // cells of the detail band repeat these widths, and the "Carteira Prof." box at 360 (50 + 190
    // + 120) with width 95 (55 + 40) depends on them, so they must be changed together.
    const QList<Coluna> colunas = {{"Matr.", "", 50},           {"Nome do Empregado", "", 190},
                                   {"Função", "", 120},         {"", "Nº", 55},
                                   {"", "Série", 40},           {"Horário de Trabalho", "", 138},
                                   {"Descanso", "Semanal", 60}, {"Visto do", "Fiscal", w - 653}};
    funcionarios.header.height = 32;
    qreal x = 0;
    for (const Coluna& c : colunas) {
        // A column with only a subtitle gets a box over the lower half, leaving the upper half for
        // the title shared by number and series.
        funcionarios.header.box(*c.titulo || !*c.subtitulo ? QRectF(x, 0, c.largura, 32)
                                                           : QRectF(x, 16, c.largura, 16));
        if (*c.titulo)
            funcionarios.header.label(QRectF(x, 1, c.largura, 15), c.titulo)
                .withFont(negrito)
                .aligned(Qt::AlignCenter);
        funcionarios.header.label(QRectF(x, 16, c.largura, 15), c.subtitulo)
            .withFont(negrito)
            .aligned(Qt::AlignCenter);
        x += c.largura;
    }
    funcionarios.header.box(QRectF(360, 0, 95, 16));
    funcionarios.header.label(QRectF(360, 1, 95, 15), "Carteira Prof.")
        .withFont(negrito)
        .aligned(Qt::AlignCenter);
    funcionarios.detail.height = 20;
    const qreal alturadalinha = 20;
    x = 0;
    // Each call draws one cell at the current `x` and then advances it, so the order of the calls
    // is the order of the columns. The text is inset by 3 on both sides, which keeps it off the
    // borders.
    const auto celula = [&](qreal largura, RowText texto, Qt::Alignment a) {
        funcionarios.detail.box(QRectF(x, 0, largura, alturadalinha));
        funcionarios.detail.computed(QRectF(x + 3, 0, largura - 6, alturadalinha), std::move(texto))
            .withFont(fonte)
            .aligned(a);
        x += largura;
    };
    const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter,
                        direita = Qt::AlignRight | Qt::AlignVCenter;
    celula(
        50, [](const ReportRow& r) { return matriculadoquadro(r.value("FUNMAT"), r.value("FUNCOD")); },
        direita);
    celula(
        190, [](const ReportRow& r) { return r.value("FUNNOM"); }, esquerda);
    celula(
        120, [](const ReportRow& r) { return r.value("FUNCAO"); }, esquerda);
    celula(
        55, [](const ReportRow& r) { return r.value("FUNCTP"); }, esquerda);
    celula(
        40, [](const ReportRow& r) { return r.value("FUNSER"); }, direita);
    // The hash is captured by value and so lives as long as the layout. A code it lacks gives an
    // empty text.
    celula(
        138, [horarios](const ReportRow& r) { return horarios.value(r.value("FUNCOD")).horario; }, esquerda);
    celula(
        60, [horarios](const ReportRow& r) { return horarios.value(r.value("FUNCOD")).descanso; }, esquerda);
    celula(
        w - 653, [](const ReportRow&) { return QString(); }, esquerda);

    ReportBand& fim = funcionarios.footer;
    fim.height = 110;
    // Computed fields are needed here because these members are still empty while the constructor
    // runs; a label would fix the empty text.
    fim.computed(QRectF(0, 10, w, 16), [this](const ReportRow&) { return obs1; }).withFont(fonte);
    fim.computed(QRectF(0, 28, w, 16), [this](const ReportRow&) { return obs2; }).withFont(fonte);
    fim.label(QRectF(0, 66, 420, 14), QString(60, '_')).withFont(fonte);
    fim.label(QRectF(0, 82, 420, 14), "Assinatura do Empregador ou Seu Representante Legal").withFont(fonte);
    fim.computed(QRectF(440, 66, w - 440, 16), [this](const ReportRow&) { return dataimp; }).withFont(fonte);
}

Tfquadro::Tfquadro(QWidget* parent) : WorkerReportForm("fquadro", "  QUADRO DE HORÁRIO", parent) {
    QuadroDoRelatorio q;
    q.opcoes = {dateOption("dataimpressao", "Data"), textOption("Campos1", "Observações", 80),
                textOption("Campos2", "Observações", 80),
                listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS",
                            "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS", "TODOS"}),
                listOption("nivel", "Nível", {})};
    q.colunas = {{"FUNNOM", "Nome", 320}};
    q.primeirocampo = "dataimpressao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.porlinha = 5;
    montar(q);
    setGlobal(fquadro);
}
Tfquadro::~Tfquadro() = default;

void Tfquadro::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    // Filling in the initial date must not be taken for a change made by the user.
    const QSignalBlocker b(&barra);
    barra.setValue("dataimpressao", atual().competenciaatual.toString("dd/MM/yyyy"));
}

void Tfquadro::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosdoquadro(linhas, atual().empresaatual, std::max(0, barra.values().index("selecao")),
                              atual().competenciaatual, pcccta);
}

std::unique_ptr<ReportLayout> Tfquadro::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    HorariosDoQuadro horarios;
    // One shift query runs per listed worker. A code that turns up in two centres just overwrites
    // its entry with the same shift.
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i)
            horarios.insert(c.funcionarios->value(i, "FUNCOD"),
                            lerhorariodoquadro(dm->zco, atual().empregadoratual,
                                               c.funcionarios->value(i, "FUNTUR").toInt(),
                                               atual().competenciaatual));
    Dataset e(dm->zco);
    e.setSql("select empnom, empcid, empnuf from emp where empcod=:emp ");
    e.setParam("emp", atual().empresaatual);
    e.open();
    const OptionValues v = barra.values();
    auto l = std::make_unique<Tffrtqho>(centros, std::move(horarios));
    l->obs1 = v.text("Campos1");
    l->obs2 = v.text("Campos2");
    l->dataimp = e.field("empcid").asString() + "/" + e.field("empnuf").asString() + " " +
                 v.date("dataimpressao").toString("dd/MM/yyyy");
    return l;
}

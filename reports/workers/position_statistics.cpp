/*
 * Runs two statistics per cost centre, one of positions and one of salary ranges, and lays out
 * their prints. Each form describes its option bar and grid in a QuadroDoRelatorio and hands it to
 * montar. Its abrirfuncionarios override then turns the options into stored procedure parameters,
 * and its layoutdaimpressao override builds the print from the list of centres it is given. Grid
 * columns, display formats and printed fields all refer to the procedures' result columns by name,
 * so a renamed column has to change in each of them.
 */
#include "reports/workers/position_statistics.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"

// Both start null; each constructor registers its form through setGlobal, so code that reads these
// pointers before a form exists finds null.
Tfrelfunc* frelfunc = nullptr;
Tfrelsala* frelsala = nullptr;

namespace {
// In both layouts the plain face prints the rows and the bold one the column titles.
const QFont fonte = reportFont("Arial", 10);
const QFont negrito = reportFont("Arial", 10, true);

// Each centre with results on its page, under its name.
void centrocomresultados(Tffortes& l) {
    ReportGroup& centro = l.data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    // LINHAS holds the row count of the centre; an empty value converts to 0, which hides the
    // heading just as a real count of 0 does.
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, l.page.contentWidth(), 18), "PCCNOM")
        .withFont(reportFont("Arial", 12, true))
        .aligned(Qt::AlignCenter);
}
} // namespace

// Opens one centre's positions into the caller's dataset, replacing whatever query it held.
void abrirfuncoes(Dataset& linhas, const OpcoesDasFuncoes& o, int empresa, const QString& pcccta) {
    linhas.close();
    // Both procedures take the same six arguments in the same order, so the model changes the
    // procedure name and the bindings below serve either.
    linhas.setSql(o.modelo == 1 ? "select * from sp_funcoes2 (:emp, :cta, :sel, :mac, :opc, :aos) "
                                : "select * from sp_funcoes (:emp, :cta, :sel, :mac, :opc, :aos) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("cta", contadocentro(FiltroDoCentro::Procedimento, pcccta));
    linhas.setParam("sel", o.sel);
    linhas.setParam("mac", o.mac);
    linhas.setParam("opc", o.opc);
    linhas.setParam("aos", o.aos);
    linhas.open();
    // Only the CELETISTAS model gets money formats; the grid and the print of the other model show
    // no salary column.
    if (o.modelo == 0) {
        linhas.setDisplayFormat("salario", ",0.00");
        linhas.setDisplayFormat("comissao", ",0.00");
    }
}

// The centre account goes through the ProcedimentoComPadrao filter here, whereas abrirfuncoes uses
// Procedimento.
void abrirfaixassalariais(Dataset& linhas, int empresa, const QDate& mes, const QString& pcccta, Money faixa) {
    linhas.close();
    linhas.setSql("select * from sp_estatisticasalarios (:emp, :mac, :cta, :vlr) ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("mac", mes);
    linhas.setParam("cta", contadocentro(FiltroDoCentro::ProcedimentoComPadrao, pcccta));
    linhas.setParam("vlr", faixa);
    linhas.open();
    linhas.setDisplayFormat("faixa1", ",0.00");
    linhas.setDisplayFormat("faixa2", ",0.00");
    // Pads with zeros to three digits, so 7 shows as 007; the print uses the same format.
    linhas.setDisplayFormat("quantidade", "000");
}

// The admission and salary columns are added only for `celetistas`; description and quantity keep
// their places either way.
Tffrtfunc::Tffrtfunc(const QList<CentroImpresso>& centros, bool celetistas)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  ESTATÍSTICA DE FUNÇÕES";
    nomedorelatorio = "ESTATÍSTICA DE FUNÇÕES";
    const qreal w = page.contentWidth();
    // The level comes back by reference, so the header and detail settings below change this
    // layout in place.
    ReportLevel& linhas = niveldoscentros(*this, centros);
    centrocomresultados(*this);
    linhas.header.height = 18;
    linhas.detail.height = 15;
    linhas.header.label(QRectF(0, 1, 380, 16), "Descrição").withFont(negrito);
    linhas.detail.field(QRectF(0, 0, 380, 14), "DESCRICAO").withFont(fonte);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    linhas.header.label(QRectF(470, 1, 80, 16), "Quantidade").withFont(negrito).aligned(direita);
    linhas.detail.field(QRectF(470, 0, 80, 14), "QTDE").withFont(fonte).aligned(direita);
    if (celetistas) {
        // Admission fills the gap left between the description, which ends at 380, and the
        // quantity, which starts at 470: it runs from 385 to 465.
        linhas.header.label(QRectF(385, 1, 80, 16), "Admissão").withFont(negrito);
        // Computed rather than a plain field, so that the date passes through datadorelatorio
        // before printing.
        linhas.detail.computed(QRectF(385, 0, 80, 14), [](const ReportRow& r) { return datadorelatorio(r.value("ADMISSAO")); })
            .withFont(fonte);
        // Placed from the right edge: a content width of 700 puts it at 580 to 700. Below 670 it
        // would run into the quantity, which ends at 550.
        linhas.header.label(QRectF(w - 120, 1, 120, 16), "Salário").withFont(negrito).aligned(direita);
        linhas.detail.field(QRectF(w - 120, 0, 120, 14), "SALARIO", ",0.00").withFont(fonte).aligned(direita);
    }
}

Tffrtsala::Tffrtsala(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  ESTATÍSTICA DE FAIXAS SALÁRIAIS";
    nomedorelatorio = "ESTATÍSTICA DE FAIXAS SALARÍAIS";
    ReportLevel& linhas = niveldoscentros(*this, centros);
    centrocomresultados(*this);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    linhas.header.height = 18;
    linhas.detail.height = 15;
    // One entry per column, each 120 wide: starting at 100, 250 and 400 they end at 220, 370 and
    // 520, which leaves 30 between neighbours.
    const struct {
        const char* titulo;
        const char* campo;
        const char* formato;
        qreal x;
    } colunas[] = {{"De", "FAIXA1", ",0.00", 100}, {"A", "FAIXA2", ",0.00", 250}, {"Quantidade", "QUANTIDADE", "000", 400}};
    for (const auto& c : colunas) {
        linhas.header.label(QRectF(c.x, 1, 120, 16), c.titulo).withFont(negrito).aligned(direita);
        linhas.detail.field(QRectF(c.x, 0, 120, 14), c.campo, c.formato).withFont(fonte).aligned(direita);
    }
}

Tfrelfunc::Tfrelfunc(QWidget* parent) : WorkerReportForm("frelfunc", "  ESTATÍSTICA DE FUNÇÕES", parent) {
    setGlobal(frelfunc);
    QuadroDoRelatorio q;
    // The order of the list entries matters, because opcoes() passes their indexes on as procedure
    // parameters: SOMENTE ATIVOS is 1, ANALÍTICO is 1, SERV. PÚBLICOS is 1.
    q.opcoes = {workersSelectionOption(9), listOption("nivel", "Nível", {}), monthOption("mesinformado", "Mês e Ano"),
                listOption("opcao", "Opção", {"TODOS", "SOMENTE ATIVOS"}),
                listOption("relato", "Relatório", {"SINTÉTICO", "ANALÍTICO"}, 1),
                listOption("modelo", "Modelo", {"CELETISTAS", "SERV. PÚBLICOS"})};
    q.colunas = {{"FUN_CBO", "Cbo", 60}, {"DESCRICAO", "Descrição", 215}, {"ADMISSAO", "Admissão", 64},
                 {"QTDE", "Quantidade", 64}, {"SALARIO", "Salário", 79}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.codigo = "descricao";
    q.exportacao = QuadroDoRelatorio::Exportacao::Simples;
    montar(q);
    // Swaps the grid columns when the model changes; other options leave them alone. The wider
    // description takes up the room of the dropped columns, 215 + 64 + 79 = 358, so both sets
    // total 422.
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        if (chave != "modelo") return;
        if (barra.values().index("modelo") == 1)
            RxDBGrid2->setColumns({{"DESCRICAO", "Descrição", 358}, {"QTDE", "Quantidade", 64}});
        else
            RxDBGrid2->setColumns({{"DESCRICAO", "Descrição", 215}, {"ADMISSAO", "Admissão", 64},
                                   {"QTDE", "Quantidade", 64}, {"SALARIO", "Salário", 79}});
    });
}
Tfrelfunc::~Tfrelfunc() = default;

// Takes a fresh snapshot of the option bar. A negative index becomes 0, not the struct's default:
// `relato` at -1 gives the summary, although `aos` starts as 1.
OpcoesDasFuncoes Tfrelfunc::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDasFuncoes o;
    o.sel = std::max(0, v.index("selecao"));
    o.opc = std::max(0, v.index("opcao"));
    o.aos = std::max(0, v.index("relato"));
    o.modelo = std::max(0, v.index("modelo"));
    o.mac = mesdorelatorio;
    return o;
}

// Reads the options again on each call, so a centre is opened with the choices in force at that
// moment.
void Tfrelfunc::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncoes(linhas, opcoes(), atual().empresaatual, pcccta);
}

// The model decides the printed columns as it decides the procedure. The flag for printing only
// the current centre is ignored, since `centros` is already the list to print.
std::unique_ptr<ReportLayout> Tfrelfunc::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtfunc>(centros, opcoes().modelo == 0);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

Tfrelsala::Tfrelsala(QWidget* parent) : WorkerReportForm("frelsala", "  ESTATÍSTICA DE FAIXAS SALÁRIAIS", parent) {
    setGlobal(frelsala);
    QuadroDoRelatorio q;
    // The keys tie the form together: "mesinformado" is named again as the month and first field
    // below, and abrirfuncionarios reads "faixas" by its key.
    q.opcoes = {listOption("nivel", "Nível", {}), monthOption("mesinformado", "Mês e Ano"),
                amountOption("faixas", "Faixas", "1000.00")};
    q.colunas = {{"DESCRITIVO", "   ", 120}, {"FAIXA1", "Inicio", 90}, {"FAIXA2", "Final", 90},
                 {"QUANTIDADE", "Quantidade", 80}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.codigo = "faixa1";
    montar(q);
}
Tfrelsala::~Tfrelsala() = default;

// The range amount is read from the option bar at each call; it starts as 1000.00.
void Tfrelsala::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfaixassalariais(linhas, atual().empresaatual, mesdorelatorio, pcccta, barra.values().amount("faixas"));
}

// No option alters the columns of this layout, so the centres are all it needs.
std::unique_ptr<ReportLayout> Tfrelsala::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtsala>(centros);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

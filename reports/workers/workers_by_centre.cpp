/*
 * Opens the cost centres and the workers of each one, and prints them in two layouts with a count
 * and totals per centre. The layouts get rows already in memory and hang them on niveldoscentros,
 * whose CENTRO value is also the index into their own list of totals. The totals are worked out in
 * the constructors, so the footers only look them up while drawing. The second layout adds another
 * amount and a summary over all centres.
 */
#include "reports/workers/workers_by_centre.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

namespace {
const QFont fonte = reportFont("Arial", 10);
const QFont negrito = reportFont("Arial", 10, true);

QString valor102(Money v) {
    // Pads on the left to ten characters; a longer amount is kept whole, not cut.
    return v.format(",0.00").rightJustified(10);
}

Money somade(const TableSource& t, const QString& coluna) {
    Money s;
    // A value that cannot be read as money counts as zero, so one blank cell does not stop the
    // total.
    for (int i = 0; i < t.rowCount(); ++i)
        s += Money::parse(t.value(i, coluna), true).value_or(Money());
    return s;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    qreal x, largura;
    bool direita = false;
    bool data = false;
    bool pis = false;
};

// Sets the heights of both bands and places each title and its value at the same x and width. A
// date is chosen by its flag, while an amount is recognised by its field name, so a new amount
// column prints unformatted until its name is added to the test below.
void colunas(ReportLevel& linhas, const QList<Coluna>& cs) {
    linhas.header.height = 18;
    linhas.detail.height = 15;
    for (const Coluna& c : cs) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        linhas.header.label(QRectF(c.x, 1, c.largura, 16), c.titulo).withFont(negrito).aligned(a);
        // Made a QString here so that the lambda owns its field name when the row is drawn later.
        const QString campo = c.campo;
        if (c.data)
            linhas.detail.computed(QRectF(c.x, 0, c.largura, 14),
                                   [campo](const ReportRow& r) { return datadorelatorio(r.value(campo)); })
                .withFont(fonte);
        else if (campo == "FUNSAL" || campo == "TOTSAL")
            linhas.detail.field(QRectF(c.x, 0, c.largura, 14), campo, ",0.00").withFont(fonte).aligned(a);
        else
            linhas.detail.field(QRectF(c.x, 0, c.largura, 14), campo).withFont(fonte).aligned(a);
    }
}
} // namespace

void abrircentrosporcentro(Dataset& centro, const OpcoesPorCentro& o, int plano, const QString& nomeempresa) {
    centro.close();
    const QString onde = o.todasasempresas ? "from PCC where pccemp>:selecao " : "from PCC where pccemp=:selecao ";
    // On level 1 the company's name stands in for the centre's name. As every row then has the
    // same name, distinct leaves one row per account. The cast gives the parameter a type, which
    // it needs when it stands alone as a selected column.
    centro.setSql(o.nivel == 1 ? "select distinct pcccta, cast(:nomeempresa as varchar(60)) as pccnom " + onde
                               : "select distinct pcccta, pccnom " + onde);
    centro.sql().add("and pccniv=:niv order by pcccta ");
    centro.clearParams();
    // Goes with the comparison chosen above: for all companies it reads pccemp>0, otherwise pccemp
    // equal to the plan.
    centro.setParam("selecao", o.todasasempresas ? 0 : plano);
    centro.setParam("nomeempresa", nomeempresa);
    centro.setParam("niv", o.nivel);
    centro.open();
}

void abrirfuncionariosporcentro(Dataset& linhas, const OpcoesPorCentro& o, int empresa, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select * from sp_funcionariosporcentro (:empresa, :fun_adm, :fun_tfu, :fun_con, :fun_cta, :meseano)");
    linhas.clearParams();
    linhas.setParam("empresa", o.todasasempresas ? 0 : empresa);
    // The procedure gets both ends of the month: for February 2026, fun_adm is 28/02/2026 and
    // meseano is 01/02/2026.
    linhas.setParam("fun_adm", ultimodiadomes(o.mes));
    linhas.setParam("fun_tfu", o.selecao);
    linhas.setParam("fun_con", o.condicao);
    linhas.setParam("fun_cta", pcccta);
    linhas.setParam("meseano", primeirodiadomes(o.mes));
    linhas.open();
    linhas.setDisplayFormat("funsal", ",0.00");
    linhas.setDisplayFormat("totsal", ",0.00");
    // Shows a blank in the grid for a null date or for 30/12/1899, as the printed column does.
    linhas.setDisplayText("resafa", [](const Field& f) { return datadorelatorio(f.asDate()); });
}

Tffrttoma::Tffrttoma(const QList<CentroImpresso>& centros, bool quebrar, bool modelo2)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO CLASSIFICADA POR CENTRO DE CUSTOS";
    nomedorelatorio = "FUNCIONÁRIOS POR CENTRO DE CUSTOS";
    // The orientation must be set before the page heading is built and contentWidth is read,
    // because the right-hand columns are placed from that width.
    page.landscape = modelo2;
    montarcabecalho();
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    // A centre without workers prints nothing, not even its name.
    ReportGroup& centro = data.addGroup("CENTRO");
    // Without quebrar the centres follow one another on the same page.
    centro.newPage = quebrar;
    centro.header.height = 22;
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, w, 18), "PCCNOM").withFont(reportFont("Arial", 12, true)).aligned(Qt::AlignCenter);
    if (modelo2)
        colunas(linhas, {{"Funcionário", "FUNMAT", 0, 50, true},
                         {"", "FUNNOM", 56, 250},
                         {"Admissão", "FUNADM", 310, 75, false, true},
                         {"Demissão", "RESAFA", 390, 75, false, true},
                         {"Nº Pis", "FUNPIS", 470, 95},
                         {"Nº Cpf", "FUNCPF", 570, 95},
                         {"Função", "FUNCAO", 670, 200},
                         {"Condição", "NCAUSA", 875, 110},
                         {"Salário", "FUNSAL", w - 90, 90, true}});
    else
        colunas(linhas, {{"Funcionário", "FUNNOM", 0, 260},
                         {"Admissão", "FUNADM", 265, 75, false, true},
                         {"Função", "FUNCAO", 345, 170},
                         {"Condição", "NCAUSA", 520, 110},
                         {"Salário", "FUNSAL", w - 90, 90, true}});
    // Shared with the footer lambdas, which run when the report is drawn, after this constructor
    // has returned.
    auto totais = std::make_shared<std::vector<std::pair<int, Money>>>();
    for (const CentroImpresso& c : centros)
        totais->push_back({c.linhas(), c.funcionarios ? somade(*c.funcionarios, "FUNSAL") : Money()});
    const auto doCentro = [totais](const ReportRow& r) { return (*totais)[size_t(r.value("CENTRO").toInt())]; };
    linhas.footer.height = 20;
    linhas.footer.computed(QRectF(0, 3, 250, 15), [doCentro](const ReportRow& r) {
        return "QUANTIDADE: " + numerocomzeros(4, 0, doCentro(r).first);
    }).withFont(negrito);
    linhas.footer.computed(QRectF(w - 120, 3, 120, 15), [doCentro](const ReportRow& r) {
        return valor102(doCentro(r).second);
    }).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
}

Tffrttoma2::Tffrttoma2(const QList<CentroImpresso>& centros)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    caption = "  IMPRESSÃO CLASSIFICADA POR CENTRO DE CUSTOS";
    nomedorelatorio = "FUNCIONÁRIOS POR CENTRO DE CUSTOS   (GERAL)";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    ReportGroup& centro = data.addGroup("CENTRO");
    centro.newPage = true;
    centro.header.height = 22;
    centro.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    centro.header.field(QRectF(0, 2, 120, 18), "PCCCTA").withFont(reportFont("Arial", 12, true));
    centro.header.field(QRectF(125, 2, w - 125, 18), "PCCNOM").withFont(reportFont("Arial", 12, true));
    // Salaries end at w - 90 and earnings start at w - 85, which leaves a gap of 5. The footer and
    // the summary repeat these positions so that the totals stand under their columns; change them
    // together.
    colunas(linhas, {{"Funcionário", "FUNNOM", 0, 230},
                     {"Admissão", "FUNADM", 235, 70, false, true},
                     {"Função", "FUNCAO", 310, 150},
                     {"Condição", "NCAUSA", 465, 100},
                     {"Salário", "FUNSAL", w - 170, 80, true},
                     {"Vencimentos", "TOTSAL", w - 85, 85, true}});
    struct Total {
        int qtde = 0;
        Money salarios, vencimentos;
    };
    auto totais = std::make_shared<std::vector<Total>>();
    for (const CentroImpresso& c : centros) {
        // A centre without rows keeps this zero total, which holds its place in the list and adds
        // nothing to the general sums.
        Total t;
        if (c.funcionarios) {
            t.qtde = c.linhas();
            t.salarios = somade(*c.funcionarios, "FUNSAL");
            t.vencimentos = somade(*c.funcionarios, "TOTSAL");
        }
        // The general sums grow along with the list: centres of 3 and 2 workers leave qtdegeral at
        // 5.
        qtdegeral += t.qtde;
        totalgeral += t.salarios;
        somageral += t.vencimentos;
        totais->push_back(t);
    }
    const auto doCentro = [totais](const ReportRow& r) { return (*totais)[size_t(r.value("CENTRO").toInt())]; };
    linhas.footer.height = 20;
    linhas.footer.computed(QRectF(0, 3, 250, 15), [doCentro](const ReportRow& r) {
        return "QUANTIDADE: " + numerocomzeros(4, 0, doCentro(r).qtde);
    }).withFont(negrito);
    linhas.footer.computed(QRectF(w - 170, 3, 80, 15), [doCentro](const ReportRow& r) {
        return valor102(doCentro(r).salarios);
    }).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    linhas.footer.computed(QRectF(w - 85, 3, 85, 15), [doCentro](const ReportRow& r) {
        return valor102(doCentro(r).vencimentos);
    }).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.height = 22;
    // The summary labels are fixed text made at this moment, unlike the computed footers, so they
    // must come after the loop that completes the sums.
    summary.label(QRectF(0, 4, 250, 15), "Quantidade Geral: " + numerocomzeros(4, 0, qtdegeral)).withFont(negrito);
    summary.label(QRectF(w - 170, 4, 80, 15), valor102(totalgeral)).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
    summary.label(QRectF(w - 85, 4, 85, 15), valor102(somageral)).withFont(negrito).aligned(Qt::AlignRight | Qt::AlignVCenter);
}

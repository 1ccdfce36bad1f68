/*
 * Prints two worker lists grouped by cost centre: the allowance list and the list of medical,
 * dental and life insurance benefits. Each form turns its options into arguments for the query
 * functions, and the rows come back to its layout as a list of CentroImpresso. The layout
 * constructors add up the totals from those rows first and then lay out the bands, whose footers
 * look the totals up by centre. Company, cost centre plan and month come from atual().
 */
#include "reports/workers/benefit_lists.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/report/report_data.h"
#include "frame/report/report_values.h"

#include <QAction>

Tfreladc* freladc = nullptr;
Tfrelasv* frelasv = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

// Text that does not parse as an amount, such as an empty value, counts as zero, so one blank row
// does not spoil a total.
Money valorde(const ReportDataSource& linhas, int i, const QString& coluna) {
    return Money::parse(linhas.value(i, coluna)).value_or(Money());
}

} // namespace

// Returns the centres of one level that have at least one worker with an allowance above zero. The
// match is by prefix: a worker whose functa is 1.02.003 counts for a centre whose pcccta is 1.02,
// so higher levels gather the workers of the accounts below them.
void abrircentrosdaajuda(Dataset& centros, int empresa, int plano, int nivel) {
    centros.close();
    centros.setSql("select pccemp, pcccod, pccnom, pcccta from PCC p where pccemp=:pcc and pccniv=:niv and exists ");
    centros.sql().add("(select f.funemp from fun f where f.funemp=:emp and f.ativo=1 and f.funftr<>1 and f.funcon<>7 "
                      "and f.funcon<=82 ");
    centros.sql().add("and f.funtfu in (0, 7, 8) and f.funadc>0 and f.functa starting with p.pcccta) order by pccnom");
    centros.clearParams();
    centros.setParam("pcc", plano);
    centros.setParam("niv", nivel);
    centros.setParam("emp", empresa);
    centros.open();
}

void abrirfuncionariosdaajuda(Dataset& linhas, int empresa, bool afastados, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select funemp, funcod, funnom, funadc, funcon, funcag, funcco, funcpf, funcef, nbanco, ");
    linhas.sql().add("nagenc from fun where funemp=:emp and ativo=1 ");
    // With afastados false only funcon 0 passes; with true, every value up to 80 except 7.
    linhas.sql().add(afastados ? "and funcon<>7 and funcon<=80 " : "and funcon=0 ");
    linhas.sql().add("and funftr<>1 and funtfu in (0, 7, 8) and functa starting with :cta and funadc>0 ");
    linhas.sql().add("order by funnom ");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("cta", pcccta);
    linhas.open();
    // The format affects how the column is displayed; the report has its own format for the
    // printed amounts.
    linhas.setDisplayFormat("funadc", ",0.00");
}

// Builds the statement in pieces, so the order of the calls follows the order of the SQL: the
// selection by type, the centre, the benefit and last the sort.
void abrirfuncionariosdosbeneficios(Dataset& linhas, int empresa, int tipo, int beneficio, const QString& pcccta) {
    linhas.close();
    linhas.setSql("select funcod, funnom, funvam, funvsv, funvao, funmat, ");
    // The flags leave the query as text, and the layout compares them with exactly "SIM". A flag
    // that is neither 0 nor 1 becomes null and so counts as not having the benefit.
    linhas.sql().add("case funsvg when 0 then 'NÃO' when 1 then 'SIM' end as funsvg, ");
    linhas.sql().add("case funame when 0 then 'NÃO' when 1 then 'SIM' end as funame, ");
    linhas.sql().add("case funaod when 0 then 'NÃO' when 1 then 'SIM' end as funaod ");
    linhas.sql().add("from FUN where funemp=:emp and ativo=1 ");
    // Parameters are cleared before the branch below, because clearing them later would lose the
    // tfu value set there.
    linhas.clearParams();
    // Type 9 means no selection by type: both the funcon limit and the funtfu condition are left
    // out, and :tfu is then neither in the text nor set.
    if (tipo != 9) {
        linhas.sql().add("and funcon<=89 and funtfu=:tfu ");
        linhas.setParam("tfu", tipo);
    }
    linhas.sql().add("and functa starting with :cta ");
    // The index follows the benefit option: 1 medical, 2 dental, 3 life insurance. Option 0 adds
    // no condition here; the layout then leaves out the workers without any of the three.
    static const char* filtros[] = {"", "and funame=1 ", "and funaod=1 ", "and funsvg=1 "};
    linhas.sql().add(filtros[std::clamp(beneficio, 0, 3)]);
    linhas.sql().add("order by funnom");
    linhas.setParam("emp", empresa);
    linhas.setParam("cta", pcccta);
    linhas.open();
    for (const char* c : {"funvam", "funvsv", "funvao"})
        linhas.setDisplayFormat(c, ",0.00");
}

// Pads on the left to ten characters, so an eight-character amount gets two spaces; a longer one
// is kept whole.
QString totaldalista(const Money& valor) {
    return formatReportValue(valor.toSqlText(), ",0.00").rightJustified(10);
}

Tffrtadc::Tffrtadc(const QList<CentroImpresso>& centros) : Tffortes(&dm->zco) {
    nomedorelatorio = "RELATÓRIO AJUDA DE CUSTO";
    caption = "  " + nomedorelatorio;
    const qreal w = page.contentWidth();
    // One total per centre, in the order of centros. The footer uses the row's CENTRO as an index
    // into this list, so a centre with no workers must still add its zero or the later totals
    // would move to the wrong centre.
    QList<Money> totais;
    Money geral;
    for (const CentroImpresso& c : centros) {
        Money t;
        for (int i = 0; i < c.funcionarios->rowCount(); ++i)
            t += valorde(*c.funcionarios, i, "FUNADC");
        totais << t;
        geral += t;
    }
    ReportLevel& linhas = niveldoscentros(*this, centros);
    titulodocentro(*this, false);
    linhas.header.height = 18;
    linhas.detail.height = 15;
    colunasdorelatorio(linhas.header, linhas.detail,
                       {{"Funcionário", "FUNNOM", 0, 220},
                        {"Banco", "NBANCO", 225, 120},
                        {"Agência", "FUNCAG", 350, 50},
                        {"Nome da Agência", "NAGENC", 405, 130},
                        {"C/Corrente", "FUNCCO", 540, 90},
                        {"Valor Ajuda", "FUNADC", 635, w - 635, ColunaDoRelatorio::Valor}});
    linhas.footer.height = 20;
    // The list is captured by value because the footer is computed after the constructor has
    // ended. An index outside the list gives a zero total.
    linhas.footer.computed(QRectF(0, 3, w, 15), [totais](const ReportRow& r) {
        return "Total do Centro de Custos: " + totaldalista(totais.value(r.value("CENTRO").toInt()));
    }).withFont(negrito).aligned(direita);
    summary.height = 24;
    // The grand total is fixed text, made once from the rows read at construction.
    summary.label(QRectF(0, 6, w, 15), "Total Geral: " + totaldalista(geral)).withFont(negrito).aligned(direita);
}

// Option 0 prints the three benefits side by side with flag and amount; options 1 to 3 print one
// benefit with only its amount. The same test decides which lines are shown and which are added
// up.
Tffrtasv::Tffrtasv(const QList<CentroImpresso>& centros, int beneficio)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    static const char* titulos[] = {"ASSISTÊNCIA MÉDICA - ASSISTENCIA ODONTOLÓGICA - SEGURO DE VIDA",
                                    "RELATÓRIO ASSISTÊNCIA MÉDICA", "RELATORIO ASSISTENCIA ODONTOLÓGICA",
                                    "RELATORIO SEGURO DE VIDA"};
    nomedorelatorio = titulos[std::clamp(beneficio, 0, 3)];
    caption = "  ASSISTENCIA MÉDICA - SEGURO DE VIDA";
    const qreal w = page.contentWidth();
    // The flag and amount of each benefit, in the order of the option.
    const struct {
        const char* titulo;
        const char* flag;
        const char* valor;
        qreal x;
    } beneficios[] = {{"Ass. Médica", "FUNAME", "FUNVAM", 250},
                      {"Ass. Odont.", "FUNAOD", "FUNVAO", 400},
                      {"Seg. Vida", "FUNSVG", "FUNVSV", 550}};
    // With option 0 one "SIM" among the three flags is enough; otherwise only the flag of the
    // chosen benefit counts.
    const auto imprime = [beneficio](const ReportDataSource& l, int i) {
        if (beneficio == 0)
            return l.value(i, "FUNAME") == "SIM" || l.value(i, "FUNAOD") == "SIM" || l.value(i, "FUNSVG") == "SIM";
        static const char* flags[] = {"", "FUNAME", "FUNAOD", "FUNSVG"};
        return l.value(i, flags[beneficio]) == "SIM";
    };
    // The totals add only the lines printed: a worker the list leaves out adds nothing.
    struct Totais {
        Money medica, odonto, vida;
    };
    QList<Totais> totais;
    for (const CentroImpresso& c : centros) {
        Totais t;
        for (int i = 0; i < c.funcionarios->rowCount(); ++i)
            if (imprime(*c.funcionarios, i)) {
                // With option 0 a printed worker adds all three amounts, including that of a
                // benefit whose flag is not "SIM", just as the detail line prints them.
                t.medica += valorde(*c.funcionarios, i, "FUNVAM");
                t.odonto += valorde(*c.funcionarios, i, "FUNVAO");
                t.vida += valorde(*c.funcionarios, i, "FUNVSV");
            }
        totais << t;
    }
    ReportLevel& linhas = niveldoscentros(*this, centros);
    titulodocentro(*this);
    linhas.header.height = 20;
    linhas.header.line(QLineF(0, 1, w, 1));
    linhas.header.line(QLineF(0, 19, w, 19));
    linhas.detail.height = 15;
    // Uses the row's own source and index, so the test reads the same record that the totals loop
    // read.
    linhas.detail.visibleWhen = [imprime](const ReportRow& r) { return imprime(*r.source(), r.index()); };
    linhas.detail.field(QRectF(0, 0, 245, 14), "FUNNOM").withFont(fonte);
    linhas.footer.height = 20;
    linhas.footer.label(QRectF(0, 3, 200, 15), "TOTALIZAÇÃO").withFont(negrito);
    // Position b matches option b + 1: with option 2 only b = 1 passes, the dental one, and its
    // amount is drawn from x = 470, which is 400 plus 70.
    for (int b = 0; b < 3; ++b) {
        if (beneficio != 0 && beneficio != b + 1) continue;
        const auto& x = beneficios[b];
        // A variant shows only its amount, titled "Valor", under the name.
        const qreal px = beneficio == 0 ? x.x : 400;
        if (beneficio == 0) {
            linhas.header.label(QRectF(px, 3, 70, 14), x.titulo).withFont(negrito);
            linhas.detail.field(QRectF(px, 0, 40, 14), x.flag).withFont(fonte);
        }
        linhas.header.label(QRectF(px + 70, 3, 75, 14), "Valor").withFont(negrito).aligned(direita);
        linhas.detail.field(QRectF(px + 70, 0, 75, 14), x.valor, ",0.00").withFont(fonte).aligned(direita);
        // The total box is wider than the amount box but ends at the same place: for px = 250 the
        // amounts run from 320 to 395 and the total from 295 to 395, so the right-aligned figures
        // line up.
        linhas.footer.computed(QRectF(px + 45, 3, 100, 15), [totais, b](const ReportRow& r) {
            const Totais t = totais.value(r.value("CENTRO").toInt());
            return totaldalista(b == 0 ? t.medica : b == 1 ? t.odonto : t.vida);
        }).withFont(negrito).aligned(direita);
    }
}

Tfreladc::Tfreladc(QWidget* parent) : WorkerReportForm("freladc", "   RELATORIO AJUDA DE CUSTO", parent) {
    setGlobal(freladc);
    QuadroDoRelatorio q;
    q.opcoes = {listOption("nivel", "Nível", {}), listOption("opcao", "Condição", {"SOMENTE ATIVOS", "ATIVOS E AFASTADOS"})};
    q.colunas = {{"FUNNOM", "Funcionário", 300}, {"FUNADC", "Valor Ajuda", 100}};
    q.primeirocampo = "nivel";
    montar(q);
    imprimir->setText("IMPRIMIR");
    // The allowance list prints every centre and has no other command.
    for (QAction* a : {imprimirselecionado, selecionarempresa, localizar}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
}
Tfreladc::~Tfreladc() = default;

void Tfreladc::abrircentros(Dataset& centros) {
    abrircentrosdaajuda(centros, atual().empresaatual, atual().planocentro, nivelescolhido());
}

// Index 1 is "ATIVOS E AFASTADOS"; any other index asks for the active workers only.
void Tfreladc::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosdaajuda(linhas, atual().empresaatual, barra.values().index("opcao") == 1, pcccta);
}

// The month text is set after construction, since the layout's constructor receives only the
// centres.
std::unique_ptr<ReportLayout> Tfreladc::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    auto l = std::make_unique<Tffrtadc>(centros);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

Tfrelasv::Tfrelasv(QWidget* parent) : WorkerReportForm("frelasv", "  ASSISTENCIA MÉDICA - SEGURO DE VIDA", parent) {
    setGlobal(frelasv);
    QuadroDoRelatorio q;
    q.opcoes = {workersSelectionOption(0), listOption("nivel", "Nível", {}),
                listOption("opcaodesejada", "Opções Disponíveis",
                           {"TODAS AS OPÇÕES", "ASSISTÊNCIA MÉDICA", "ASSISTÊNCIA ODONTOLÓGICA", "SEGURO DE VIDA"})};
    q.colunas = {{"FUNNOM", "Funcionário", 220}, {"FUNAME", "A. Méd.", 50}, {"FUNVAM", "Valor A.M.", 80},
                 {"FUNSVG", "S. Vida", 50},      {"FUNVSV", "Valor S.V.", 80}, {"FUNAOD", "A. Od.", 50},
                 {"FUNVAO", "Valor A.O.", 80}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.imprimirfuncionario = true;
    montar(q);
    montarmenuprincipal({imprimir, imprimirselecionado, imprimirfuncionario, selecionarempresa, localizar});
    opcoesdisponiveis[2]->setText("IMPRIMIR FUNCIONÁRIO SELECIONADO");
}
Tfrelasv::~Tfrelasv() = default;

// A negative index is raised to 0, so the query gets the first entry of each option.
void Tfrelasv::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OptionValues v = barra.values();
    abrirfuncionariosdosbeneficios(linhas, atual().empresaatual, std::max(0, v.index("selecao")),
                                   std::max(0, v.index("opcaodesejada")), pcccta);
}

// Reads the same option as abrirfuncionarios, so the layout agrees with the rows fetched. The
// pointer is to Tffrtasv, the common base of the variants, which lets the month be set once for
// them all; an index outside 1 to 3 gives the full list.
std::unique_ptr<ReportLayout> Tfrelasv::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    std::unique_ptr<Tffrtasv> l;
    switch (std::max(0, barra.values().index("opcaodesejada"))) {
    case 1: l = std::make_unique<Tffrtasv1>(centros); break;
    case 2: l = std::make_unique<Tffrtasv2>(centros); break;
    case 3: l = std::make_unique<Tffrtasv3>(centros); break;
    default: l = std::make_unique<Tffrtasv>(centros); break;
    }
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

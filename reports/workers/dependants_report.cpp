/*
 * Builds and prints, for the workers of an establishment, either the dependants of each one or the
 * beneficiaries of alimony, according to a single choice on the form. The form's options become an
 * OpcoesDosDependentes, from which the worker query is written; moving the cursor to a worker
 * fills the lower grid, and printing reads one list per worker code and hands the map of lists to
 * a layout. Both layouts look a worker's list up by FUNCOD and print it as a sub level below the
 * name. The option lists, the SQL fragments and the branches share the same index numbers, so they
 * have to change together.
 */
#include "reports/workers/dependants_report.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"

#include <QComboBox>

Tfrelfde* frelfde = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);

// Kinds of worker whose condition the list does not ask: directors, self-employed, carriers.
bool semcondicao(int tipo) {
    // The numbers are positions in the form's "selecao" list, which are also compared with funtfu:
    // 1 DIRETORES, 4 AUTONOMOS, 5 TRANSPORTADORES.
    return tipo == 1 || tipo == 4 || tipo == 5;
}

// Indexed by the position in the form's "tipodependente" list: 5 is FILHO/FILHA and gives
// fdepar=1, 10 is INVÁLIDOS and gives fdecon=2. Position 11, the alimony, has no entry because
// abrirpensao reads another table for it.
const char* filtrosdostipos[] = {"",
                                 "and fdeins=1 ",
                                 "and fdeirf=1 ",
                                 "and fdeame=1 ",
                                 "and fdepar=0 ",
                                 "and fdepar=1 ",
                                 "and fdepar=2 ",
                                 "and fdepar=3 ",
                                 "and fdepar=4 ",
                                 "and fdecon=1 ",
                                 "and fdecon=2 "};

// The names end in 1 for all beneficiaries, since the four column groups of fpa are folded into
// rows of one shape. The order is the one in which beneficiariosdapensao fills its rows, and the
// grid and Tffrtpal refer to these names.
const QStringList colunasdapensao = {"FUNNDP1", "FUNPEN1", "FUNBPE1", "FUNAPE1", "FUNPRP1", "FUNSIT1"};

} // namespace

// Writes the worker query in pieces, so each piece ends with a space and each filter after the
// first begins with "and". Every path keeps to the establishment, to ativo=1 and to accounts that
// start with pcccta, and the result comes ordered by name.
void abrirfuncionariosdosdependentes(Dataset& linhas, int empresa, const OpcoesDosDependentes& o, const QString& pcccta) {
    linhas.close();
    linhas.clearParams();
    const QString inicio = "select funemp, funcod, funnom, funnct, funmat, funcpf from FUN f where ";
    // The filter asks only whether the worker has a row in fpa or an active one in fde, not
    // whether a dependant is of the kind chosen on the form. A worker with a child but no spouse
    // therefore passes when CONJUGE is chosen, and the layout deals with the empty list.
    const QString filtro =
        !o.comdependentes ? QString()
        : o.pensao ? "and exists (select first 1 fpaemp from fpa p where p.fpaemp=f.funemp and p.fpacod=f.funcod) "
                   : "and exists (select first 1 fdeemp from fde d where d.fdeemp=f.funemp and d.fdecod=f.funcod and "
                     "d.ativo=1) ";
    // For these kinds the chosen condition and the admission date are left out altogether; the
    // fixed funcon<=89 takes their place.
    if (semcondicao(o.tipo)) {
        linhas.setSql(inicio);
        linhas.sql().add("funemp=:emp and ativo=1 and funcon<=89 and functa starting with :cta ");
        linhas.sql().add(filtro);
        linhas.sql().add("and funtfu=:tfu ");
        linhas.setParam("tfu", o.tipo);
    } else {
        if (o.condicao == 6) {
            // Admitted since the competence's first day, or whose last day worked falls in its month: one group,
            // which the filters below apply to as a whole.
            linhas.setSql(inicio);
            // The outer brackets matter: "and" binds tighter than "or", so without them the
            // filters added further down would restrict only the second half.
            linhas.sql().add("((funemp=:emp and ativo=1 and funadm>=:ini) or (funemp=:emp and ativo=1 and resafa>=:ini "
                             "and resafa<=:fin)) ");
            linhas.setParam("ini", primeirodiadomes(o.competencia));
            linhas.setParam("fin", ultimodiadomes(o.competencia));
        } else {
            // Follows the order of the "opcao" list, for example 1 FÉRIAS and 4 DESLIGADOS.
            // Position 6 was handled above, 5 is expressed by the admission date below, and 7 sets
            // no condition. The clamp keeps the index inside the array.
            static const char* condicoes[] = {"and funcon<=80 ",
                                              "and funcon<=80 and funsfe=1 ",
                                              "and funcon>=1 and funcon<=6 ",
                                              "and funcon>=81 and funcon<=83 ",
                                              "and funcon=99 ",
                                              "",
                                              "",
                                              ""};
            linhas.setSql(inicio + "funemp=:emp and ativo=1 ");
            linhas.sql().add(condicoes[std::clamp(o.condicao, 0, 7)]);
            // ADMITIDOS takes admissions from the first day of the competence month onwards. The
            // other conditions take those up to its last day: with February 2024 as the
            // competence, a worker admitted on 29 February is listed and one admitted on 1 March
            // is not.
            if (o.condicao == 5) {
                linhas.sql().add("and funadm>=:ini ");
                linhas.setParam("ini", primeirodiadomes(o.competencia));
            } else {
                linhas.sql().add("and funadm<=:adm ");
                linhas.setParam("adm", ultimodiadomes(o.competencia));
            }
        }
        if (o.tipo != 9) {
            linhas.sql().add("and funtfu=:tfu ");
            linhas.setParam("tfu", o.tipo);
        }
        linhas.sql().add("and functa starting with :cta ");
        linhas.sql().add(filtro);
    }
    linhas.sql().add("order by funnom");
    // These two parameters occur in every variant of the query and are set once here; tfu, ini,
    // fin and adm are set only beside the clause that names them.
    linhas.setParam("emp", empresa);
    linhas.setParam("cta", pcccta);
    linhas.open();
}

// Reads the worker's active dependants with the codes already turned into the texts that are
// shown. The case expressions have no else, so a code outside the lists comes back as null. The
// aliases (sexo, parente, sfamilia and so on) are the names the grid, lerlistas and Tffrtfde ask
// for.
void abrirdependentes(Dataset& dependentes, int empresa, int funcod, int tipodependente) {
    dependentes.close();
    dependentes.setSql("select fdenum, fdenom, fdenct, ");
    dependentes.sql().add("(select numero from sp_mascaras (3, fdecpf)) as fdecpf, ");
    dependentes.sql().add("trim(case fdesex when 0 then 'Masculino' when 1 then 'Feminino' end) as sexo, ");
    dependentes.sql().add("trim(case fdecon when 0 then 'Normal' when 1 then 'Universitário' when 2 then 'Inválido' "
                          "when 3 then 'Outros' end) as condicao, ");
    dependentes.sql().add("trim(case fdeins when 0 then 'Não' when 1 then 'Sim' end) as sfamilia, ");
    dependentes.sql().add("trim(case fdeirf when 0 then 'Não' when 1 then 'Sim' end) as irenda, ");
    dependentes.sql().add("trim(case fdeame when 0 then 'Não' when 1 then 'Sim' end) as amedica, ");
    dependentes.sql().add("trim(case fdepar when 0 then 'Conjuge' when 1 then 'Filho(a)' when 2 then 'Enteado(a)' "
                          "when 3 then 'Pais/Avós' when 4 then 'Sogro(a)' when 5 then 'Outros' end) as parente ");
    dependentes.sql().add("from fde where fdeemp=:emp and fdecod=:cod and ativo=1 ");
    // A value beyond the list, such as 11, would be clamped to the last filter, so callers go to
    // abrirpensao for the alimony instead of coming here.
    dependentes.sql().add(filtrosdostipos[std::clamp(tipodependente, 0, 10)]);
    // Ordered by the relationship code: spouse (0) first, then children (1), stepchildren (2) and
    // the rest.
    dependentes.sql().add("order by fdepar ");
    dependentes.clearParams();
    dependentes.setParam("emp", empresa);
    dependentes.setParam("cod", funcod);
    dependentes.open();
}

// A row of fpa holds up to four beneficiaries side by side, in columns numbered 1 to 4. The select
// is generated from those numbers; beneficiariosdapensao later turns the columns into rows.
void abrirpensao(Dataset& pensao, int empresa, int funcod) {
    pensao.close();
    QString sql = "select ";
    for (int n = 1; n <= 4; ++n)
        sql += QString("funndp%1, funprp%1, funpen%1, ").arg(n);
    // Each %1 takes the number and %2 the separator: groups 1 to 3 end in a comma, and the fourth
    // in a space because "from" follows.
    for (int n = 1; n <= 4; ++n)
        sql += QString("trim(case funbpe%1 when 0 then 'SAL. MINIMO' when 1 then 'SAL. DO MÊS' when 2 then 'VERBAS C/INSS' "
                       "when 3 then 'VERBAS DEFINIDAS' end) as funbpe%1, "
                       "trim(case funape%1 when 0 then 'INSS - IRF' when 1 then 'S/DESCONTOS' end) as funape%1, "
                       "trim(case funsit%1 when 0 then 'INATIVO' when 1 then 'ATIVO' end) as funsit%1%2")
                   .arg(n)
                   .arg(n < 4 ? ", " : " ");
    sql += "from fpa p where fpaemp=:emp and fpacod=:cod ";
    pensao.setSql(sql);
    pensao.clearParams();
    pensao.setParam("emp", empresa);
    pensao.setParam("cod", funcod);
    pensao.open();
}

// Turns the current row of fpa into one row per beneficiary, as text. The result has at least one
// row, so a worker without alimony still gets a blank line in print. It is a copy, which stays
// valid after the dataset is closed.
std::shared_ptr<TableSource> beneficiariosdapensao(const Dataset& pensao) {
    auto t = std::make_shared<TableSource>(colunasdapensao);
    if (!pensao.isOpen() || pensao.isEmpty()) {
        t->addRow({});
        return t;
    }
    // The cursor may stand before the first row; the dataset is not empty at this point, so row 0
    // exists.
    const int linha = std::max(0, pensao.row());
    const auto valor = [&](const QString& coluna) {
        const int c = pensao.columnIndex(coluna);
        const QVariant v = pensao.value(linha, c);
        // Money is written as SQL text, because funcionarioMudou parses the text back into Money.
        if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>().toSqlText();
        return v.toString();
    };
    for (int n = 1; n <= 4; ++n) {
        const QString s = QString::number(n);
        // The first beneficiary is kept even without a name; the others need one. With the names
        // Ana, blank, Rui, blank the rows come from groups 1 and 3.
        if (n > 1 && valor("FUNNDP" + s).trimmed().isEmpty()) continue;
        t->addRow({valor("FUNNDP" + s), valor("FUNPEN" + s), valor("FUNBPE" + s), valor("FUNAPE" + s),
                   valor("FUNPRP" + s), valor("FUNSIT" + s)});
    }
    return t;
}

// Completed years on the first day of the competence month, not on its last day or today. For
// someone born on 15 May 2010 and competence May 2024, 2024 - 2010 gives 14, and as day 1 comes
// before day 15 it drops to 13; born on 1 May the result is 14. A birth after that day counts as
// 0, and an invalid date gives an empty text.
QString idadenacompetencia(const QDate& nascimento, const QDate& competencia) {
    if (!nascimento.isValid()) return {};
    const QDate dia = primeirodiadomes(competencia);
    int anos = dia.year() - nascimento.year();
    if (dia.month() < nascimento.month() || (dia.month() == nascimento.month() && dia.day() < nascimento.day()))
        --anos;
    return numerocomzeros(2, 0, std::max(0, anos));
}

// Cuts by position, so it expects eleven bare digits: 12345678901 becomes 123.456.789-01. It
// serves the worker's FUNCPF; a dependant's number is printed just as the query returns it.
QString cpfdorelatorio(const QString& cpf) {
    const QString c = cpf.trimmed();
    if (c.isEmpty()) return {};
    return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

// Lays out the dependants in a short form or, with comidade, a wider one with ages, numbers and
// flags. The lists must be ready beforehand: the layout runs no query for them. The bands'
// functions keep copies of what they need, because they are called at printing, after the
// constructor has returned.
Tffrtfde::Tffrtfde(const QList<CentroImpresso>& centros, ListasDosFuncionarios dependentes, bool comidade,
                   bool comdependentes, const QDate& competencia)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    nomedorelatorio = "DEPENDENTES";
    caption = "  DEPENDENTES";
    const qreal w = page.contentWidth();
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    // The centres' titles only with the filter of the workers with dependants.
    ReportGroup& centro = titulodocentro(*this);
    if (!comdependentes) centro.header.visibleWhen = [](const ReportRow&) { return false; };
    const auto lista = [dependentes](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        return dependentes.value(r.value("FUNCOD"));
    };
    // A code missing from the map gives a null list, which counts as having no dependants, as an
    // empty list does.
    const auto tem = [lista](const ReportRow& r) {
        const auto l = lista(r);
        return l && l->rowCount() > 0;
    };
    const auto sedependentes = [tem](const QString& texto) {
        return [tem, texto](const ReportRow& r) { return tem(r) ? texto : QString(); };
    };
    const auto semdependentes = [tem](const ReportRow& r) { return tem(r) ? QString() : QString("SEM DEPENDENTES"); };
    ReportBand& f = funcionarios.detail;
    if (!comidade) {
        f.height = 34;
        // With the filter on, a worker whose list came out empty for the chosen kind is dropped
        // here. With it off he is printed with "SEM DEPENDENTES".
        f.visibleWhen = [tem, comdependentes](const ReportRow& r) { return !comdependentes || tem(r); };
        f.field(QRectF(0, 2, 400, 15), "FUNNOM").withFont(negrito);
        f.computed(QRectF(420, 2, 200, 15), semdependentes).withFont(negrito);
        f.computed(QRectF(0, 18, 260, 15), sedependentes("Dependente")).withFont(negrito);
        f.computed(QRectF(265, 18, 80, 15), sedependentes("Nascimento")).withFont(negrito);
        f.computed(QRectF(350, 18, 90, 15), sedependentes("Sexo")).withFont(negrito);
        f.computed(QRectF(445, 18, 120, 15), sedependentes("Parentesco")).withFont(negrito);
    } else {
        f.height = 34;
        // In this form the worker is not dropped: with the filter on and an empty list the band
        // shrinks to 18, enough for the name line, and the titles at height 18 return empty texts.
        f.heightFor = [tem, comdependentes](const ReportRow& r) { return comdependentes && !tem(r) ? 18.0 : 34.0; };
        f.field(QRectF(0, 2, 260, 15), "FUNNOM").withFont(negrito);
        f.label(QRectF(265, 2, 35, 15), "Idade").withFont(negrito);
        f.computed(QRectF(300, 2, 25, 15), [competencia](const ReportRow& r) {
            return idadenacompetencia(QDate::fromString(r.value("FUNNCT"), Qt::ISODate), competencia);
        }).withFont(fonte);
        f.label(QRectF(330, 2, 65, 15), "Nascimento").withFont(negrito);
        f.computed(QRectF(395, 2, 70, 15), [](const ReportRow& r) { return datadorelatorio(r.value("FUNNCT")); })
            .withFont(fonte);
        f.label(QRectF(470, 2, 30, 15), "Cpf:").withFont(negrito);
        f.computed(QRectF(500, 2, 100, 15), [](const ReportRow& r) { return cpfdorelatorio(r.value("FUNCPF")); })
            .withFont(fonte);
        f.computed(QRectF(600, 2, w - 600, 15), semdependentes).withFont(negrito);
        // The titles, printed with the filter only for a worker with dependants.
        const auto titulo = [&](qreal x, qreal largura, const QString& texto, bool sotemdependentes) {
            // The inner function copies its captures with [=]: texto and sotemdependentes are
            // parameters of this helper and are gone by the time the band is printed.
            f.computed(QRectF(x, 18, largura, 15), [=](const ReportRow& r) {
                if (comdependentes && !tem(r)) return QString();
                return !sotemdependentes || tem(r) ? texto : QString();
            }).withFont(negrito);
        };
        titulo(0, 200, "Dependente", true);
        titulo(205, 85, "C.p.f.", true);
        titulo(295, 65, "Sexo", true);
        titulo(365, 75, "Parentesco", true);
        titulo(445, 65, "Nascimento", true);
        // From here on the flag is false: with the filter off these titles are printed for every
        // worker, while the five above need a dependant.
        titulo(515, 35, "Idade", false);
        titulo(555, 30, "S.F.", false);
        titulo(590, 30, "I.R.", false);
        titulo(625, 30, "A.M.", false);
        titulo(660, w - 660, "Condição", false);
    }
    // One detail line per row of the worker's own list; the x positions below repeat those of the
    // titles in the band above, so both have to move together.
    ReportLevel& linhas = funcionarios.addSubLevel(lista);
    linhas.detail.height = 15;
    ReportBand& d = linhas.detail;
    if (!comidade) {
        d.field(QRectF(0, 0, 260, 14), "FDENOM").withFont(fonte);
        d.computed(QRectF(265, 0, 80, 14), [](const ReportRow& r) { return datadorelatorio(r.value("FDENCT")); })
            .withFont(fonte);
        d.field(QRectF(350, 0, 90, 14), "SEXO").withFont(fonte);
        d.field(QRectF(445, 0, 120, 14), "PARENTE").withFont(fonte);
    } else {
        d.field(QRectF(0, 0, 200, 14), "FDENOM").withFont(fonte);
        d.field(QRectF(205, 0, 85, 14), "FDECPF").withFont(fonte);
        d.field(QRectF(295, 0, 65, 14), "SEXO").withFont(fonte);
        d.field(QRectF(365, 0, 75, 14), "PARENTE").withFont(fonte);
        d.computed(QRectF(445, 0, 65, 14), [](const ReportRow& r) { return datadorelatorio(r.value("FDENCT")); })
            .withFont(fonte);
        d.computed(QRectF(515, 0, 35, 14), [competencia](const ReportRow& r) {
            return idadenacompetencia(QDate::fromString(r.value("FDENCT"), Qt::ISODate), competencia);
        }).withFont(fonte);
        d.field(QRectF(555, 0, 30, 14), "SFAMILIA").withFont(fonte);
        d.field(QRectF(590, 0, 30, 14), "IRENDA").withFont(fonte);
        d.field(QRectF(625, 0, 30, 14), "AMEDICA").withFont(fonte);
        d.field(QRectF(660, 0, w - 660, 14), "CONDICAO").withFont(fonte);
    }
    linhas.footer.height = 6;
    linhas.footer.line(QLineF(0, 3, w, 3));
}

// Lays out the alimony beneficiaries. No worker is hidden here, since the query has already
// applied the filter; comdependentes only decides on the centres' titles.
Tffrtpal::Tffrtpal(const QList<CentroImpresso>& centros, ListasDosFuncionarios beneficiarios, bool comdependentes)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    nomedorelatorio = "BENEFICIÁRIOS PENSÃO DE ALIMENTOS";
    caption = "  " + nomedorelatorio;
    const qreal w = page.contentWidth();
    ReportLevel& funcionarios = niveldoscentros(*this, centros);
    // The centres' titles only with the filter of the workers with dependants.
    ReportGroup& centro = titulodocentro(*this);
    if (!comdependentes) centro.header.visibleWhen = [](const ReportRow&) { return false; };
    ReportBand& f = funcionarios.detail;
    f.height = 34;
    f.field(QRectF(0, 2, w, 15), "FUNNOM").withFont(negrito);
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        bool valor;
    } colunas[] = {{"Beneficiário", "FUNNDP1", 0, 280, false},   {"Base Pensão", "FUNBPE1", 285, 120, false},
                   {"Abatimentos", "FUNAPE1", 410, 100, false}, {"% Pensão", "FUNPEN1", 515, 70, true},
                   {"Status", "FUNSIT1", 600, 80, false}};
    ReportLevel& linhas = funcionarios.addSubLevel([beneficiarios](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        return beneficiarios.value(r.value("FUNCOD"));
    });
    linhas.detail.height = 15;
    // Each entry gives both the title in the worker's band and the field in the detail line, which
    // keeps them aligned. The flag valor marks the percentage, set to the right with two decimals.
    for (const auto& c : colunas) {
        const Qt::Alignment a = (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        f.label(QRectF(c.x, 18, c.largura, 15), c.titulo).withFont(negrito).aligned(a);
        if (c.valor)
            linhas.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo, ",0.00").withFont(fonte).aligned(a);
        else
            linhas.detail.field(QRectF(c.x, 0, c.largura, 14), c.campo).withFont(fonte);
    }
    linhas.footer.height = 6;
    linhas.footer.line(QLineF(0, 3, w, 3));
}

// Assembles the form. The lower grid is created before montar because the description passed there
// carries its pointer, and the options are used only after montar has received them.
Tfrelfde::Tfrelfde(QWidget* parent)
    : WorkerReportForm("frelfde", "  DEPENDENTES", parent), dependentes(dm->zco), pensao(dm->zco) {
    setGlobal(frelfde);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    QuadroDoRelatorio q;
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADORES",
                            "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS", "TODOS"},
                           9),
                listOption("idade", "Idade", {"NÃO", "SIM"}, 1),
                listOption("opcao", "Condição dos Funcionários",
                           {"ATIVOS", "FÉRIAS", "AFASTADOS", "EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS",
                            "ADMITIDOS/DEMITIDOS", "TODOS"}),
                listOption("nivel", "Nível", {}),
                listOption("filtro", "Opção de Filtro dos Cadastros",
                           {"FUNCIONÁRIOS COM DEPENDENTES", "TODOS OS FUNCIONÁRIOS"}),
                listOption("tipodependente", "Dependentes",
                           {"TODOS", "SALÁRIO-FAMILIA", "IMPOSTO DE RENDA", "ASSIST. MÉDICA", "CONJUGE", "FILHO/FILHA",
                            "ENTEADO (A)", "ASCENDENTE", "SOGRO/SOGRA", "UNIVERSITÁRIO", "INVÁLIDOS",
                            "PENSÃO DE ALIMENTOS"})};
    q.colunas = {{"FUNNOM", "Funcionário", 260}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.gradesdofim = {RxDBGrid3};
    montar(q);
    montarmenuprincipal({localizar, imprimir, imprimirselecionado, selecionarempresa});
    montarcolunas();
    barra.widget("opcao")->setEnabled(false);
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        if (chave == "selecao") barra.widget("opcao")->setEnabled(barra.values().index("selecao") == 0);
        if (chave == "tipodependente") montarcolunas();
    });
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfrelfde::funcionarioMudou);
    closeOnDone(dependentes);
    closeOnDone(pensao);
}
Tfrelfde::~Tfrelfde() {
    // Disconnected first, so that a row change during the teardown cannot call funcionarioMudou,
    // which would work on the datasets being closed here.
    disconnect(&funcionarios, nullptr, this, nullptr);
    fecharaosair(pensao);
    fecharaosair(dependentes);
}

bool Tfrelfde::modopensao() const {
    return barra.values().index("tipodependente") == 11;
}

OpcoesDosDependentes Tfrelfde::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDosDependentes o;
    o.tipo = std::max(0, v.index("selecao"));
    o.condicao = std::max(0, v.index("opcao"));
    o.comdependentes = v.index("filtro") != 1;
    o.pensao = modopensao();
    o.competencia = atual().competenciaatual;
    return o;
}

// Points the one lower grid at the dataset of the current mode and gives it the matching columns.
void Tfrelfde::montarcolunas() {
    if (modopensao()) {
        RxDBGrid3->setDataset(&pensao);
        RxDBGrid3->setColumns({{"FUNNDP1", "Nome do Beneficiário", 200},
                               {"FUNPEN1", "Pctl", 45},
                               {"FUNBPE1", "Base Pensão", 80},
                               {"FUNAPE1", "Abatimento", 80},
                               {"FUNSIT1", "Status", 50}});
    } else {
        RxDBGrid3->setDataset(&dependentes);
        RxDBGrid3->setColumns({{"FDENOM", "Nome", 265},
                               {"FDENCT", "Nascimento", 65},
                               {"SEXO", "Sexo", 64},
                               {"PARENTE", "Parentesco", 63}});
    }
}

void Tfrelfde::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    abrirfuncionariosdosdependentes(linhas, atual().empresaatual, opcoes(), pcccta);
}

// Refills the lower grid for the worker under the cursor. Both datasets are closed first, so
// without a worker the grid keeps nothing of the previous one.
void Tfrelfde::funcionarioMudou() {
    dependentes.close();
    pensao.close();
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const int cod = int(funcionarios.field("funcod").asInteger());
    const bool alimentos = modopensao();
    const int tipo = std::max(0, barra.values().index("tipodependente"));
    lernobanco(dm->zco, unidade(), this, [&] {
        if (!alimentos) {
            abrirdependentes(dependentes, atual().empresaatual, cod, tipo);
            return;
        }
        // In alimony mode dependentes only carries the raw fpa row; the grid shows pensao, filled
        // below from the reshaped rows.
        abrirpensao(dependentes, atual().empresaatual, cod);
        dependentes.setDisplayFormat("funpen1", ",0.00");
        const auto t = beneficiariosdapensao(dependentes);
        QVector<ResultColumn> colunas;
        for (const QString& c : colunasdapensao)
            colunas << ResultColumn{c, c == "FUNPEN1" ? ResultColumn::Kind::Numeric : ResultColumn::Kind::Text,
                                    c == "FUNPEN1" ? 4 : 0};
        QVector<QVector<QVariant>> linhas;
        for (int i = 0; i < t->rowCount(); ++i) {
            QVector<QVariant> l;
            for (const QString& c : colunasdapensao) {
                const QString v = t->value(i, c);
                if (c == "FUNPEN1")
                    l << (v.isEmpty() ? QVariant() : QVariant::fromValue(Money::parse(v).value_or(Money())));
                else
                    l << v;
            }
            linhas << l;
        }
        pensao.openRows(colunas, linhas);
        pensao.setDisplayFormat("FUNPEN1", ",0.00");
    });
}

// Reads the lists for the whole print, keyed by the FUNCOD text the layouts look up, with one
// query per distinct worker.
ListasDosFuncionarios Tfrelfde::lerlistas(const QList<CentroImpresso>& centros) {
    ListasDosFuncionarios listas;
    Dataset d(dm->zco);
    const bool alimentos = modopensao();
    const int tipo = std::max(0, barra.values().index("tipodependente"));
    for (const CentroImpresso& c : centros)
        for (int i = 0; i < c.funcionarios->rowCount(); ++i) {
            const QString cod = c.funcionarios->value(i, "FUNCOD");
            // A worker who appears in more than one centre is read once, and the centres share the
            // list.
            if (listas.contains(cod)) continue;
            if (alimentos) {
                abrirpensao(d, atual().empresaatual, cod.toInt());
                listas.insert(cod, beneficiariosdapensao(d));
            } else {
                abrirdependentes(d, atual().empresaatual, cod.toInt(), tipo);
                // The list must hold its own rows, since d is closed and reopened for the next
                // worker. A new field in the detail of Tffrtfde has to be added both here and in
                // the select of abrirdependentes.
                listas.insert(cod, snapshotOf(d, {"FDENOM", "FDENCT", "FDECPF", "SEXO", "CONDICAO", "SFAMILIA",
                                                  "IRENDA", "AMEDICA", "PARENTE"}));
            }
            d.close();
        }
    return listas;
}

// Chooses the layout by the same alimony option that lerlistas checks, so the columns of the lists
// fit the layout that receives them. The age option and the competence matter only to the
// dependants' layout.
std::unique_ptr<ReportLayout> Tfrelfde::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OpcoesDosDependentes o = opcoes();
    std::unique_ptr<Tffortes> l;
    if (o.pensao)
        l = std::make_unique<Tffrtpal>(centros, lerlistas(centros), o.comdependentes);
    else
        l = std::make_unique<Tffrtfde>(centros, lerlistas(centros), barra.values().index("idade") == 1,
                                       o.comdependentes, atual().competenciaatual);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

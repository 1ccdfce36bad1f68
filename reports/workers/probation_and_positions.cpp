/*
 * Builds two workers' reports by cost centre: the ends of probation periods within a range of
 * dates, and the workers of each position in a month. Each has functions that write and open its
 * queries, a layout that prints the rows and a form that joins the two. The forms hand their
 * options and columns to WorkerReportForm through montar and answer it in abrirfuncionarios, for
 * the rows of a centre, and layoutdaimpressao, for the print. The layouts depend on the field
 * names and row order set by the queries, so these change together.
 */
#include "reports/workers/probation_and_positions.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/report/report_data.h"
#include "frame/report/report_values.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/window_routines.h"
#include "reports/workers/benefit_lists.h"

#include <QAction>
#include <QComboBox>

Tfrelexp* frelexp = nullptr;
Tfrelcar* frelcar = nullptr;

namespace {
const QFont fonte = reportFont("Arial", 9);
const QFont negrito = reportFont("Arial", 9, true);
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

// The place in this list is the value bound to :tfu, so the order is part of the query:
// "DIRETORES", second, selects funtfu = 1.
const QStringList novetipos = {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS", "TRANSPORTADOR",
                               "ESTAGIÁRIOS", "PROFESSORES", "SERV. PÚBLICOS"};

// The first period's days: 0 stands for the default 90.
const QString diasdoprimeiro = "case funex1 when 0 then 90 else funex1 end";

// Chooses the last level of the list. The forms declare the list empty, so this is called after
// the base class's primeiraExibicao; with nothing in it the choice is left alone.
void ultimonivel(OptionForm& barra) {
    if (auto* n = barra.widget<QComboBox>("nivel"); n && n->count() > 0) n->setCurrentIndex(n->count() - 1);
}

// The admission filter and the condition of the positions and their workers, with the table prefix given.
QString filtrodosdme(const OpcoesDosCargos& o, const QString& p) {
    // Option 4 wants an admission within the month, the others one up to its last day. The
    // parameter names differ too, and parametrosdosdme has to make the same choice, or a parameter
    // is left unbound.
    QString t = o.opcao == 4 ? QString("and %1funadm>=:ini and %1funadm<=:fin ").arg(p)
                             : QString("and %1funadm<=:adm ").arg(p);
    t += QString("and %1funtfu=:tfu ").arg(p);
    switch (o.opcao) {
    case 0: t += QString("and %1funcon<=82 and %1funafp=1 ").arg(p); break;
    case 1: t += QString("and %1funcon=83 ").arg(p); break;
    case 2:
    case 4: t += QString("and %1funcon<=83 and %1funafp=1 ").arg(p); break;
    case 3: t += QString("and %1funcon>83 ").arg(p); break;
    default: break;
    }
    return t;
}

void parametrosdosdme(Dataset& d, int empresa, const OpcoesDosCargos& o, const QString& pcccta) {
    d.setParam("emp", empresa);
    // Any day of the month will do: 15/03/2024 binds :mac to 01/03/2024 and :adm to 31/03/2024, or
    // with option 4 :ini to 01/03 and :fin to 31/03.
    d.setParam("mac", primeirodiadomes(o.mes));
    if (o.opcao == 4) {
        d.setParam("ini", primeirodiadomes(o.mes));
        d.setParam("fin", ultimodiadomes(o.mes));
    } else {
        d.setParam("adm", ultimodiadomes(o.mes));
    }
    d.setParam("tfu", o.tipo);
    d.setParam("cta", pcccta);
}
} // namespace

QDate terminodaexperiencia1(const QDate& admissao, int funex1) {
    // The day of admission is the first day of the period, hence the minus one: admitted on
    // 01/03/2024 with 0, the 90 days end on 29/05/2024; with 30 they end on 30/03/2024.
    return admissao.addDays((funex1 == 0 ? 90 : funex1) - 1);
}

QDate terminodaexperiencia2(const QDate& admissao, int funex1, int funex2) {
    // Without a second period the result is a null QDate. Otherwise the two lengths are added
    // before the one day is taken off: 0 and 30 from 01/03/2024 give 119 days on, 28/06/2024.
    if (funex2 == 0) return {};
    return admissao.addDays((funex1 == 0 ? 90 : funex1) + funex2 - 1);
}

void abrirfuncionariosdaexperiencia(Dataset& linhas, int empresa, int tipo, const QDate& inicio, const QDate& fim,
                                    const QString& pcccta) {
    linhas.close();
    linhas.setSql("select funcod, funnom, funadm, funex1, funex2, ncausa, centro, funcao, funmat, ");
    // These are the sums of terminodaexperiencia1 and terminodaexperiencia2 written in SQL; a
    // change in one place must be made in the other, and in the conditions below.
    linhas.sql().add("case funex1 when 0 then funadm + 89 else funadm + funex1 - 1 end as termino1, ");
    // The second period follows the first whole, the default 90 days included.
    linhas.sql().add("case funex2 when 0 then null else funadm + " + diasdoprimeiro + " + funex2 - 1 end as termino2 ");
    linhas.sql().add("from FUN where ");
    // Repeated in each alternative because "and" binds tighter than "or": written once in front,
    // these conditions would hold for the first alternative alone.
    const QString todos = "funemp=:emp and ativo=1 and funtfu=:tfu and funcon<=89 and functa starting with :cta and ";
    // A worker is listed when either end falls in the range. Admitted on 15/01/2024 with 45 and 45
    // days, the ends are 28/02 and 13/04, so a range of April finds the worker by the second. Both
    // ends in the range still give one row.
    linhas.sql().add("(" + todos + "funex1 = 0 and funadm + 89 >= :inicio and funadm + 89 <= :final) or ");
    linhas.sql().add("(" + todos + "funex1 > 0 and funadm + funex1 - 1 >= :inicio and funadm + funex1 - 1 <= :final) or ");
    linhas.sql().add("(" + todos + "funex2 > 0 and funadm + " + diasdoprimeiro + " + funex2 - 1 >= :inicio and funadm + " +
                     diasdoprimeiro + " + funex2 - 1 <= :final) ");
    linhas.sql().add("order by funnom");
    linhas.clearParams();
    linhas.setParam("emp", empresa);
    linhas.setParam("tfu", tipo);
    linhas.setParam("inicio", inicio);
    linhas.setParam("final", fim);
    linhas.setParam("cta", pcccta);
    linhas.open();
    // These change the text shown, not the value: the 0 stays in the row, and Tffrtexpe applies
    // the same two rules for paper.
    linhas.setDisplayText("funex1", [](const Field& f) { return f.asInteger() == 0 ? QString("90") : f.asString(); });
    linhas.setDisplayText("funex2", [](const Field& f) { return f.asInteger() == 0 ? QString() : f.asString(); });
}

void abrircargosdocentro(Dataset& cargos, int empresa, int empregador, const OpcoesDosCargos& o, const QString& pcccta) {
    cargos.close();
    // The join gives a row per worker, and distinct brings it back to one per position. The
    // parenthesis opened here is closed after funcar=c.carcod, so the worker filter belongs
    // between the two.
    cargos.setSql("select distinct c.carcod, c.carnom, c.carcbo from car c inner join dme d on (d.dmeemp=:emp and "
                  "d.dmemac=:mac ");
    cargos.sql().add(filtrodosdme(o, "d."));
    cargos.sql().add(" and d.functa starting with :cta and d.funcar=c.carcod) where c.empreg=:empreg order by c.carnom ");
    cargos.clearParams();
    parametrosdosdme(cargos, empresa, o, pcccta);
    cargos.setParam("empreg", empregador);
    cargos.open();
}

void abrirfuncionariosdocargo(Dataset& linhas, int empresa, int empregador, const OpcoesDosCargos& o,
                              const QString& pcccta, int cargo) {
    linhas.close();
    linhas.clearParams();
    // A code reads one position, 0 every position of the centre. The first form renames funcar to
    // carcod so that both give a carcod field.
    if (cargo != 0) {
        linhas.setSql("select funnom, funadm, funcao, funsal, ncausa, funmat, funcar as carcod from dme d where "
                      "dmeemp=:emp and dmemac=:mac ");
        linhas.sql().add(filtrodosdme(o, ""));
        linhas.sql().add(" and functa starting with :cta and funcar=:car order by funnom");
        linhas.setParam("car", cargo);
    } else {
        // Every position's workers at once, for a print.
        linhas.setSql("select c.carcod, c.carnom, d.funnom, d.funadm, d.funcao, d.funsal, d.ncausa, d.funmat from car c "
                      "inner join dme d on (d.dmeemp=:emp and d.dmemac=:mac ");
        linhas.sql().add(filtrodosdme(o, "d."));
        // Rows of a position have to stand together for the CARCOD group of Tffrtcac; carcod after
        // carnom keeps two positions with the same name from mixing.
        linhas.sql().add(" and d.functa starting with :cta and d.funcar=c.carcod) where c.empreg=:empreg "
                         "order by c.carnom, c.carcod, d.funnom");
        linhas.setParam("empreg", empregador);
    }
    parametrosdosdme(linhas, empresa, o, pcccta);
    linhas.open();
    linhas.setDisplayFormat("funsal", ",0.00");
}

Tffrtexpe::Tffrtexpe(const QList<CentroImpresso>& centros, bool modelo2)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    caption = "  VENCIMENTO EXPERIÊNCIA";
    const qreal w = page.contentWidth();
    ReportLevel& linhas = niveldoscentros(*this, centros);
    titulodocentro(*this);
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
        int tipo; // 0 text, 1 date, 2 days of the first period, 3 days of the second
    } colunas[] = {{"FUNCIONÁRIO", "FUNNOM", 0, 220, 0}, {"ADMISSÃO", "FUNADM", 225, 65, 1},
                   {"DIAS", "FUNEX1", 295, 35, 2},       {"VENCIMENTO", "TERMINO1", 335, 70, 1},
                   {"DIAS", "FUNEX2", 410, 35, 3},       {"VENCIMENTO", "TERMINO2", 450, 70, 1}};
    linhas.header.height = 18;
    linhas.detail.height = 15;
    for (const auto& c : colunas) {
        linhas.header.label(QRectF(c.x, 1, c.largura, 16), c.titulo).withFont(negrito);
        const QRectF r(c.x, 0, c.largura, 14);
        // The lambdas run when rows are printed, after this constructor has ended, so each keeps a
        // copy of the field name.
        const QString campo = c.campo;
        switch (c.tipo) {
        case 1:
            linhas.detail.computed(r, [campo](const ReportRow& x) { return datadorelatorio(x.value(campo)); })
                .withFont(fonte);
            break;
        case 2:
            linhas.detail.computed(r, [campo](const ReportRow& x) {
                return x.value(campo).toInt() == 0 ? QString("90") : x.value(campo);
            }).withFont(fonte);
            break;
        case 3:
            linhas.detail.computed(r, [campo](const ReportRow& x) {
                return x.value(campo).toInt() == 0 ? QString() : x.value(campo);
            }).withFont(fonte);
            break;
        default:
            linhas.detail.field(r, campo).withFont(fonte);
        }
    }
    linhas.header.label(QRectF(525, 1, w - 525, 16), modelo2 ? "FUNÇÃO" : "CONDIÇÃO").withFont(negrito);
    linhas.detail.field(QRectF(525, 0, w - 525, 14), modelo2 ? "FUNCAO" : "NCAUSA").withFont(fonte);
}

Tffrtcac::Tffrtcac(const QList<CentroImpresso>& centros, bool quebrarporcargo)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    nomedorelatorio = "FUNCIONÁRIOS POR CARGO";
    caption = "  IMPRESSÃO DE CARGOS CLASSIFICADA POR CENTRO DE CUSTOS";
    const qreal w = page.contentWidth();
    // The count and the salaries' total of each position of each centre.
    QHash<QString, std::pair<int, Money>> totais;
    for (int c = 0; c < centros.size(); ++c) {
        const auto& l = *centros[c].funcionarios;
        for (int i = 0; i < l.rowCount(); ++i) {
            // The key joins the centre's index and the position, as "0/12", so a position present
            // in two centres has a total for each. The footer builds the same key from the row's
            // CENTRO, which must hold that index. A salary that does not parse adds nothing,
            // though the worker is counted.
            auto& t = totais[QString::number(c) + "/" + l.value(i, "CARCOD")];
            ++t.first;
            t.second += Money::parse(l.value(i, "FUNSAL")).value_or(Money());
        }
    }
    ReportLevel& linhas = niveldoscentros(*this, centros);
    const QFont titulo = reportFont("Arial", 12, true);
    ReportGroup& cargo = linhas.addGroup("CARCOD");
    if (quebrarporcargo) {
        // Every position on a page of its own, the centre's first under the centre's title.
        cargo.newPage = true;
        // The first row's header carries three lines, at 2, 22 and 40, and needs 58; the others
        // carry two, at 0 and 18, and need 36. The fields for both cases are all laid down, and
        // those of the other case give an empty text.
        cargo.header.heightFor = [](const ReportRow& r) { return r.index() == 0 ? 58.0 : 36.0; };
        cargo.header.computed(QRectF(0, 2, w, 18), [](const ReportRow& r) {
            return r.index() == 0 ? r.value("PCCNOM") : QString();
        }).withFont(titulo);
        cargo.header.computed(QRectF(0, 0, w, 16), [](const ReportRow& r) {
            return r.index() == 0 ? QString() : r.value("CARNOM");
        }).withFont(negrito);
        cargo.header.computed(QRectF(0, 22, w, 16), [](const ReportRow& r) {
            return r.index() == 0 ? r.value("CARNOM") : QString();
        }).withFont(negrito);
    } else {
        titulodocentro(*this);
        cargo.header.height = 36;
        cargo.header.field(QRectF(0, 0, w, 16), "CARNOM").withFont(negrito);
    }
    using C = ColunaDoRelatorio;
    const QList<ColunaDoRelatorio> colunas = {{"Funcionário", "FUNNOM", 0, 300},
                                              {"Condição", "NCAUSA", 305, 180},
                                              {"Salário", "FUNSAL", 490, 100, C::Valor},
                                              {"Admissão", "FUNADM", 600, 80, C::Data}};
    linhas.detail.height = 15;
    if (!quebrarporcargo) {
        colunasdorelatorio(cargo.header, linhas.detail, colunas, 18);
    } else {
        // The titles stand lower under the centre's title of the first position.
        ReportBand titulos;
        // titulos is a throwaway band: the call is needed for the detail's columns, while the
        // titles it puts there are dropped and laid again below at the two heights.
        colunasdorelatorio(titulos, linhas.detail, colunas, 18);
        for (const ColunaDoRelatorio& c : colunas) {
            const Qt::Alignment a = (c.tipo == C::Valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            const QString texto = c.titulo;
            cargo.header.computed(QRectF(c.x, 18, c.largura, 16), [texto](const ReportRow& r) {
                return r.index() == 0 ? QString() : texto;
            }).withFont(negrito).aligned(a);
            cargo.header.computed(QRectF(c.x, 40, c.largura, 16), [texto](const ReportRow& r) {
                return r.index() == 0 ? texto : QString();
            }).withFont(negrito).aligned(a);
        }
    }
    cargo.footer.height = 20;
    // Captures totais by value, since the footers are filled after the constructor's local is
    // gone. A key not found gives a count of 0 and a default Money.
    const auto total = [totais](const ReportRow& r) {
        return totais.value(r.value("CENTRO") + "/" + r.value("CARCOD"));
    };
    cargo.footer.computed(QRectF(0, 3, 200, 15), [total](const ReportRow& r) {
        return "QUANTIDADE: " + numerocomzeros(4, 0, total(r).first);
    }).withFont(negrito);
    cargo.footer.computed(QRectF(490, 3, 100, 15), [total](const ReportRow& r) {
        return totaldalista(total(r).second);
    }).withFont(negrito).aligned(direita);
}

Tfrelexp::Tfrelexp(QWidget* parent) : WorkerReportForm("frelexp", "  VENCIMENTO EXPERIÊNCIA", parent) {
    setGlobal(frelexp);
    QuadroDoRelatorio q;
    // The names given here are the keys by which barra.values() is read in the methods below;
    // renaming one means changing both.
    q.opcoes = {listOption("selecao", "Seleção", novetipos), dateOption("inicio", "Inicio"),
                dateOption("final", "Final"), listOption("nivel", "Nível", {}),
                listOption("opcaorelatorio", "Imprimir", {"Modelo 1", "Modelo 2"})};
    q.colunas = {{"FUNNOM", "Funcionário", 220}, {"FUNADM", "Admissão", 70}, {"TERMINO1", "Término 1", 70},
                 {"TERMINO2", "Término 2", 70},  {"NCAUSA", "Condição", 150}};
    q.primeirocampo = "selecao";
    montar(q);
    // Another company can't be chosen here: the command is hidden, disabled and left out of the
    // menu, and the rows are read for empresaatual.
    selecionarempresa->setVisible(false);
    selecionarempresa->setEnabled(false);
    montarmenuprincipal({imprimir, imprimirselecionado, localizar});
}
Tfrelexp::~Tfrelexp() = default;

void Tfrelexp::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    const QSignalBlocker b(&barra);
    barra.setValue("inicio", primeirodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    barra.setValue("final", ultimodiadomes(atual().competenciaatual).toString("dd/MM/yyyy"));
    ultimonivel(barra);
}

void Tfrelexp::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    const OptionValues v = barra.values();
    abrirfuncionariosdaexperiencia(linhas, atual().empresaatual, std::max(0, v.index("selecao")), v.date("inicio"),
                                   v.date("final"), pcccta);
}

std::unique_ptr<ReportLayout> Tfrelexp::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OptionValues v = barra.values();
    auto l = std::make_unique<Tffrtexpe>(centros, v.index("opcaorelatorio") == 1);
    l->nomedorelatorio = "VENCIMENTO DE EXPERIÊNCIA ENTRE " + v.date("inicio").toString("dd/MM/yyyy") + " E " +
                         v.date("final").toString("dd/MM/yyyy");
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

Tfrelcar::Tfrelcar(QWidget* parent)
    : WorkerReportForm("frelcar", "  IMPRESSÃO DE CARGOS CLASSIFICADA POR CENTRO DE CUSTOS", parent), cargos(dm->zco) {
    setGlobal(frelcar);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"CARNOM", "Cargos", 220}});
    RxDBGrid3->setDataset(&cargos);
    QuadroDoRelatorio q;
    q.opcoes = {monthOption("mesinformado", "Mês e Ano"), listOption("selecao", "Seleção", novetipos),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Opção",
                           {"ATIVOS", "EM DESLIGAMENTO", "ATIVOS/EM DESLIGAMENTO", "DESLIGADOS", "ADMITIDOS", "TODOS"}, 2),
                listOption("saltopagina", "Quebra de Página", {"NÃO QUEBRAR POR CARGO", "QUEBRAR POR CARGO"}, 1)};
    q.colunas = {{"FUNNOM", "Nome", 240}, {"FUNADM", "Admissão", 70}, {"FUNSAL", "Salário", 90}};
    q.mes = "mesinformado";
    q.primeirocampo = "mesinformado";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA";
    q.gradesdomeio = {{RxDBGrid3, &cargos, {"carnom", "carcbo"}}};
    q.imprimirfuncionario = true;
    // "IMPRIMIR CARGO SELECIONADO" keeps the rows of the position under the cursor.
    q.codigo = "carcod";
    montar(q);
    imprimirfuncionario->setText("IMPRIMIR CARGO SELECIONADO");
    // The positions' grid has the commands of the others.
    menususpenso(RxDBGrid3, popmenu);
    for (QAction* a : popmenu->actions())
        RxDBGrid3->addAction(a);
    montarmenuprincipal({imprimir, imprimirselecionado, imprimirfuncionario, selecionarempresa, localizar});
    connect(&cargos, &Dataset::currentRowChanged, this, &Tfrelcar::cargoMudou);
    closeOnDone(cargos);
}
Tfrelcar::~Tfrelcar() {
    // Disconnected first: closing cargos may signal a change of row, and cargoMudou would then run
    // while the form is being destroyed.
    disconnect(&cargos, nullptr, this, nullptr);
    fecharaosair(cargos);
}

void Tfrelcar::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    ultimonivel(barra);
}

OpcoesDosCargos Tfrelcar::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDosCargos o;
    o.tipo = std::max(0, v.index("selecao"));
    o.mes = mesdorelatorio;
    o.opcao = std::max(0, v.index("opcao"));
    return o;
}

void Tfrelcar::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    // A dataset other than funcionarios is one being filled for a print, and gets every position
    // of the centre at once.
    if (&linhas != &funcionarios) {
        abrirfuncionariosdocargo(linhas, atual().empresaatual, atual().empregadoratual, opcoes(), pcccta, 0);
        return;
    }
    // The centre became current: its positions, then the workers of the first.
    // The grid follows the positions; their first worker list is opened here, once.
    abrindocargos_ = true;
    // The flag must come down on failure too; left up, cargoMudou would ignore later moves in the
    // grid.
    try {
        abrircargosdocentro(cargos, atual().empresaatual, atual().empregadoratual, opcoes(), pcccta);
    } catch (...) {
        abrindocargos_ = false;
        throw;
    }
    abrindocargos_ = false;
    // A centre without positions closes the workers, or those of the previous centre would stay in
    // the grid.
    if (cargos.isEmpty()) {
        funcionarios.close();
        return;
    }
    abrirfuncionariosdocargo(funcionarios, atual().empresaatual, atual().empregadoratual, opcoes(), pcccta,
                             int(cargos.field("carcod").asInteger()));
}

void Tfrelcar::cargoMudou() {
    // Opening cargos changes its current row; without this the workers would be read here and
    // again by abrirfuncionarios.
    if (abrindocargos_) return;
    // Closed before the checks, so an early return or a failed read leaves no rows of another
    // position.
    funcionarios.close();
    if (!cargos.isOpen() || cargos.isEmpty() || !centro.isOpen() || centro.isEmpty()) return;
    const QString cta = centro.field("pcccta").asString();
    const int cargo = int(cargos.field("carcod").asInteger());
    if (!lernobanco(dm->zco, unidade(), this, [&] {
            abrirfuncionariosdocargo(funcionarios, atual().empresaatual, atual().empregadoratual, opcoes(), cta, cargo);
        }))
        funcionarios.close();
}

std::unique_ptr<ReportLayout> Tfrelcar::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    // The position is noted as the print is being prepared, for depoisdaimpressao to return to;
    // with no current position it stays invalid and nothing is restored.
    cargoantesdaimpressao_ = cargos.isOpen() && !cargos.isEmpty() ? cargos.field("carcod").value() : QVariant();
    auto l = std::make_unique<Tffrtcac>(centros, barra.values().index("saltopagina") == 1);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

void Tfrelcar::depoisdaimpressao() {
    // A move made by locate signals currentRowChanged, so the workers' list follows through
    // cargoMudou. The code is then cleared so that it serves one print.
    if (cargoantesdaimpressao_.isValid() && cargos.isOpen()) cargos.locate("carcod", {cargoantesdaimpressao_});
    cargoantesdaimpressao_ = QVariant();
}

/*
 * Runs the vacation workbench, a window of four linked grids: workers, their acquisition periods,
 * the enjoyments of a period and the calculated items of an enjoyment. A row change in one grid
 * reopens the dataset of the next, from funcionarioMudou through periodoMudou to gozoMudou, so the
 * lower grids follow the selection above them. The datasets belong to the shared data modules, and
 * the selected worker and period number are globals, so handlers copy the keys they need before
 * opening another form. Calculating, undoing and most printing commands end in reposicionar, which
 * reloads the grids and returns to the same rows. The establishment has to be loaded before the
 * workers, whose query is bound to its code.
 */
#include "calc/vacation/vacation_workbench.h"

#include "calc/monthly/calculation_control.h"
#include "calc/vacation/vacation_calculation.h"
#include "calc/vacation/vacation_calculation_form.h"
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/second_data_module.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/date_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "frame/users/authorization_boxes.h"
#include "registries/legaltables/monthly_indices_form.h"
#include "registries/workers/worker_form_hook.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

// Set just before fcalcfer is opened. It is 0 after escolherperiodo refuses a period, so a number
// above 0 means a choice was accepted, forced by recalcularClick or taken from the row being
// undone.
int numeroperiodo = 0;
// The funcod of the current worker, or 0 when the list is empty. funcionarioMudou sets it before
// periodoMudou and gozoMudou bind it in their queries.
int funcionarioferias = 0;
// Worked out by abrirempresa from the municipality of the establishment and handed to
// prepararimpressaodasferias at printing.
bool documentosservidor = false;
Tfselfer* fselfer = nullptr;
// Printing hooks: while one is unset, its command returns without reading anything for the report.
std::function<void(const ImpressaoDasFerias&, QWidget*)> Tfselfer::imprimirferias;
std::function<void(const ImpressaoDaPerda&, QWidget*)> Tfselfer::imprimirperda;

namespace {
const char* const unidade = "uselfer";
const char* const titulo = "Cálculo de Férias";
const QDate kVazia(1899, 12, 30);

// Selects by the condition held in FUN (95 or 99). The parameters :emp and :adm are bound in
// abrirfuncionarios, so a clause used there must contain both.
QString ondedesligados() {
    return "where f.funemp=:emp and f.ativo=1 and f.funadm is not null and f.funadm<=:adm and f.funtfu in "
           "(0, 2, 7, 8) "
           "and (f.funcon=95 or f.funcon=99) order by f.funnom ";
}
// Two groups joined by "or": workers admitted up to :adm, and workers with no admission date at
// all. The second group is not tested for ativo, funtfu or funcon, only for funcat and funafp. The
// parentheses around each group keep the establishment test inside both.
QString ondeativos() {
    return "where (f.funemp=:emp and f.ativo=1 and f.funadm is not null and f.funadm<=:adm and f.funtfu in "
           "(0, 2, 7, "
           "8) and (f.funcon<>8 and f.funcon<=89) and f.funcat<>17  and f.funafp=1) or (f.funemp=:emp and "
           "f.funadm is "
           "null and f.funcat<>17 and f.funafp=1) order by f.funnom ";
}
// The workers of one cost centre: those whose account (functa) starts with the centre's (:pcc).
QString ondecentro(bool desligados, int tipodecalculo) {
    // The dismissed flag still counts here, because centroClick leaves it as it is: choosing a
    // centre while the dismissed are shown narrows that list.
    if (desligados)
        return "where f.funemp=:emp and f.ativo=1 and f.funadm is not null and f.funadm<=:adm "
               "and f.funtfu in (0, 2, 7, 8) and (f.funcon=95 or f.funcon=99) "
               "and f.functa starting with :pcc order by f.funnom ";
    // Category 17 is left out only for calculation types above 2: type 2 lists those workers, type
    // 3 does not.
    return QString("where f.funemp=:emp and f.ativo=1 and f.funadm is not null and f.funadm<=:adm "
                   "and f.funcon<>8 and f.funcon<=89 and f.functa starting with :pcc ") +
           (tipodecalculo > 2 ? "and f.funcat<>17 " : "") + "and f.funafp=1 order by f.funnom ";
}
} // namespace

// The column list for abrirfuncionarios, which must join FUN as f and dme as d. The funcon read by
// the grid colours and by escolherperiodo is that of the month's row in dme, while the where
// clauses filter on the one in FUN; the left join leaves the d columns null for a worker with no
// row in that month.
QString camposfuncionarioferias() {
    return "select f.funemp, f.funcod, f.funnom, f.funsfe, f.funpcc, f.functp, f.funser, f.funufc, f.funcpm, "
           "f.funcat, "
           "f.funadm, f.funftr, f.functa, f.funtfu, f.fundfe, f.funpag, f.funsal, f.ncausa, f.funcao, "
           "f.funsin, "
           "f.funmat, f.funtur, f.funcbo, f.funciv, f.funesc, f.funccc, f.funbco, f.funcco, f.funcef, "
           "f.funniv, "
           "f.funtab, f.nnivel, f.nfaixa, f.nbanco, f.funnbc, f.funapo, f.funcom, f.funvco, f.tomtip, "
           "f.resafa, "
           "f.funsat, f.funpin, f.funmob, f.funcar, f.funafp, f.funvem, f.funcag, f.funper, f.funvat, "
           "f.funpen, "
           "f.funpva, f.funanu, f.funbie, f.funtri, f.funqui, f.fundms, f.rescau, f.resfpd, f.funtcp, "
           "f.funsex, "
           "f.funbpe, f.funape, f.funcpf, f.resmrc, f.funmac, f.funrpp, f.resrma, d.funmat, d.funcon, "
           "d.funpcc, "
           "(select numero from sp_mascaras (4, f.funpis)) as funpis, d.centro as centro, d.sinsmc, "
           "d.sinsmc2, d.sinsmc3, d.sinsmc4, d.funnps, d.resrcc, d.funcao, "
           "d.dmehpd, d.funrfe ";
}

// Decides whether the requested enjoyment period may be calculated. The tests run from the
// cheapest to those needing a query, and the first refusal returns with its message. The caller
// reads periodo 0 as refused and shows mensagem.
EscolhaDoPeriodo escolherperiodo(int empresa, int funcionario, bool temfuncionario, int condicao,
                                 bool temperiodo, const QDate& ipa, int situacao, int periodo,
                                 const QDate& competencia) {
    EscolhaDoPeriodo r;
    const QString semperiodo = "Não Detectado Período, Saldo Pendente ou Período Anterior Não Calculado";
    // Conditions above 82 are refused, the same limit that paints the worker red in grid0: 82 goes
    // on to the next tests, 95 stops here.
    if (!temfuncionario || condicao > 82 || !temperiodo) {
        r.mensagem = "A Condição Não Permite o Acesso ao Cálculo de Férias";
        return r;
    }
    // Status 9 is the one the grid shows as PERDIDA: a lost acquisition period has nothing left to
    // enjoy.
    if (situacao == 9) {
        r.mensagem = semperiodo;
        return r;
    }
    Dataset q(dm->zco);
    // Finds the highest enjoyment period already stored for this acquisition period; the two
    // sequence tests below compare the request with it.
    q.setSql(
        "select first 1 ferper as periodo from fergozo where feremp=:emp and fercod=:cod and feripa=:ipa and "
        "ferper>0 order by ferper desc");
    q.setParam("emp", empresa);
    q.setParam("cod", funcionario);
    q.setParam("ipa", ipa);
    q.open();
    if (q.isEmpty() && periodo > 1) {
        r.mensagem = "Prezado, Inicie os Cálculos \"SEMPRE\" Pelo Período 1 OK!!!";
        return r;
    }
    // Allows at most one step beyond the highest stored period. With period 1 stored, a request
    // for 1 or 2 passes and 3 is refused, so a period already stored can still be asked for again.
    if (!q.isEmpty() && periodo > q.field("periodo").asInteger() + 1) {
        r.mensagem = "Prezado, Cálcule \"SEMPRE\" em Sequencia OK!!!";
        return r;
    }
    q.close();
    q.clearParams();
    // An older acquisition period still pending (fersta 0) blocks this one, so the balances are
    // used up from the oldest on. With 2016 pending, a request for 2017 ends here.
    q.setSql(
        "select feremp from fer where feremp=:feremp and fercod=:fercod and feripa<:feripa and fersta=0");
    q.setParam("feremp", empresa);
    q.setParam("fercod", funcionario);
    q.setParam("feripa", ipa);
    q.open();
    if (!q.isEmpty()) {
        r.mensagem = semperiodo;
        return r;
    }
    // The first enjoyment of a pending acquisition period needs no further test. The other cases
    // must pass one of the two queries below.
    bool abre = situacao == 0 && periodo == 1;
    if (!abre) {
        q.close();
        q.clearParams();
        // Reopens an enjoyment already stored for this period if its month cfrmac is the current
        // one or later. In March 2018, one stored for April opens again and one stored for
        // February does not.
        q.setSql("select ferper from fergozo where feremp=:feremp and fercod=:fercod and feripa=:feripa and "
                 "ferper=:ferper and cfrmac>=:cfrmac");
        q.setParam("feremp", empresa);
        q.setParam("fercod", funcionario);
        q.setParam("feripa", ipa);
        q.setParam("ferper", periodo);
        q.setParam("cfrmac", competencia);
        q.open();
        abre = !q.isEmpty();
    }
    // The last way in is an unused balance. A period with status 1 (GOZADA) is kept out of it and
    // can only be reopened by the month test above.
    if (!abre && situacao != 1) {
        q.close();
        q.clearParams();
        // The sum of ferdgo over the stored enjoyments must stay below 30: after 20 days another
        // period opens, after 30 it does not. The coalesce turns the null sum of an acquisition
        // period without enjoyments into 0 days.
        q.setSql("select coalesce (sum (ferdgo), 0) as dias from fergozo where feremp=:feremp and "
                 "fercod=:fercod and "
                 "feripa=:feripa");
        q.setParam("feremp", empresa);
        q.setParam("fercod", funcionario);
        q.setParam("feripa", ipa);
        q.open();
        abre = q.field("dias").asMoney() < Money::fromInt(30);
    }
    if (abre)
        r.periodo = periodo;
    else
        r.mensagem = semperiodo;
    return r;
}

Tfselfer::Tfselfer(QWidget* parent)
    : ModalForm("fselfer", "   CÁLCULO DE FÉRIAS NORMAIS   (INDIVIDUAL)", parent) {
    setGlobal(fselfer);
    auto grade = [this](const char* nome, const QList<GridColumn>& colunas) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        return g;
    };
    grid0 = grade("grid0", {{"FUNNOM", "Trabalhadores", 280}});
    grid1 = grade("grid1", {{"FERIPA", "Inicio Aquisitivo", 100},
                            {"FERFPA", "Final Aquisitivo", 100},
                            {"FERDGO", "Gozo", 50},
                            {"SITUACAO", "Status", 80}});
    grid2 =
        grade("grid2",
              {{"FERPER", "Per.", 40}, {"FERIGO", "Inicio de Gozo", 100}, {"FERFGO", "Final de Gozo", 100}});
    grid3 = grade("grid3", {{"CALPRO", "Cód", 45},
                            {"CALNOM", "Descrição", 220},
                            {"CALREF", "Ref.", 70},
                            {"CALVAL", "Valor", 100}});
    // The same limit as in escolherperiodo, so the red rows are the workers it refuses for their
    // condition. The column is looked up by name at each painting; without it the rows keep the
    // normal colour.
    grid0->setItemDelegate(
        new RowStyleDelegate(grid0, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
            const int c = q.columnIndex("funcon");
            if (c >= 0 && Field(&q, c, linha).asInteger() > 82) o.palette.setColor(QPalette::Text, Qt::red);
        }));
    // Red marks any status above 0, such as enjoyed (1) or lost (9); pending periods keep the
    // normal colour.
    grid1->setItemDelegate(
        new RowStyleDelegate(grid1, [](const Dataset& q, int linha, QStyleOptionViewItem& o) {
            const int c = q.columnIndex("fersta");
            if (c >= 0 && Field(&q, c, linha).asInteger() > 0) o.palette.setColor(QPalette::Text, Qt::red);
        }));
    dm2->calculos.setDisplayFormat("calval", ",0.00");

    QMenu* m0 = menudagrade(grid0);
    novo(grid0, m0, "cadastro", "CADASTRO DO TRABALHADOR", Qt::CTRL | Qt::Key_D);
    novo(grid0, m0, "centro", "SELECIONAR CENTRO DE CUSTOS", Qt::Key_F6);
    novo(grid0, m0, "cecasa", "C. DE CUSTOS - CARGO - SALÁRIO", Qt::CTRL | Qt::Key_E);
    novo(grid0, m0, "desligados", "M&OSTRAR TRABALHADORES DESLIGADOS               ", Qt::CTRL | Qt::Key_F2);
    novo(grid0, m0, "tabelairf", "TABELA DE IMPOSTO DE RENDA - INSS", Qt::CTRL | Qt::Key_B);
    novo(grid0, m0, "outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    novo(grid0, m0, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    QMenu* m1 = menudagrade(grid1);
    novo(grid1, m1, "periodo1", "CALCULAR O 1º  PERÍODO DAS FÉRIAS SELECIONADA                  ",
         Qt::Key_F2);
    novo(grid1, m1, "periodo2", "CALCULAR O 2º  PERÍODO DAS FÉRIAS SELECIONADA", Qt::Key_F3);
    novo(grid1, m1, "periodo3", "CALCULAR O 3º  PERÍODO DAS FERIAS SELECIONADA", Qt::Key_F4);
    novo(grid1, m1, "faltas1", "IMPRIMIR AS FALTAS DO PERÍODO", Qt::CTRL | Qt::Key_G);
    novo(grid1, m1, "perda", "IMPRIMIR COMUNICAÇÃO DE PERDA DAS FÉRIAS", Qt::CTRL | Qt::Key_H);
    // Both lower grids offer the same four commands. The grid's name is appended to keep the keys
    // in comandos_ apart, as in "descalculargrid2" and "descalculargrid3", while both actions lead
    // to the same handler.
    for (DataGrid* g : {grid2, grid3}) {
        QMenu* m = menudagrade(g);
        const QString s = g->objectName();
        novo(g, m, "descalcular" + s, "DESCALCULAR O PERÍODO", Qt::Key_Delete);
        novo(g, m, "imprimir" + s, "IMPRIMIR O RECIBO E AVISO DE FÉRIAS                 ", Qt::Key_F10);
        novo(g, m, "medias" + s, "IMPRIMIR AS MÉDIAS DO PERIODO ", Qt::CTRL | Qt::Key_M);
        novo(g, m, "faltas" + s, "IMPRIMIR AS FALTAS DO PERÍODO", Qt::CTRL | Qt::Key_G);
        connect(comando("descalcular" + s), &QAction::triggered, this, &Tfselfer::descalcularClick);
        connect(comando("imprimir" + s), &QAction::triggered, this, &Tfselfer::imprimirferiasClick);
        connect(comando("medias" + s), &QAction::triggered, this, &Tfselfer::imprimirmediasClick);
        connect(comando("faltas" + s), &QAction::triggered, this, &Tfselfer::imprimirfaltasClick);
    }
    connect(comando("centro"), &QAction::triggered, this, &Tfselfer::centroClick);
    connect(comando("tabelairf"), &QAction::triggered, this, &Tfselfer::tabelairfClick);
    // The cost-centre, position and salary control, for workers of kinds 0, 7 and 8 only.
    comando("cecasa")->setEnabled(moduloRegistrado("controlececasa"));
    connect(comando("cecasa"), &QAction::triggered, this, [] {
        if (abrircontrolececasa(dm2->funcionarios)) dm2->funcionarios.refresh();
    });
    connect(comando("cadastro"), &QAction::triggered, this, &Tfselfer::cadastroClick);
    connect(comando("localizar"), &QAction::triggered, this, &Tfselfer::localizarClick);
    // The number n is captured by value, so each action keeps its own period after the loop has
    // ended.
    for (int n = 1; n <= 3; ++n)
        connect(comando(QString("periodo%1").arg(n)), &QAction::triggered, this,
                [this, n] { calcularoperiodoClick(n); });
    connect(comando("faltas1"), &QAction::triggered, this, &Tfselfer::imprimirfaltasClick);
    connect(comando("perda"), &QAction::triggered, this, &Tfselfer::imprimirperdaClick);
    connect(comando("outraempresa"), &QAction::triggered, this, &Tfselfer::outraempresaClick);
    connect(comando("desligados"), &QAction::triggered, this, &Tfselfer::desligadosClick);
    // Ctrl+F10 anywhere: the first period again, behind the authorisation code.
    auto* recalcular = new QAction(this);
    recalcular->setObjectName("recalcular");
    recalcular->setShortcut(Qt::CTRL | Qt::Key_F10);
    recalcular->setShortcutContext(Qt::WindowShortcut);
    addAction(recalcular);
    // This action has no menu entry and does not pass through novo, so it is entered in comandos_
    // by hand.
    comandos_.insert("recalcular", recalcular);
    connect(recalcular, &QAction::triggered, this, &Tfselfer::recalcularClick);

    auto* grades = new QHBoxLayout;
    auto* direita = new QVBoxLayout;
    direita->addWidget(grid1, 1);
    direita->addWidget(grid2, 1);
    direita->addWidget(grid3, 2);
    grades->addWidget(grid0, 1);
    grades->addLayout(direita, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grades);
    // Esc goes back one grid at a time, from grid3 to grid0, and closes the window only from grid0
    // or when none of the grids has the focus.
    setEsc([this] {
        if (grid3->hasFocus())
            grid2->setFocus();
        else if (grid2->hasFocus())
            grid1->setFocus();
        else if (grid1->hasFocus())
            grid0->setFocus();
        else
            reject();
    });

    // The three connections form the chain from worker to period to enjoyment. They are made to
    // datasets that outlive this window, which is why the destructor removes them.
    connect(&dm2->funcionarios, &Dataset::currentRowChanged, this, &Tfselfer::funcionarioMudou);
    connect(&dm2->cferias, &Dataset::currentRowChanged, this, &Tfselfer::periodoMudou);
    connect(&dm2->fergozo, &Dataset::currentRowChanged, this, &Tfselfer::gozoMudou);
    grid0->setDataset(&dm2->funcionarios);
    grid1->setDataset(&dm2->cferias);
    grid2->setDataset(&dm2->fergozo);
    grid3->setDataset(&dm2->calculos);
    // These datasets are shared through the data modules, so leaving the window has to release
    // them. dm2->medias and dm2->faltas are not in the list, because the print handlers close them
    // after printing.
    for (Dataset* d :
         {&dm->empresas, &dm->inss, &dm->irf, &dm->indices, &dm->sequencia, &dm->anuenios, &dm->bienios,
          &dm->trienios, &dm->quinquenios, &dm->contratos, &dm2->funcionarios, &dm2->dados, &dm2->cferias,
          &dm2->afastamentos, &dm2->pensao, &dm2->fergozo, &dm2->calculos})
        closeOnDone(*d);
    resize(1000, 620);
}

// Cuts the row-change signals before the members of this class are destroyed. QObject would drop
// the connections only in its own destructor, which runs later, and a signal in between would
// reach a half-destroyed window.
Tfselfer::~Tfselfer() {
    for (Dataset* d : {&dm2->funcionarios, &dm2->cferias, &dm2->fergozo})
        disconnect(d, nullptr, this, nullptr);
}

// Registers the action under its name in comandos_, where the constructor later finds it to
// connect its handler. The names must therefore be unique across all the grids.
QAction* Tfselfer::novo(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho) {
    QAction* a = comandodagrade(grade, menu, nome, legenda, atalho);
    comandos_.insert(nome, a);
    return a;
}

// Opens the data in order of dependence: the tables of the month, the establishment if it is not
// open yet, then its workers. A database error at any step is shown and leaves the window open
// with what was loaded so far.
void Tfselfer::primeiraExibicao() {
    const ValoresAtuais& v = atual();
    setWindowTitle("   CÁLCULO DE FÉRIAS");
    mostradesligados_ = false;
    try {
        struct Tabela {
            Dataset& consulta;
            const char* sql;
        };
        // These three tables depend only on the competence month, so assumirempresa does not read
        // them again when the establishment changes.
        for (const Tabela& t :
             {Tabela{dm->inss, "select * from ins where insmac=:mac order by insmac, insfxa"},
              Tabela{dm->irf, "select * from irf where irfmac=:mac order by irfmac, irffxa"},
              Tabela{dm->indices, "select * from ime where indmac=:mac"}}) {
            t.consulta.close();
            t.consulta.setSql(t.sql);
            t.consulta.setParam("mac", v.competenciaatual);
            t.consulta.open();
        }
        if (!dm->empresas.isOpen() && !abrirempresa()) return;
        abrirfuncionarios();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    grid0->setFocus();
}

// Loads the row of the current establishment and what hangs on it. It returns true even when no
// row was found: a failed query leaves as a DatabaseError, and assumirempresa tests for the empty
// row itself.
bool Tfselfer::abrirempresa() {
    const int empresa = atual().empresaatual;
    Dataset& e = dm->empresas;
    e.close();
    e.clearParams();
    e.setSql(
        "select e.empreg, e.empcod, e.empnom, e.empadq, e.emparm, e.emparh, e.empaad, e.empsim, e.empalm, "
        "e.empcrf, e.empdal, e.empceb, e.empccb, e.empdcb, e.empcam, e.empccm, e.empdcm, e.empvam, e.empsvg, "
        "e.empcid, e.empras, e.empcdf, e.empcpm, e.empmun, e.emptip, e.empcgm, e.empeco, e.emprsp, e.empbcs, "
        "e.empvtr, e.empdpc, e.empprp, e.empsrp, e.empcgc, e.ftafer, e.emprir from emp e where "
        "e.empcod=:cod ");
    e.setParam("cod", empresa);
    e.open();
    // The employer's code comes from the row just opened, so this must follow e.open(). The scm
    // table is keyed by employer, the four tables below by establishment.
    const int empregador = int(e.field("empreg").asInteger());
    Dataset& s = dm->sequencia;
    s.close();
    s.clearParams();
    s.setSql("select * from scm where empreg=:emp order by scmseq");
    s.setParam("emp", empregador);
    s.open();
    struct Tabela {
        Dataset& d;
        const char* sql;
    };
    for (const Tabela& t :
         {Tabela{dm->anuenios, "select * from anu where anuemp=:emp order by anuemp, anufai"},
          Tabela{dm->bienios, "select * from bie where bieemp=:emp order by bieemp, biefai"},
          Tabela{dm->trienios, "select * from tri where triemp=:emp order by triemp, trifai"},
          Tabela{dm->quinquenios, "select * from qui where quiemp=:emp order by quiemp, quifai"}}) {
        t.d.close();
        t.d.clearParams();
        t.d.setSql(t.sql);
        t.d.setParam("emp", empresa);
        t.d.open();
    }
    // Read again at each load, because whether the reference applies depends on the municipality
    // (empmun) of this establishment.
    referenciadoservidor = lerreferenciadoservidor(caminhoIni(programFolder()));
    documentosservidor = referenciadoservidor.valepara(e.field("empmun").asString());
    return true;
}

// Reopens the worker list for the current establishment, month and filter. Database errors are
// left to the caller, and each caller in this window shows them.
void Tfselfer::abrirfuncionarios() {
    const QDate mac = atual().competenciaatual;
    Dataset& f = dm2->funcionarios;
    f.close();
    f.clearParams();
    // A chosen cost centre comes first and receives the dismissed flag as an argument; without a
    // centre the flag alone picks the clause. The join to dme is a left join so that a worker
    // without a row for the month is still listed.
    f.setSql(camposfuncionarioferias() +
             "from FUN f left join dme d on (d.dmeemp=f.funemp and d.dmecod=f.funcod and d.dmemac=:mac) " +
             (!contacentro_.isEmpty() ? ondecentro(mostradesligados_, atual().tipodecalculo)
              : mostradesligados_     ? ondedesligados()
                                      : ondeativos()));
    // Bound only with a centre, since :pcc appears in no other clause.
    if (!contacentro_.isEmpty()) f.setParam("pcc", contacentro_);
    f.setParam("emp", atual().empresaatual);
    // The last day of the month lets in workers admitted during it: for March 2018 an admission on
    // 31/03/2018 is listed, one on 01/04/2018 is not.
    f.setParam("adm", ultimodiadomes(mac));
    f.setParam("mac", mac);
    f.open();
    // Called directly so that the lower grids are also reloaded, or emptied, when the new list has
    // no workers.
    funcionarioMudou();
}

// Reloads everything that depends on the worker: acquisition periods, leaves, contracts and
// pensions, and then the enjoyments through periodoMudou. With an empty list the queries still
// run, with code 0, so no rows of the previous worker stay in view.
void Tfselfer::funcionarioMudou() {
    Dataset& f = dm2->funcionarios;
    const bool tem = f.isOpen() && !f.isEmpty();
    const int cod = tem ? int(f.field("funcod").asInteger()) : 0;
    funcionarioferias = cod;
    if (tem) tipotrabalhadorselecionado = int(f.field("funtfu").asInteger());
    try {
        Dataset& c = dm2->cferias;
        c.close();
        c.clearParams();
        // Newest acquisition period first. The subquery takes the dff row with the highest dffseq,
        // so several dff entries for one period do not repeat it in the grid, and the left join
        // keeps periods that have none. A status other than 0, 1 or 9 reads PENDENTE.
        c.setSql(
            "select feremp, fercod, f.feripa, f.ferfpa, ferdfa, ferdgo, fersta, ferhfa, d.feriam, d.ferida, "
            "d.fercnp, case when fersta=0 then 'PENDENTE' when fersta=1 then 'GOZADA' when fersta=9 then "
            "'PERDIDA' else 'PENDENTE' end as situacao from fer f left join dff d on (d.dffemp=f.feremp and "
            "d.dffcod=f.fercod and d.feripa=f.feripa and d.dffseq=(select max (dffseq) from dff a where "
            "a.dffcod=f.fercod and a.feripa=f.feripa)) where feremp=:emp and fercod=:cod order by f.feripa "
            "desc");
        c.setParam("emp", atual().empresaatual);
        c.setParam("cod", cod);
        c.open();
        Dataset& a = dm2->afastamentos;
        a.close();
        a.clearParams();
        // Only the two most recent active leaves are read, by descending start in funafa.
        a.setSql(
            "select first 2 f.*, case funcau when 0 then 'ATIVO' when 1 then 'AFASTADO (DIREITOS INTEGRAIS)' "
            "when "
            "2 then 'AFASTADO (ACIDENTE DE TRABALHO)' when 3 then 'AFASTADO (SERVIÇO MILITAR)' when 4 then "
            "'AFASTADA (AUXILIO MATERNIDADE)' when 5 then 'AFASTADO (AUXILIO DOENÇA)' when 6 then 'AFASTADO "
            "(SEM DIREITOS)' else '' end as funcau from faf f where funemp=:emp and funcod=:cod and ativo=1 "
            "order by funafa desc");
        a.setParam("emp", atual().empresaatual);
        a.setParam("cod", cod);
        a.open();
        Dataset& k = dm->contratos;
        k.close();
        k.clearParams();
        k.setSql("select * from cdp where cdpemp=:emp and cdpcod=:cod");
        k.setParam("emp", atual().empresaatual);
        k.setParam("cod", cod);
        k.open();
        Dataset& p = dm2->pensao;
        p.close();
        p.clearParams();
        p.setSql("select * from dpa where dpaemp=:emp and dpacod=:cod and (dpaseq=5010 or dpaseq=5044 or "
                 "dpaseq=5045 "
                 "or dpaseq=5046)");
        p.setParam("emp", atual().empresaatual);
        p.setParam("cod", cod);
        p.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    if (tem) {
        const int tipo = int(f.field("funtfu").asInteger());
        comando("cecasa")->setVisible(tipo == 0 || tipo == 7 || tipo == 8);
        // The registry command is offered only when the worker's funmac is not the current
        // competence month. cadastroClick makes the same comparison to set cadastromensal.
        const bool outromes = f.field("funmac").asDate() != atual().competenciaatual;
        comando("cadastro")->setVisible(outromes);
        comando("cadastro")->setEnabled(outromes);
    }
    // Outside the try block, so the enjoyments and items are reloaded even if one of the reads
    // above failed.
    periodoMudou();
}

// Reloads the enjoyments of the selected acquisition period. It relies on funcionarioferias, which
// funcionarioMudou must have set for the current worker.
void Tfselfer::periodoMudou() {
    Dataset& c = dm2->cferias;
    Dataset& g = dm2->fergozo;
    try {
        g.close();
        g.clearParams();
        g.setSql("select * from fergozo where feremp=:feremp and fercod=:fercod and feripa=:feripa order by "
                 "feripa, ferper");
        g.setParam("feremp", atual().empresaatual);
        g.setParam("fercod", funcionarioferias);
        // Without an acquisition period an empty date is bound, so the enjoyments of an earlier
        // selection do not stay in grid2.
        g.setParam("feripa", c.isOpen() && !c.isEmpty() ? c.field("feripa").asDate() : QDate());
        g.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    gozoMudou();
}

// Reloads the items of the selected enjoyment. The rows of cal are matched by month, enjoyment
// period and acquisition start together, with calesp 3, the kind the vacation calculation writes.
void Tfselfer::gozoMudou() {
    Dataset& g = dm2->fergozo;
    Dataset& k = dm2->calculos;
    const bool tem = g.isOpen() && !g.isEmpty();
    try {
        k.close();
        k.clearParams();
        k.setSql("select * from cal where calemp=:emp and calcod=:cod and calmac=:mac and calpro<=9999 and "
                 "calesp=3 "
                 "and ferper=:per and feripa=:ipa order by calpro");
        k.setParam("emp", atual().empresaatual);
        k.setParam("cod", funcionarioferias);
        // The month is the one stored with the enjoyment, not the current one: an enjoyment
        // calculated for February still lists its February items when viewed in March.
        k.setParam("mac", tem ? g.field("cfrmac").asDate() : QDate());
        k.setParam("per", tem ? int(g.field("ferper").asInteger()) : 0);
        k.setParam("ipa", tem ? g.field("feripa").asDate() : QDate());
        k.open();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Reloads the workers and goes back to the given worker, acquisition period and, if periodo is
// above 0, enjoyment. The order matters: funcionarioMudou opens the periods searched next, and
// periodoMudou opens the enjoyments searched last. Callers pass copies of the keys, because the
// reload replaces the rows they came from.
void Tfselfer::reposicionar(int funcionario, const QDate& ipa, int periodo) {
    try {
        Dataset& f = dm2->funcionarios;
        if (f.isOpen()) {
            f.refresh();
            f.locate("funcod", {funcionario});
        }
        funcionarioMudou();
        // The direct call reloads the enjoyments without depending on locate to move the row,
        // since the period sought may already be the current one.
        if (dm2->cferias.locate("feripa", {ipa})) periodoMudou();
        if (periodo > 0 && dm2->fergozo.locate("feripa;ferper", {ipa, periodo})) gozoMudou();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Asks escolherperiodo first and opens the calculation only for an accepted period. With no worker
// or acquisition period selected it passes 0 and empty dates, which are refused before any query
// uses them.
void Tfselfer::calcularoperiodoClick(int periodo) {
    // Cleared first, so that a refusal or a database error does not leave the number of an earlier
    // calculation behind.
    numeroperiodo = 0;
    Dataset& f = dm2->funcionarios;
    Dataset& c = dm2->cferias;
    const bool temfuncionario = f.isOpen() && !f.isEmpty();
    const bool temperiodo = c.isOpen() && !c.isEmpty();
    EscolhaDoPeriodo e;
    try {
        e = escolherperiodo(atual().empresaatual, funcionarioferias, temfuncionario,
                            temfuncionario ? int(f.field("funcon").asInteger()) : 0, temperiodo,
                            temperiodo ? c.field("feripa").asDate() : QDate(),
                            temperiodo ? int(c.field("fersta").asInteger()) : 0, periodo,
                            atual().competenciaatual);
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), unidade, this);
        return;
    }
    if (e.periodo == 0) {
        mensagem(titulo, e.mensagem);
        return;
    }
    numeroperiodo = e.periodo;
    // Copied before the form opens: reposicionar reopens the datasets, and funcionarioferias
    // changes with the current row while it does.
    const int cod = funcionarioferias;
    const QDate ipa = c.field("feripa").asDate();
    atual().codigoselecionado = cod;
    abrirmodulo(fcalcfer, this);
    reposicionar(cod, ipa, e.periodo);
}

// Goes straight to period 1 without escolherperiodo, so the tests of condition, sequence and
// balance do not apply; the authorisation stands in their place. It is asked for only once a
// worker and an acquisition period are selected.
void Tfselfer::recalcularClick() {
    Dataset& f = dm2->funcionarios;
    Dataset& c = dm2->cferias;
    if (!f.isOpen() || f.isEmpty() || !c.isOpen() || c.isEmpty()) return;
    if (!autorizacaoliberada(GrupoAutorizacao::Calculos)) return;
    numeroperiodo = 1;
    const int cod = funcionarioferias;
    const QDate ipa = c.field("feripa").asDate();
    atual().codigoselecionado = cod;
    abrirmodulo(fcalcfer, this);
    reposicionar(cod, ipa, 1);
}

void Tfselfer::descalcularClick() {
    Dataset& g = dm2->fergozo;
    if (!g.isOpen() || g.isEmpty()) {
        mensagem(titulo, "Não Detectado Cálculo de Férias Para Exclusão");
        return;
    }
    // The keys are read before the undo, since the row they come from may be gone afterwards. For
    // the same reason reposicionar is called below without a period and returns only to the
    // acquisition period.
    numeroperiodo = int(g.field("ferper").asInteger());
    const QDate ipa = g.field("feripa").asDate();
    descalcularogozo(numeroperiodo, ipa, this);
    reposicionar(funcionarioferias, ipa);
}

void Tfselfer::imprimirferiasClick() {
    Dataset& g = dm2->fergozo;
    if (!g.isOpen() || g.isEmpty() || !imprimirferias) return;
    const int cod = funcionarioferias;
    const QDate ipa = g.field("feripa").asDate();
    // Local datasets whose addresses travel in the ImpressaoDasFerias, so they must live until
    // imprimirferias returns. The averages use the shared dm2->medias instead, which has to be
    // closed by hand.
    Dataset linhas(dm->zco), itens(dm->zco), abono(dm->zco);
    ImpressaoDasFerias impressao;
    try {
        if (!prepararimpressaodasferias(impressao, linhas, itens, abono, documentosservidor)) return;
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    imprimirferias(impressao, this);
    dm2->medias.close();
    reposicionar(cod, ipa);
    grid3->setFocus();
}

void Tfselfer::imprimirmediasClick() {
    Dataset& g = dm2->fergozo;
    Dataset& k = dm2->calculos;
    if (!g.isOpen() || g.isEmpty() || !k.isOpen() || k.isEmpty() || !Tfcalcfer::imprimirmedias) return;
    const QDate ipa = g.field("feripa").asDate();
    try {
        // The end of the acquisition period comes from the current row of cferias, which is the
        // parent of this enjoyment because periodoMudou opened fergozo by its feripa. The last two
        // arguments tell whether ferdte and ferabo are above 0.
        abrirmediasdogozo(dm2->medias, atual().empresaatual, funcionarioferias, g.field("ferigo").asDate(),
                          ipa, dm2->cferias.field("ferfpa").asDate(), g.field("ferdte").asInteger() > 0,
                          g.field("ferabo").asMoney() > Money());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    Tfcalcfer::imprimirmedias(this);
    dm2->medias.close();
    reposicionar(funcionarioferias, ipa);
    grid0->setFocus();
}

// Works from the acquisition period alone, so the three menus that offer it share this handler and
// it also prints for a period without enjoyments.
void Tfselfer::imprimirfaltasClick() {
    Dataset& c = dm2->cferias;
    if (!c.isOpen() || c.isEmpty() || !Tfcalcfer::imprimirfaltas) return;
    const QDate ipa = c.field("feripa").asDate();
    try {
        abrirfaltas(dm2->faltas, atual().empresaatual, funcionarioferias, ipa, c.field("ferfpa").asDate());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    Tfcalcfer::imprimirfaltas(mesdacompetencia(atual().competenciaatual), this);
    dm2->faltas.close();
    reposicionar(funcionarioferias, ipa);
}

void Tfselfer::imprimirperdaClick() {
    Dataset& c = dm2->cferias;
    // Status 0 (pending) and 1 (enjoyed) are refused; a lost period, with status 9, goes on.
    if (!c.isOpen() || c.isEmpty() || c.field("fersta").asInteger() <= 1) {
        mensagem(titulo, "Período de Férias Incondizente Com Férias Perdidas");
        return;
    }
    // Today's date is only the suggestion in the input box; leaving the box without confirming
    // ends the command without a message.
    QString texto = QDate::currentDate().toString("dd/MM/yyyy");
    if (!entradadetexto("Perda de Férias", "Informe a Data Para o Aviso de Perda", texto)) return;
    // The text must be a real date in this format: "31/02/2018" gives an invalid date and is
    // refused below.
    const QDate dia = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    if (!dia.isValid()) {
        mensagem(titulo, "Erro na Informação da Data Para o Aviso");
        return;
    }
    if (!imprimirperda) return;
    const QDate ipa = c.field("feripa").asDate();
    try {
        abrirfaltas(dm2->faltas, atual().empresaatual, funcionarioferias, ipa, c.field("ferfpa").asDate());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    imprimirperda(prepararimpressaodaperda(dia), this);
    dm2->faltas.close();
    reposicionar(funcionarioferias, ipa);
}

// Borrows dm->empresas for the establishment list, with only a few columns, and reads the choice
// from its current row. It is closed again before assumirempresa, which reopens it with the full
// columns of the chosen establishment.
void Tfselfer::outraempresaClick() {
    Dataset& e = dm->empresas;
    int escolhida = 0;
    try {
        e.close();
        e.clearParams();
        e.setSql("select e.empreg, e.empcod, e.empnom, e.empcgc, e.empcgm from emp e where e.empreg>0 and "
                 "e.ativo=1 "
                 "order by e.empnom ");
        e.open();
        abrirmodulo(fempcalc, this);
        // An empty list gives 0, which makes assumirempresa reload the current establishment.
        escolhida = e.isEmpty() ? 0 : int(e.field("empcod").asInteger());
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), unidade, this);
        return;
    }
    e.close();
    assumirempresa(escolhida);
}

// Switches the workbench to another establishment, or reloads the current one when empresa is 0.
// The global code changes before loading because abrirempresa reads it from there, and the earlier
// code is kept to be put back on failure.
bool Tfselfer::assumirempresa(int empresa) {
    const int anterior = atual().empresaatual;
    if (empresa != 0) atual().empresaatual = empresa;
    bool carregada = false;
    try {
        // The operands run in order: the row can be tested for emptiness only after abrirempresa
        // has opened it. A database error and a missing row both end in the same message below.
        carregada = carregarempresa() && abrirempresa() && !dm->empresas.isEmpty();
    } catch (const DatabaseError&) {
        carregada = false;
    }
    if (!carregada) {
        // The workbench closes instead of the whole program: the user picks another establishment.
        mensagem(titulo, "Dados da Empresa Não Localizados, Não É Possível Prosseguir");
        atual().empresaatual = anterior;
        reject();
        return false;
    }
    // A failure here concerns only the worker list, so it is shown and the switch still counts as
    // done.
    try {
        abrirfuncionarios();
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), unidade, this);
    }
    return true;
}

// Passes the worker to the registry form through the shared current values, then reloads the list
// and returns to the same worker, whose code was copied before the reload.
void Tfselfer::cadastroClick() {
    Dataset& f = dm2->funcionarios;
    if (!f.isOpen() || f.isEmpty()) return;
    const int codigo = int(f.field("funcod").asInteger());
    atual().cadastromensal = f.field("funmac").asDate() != atual().competenciaatual;
    atual().codigoselecionado = codigo;
    atual().tipotrabalhador = int(f.field("funtfu").asInteger());
    abrircadastrodotrabalhador(this);
    try {
        abrirfuncionarios();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
        return;
    }
    f.locate("funcod", {codigo});
}

void Tfselfer::localizarClick() {
    if (!dm2->funcionarios.isOpen()) return;
    TDataSetLocate localizador(&dm2->funcionarios, "funnom", "funmat", this);
    localizador.Execute();
}

void Tfselfer::desligadosClick() {
    QAction* a = comando("desligados");
    // The caption holds the state of the toggle: anything but the text for showing active workers
    // means that this click shows the dismissed. The literal must stay identical to the one set
    // below, or the toggle would stay on the dismissed.
    mostradesligados_ = a->text() != "M&OSTRAR FUNCIONÁRIOS ATIVOS";
    // Switching between active and dismissed workers also drops the cost-centre filter and returns
    // to the whole establishment.
    contacentro_.clear();
    a->setText(mostradesligados_ ? "M&OSTRAR FUNCIONÁRIOS ATIVOS" : "M&OSTRAR FUNCIONÁRIOS DESLIGADOS");
    try {
        abrirfuncionarios();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// Filters the list by a cost centre. Nothing changes unless the search was confirmed on a centre
// with a code above 0, and the filter then lasts until desligadosClick clears it.
void Tfselfer::centroClick() {
    pesquisacadastro("centrocalculo");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK || Pesquisa1().Dados.field("pcccod").asInteger() <= 0) return;
    // The account is kept rather than the code, because ondecentro matches it as a prefix of
    // functa: account 102 also lists workers whose functa is 10203.
    contacentro_ = Pesquisa1().Dados.field("pcccta").asString();
    try {
        abrirfuncionarios();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    grid0->setFocus();
}

void Tfselfer::tabelairfClick() {
    abrirmodulo(firfins, this);
}

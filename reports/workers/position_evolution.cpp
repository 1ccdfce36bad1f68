/*
 * Shows and prints two master-and-detail listings: the salaries paid in each position over a
 * period, and the workers who took each course. MestreEDetalheForm holds the common part: a change
 * of row in the first grid closes the lines and opens those of the new master, and printing walks
 * the masters, copying each one's lines before the layout is built. The derived forms supply the
 * options, the queries and the rules for entering a grid. A further dialog, opened by a double
 * click on an amount, lists the workers who had that salary in that month.
 */
#include "reports/workers/position_evolution.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_data.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/workers/worker_report_rules.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// Tfpesqevo reaches the selected position, month and amount through fevocar, so that pointer is
// part of how the two windows work together.
Tfevocar* fevocar = nullptr;
Tfpesqevo* fpesqevo = nullptr;
Tfevocrs* fevocrs = nullptr;

namespace {
// The master band (title and column titles) when the master has rows, its rows, a line under them.
void montarmestres(Tffortes& l, const QList<MestreImpresso>& mestres, bool quebrar,
                   const QList<ColunaDoRelatorio>& colunas) {
    // One row per master, with INDICE leading back to its place in `mestres`. Masters A with five
    // lines and B with none give ("A", "0", "5") and ("B", "1", "0"), and B's band is then hidden.
    auto tabela = std::make_shared<TableSource>(QStringList{"NOME", "INDICE", "LINHAS"});
    for (int i = 0; i < mestres.size(); ++i)
        tabela->addRow({mestres[i].nome, QString::number(i),
                        QString::number(mestres[i].linhas ? mestres[i].linhas->rowCount() : 0)});
    l.setSource(tabela);
    const qreal w = l.page.contentWidth();
    // Grouped by index and not by name, so two neighbouring masters with the same name still get a
    // band each.
    ReportGroup& mestre = l.data.addGroup("INDICE");
    mestre.newPage = quebrar;
    mestre.header.height = 36;
    mestre.header.visibleWhen = [](const ReportRow& r) { return r.value("LINHAS").toInt() > 0; };
    mestre.header.field(QRectF(0, 2, w, 16), "NOME").withFont(reportFont("Arial", 11, true));
    // The master's own row prints nothing; its name is in the group header and its lines are in
    // the sub-level below.
    l.data.detail.height = 0;
    // The lambda holds a copy of the list because it runs while the report is produced, after this
    // function has returned. The copy also keeps the shared line sources alive.
    ReportLevel& linhas = l.data.addSubLevel([mestres](const ReportRow& r) -> std::shared_ptr<const ReportDataSource> {
        return mestres.value(r.value("INDICE").toInt()).linhas;
    });
    linhas.detail.height = 15;
    colunasdorelatorio(mestre.header, linhas.detail, colunas, 20);
    linhas.footer.height = 6;
    linhas.footer.line(QLineF(0, 3, w, 3));
}
} // namespace

// Returns the first refusal only, paired with the key of the option it concerns. Dates are
// compared by month: with the current month 05/2024, 31/05/2024 is accepted and 01/06/2024 is
// refused.
Refusals conferirperiododaevolucao(const QDate& inicial, const QDate& final, const QDate& competencia) {
    const QDate mes = primeirodiadomes(competencia);
    if (!inicial.isValid() || primeirodiadomes(inicial) > mes)
        return {{"Data Inicial Incorreta (Posterior ao Mês e Ano em Cálculo)", "mesinicial"}};
    if (!final.isValid() || primeirodiadomes(final) > mes)
        return {{"Data Final Incorreta (Posterior ao Mês e Ano em Cálculo)", "mesfinal"}};
    // Equal months pass, so a period of a single month is allowed, even if the days within it are
    // reversed.
    if (primeirodiadomes(final) < primeirodiadomes(inicial)) return {{"Informe Corretamente o Período", "mesinicial"}};
    return {};
}

// Positions are kept per employer, while the salaries and courses below are read per
// establishment; the two codes are not interchangeable.
void abrircargosdaevolucao(Dataset& cargos, int empregador) {
    cargos.close();
    cargos.setSql("select carcod, carnom from car where empreg=:emp order by carnom");
    cargos.clearParams();
    cargos.setParam("emp", empregador);
    cargos.open();
}

// Used for the grid and for each printed position, so both get the same rows for the same options.
// Sorting is by mes_ano, which Tfpesqevo reads as a date, and not by the dme_mac shown in the
// grid.
void abrirevolucaodocargo(Dataset& evolucao, int empresa, int cargo, const QDate& inicial, const QDate& final,
                          bool analitico, int condicao) {
    evolucao.close();
    evolucao.setSql("select * from sp_evolucaocargos (:emp, :cod, :ini, :fin, :opc, :cnd) order by mes_ano ");
    evolucao.clearParams();
    evolucao.setParam("emp", empresa);
    evolucao.setParam("cod", cargo);
    evolucao.setParam("ini", inicial);
    evolucao.setParam("fin", final);
    evolucao.setParam("opc", analitico ? 1 : 0);
    evolucao.setParam("cnd", condicao);
    evolucao.open();
    evolucao.setDisplayFormat("dme_sca", ",0.00");
}

// Matches the amount by equality, so `salario` must be the value held by the evolution row and not
// one rounded for display. `mes` must likewise equal dmemac, as no conversion to the first day is
// made here.
void abrirsalariosdocargo(Dataset& salarios, int empresa, const QDate& mes, int cargo, const Money& salario) {
    salarios.close();
    salarios.setSql("select funnom, dmesca, funsal from dme where dmeemp=:emp and dmemac=:mac and funcar=:car ");
    // Completes the statement before the parameters are bound, since :sca appears only in this
    // part.
    salarios.sql().add("and dmesca=:sca order by funnom ");
    salarios.clearParams();
    salarios.setParam("emp", empresa);
    salarios.setParam("mac", mes);
    salarios.setParam("car", cargo);
    salarios.setParam("sca", salario);
    salarios.open();
    salarios.setDisplayFormat("dmesca", ",0.00");
}

void abrircursos(Dataset& cursos, int empresa) {
    cursos.close();
    cursos.setSql("select * from crs where crsemp=:emp order by crsdsc ");
    cursos.clearParams();
    cursos.setParam("emp", empresa);
    cursos.open();
}

// Serves the grid and the printed report alike, which keeps their order and columns the same.
void abrirfuncionariosdocurso(Dataset& funcionarios, int empresa, int curso) {
    funcionarios.close();
    funcionarios.setSql("select * from sp_evolucaocursos (:emp, :cod) order by fun_nom ");
    funcionarios.clearParams();
    funcionarios.setParam("emp", empresa);
    funcionarios.setParam("cod", curso);
    funcionarios.open();
    funcionarios.setDisplayFormat("fcu_cho", ",0.00");
}

// The flag decides only whether the workers' column exists. It has to agree with the flag used to
// read the rows, or the column would not suit them.
Tffrtevoc::Tffrtevoc(const QList<MestreImpresso>& cargos, bool quebrarporcargo, bool analitico)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual, false, true}, &dm->zco) {
    nomedorelatorio = "EVOLUÇÃO SALARIAL POR CARGOS";
    caption = "  " + nomedorelatorio;
    using C = ColunaDoRelatorio;
    QList<ColunaDoRelatorio> colunas = {{"Valor", "DME_SCA", 0, 100, C::Valor}, {"Mês/Ano", "DME_MAC", 130, 70}};
    // Takes the rest of the line, from 220 to 718, as the names need far more room than the month
    // and the amount.
    if (analitico) colunas << ColunaDoRelatorio{"Funcionários", "FUN_NOM", 220, 498};
    montarmestres(*this, cargos, quebrarporcargo, colunas);
}

// The column names are looked up in snapshots of the course query, so they must stay among the
// columns sp_evolucaocursos returns.
Tffrtcrs2::Tffrtcrs2(const QList<MestreImpresso>& cursos, bool quebrarporcurso)
    : Tffortes(OpcoesDoCabecalho{OrigemDoCabecalho::EstabelecimentoAtual}, &dm->zco) {
    nomedorelatorio = "RELATÓRIO CURSOS E APERFEIÇOAMENTO";
    caption = "  " + nomedorelatorio;
    montarmestres(*this, cursos, quebrarporcurso,
                  {{"Funcionários", "FUN_NOM", 0, 420},
                   {"Conclusão", "FCU_DCO", 430, 90, ColunaDoRelatorio::Data},
                   {"Carga", "FCU_CHO", 530, 80, ColunaDoRelatorio::Valor}});
}

MestreEDetalheForm::MestreEDetalheForm(const QString& objectName, const QString& caption, QWidget* parent)
    : ModalForm(objectName, caption, parent), barra(this), mestre(dm->zco), linhas(dm->zco) {
    // A replaceable function, so the finished layout can be sent somewhere other than the preview.
    visualizar = [](ReportLayout& layout, QWidget* dono) { previewReport(layout, dono); };
}

// The lines depend on the master's row, so they go first; montar registers the two with
// closeOnDone in the same order.
MestreEDetalheForm::~MestreEDetalheForm() {
    fecharaosair(linhas);
    fecharaosair(mestre);
}

// Builds the window from what the derived constructor passes. `comandos` is read by position: the
// caption for printing everything, the caption for printing the selected master, and the object
// name of the latter.
void MestreEDetalheForm::montar(const OptionFields& opcoes, const QList<GridColumn>& mestres,
                                const QList<GridColumn>& colunas, const QStringList& comandos,
                                const QStringList& localizarnomestre, const QStringList& localizarnaslinhas) {
    auto* campos = new QGridLayout;
    barra.build(campos, opcoes, 6);
    // The filters on the options and on the grids are what lead to entrounaopcao and
    // entrounagrade; an option without one would leave old results on screen when it is entered.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    RXDBGrid1 = new DataGrid(this);
    RXDBGrid1->setObjectName("RXDBGrid1");
    RXDBGrid1->setColumns(mestres);
    RXDBGrid1->setDataset(&mestre);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(colunas);
    RxDBGrid2->setDataset(&linhas);
    for (DataGrid* g : {RXDBGrid1, RxDBGrid2})
        g->installEventFilter(this);

    popmenu = menudagrade(RXDBGrid1);
    menususpenso(RxDBGrid2, popmenu);
    // Creates the action on the first grid and adds the same one to the second, so both grids
    // share one object and its key.
    const auto comando = [&](const QString& nome, const QString& legenda, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RXDBGrid1, popmenu, nome, legenda, tecla);
        RxDBGrid2->addAction(a);
        return a;
    };
    imprimir = comando("imprimir", comandos.value(0), Qt::Key_F10);
    imprimirselecionado = comando(comandos.value(2), comandos.value(1), Qt::CTRL | Qt::Key_F10);
    popmenu->addSeparator();
    // The picker alone: nothing on the form depends on the establishment until its lists are opened again.
    selecionarempresa = comandooutraempresa(RXDBGrid1, popmenu, [] {});
    selecionarempresa->setText("SELECIONAR OUTRA EMPRESA");
    popmenu->addSeparator();
    QList<LocalizarNaGrade> grades = {{RXDBGrid1, &mestre, localizarnomestre}};
    // An empty list means the lines cannot be searched: the positions form passes none, the
    // courses form passes its worker columns.
    if (!localizarnaslinhas.isEmpty()) grades << LocalizarNaGrade{RxDBGrid2, &linhas, localizarnaslinhas};
    localizar = comandolocalizar(popmenu, grades);
    connect(imprimir, &QAction::triggered, this, [this] { imprimirClick(false); });
    connect(imprimirselecionado, &QAction::triggered, this, [this] { imprimirClick(true); });
    // Ties the two grids together. lermestres has to silence this signal while it moves through
    // the masters.
    connect(&mestre, &Dataset::currentRowChanged, this, &MestreEDetalheForm::mestreMudou);

    auto* l = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    l->setMenuBar(MainMenu1);
    QMenu* menu = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // The menu bar gets separate actions that trigger the originals, so they can be disabled
    // without touching the grid's own commands. Their names take a "2", as in "imprimir2", and
    // they start disabled until a grid is entered.
    for (QAction* c : {localizar, imprimir, imprimirselecionado, selecionarempresa}) {
        QAction* copia = menu->addAction(c->text());
        copia->setObjectName(c->objectName() + "2");
        copia->setEnabled(false);
        connect(copia, &QAction::triggered, c, &QAction::trigger);
        opcoesdisponiveis << copia;
    }
    l->addLayout(campos);
    auto* grades_ = new QHBoxLayout;
    grades_->addWidget(RXDBGrid1, 1);
    grades_->addWidget(RxDBGrid2, 2);
    l->addLayout(grades_, 1);
    // Esc leads back towards the first option, copied by value into the handler because this local
    // is gone when the key is pressed.
    const QString primeiro = barra.fields().isEmpty() ? QString() : barra.fields().first().key;
    setEsc([this, primeiro] {
        if (voltarnasgrades(focusWidget(), barra.widget(primeiro), {RXDBGrid1, RxDBGrid2})) reject();
    });
    closeOnDone(linhas);
    closeOnDone(mestre);
    resize(900, 520);
}

void MestreEDetalheForm::habilitarcopias(bool sim) {
    for (QAction* a : std::as_const(opcoesdisponiveis))
        a->setEnabled(sim);
}

// Tells options and grids apart when the focus arrives, runs the matching hook, then lets the base
// class handle the event as usual.
bool MestreEDetalheForm::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // An option is recognised by asking the bar for the widget's object name and comparing the
        // result, so option widgets must carry their key as object name.
        if (objeto == RXDBGrid1 || objeto == RxDBGrid2)
            entrounagrade();
        else if (auto* w = qobject_cast<QWidget*>(objeto); w && barra.widget(w->objectName()) == w)
            entrounaopcao();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Closes the lines before anything else, so those of the previous master cannot stay beside the
// new one when the list is empty or the read fails.
void MestreEDetalheForm::mestreMudou() {
    linhas.close();
    if (!mestre.isOpen() || mestre.isEmpty()) return;
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrirlinhas(); })) linhas.close();
}

// Walks the visible master dataset itself, as `abrir` receives only the dataset to fill and finds
// its key in the master's current row. The master must be open and not empty, which imprimirClick
// checks.
QList<MestreImpresso> MestreEDetalheForm::lermestres(bool somenteatual, const QString& nome,
                                                     const std::function<void(Dataset& linhas)>& abrir) {
    QList<MestreImpresso> m;
    Dataset rows(dm->zco);
    const int atualdalista = mestre.row();
    const auto ler = [&](int i) {
        // Without the blocker each setRow would run mestreMudou and query the visible lines again
        // for every master printed.
        const QSignalBlocker b(&mestre);
        mestre.setRow(i);
        abrir(rows);
        QStringList colunas;
        // The columns are taken from the open result, so a new column in a query reaches the print
        // without a change here.
        for (int k = 0; k < rows.columnCount(); ++k)
            colunas << rows.columnName(k);
        m << MestreImpresso{mestre.field(nome).asString(), snapshotOf(rows, colunas)};
        // `rows` is reused for the next master; the snapshot taken just before is what the layout
        // keeps.
        rows.close();
    };
    if (somenteatual)
        ler(atualdalista);
    else
        for (int i = 0; i < mestre.recordCount(); ++i)
            ler(i);
    const QSignalBlocker b(&mestre);
    // Puts the user back on the row they had selected, silently, as the lines on screen still
    // belong to it.
    mestre.setRow(atualdalista);
    return m;
}

// The layout is built inside lernobanco because that is where the masters are queried. A failed
// read or an empty layout ends here without a preview.
void MestreEDetalheForm::imprimirClick(bool somenteatual) {
    if (!mestre.isOpen() || mestre.isEmpty()) return;
    std::unique_ptr<ReportLayout> layout;
    if (lernobanco(dm->zco, unidade(), this, [&] { layout = layoutdaimpressao(somenteatual); }) && layout)
        visualizar(*layout, this);
}

// The options' entries are used by index: opcaofuncionarios 1 means the analytic form and is
// preset, quebra 1 starts a page per position, and the index of opcao goes to the procedure as
// cnd.
Tfevocar::Tfevocar(QWidget* parent)
    : MestreEDetalheForm("fevocar", "   EVOLUÇÃO SALARIAL POR CARGOS", parent) {
    setGlobal(fevocar);
    montar({monthOption("mesinicial", "Mês e Ano Inicial"), monthOption("mesfinal", "Mês e Ano Final"),
            listOption("quebra", "Quebra de Página", {"IMPRIMIR SEQUENCIAL", "QUEBRAR POR CARGO"}),
            listOption("opcaofuncionarios", "Opção Funcionários", {"SINTÉTICO", "ANALÍTICO"}, 1),
            listOption("opcao", "Condição", {"ATIVOS", "ATIVOS / EM DESLIGAMENTO", "TODOS"})},
           {{"CARNOM", "Cargos", 260}},
           {{"DME_MAC", "Mês e Ano", 80}, {"DME_SCA", "Valor", 100}, {"FUN_NOM", "Funcionários", 260}},
           {"IMPRIMIR TODOS OS CARGOS", "IMPRIMIR CARGO SELECIONADO", "imprimircargo"}, {"carnom", "carnom"}, {});
    // Kept as a function so the double click can be answered without opening the real window.
    abrirpesquisa = [] { abrirmodulo(fpesqevo, fevocar); };
    connect(RxDBGrid2, &QAbstractItemView::doubleClicked, this, &Tfevocar::RxDBGrid2DblClick);
}
Tfevocar::~Tfevocar() = default;

// Proposes a span ending in the current month: for 05/2024 it runs from 01/04/2023 to 01/05/2024,
// fourteen months counting both ends.
void Tfevocar::primeiraExibicao() {
    const QDate mes = primeirodiadomes(atual().competenciaatual);
    // The presets are not user changes, so the bar's signals stay quiet while they are set.
    const QSignalBlocker b(&barra);
    barra.setValue("mesfinal", mes.toString("dd/MM/yyyy"));
    barra.setValue("mesinicial", mes.addMonths(-13).toString("dd/MM/yyyy"));
    barra.widget("mesinicial")->setFocus();
}

// Checks the options one by one, then the period as a whole, before any query. A refusal returns
// before the menu copies are enabled or the positions are opened.
void Tfevocar::entrounagrade() {
    const Refusals r = barra.check();
    if (!mostrarrecusas(r)) return;
    const OptionValues v = barra.values();
    if (!mostrarrecusas(conferirperiododaevolucao(v.month("mesinicial"), v.month("mesfinal"),
                                                  atual().competenciaatual)))
        return;
    habilitarcopias(true);
    // Moving from one grid to the other must not reread the list and lose the selected row. New
    // options still take effect because entrounaopcao closes it.
    if (cargos.isOpen()) return;
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrircargosdaevolucao(cargos, atual().empregadoratual); }))
        cargos.close();
}

// Results are dropped as soon as an option gains the focus, before any change, so the grids do not
// show rows that disagree with the options.
void Tfevocar::entrounaopcao() {
    evolucao.close();
    cargos.close();
    habilitarcopias(false);
}

void Tfevocar::abrirlinhas() {
    const OptionValues v = barra.values();
    abrirevolucaodocargo(evolucao, atual().empresaatual, int(cargos.field("carcod").asInteger()), v.month("mesinicial"),
                         v.month("mesfinal"), v.index("opcaofuncionarios") == 1, std::max(0, v.index("opcao")));
}

void Tfevocar::RxDBGrid2DblClick() {
    // A row without an amount gives the search nothing to match, so the double click does nothing
    // there.
    if (!evolucao.isOpen() || evolucao.isEmpty() || evolucao.field("dme_sca").isNull()) return;
    abrirpesquisa();
}

// The options are read once before the loop over positions, and the same `analitico` chooses both
// the rows and the layout class.
std::unique_ptr<ReportLayout> Tfevocar::layoutdaimpressao(bool somenteatual) {
    const OptionValues v = barra.values();
    const bool analitico = v.index("opcaofuncionarios") == 1;
    const QList<MestreImpresso> m = lermestres(somenteatual, "carnom", [&](Dataset& rows) {
        abrirevolucaodocargo(rows, atual().empresaatual, int(cargos.field("carcod").asInteger()), v.month("mesinicial"),
                             v.month("mesfinal"), analitico, std::max(0, v.index("opcao")));
    });
    const bool quebrar = v.index("quebra") == 1;
    // Held by the base layout type so that mesextenso is set in one place for both variants.
    std::unique_ptr<Tffrtevoc> l;
    if (analitico)
        l = std::make_unique<Tffrtevo2>(m, quebrar);
    else
        l = std::make_unique<Tffrtevoc>(m, quebrar);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

// Shows a single list, filled at the first showing from the row selected in fevocar.
Tfpesqevo::Tfpesqevo(QWidget* parent)
    : ModalForm("fpesqevo", "   PESQUISA SALÁRIOS POR CARGO", parent, Keys::List), salarios(dm->zco) {
    setGlobal(fpesqevo);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Funcionários", 300}, {"DMESCA", "Salário", 100}});
    RxDBGrid1->setDataset(&salarios);
    auto* l = new QVBoxLayout(this);
    l->addWidget(RxDBGrid1);
    closeOnDone(salarios);
    resize(460, 360);
}
Tfpesqevo::~Tfpesqevo() = default;

// Returns early when fevocar is null or has no evolution rows, which leaves the list closed.
// Month, amount and position are copied first, so the query works from fixed values.
void Tfpesqevo::primeiraExibicao() {
    if (!fevocar || !fevocar->evolucao.isOpen() || fevocar->evolucao.isEmpty()) return;
    const QDate mes = fevocar->evolucao.field("mes_ano").asDate();
    const Money salario = fevocar->evolucao.field("dme_sca").asMoney();
    const int cargo = int(fevocar->cargos.field("carcod").asInteger());
    if (!lernobanco(dm->zco, "upesqevo", this,
                    [&] { abrirsalariosdocargo(salarios, atual().empresaatual, mes, cargo, salario); }))
        salarios.close();
    RxDBGrid1->setFocus();
}

Tfevocrs::Tfevocrs(QWidget* parent)
    : MestreEDetalheForm("fevocrs", "   RELATÓRIO CURSOS E APERFEIÇOAMENTO", parent) {
    setGlobal(fevocrs);
    // There is no period to validate, so the page break is the sole option and it affects only the
    // print.
    montar({listOption("quebra", "Quebra de Página", {"IMPRIMIR SEQUENCIAL", "QUEBRAR POR CURSO"})},
           {{"CRSDSC", "Cursos", 260}},
           {{"FUN_NOM", "Funcionários", 260}, {"FCU_DCO", "Conclusão", 80}, {"FCU_CHO", "Carga", 70}},
           {"IMPRIMIR TODOS OS CURSOS", "IMPRIMIR CURSO SELECIONADO", "imprimircurso"}, {"crsdsc", "crsdsc"},
           {"fun_nom", "fun_mat"});
}
Tfevocrs::~Tfevocrs() = default;

// The courses are opened at once instead of on entering a grid, as they depend on no option.
void Tfevocrs::primeiraExibicao() {
    // The courses stay open for the life of the form.
    if (!lernobanco(dm->zco, unidade(), this, [&] { abrircursos(cursos, atual().empresaatual); })) cursos.close();
    barra.widget("quebra")->setFocus();
}

void Tfevocrs::entrounagrade() {
    // Once a grid was entered the menu's copies stay enabled.
    habilitarcopias(true);
}

// The course under the cursor decides the rows; mestreMudou calls this only when there is a
// current master.
void Tfevocrs::abrirlinhas() {
    abrirfuncionariosdocurso(funcionarios, atual().empresaatual, int(cursos.field("crscod").asInteger()));
}

std::unique_ptr<ReportLayout> Tfevocrs::layoutdaimpressao(bool somenteatual) {
    const QList<MestreImpresso> m = lermestres(somenteatual, "crsdsc", [&](Dataset& rows) {
        // Reads crscod again on each call, because lermestres has moved to another course in the
        // meantime.
        abrirfuncionariosdocurso(rows, atual().empresaatual, int(cursos.field("crscod").asInteger()));
    });
    auto l = std::make_unique<Tffrtcrs2>(m, barra.values().index("quebra") == 1);
    l->mesextenso = mesextensodorelatorio(atual().competenciaatual);
    return l;
}

/*
 * Lets the user choose payroll summary options, browse cost centres beside the lines of the
 * selected one, and preview the summary. The options, the report month and the current company are
 * gathered into one context, which the centre query, the line query and the report layouts all
 * receive. Focus drives the listing: entering a grid reads the month and opens the centres, a
 * change of row reloads the lines, and focus on an option closes both datasets. Printing rereads
 * the month, adjusts options that cannot be combined, and opens the centres itself when the level
 * needs them.
 */
#include "reports/payroll/synthetic/payroll_summary_form.h"
#include "reports/payroll/list_helpers.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/payroll_summary_layouts.h"
#include "reports/payroll/synthetic/summary_preview.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

Tfrelrfp* frelrfp = nullptr;

namespace {
const char* const unidade = "urelrfp";
} // namespace

Tfrelrfp::Tfrelrfp(QWidget* parent)
    : ModalForm("frelrfp", "  RESUMO FOLHA DE PAGAMENTO", parent), pastaopcoes(programFolder()),
      barra(this), centro(dm->zco), resumo(dm->zco) {
    setGlobal(frelrfp);
    auto* opcoesl = new QGridLayout;
    barra.build(opcoesl,
                {monthOption("mesinformado", "Mês e Ano").notKept(),
                 listOption("calculo", "Cálculo",
                            {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISÃO NORMAL", "1ª PARCELA 13º SALÁRIO",
                             "2ª PARCELA 13º SALÁRIO", "RESCISÃO COMPLEMENTAR", "MENSAL+ RESCISÃO COMPLEMENTAR"}),
                 listOption("nivel", "Nível", {}),
                 listOption("regimeproprio", "Previdência", {"NORMAL (RGPS)", "REGIME PROPRIO", "NORMAL + RPP"}),
                 // The domestic workers' summary is of the first level only.
                 listOption("selecao", "Seleção do Resumo", {"NORMAL", "DOMÉSTICOS"})
                     .onlyWhen([](const OptionValues& o) { return o.index("nivel") <= 0; }),
                 yesNoOption("fontepequena", "Fonte\nPequena", 0),
                 listOption("qtdefuncionarios", "Quantit. Colaboradores",
                            {"NÃO IMPRIMIR", "IMPRIMIR MODELO I", "IMPRIMIR MODELO II"}, 2)},
                7);
    // Focus on these widgets must reach eventFilter, which closes the listing before an option can
    // be edited.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    calculo = barra.widget<TQzComboBox>("calculo");
    nivel = barra.widget<TQzComboBox>("nivel");
    regimeproprio = barra.widget<TQzComboBox>("regimeproprio");
    selecao = barra.widget<TQzComboBox>("selecao");
    fontepequena = barra.widget<TQzComboBox>("fontepequena");
    qtdefuncionarios = barra.widget<TQzComboBox>("qtdefuncionarios");

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 260}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"RFPPRO", "Cód", 45},
                           {"RFPNOM", "Descrição", 240},
                           {"RFPQTD", "Qtde", 70},
                           {"RFPVAL", "Valor", 100}});
    RxDBGrid2->setDataset(&resumo);
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, legenda, tecla);
        // Window scope lets the keys work while an option field has the focus, so printing can
        // start with no centres listed.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    impressao = comando("impressao", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    selecionarempresa = comando("selecionarempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    localizar = comando("localizar", "LOCALIZAR CENTRO DE CUSTOS", Qt::ALT | Qt::Key_L);
    connect(impressao, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    connect(selecionarempresa, &QAction::triggered, this, &Tfrelrfp::outraempresa);
    connect(localizar, &QAction::triggered, this, &Tfrelrfp::localizarcentro);
    // Ties the two grids together: the lines are read again for each centre that becomes current.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfrelrfp::centroMudou);

    setEsc([this] { voltar(); });
    closeOnDone(centro);
    closeOnDone(resumo);
    resize(900, 560);
}

Tfrelrfp::~Tfrelrfp() = default;

OpcoesDoResumo Tfrelrfp::opcoes() const {
    const OptionValues v = barra.values();
    OpcoesDoResumo o;
    o.calculo = v.index("calculo");
    // An empty level list gives index -1, which is taken as 0, the general summary.
    o.nivel = std::max(0, v.index("nivel"));
    o.regimeproprio = v.index("regimeproprio");
    o.selecao = v.index("selecao");
    o.fontepequena = v.index("fontepequena");
    o.qtdefuncionarios = v.index("qtdefuncionarios");
    return o;
}

ContextoDoResumo Tfrelrfp::contexto() const {
    ContextoDoResumo c;
    c.opcoes = opcoes();
    // The month comes from the stored date, not from the field, so callers refresh mesdorelatorio
    // before building a context.
    c.mes = mesdorelatorio;
    c.competencia = atual().competenciaatual;
    c.empresa = atual().empresaatual;
    c.plano = atual().planocentro;
    c.niveiscentro = atual().niveiscentro;
    return c;
}

void Tfrelrfp::preencherniveis() {
    QStringList niveis;
    lernobanco(dm->zco, unidade, this, [&] { niveis = niveisdoresumo(dm->zco, atual().planocentro); });
    barra.setItems("nivel", niveis);
}

void Tfrelrfp::primeiraExibicao() {
    mesdorelatorio = primeirodiadomes(atual().competenciaatual);
    mesinformado->setDate(mesdorelatorio);
    // The level items must exist before the load below, or a stored level would have nothing to
    // select.
    preencherniveis();
    const QString login = atual().loginusuario;
    barra.save(login, 0, pastaopcoes);
    barra.load(login, pastaopcoes);
    fecharlistagem();
    mesinformado->setFocus();
}

void Tfrelrfp::done(int resultado) {
    // Runs for accept and reject alike, so the options are saved however the form is closed.
    barra.save(atual().loginusuario, 1, pastaopcoes);
    fecharlistagem();
    ModalForm::done(resultado);
}

void Tfrelrfp::fecharlistagem() {
    centro.close();
    resumo.close();
}

bool Tfrelrfp::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    mesdorelatorio = primeirodiadomes(mesinformado->date());
    // Moving between the two grids keeps the open listing and its current row; only a closed one
    // is queried.
    if (centro.isOpen()) return true;
    if (!lernobanco(dm->zco, unidade, this, [&] { abrircentrosdoresumo(centro, contexto()); })) {
        // A failure may come after part of the work, so both datasets are closed and the next
        // entry into a grid starts afresh.
        fecharlistagem();
        return false;
    }
    return true;
}

void Tfrelrfp::centroMudou() {
    if (!centro.isOpen()) {
        resumo.close();
        return;
    }
    if (!lernobanco(dm->zco, unidade, this, [&] { abrirlinhasdoresumo(resumo, centro, contexto()); })) {
        // Without this, a failed read could leave the lines of the former centre beside the new
        // one.
        resumo.close();
    }
}

bool Tfrelrfp::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        // The event is only observed and still goes on to the base class, so focus moves as usual.
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else if (qobject_cast<QComboBox*>(objeto) || objeto == mesinformado)
            fecharlistagem();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelrfp::voltar() {
    if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2})) reject();
}

void Tfrelrfp::localizarcentro() {
    if (centro.isOpen()) localizarregistro(this, centro, {"pccnom", "pccnom"});
}

void Tfrelrfp::outraempresa() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    // Choosing the same company again keeps the listing. A different one may bring another centre
    // plan, so the levels are read again.
    if (atual().empresaatual != antes) {
        fecharlistagem();
        preencherniveis();
        mesinformado->setFocus();
    }
}

ReportDocument Tfrelrfp::documentodaimpressao(bool centroapenas) {
    // F10 may come straight from an option field, without passing through entrarnasgrades, so the
    // month is read here too.
    mesdorelatorio = primeirodiadomes(mesinformado->date());
    if (nivel->currentIndex() > 0) selecao->setCurrentIndex(0);
    // "NORMAL + RPP" exists only as a general summary, so the level goes back to the first. With
    // level 2 and this choice, selecao is first set to 0, then nivel to 0, and only the general
    // report is rendered. Since the signals of nivel are blocked, the dependent option rules are
    // applied by hand.
    if (regimeproprio->currentIndex() == 2) {
        const QSignalBlocker b(nivel);
        nivel->setCurrentIndex(nivel->count() > 0 ? 0 : -1);
        barra.applyRules();
    }
    // Built after the adjustments above, so that the reports see the corrected options.
    const ContextoDoResumo c = contexto();
    const EmpresaDoResumo empresa = lerempresadoresumo(dm->zco, c.empresa);
    // The blocks are left out only for the fortnightly calculation of a company whose emprir is 0:
    // calculo 1 with emprir 0 gives false, while calculo 1 with emprir 1, or calculo 0 with
    // either, gives true.
    const bool blocos = !(c.opcoes.calculo == 1 && empresa.emprir == 0);
    Tffrtrfg geral(c, &dm->zco);
    geral.mesextenso = mesextensodoresumo(c.mes);
    geral.blocos = blocos;
    // The first level has no centres, so the request for the selected centre alone also ends here
    // with the general summary.
    if (c.opcoes.nivel == 0) return renderReport(geral);

    // One section per centre, then the general summary in the same preview (the selected centre alone
    // prints no general summary).
    if (!centro.isOpen()) abrircentrosdoresumo(centro, c);
    Tffrtrfp porcentro(c, centro, centroapenas, &dm->zco);
    porcentro.mesextenso = geral.mesextenso;
    porcentro.blocos = blocos;
    ReportDocument d = renderReport(porcentro);
    if (!centroapenas) {
        ReportDocument g = renderReport(geral);
        // The general pages go after those of the centres; g is local, so its pages can be moved
        // instead of copied.
        for (RenderedPage& p : g.pages)
            d.pages.push_back(std::move(p));
    }
    return d;
}

void Tfrelrfp::imprimir(bool centroapenas) {
    // The per-centre report works on the same dataset as the grid and may leave another row
    // current, so the centre's code is kept to return to it. It stays invalid when nothing is
    // listed, and then no row is sought afterwards.
    const QVariant atualcentro =
        centro.isOpen() && !centro.isEmpty() ? centro.field("pcccod").value() : QVariant();
    previsualizardocumento(this, unidade, [&] { return documentodaimpressao(centroapenas); });
    if (atualcentro.isValid() && centro.isOpen()) centro.locate("pcccod", {atualcentro});
}

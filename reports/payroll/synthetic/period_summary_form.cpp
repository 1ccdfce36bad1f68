/*
 * Dialog for the period summary: it gathers the options and ticked months, shows the centres with
 * the current centre's lines in two grids, and prints one centre or all. Entering a grid checks
 * the options and opens the centres; moving among them reloads the lines. A change of option or
 * tick closes both datasets, so the grids do not show figures of earlier choices. `periodo`
 * collects the form's state for the queries and the report alike, and printing goes through the
 * same `centro` dataset that feeds the grid.
 */
#include "reports/payroll/synthetic/period_summary_form.h"
#include "reports/payroll/list_helpers.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "reports/payroll/synthetic/summary_preview.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

Tfrelrfp2* frelrfp2 = nullptr;

namespace {
const char* const unidade = "urelrfp2";
} // namespace

Tfrelrfp2::Tfrelrfp2(QWidget* parent)
    : ModalForm("frelrfp2", "  RESUMO FOLHA DE PAGAMENTO (POR PERÍODO)", parent), barra(this), centro(dm->zco),
      resumo(dm->zco) {
    setGlobal(frelrfp2);
    auto* opcoesl = new QGridLayout;
    // The order of these texts matters, because their positions go into the queries as numbers.
    // "RESCISÃO COMPLEMENTAR" is position 6 and selects kind 7; "MENSAL + COMPLEMENTAR" is
    // position 7 and takes kinds 1 and 7 together.
    barra.build(opcoesl,
                {listOption("calculo", "Cálculo",
                            {"MENSAL", "QUINZENAL", "FÉRIAS", "RESCISÃO NORMAL", "1ª PARCELA 13º SALÁRIO",
                             "2ª PARCELA 13º SALÁRIO", "RESCISÃO COMPLEMENTAR", "MENSAL + COMPLEMENTAR"}),
                 listOption("nivel", "Nível", {}),
                 listOption("regimeproprio", "Previdência", {"NORMAL (RGPS)", "REGIME PROPRIO", "NORMAL + RPP"}),
                 listOption("selecao", "Seleção do Resumo", {"NORMAL", "DOMÉSTICOS"}),
                 monthOption("mesinformado", "Mês e Ano Inicial"),
                 listOption("opcaoverbas", "Opção das Verbas", {"VERBAS AGRUPADAS", "VERBAS INDIVIDUAIS"})},
                6);
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    calculo = barra.widget<TQzComboBox>("calculo");
    nivel = barra.widget<TQzComboBox>("nivel");
    regimeproprio = barra.widget<TQzComboBox>("regimeproprio");
    selecao = barra.widget<TQzComboBox>("selecao");
    mesinformado = barra.widget<CampoMes>("mesinformado");
    opcaoverbas = barra.widget<TQzComboBox>("opcaoverbas");
    connect(&barra, &OptionForm::changed, this, &Tfrelrfp2::opcaoMudou);
    connect(selecao, &QComboBox::currentIndexChanged, this, &Tfrelrfp2::selecaoMudou);
    CheckGroup = new QListWidget(this);
    CheckGroup->setObjectName("CheckGroup");
    connect(CheckGroup, &QListWidget::itemChanged, this, &Tfrelrfp2::opcaoMudou);

    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid1->setDataset(&centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"RFPPRO", "Cód", 45}, {"RFPNOM", "Descrição", 240}, {"RFPVAL", "Valor", 100}});
    RxDBGrid2->setDataset(&resumo);
    for (DataGrid* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);

    auto* l = new QVBoxLayout(this);
    l->addLayout(opcoesl);
    auto* grades = new QHBoxLayout;
    grades->addWidget(CheckGroup);
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);

    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    const auto comando = [&](const char* nome, const QString& legenda, const QKeySequence& tecla) {
        QAction* a = comandodagrade(RxDBGrid1, menu, nome, legenda, tecla);
        // With the window as context the keys work wherever the focus is in the form, not just
        // inside the grid.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    impressao = comando("impressao", "IMPRIMIR TODOS", Qt::Key_F10);
    imprimircentro = comando("imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    localizar = comando("localizar", "LOCALIZAR CENTRO DE CUSTOS", Qt::ALT | Qt::Key_L);
    connect(impressao, &QAction::triggered, this, [this] { imprimir(false); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(true); });
    connect(localizar, &QAction::triggered, this, [this] {
        if (centro.isOpen()) localizarregistro(this, centro, {"pccnom", "pccnom"});
    });
    connect(&centro, &Dataset::currentRowChanged, this, &Tfrelrfp2::centroMudou);
    setEsc([this] { voltar(); });
    closeOnDone(centro);
    closeOnDone(resumo);
    resize(1000, 560);
}

Tfrelrfp2::~Tfrelrfp2() = default;

// Filling the list would fire `itemChanged` for the items, so signals are blocked to keep
// `opcaoMudou` from running. A rebuild ticks all twelve months again and loses earlier choices.
// The month and year are kept so that `entrarnasgrades` can tell when the list is out of step.
void Tfrelrfp2::montarlista(const QDate& inicio) {
    const QSignalBlocker b(CheckGroup);
    CheckGroup->clear();
    for (const QDate& m : mesesdoperiodo(inicio)) {
        auto* i = new QListWidgetItem(mesdalista(m), CheckGroup);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    mes_informado = inicio.month();
    ano_informado = inicio.year();
}

void Tfrelrfp2::primeiraExibicao() {
    // The list proposes the twelve months before the current one: for 05/2018 it runs from 05/2017
    // to 04/2018.
    const QDate inicio = primeirodiadomes(atual().competenciaatual).addMonths(-12);
    {
        const QSignalBlocker b(&barra);
        mesinformado->setDate(inicio);
    }
    montarlista(inicio);
    QStringList niveis;
    lernobanco(dm->zco, unidade, this, [&] { niveis = niveisdoresumo(dm->zco, atual().planocentro); });
    {
        const QSignalBlocker b(&barra);
        barra.setItems("nivel", niveis);
    }
    entrarnasgrades();
    calculo->setFocus();
}

PeriodoDoResumo Tfrelrfp2::periodo() const {
    const OptionValues v = barra.values();
    PeriodoDoResumo p;
    OpcoesDoResumo& o = p.contexto.opcoes;
    o.calculo = v.index("calculo");
    // With no level chosen the index is -1; it is raised to 0 because the queries add 1 and count
    // levels from 1.
    o.nivel = std::max(0, v.index("nivel"));
    o.regimeproprio = v.index("regimeproprio");
    o.selecao = v.index("selecao");
    p.contexto.mes = v.month("mesinformado");
    p.contexto.competencia = atual().competenciaatual;
    p.contexto.empresa = atual().empresaatual;
    p.contexto.plano = atual().planocentro;
    p.contexto.niveiscentro = atual().niveiscentro;
    p.opcaoverbas = v.index("opcaoverbas");
    p.meses = mesesdoperiodo(p.contexto.mes);
    // Positions are stored, not dates. They point at the right entries of `meses` while the list
    // was built from the same starting month.
    for (int i = 0; i < CheckGroup->count(); ++i)
        if (CheckGroup->item(i)->checkState() == Qt::Checked) p.marcados << i;
    return p;
}

void Tfrelrfp2::opcaoMudou() {
    centro.close();
    resumo.close();
}

void Tfrelrfp2::selecaoMudou() {
    // Choosing domestic workers sets the first level and the normal regime, or no level at all
    // when the list is empty. Going back to the normal selection restores nothing.
    if (selecao->currentIndex() != 1) return;
    nivel->setCurrentIndex(nivel->count() > 0 ? 0 : -1);
    regimeproprio->setCurrentIndex(0);
}

// Options are checked first, then the month list is rebuilt if its start has changed, and only
// then are the centres opened. Centres that are already open are left alone, which keeps the
// current row when the focus moves between the grids. A failed opening closes both datasets and
// returns false.
bool Tfrelrfp2::entrarnasgrades() {
    if (!mostrarrecusas(barra.check())) return false;
    const QDate inicio = mesinformado->date();
    if (inicio.month() != mes_informado || inicio.year() != ano_informado) montarlista(inicio);
    if (centro.isOpen()) return true;
    if (!lernobanco(dm->zco, unidade, this, [&] { abrircentrosdoperiodo(centro, periodo()); })) {
        opcaoMudou();
        return false;
    }
    return true;
}

void Tfrelrfp2::centroMudou() {
    if (!centro.isOpen()) {
        resumo.close();
        return;
    }
    if (!lernobanco(dm->zco, unidade, this, [&] { abrirlinhasdoperiodo(resumo, centro, periodo()); })) {
        resumo.close();
    }
}

bool Tfrelrfp2::eventFilter(QObject* objeto, QEvent* evento) {
    // The event is passed on afterwards, so the grid still receives its focus.
    if (evento->type() == QEvent::FocusIn && (objeto == RxDBGrid1 || objeto == RxDBGrid2)) entrarnasgrades();
    return ModalForm::eventFilter(objeto, evento);
}

void Tfrelrfp2::voltar() {
    if (voltarnasgrades(focusWidget(), calculo, {RxDBGrid1, RxDBGrid2})) reject();
}

ReportDocument Tfrelrfp2::documentodaimpressao(bool centroapenas) {
    // Settles options that do not go together: a level below the first forces the normal
    // selection, and both regimes together force the first level and the normal selection. These
    // changes can close `centro` through `opcaoMudou`, so the period is read after them and the
    // centres are reopened if needed.
    if (nivel->currentIndex() > 0) selecao->setCurrentIndex(0);
    if (regimeproprio->currentIndex() == 2) {
        nivel->setCurrentIndex(nivel->count() > 0 ? 0 : -1);
        selecao->setCurrentIndex(0);
    }
    const PeriodoDoResumo p = periodo();
    if (!centro.isOpen()) abrircentrosdoperiodo(centro, p);
    Tffrtrfg2 layout(p, centro, centroapenas, &dm->zco);
    layout.periodoselecionado = textodoperiodo(p.meses, p.marcados);
    layout.mesextenso = mesdalista(p.contexto.mes);
    return renderReport(layout);
}

// Printing all centres leaves the dataset at its end. The code of the current centre is therefore
// noted beforehand and looked up again after the preview; with no current centre there is nothing
// to restore.
void Tfrelrfp2::imprimir(bool centroapenas) {
    const QVariant atualcentro =
        centro.isOpen() && !centro.isEmpty() ? centro.field("pcccod").value() : QVariant();
    previsualizardocumento(this, unidade, [&] { return documentodaimpressao(centroapenas); });
    if (atualcentro.isValid() && centro.isOpen()) centro.locate("pcccod", {atualcentro});
}

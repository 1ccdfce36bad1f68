/*
 * Builds two modal windows that list pay items centre by centre, one for the items of a given
 * value and one for the entries typed for a month, and prints them. Keyboard focus drives both:
 * entering a grid reads the option bar into listas.opcoes and opens the centre list, while
 * entering an option field closes the lists, so changed options are read afresh on the next entry.
 * Row changes cascade, a new master row reopening the list below it. The list and report reads go
 * through lernobanco on the shared connection dm->zco, and a finished report is handed to the
 * mostrar callback.
 */
#include "reports/payitems/item_listing_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/entry_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/report/report_preview.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/services/messages.h"
#include "reports/payroll/list_helpers.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

Tfrelvlr* frelvlr = nullptr;
Tfreldig* freldig = nullptr;

namespace {

const char* const unidadevlr = "urelvlr";
const char* const unidadedig = "ureldig";

// Takes ownership of the report, which therefore lives until mostrar has returned. With an empty
// mostrar nothing is shown, but the read is still ended.
void mostrarrelatorio(std::unique_ptr<Tffrtlinhas> r, const std::function<void(Tffrtlinhas&)>& mostrar,
                      const char* unidade, QWidget* dono) {
    dm->zco.endRead();
    try {
        if (mostrar) mostrar(*r);
    } catch (const DatabaseError& e) {
        // Catching the error here lets the endRead below run after a failed display as well as
        // after a good one.
        mostrarerro(e.message(), unidade, dono);
    }
    dm->zco.endRead();
}

QAction* comandode(DataGrid* grade, QMenu* menu, const char* nome, const QString& texto,
                   const QKeySequence& tecla) {
    // Qt::WindowShortcut makes the key work with the focus anywhere in the window, option fields
    // included. The print commands can therefore fire while the lists are closed, which is why
    // imprimir starts with entrarnasgrades.
    QAction* a = comandodagrade(grade, menu, nome, texto, tecla);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

} // namespace

// ---- items by informed value ----------------------------------------------------------------------

Tfrelvlr::Tfrelvlr(QWidget* parent)
    : ModalForm("frelvlr", "  VERBAS SELECIONADAS POR VALOR INFORMADO", parent), barra(this),
      listas(dm->zco) {
    setGlobal(frelvlr);
    // Default display; assigning another function to mostrar changes where the report goes without
    // touching imprimir.
    mostrar = [this](Tffrtlinhas& r) { previewReport(r, this); };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"), workersSelectionOption(),
                 listOption("nivel", "Nível", {}), amountOption("valor", "Valor"),
                 lookupOption("contalancada", "Conta Lançada [F2]", 30),
                 listOption("calculo", "Cálculo",
                            {"CALCULO MENSAL", "ADIANTAMENTO QUINZENAL", "FÉRIAS", "RESCISÃO NORMAL",
                             "1ª PARCELA 13º SALARIO", "2ª PARCELA 13º SALARIO", "RESCISÃO COMPLEMENTAR"}),
                 yesNoOption("bases", "Bases", 0)},
                7);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    valor = barra.widget<QLineEdit>("valor");
    nivel = barra.widget<TQzComboBox>("nivel");
    contalancada = barra.widget<TQzComboEdit>("contalancada");
    nomeconta = new QLineEdit(this);
    // Display only: the name is filled from the account typed in contalancada, by the search or
    // when that field loses focus.
    nomeconta->setEnabled(false);
    campos->addWidget(nomeconta, 2, 0, 1, 3);
    ligarpesquisa(contalancada, "centro", "pcccta", nomeconta, "pccnom");
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 240}});
    RxDBGrid1->setDataset(&listas.centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNNOM", "Colaborador", 240},
                           {"CALPRO", "Verba", 60},
                           {"CALNOM", "Nome da Verba", 200},
                           {"CALVAL", "Valor", 100}});
    RxDBGrid2->setDataset(&listas.relatorio);
    // Master and detail: moving to another centre reopens the items for its account. abrirvalores
    // itself copes with a centre list that is closed or empty, so the signal may arrive at such a
    // moment.
    connect(&listas.centro, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidadevlr, this, [&] { listas.abrirvalores(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    imprimirtodos = comandode(RxDBGrid1, menu, "imprimirtodos", "IMPRIMIR TODOS", Qt::ALT | Qt::Key_F10);
    imprimircentro = comandode(RxDBGrid1, menu, "imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::Key_F10);
    connect(imprimirtodos, &QAction::triggered, this, [this] { imprimir(true); });
    connect(imprimircentro, &QAction::triggered, this, [this] { imprimir(false); });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.centro, {"pccnom"}},
                                        {RxDBGrid2, &listas.relatorio, {"funnom", "funmat"}}});
    // The levels belong to the current company's centre plan, so after a change of company the old
    // lists are closed and the levels refilled before the user starts again at the month.
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        listas.fechar();
        ::preencherniveis(nivel, atual().planocentro, unidadevlr, this);
        mesinformado->setFocus();
    });
    // The filter has to sit on every option widget as well as on the grids, because focus entering
    // an option is what closes lists built from the old options.
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2})
        g->installEventFilter(this);
    setEsc([this] {
        // Set before the focus moves: the FocusOut that follows on contalancada must find it true,
        // or Esc on a half-typed account would run the lookup and bring up the not-found message.
        esc_ = true;
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2})) reject();
    });
    // Detail before master, the same order as in fechar().
    closeOnDone(listas.relatorio);
    closeOnDone(listas.centro);
    resize(900, 560);
}

Tfrelvlr::~Tfrelvlr() = default;

void Tfrelvlr::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    ::preencherniveis(nivel, atual().planocentro, unidadevlr, this);
    mesinformado->setFocus();
}

// Makes sure the centre list is open and returns whether it is. An open list is kept as it stands,
// without rereading the options; this holds because the event filter closes the lists as soon as
// an option field gains focus. An account or level without centres still gives true, with an empty
// list.
bool Tfrelvlr::entrarnasgrades() {
    if (listas.centro.isOpen()) return true;
    if (!mostrarrecusas(barra.check())) return false;
    const OptionValues v = barra.values();
    // Positional initialisation: the order must follow the fields of OpcoesDoValor. Here calculo
    // comes before selecao, the reverse of OpcoesDigitadas, and since both are int a swap would
    // compile. List indexes start at 0 and calculo and nivel at 1, so "FÉRIAS", index 2, becomes
    // 3; no choice, index -1, is raised to 0 and becomes 1.
    listas.opcoes = {atual().empresaatual,
                     v.month("mesinformado"),
                     std::max(0, v.index("calculo")) + 1,
                     std::max(0, v.index("selecao")),
                     v.amount("valor"),
                     v.index("bases") == 1,
                     contalancada->text().trimmed(),
                     std::max(0, nivel->currentIndex()) + 1,
                     atual().planocentro};
    Refusals r;
    if (!lernobanco(dm->zco, unidadevlr, this, [&] { r = listas.abrircentros(); })) {
        // A read that failed halfway must not leave centro open, or the next call would take the
        // early return and treat the list as good.
        listas.fechar();
        return false;
    }
    // A refusal from abrircentros leaves the lists closed, so the next attempt checks the options
    // again.
    return mostrarrecusas(r);
}

void Tfrelvlr::imprimir(bool todos) {
    if (!entrarnasgrades()) return;
    // Only the single-centre print depends on the items now in the grid. Printing all centres
    // queries each one anew, so an empty current centre must not stop it.
    if (!todos && (!listas.relatorio.isOpen() || listas.relatorio.isEmpty())) {
        mensagem("", "Sem Resultados Para Impressão");
        return;
    }
    std::unique_ptr<Tffrtlinhas> r;
    if (!lernobanco(dm->zco, unidadevlr, this, [&] { r = relatoriodovalor(listas, todos, &dm->zco); }))
        return;
    mostrarrelatorio(std::move(r), mostrar, unidadevlr, this);
}

// Focus entering a grid opens the lists and focus entering an option closes them; leaving
// contalancada checks the account. The event is then passed to ModalForm, whose answer decides
// whether it goes on to the widget.
bool Tfrelvlr::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2)
            entrarnasgrades();
        else
            listas.fechar();
        // Esc only concerns the departure it caused, so focus arriving at another widget cancels
        // the flag.
        if (objeto != contalancada) esc_ = false;
    } else if (evento->type() == QEvent::FocusOut && objeto == contalancada) {
        const QString conta = contalancada->text().trimmed();
        if (conta.isEmpty()) {
            nomeconta->clear();
        } else if (!esc_) {
            Dataset q(dm->zco);
            bool achou = false;
            // The not-found message needs a read that succeeded: after a database failure
            // lernobanco returns false and the && stops there, so an error is not mistaken for a
            // missing account.
            if (lernobanco(dm->zco, unidadevlr, this,
                           [&] {
                               q.setSql("select * from pcc where pccemp=:emp and pcccta=:cta");
                               q.setParam("emp", atual().planocentro);
                               q.setParam("cta", conta);
                               q.open();
                               achou = !q.isEmpty();
                               if (achou) nomeconta->setText(q.field("pccnom").asString());
                           }) &&
                !achou) {
                mensagem("", "Centro de Custos Informado Não Localizado");
                contalancada->setFocus();
            }
        }
        // Cleared after each departure, so the next time the field is left the account is looked
        // up again.
        esc_ = false;
    }
    return ModalForm::eventFilter(objeto, evento);
}

// ---- typed and pending items ------------------------------------------------------------------------

Tfreldig::Tfreldig(QWidget* parent)
    : ModalForm("freldig", "  VERBAS DIGITADAS", parent), barra(this), listas(dm->zco) {
    setGlobal(freldig);
    mostrar = [this](Tffrtlinhas& r) { previewReport(r, this); };
    auto* campos = new QGridLayout;
    barra.build(campos,
                {monthOption("mesinformado", "Mês e Ano"),
                 listOption("selecao", "Seleção",
                            {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS",
                             "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                 listOption("calculo", "Cálculo",
                            {"CÁLCULO MENSAL", "ADIANT. QUINZENAL", "CÁLCULO DE FÉRIAS", "RESCISÃO (NORMAL)",
                             "1ª PARCELA 13º SALÁRIO", "2ª PARCELA 13º SALÁRIO"}),
                 listOption("nivel", "Nível", {}), integerOption("verba", "Verba Específica", 4)},
                6);
    mesinformado = barra.widget<CampoMes>("mesinformado");
    nivel = barra.widget<TQzComboBox>("nivel");
    verba = barra.widget<QLineEdit>("verba");
    nomeverba = new QLineEdit(this);
    nomeverba->setEnabled(false);
    campos->addWidget(nomeverba, 2, 4, 1, 2);
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"PCCNOM", "Centro de Custos", 220}});
    RxDBGrid1->setDataset(&listas.centro);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns({{"FUNMAT", "Matricula", 70}, {"FUNNOM", "Funcionário", 220}});
    RxDBGrid2->setDataset(&listas.funcionarios);
    RxDBGrid3 = new DataGrid(this);
    RxDBGrid3->setObjectName("RxDBGrid3");
    RxDBGrid3->setColumns({{"DIGPRO", "Cód", 50},
                           {"DIGNOM", "Descrição", 180},
                           {"DIGNPC", "Centro de Custos", 140},
                           {"DIGINC", "Mêses", 50},
                           {"DIGQTD", "Dias/Qtd", 70},
                           {"DIGPCT", "Perc.", 60},
                           {"DIGHRS", "Horas", 60},
                           {"DIGVAL", "Valor", 90},
                           {"TOTAL", "Saldo", 90}});
    RxDBGrid3->setDataset(&listas.dmensal);
    // First step of the cascade: a new centre reopens its workers. The connection below does the
    // same from worker to entries, so one move in the first grid can refresh both lists.
    connect(&listas.centro, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidadedig, this, [&] { listas.abrirfuncionarios(); }); });
    connect(&listas.funcionarios, &Dataset::currentRowChanged, this,
            [this] { lernobanco(dm->zco, unidadedig, this, [&] { listas.abrirlancamentos(); }); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(campos);
    auto* grades = new QHBoxLayout;
    grades->addWidget(RxDBGrid1);
    grades->addWidget(RxDBGrid2, 1);
    l->addLayout(grades, 1);
    l->addWidget(RxDBGrid3, 1);
    QMenu* menu = menudagrade(RxDBGrid1);
    menususpenso(RxDBGrid2, menu);
    // The keys differ from the value listing: here F10 prints everything and Ctrl+F10 the selected
    // centre, while there F10 prints the selected centre and Alt+F10 everything.
    QAction* todos = comandode(RxDBGrid1, menu, "imprimirtodos", "IMPRIMIR TODOS", Qt::Key_F10);
    QAction* centro =
        comandode(RxDBGrid1, menu, "imprimircentro", "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10);
    QAction* funcionario = comandode(RxDBGrid1, menu, "imprimirfuncionario",
                                     "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::ALT | Qt::Key_F10);
    // The argument is the range relatoriodigitadas expects: 0 for all centres, 1 for the current
    // centre, 2 for the current worker.
    connect(todos, &QAction::triggered, this, [this] { imprimir(0); });
    connect(centro, &QAction::triggered, this, [this] { imprimir(1); });
    connect(funcionario, &QAction::triggered, this, [this] { imprimir(2); });
    localizar = comandolocalizar(menu, {{RxDBGrid1, &listas.centro, {"pccnom"}},
                                        {RxDBGrid2, &listas.funcionarios, {"funnom", "funmat"}}});
    // As in the other window, the lists and the levels depend on the company and are renewed
    // together.
    selecionarempresa = comandooutraempresa(RxDBGrid1, menu, [this] {
        listas.fechar();
        ::preencherniveis(nivel, atual().planocentro, unidadedig, this);
        mesinformado->setFocus();
    });
    for (const OptionField& o : barra.fields())
        barra.widget(o.key)->installEventFilter(this);
    for (QWidget* g : {RxDBGrid1, RxDBGrid2, RxDBGrid3})
        g->installEventFilter(this);
    setEsc([this] {
        if (voltarnasgrades(focusWidget(), mesinformado, {RxDBGrid1, RxDBGrid2, RxDBGrid3})) reject();
    });
    closeOnDone(listas.dmensal);
    closeOnDone(listas.funcionarios);
    closeOnDone(listas.centro);
    resize(900, 620);
}

Tfreldig::~Tfreldig() = default;

void Tfreldig::primeiraExibicao() {
    mesinformado->setDate(atual().competenciaatual);
    ::preencherniveis(nivel, atual().planocentro, unidadedig, this);
    mesinformado->setFocus();
}

// Checks the item code and shows its name; true when there is nothing to refuse. Empty or
// non-numeric text becomes 0 through toInt, which counts as no specific item and passes with a
// blank name.
bool Tfreldig::verbaSaida() {
    QString nome;
    Refusals r;
    if (!lernobanco(dm->zco, unidadedig, this, [&] {
            r = conferirverbadigitada(dm->zco, atual().empregadoratual, verba->text().trimmed().toInt(),
                                      nome);
        }))
        return false;
    // Set before the refusals are shown: conferirverbadigitada blanks the name first, so a refused
    // code does not keep the name of the previous one.
    nomeverba->setText(nome);
    return mostrarrecusas(r);
}

// The options and the item code are checked on every call, even with the lists open, unlike
// Tfrelvlr::entrarnasgrades, which returns at once. The options are copied only when the lists
// have to be opened.
bool Tfreldig::entrarnasgrades() {
    if (!mostrarrecusas(barra.check()) || !verbaSaida()) return false;
    if (listas.centro.isOpen()) return true;
    const OptionValues v = barra.values();
    // Positional again, in the order of OpcoesDigitadas. The worker kind is used as the plain
    // index from 0, while calculo and nivel gain 1: "ESTAGIÁRIOS", index 6, stays 6, and "CÁLCULO
    // DE FÉRIAS", index 2, becomes 3.
    listas.opcoes = {atual().empresaatual,
                     v.month("mesinformado"),
                     std::max(0, v.index("selecao")),
                     std::max(0, v.index("calculo")) + 1,
                     std::max(0, nivel->currentIndex()) + 1,
                     atual().planocentro,
                     std::max(0, v.integer("verba"))};
    if (!lernobanco(dm->zco, unidadedig, this, [&] { listas.abrircentros(); })) {
        listas.fechar();
        return false;
    }
    return true;
}

void Tfreldig::imprimir(int faixa) {
    if (!entrarnasgrades()) return;
    std::unique_ptr<Tffrtlinhas> r;
    if (!lernobanco(dm->zco, unidadedig, this, [&] { r = relatoriodigitadas(listas, faixa, &dm->zco); }))
        return;
    // relatoriodigitadas leaves the month text unset, so it is filled here, before the report is
    // shown. The value report gets its own inside relatoriodovalor.
    r->mesextenso = mesinformado->text();
    mostrarrelatorio(std::move(r), mostrar, unidadedig, this);
}

bool Tfreldig::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3)
            entrarnasgrades();
        else
            listas.fechar();
    } else if (evento->type() == QEvent::FocusOut && objeto == verba) {
        // The result is ignored, since this call is only there to show the name or the refusal.
        // Entering a grid runs the same check again, and there a refusal keeps the lists from
        // opening.
        verbaSaida();
    }
    return ModalForm::eventFilter(objeto, evento);
}

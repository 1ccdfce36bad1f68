/*
 * Edits the accounting layout: its general settings, the position and format of each field, and
 * the debit and credit accounts of pay items and provisions. Two panels of the same make hold the
 * accounts, one for the establishment and one per cost centre; both choose from the shared
 * `proventos` dataset but list their rows from separate ones. Focus drives much of the work:
 * eventFilter saves the settings, opens the centres, fills the panels and checks a field on
 * leaving it. `emp`, set on the first showing, is the key under which reads and writes of the
 * layout are made.
 */
#include "files/accounting/layout_builder_form.h"

#include "files/accounting/accounting_pickers.h"
#include "files/accounting/accounting_plan.h"
#include "files/accounting/conference_listing.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_preview.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"
#include "registries/workers/registrycopy/registry_copy.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

Tfexpcont* fexpcont = nullptr;

namespace {
const QString unidade = "uexpcont";
QString titulo() { return atual().titulosistema; }
const QStringList preenchimentos = {"COM BRANCOS A DIREITA", "COM ZEROS A DIREITA", "COM BRANCOS A ESQUERDA",
                                    "COM ZEROS A ESQUERDA"};
// The position in this list has a meaning used elsewhere: 0 is the pay item selected in the grid,
// and n above 0 is provision n - 1 of provisoes().
QStringList contabilizacoes() { return QStringList{"DAS VERBAS (EVENTOS)"} + provisoes(); }
// QStringList::value gives an empty text for a position outside the list, so an unknown stored
// code shows as a blank cell.
QString itemde(const QStringList& itens, const Field& f) { return itens.value(int(f.asInteger())); }
// Moves the focus once the current event has been dealt with. Called while a field is still losing
// focus, a direct setFocus would compete with the change in progress. Passing `w` as context
// cancels the call if the widget is destroyed first.
void focardepois(QWidget* w) {
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}
} // namespace

Tfexpcont::Tfexpcont(QWidget* parent)
    : ModalForm("fexpcont", "  EXPORTAÇÃO CONTÁBIL", parent), configuracao(this), editor(this), lancamentos(dm->zco),
      proventos(dm->zco), centros(dm->zco), verbasempresa(dm->zco), verbascentro(dm->zco) {
    setGlobal(fexpcont);
    // Callers read fields from `dados` right after a true answer, so an accepted picker with no
    // rows counts as no choice. As a member, it can be replaced.
    escolher = [](Tfpesqcontabil& p) { return p.exec() == QDialog::Accepted && !p.dados.isEmpty(); };
    abas = new QTabWidget(this);
    abas->setObjectName("abas");
    auto* aba1 = new QWidget;
    auto* aba2 = new QWidget;
    auto* aba3 = new QWidget;
    abas->addTab(aba1, "  LAYOUT DO &ARQUIVO  ");
    abas->addTab(aba2, "  &CONTAS CONTÁBEIS (POR EMPRESA)  ");
    abas->addTab(aba3, "  &CONTAS CONTÁBEIS (POR CENTRO DE CUSTOS)  ");

    auto* topo = new QGridLayout;
    configuracao.build(topo,
                       {listOption("tipocontabil", "Contabilização Por", {"EMPRESA", "CENTRO DE CUSTOS"}, 1),
                        listOption("nivel", "Nível", {}), textOption("separador", "Separador", 1),
                        textOption("nomedoarquivo", "Nome do Arquivo", 60)},
                       4);
    configuracao.widget<TCampos>("separador")->setReadOnly(true);
    // The level only matters when accounting is per cost centre, position 1 of the list, so it is
    // disabled for the establishment.
    connect(configuracao.widget<TQzComboBox>("tipocontabil"), &QComboBox::currentIndexChanged, this,
            [this](int i) { configuracao.widget("nivel")->setEnabled(i == 1); });
    gradeleiaute = new DataGrid(aba1);
    gradeleiaute->setObjectName("gradeleiaute");
    gradeleiaute->setColumns({{"LCOOPC", "Opção", 50}, {"LCODSC", "Descrição", 260}, {"LCOPIN", "Pos. Inic.", 60},
                              {"LCOTAM", "Tam.", 45}, {"LCOPFI", "Pos. Final", 60}, {"LCOPRE", "Preenchimento", 100},
                              {"LCOCTV", "Centavos", 70}, {"LCODTA", "Data", 90}});
    gradeleiaute->setDataset(&lancamentos);
    lancamentos.setDisplayText("lcoopc", [](const Field& f) { return f.asInteger() == 1 ? "SIM" : "NÃO"; });
    lancamentos.setDisplayText("lcopre", [](const Field& f) {
        return itemde({"BRANCOS (D)", "ZEROS (D)", "BRANCOS (E)", "ZEROS (E)"}, f);
    });
    lancamentos.setDisplayText("lcoctv", [](const Field& f) { return itemde({"EXTRAIR", "VIRGULA", "PONTO"}, f); });
    lancamentos.setDisplayText("lcodta", [](const Field& f) {
        return itemde({"EXTRAIR", "COM BARRA", "COM TRAÇO", "COM PONTO"}, f);
    });
    gradeleiaute->installEventFilter(this);
    // Each change of row in the field grid copies that row into the editor below it, which is why
    // salvarcampo can take the sequence number from the current row.
    connect(&lancamentos, &Dataset::currentRowChanged, this, &Tfexpcont::carregarcampo);
    auto* campos = new QGridLayout;
    editor.build(campos,
                 {listOption("opcao", "Opção", {"NÃO", "SIM"}), integerOption("posicaoinicial", "Pos. Inicial", 3),
                  integerOption("tamanho", "Tamanho", 3), listOption("preenchimento", "Preenchimento", preenchimentos),
                  listOption("centavos", "Separação Decimal", {"EXTRAIR", "VIRGULA", "PONTO"}),
                  listOption("montagemdata", "Data", {"EXTRAIR", "COM BARRA", "COM TRAÇO", "COM PONTO"})},
                 6);
    // Watched so that eventFilter can propose a start position when the field is entered without
    // one.
    editor.widget("posicaoinicial")->installEventFilter(this);
    gravarcampo = new QPushButton("&Gravar", aba1);
    gravarcampo->setObjectName("gravarcampo");
    campos->addWidget(gravarcampo, 1, 6);
    connect(gravarcampo, &QPushButton::clicked, this, &Tfexpcont::salvarcampo);
    auto* l1 = new QVBoxLayout(aba1);
    l1->addLayout(topo);
    l1->addWidget(gradeleiaute, 1);
    l1->addLayout(campos);
    QMenu* menuleiaute = menudagrade(gradeleiaute);
    connect(comandodagrade(gradeleiaute, menuleiaute, "copiarleiaute", "COPIAR LAYOUT PARA TODAS AS EMPRESAS",
                           Qt::CTRL | Qt::Key_L),
            &QAction::triggered, this, &Tfexpcont::copiarleiaute);

    montarpainel(empresa, aba2, false);
    // This grid must exist before montarpainel builds the centre panel, because that call places
    // gradecentros in the layout of the tab.
    gradecentros = new DataGrid(aba3);
    gradecentros->setObjectName("gradecentros");
    gradecentros->setColumns({{"PCCNOM", "Centro de Custos (Folha de Pagamento)", 260}});
    gradecentros->setDataset(&centros);
    gradecentros->installEventFilter(this);
    montarpainel(centro, aba3, true);
    // The centre's rows are opened before the fields are filled, since atualizacontas searches
    // verbascentro; the other way round the fields would show the accounts of the previous centre.
    connect(&centros, &Dataset::currentRowChanged, this, [this] {
        abrircontasdocentro();
        atualizacontas(centro);
    });
    QMenu* menucentros = menudagrade(gradecentros);
    connect(comandodagrade(gradecentros, menucentros, "localizarcentro", "LOCALIZAR CENTRO", Qt::ALT | Qt::Key_L),
            &QAction::triggered, this, [this] {
                if (centros.isOpen()) localizarregistro(this, centros, {"pccnom", "pccnom"});
            });
    comandocopiarcentro = comandodagrade(gradecentros, menucentros, "copiarcentro",
                                         "COPIAR CONTAS DO CENTRO SELECIONADO PARA TODOS OS CENTROS", Qt::CTRL | Qt::Key_P);
    connect(comandocopiarcentro, &QAction::triggered, this, &Tfexpcont::copiarcentro);
    connect(comandodagrade(gradecentros, menucentros, "copiardeoutro",
                           "COPIAR AS CONTAS DE OUTRO CENTRO PARA O CENTRO SELECIONADO", Qt::CTRL | Qt::Key_O),
            &QAction::triggered, this, &Tfexpcont::copiardeoutrocentro);

    auto* l = new QVBoxLayout(this);
    l->addWidget(abas);
    auto* f4 = new QAction(this);
    f4->setShortcut(Qt::Key_F4);
    f4->setShortcutContext(Qt::WindowShortcut);
    addAction(f4);
    connect(f4, &QAction::triggered, this, &Tfexpcont::teclaf4);
    // Esc goes back one step at a time. On the first tab it goes from other fields to the grid,
    // from the grid to the kind, and from the kind it closes the form. On the account tabs it goes
    // from a field to the tab's main grid, and from there to the first tab.
    setEsc([this] {
        // Set before any focus is moved, because setFocus makes the field lose focus at once and
        // sairdecampo would otherwise check a value the user is abandoning. Entering a watched
        // grid or an account field clears it again.
        teclaesc = true;
        QWidget* foco = focusWidget();
        if (abas->currentIndex() == 0) {
            if (foco == configuracao.widget("tipocontabil"))
                reject();
            else if (foco == gradeleiaute)
                configuracao.widget("tipocontabil")->setFocus();
            else
                gradeleiaute->setFocus();
            return;
        }
        if (foco == empresa.verbas || foco == centro.verbas || foco == gradecentros) {
            abas->setCurrentIndex(0);
            gradeleiaute->setFocus();
        } else if (abas->currentIndex() == 2) {
            gradecentros->setFocus();
        } else {
            empresa.verbas->setFocus();
        }
    });
    closeOnDone(lancamentos);
    closeOnDone(proventos);
    closeOnDone(centros);
    closeOnDone(verbasempresa);
    closeOnDone(verbascentro);
    resize(1040, 680);
}

// Builds one account panel in the given tab. `docentro` chooses the object names, the dataset
// behind the list and whether the two centre fields exist; other methods test p.centrodebito to
// know whether the panel has them. `p` has to be a member of the form, because the connections
// keep its address and later code compares it with &centro.
void Tfexpcont::montarpainel(PainelDeContas& p, QWidget* aba, bool docentro) {
    const auto campo = [&](const char* nome, int tamanho) {
        auto* c = novocampo(aba, nome, tamanho);
        c->installEventFilter(this);
        return c;
    };
    p.verbas = new DataGrid(aba);
    p.verbas->setObjectName(docentro ? "verbascentrolista" : "verbasempresalista");
    p.verbas->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 220}});
    // Both panels show the same dataset, so selecting a pay item in one also selects it in the
    // other.
    p.verbas->setDataset(&proventos);
    p.verbas->installEventFilter(this);
    p.contabilizacao = novalista(aba, docentro ? "contabilizacao2" : "contabilizacao", contabilizacoes());
    p.contadebito = campo(docentro ? "contadebito2" : "contadebito", 30);
    p.contacredito = campo(docentro ? "contacredito2" : "contacredito", 30);
    if (docentro) {
        p.centrodebito = campo("centrodebito", 30);
        p.centrocredito = campo("centrocredito", 30);
    }
    p.historicodebito = campo(docentro ? "historicodebito2" : "historicodebito", 3);
    p.historicocredito = campo(docentro ? "historicocredito2" : "historicocredito", 3);
    p.textodebito = new QLineEdit(aba);
    p.textodebito->setObjectName(docentro ? "textodebito2" : "textodebito");
    p.textocredito = new QLineEdit(aba);
    p.textocredito->setObjectName(docentro ? "textocredito2" : "textocredito");
    // textEdited is emitted for what the user types and not for setText, so putting the capitals
    // back does not call this handler again.
    for (TCampos* c : {p.contadebito, p.contacredito})
        connect(c, &QLineEdit::textEdited, c, [c](const QString& t) {
            if (t != t.toUpper()) c->setText(t.toUpper());
        });
    p.tipodebito = novalista(aba, docentro ? "tipodebito2" : "tipodebito", {"ÚNICO", "INDIVIDUAL"});
    p.tipocredito = novalista(aba, docentro ? "tipocredito2" : "tipocredito", {"ÚNICO", "INDIVIDUAL"});
    p.legendatipocredito = new QLabel("Tipo do Crédito", aba);
    auto* legendatipodebito = new QLabel("Tipo do Débito", aba);
    // The kinds are hidden here but stay in use: atualizacontas loads them and contadatela saves
    // them with the account.
    for (QWidget* w : std::initializer_list<QWidget*>{p.tipodebito, p.tipocredito, p.legendatipocredito,
                                                      legendatipodebito})
        w->hide();
    p.gravar = new QPushButton("&Gravar", aba);
    p.gravar->setObjectName(docentro ? "gravarcentro" : "gravarempresa");
    // Enter and Tab walk the fields as they stand on the screen (each debit field before the credit ones),
    // not in the order they were made.
    QList<QWidget*> ordem = {p.contabilizacao, p.contadebito};
    if (docentro) ordem << p.centrodebito;
    ordem << p.historicodebito << p.textodebito << p.contacredito;
    if (docentro) ordem << p.centrocredito;
    ordem << p.historicocredito << p.textocredito << p.gravar;
    // Each call links one pair, so the chain has to be made from first to last for the whole order
    // to hold.
    for (qsizetype i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    p.contas = new DataGrid(aba);
    p.contas->setObjectName(docentro ? "gradecontascentro" : "gradecontasempresa");
    Dataset& lista = docentro ? verbascentro : verbasempresa;
    p.contas->setDataset(&lista);
    if (docentro)
        p.contas->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 200}, {"PROCDE", "Conta Débito", 100},
                              {"PROCCD", "Centro Débito", 90}, {"PROHPD", "Historico Débito", 70},
                              {"PROCCR", "Conta Crédito", 100}, {"PROCCC", "Centro Crédito", 90},
                              {"PROHPC", "Historico Crédito", 70}});
    else
        p.contas->setColumns({{"PROCOD", "Cód", 50}, {"PRONOM", "Descrição", 220}, {"PROCDE", "Conta Débito", 110},
                              {"PROHPD", "Hist. Débito", 70}, {"PROCCR", "Conta Crédito", 110},
                              {"PROHPC", "Hist. Crédito", 70}});
    p.contas->installEventFilter(this);

    auto* g = new QGridLayout;
    int linha = 0;
    const auto par = [&](const QString& legenda, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(legenda, aba), linha, 0);
        g->addWidget(w, linha, 1);
        if (extra) g->addWidget(extra, linha, 2);
        ++linha;
    };
    par("Contabilização", p.contabilizacao);
    par("Conta Débito [F4]", p.contadebito);
    if (docentro) par("Centro Débito [F4]", p.centrodebito);
    par("Histórico Padrão (Débito) [F4]", p.historicodebito, p.textodebito);
    par("Conta Crédito [F4]", p.contacredito);
    if (docentro) par("Centro Crédito [F4]", p.centrocredito);
    par("Histórico Padrão (Crédito) [F4]", p.historicocredito, p.textocredito);
    g->addWidget(legendatipodebito, linha, 0);
    g->addWidget(p.tipodebito, linha++, 1);
    g->addWidget(p.legendatipocredito, linha, 0);
    g->addWidget(p.tipocredito, linha++, 1);
    g->addWidget(p.gravar, linha, 1);
    auto* cima = new QHBoxLayout;
    if (docentro) cima->addWidget(gradecentros, 1);
    cima->addWidget(p.verbas, 1);
    cima->addLayout(g, 2);
    auto* v = new QVBoxLayout(aba);
    v->addLayout(cima, 1);
    v->addWidget(p.contas, 1);

    // The connections below outlive this call, so they keep a pointer to the member panel instead
    // of the reference parameter.
    PainelDeContas* pp = &p;
    connect(p.gravar, &QPushButton::clicked, this, [this, pp] { gravarcontas(*pp); });
    // `activated` comes only from a choice by the user. Code that sets the index itself has to
    // call atualizacontas afterwards, as eventFilter does.
    connect(p.contabilizacao, &QComboBox::activated, this, [this, pp] { atualizacontas(*pp); });
    // Brings the selected account row up into the fields. It acts only while the list has the
    // focus: the row also moves when the list is refreshed or when atualizacontas searches it, and
    // reacting then would change the choice the user is working on.
    connect(&lista, &Dataset::currentRowChanged, this, [this, pp, &lista] {
        if (!lista.isOpen() || lista.isEmpty() || focusWidget() != pp->contas) return;
        const int procod = int(lista.field("procod").asInteger());
        pp->contabilizacao->setCurrentIndex(contabilizacaodocodigo(procod));
        // Codes below 10000 are pay items and are also selected in the pay item grid. Provisions
        // have higher codes and no row there, so the selection is left alone.
        if (procod < 10000) proventos.locate("procod", {procod});
        // A shared layout's "Plano" is chosen by hand: a row selected does not bring its own.
        const bool manterplano = compartilhado && pp == &centro;
        // atualizacontas resets the list and then loads the stored value, so the position is taken
        // before the call and put back after it.
        const int plano = pp->tipocredito->currentIndex();
        atualizacontas(*pp);
        if (manterplano) pp->tipocredito->setCurrentIndex(plano);
    });
    QMenu* menu = menudagrade(p.contas);
    connect(comandodagrade(p.contas, menu, "excluir", "EXCLUIR LANÇAMENTO SELECIONADO", Qt::Key_Delete),
            &QAction::triggered, this, [this, pp] { excluir(*pp); });
    p.comandocopiarcontas =
        comandodagrade(p.contas, menu, "copiarcontas", "COPIAR CONTAS PARA TODAS AS EMPRESAS", Qt::CTRL | Qt::Key_E);
    connect(p.comandocopiarcontas, &QAction::triggered, this, &Tfexpcont::copiarcontas);
    connect(comandodagrade(p.contas, menu, "imprimircontas", "IMPRIMIR CRÉDITOS E DÉBITOS", Qt::Key_F10),
            &QAction::triggered, this, [this, pp] { imprimircontas(*pp); });
    QMenu* menuverbas = menudagrade(p.verbas);
    connect(comandodagrade(p.verbas, menuverbas, "localizarverba", "LOCALIZAR VERBA", Qt::ALT | Qt::Key_L),
            &QAction::triggered, this, [this] {
                if (proventos.isOpen()) localizarregistro(this, proventos, {"procod", "pronom"});
            });
}

// Decides first whether the layout is shared, because that fixes `emp`, and the settings, fields
// and accounts are then read with it. The screen is adjusted after the reads, and the focus is
// given last, when the datasets the event filter relies on have been set up.
void Tfexpcont::primeiraExibicao() {
    ValoresAtuais& v = atual();
    bool semplano = false;
    lernobanco(dm->zco, unidade, this, [&] {
        if (v.usacontabilidade) semplano = !carregarplanocontabil(dm->zco, v.empresaatual, v);
        compartilhado = formacontabil(dm->zco, v.empresaatual) == FormaContabil::LeiauteCompartilhado;
        // A shared layout is stored under 0, so its establishments read and write the same rows;
        // otherwise the key is the current establishment.
        emp = compartilhado ? 0 : v.empresaatual;
        QStringList niveis;
        Dataset q(dm->zco);
        q.setSql("select distinct pccniv as nivel from pcc where pccemp=:emp ");
        q.setParam("emp", v.planocentro);
        q.open();
        for (q.first(); !q.eof(); q.next())
            niveis << numerocomzeros(3, 0, int(q.field("nivel").asInteger()));
        const ConfiguracaoDoLeiaute c = lerconfiguracao(dm->zco, emp);
        // A stored layout brings its own level, or the first when none was recorded. A new one
        // starts at the last level: with three levels, position 2.
        configuracao.setItems("nivel", niveis, c.existe ? c.lconiv.value_or(0) : int(niveis.size()) - 1);
        configuracao.setValue("tipocontabil", QString::number(c.existe ? c.lcotip : 1));
        configuracao.widget<TCampos>("separador")->setText(c.lcosep);
        configuracao.widget<TCampos>("nomedoarquivo")->setText(c.lcoarq);
        configuracao.widget("nivel")->setEnabled(configuracao.values().index("tipocontabil") == 1);
        // Row 0 holds the general settings, which lerconfiguracao reads separately; the rows above
        // 0 are the fields shown in the grid.
        lancamentos.setSql("select * from lco where lcoemp=:emp and lcoseq>0 order by lcoseq");
        lancamentos.setParam("emp", emp);
        lancamentos.setKeyFields("lcoemp,lcoseq");
        lancamentos.open();
        proventos.setSql("select * from pro where empreg=:emp and ativo=1 order by procod");
        proventos.setParam("emp", v.empregadoratual);
        proventos.open();
        // Kinds 0 and 2 are the establishment's pay items and provisions. The centre list uses 1
        // and 3, so the two panels do not show each other's rows.
        verbasempresa.setSql("select * from lcp where lcpemp=:emp and (lcptip=0 or lcptip=2) order by procod ");
        verbasempresa.setParam("emp", emp);
        verbasempresa.setKeyFields("lcpemp,lcptip,lcppcc,lcpcta,procod");
        verbasempresa.open();
    });
    if (semplano) mensagem(titulo(), "Plano de Contas Inexistente, Contate Nosso Suporte");
    // A shared layout keeps one account mapping for all its establishments: nothing to copy.
    for (QAction* a : {empresa.comandocopiarcontas, centro.comandocopiarcontas, comandocopiarcentro})
        a->setEnabled(!compartilhado);
    if (compartilhado) {
        centro.legendatipocredito->setText("Plano");
        centro.tipocredito->clear();
        centro.tipocredito->addItems({"Administrativo", "Operacional"});
    }
    const bool livre = !v.usacontabilidade;
    // With accounting in use the description comes from the standard history chosen by its code,
    // so it is locked; without it the user types the text.
    for (QLineEdit* t : {empresa.textodebito, empresa.textocredito, centro.textodebito, centro.textocredito})
        t->setReadOnly(!livre);
    carregarcampo();
    visibilidade();
    abas->setCurrentIndex(0);
    configuracao.widget("tipocontabil")->setFocus();
}

// Reads the settings shown on screen. lcodel and lcoagr have no field here and stay at their
// defaults, so whoever saves the result must fill them in first. A list with nothing selected
// counts as position 0.
ConfiguracaoDoLeiaute Tfexpcont::configuracaodatela() const {
    ConfiguracaoDoLeiaute c;
    const OptionValues o = configuracao.values();
    c.lcotip = std::max(0, o.index("tipocontabil"));
    c.lconiv = std::max(0, o.index("nivel"));
    c.lcosep = configuracao.widget<TCampos>("separador")->text();
    c.lcoarq = configuracao.widget<TCampos>("nomedoarquivo")->text();
    return c;
}

// Shows just one of the two account tabs, following the kind chosen on screen: position 1 gives
// the centre tab, anything else the establishment tab.
void Tfexpcont::visibilidade() {
    const bool porcentro = configuracao.values().index("tipocontabil") == 1;
    abas->setTabVisible(1, !porcentro);
    abas->setTabVisible(2, porcentro);
}

// Called on entering the field grid, so the settings are stored without a button of their own.
// Returning early on a failed write leaves the tabs as they were.
void Tfexpcont::salvarconfiguracao() {
    ConfiguracaoDoLeiaute c = configuracaodatela();
    bool gravou = false;
    lernobanco(dm->zco, unidade, this, [&] {
        const ConfiguracaoDoLeiaute antes = lerconfiguracao(dm->zco, emp);
        // These two settings are not on screen. They are copied from the stored layout so that
        // saving the visible ones does not reset them.
        c.lcodel = antes.lcodel;
        c.lcoagr = antes.lcoagr;
    });
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            gravou = gravarconfiguracao(dm->zco, emp, compartilhado ? "0" : QString::number(atual().empresaatual), c);
        }))
        return;
    // The fields are read again only when gravarconfiguracao reports true; otherwise the grid
    // keeps its rows and its place.
    if (gravou) {
        abrirconsulta(lancamentos, unidade, this);
        lancamentos.refresh();
        dm->zco.endRead();
        carregarcampo();
    }
    visibilidade();
}

// Codes are passed on as list positions, so the order of the editor's lists must match the stored
// numbers: lcoopc 1 selects "SIM". With no rows the editor keeps what it shows.
void Tfexpcont::carregarcampo() {
    if (!lancamentos.isOpen() || lancamentos.isEmpty()) return;
    const auto valor = [&](const char* c) { return QString::number(lancamentos.field(c).asInteger()); };
    editor.setValue("opcao", valor("lcoopc"));
    editor.widget<CampoInteiro>("posicaoinicial")->setValor(int(lancamentos.field("lcopin").asInteger()));
    editor.widget<CampoInteiro>("tamanho")->setValor(int(lancamentos.field("lcotam").asInteger()));
    editor.setValue("preenchimento", valor("lcopre"));
    editor.setValue("centavos", valor("lcoctv"));
    editor.setValue("montagemdata", valor("lcodta"));
}

// Saves the editor into the current row after checking it with conferircampo, which may ask for
// confirmation, refuse or let the field through.
void Tfexpcont::salvarcampo() {
    if (!lancamentos.isOpen() || lancamentos.isEmpty()) return;
    const OptionValues o = editor.values();
    CampoDoLeiaute c;
    c.seq = int(lancamentos.field("lcoseq").asInteger());
    c.opc = std::max(0, o.index("opcao"));
    c.pin = editor.widget<CampoInteiro>("posicaoinicial")->valor();
    c.tam = editor.widget<CampoInteiro>("tamanho")->valor();
    c.pre = std::max(0, o.index("preenchimento"));
    c.ctv = std::max(0, o.index("centavos"));
    c.dta = std::max(0, o.index("montagemdata"));
    // The first check is made unconfirmed. If it asks about a zeroed field and the user agrees, it
    // runs again with the confirmation given, and that second answer can still be a refusal.
    // Declining leaves the stored row as it was.
    ConferenciaDoCampo r = conferircampo(c, false);
    if (r.passo == ConferenciaDoCampo::ConfirmarZerado) {
        if (!confirmarpadraonao(titulo(), r.mensagem)) {
            gradeleiaute->setFocus();
            return;
        }
        r = conferircampo(c, true);
    }
    if (r.passo == ConferenciaDoCampo::Recusar) {
        mensagem(titulo(), r.mensagem);
        // When the size is at fault, the size that came back from the check is put in the field
        // for the user to correct; other refusals return to the grid.
        if (r.focotamanho) {
            editor.widget<CampoInteiro>("tamanho")->setValor(r.campo.tam);
            editor.widget("tamanho")->setFocus();
        } else {
            gradeleiaute->setFocus();
        }
        return;
    }
    // What is stored is r.campo, the field as the check returned it, not the values first read
    // from the screen. The leading :: is needed because the form has a button of the same name.
    if (!gravarnobanco(dm->zco, unidade, this, [&] { ::gravarcampo(dm->zco, emp, r.campo); })) return;
    abrirconsulta(lancamentos, unidade, this);
    lancamentos.refresh();
    dm->zco.endRead();
    // The refresh can move the current row, so the saved field is found again by its sequence
    // before the editor is loaded from it.
    lancamentos.locate("lcoseq", {r.campo.seq});
    carregarcampo();
    visibilidade();
    gradeleiaute->setFocus();
}

// The list position counts from 0 and pccniv from 1, so position 1 opens the centres of level 2.
// The account rows are opened right after, because they depend on the centre now selected.
void Tfexpcont::abrircentros() {
    lernobanco(dm->zco, unidade, this, [&] {
        centros.close();
        centros.setSql("select * from pcc where pccemp=:emp and pccniv=:niv order by pccnom");
        centros.setParam("emp", atual().planocentro);
        centros.setParam("niv", std::max(0, configuracao.values().index("nivel")) + 1);
        centros.open();
    });
    abrircontasdocentro();
}

void Tfexpcont::abrircontasdocentro() {
    lernobanco(dm->zco, unidade, this, [&] {
        verbascentro.close();
        verbascentro.setSql("select * from lcp where lcpemp=:emp and (lcptip=1 or lcptip=3) and lcppcc=:pcc order by procod");
        verbascentro.setParam("emp", emp);
        // With no centre to select, -1 is asked for in place of a code. The dataset is still
        // opened, so methods that only test isOpen can go on.
        verbascentro.setParam("pcc", centros.isOpen() && !centros.isEmpty() ? int(centros.field("pcccod").asInteger()) : -1);
        verbascentro.setKeyFields("lcpemp,lcptip,lcppcc,lcpcta,procod");
        verbascentro.open();
    });
}

// Fills the panel from the stored row of the chosen item. The fields are cleared first, so an item
// with no row yet shows blanks instead of the accounts of the one before it.
void Tfexpcont::atualizacontas(PainelDeContas& p) {
    for (QLineEdit* c : {static_cast<QLineEdit*>(p.contadebito), static_cast<QLineEdit*>(p.contacredito),
                         static_cast<QLineEdit*>(p.historicodebito), static_cast<QLineEdit*>(p.historicocredito),
                         p.textodebito, p.textocredito})
        c->clear();
    if (p.centrodebito) p.centrodebito->clear(), p.centrocredito->clear();
    // The stored kinds are also kept as numbers, because a list cannot hold a value it has no item
    // for; contadatela falls back on these.
    p.protde = p.protcr = 0;
    p.tipodebito->setCurrentIndex(0);
    p.tipocredito->setCurrentIndex(0);
    if (!proventos.isOpen()) return;
    const int codigo = codigodacontabilizacao(p.contabilizacao->currentIndex(),
                                              proventos.isEmpty() ? 0 : int(proventos.field("procod").asInteger()));
    Dataset& lista = &p == &centro ? verbascentro : verbasempresa;
    if (!lista.isOpen()) return;
    const int antes = lista.row();
    bool achou = false;
    // Looks at each row by index and moves the current row only on a match, where the comma
    // expression sets the row and gives true to end the loop.
    for (int i = 0; i < lista.recordCount() && !achou; ++i)
        achou = Field(&lista, lista.columnIndex("procod"), i).asInteger() == codigo ? (lista.setRow(i), true) : false;
    // Without a match the list returns to the row it was on, and the fields stay cleared for a new
    // account to be typed.
    if (!achou) {
        if (antes >= 0) lista.setRow(antes);
        return;
    }
    p.contadebito->setText(lista.field("procde").asString());
    p.contacredito->setText(lista.field("proccr").asString());
    p.historicodebito->setText(lista.field("prohpd").asString());
    p.historicocredito->setText(lista.field("prohpc").asString());
    p.textodebito->setText(lista.field("prodhd").asString());
    p.textocredito->setText(lista.field("prodhc").asString());
    p.protde = int(lista.field("protde").asInteger());
    p.protcr = int(lista.field("protcr").asInteger());
    p.tipodebito->setCurrentIndex(p.protde);
    p.tipocredito->setCurrentIndex(p.protcr);
    if (p.centrodebito) {
        p.centrodebito->setText(lista.field("proccd").asString());
        p.centrocredito->setText(lista.field("proccc").asString());
    }
}

// Gathers the panel into one account record without checking it. The code and name come from the
// provision when one is chosen, and from the selected pay item otherwise. Accounts and centres are
// trimmed; the history texts are kept as typed.
ContaDoItem Tfexpcont::contadatela(const PainelDeContas& p) const {
    ContaDoItem c;
    const int contabilizacao = p.contabilizacao->currentIndex();
    c.procod = codigodacontabilizacao(contabilizacao, proventos.isEmpty() ? 0 : int(proventos.field("procod").asInteger()));
    c.pronom = contabilizacao > 0 ? provisoes().value(contabilizacao - 1) : proventos.field("pronom").asString();
    c.procde = p.contadebito->text().trimmed();
    c.proccr = p.contacredito->text().trimmed();
    // toInt gives 0 for an empty or non-numeric text, so a missing history code is stored as 0.
    c.prohpd = p.historicodebito->text().trimmed().toInt();
    c.prohpc = p.historicocredito->text().trimmed().toInt();
    c.prodhd = p.textodebito->text();
    c.prodhc = p.textocredito->text();
    // A stored kind no item shows is kept as it is.
    c.protde = p.tipodebito->currentIndex() >= 0 ? p.tipodebito->currentIndex() : p.protde;
    c.protcr = p.tipocredito->currentIndex() >= 0 ? p.tipocredito->currentIndex() : p.protcr;
    if (p.centrodebito) {
        c.proccd = p.centrodebito->text().trimmed();
        c.proccc = p.centrocredito->text().trimmed();
    }
    return c;
}

// Saves the panel's item for the establishment or for the selected centre. With no pay items the
// save goes on only when a provision is chosen. The establishment's accounts go through
// conferircontasdaempresa first, while the centre panel needs a selected centre to save under.
void Tfexpcont::gravarcontas(PainelDeContas& p) {
    if (!proventos.isOpen() || (proventos.isEmpty() && p.contabilizacao->currentIndex() == 0)) return;
    const ContaDoItem c = contadatela(p);
    const bool docentro = &p == &centro;
    if (!docentro) {
        if (const auto recusa = conferircontasdaempresa(c)) {
            mensagem(titulo(), recusa->message);
            p.contadebito->setFocus();
            return;
        }
    } else if (!centros.isOpen() || centros.isEmpty()) {
        return;
    }
    // The establishment's rows belong to no centre, so its code stays 0 and its account text
    // empty.
    const int pcc = docentro ? int(centros.field("pcccod").asInteger()) : 0;
    const QString cta = docentro ? centros.field("pcccta").asString() : QString();
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            if (docentro)
                gravarcontasdocentro(dm->zco, emp, pcc, cta, c);
            else
                gravarcontasdaempresa(dm->zco, emp, c);
        }))
        return;
    // The list is read again to show the saved row. The focus then goes to the account list for a
    // centre and to the pay items for the establishment; reaching the pay items makes eventFilter
    // go back to position 0 and load the fields afresh.
    Dataset& lista = docentro ? verbascentro : verbasempresa;
    abrirconsulta(lista, unidade, this);
    lista.refresh();
    dm->zco.endRead();
    (docentro ? static_cast<QWidget*>(p.contas) : static_cast<QWidget*>(p.verbas))->setFocus();
}

void Tfexpcont::excluir(PainelDeContas& p) {
    Dataset& lista = &p == &centro ? verbascentro : verbasempresa;
    if (!lista.isOpen() || lista.isEmpty()) return;
    if (!confirmar(titulo(), "Confirma Excluir o Lançamento Selecionado")) return;
    // Kind, centre and item are taken from the selected row itself: the list mixes pay items and
    // provisions, so the panel alone does not tell which kind to delete.
    const int tip = int(lista.field("lcptip").asInteger());
    const int pcc = int(lista.field("lcppcc").asInteger());
    const int cod = int(lista.field("procod").asInteger());
    if (!gravarnobanco(dm->zco, unidade, this, [&] { excluirconta(dm->zco, emp, tip, pcc, cod); })) return;
    abrirconsulta(lista, unidade, this);
    lista.refresh();
    dm->zco.endRead();
}

// This command stays enabled for a shared layout, unlike the account copies, so the test here is
// what stops it: the single layout already serves its establishments.
void Tfexpcont::copiarleiaute() {
    if (compartilhado) {
        gradeleiaute->setFocus();
        return;
    }
    if (!confirmarpadraonao(titulo(), "Confirma Copiar Layout Desta Empresa Para Todas as Outras?")) return;
    QList<int> destinos;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            destinos = outrosestabelecimentos(dm->zco, atual().empregadoratual, atual().empresaatual);
        }))
        return;
    // Each destination has its own write, so the copies do not depend on one long transaction over
    // the whole employer.
    for (int d : destinos)
        gravarnobanco(dm->zco, unidade, this, [&] { ::copiarleiaute(dm->zco, emp, d); });
    mensagem(titulo(), "Layout Copiado Com Sucesso.");
    gradeleiaute->setFocus();
}

// Copies the accounts stored under `emp` to the other establishments of the employer. The list of
// destinations is read completely before the first write.
void Tfexpcont::copiarcontas() {
    if (compartilhado) return;
    if (!confirmarpadraonao(titulo(), "Confirma Copiar Contas Desta Empresa Para Todas as Outras?")) return;
    QList<int> destinos;
    if (!lernobanco(dm->zco, unidade, this, [&] {
            destinos = outrosestabelecimentos(dm->zco, atual().empregadoratual, atual().empresaatual);
        }))
        return;
    for (int d : destinos)
        gravarnobanco(dm->zco, unidade, this, [&] { ::copiarcontas(dm->zco, emp, d); });
    mensagem(titulo(), "Contas Copiadas Com Sucesso.");
}

// The selected centre is the source here, and the other centres of the open level receive its
// accounts.
void Tfexpcont::copiarcentro() {
    if (compartilhado || !centros.isOpen() || centros.isEmpty()) return;
    if (!confirmarpadraonao(titulo(), "Confirma Copiar Contas Deste Centro Para Todos os Outros?")) return;
    const int origem = int(centros.field("pcccod").asInteger());
    // Rows are read by index, so the selected centre does not move during the loop. Each
    // destination passes its own pcccta, since account rows store the centre's text beside its
    // code.
    for (int i = 0; i < centros.recordCount(); ++i) {
        const int destino = int(Field(&centros, centros.columnIndex("pcccod"), i).asInteger());
        const QString cta = Field(&centros, centros.columnIndex("pcccta"), i).asString();
        if (destino != origem)
            gravarnobanco(dm->zco, unidade, this, [&] { copiarcontasdocentro(dm->zco, emp, origem, destino, cta); });
    }
    centros.locate("pcccod", {origem});
    abrircontasdocentro();
    mensagem(titulo(), "Contas Copiadas Com Sucesso.");
    gradecentros->setFocus();
}

// The opposite direction to copiarcentro: the selected centre receives, and the source is picked
// in the search. It also works with a shared layout, where the copy stays under the same `emp`.
void Tfexpcont::copiardeoutrocentro() {
    if (!centros.isOpen() || centros.isEmpty()) return;
    pesquisacadastro("centro");
    Pesquisa1().Mostrar();
    if (!Pesquisa1().PesqOK) {
        mensagem(titulo(), "Centro de Custos de Origem Não Informado / Localizado");
        return;
    }
    const Dataset& o = Pesquisa1().Dados;
    const int origem = int(o.field("pcccod").asInteger());
    const int destino = int(centros.field("pcccod").asInteger());
    const QString cta = centros.field("pcccta").asString();
    // Picking the selected centre itself ends the command quietly, as there is nothing to copy.
    if (origem == destino) return;
    const QString pergunta = "Centro de Origem.: " + o.field("pcccta").asString() + " - " + o.field("pccnom").asString() +
                             "\r\rCentro de Destino: " + cta + " - " + centros.field("pccnom").asString() +
                             "\r\rConfirma Copiar as Contas Conforme Descrito Acima ?";
    if (!confirmarpadraonao(titulo(), pergunta)) return;
    if (!gravarnobanco(dm->zco, unidade, this, [&] { copiarcontasdocentro(dm->zco, emp, origem, destino, cta); }))
        return;
    centros.locate("pcccod", {destino});
    abrircontasdocentro();
    mensagem(titulo(), "As Contas Foram Copiadas Com Sucesso");
}

// Prints the list as it is loaded, reading rows by index so the selection stays put. The month in
// the heading is the current one.
void Tfexpcont::imprimircontas(PainelDeContas& p) {
    Dataset& lista = &p == &centro ? verbascentro : verbasempresa;
    if (!lista.isOpen()) return;
    QList<QStringList> contas;
    for (int i = 0; i < lista.recordCount(); ++i) {
        QStringList linha;
        // Each line is a plain list of texts told apart by position, so this order is what the
        // report receives; the centre columns are included for both panels.
        for (const char* c : {"procod", "pronom", "procde", "proccd", "prodhd", "proccr", "proccc", "prodhc"})
            linha << Field(&lista, lista.columnIndex(c), i).asString();
        contas << linha;
    }
    const QDate m = atual().competenciaatual;
    auto layout = Tffrtlcp(contas, nomedomes(m).trimmed() + "/" + QString::number(m.year()), &dm->zco);
    previewReport(*layout, this);
    dm->zco.endRead();
}

// Any object that is not one of the six centre fields, a null one included, gives the
// establishment panel. Callers must therefore still compare the object with the fields of the
// panel they get back.
PainelDeContas& Tfexpcont::painelde(QObject* campo) {
    for (QObject* c : {static_cast<QObject*>(centro.contadebito), static_cast<QObject*>(centro.contacredito),
                       static_cast<QObject*>(centro.centrodebito), static_cast<QObject*>(centro.centrocredito),
                       static_cast<QObject*>(centro.historicodebito), static_cast<QObject*>(centro.historicocredito)})
        if (c == campo) return centro;
    return empresa;
}

// Opens the picker that suits the focused field and writes the choice into it. Without accounting
// in use there is nothing to pick from, and a focus outside these fields does nothing.
void Tfexpcont::teclaf4() {
    const ValoresAtuais& v = atual();
    if (!v.usacontabilidade) return;
    QWidget* foco = focusWidget();
    PainelDeContas& p = painelde(foco);
    auto* campo = qobject_cast<QLineEdit*>(foco);
    if (!campo) return;
    if (foco == p.contadebito || foco == p.contacredito) {
        Tfpesqcontabil s(buscadecontas(), {{"emp", v.codigoplanocontas}, {"niv", v.niveisconta}}, 1, this);
        if (escolher(s)) campo->setText(s.dados.field("pcopsp").asString());
    } else if (foco == p.historicodebito || foco == p.historicocredito) {
        Tfpesqcontabil s(buscadehistoricos(), {{"emp", v.empresahistorico}}, 0, this);
        if (escolher(s)) {
            // The history code and its description are filled together, so the pair cannot come
            // from different histories.
            campo->setText(s.dados.field("hiscod").asString());
            (foco == p.historicodebito ? p.textodebito : p.textocredito)->setText(s.dados.field("hisnom").asString());
        }
    } else if (p.centrodebito && (foco == p.centrodebito || foco == p.centrocredito)) {
        // The centres offered depend on the account on the same side, debit or credit, so without
        // an account there is no picker.
        const QString conta = (foco == p.centrodebito ? p.contadebito : p.contacredito)->text();
        if (conta.trimmed().isEmpty()) return;
        Tfpesqcontabil s(buscadecentrosvinculados(),
                         {{"emp", v.codigoplanocentros}, {"pco", retirarpontuacao(conta)}}, v.ordemcentrovinculado, this);
        if (escolher(s)) campo->setText(s.dados.field("pcccta").asString());
    } else {
        return;
    }
    // Puts the cursor after the text without selecting it, so further typing adds to the choice
    // instead of replacing it.
    campo->end(false);
}

// Checks a field as the user leaves it and rewrites it with the completed value. False means the
// focus is being sent back to it. Nothing is checked without accounting in use or when Esc caused
// the move.
bool Tfexpcont::sairdecampo(QObject* objeto) {
    const ValoresAtuais& v = atual();
    PainelDeContas& p = painelde(objeto);
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (!campo || !v.usacontabilidade || teclaesc) return true;
    try {
        if (objeto == p.contadebito || objeto == p.contacredito) {
            // Remembers whether the account just left requires a centre, which the centre field
            // passes on to its own check. It is cleared first, so a failed lookup does not keep
            // the answer of an earlier account. The tab order puts each centre right after its
            // account.
            cadastropcc = false;
            // The picker is handed over as a function, so sairdaconta opens it only when it needs
            // a choice. nullopt tells it that the user chose nothing.
            const SaidaDaConta s = sairdaconta(dm->zco, v, campo->text(), [&]() -> std::optional<std::pair<QString, int>> {
                Tfpesqcontabil sel(buscadecontas(), {{"emp", v.codigoplanocontas}, {"niv", v.niveisconta}}, 1, this);
                if (!escolher(sel)) return std::nullopt;
                return std::make_pair(sel.dados.field("pcocta").asString(), int(sel.dados.field("pconiv").asInteger()));
            });
            dm->zco.endRead();
            campo->setText(s.conta);
            cadastropcc = s.exigecentro;
            if (!s.recusa.isEmpty()) {
                mensagem(titulo(), s.recusa);
                // The field is still losing focus at this point, so the return is left for after
                // the event.
                focardepois(campo);
                return false;
            }
        } else if (objeto == p.historicodebito || objeto == p.historicocredito) {
            const SaidaDoHistorico s = sairdohistorico(dm->zco, v, campo->text().trimmed().toInt());
            dm->zco.endRead();
            if (!s.recusa.isEmpty()) {
                mensagem(titulo(), s.recusa);
                focardepois(campo);
                return false;
            }
            (objeto == p.historicodebito ? p.textodebito : p.textocredito)->setText(s.texto);
        } else if (p.centrodebito && (objeto == p.centrodebito || objeto == p.centrocredito)) {
            const QString conta = (objeto == p.centrodebito ? p.contadebito : p.contacredito)->text();
            const SaidaDoCentro s = sairdocentro(dm->zco, v, campo->text(), conta, cadastropcc,
                                                 [&]() -> std::optional<std::pair<QString, int>> {
                                                     Tfpesqcontabil sel(buscadecentrosvinculados(),
                                                                        {{"emp", v.codigoplanocentros},
                                                                         {"pco", retirarpontuacao(conta)}},
                                                                        v.ordemcentrovinculado, this);
                                                     if (!escolher(sel)) return std::nullopt;
                                                     return std::make_pair(sel.dados.field("pcccta").asString(),
                                                                           int(sel.dados.field("pccniv").asInteger()));
                                                 });
            dm->zco.endRead();
            campo->setText(s.centro);
            // The message and the return are separate answers: a text may be shown while the user
            // is still let through.
            if (!s.recusa.isEmpty()) mensagem(titulo(), s.recusa);
            if (s.voltar) {
                focardepois(campo);
                return false;
            }
        }
    } catch (const DatabaseError& e) {
        // The exception skipped the normal endRead, so the read is ended here before the error is
        // shown. The user may leave the field.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
    return true;
}

// Reacts to focus entering and leaving the watched widgets, then hands the event to ModalForm, so
// their usual behaviour is kept.
bool Tfexpcont::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == gradeleiaute) {
            teclaesc = false;
            // Entering the field grid is the moment the settings above it are saved, which also
            // brings the account tabs into line with the chosen kind.
            salvarconfiguracao();
        } else if (objeto == empresa.verbas || objeto == centro.verbas) {
            teclaesc = false;
            PainelDeContas& p = objeto == empresa.verbas ? empresa : centro;
            // Returning to the pay items drops a provision chosen earlier. Setting the index does
            // not emit `activated`, so the fields are loaded by the call that follows.
            p.contabilizacao->setCurrentIndex(0);
            atualizacontas(p);
        } else if (objeto == gradecentros) {
            teclaesc = false;
            if (!centros.isOpen()) abrircentros();
        } else if (objeto == editor.widget("posicaoinicial")) {
            auto* pin = editor.widget<CampoInteiro>("posicaoinicial");
            // A position is proposed only when the field has none, so an existing one above 0 is
            // left as it is. If the read fails the proposal stays at 1.
            if (pin->valor() <= 0) {
                int proposta = 1;
                lernobanco(dm->zco, unidade, this, [&] {
                    proposta = posicaoproposta(dm->zco, emp, std::max(0, configuracao.values().index("tipocontabil")));
                });
                pin->setValor(proposta);
                pin->end(false);
            }
        } else if (qobject_cast<TCampos*>(objeto) && objeto != editor.widget("tamanho")) {
            // The account, centre and history fields come here; the size field of the editor is
            // also a TCampos but belongs to neither panel, so it is left out.
            auto* c = static_cast<TCampos*>(objeto);
            PainelDeContas& p = painelde(objeto);
            teclaesc = false;
            // The mask is put back on leaving only with integration: without it the text is kept as typed.
            if (atual().usacontabilidade && (objeto == p.contadebito || objeto == p.contacredito ||
                                             objeto == p.centrodebito || objeto == p.centrocredito)) {
                c->setText(codigosemmascara(c->text()));
                c->end(false);
            }
        }
    } else if (evento->type() == QEvent::FocusOut) {
        // A picker or a message taking the focus is not the user leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // The answer of sairdecampo is not needed here, because it has already arranged the return
        // of the focus when a value is refused.
        if (qobject_cast<TCampos*>(objeto) && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            sairdecampo(objeto);
    }
    // Opens the centres as soon as their tab is shown, even if the focus goes elsewhere; the
    // isOpen test avoids a second opening when the grid is entered.
    if (evento->type() == QEvent::Show && objeto == gradecentros && !centros.isOpen()) abrircentros();
    return ModalForm::eventFilter(objeto, evento);
}

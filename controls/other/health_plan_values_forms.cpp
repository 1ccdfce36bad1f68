/*
 * Shows the yearly private plan amounts of dependants in four linked grids and edits one amount at
 * a time in a second window. Data flows from centro to funcionarios to dependentes to valores: a
 * row change in one list reopens the next with that row's key, and an empty list closes those
 * below it. Focus drives the top of the chain, as entering a filter closes the lists and entering
 * a grid opens them. Tfcadvpp reads the rows of Tfcadppc through fcadppc, takes its mode from
 * atual().codigoselecionado and asks Tfcadppc to reread the amounts after a write.
 */
#include "controls/other/health_plan_values_forms.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadppc* fcadppc = nullptr;
Tfcadvpp* fcadvpp = nullptr;

namespace {
const char* const unidade = "ucadppc";
const char* const kSemOperadoras = "É Necessário Cadastrar Operadoras de Plano Privado";
} // namespace

// The constructor loads the level list, the year and the operators but none of the four lists;
// those wait until the focus enters a grid, when the filters have been chosen.
Tfcadppc::Tfcadppc(QWidget* parent)
    : ModalForm("fcadppc", "  PLANO PRIVADO COLETIVO (DEPENDENTES)", parent), barra(this), centro(dm->zco),
      funcionarios(dm->zco), dependentes(dm->zco), valores(dm->zco) {
    setGlobal(fcadppc);
    auto* topo = new QGridLayout;
    barra.build(topo, {listOption("selecao", "Seleção",
                                  {"FUNCIONÁRIOS", "DOMÉSTICOS", "PROFESSORES", "SERV. PÚBLICOS", "DIRETORES"}),
                       listOption("nivel", "Nível", {}), integerOption("anoinformacao", "Ano", 4)});
    selecao = barra.widget<QComboBox>("selecao");
    nivel = barra.widget<QComboBox>("nivel");
    anoinformacao = barra.widget<CampoInteiro>("anoinformacao");
    auto grade = [this](const QString& nome, const QList<GridColumn>& colunas, Dataset& d) {
        auto* g = new DataGrid(this);
        g->setObjectName(nome);
        g->setColumns(colunas);
        g->setDataset(&d);
        g->installEventFilter(this);
        return g;
    };
    RxDBGrid1 = grade("RxDBGrid1", {{"PCCNOM", "Centro de Custos", 240}}, centro);
    RxDBGrid2 = grade("RxDBGrid2", {{"FUNNOM", "Funcionário", 260}}, funcionarios);
    RxDBGrid3 = grade("RxDBGrid3", {{"FDENOM", "Dependentes", 260}}, dependentes);
    RxDBGrid4 = grade("RxDBGrid4", {{"OPPNOM", "Operadora", 260}, {"OPPVAL", "Valor", 100}}, valores);
    // These three links form the cascade. Without them a grid further down would go on showing the
    // rows of the previously selected centre, worker or dependant.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfcadppc::abrirfuncionarios);
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfcadppc::abrirdependentes);
    connect(&dependentes, &Dataset::currentRowChanged, this, &Tfcadppc::abrirvalores);
    valores.setKeyFields("oppseq");

    // d is a member dataset of the form, so the reference captured by the slot lives as long as
    // the form that receives the signal. The slot does nothing while the list is closed, as it is
    // while a filter has the focus.
    auto localizar = [this](DataGrid* g, Dataset& d, const QString& campo, const QString& outro) {
        QMenu* m = menudagrade(g);
        connect(comandodagrade(g, m, "localizar" + g->objectName(), "LOCALIZAR", Qt::ALT | Qt::Key_L),
                &QAction::triggered, this, [this, &d, campo, outro] {
                    if (!d.isOpen()) return;
                    TDataSetLocate l(&d, campo, outro, this);
                    l.Execute();
                });
    };
    localizar(RxDBGrid1, centro, "pccnom", "pccnom");
    localizar(RxDBGrid2, funcionarios, "funnom", "funmat");
    QMenu* m3 = menudagrade(RxDBGrid3);
    connect(comandodagrade(RxDBGrid3, m3, "inserir", "INSERIR NOVO VALOR AO DEPENDENTE", Qt::Key_Insert),
            &QAction::triggered, this, &Tfcadppc::inserirClick);
    connect(comandodagrade(RxDBGrid3, m3, "localizarRxDBGrid3", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered,
            this, [this] {
                if (!dependentes.isOpen()) return;
                TDataSetLocate l(&dependentes, "fdenom", "fdenum", this);
                l.Execute();
            });
    QMenu* m4 = menudagrade(RxDBGrid4);
    connect(comandodagrade(RxDBGrid4, m4, "alterar", "ALTERAR O VALOR SELECIONADO", Qt::Key_F2), &QAction::triggered,
            this, &Tfcadppc::alterarClick);
    connect(comandodagrade(RxDBGrid4, m4, "excluir", "EXCLUIR O VALOR SELECIONADO", Qt::Key_Delete),
            &QAction::triggered, this, &Tfcadppc::excluirClick);
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, &Tfcadppc::inserirClick);
    connect(RxDBGrid4, &QAbstractItemView::doubleClicked, this, &Tfcadppc::inserirClick);
    for (QWidget* w : std::initializer_list<QWidget*>{selecao, nivel, anoinformacao})
        w->installEventFilter(this);

    topo->setColumnStretch(3, 1);
    auto* cima = new QHBoxLayout;
    cima->addWidget(RxDBGrid1, 1);
    cima->addWidget(RxDBGrid2, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(RxDBGrid3, 1);
    baixo->addWidget(RxDBGrid4, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(cima, 1);
    l->addLayout(baixo, 1);
    resize(900, 620);
    // Esc walks back from amounts to dependants to workers to centres to the selection, and leaves
    // the form only from the selection. From level or year it goes to the first grid, which opens
    // the lists. Reaching the selection closes them through eventFilter.
    setEsc([this] {
        if (selecao->hasFocus())
            reject();
        else if (RxDBGrid4->hasFocus())
            RxDBGrid3->setFocus();
        else if (RxDBGrid3->hasFocus())
            RxDBGrid2->setFocus();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else if (RxDBGrid1->hasFocus())
            selecao->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    closeOnDone(valores);
    closeOnDone(dependentes);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    closeOnDone(dm->opp);
    anoinformacao->setValor(anodoplano(atual().competenciaatual));
    // A failure here is shown and the form still opens; inserirClick and alterarClick test the
    // operator list again before they open the entry window.
    try {
        preenchernivel(nivel, atual().planocentro);
        Dataset& o = dm->opp;
        o.close();
        o.clearParams();
        o.setSql(sqlplanoprivado::operadoras());
        o.setParam("emp", atual().empregadoratual);
        o.open();
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
}

Tfcadppc::~Tfcadppc() = default;

void Tfcadppc::primeiraExibicao() {
    selecao->setFocus();
}

int Tfcadppc::ano() const {
    return anoinformacao->valor();
}

// Watches the focus without consuming it: the event goes on to ModalForm in both cases. For
// example, to change the year from 2023 to 2022 the user enters the year field, which closes the
// lists, and the next grid entered rereads them with 2022.
bool Tfcadppc::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == selecao || objeto == nivel || objeto == anoinformacao)
            fecharlistas();
        else if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3 || objeto == RxDBGrid4)
            abrirlistas();
    }
    return ModalForm::eventFilter(objeto, evento);
}

void Tfcadppc::fecharlistas() {
    valores.close();
    dependentes.close();
    funcionarios.close();
    centro.close();
}

void Tfcadppc::abrirlistas() {
    // An open centro means the lists match the filters, since entering a filter closes it. Moving
    // between grids, or returning from the entry window, therefore keeps the selected rows.
    if (centro.isOpen()) return;
    try {
        // The level is the list position plus one: the first entry, position 0, asks for level 1.
        abrircentrosdoplano(centro, atual().planocentro, nivel->currentIndex() + 1, atual().empresaatual,
                            tipodaselecaodoplano(selecao->currentIndex()), ano());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrirfuncionarios();
}

// Runs on a row change in centro and directly from abrirlistas. The levels below repeat the
// pattern: without a row above, close this list and those under it; otherwise reopen with the key
// of that row and, down to the amounts, pass on to the next level.
void Tfcadppc::abrirfuncionarios() {
    if (!centro.isOpen() || centro.isEmpty()) {
        funcionarios.close();
        dependentes.close();
        valores.close();
        return;
    }
    try {
        abrirfuncionariosdoplano(funcionarios, atual().empresaatual, tipodaselecaodoplano(selecao->currentIndex()), ano(),
                                 centro.field("pcccta").asString());
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrirdependentes();
}

void Tfcadppc::abrirdependentes() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        dependentes.close();
        valores.close();
        return;
    }
    try {
        abrirdependentesdoplano(dependentes, atual().empresaatual, int(funcionarios.field("funcod").asInteger()));
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    abrirvalores();
}

// Also called by the entry window after a write. funcionarios can be read here without a test of
// its own: dependentes is closed whenever there is no worker, so an open, filled dependentes
// implies a worker row.
void Tfcadppc::abrirvalores() {
    if (!dependentes.isOpen() || dependentes.isEmpty()) {
        valores.close();
        return;
    }
    try {
        abrirvaloresdoplano(valores, atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                            int(dependentes.field("fdenum").asInteger()), ano());
        valores.setDisplayFormat("oppval", ",0.00");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

void Tfcadppc::inserirClick() {
    if (!dependentes.isOpen() || dependentes.isEmpty()) return;
    // 0 tells the entry window to add an amount, 1 to change the selected one. It must be set
    // before abrirmodulo, because primeiraExibicao and gravarClick of that window read it.
    atual().codigoselecionado = 0;
    if (!dm->opp.isOpen() || dm->opp.isEmpty()) {
        mensagem(atual().titulosistema, kSemOperadoras);
        return;
    }
    abrirmodulo(fcadvpp, this);
}

void Tfcadppc::alterarClick() {
    if (!dm->opp.isOpen() || dm->opp.isEmpty()) {
        mensagem(atual().titulosistema, kSemOperadoras);
        return;
    }
    atual().codigoselecionado = 1;
    if (!dependentes.isOpen() || dependentes.isEmpty() || !valores.isOpen() || valores.isEmpty()) return;
    abrirmodulo(fcadvpp, this);
}

void Tfcadppc::excluirClick() {
    if (!dependentes.isOpen() || dependentes.isEmpty() || !valores.isOpen() || valores.isEmpty()) return;
    // The keys come from the amount's own row, not from the filters, and are copied before the
    // write. The dependant's number is in the column fdecod here, while dependentes calls it
    // fdenum.
    ValorDoPlano v;
    v.funcod = int(valores.field("funcod").asInteger());
    v.fdenum = int(valores.field("fdecod").asInteger());
    v.ano = int(valores.field("oppano").asInteger());
    v.oppcod = int(valores.field("oppcod").asInteger());
    v.oppseq = int(valores.field("oppseq").asInteger());
    if (gravarnobanco(dm->zco, unidade, this, [&] { excluirvalordoplano(dm->zco, atual().empresaatual, v); }))
        abrirvalores();
}

Tfcadvpp::Tfcadvpp(QWidget* parent) : ModalForm("fcadvpp", "   VALOR DEPENDENTES   ( ", parent) {
    setGlobal(fcadvpp);
    if (fcadppc) setWindowTitle("   VALOR DEPENDENTES   ( " + fcadppc->anoinformacao->text() + " )");
    fdenom = new QLabel(this);
    fdenom->setObjectName("fdenom");
    QFont f = fdenom->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    fdenom->setFont(f);
    operadoras = new DataGrid(this);
    operadoras->setObjectName("operadoras");
    operadoras->setColumns({{"OPPNOM", "Nome da Operadora", 320}});
    // The grid runs on the shared operator list, so its current row is the operator that
    // gravarClick writes for a new amount.
    operadoras->setDataset(&dm->opp);
    valor = new CampoValor(this);
    valor->setObjectName("valor");
    gravar = new QPushButton("&GRAVAR", this);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout(this);
    g->addWidget(fdenom, 0, 0, 1, 2);
    g->addWidget(operadoras, 1, 0, 1, 2);
    colocarcomlegenda(g, 2, 0, "Valor", valor);
    g->addWidget(gravar, 3, 1);
    connect(gravar, &QPushButton::clicked, this, &Tfcadvpp::gravarClick);
    setSave([this] { gravarClick(); });
    resize(440, 360);
}

Tfcadvpp::~Tfcadvpp() = default;

// When changing, the operator list is moved to the row's operator and locked, so the amount can be
// corrected but not moved to another operator. When adding, the operator is chosen first and the
// amount starts empty.
void Tfcadvpp::primeiraExibicao() {
    if (!fcadppc) return;
    fdenom->setText(fcadppc->dependentes.field("fdenom").asString());
    if (atual().codigoselecionado == 1) {
        dm->opp.locate("oppcod", {fcadppc->valores.field("oppcod").value()});
        valor->setValor(fcadppc->valores.field("oppval").asMoney());
        operadoras->setEnabled(false);
        valor->setFocus();
    } else {
        valor->clear();
        operadoras->setEnabled(true);
        operadoras->setFocus();
    }
}

void Tfcadvpp::gravarClick() {
    if (!fcadppc || !fcadppc->dependentes.isOpen() || fcadppc->dependentes.isEmpty() || dm->opp.isEmpty()) {
        reject();
        return;
    }
    if (!conferirvalores()) return;
    const bool alterar = atual().codigoselecionado == 1;
    ValorDoPlano v;
    v.funcod = int(fcadppc->funcionarios.field("funcod").asInteger());
    v.fdenum = int(fcadppc->dependentes.field("fdenum").asInteger());
    v.ano = fcadppc->ano();
    // A change keeps the operator and sequence of the selected row; a new amount takes the
    // operator under the grid's cursor and sequence 0, as the database numbers it.
    v.oppcod = alterar ? int(fcadppc->valores.field("oppcod").asInteger()) : int(dm->opp.field("oppcod").asInteger());
    v.oppnom = dm->opp.field("oppnom").asString();
    v.oppseq = alterar ? int(fcadppc->valores.field("oppseq").asInteger()) : 0;
    v.valor = valor->valor();
    bool gravou = false;
    // The three tests run left to right: gravou gets its value inside the write, so it must come
    // last. The list is reread only when a row was really written; an amount of 0 skips the write
    // and the window just closes.
    if (v.valor > Money() &&
        gravarnobanco(dm->zco, "ucadvpp", this, [&] { gravou = gravarvalordoplano(dm->zco, atual().empresaatual, v, alterar); }) &&
        gravou)
        fcadppc->abrirvalores();
    accept();
}

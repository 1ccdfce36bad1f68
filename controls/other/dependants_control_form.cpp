/*
 * Runs the form where the May and November deliveries of each dependant are recorded. Focus drives
 * the queries: entering a grid opens the centres, and each current row opens the level below it,
 * from centre to workers to dependants to control row, ending in mostrarcontrole, which fills the
 * two boxes. Focus on Seleção or Nível closes everything again, because both are parameters of
 * those queries. Writes go through gravarnobanco on the shared connection dm->zco, and the
 * handlers then reopen the affected level so that the screen shows what the database holds. The
 * control year is fixed at construction and completes the key of each control row.
 */
#include "controls/other/dependants_control_form.h"

#include "controls/vacation/vacation_lists.h"
#include "frame/app/main_data_module.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

Tfctrfde* fctrfde = nullptr;
// baixarhojeClick takes both the minimum-date check and the stored delivery date from one call of
// this function.
std::function<QDate()> Tfctrfde::hoje = [] { return QDate::currentDate(); };
// Empty until something installs it. imprimirClick tests it first, since calling an empty
// std::function throws.
std::function<void(const QList<CentroDaFrequencia>&, int, QWidget*)> Tfctrfde::imprimir;

namespace {
const char* const unidade = "uctrfde";
const char* const kInformeData = "Informe a Data da Entrega";

// The order of the items matters: index 0 is NÃO and index 1 is SIM, matching the 0 and 1 that
// mostrarcontrole reads from the control row and the comparison with 1 in the save handlers.
QComboBox* simounao(QWidget* dono, const QString& nome) {
    auto* c = new QComboBox(dono);
    c->setObjectName(nome);
    c->addItems({"NÃO", "SIM"});
    return c;
}
} // namespace

// Needs dm and its connection in place, because the four datasets are bound to dm->zco before the
// body runs. The centre, worker and dependant lists are not queried here; that waits for a grid to
// take focus.
Tfctrfde::Tfctrfde(QWidget* parent)
    : ModalForm("fctrfde", "  CONTROLE DE FREQUÊNCIA ESCOLAR E CADERNETA DE VACINAÇÃO DOS DEPENDENTES", parent),
      barra(this), centro(dm->zco), funcionarios(dm->zco), dependentes(dm->zco), controle(dm->zco) {
    setGlobal(fctrfde);
    auto* topo = new QGridLayout;
    barra.build(topo, {listOption("selecao", "Seleção", {"FUNCIONÁRIOS", "DOMÉSTICOS", "PROFESSORES", "SERV. PÚBLICOS"}),
                       listOption("nivel", "Nível", {})});
    selecao = barra.widget<QComboBox>("selecao");
    nivel = barra.widget<QComboBox>("nivel");
    // The event filter is what makes a grid open the lists when it takes focus. A grid built
    // without it would show nothing until another grid had been entered.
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
    RxDBGrid3 = grade("RxDBGrid3",
                      {{"FDENOM", "Dependentes", 220}, {"CONTROLE", "Controlar", 70}, {"MEDICA", "Ass.Méd.", 70}},
                      dependentes);
    // Each change of current row reopens the level below. The slots also call the next one
    // themselves, so a list that ends up closed or empty still clears what depends on it.
    connect(&centro, &Dataset::currentRowChanged, this, &Tfctrfde::abrirfuncionarios);
    connect(&funcionarios, &Dataset::currentRowChanged, this, &Tfctrfde::abrirdependentes);
    connect(&dependentes, &Dataset::currentRowChanged, this, &Tfctrfde::abrircontrole);
    // The value -1 asks for a toggle, so a double click turns a followed dependant into one not
    // followed, and back.
    connect(RxDBGrid3, &QAbstractItemView::doubleClicked, this, [this] { controlarselecionado(-1); });

    auto botao = [this](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        return b;
    };
    maioent = simounao(this, "maioent");
    maiodata = new CampoData(this);
    maiodata->setObjectName("maiodata");
    baixarmaio = botao("Baixar Hoje", "baixarmaio");
    gravarmaio = botao("Gravar", "gravarmaio");
    novembroent = simounao(this, "novembroent");
    novembrodata = new CampoData(this);
    novembrodata->setObjectName("novembrodata");
    baixarnovembro = botao("Baixar Hoje", "baixarnovembro");
    cadernetaent = simounao(this, "cadernetaent");
    cadernetadata = new CampoData(this);
    cadernetadata->setObjectName("cadernetadata");
    baixarcaderneta = botao("Baixar Hoje", "baixarcaderneta");
    // The November box has a save of its own, as May's.
    gravarnovembro = botao("Gravar", "gravarnovembro");
    marcar = botao("Marcar Todos os Dependentes de Todos os Func's Para Ass. Médica", "marcar");
    desmarcar = botao("Desmarcar Todos os Dependentes de Todos os Func's Para Ass. Médica", "desmarcar");
    connect(baixarmaio, &QPushButton::clicked, this, [this] { baixarhojeClick(Entrega::Maio); });
    connect(baixarnovembro, &QPushButton::clicked, this, [this] { baixarhojeClick(Entrega::Novembro); });
    connect(baixarcaderneta, &QPushButton::clicked, this, [this] { baixarhojeClick(Entrega::Caderneta); });
    connect(gravarmaio, &QPushButton::clicked, this, &Tfctrfde::gravarmaioClick);
    connect(gravarnovembro, &QPushButton::clicked, this, &Tfctrfde::gravarnovembroClick);
    connect(marcar, &QPushButton::clicked, this, [this] { assistenciaClick(true); });
    connect(desmarcar, &QPushButton::clicked, this, [this] { assistenciaClick(false); });

    // Adding the buttons to the layouts inside maio and novembro makes those boxes their parents,
    // so disabling a box disables its buttons too. The buttons marcar and desmarcar go in the
    // form's own layout and stay usable whichever dependant is current.
    maio = new QGroupBox(this);
    maio->setObjectName("maio");
    auto* gm = new QGridLayout(maio);
    auto* fm = new QGroupBox("Frequência Escolar", maio);
    auto* gfm = new QGridLayout(fm);
    colocarcomlegenda(gfm, 0, 0, "Entregue", maioent);
    colocarcomlegenda(gfm, 0, 1, "Data Entrega", maiodata);
    gfm->addWidget(baixarmaio, 1, 2);
    gm->addWidget(fm, 0, 0);
    gm->addWidget(gravarmaio, 1, 0, Qt::AlignRight);
    novembro = new QGroupBox(this);
    novembro->setObjectName("novembro");
    auto* gn = new QGridLayout(novembro);
    auto* fn = new QGroupBox("Frequência Escolar", novembro);
    auto* gfn = new QGridLayout(fn);
    colocarcomlegenda(gfn, 0, 0, "Entregue", novembroent);
    colocarcomlegenda(gfn, 0, 1, "Data Entrega", novembrodata);
    gfn->addWidget(baixarnovembro, 1, 2);
    auto* cn = new QGroupBox("Caderneta de  Vacinação", novembro);
    auto* gcn = new QGridLayout(cn);
    colocarcomlegenda(gcn, 0, 0, "Entregue", cadernetaent);
    colocarcomlegenda(gcn, 0, 1, "Data Entrega", cadernetadata);
    gcn->addWidget(baixarcaderneta, 1, 2);
    gn->addWidget(fn, 0, 0);
    gn->addWidget(cn, 0, 1);
    gn->addWidget(gravarnovembro, 1, 1, Qt::AlignRight);

    auto comandos = [this](DataGrid* g, QMenu* m) {
        const QString s = g->objectName();
        connect(comandodagrade(g, m, "todos" + s, "IMPRIMIR TODOS", Qt::Key_F10), &QAction::triggered, this,
                [this] { imprimirClick(false); });
        connect(comandodagrade(g, m, "selecionado" + s, "IMPRIMIR CENTRO SELECIONADO", Qt::CTRL | Qt::Key_F10),
                &QAction::triggered, this, [this] { imprimirClick(true); });
        connect(comandodagrade(g, m, "localizar" + s, "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this,
                [this, g] {
                    if (g == RxDBGrid1 && centro.isOpen()) {
                        TDataSetLocate l(&centro, "pccnom", "pccnom", this);
                        l.Execute();
                    } else if (g == RxDBGrid2 && funcionarios.isOpen()) {
                        TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
                        l.Execute();
                    } else if (g == RxDBGrid3 && dependentes.isOpen()) {
                        TDataSetLocate l(&dependentes, "fdenom", "fdenom", this);
                        l.Execute();
                    }
                });
        connect(comandodagrade(g, m, "outraempresa" + s, "SELECIONAR OUTRA EMPRESA", Qt::Key_F7), &QAction::triggered,
                this, &Tfctrfde::outraempresaClick);
    };
    comandos(RxDBGrid1, menudagrade(RxDBGrid1));
    QMenu* m2 = menudagrade(RxDBGrid2);
    // Insert marks and Delete unmarks; adding Ctrl widens the command from the current worker to
    // all the workers in the open list.
    connect(comandodagrade(RxDBGrid2, m2, "controlarfuncionario", "CONTROLAR DEPENDENTES (FUNCIONÁRIO SELECIONADO)",
                           Qt::Key_Insert),
            &QAction::triggered, this, [this] { controlarfuncionario(true); });
    connect(comandodagrade(RxDBGrid2, m2, "naocontrolarfuncionario",
                           "NÃO CONTROLAR DEPENDENTES (FUNCIONÁRIO SELECIONADO)", Qt::Key_Delete),
            &QAction::triggered, this, [this] { controlarfuncionario(false); });
    connect(comandodagrade(RxDBGrid2, m2, "controlartodos", "CONTROLAR DEPENDENTES (TODOS OS FUNCIONÁRIOS)",
                           Qt::CTRL | Qt::Key_Insert),
            &QAction::triggered, this, [this] { controlartodos(true); });
    connect(comandodagrade(RxDBGrid2, m2, "naocontrolartodos", "NÃO CONTROLAR DEPENDENTES (TODOS OS FUNCIONÁRIOS)",
                           Qt::CTRL | Qt::Key_Delete),
            &QAction::triggered, this, [this] { controlartodos(false); });
    comandos(RxDBGrid2, m2);
    QMenu* m3 = menudagrade(RxDBGrid3);
    connect(comandodagrade(RxDBGrid3, m3, "controlar", "CONTROLAR DEPENDENTE SELECIONADO", Qt::Key_Insert),
            &QAction::triggered, this, [this] { controlarselecionado(1); });
    connect(comandodagrade(RxDBGrid3, m3, "naocontrolar", "NÃO CONTROLAR DEPENDENTE SELECIONADO", Qt::Key_Delete),
            &QAction::triggered, this, [this] { controlarselecionado(0); });
    // The two selectors share the grids' filter, where their focus has the opposite effect and
    // closes the lists.
    for (QWidget* w : std::initializer_list<QWidget*>{selecao, nivel})
        w->installEventFilter(this);

    topo->setColumnStretch(2, 1);
    auto* cima = new QHBoxLayout;
    cima->addWidget(RxDBGrid1, 1);
    cima->addWidget(RxDBGrid2, 1);
    cima->addWidget(RxDBGrid3, 1);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(maio);
    caixas->addWidget(novembro, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(cima, 1);
    l->addLayout(caixas);
    l->addWidget(marcar);
    l->addWidget(desmarcar);
    resize(980, 640);
    // Esc climbs one level at a time: dependants, workers, centres, Seleção, and only from Seleção
    // does it leave the form. From any other widget, such as a date field, it goes to the centres
    // first. Reaching Seleção also closes the lists, through the event filter.
    setEsc([this] {
        if (selecao->hasFocus())
            reject();
        else if (RxDBGrid3->hasFocus())
            RxDBGrid2->setFocus();
        else if (RxDBGrid2->hasFocus())
            RxDBGrid1->setFocus();
        else if (RxDBGrid1->hasFocus())
            selecao->setFocus();
        else
            RxDBGrid1->setFocus();
    });
    // Registered from the control row up to the centres, the same detail-first order that
    // fecharlistas uses.
    closeOnDone(controle);
    closeOnDone(dependentes);
    closeOnDone(funcionarios);
    closeOnDone(centro);
    // The :: is required, because the member of the same name hides the free function inside the
    // class. With a competence of March 2024 the year is 2023, and with May 2024 it is 2024.
    anodosfamilia = ::anodosfamilia(atual().competenciaatual);
    maio->setTitle("  Maio/" + QString::number(anodosfamilia) + "  ");
    novembro->setTitle("  Novembro/" + QString::number(anodosfamilia) + "  ");
    // Both boxes start disabled, and mostrarcontrole enables them once a followed dependant is
    // current.
    maio->setEnabled(false);
    novembro->setEnabled(false);
    try {
        // A failure here is shown as a message and the form still opens; an exception leaving the
        // constructor would mean no form at all.
        preenchernivel(nivel, atual().planocentro);
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), unidade, this);
    }
}

Tfctrfde::~Tfctrfde() = default;

void Tfctrfde::primeiraExibicao() {
    // Starting on Seleção lets the user choose the worker kind and level before any list is
    // queried.
    selecao->setFocus();
}

// Read from the combo at each call, so a query or a report uses the selection as it stands at that
// moment.
int Tfctrfde::tfu() const {
    return tipodaselecaodafrequencia(selecao->currentIndex());
}

// Only watches the focus: the event is handed on to ModalForm in every case, so the widgets still
// react to it normally.
bool Tfctrfde::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == selecao || objeto == nivel)
            fecharlistas();
        else if (objeto == RxDBGrid1 || objeto == RxDBGrid2 || objeto == RxDBGrid3)
            abrirlistas();
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Closes from the control row up to the centres, so no detail list stays open without its master.
// The final mostrarcontrole then finds nothing open, sets the boxes to NÃO with blank dates and
// disables them.
void Tfctrfde::fecharlistas() {
    controle.close();
    dependentes.close();
    funcionarios.close();
    centro.close();
    mostrarcontrole();
}

void Tfctrfde::abrirlistas() {
    // Moving between grids fires this again on each focus change. Returning while the centres are
    // open keeps the current rows; a fresh query needs fecharlistas first.
    if (centro.isOpen()) return;
    try {
        // Levels are counted from 1 and combo positions from 0, so the first item asks for level
        // 1.
        abrircentrosdafrequencia(centro, atual().planocentro, nivel->currentIndex() + 1, atual().empresaatual, tfu(),
                                 atual().competenciaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
    // Called even after a failed open: with the centres closed, the cascade closes the lower
    // levels and clears the boxes.
    abrirfuncionarios();
}

// The worker list follows the current centre through its pcccta. Without a current centre it is
// closed, so workers of an earlier centre cannot remain on screen, and either way the refresh goes
// on to the dependants.
void Tfctrfde::abrirfuncionarios() {
    if (centro.isOpen() && !centro.isEmpty()) {
        try {
            abrirfuncionariosdafrequencia(funcionarios, atual().empresaatual, tfu(), atual().competenciaatual,
                                          centro.field("pcccta").asString());
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    } else {
        funcionarios.close();
    }
    abrirdependentes();
}

// Also the refresh used after the followed or medical-assistance flags are written. Reopening may
// change the current row, so callers that want to keep the user's place note fdenum beforehand and
// locate it afterwards.
void Tfctrfde::abrirdependentes() {
    if (funcionarios.isOpen() && !funcionarios.isEmpty()) {
        try {
            abrirdependentesdafrequencia(dependentes, atual().empresaatual,
                                         int(funcionarios.field("funcod").asInteger()), atual().competenciaatual);
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
        }
    } else {
        dependentes.close();
    }
    abrircontrole();
}

// Both lists are tested because the control key takes funcod from the worker's row and fdenum from
// the dependant's.
bool Tfctrfde::temdependente() const {
    return dependentes.isOpen() && !dependentes.isEmpty() && funcionarios.isOpen() && !funcionarios.isEmpty();
}

ChaveDoControle Tfctrfde::chaveatual() const {
    return ChaveDoControle{atual().empresaatual, int(funcionarios.field("funcod").asInteger()),
                           int(dependentes.field("fdenum").asInteger()), anodosfamilia};
}

// The dependant's rows of the years he is followed are created when first shown and committed at once.
void Tfctrfde::abrircontrole() {
    // Closed before anything else, so that if there is no dependant, or the write fails,
    // mostrarcontrole shows blank boxes and not the previous dependant's deliveries.
    controle.close();
    if (temdependente()) {
        const ChaveDoControle k = chaveatual();
        const QDate nascimento = dependentes.field("fdenct").asDate();
        // Creating the rows comes before reading them, since a dependant seen for the first time
        // has none. The read is attempted only when the write succeeded.
        if (gravarnobanco(dm->zco, unidade, this, [&] { criarcontrolesdodependente(dm->zco, k, nascimento); })) {
            try {
                abrircontroledodependente(controle, k.empresa, k.funcod, k.fdenum, k.ano);
            } catch (const DatabaseError& e) {
                mostrarerro(e.message(), unidade, this);
            }
        }
    }
    mostrarcontrole();
}

// Copies the control row to the widgets, or NÃO and blank dates when there is no row. A stored
// value other than 1 is shown as NÃO.
void Tfctrfde::mostrarcontrole() {
    const bool tem = controle.isOpen() && !controle.isEmpty();
    maioent->setCurrentIndex(tem && controle.field("maioent").asInteger() == 1 ? 1 : 0);
    maiodata->setData(tem ? controle.field("maiodata").asDate() : QDate());
    novembroent->setCurrentIndex(tem && controle.field("novembroent").asInteger() == 1 ? 1 : 0);
    novembrodata->setData(tem ? controle.field("novembrodata").asDate() : QDate());
    cadernetaent->setCurrentIndex(tem && controle.field("cadernetaent").asInteger() == 1 ? 1 : 0);
    cadernetadata->setData(tem ? controle.field("cadernetadata").asDate() : QDate());
    // Editing depends on the followed flag and not on the control row: a dependant with fdectr
    // other than 1 still shows his deliveries, but with the boxes disabled.
    const bool habilitar = temdependente() && dependentes.field("fdectr").asInteger() == 1;
    maio->setEnabled(habilitar);
    novembro->setEnabled(habilitar);
}

// Records the delivery without using what is typed in the box. When the write succeeds,
// abrircontrole rereads the row, so unsaved edits in either box are replaced by the stored values.
void Tfctrfde::baixarhojeClick(Entrega e) {
    if (!temdependente()) return;
    const QDate h = hoje();
    // The first day itself is accepted. For May of control year 2024, 30 April 2024 is refused and
    // 1 May 2024 goes through.
    if (h < dataminimadaentrega(e, anodosfamilia)) {
        mensagem(atual().titulosistema, "Data de Hoje É Anterior a Data Mínima do Período");
        return;
    }
    const ChaveDoControle k = chaveatual();
    if (gravarnobanco(dm->zco, unidade, this, [&] { baixarentrega(dm->zco, k, e, h); })) abrircontrole();
}

void Tfctrfde::gravarmaioClick() {
    if (!temdependente()) return;
    // The field may hold no date or an invalid one. Both are refused here, so the dereference
    // below has a value to read.
    if (!maiodata->data() || !maiodata->data()->isValid()) {
        mensagem(atual().titulosistema, kInformeData);
        maiodata->setFocus();
        return;
    }
    // The key and the widget values are taken before the write, and abrircontrole, which refills
    // those widgets, runs only after it succeeds. A failed write leaves what the user typed.
    const ChaveDoControle k = chaveatual();
    const bool entregue = maioent->currentIndex() == 1;
    const QDate data = *maiodata->data();
    if (gravarnobanco(dm->zco, unidade, this, [&] { gravarentregademaio(dm->zco, k, entregue, data); })) {
        abrircontrole();
        RxDBGrid3->setFocus();
    }
}

void Tfctrfde::gravarnovembroClick() {
    if (!temdependente()) return;
    // Attendance and booklet are saved together, so both dates are checked before anything is
    // written. Focus goes to the first field without a valid date.
    for (CampoData* d : {novembrodata, cadernetadata})
        if (!d->data() || !d->data()->isValid()) {
            mensagem(atual().titulosistema, kInformeData);
            d->setFocus();
            return;
        }
    const ChaveDoControle k = chaveatual();
    const bool entregue = novembroent->currentIndex() == 1, caderneta = cadernetaent->currentIndex() == 1;
    const QDate data = *novembrodata->data(), datacaderneta = *cadernetadata->data();
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravarentregasdenovembro(dm->zco, k, entregue, data, caderneta, datacaderneta);
        })) {
        abrircontrole();
        RxDBGrid2->setFocus();
    }
}

// ctr is 1 to follow, 0 to stop following and negative to invert the current flag: with -1, a
// stored 1 becomes false and any other value becomes true.
void Tfctrfde::controlarselecionado(int ctr) {
    if (!temdependente()) return;
    const bool valor = ctr < 0 ? dependentes.field("fdectr").asInteger() != 1 : ctr == 1;
    const int funcod = int(funcionarios.field("funcod").asInteger());
    const QVariant fdenum = dependentes.field("fdenum").value();
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { controlardependente(dm->zco, atual().empresaatual, funcod, fdenum.toInt(), valor); })) {
        // The list is reopened because the grid's Controlar column and the enabling of the boxes
        // both come from its rows; locate then returns to the same dependant.
        abrirdependentes();
        dependentes.locate("fdenum", {fdenum});
    }
}

// Applies the flag to all the dependants the query returns for the current worker, in a single
// write.
void Tfctrfde::controlarfuncionario(bool ctr) {
    if (!temdependente()) return;
    const int funcod = int(funcionarios.field("funcod").asInteger());
    const QDate mac = atual().competenciaatual;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            // A dataset of its own is walked here, so the grid's current row does not move and the
            // cascade is not fired for each dependant.
            Dataset d(dm->zco);
            abrirdependentesdafrequencia(d, atual().empresaatual, funcod, mac);
            for (d.first(); !d.eof(); d.next()) {
                const ChaveDoControle k{atual().empresaatual, funcod, int(d.field("fdenum").asInteger()), anodosfamilia};
                controlardependente(dm->zco, k.empresa, funcod, k.fdenum, ctr);
                // Control rows are completed whichever way the flag goes, so a dependant who stops
                // being followed has them too.
                criarcontrolesdodependente(dm->zco, k, d.field("fdenct").asDate());
            }
        }))
        abrirdependentes();
}

// Covers the workers in the open list, which are those of the current centre and selection, not
// those of the whole establishment.
void Tfctrfde::controlartodos(bool ctr) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    const QVariant atualfun = funcionarios.field("funcod").value();
    // The codes are read by row index, which leaves the current worker where he is; stepping
    // through the list would reopen the dependants at each row.
    QList<int> codigos;
    for (int i = 0; i < funcionarios.recordCount(); ++i)
        codigos << funcionarios.value(i, funcionarios.columnIndex("funcod")).toInt();
    const QDate mac = atual().competenciaatual;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            Dataset d(dm->zco);
            for (int funcod : codigos) {
                // The same dataset serves each worker in turn, reopened with the next funcod.
                abrirdependentesdafrequencia(d, atual().empresaatual, funcod, mac);
                for (d.first(); !d.eof(); d.next()) {
                    const ChaveDoControle k{atual().empresaatual, funcod, int(d.field("fdenum").asInteger()),
                                            anodosfamilia};
                    controlardependente(dm->zco, k.empresa, funcod, k.fdenum, ctr);
                    criarcontrolesdodependente(dm->zco, k, d.field("fdenct").asDate());
                }
            }
        })) {
        abrirdependentes();
        funcionarios.locate("funcod", {atualfun});
    }
}

// Every dependant of the current establishment, in one write (no trigger is switched around it).
void Tfctrfde::assistenciaClick(bool valor) {
    if (!confirmar(atual().titulosistema, "Confirma Prosseguir? ")) return;
    // The write comes first in the condition and does not need open lists; only the refresh is
    // skipped when they are closed.
    if (gravarnobanco(dm->zco, unidade, this, [&] { marcarassistenciamedica(dm->zco, atual().empresaatual, valor); }) &&
        funcionarios.isOpen()) {
        // Unlike the other handlers, this one can run with no current dependant, so fdenum may
        // stay an invalid QVariant, and then there is nothing to locate.
        const QVariant fdenum = dependentes.isOpen() && !dependentes.isEmpty() ? dependentes.field("fdenum").value()
                                                                                 : QVariant();
        abrirdependentes();
        if (fdenum.isValid()) dependentes.locate("fdenum", {fdenum});
    }
}

void Tfctrfde::imprimirClick(bool selecionado) {
    if (!centro.isOpen() || centro.isEmpty()) return;
    QList<CentroDaFrequencia> centros;
    // A half-open range of rows: with row 3 selected it runs from 3 to 4 and takes one centre,
    // while printing all runs from 0 to recordCount().
    const int inicio = selecionado ? centro.row() : 0, fim = selecionado ? centro.row() + 1 : centro.recordCount();
    for (int i = inicio; i < fim; ++i)
        centros << CentroDaFrequencia{centro.value(i, centro.columnIndex("pccnom")).toString(),
                                      centro.value(i, centro.columnIndex("pcccta")).toString(),
                                      {}};
    QList<CentroDaFrequencia> r;
    // A read done as a write, because lerfrequencia may have to add control rows. The result is
    // kept outside the lambda so that it can be printed once the write has ended.
    if (!gravarnobanco(dm->zco, unidade, this, [&] {
            r = lerfrequencia(dm->zco, centros, atual().empresaatual, tfu(), atual().competenciaatual);
        }))
        return;
    if (imprimir) imprimir(r, anodosfamilia, this);
    // Rereads the current dependant's row after the write, whether or not a report is installed.
    abrircontrole();
}

void Tfctrfde::outraempresaClick() {
    // The callback closes the lists because their rows belong to the establishment being left.
    // Focus on Seleção then makes the user enter a grid again, which queries the new one.
    if (outroestabelecimento(this, unidade, [this] { fecharlistas(); }, nivel)) selecao->setFocus();
}

/*
 * Runs the two screens that list workers beside their occurrences or courses, and the two dialogs
 * that add or change one record. ControleDoTrabalhador does the shared work: moving in the worker
 * grid reloads the records, and the derived screens supply the columns, the dialog and the
 * deletion. A dialog gets no arguments; it reads the worker, the mode and the record through the
 * global pointer of its screen, so the screen must set modo before opening it. After a successful
 * write the dialog has the screen reload its records and then closes.
 */
#include "controls/other/occurrences_courses_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/typed_fields.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/record_form.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The dialogs reach their screens through freloco and frelcrs, and test them for null before use.
Tfreloco* freloco = nullptr;
Tfrelcrs* frelcrs = nullptr;
Tfocorre* focorre = nullptr;
Tfcursos* fcursos = nullptr;
// Both are empty until a report is installed; imprimirClick tests for that and then prints
// nothing.
std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)> Tfreloco::imprimir;
std::function<void(const QList<TrabalhadorDoControle>&, QWidget*)> Tfrelcrs::imprimir;

namespace {
// The header of the reports: the establishment, kept open while the form is.
void carregarcabecalho() {
    // This dataset belongs to the data module and is shared, so it is closed and its parameters
    // cleared before the new query is set.
    Dataset& e = dm->empresas;
    e.close();
    e.clearParams();
    e.setSql("select empnom, empeco, empbai, empcid, empnuf, empend, empnum, empcgm, emptip, empcep, empddd, empddf, "
             "empfon, empfax from emp where empcod=:emp");
    e.setParam("emp", atual().empresaatual);
    e.open();
}
} // namespace

// Only the datasets and the item name are set here. The grids, menus and actions do not exist
// until the derived constructor calls montar.
ControleDoTrabalhador::ControleDoTrabalhador(const QString& nome, const QString& legenda, const QString& item,
                                             QWidget* parent)
    : ModalForm(nome, legenda, parent), funcionarios(dm->zco), registros(dm->zco), item_(item) {}

ControleDoTrabalhador::~ControleDoTrabalhador() = default;

// Called once from each derived constructor, with the columns of its records. No data is read
// here: the queries wait for the first display.
void ControleDoTrabalhador::montar(const QList<GridColumn>& colunas) {
    RxDBGrid1 = new DataGrid(this);
    RxDBGrid1->setObjectName("RxDBGrid1");
    RxDBGrid1->setColumns({{"FUNNOM", "Nome do Funcionário", 300}});
    RxDBGrid1->setDataset(&funcionarios);
    RxDBGrid2 = new DataGrid(this);
    RxDBGrid2->setObjectName("RxDBGrid2");
    RxDBGrid2->setColumns(colunas);
    RxDBGrid2->setDataset(&registros);
    // Both lists whole: the worker's name and every column of his records.
    RxDBGrid1->setMinimumWidth(RxDBGrid1->columnsWidth());
    RxDBGrid2->setMinimumWidth(RxDBGrid2->columnsWidth());
    // This link makes the right grid follow the left one: each change of the current worker runs
    // the records query again for him.
    connect(&funcionarios, &Dataset::currentRowChanged, this, [this] { abrirregistros(); });

    MainMenu1 = new QMenuBar(this);
    QMenu* opcoes = MainMenu1->addMenu("     OPÇÕES DISPONÍVEIS     ");
    // One pop-up for both grids: its keys work in either.
    QMenu* m = menudagrade(RxDBGrid1);
    // The menu is built on the first grid, so the second one must ask for it itself, turning the
    // click position from its own coordinates into screen ones.
    RxDBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RxDBGrid2, &QWidget::customContextMenuRequested, m,
            [this, m](const QPoint& p) { m->popup(RxDBGrid2->mapToGlobal(p)); });
    auto comando = [&](const QString& nome, const QString& legenda, const QKeySequence& atalho) {
        QAction* a = comandodagrade(RxDBGrid1, m, nome, legenda, atalho);
        RxDBGrid2->addAction(a);
        return a;
    };
    incluir = comando("incluir", "INSERIR " + item_ + "   (FUNCIONÁRIO SELECIONADO)", Qt::Key_Insert);
    // The ending agrees with the gender of the item: CURSO gives ALTERAR CURSO SELECIONADO,
    // OCORRÊNCIA gives ALTERAR OCORRÊNCIA SELECIONADA. The test compares the exact text passed by
    // the derived constructor, so a renamed item needs it changed here and in the deletion
    // caption.
    alterar = comando("alterar", "ALTERAR " + item_ + " SELECIONAD" + (item_ == "CURSO" ? "O" : "A"), Qt::Key_F2);
    excluir = comando("excluir", "EXCLUIR " + item_ + " SELECIONAD" + (item_ == "CURSO" ? "O" : "A"), Qt::Key_Delete);
    QAction* selecionado = comando("imprimirselecionado", "IMPRIMIR FUNCIONÁRIO SELECIONADO", Qt::Key_F10);
    QAction* todos = comando("imprimirtodos", "IMPRIMIR TODOS OS FUNCIONÁRIOS", Qt::CTRL | Qt::Key_F10);
    QAction* outra = comando("outraempresa", "SELECIONAR OUTRA EMPRESA", Qt::Key_F7);
    QAction* localizar = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    connect(incluir, &QAction::triggered, this, &ControleDoTrabalhador::incluirClick);
    connect(alterar, &QAction::triggered, this, &ControleDoTrabalhador::alterarClick);
    connect(excluir, &QAction::triggered, this, [this] { excluirClick(); });
    connect(selecionado, &QAction::triggered, this, [this] { imprimirClick(true); });
    connect(todos, &QAction::triggered, this, [this] { imprimirClick(false); });
    connect(outra, &QAction::triggered, this, &ControleDoTrabalhador::outraempresaClick);
    connect(localizar, &QAction::triggered, this, &ControleDoTrabalhador::localizarClick);
    // The menu bar gets actions of its own without shortcuts. Giving them the same keys as the
    // grid actions would make those keys ambiguous to Qt, and neither action would be triggered.
    connect(opcoes->addAction("IMPRIMIR FUNCIONÁRIO SELECIONADO"), &QAction::triggered, this,
            [this] { imprimirClick(true); });
    connect(opcoes->addAction("IMPRIMIR TODOS OS FUNCIONÁRIOS"), &QAction::triggered, this,
            [this] { imprimirClick(false); });
    connect(opcoes->addAction("SELECIONAR OUTRA EMPRESA"), &QAction::triggered, this,
            &ControleDoTrabalhador::outraempresaClick);
    connect(opcoes->addAction("LOCALIZAR"), &QAction::triggered, this, &ControleDoTrabalhador::localizarClick);

    // The filter uses alterar and excluir without a null test, so it is installed after both have
    // been created.
    RxDBGrid1->installEventFilter(this);
    RxDBGrid2->installEventFilter(this);
    auto* l = new QHBoxLayout(this);
    l->setMenuBar(MainMenu1);
    l->addWidget(RxDBGrid1, 2);
    l->addWidget(RxDBGrid2, 3);
    resize(1000, 520);
    // Esc goes back in two steps: from the records to the workers, and from the workers out of the
    // form.
    setEsc([this] {
        if (RxDBGrid1->hasFocus())
            reject();
        else
            RxDBGrid1->setFocus();
    });
    // The establishment dataset is registered too, because it belongs to the data module and would
    // not go away with the form.
    closeOnDone(registros);
    closeOnDone(funcionarios);
    closeOnDone(dm->empresas);
}

// Focusing the worker grid also settles the commands: its focus event, seen by eventFilter,
// disables change and deletion until the records grid is entered.
void ControleDoTrabalhador::primeiraExibicao() {
    abrirlistas();
    RxDBGrid1->setFocus();
}

// Used at the first display and again after the establishment changes. The header and the workers
// share one try, so a failure in the header leaves the workers unread.
void ControleDoTrabalhador::abrirlistas() {
    try {
        carregarcabecalho();
        abrirfuncionariosdoscontroles(funcionarios, atual().empresaatual);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
    // Outside the try because abrirregistros reports its own errors. It also has to run after a
    // failure: with no open worker list it closes the records.
    abrirregistros();
}

// Change and deletion act on the current record, so they are enabled only when the records grid
// takes the focus. A disabled action ignores its shortcut as well, so Delete pressed among the
// workers does nothing. Focus going to some other widget leaves the state as it was, and the event
// itself still goes on to ModalForm.
bool ControleDoTrabalhador::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == RxDBGrid1 || objeto == RxDBGrid2)) {
        alterar->setEnabled(objeto == RxDBGrid2);
        excluir->setEnabled(objeto == RxDBGrid2);
    }
    return ModalForm::eventFilter(objeto, evento);
}

// Loads the records of the current worker. It serves the row change, the dialogs after a save, the
// deletions and the report, so it must leave the worker cursor where it is. With no worker the
// records are closed, or the grid would keep showing the previous ones.
void ControleDoTrabalhador::abrirregistros() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) {
        registros.close();
        return;
    }
    try {
        registros.close();
        registros.clearParams();
        registros.setSql(sqlregistros());
        registros.setParam("emp", atual().empresaatual);
        registros.setParam("cod", int(funcionarios.field("funcod").asInteger()));
        registros.open();
        // Only the course query brings fcucho; the test lets both screens share this method.
        if (registros.hasField("fcucho")) registros.setDisplayFormat("fcucho", ",0.00");
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
    }
}

// Adding needs only a worker, who may have no records yet. The mode is set before the dialog
// opens, since the dialog reads it when first shown and again when saving.
void ControleDoTrabalhador::incluirClick() {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    modo = ModoDoRegistro::Incluir;
    abrirdialogo();
}

// Unlike adding, this needs a current record, because the dialog takes its fields and its key from
// that row.
void ControleDoTrabalhador::alterarClick() {
    if (!registros.isOpen() || registros.isEmpty()) return;
    modo = ModoDoRegistro::Alterar;
    abrirdialogo();
}

void ControleDoTrabalhador::imprimirClick(bool selecionado) {
    if (!funcionarios.isOpen() || funcionarios.isEmpty()) return;
    // Printing everyone walks the same dataset the grid shows, so the current worker's code is
    // kept to find him again afterwards.
    const QVariant funcod = funcionarios.field("funcod").value();
    QList<TrabalhadorDoControle> r;
    try {
        r = montarrelatoriodocontrole(funcionarios, registros, [this] { abrirregistros(); }, tipo(), selecionado);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade_, this);
        return;
    }
    if (relatorio()) relatorio()(r, this);
    funcionarios.locate("funcod", {funcod});
    // The records dataset still holds the last worker printed; this brings it back in line with
    // the row just located.
    abrirregistros();
}

// The choice comes back through the current values, not as a result, so the establishment is
// compared before and after. When it is the same, the lists and the selected row are left alone.
void ControleDoTrabalhador::outraempresaClick() {
    const int antes = atual().empresaatual;
    abrirmodulo(fselemp, this);
    if (atual().empresaatual != antes) abrirlistas();
    RxDBGrid1->setFocus();
}

void ControleDoTrabalhador::localizarClick() {
    if (!funcionarios.isOpen()) return;
    TDataSetLocate l(&funcionarios, "funnom", "funmat", this);
    l.Execute();
}

// The unit name is set here for the error messages of the base class. The columns name fields of
// sqlocorrencias::registros, so the two must be changed together.
Tfreloco::Tfreloco(QWidget* parent) : ControleDoTrabalhador("freloco", "  CONTROLE DE OCORRÊNCIAS FUNCIONAIS", "OCORRÊNCIA", parent) {
    setGlobal(freloco);
    unidade_ = "ureloco";
    montar({{"FOCINI", "Inicio", 85}, {"FOCFIN", "Final", 85}, {"FOCNOM", "Ocorrência", 220}, {"FOCOBS", "Complemento", 260}});
    registros.setKeyFields("focseq");
}

Tfreloco::~Tfreloco() = default;

void Tfreloco::abrirdialogo() {
    abrirmodulo(focorre, this);
}

// The record is read again from the database only when the write succeeded; after a refusal or a
// failure the list stays as it is.
void Tfreloco::excluirClick() {
    if (!registros.isOpen() || registros.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir a Ocorrência Selecionada?")) return;
    // The key is copied from the record before the write starts, so the deletion does not depend
    // on the cursor of the grid.
    const int cod = int(registros.field("foccod").asInteger());
    const int oco = int(registros.field("fococo").asInteger());
    const int seq = int(registros.field("focseq").asInteger());
    if (gravarnobanco(dm->zco, unidade_, this, [&] { excluirocorrencia(dm->zco, atual().empresaatual, cod, oco, seq); }))
        abrirregistros();
}

Tfrelcrs::Tfrelcrs(QWidget* parent) : ControleDoTrabalhador("frelcrs", "  CONTROLE DE CURSOS E APERFEIÇOAMENTOS", "CURSO", parent) {
    setGlobal(frelcrs);
    unidade_ = "urelcrs";
    // These columns name fields of the fcu table, which the course query reads whole; the content,
    // fcuctd, is not shown here but is loaded for the dialog and the report.
    montar({{"FCUINS", "Instituição", 200}, {"FCUDSC", "Descrição do Curso", 260}, {"FCUDCO", "Conclusão", 85},
            {"FCUCHO", "Carga", 70}});
    registros.setKeyFields("fcuseq");
}

Tfrelcrs::~Tfrelcrs() = default;

void Tfrelcrs::abrirdialogo() {
    abrirmodulo(fcursos, this);
}

// Works as the deletion of an occurrence does, with the course code and fcuseq as the key beside
// the establishment and the worker.
void Tfrelcrs::excluirClick() {
    if (!registros.isOpen() || registros.isEmpty()) return;
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Curso Selecionado?")) return;
    const int cod = int(registros.field("fcucod").asInteger());
    const int crs = int(registros.field("fcucrs").asInteger());
    const int seq = int(registros.field("fcuseq").asInteger());
    if (gravarnobanco(dm->zco, unidade_, this, [&] { excluircurso(dm->zco, atual().empresaatual, cod, crs, seq); }))
        abrirregistros();
}

namespace {
const char* const kDica = "Clique Nos 3 Pontinhos Para Acesso ao Cadastro do Campo Solicitado";

// The registry search of a keyword; false when nothing was chosen.
bool pesquisar(const QString& palavra) {
    // The search is a shared object: the keyword is set first, then the dialog is shown, then its
    // result is read. On true the chosen row is still in Pesquisa1().Dados, and the caller must
    // take it before another search runs.
    pesquisacadastro(palavra);
    Pesquisa1().Mostrar();
    return Pesquisa1().PesqOK;
}
} // namespace

Tfocorre::Tfocorre(QWidget* parent) : ModalForm("focorre", "   OCORRÊNCIAS FUNCIONAIS   (", parent) {
    setGlobal(focorre);
    if (freloco && freloco->funcionarios.isOpen() && !freloco->funcionarios.isEmpty())
        setWindowTitle("   OCORRÊNCIAS FUNCIONAIS   (" + freloco->funcionarios.field("funnom").asString().trimmed() + ")");
    focnom = new TQzComboEdit(this);
    focnom->setObjectName("focnom");
    // Read-only so that the text and the code in fococo change together, through the search alone.
    focnom->setReadOnly(true);
    focnom->button()->setToolTip(kDica);
    focini = new CampoData(this);
    focini->setObjectName("focini");
    focfin = new CampoData(this);
    focfin->setObjectName("focfin");
    // The same 100 characters at which gravarocorrencia cuts the complement.
    focobs = novocampo(this, "focobs", 100);
    gravar = new QPushButton("[F4]   Gravar", this);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout(this);
    colocarcomlegenda(g, 0, 0, "Ocorrência  [F2]", focnom, 2);
    colocarcomlegenda(g, 2, 0, "Inicio", focini);
    colocarcomlegenda(g, 2, 1, "Final", focfin);
    colocarcomlegenda(g, 4, 0, "Complemento", focobs, 2);
    g->addWidget(gravar, 6, 1);
    connect(focnom, &TQzComboEdit::buttonClicked, this, &Tfocorre::pesquisarocorrencia);
    connect(gravar, &QPushButton::clicked, this, &Tfocorre::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(focnom);
    resize(560, 220);
}

Tfocorre::~Tfocorre() = default;

// Runs after the constructor, when the screen has already set its mode. For a change the fields
// are filled from the current row, and focseq keeps the number by which the update finds it; for
// an addition it is 0.
void Tfocorre::primeiraExibicao() {
    if (freloco && freloco->modo == ModoDoRegistro::Alterar) {
        const Dataset& r = freloco->registros;
        fococo = int(r.field("fococo").asInteger());
        focnom->setText(r.field("focnom").asString());
        focseq = int(r.field("focseq").asInteger());
        focobs->setText(r.field("focobs").asString());
        focini->setData(r.field("focini").asDate());
        focfin->setData(r.field("focfin").asDate());
    } else
        focseq = 0;
    focnom->setFocus();
}

// Leaving the search without a choice keeps the type chosen before.
void Tfocorre::pesquisarocorrencia() {
    if (!pesquisar("ocorrencia")) return;
    fococo = int(Pesquisa1().Dados.field("ococod").asInteger());
    focnom->setText(Pesquisa1().Dados.field("ocodsc").asString());
}

// Gathers the fields, has them checked, writes, and closes only when all of that succeeded. A
// refusal or a failed write returns early, so the dialog stays open with what was typed.
void Tfocorre::gravarClick() {
    if (!freloco || !freloco->funcionarios.isOpen() || freloco->funcionarios.isEmpty()) return;
    Ocorrencia o;
    o.cod = int(freloco->funcionarios.field("funcod").asInteger());
    o.seq = focseq;
    o.oco = fococo;
    // A date field answers in three ways: no value for unreadable text, an invalid QDate when
    // empty, and a valid date. The first is kept as a flag because value_or turns it into the same
    // invalid QDate as the second.
    const auto ini = focini->data(), fin = focfin->data();
    o.iniilegivel = !ini.has_value();
    o.ini = ini.value_or(QDate());
    o.finilegivel = !fin.has_value();
    o.fin = fin.value_or(QDate());
    o.obs = focobs->text();
    if (!mostrarrecusas(verificarocorrencia(o))) return;
    if (!gravarnobanco(dm->zco, "uocorre", this,
                       [&] { gravarocorrencia(dm->zco, atual().empresaatual, o, freloco->modo); }))
        return;
    freloco->abrirregistros();
    accept();
}

Tfcursos::Tfcursos(QWidget* parent) : ModalForm("fcursos", "   CURSOS E APERFEIÇOAMENTOS   (", parent) {
    setGlobal(fcursos);
    if (frelcrs && frelcrs->funcionarios.isOpen() && !frelcrs->funcionarios.isEmpty())
        setWindowTitle("   CURSOS E APERFEIÇOAMENTOS   (" + frelcrs->funcionarios.field("funnom").asString().trimmed() + ")");
    fcudsc = new TQzComboEdit(this);
    fcudsc->setObjectName("fcudsc");
    fcudsc->setReadOnly(true);
    fcudsc->button()->setToolTip(kDica);
    fcuctd = novocampo(this, "fcuctd", 250);
    // The content is shown but not typed: it comes from the registry with the chosen course.
    fcuctd->setReadOnly(true);
    fcuins = novocampo(this, "fcuins", 30);
    fcudco = new CampoData(this);
    fcudco->setObjectName("fcudco");
    fcucho = new CampoValor(this);
    fcucho->setObjectName("fcucho");
    gravar = new QPushButton("[F4]   Gravar", this);
    gravar->setObjectName("gravar");
    auto* g = new QGridLayout(this);
    colocarcomlegenda(g, 0, 0, "Cursos  [F2]", fcudsc, 3);
    colocarcomlegenda(g, 2, 0, "Conteúdo do Curso", fcuctd, 3);
    colocarcomlegenda(g, 4, 0, "Instituição", fcuins);
    colocarcomlegenda(g, 4, 1, "Conclusão", fcudco);
    colocarcomlegenda(g, 4, 2, "Carga", fcucho);
    g->addWidget(gravar, 6, 2);
    connect(fcudsc, &TQzComboEdit::buttonClicked, this, &Tfcursos::pesquisarcurso);
    connect(gravar, &QPushButton::clicked, this, &Tfcursos::gravarClick);
    setSave([this] { gravarClick(); });
    setHome(fcudsc);
    resize(620, 240);
}

Tfcursos::~Tfcursos() = default;

void Tfcursos::primeiraExibicao() {
    // A new course takes the current month. A change replaces it below with the record's own: with
    // June current and a course recorded in March, fcumac must stay March, or the update would not
    // find the row.
    fcumac = atual().competenciaatual;
    if (frelcrs && frelcrs->modo == ModoDoRegistro::Alterar) {
        const Dataset& r = frelcrs->registros;
        fcucrs = int(r.field("fcucrs").asInteger());
        fcudsc->setText(r.field("fcudsc").asString());
        fcuctd->setText(r.field("fcuctd").asString());
        fcuins->setText(r.field("fcuins").asString());
        fcudco->setData(r.field("fcudco").asDate());
        fcucho->setValor(r.field("fcucho").asMoney());
        fcuseq = int(r.field("fcuseq").asInteger());
        fcumac = r.field("fcumac").asDate();
    } else
        fcuseq = 0;
    fcudsc->setFocus();
}

// Code, description and content are taken from the same row, so the three stay consistent; a
// cancelled search changes none.
void Tfcursos::pesquisarcurso() {
    if (!pesquisar("cursos")) return;
    fcucrs = int(Pesquisa1().Dados.field("crscod").asInteger());
    fcudsc->setText(Pesquisa1().Dados.field("crsdsc").asString());
    fcuctd->setText(Pesquisa1().Dados.field("crsctd").asString());
}

void Tfcursos::gravarClick() {
    if (!frelcrs || !frelcrs->funcionarios.isOpen() || frelcrs->funcionarios.isEmpty()) return;
    // The value fields are checked before fcucho is read into the record.
    if (!conferirvalores()) return;
    Curso k;
    k.cod = int(frelcrs->funcionarios.field("funcod").asInteger());
    k.mac = fcumac;
    k.seq = fcuseq;
    k.crs = fcucrs;
    // Description and content are not copied from the screen; verificarcurso fills them from the
    // registry, so what is saved is the text registered at that moment.
    k.ins = fcuins->text();
    const auto dco = fcudco->data();
    k.dcoilegivel = !dco.has_value();
    k.dco = dco.value_or(QDate());
    k.cho = fcucho->valor();
    Refusals r;
    try {
        r = verificarcurso(dm->zco, atual().empresaatual, k);
        // The check reads the database, so the read is ended on both paths: here before the write
        // begins, and in the catch before the message waits for the user.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), "ucursos", this);
        return;
    }
    // Shown before the refusals: when only the institution is missing, the fields already carry
    // the registry's current text. A course no longer found leaves both blank.
    fcudsc->setText(k.dsc);
    fcuctd->setText(k.ctd);
    if (!mostrarrecusas(r)) return;
    if (!gravarnobanco(dm->zco, "ucursos", this,
                       [&] { gravarcurso(dm->zco, atual().empresaatual, k, frelcrs->modo); }))
        return;
    // Reloaded before closing, so the screen already lists the saved course when the dialog goes
    // away.
    frelcrs->abrirregistros();
    accept();
}

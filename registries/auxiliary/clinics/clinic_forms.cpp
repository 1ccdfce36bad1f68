/*
 * Runs three clinic screens around one list: Tfselclin shows the clinics and opens either the
 * editor Tfcadclin or the exam links Tfexaclin. Both take the clinic from the current row of
 * fselclin's list. For the editor, atual().codigoselecionado must be set before it opens, with 0
 * asking for a new clinic. Statements, checks and writes come from clinics.h, and the writes run
 * through gravarnobanco. The list is reloaded after the editor, and the linked exams after a
 * successful change.
 */
#include "registries/auxiliary/clinics/clinic_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/row_drag.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/clinics/clinics.h"
#include "registries/auxiliary/exams/exams.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>

Tfselclin* fselclin = nullptr;
Tfcadclin* fcadclin = nullptr;
Tfexaclin* fexaclin = nullptr;

namespace {
const char* const legenda = "  CADASTRO DE CLINICAS (EXAMES MÉDICOS)";
}

Tfselclin::Tfselclin(QWidget* parent)
    : RegistryList("fselclin", legenda, "uselclin", {{"NOME", "Descrição", 420}}, parent) {
    setGlobal(fselclin);
    // The code is not a visible column, but it identifies the row and the other two forms read it
    // from here.
    lista.setKeyFields("codigo");
    inserir = comando("inserir", "INSERIR NOVO CADASTRO", Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", "ALTERAR CADASTRO SELECIONADO", {}, [this] { alterarClick(); });
    exames = comando("exames", "CADASTRAR EXAMES CLINICA SELECIONADA", Qt::Key_F2, [this] { examesClick(); });
    localizar = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L, [this] { RegistryList::localizar("nome", "nome"); });
    // Opening a row does the same as the change command.
    aoabrir([this] { alterarClick(); });
}

void Tfselclin::prepararlista() {
    lista.setSql(sqlclinicas());
}

// The list is reloaded without asking whether the editor saved, so closing it unsaved also
// reloads.
void Tfselclin::inserirClick() {
    atual().codigoselecionado = 0;
    abrirmodulo(fcadclin, this);
    atualizar();
}

// The 1 only means "not new"; the editor reads the real code from the list. With clinic 37
// selected the flag is still 1 and the editor's codigo becomes 37.
void Tfselclin::alterarClick() {
    if (!temlinha()) return;
    atual().codigoselecionado = 1;
    abrirmodulo(fcadclin, this);
    atualizar();
}

// Needs no flag, since Tfexaclin reads the selected row by itself.
void Tfselclin::examesClick() {
    if (!temlinha()) return;
    abrirmodulo(fexaclin, this);
}

Tfcadclin::Tfcadclin(QWidget* parent)
    : RegistryEditor("fcadclin", legenda, "ucadclin", camposclinica(), "[F4] Gravar", parent) {
    setGlobal(fcadclin);
    setHome(campo("nome"));
}

// Chooses the code, then lets the database decide whether the clinic is new. Without the list or a
// selected row it falls back to a new code, even if the flag asks for a change.
void Tfcadclin::primeiraExibicao() {
    // Set before the load, so it serves as the default of a new clinic and a stored clinic's own
    // value replaces it.
    definir("uf", "18");
    try {
        if (atual().codigoselecionado == 0 || !fselclin || !fselclin->temlinha())
            codigo = nextCode(dm->zco, "GEN_CLINICAS");
        else
            codigo = int(fselclin->lista.field("codigo").asInteger());
        Dataset q(dm->zco);
        q.setSql(sqlclinica());
        q.setParam("cod", codigo);
        q.open();
        // Depends on the row found and not on the flag: a clinic deleted meanwhile by another user
        // opens as new, under the code it had.
        novo_ = q.isEmpty();
        if (!novo_) kit_.load(q);
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        // The read is ended on the failure path too, before the error is shown.
        dm->zco.endRead();
        mostrarerro(e.message(), unidade(), this);
    }
    campo("nome")->setFocus();
}

// The values are taken once, so those checked are exactly those written. The record loaded goes
// along for comparison with them.
void Tfcadclin::gravar() {
    const RecordValues digitado = valores();
    if (!mostrarrecusas(verificarclinica(digitado))) return;
    if (gravarnobanco(dm->zco, unidade(), this,
                      [&] { gravarclinica(dm->zco, codigo, novo_, kit_.loaded(), digitado); }))
        accept();
}

Tfexaclin::Tfexaclin(QWidget* parent)
    : ModalForm("fexaclin", "  CADASTRO DE EXAMES POR CLINICA", parent), exames(dm->zco), vinculados(dm->zco) {
    setGlobal(fexaclin);
    grid1 = new DataGrid(this);
    grid1->setObjectName("RXDBGrid1");
    grid1->setColumns({{"DESCRICAO", "Exames Cadastrados", 320}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("RxDBGrid2");
    grid2->setColumns({{"ECLNOM", "Exames Vinculados", 320}});
    aparenciaDaGrade(grid1, "Tahoma", 13);
    aparenciaDaGrade(grid2, "Tahoma", 13);
    auto* l = new QHBoxLayout(this);
    l->addWidget(grid1);
    l->addWidget(grid2);
    exames.setKeyFields("sequencia");
    vinculados.setKeyFields("eclcod");
    QMenu* menu = menudagrade(grid1);
    // The right grid has no menu of its own: it opens the left grid's at the clicked point, which
    // is given in viewport coordinates and must be converted to the screen's.
    grid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid2, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->exec(grid2->viewport()->mapToGlobal(p)); });
    inserir = comandodagrade(grid1, menu, "inserir", "INSERIR PARA A CLINICA", Qt::Key_Insert);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR PARA A CLINICA", Qt::Key_Delete);
    inserirtodos = comandodagrade(grid1, menu, "inserirtodos", "INSERIR TODOS OS EXAMES PARA A CLÍNICA",
                                  Qt::CTRL | Qt::Key_Insert);
    excluirtodos = comandodagrade(grid1, menu, "excluirtodos", "EXCLUIR TODOS OS EXAMES VINCULADOS",
                                  Qt::CTRL | Qt::Key_Delete);
    localizar = comandodagrade(grid1, menu, "localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L);
    // Adding the same actions to the right grid makes their shortcuts available there as well.
    for (QAction* a : {inserir, excluir, inserirtodos, excluirtodos, localizar})
        grid2->addAction(a);
    connect(inserir, &QAction::triggered, this, &Tfexaclin::inserirClick);
    connect(excluir, &QAction::triggered, this, &Tfexaclin::excluirClick);
    connect(inserirtodos, &QAction::triggered, this, &Tfexaclin::inserirtodosClick);
    connect(excluirtodos, &QAction::triggered, this, &Tfexaclin::excluirtodosClick);
    // Searches the left list only; the exam it stops on is the one the insert and delete commands
    // then act on.
    connect(localizar, &QAction::triggered, this, [this] {
        if (!exames.isOpen()) return;
        TDataSetLocate localizador(&exames, "descricao", "descricao", this);
        localizador.Execute();
    });
    connect(grid1, &QAbstractItemView::doubleClicked, this, &Tfexaclin::inserirClick);
    // Dragging a row from left to right ends in the same method as a double click or Insert.
    arrastarlinhas(grid1, grid2, [this] { inserirClick(); });
    setHome(grid1);
    resize(760, 480);
}

Tfexaclin::~Tfexaclin() {
    exames.close();
    vinculados.close();
}

// Takes the clinic once; every later link and removal uses this number, which stays 0 when the
// list has no selected row. The two queries are opened independently, so a failure of the first
// does not keep the second from being tried.
void Tfexaclin::primeiraExibicao() {
    QString nome;
    if (fselclin && fselclin->temlinha()) {
        clinica = int(fselclin->lista.field("codigo").asInteger());
        nome = fselclin->lista.field("nome").asString().trimmed();
    }
    setWindowTitle("  CADASTRO DE EXAMES POR CLINICA   (" + nome + ")");
    exames.setSql(sqlexames());
    vinculados.setSql(sqlexamesdaclinica());
    vinculados.setParam("cli", clinica);
    if (abrirconsulta(exames, "uexaclin", this)) grid1->setDataset(&exames);
    if (abrirconsulta(vinculados, "uexaclin", this)) grid2->setDataset(&vinculados);
    dm->zco.endRead();
    grid1->setFocus();
}

// An empty exam list counts as success. So does an exam already linked: the false that
// vincularexame returns for it is dropped inside the lambda, and no second row is written.
bool Tfexaclin::vincular() {
    if (!exames.isOpen() || exames.isEmpty()) return true;
    const int exame = int(exames.field("sequencia").asInteger());
    const QString descricao = exames.field("descricao").asString();
    return gravarnobanco(dm->zco, "uexaclin", this,
                         [&] { vincularexame(dm->zco, clinica, exame, descricao); });
}

void Tfexaclin::inserirClick() {
    if (vincular()) vinculados.refresh();
}

// The exam removed is the one selected on the left, its sequencia matched to eclcod, whatever row
// the right grid is on. If that exam is not linked, no row is deleted.
void Tfexaclin::excluirClick() {
    if (!exames.isOpen() || exames.isEmpty()) return;
    const int exame = int(exames.field("sequencia").asInteger());
    if (gravarnobanco(dm->zco, "uexaclin", this, [&] { desvincularexame(dm->zco, clinica, exame); }))
        vinculados.refresh();
}

// vincular works on the current row, so the loop moves the dataset itself and afterwards restores
// the row the user was on. Results are ignored, so one failed link does not stop the rest. With
// ten exams and three already linked, seven rows are added. The right list is refreshed once, at
// the end.
void Tfexaclin::inserirtodosClick() {
    if (!exames.isOpen() || exames.isEmpty()) return;
    const int lembrado = exames.row();
    for (int r = 0; r < exames.recordCount(); ++r) {
        exames.setRow(r);
        vincular();
    }
    exames.setRow(lembrado);
    vinculados.refresh();
}

// One statement removes the clinic's links, independently of what either grid has selected.
void Tfexaclin::excluirtodosClick() {
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir Todos os Exames Vinculados Para a Clinica?"))
        return;
    if (gravarnobanco(dm->zco, "uexaclin", this, [&] { desvinculartodos(dm->zco, clinica); })) vinculados.refresh();
}

/*
 * Lists the current employer's active processes in a grid and starts their insertion, editing and
 * logical deletion. The first show opens the list; the insert and edit commands put a code in
 * atual().codigoselecionado, open the editor fcadpaj and then read the list again. Deletion goes
 * through gravarnobanco, and the list is reread only when that reports success.
 */
#include "registries/employers/process_list.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/forms/modal_form.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/employers/process_form.h"
#include "registries/employers/processes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

Tfselpaj* fselpaj = nullptr;

// Opens no data: the dataset is only tied to the connection dm->zco, so dm must exist before this
// form is created.
Tfselpaj::Tfselpaj(QWidget* parent)
    : ModalForm("fselpaj", "   PROCESSOS ADMINISTRATIVOS E JUDICIAIS", parent), processos(dm->zco) {
    setGlobal(fselpaj);
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"PAJNUM", "Nº do Processo", 160},
                      {"TIPO", "Tipo", 110},
                      {"SUSPENSAO", "Suspensão da Exigibilidade", 420}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid);

    QMenu* menu = menudagrade(grid);
    inserir = comandodagrade(grid, menu, "inserir", "INSERIR NOVO PROCESSO", Qt::Key_Insert);
    // No shortcut key here, since Enter (through eventFilter) and a double click both lead to
    // alterarClick.
    alterar = comandodagrade(grid, menu, "alterar", "ALTERAR PROCESSO SELECIONADO");
    excluir = comandodagrade(grid, menu, "excluir", "EXCLUIR PROCESSO SELECIONADO", Qt::Key_Delete);
    connect(inserir, &QAction::triggered, this, &Tfselpaj::inserirClick);
    connect(alterar, &QAction::triggered, this, &Tfselpaj::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfselpaj::excluirClick);
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tfselpaj::alterarClick);
    // Qt calls the filter installed last first, so this one sees Enter before an application
    // filter installed earlier.
    qApp->installEventFilter(this); // after the navigation, so that Enter on the grid opens the process
    resize(760, 460);
}

Tfselpaj::~Tfselpaj() {
    // The grid is a child widget and is destroyed after the member processos, so the dataset is
    // closed while both still exist.
    processos.close();
}

void Tfselpaj::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A form can be shown more than once; only a show that finds the list closed reads it.
    if (processos.isOpen()) return;
    atualizar();
    grid->setFocus();
}

void Tfselpaj::atualizar(int pajcod) {
    processos.setKeyFields("pajcod");
    try {
        if (processos.isOpen()) {
            // The employer is not bound again here, so an open list stays with the employer it was
            // opened for.
            processos.refresh();
        } else {
            processos.setSql(sqlprocessos());
            processos.setParam("emp", atual().empregadoratual);
            processos.open();
            grid->setDataset(&processos);
        }
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "uselpaj", this);
        return;
    }
    // Reached only after a successful read; with the default 0 no row is searched for.
    if (pajcod > 0) processos.locate("pajcod", {pajcod});
}

void Tfselpaj::inserirClick() {
    // Code 0 tells the editor that the process is new.
    atual().codigoselecionado = 0;
    abrirmodulo(fcadpaj, this);
    atualizar();
}

// The list has a current row when it is not empty; rows saved before the establishment was recorded
// (null pajemp) can still be opened and saved, which records it.
void Tfselpaj::alterarClick() {
    if (!processos.isOpen() || processos.isEmpty()) return;
    // The code is copied before the editor opens, because it is needed after it to find the same
    // row in the reread list.
    const int codigo = int(processos.field("pajcod").asInteger());
    atual().codigoselecionado = codigo;
    abrirmodulo(fcadpaj, this);
    atualizar(codigo);
}

void Tfselpaj::excluirClick() {
    if (!processos.isOpen() || processos.isEmpty()) {
        mensagem(atual().titulosistema, "É Necessário Inserir Processos Para Exclusão");
        return;
    }
    if (!confirmarpadraonao(atual().titulosistema, "Confirma Excluir o Processo Selecionado?")) return;
    // Code and number are both taken from the current row, as excluirprocesso matches on the two
    // together.
    const int codigo = int(processos.field("pajcod").asInteger());
    const QString numero = processos.field("pajnum").asString();
    if (gravarnobanco(dm->zco, "uselpaj", this,
                      [&] { excluirprocesso(dm->zco, atual().empregadoratual, codigo, numero); }))
        atualizar();
}

bool Tfselpaj::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true ends the handling of the event, so the Enter that opened the editor goes no
    // further.
    if (enternagrade(objeto, evento, grid, [this] { alterarClick(); })) return true;
    return ModalForm::eventFilter(objeto, evento);
}

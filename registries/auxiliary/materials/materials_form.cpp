/*
 * Shows the groups and items in a list and edits one item at a time in the box below it. Inserting
 * or changing an item sets matcod, matcad, matnom and lido_ and enables the box; gravar then
 * writes from that state and returns the focus to the list. The list's gaining the focus is what
 * ends an edit: the event filter calls entrarnalista, which empties the fields and the state and
 * disables the box. Groups never use the box, as their name is asked in a dialog.
 */
#include "registries/auxiliary/materials/materials_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "registries/auxiliary/materials/materials.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

Tfcadmat* fcadmat = nullptr;

namespace {
const char* const unidade = "ucadmat";
}

Tfcadmat::Tfcadmat(QWidget* parent)
    : ModalForm("fcadmat", "  CADASTRO DE MATERIAIS / UNIFORMES / EPI-S", parent), materiais(dm->zco) {
    setGlobal(fcadmat);
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"MAT_NOM", "Descrição", 300},
                       {"MAT_CAM", "Autorização Mtb", 140},
                       {"MAT_MOD", "Modelo", 140},
                       {"MAT_NUM", "Nº", 50},
                       {"MAT_UNI", "Unitário", 90}});
    aparenciaDaGrade(grid1, "Tahoma", 13);
    materiais.setKeyFields("mat_cod,mat_cad,mat_pri");
    materiais.setDisplayFormat("mat_uni", ",0.00");
    box = new QGroupBox(this);
    box->setObjectName("box");
    auto* g = new QGridLayout(box);
    kit_.build(g, camposmaterial(), 4);
    auto* botao = new QPushButton("&Gravar", box);
    botao->setObjectName("botao1");
    // rowCount() is one past the last row in use, which puts the button below the fields.
    g->addWidget(botao, g->rowCount(), 3);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid1, 1);
    l->addWidget(box);
    QMenu* menu = menudagrade(grid1);
    inserirgrupoitem = comandodagrade(grid1, menu, "inserirgrupo", "INSERIR GRUPO", Qt::CTRL | Qt::Key_Insert);
    inseriritem = comandodagrade(grid1, menu, "inseriritem", "INSERIR ÍTEM", Qt::Key_Insert);
    alterar = comandodagrade(grid1, menu, "alterar", "ALTERAR CADASTRO SELECIONADO", Qt::ALT | Qt::Key_A);
    excluir = comandodagrade(grid1, menu, "excluir", "EXCLUIR CADASTRO SELECIONADO", Qt::Key_Delete);
    // Reopening is enough after a switch of establishment, because abrirlista takes the current
    // one anew each time.
    outraempresa = comandooutraempresa(grid1, menu, [this] { abrirlista(); });
    connect(inserirgrupoitem, &QAction::triggered, this, &Tfcadmat::inserirgrupoClick);
    connect(inseriritem, &QAction::triggered, this, &Tfcadmat::inseriritemClick);
    connect(alterar, &QAction::triggered, this, &Tfcadmat::alterarClick);
    connect(excluir, &QAction::triggered, this, &Tfcadmat::excluirClick);
    connect(botao, &QPushButton::clicked, this, &Tfcadmat::gravar);
    // With the focus in the list there is no edit to save. Without this test, a save command over
    // an empty list would bring up gravar's message about missing groups.
    setSave([this] {
        if (!grid1->hasFocus()) gravar();
    });
    setHome(grid1);
    grid1->installEventFilter(this);
    box->setEnabled(false);
    resize(820, 520);
}

Tfcadmat::~Tfcadmat() {
    materiais.close();
}

// entrarnalista is called directly as well, since setFocus sends no focus event when the list
// already has the focus.
void Tfcadmat::primeiraExibicao() {
    abrirlista();
    grid1->setFocus();
    entrarnalista();
}

// Also serves to load the list again: it closes the query first and sets both parameters from the
// current values. The grid receives the dataset only if the query opened, while the read is ended
// in either case.
void Tfcadmat::abrirlista() {
    materiais.close();
    materiais.setSql(sqlmateriais());
    materiais.setParam("emp", atual().empresaatual);
    materiais.setParam("mac", atual().competenciaatual);
    if (abrirconsulta(materiais, unidade, this)) grid1->setDataset(&materiais);
    dm->zco.endRead();
}

// Runs after a successful write. The read is ended on both paths, and before the error is shown,
// so that it does not stay open while the message waits for an answer.
void Tfcadmat::atualizar() {
    try {
        materiais.refresh();
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, this);
    }
}

// Resets the edit as well as the screen. A matcad or lido_ left over from an earlier change would
// make the next insertion write over that item. Since it clears matcod too, callers set their own
// values after it.
void Tfcadmat::entrarnalista() {
    box->setEnabled(false);
    matcod = 0;
    matcad = 0;
    lido_ = LoadedRecord();
    matnom.clear();
    for (const RecordField& f : camposmaterial())
        definir(f.column, "");
}

bool Tfcadmat::nomedogrupo(QString& nome) {
    return entradadetexto("  MATERIAIS / UNIFORMES / EPI", "Descrição do Grupo", nome);
}

void Tfcadmat::inserirgrupoClick() {
    QString nome;
    if (!nomedogrupo(nome)) return;
    if (!mostrarrecusas(verificargrupo(nome))) {
        grid1->setFocus();
        return;
    }
    // Filled inside the write, then used to put the cursor on the new group: code 57 is looked up
    // as mat_cod 57, mat_cad 0.
    int grupo = 0;
    if (gravarnobanco(dm->zco, unidade, this,
                      [&] { grupo = inserirgrupo(dm->zco, atual().empresaatual, atual().competenciaatual, nome); })) {
        atualizar();
        materiais.locate("mat_cod;mat_cad", {grupo, 0});
    }
    grid1->setFocus();
}

// The cursor has to be on a group's row, which gives the new item its matcod. On an item (mat_cod
// 12, mat_cad 57) the user gets the message instead.
void Tfcadmat::inseriritemClick() {
    if (!materiais.isOpen() || materiais.isEmpty() || materiais.field("mat_cod").asInteger() <= 0 ||
        materiais.field("mat_cad").asInteger() != 0) {
        mensagem(atual().titulosistema, kInsiraUmGrupo);
        grid1->setFocus();
        return;
    }
    const int grupo = int(materiais.field("mat_cod").asInteger());
    entrarnalista();
    matcod = grupo;
    // Enabled before the focus is set, because Qt gives no focus to a field inside a disabled box.
    box->setEnabled(true);
    kit_.widget("matnca")->setFocus();
}

void Tfcadmat::alterarClick() {
    if (!materiais.isOpen() || materiais.isEmpty() || materiais.field("mat_cod").asInteger() <= 0) {
        grid1->setFocus();
        return;
    }
    const int grupo = int(materiais.field("mat_cod").asInteger());
    const int item = int(materiais.field("mat_cad").asInteger());
    // An item is edited in the box and written later by gravar; a group, with mat_cad 0, is
    // renamed at once through the dialog further down.
    if (item > 0) {
        entrarnalista();
        matcod = grupo;
        matcad = item;
        matnom = materiais.field("mat_nom").asString();
        try {
            // Read from the table instead of the list, whose rows may be older than what another
            // user has saved since.
            lido_ = leritem(dm->zco, atual().empresaatual, grupo, item);
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            mostrarerro(e.message(), unidade, this);
            return;
        }
        // What is shown is the row as read now: the save compares the typed values with it.
        kit_.show(lido_.shown);
        box->setEnabled(true);
        kit_.widget("matnca")->setFocus();
        return;
    }
    QString nome = materiais.field("mat_nom").asString().trimmed();
    if (!nomedogrupo(nome)) return;
    if (!mostrarrecusas(verificargrupo(nome))) {
        grid1->setFocus();
        return;
    }
    if (gravarnobanco(dm->zco, unidade, this, [&] { renomeargrupo(dm->zco, atual().empresaatual, grupo, nome); }))
        atualizar();
    grid1->setFocus();
}

void Tfcadmat::excluirClick() {
    if (!materiais.isOpen() || materiais.isEmpty() || materiais.field("mat_cod").asInteger() <= 0) return;
    const int grupo = int(materiais.field("mat_cod").asInteger());
    const int item = int(materiais.field("mat_cad").asInteger());
    // The row under the cursor decides the reach: an item goes alone, a group takes its items with
    // it, and each has its own question.
    if (item > 0) {
        if (!confirmar(atual().titulosistema, "Confirme Excluir o Ítem Selecionado")) return;
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluiritem(dm->zco, atual().empresaatual, grupo, item); }))
            atualizar();
    } else {
        if (!confirmar(atual().titulosistema, "Confirme Excluir o Grupo Selecionado (E Todas os Ítens Vinculados)?"))
            return;
        if (gravarnobanco(dm->zco, unidade, this, [&] { excluirgrupo(dm->zco, atual().empresaatual, grupo); }))
            atualizar();
    }
    grid1->setFocus();
}

// Reached from the button and from the save command. matcad decides between a new item (0) and a
// change, and lido_ is empty for a new one.
void Tfcadmat::gravar() {
    if (!materiais.isOpen() || materiais.isEmpty()) {
        mensagem(atual().titulosistema, "Grupo Inexistente, Use [Ctrl+Ins] Para Cadastrar Grupos");
        grid1->setFocus();
        return;
    }
    // A disabled box means that no insertion or change is under way, so matcod and matcad hold
    // nothing to write.
    if (!box->isEnabled()) return;
    const RecordValues digitado = kit_.values(camposmaterial());
    if (!mostrarrecusas(verificaritem(digitado))) return;
    // A new item shows its own description in the list.
    const QString nome = matcad > 0 ? matnom : digitado.text("matnca").toUpper();
    int gravado = 0;
    if (gravarnobanco(dm->zco, unidade, this, [&] {
            gravado = gravaritem(dm->zco, atual().empresaatual, matcod, matcad, atual().competenciaatual, nome,
                                 digitado, lido_);
        })) {
        // Has to come before the focus returns to the list, which sets matcod back to 0. A new
        // item in group 12 that was given code 57 is found as (12, 57); a change gets its own code
        // back.
        atualizar();
        materiais.locate("mat_cod;mat_cad", {matcod, gravado});
    }
    sinalsonoro(0);
    grid1->setFocus();
}

// Catches the focus however it arrives, by mouse, keyboard or setFocus, so leaving the box for the
// list drops an unfinished edit. The event still goes on to the base class.
bool Tfcadmat::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid1 && evento->type() == QEvent::FocusIn) entrarnalista();
    return ModalForm::eventFilter(objeto, evento);
}

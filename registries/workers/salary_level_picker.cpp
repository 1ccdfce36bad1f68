/*
 * Lets the user choose a salary level in a modal list and hands the choice back as a plain
 * EscolhaNivel. escolhernivel runs the whole sequence: it creates the form, showEvent loads the
 * list, Enter or a double click accepts, and nivelescolhido reads the current row of q1 while the
 * form still exists. Closing without accepting gives an empty choice, which callers must tell
 * apart by escolhido.
 */
#include "registries/workers/salary_level_picker.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/forms/form_commands.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

Tfpesqniv* fpesqniv = nullptr;

namespace {
const char* const unidade = "upesqniv";
}

Tfpesqniv::Tfpesqniv(QWidget* parent)
    : ModalForm("fpesqniv", "  PESQUISAR NÍVEIS", parent, Keys::List), q1(dm->zco) {
    setGlobal(fpesqniv);
    aviso = new QLabel("                             ATENÇÃO    \r\n"
                       "Para excluir a Tabela de Salários do Funcionário, \r\n"
                       "                  pressione a tecla [ESC].",
                       this);
    aviso->setObjectName("aviso");
    aviso->setStyleSheet("color: red");
    grid = new DataGrid(this);
    grid->setObjectName("grid");
    grid->setColumns({{"NIV_COD", "Nível", 50}, {"NIV_DES", "Descrição", 300}, {"TAB_SAL", "Salário", 100}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    // The filter lets the form handle Enter before the grid does.
    grid->installEventFilter(this);
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { done(QDialog::Accepted); });
    QMenu* menu = menudagrade(grid);
    cadastro = comandodagrade(grid, menu, "cadastro", "ACESSO AO MENU DE CADASTRO", Qt::Key_F2);
    connect(cadastro, &QAction::triggered, this, &Tfpesqniv::cadastroClick);
    setHome(grid);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(aviso);
    raiz->addWidget(grid, 1);
    resize(520, 420);
}

Tfpesqniv::~Tfpesqniv() = default;

void Tfpesqniv::showEvent(QShowEvent* evento) {
    ModalForm::showEvent(evento);
    // A dialog can receive further show events; once the query is open it is not run again, which
    // also keeps the current row.
    if (q1.isOpen()) return;
    q1.setSql("select * from sp_tabeladeniveis (:emp, :mac)");
    q1.setParam("emp", atual().empresaatual);
    q1.setParam("mac", atual().competenciaatual);
    // When the query cannot be opened the grid gets no dataset, and nivelescolhido then reports no
    // choice.
    if (!abrirconsulta(q1, unidade, this)) return;
    q1.setDisplayFormat("tab_sal", ",0.00");
    grid->setDataset(&q1);
    grid->setFocus();
}

bool podecadastrarniveis(int usuario) {
    return permissaousuario("cadastrodeniveis", usuario); // user 1 always, user 0 never
}

void Tfpesqniv::cadastroClick() {
    if (!podecadastrarniveis(atual().usuarioatual)) return;
    // The registry of levels and tables opens by its menu item, once its module is registered.
    if (!abrirModuloDoItem("cadastrodeniveis")) return;
    // The registry may have changed the levels, so the list is read again; a database error is
    // shown here instead of escaping from the slot.
    try {
        q1.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade, this);
    }
}

// A row with tab_cod 0 is a level without a table: Enter there moves the focus on instead of
// accepting. Returning true consumes the key, so neither the grid nor the dialog acts on it as
// well.
bool Tfpesqniv::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grid && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (q1.isOpen() && !q1.isEmpty() && q1.field("tab_cod").asInteger() > 0)
                done(QDialog::Accepted);
            else
                focusNextChild();
            return true;
        }
    }
    return ModalForm::eventFilter(objeto, evento);
}

EscolhaNivel nivelescolhido(const Tfpesqniv& picker, int resultado) {
    EscolhaNivel escolha;
    const Dataset& q = picker.q1;
    // The early return leaves the defaults: escolhido false and both codes 0.
    if (resultado != QDialog::Accepted || !q.isOpen() || q.isEmpty()) return escolha;
    escolha.escolhido = true;
    escolha.cod_pri = int(q.field("cod_pri").asInteger());
    escolha.niv_pri = q.field("niv_pri").asString();
    escolha.tab_cod = int(q.field("tab_cod").asInteger());
    escolha.tab_des = q.field("tab_des").asString();
    escolha.tab_sal = q.field("tab_sal").asMoney();
    return escolha;
}

EscolhaNivel escolhernivel(QWidget* parent) {
    // The pointer frees the form at the end of the function even when it has a parent; deleting a
    // child removes it from the parent, so it is not deleted twice.
    std::unique_ptr<Tfpesqniv> picker(new Tfpesqniv(parent));
    const int resultado = picker->exec();
    return nivelescolhido(*picker, resultado);
}

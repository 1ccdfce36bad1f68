/*
 * Shows the users in one grid and, beside it, the establishments allowed to the selected one, with
 * menu commands to add one, add all or remove one. Moving to another user runs usuarioMudou, which
 * reopens the second dataset for that user. The commands that write take the user from
 * usuarioSelecionado, ask for confirmation, write through gravarnobanco and then read the
 * establishments again. inserirClick also borrows the shared dm->empresas dataset to feed the
 * establishment list.
 */
#include "frame/users/establishment_access_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/find/dataset_locate.h"
#include "frame/pickers/establishment_picker.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "frame/users/user_rules.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>

Tfcadaem* fcadaem = nullptr;

// dm must exist before this form is built, since both datasets take its connection here.
Tfcadaem::Tfcadaem(QWidget* parent)
    : ModalForm("fcadaem", "   ACESSO AS EMPRESAS", parent), usuarios(dm->zco), empresas(dm->zco) {
    setGlobal(fcadaem);
    setHome(grid1);
    grid1 = new DataGrid(this);
    grid1->setObjectName("grid1");
    grid1->setColumns({{"USU_LOGIN", "Usuários", 180}});
    grid2 = new DataGrid(this);
    grid2->setObjectName("grid2");
    grid2->setColumns({{"AEMEMP", "      ", 50}, {"EMPNOM", "Empresas Autorizadas", 330}});
    for (DataGrid* g : {grid1, grid2})
        aparenciaDaGrade(g, "Tahoma", 13);
    auto* l = new QHBoxLayout(this);
    l->addWidget(grid1);
    l->addWidget(grid2, 1);

    popmenu = new QMenu(this);
    popmenu->setObjectName("popmenu");
    menususpenso(this, popmenu);
    const auto comando = [this](const QString& nome, const QString& texto, const QKeySequence& tecla) {
        return acaodemenu(this, popmenu, nome, texto, tecla);
    };
    connect(comando("inserir", "INSERIR EMPRESA (USUARIO SELECIONADO)            ", Qt::Key_Insert),
            &QAction::triggered, this, &Tfcadaem::inserirClick);
    connect(comando("inserirtodas", "INSERIR TODAS (USUÁRIO SELECIONADO)", Qt::CTRL | Qt::Key_Insert),
            &QAction::triggered, this, &Tfcadaem::inserirTodasClick);
    connect(comando("excluir", "EXCLUIR (EMPRESA SELECIONADA)              ", Qt::Key_Delete),
            &QAction::triggered, this, &Tfcadaem::excluirClick);
    connect(comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L), &QAction::triggered, this, [this] {
        // The focused grid decides what is searched: establishments when it is grid2, users in
        // every other case.
        if (grid2->hasFocus())
            localizarregistro(this, empresas, {"empnom"});
        else
            localizarregistro(this, usuarios, {"usu_login"});
    });

    // A row pairs one user (aemcod) with one establishment (aememp), so neither column identifies
    // it alone.
    empresas.setKeyFields("aemcod,aememp");
    connect(&usuarios, &Dataset::currentRowChanged, this, [this] { usuarioMudou(); });
    for (QWidget* w :
         {static_cast<QWidget*>(grid1), static_cast<QWidget*>(grid2), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
    resize(640, 460);
}

Tfcadaem::~Tfcadaem() {
    // Disconnected first, so that no row change raised while closing can call usuarioMudou and
    // reopen empresas during destruction.
    QObject::disconnect(&usuarios, nullptr, this, nullptr);
    empresas.close();
    usuarios.close();
}

void Tfcadaem::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    // Only the first showing loads the users; later ones keep the open lists and the selected row.
    if (usuarios.isOpen()) return;
    usuarios.setSql(sqlUsuariosDasEmpresas());
    usuarios.open();
    grid1->setDataset(&usuarios);
    grid2->setDataset(&empresas);
    // Called directly, so the second grid is filled for the first user without depending on a
    // row-change signal.
    usuarioMudou();
    grid1->setFocus();
}

int Tfcadaem::usuarioSelecionado() const {
    // 0 stands for no selected user, and the callers stop on it.
    return usuarios.isOpen() && !usuarios.isEmpty() ? int(usuarios.field("usu_id").asInteger()) : 0;
}

void Tfcadaem::usuarioMudou() {
    // Closed before the check, so that with no user selected the previous user's establishments do
    // not stay on screen.
    empresas.close();
    if (usuarioSelecionado() == 0) return;
    empresas.sql().clear();
    empresas.sql().add(sqlEmpresasDoUsuario());
    empresas.setParam("usu", usuarioSelecionado());
    empresas.open();
    empresas.sortBy(empresas.columnIndex("empnom"));
}

void Tfcadaem::inserirClick() {
    const int usuario = usuarioSelecionado();
    if (usuario == 0) return;
    const ValoresAtuais& v = atual();
    try {
        // The establishment list offers those the user does not have yet.
        dm->empresas.sql().clear();
        dm->empresas.sql().add("select e.empreg, e.empcod, e.empnom, e.empcgc, e.empcgm from emp e ");
        // For example, if establishments 1, 2 and 3 are active with empreg above 0 and the user
        // already has 1 and 2, only 3 is listed.
        dm->empresas.sql().add("where e.empreg>0 and e.ativo=1 and not exists ");
        dm->empresas.sql().add(
            "(select 1 from aem a where a.aemcod=:usu and a.aememp=e.empcod) order by e.empnom ");
        dm->empresas.setParam("usu", usuario);
        dm->empresas.open();
        if (dm->empresas.isEmpty()) {
            dm->empresas.close();
            mensagem(v.titulosistema, "Todas as Empresas Já Estão Liberadas Para o Usuário");
            return;
        }
        abrirmodulo(fempcalc);
        // The choice is the row dm->empresas stands on after the list closes, so code and name
        // must be read before the dataset is closed.
        const int empresa = int(dm->empresas.field("empcod").asInteger());
        const QString nome = dm->empresas.field("empnom").asString().trimmed();
        dm->empresas.close();
        if (!confirmar(v.titulosistema, "Confirma Liberar a Empresa " + nome + " Para o Usuário " +
                                            usuarios.field("usu_login").asString().trimmed() + "?"))
            return;
        // A write that reports failure ends the command here, leaving the list as it was.
        if (!gravarnobanco(dm->zco, "ucadaem", this, [&] { liberarempresa(usuario, empresa); })) return;
        empresas.refresh();
        // Puts the selection on the establishment just added, wherever the refreshed list holds
        // it.
        empresas.locate("aememp", {empresa});
    } catch (const std::exception& e) {
        mostrarerro(QString::fromUtf8(e.what()), "ucadaem", this);
    }
}

void Tfcadaem::inserirTodasClick() {
    const int usuario = usuarioSelecionado();
    if (usuario == 0) return;
    const ValoresAtuais& v = atual();
    if (!confirmar(v.titulosistema, "Confirma Liberar Todas as Empresas Para o Usuário " +
                                        usuarios.field("usu_login").asString().trimmed() + "?"))
        return;
    if (!gravarnobanco(dm->zco, "ucadaem", this, [&] { liberartodasempresas(usuario); })) return;
    recarregar();
}

void Tfcadaem::excluirClick() {
    const int usuario = usuarioSelecionado();
    // There must be a current establishment row as well as a user, because the two codes together
    // name the row to remove.
    if (usuario == 0 || !empresas.isOpen() || empresas.isEmpty()) return;
    const ValoresAtuais& v = atual();
    if (!confirmarpadraonao(v.titulosistema,
                            "Confirma Excluir a Empresa " + empresas.field("empnom").asString().trimmed() +
                                " do Usuário " + usuarios.field("usu_login").asString().trimmed() + "?"))
        return;
    const int empresa = int(empresas.field("aememp").asInteger());
    if (!gravarnobanco(dm->zco, "ucadaem", this, [&] { excluirliberacao(usuario, empresa); })) return;
    recarregar();
}

void Tfcadaem::recarregar() {
    try {
        // The write has already gone through when this runs, so a failure here affects only the
        // list on screen.
        empresas.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "ucadaem", this);
    }
}

// Both grids and the form itself have this filter installed, which passes their events to the
// handling in ModalForm.
bool Tfcadaem::eventFilter(QObject* objeto, QEvent* evento) {
    return ModalForm::eventFilter(objeto, evento);
}

/*
 * Maintains the users on one page and their menu permissions on another. The users page follows
 * the cursor of dm->usuarios, and modo_ rules it: 0 browses, 1 inserts and 2 alters, with the grid
 * and the field box enabled in turn. Saving collects the fields through kit_, checks them, writes
 * inside gravarnobanco and reads the list again. The modules page builds a tree from dm->loginfol
 * and writes each tick at once; montando_ separates the user's ticks from those the code sets.
 */
#include "frame/users/access_control_form.h"

#include "frame/app/main_data_module.h"
#include "frame/app/main_window.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "frame/users/form_look.h"
#include "frame/users/permission_tree.h"
#include "frame/users/user_rules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

Tfmodulos* fmodulos = nullptr;

namespace {
TCampos* campo(QWidget* pai, int tamanho) {
    auto* c = new TCampos(pai);
    c->setMaxLength(tamanho);
    return c;
}
} // namespace

Tfmodulos::Tfmodulos(QWidget* parent) : ModalForm("fmodulos", "  CONTROLE DE ACESSO", parent) {
    setGlobal(fmodulos);
    setEsc([this] { voltar(); });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing leaves the object alive, so dm->usuarios stays open until the destructor closes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Without a main window the pointer stays null, and it reaches itensdomenu that way.
    menu_ = fprincip ? fprincip->MainMenu : nullptr;

    paginas = new QTabWidget(this);
    paginas->setDocumentMode(true);
    auto* pUsuarios = new QWidget;
    auto* pModulos = new QWidget;
    paginas->addTab(pUsuarios, "&USUÁRIOS");
    paginas->addTab(pModulos, "&MÓDULOS");
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(paginas);

    // Users page: the list over the selected user's fields.
    grid = new DataGrid(pUsuarios);
    grid->setObjectName("grid");
    grid->setColumns({{"USU_LOGIN", "Usuários", 200}, {"TIPO", "Tipo do Cadastro", 140}});
    aparenciaDaGrade(grid, "Tahoma", 13);
    popmenu = new QMenu(this);
    popmenu->setObjectName("popmenu");
    menususpenso(grid, popmenu);
    const auto comando = [this](const QString& nome, const QString& texto, const QKeySequence& tecla) {
        QAction* a = acaodemenu(grid, popmenu, nome, texto, tecla);
        // Only in the list: Del or F2 typed in the user's fields edit the field.
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    connect(comando("inserir", "INSERIR NOVO USUÁRIO", Qt::Key_Insert), &QAction::triggered, this,
            &Tfmodulos::inserirClick);
    connect(comando("alterar", "ALTERAR USUÁRIO SELECIONADO", Qt::Key_F2), &QAction::triggered, this,
            &Tfmodulos::alterarClick);
    connect(comando("excluir", "EXCLUIR USUÁRIO SELECIONADO", Qt::Key_Delete), &QAction::triggered, this,
            &Tfmodulos::excluirClick);
    connect(comando("controle", "CONTROLE DE INCLUSÃO / EXCLUSÃO", Qt::Key_F3), &QAction::triggered, this,
            &Tfmodulos::controleClick);
    connect(comando("atualizarmenus", "ATUALIZAR NOVOS MENUS ADICIONADOS         ", Qt::CTRL | Qt::Key_F2),
            &QAction::triggered, this, &Tfmodulos::atualizarMenusClick);

    caixa = new QWidget(pUsuarios);
    auto* form = new QFormLayout(caixa);
    codigo = campo(caixa, 4);
    // The code is for display only: saving takes the id from the dataset, and Tab passes over the
    // field.
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    form->addRow("Código", codigo);
    for (const RecordField& c : camposusuario()) {
        QWidget* w = kit_.create(c, caixa);
        // A box carries its caption beside it.
        form->addRow(c.kind == FieldKind::Check ? QString() : c.caption, w);
    }
    // The names must match those in camposusuario(), from which the widgets were just created;
    // senha and confirma are used through these pointers further down.
    login = kit_.widget<TCampos>("login");
    senha = kit_.widget<TCampos>("senha");
    confirma = kit_.widget<TCampos>("confirma");
    senha->setToolTip("Em branco ao alterar: a senha atual é mantida");
    tipo = kit_.widget<QComboBox>("tipo");
    excluirempresa = kit_.widget<QCheckBox>("excluirempresa");
    inserirfuncionario = kit_.widget<QCheckBox>("inserirfuncionario");
    alterarfuncionario = kit_.widget<QCheckBox>("alterarfuncionario");
    excluirfuncionario = kit_.widget<QCheckBox>("excluirfuncionario");
    desligarfuncionario = kit_.widget<QCheckBox>("desligarfuncionario");
    gravar = new QPushButton("[F4] - &Gravar", caixa);
    // A shortcut does not work on a disabled button, so F4 has no effect while the box is closed
    // for browsing.
    gravar->setShortcut(Qt::Key_F4);
    connect(gravar, &QPushButton::clicked, this, &Tfmodulos::gravarClick);
    form->addRow(QString(), gravar);
    // Both columns whole, beside the fields of the selected user.
    grid->setMinimumWidth(200 + 140 + 60);
    auto* lu = new QHBoxLayout(pUsuarios);
    lu->addWidget(grid, 1);
    lu->addWidget(caixa);
    habilitarCaixa(false);

    // Modules page: the tree of the selected user's permissions.
    painel = new QLabel(pModulos);
    recolher = new QPushButton("Recolher", pModulos);
    expandir = new QPushButton("Expandir", pModulos);
    arvore = new QTreeWidget(pModulos);
    arvore->setObjectName("arvore");
    arvore->setHeaderHidden(true);
    arvore->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(recolher, &QPushButton::clicked, arvore, &QTreeWidget::collapseAll);
    connect(expandir, &QPushButton::clicked, arvore, &QTreeWidget::expandAll);
    // itemChanged also fires when code sets a check state, which is why permissaoAlterada tests
    // montando_.
    connect(arvore, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* no) { permissaoAlterada(no); });
    auto* lm = new QVBoxLayout(pModulos);
    auto* topo = new QHBoxLayout;
    topo->addWidget(painel, 1);
    topo->addWidget(recolher);
    topo->addWidget(expandir);
    lm->addLayout(topo);
    lm->addWidget(arvore, 1);

    connect(paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 1) mostrarModulos();
    });
    connect(&dm->usuarios, &Dataset::currentRowChanged, this, [this] { carregarUsuario(); });
    grid->installEventFilter(this);
    confirma->installEventFilter(this);
    installEventFilter(this);
    resize(920, 520);
}

// The dataset outlives the form. Disconnecting before the close keeps the closing from calling
// carregarUsuario on a form being destroyed.
Tfmodulos::~Tfmodulos() {
    QObject::disconnect(&dm->usuarios, nullptr, this, nullptr);
    dm->usuarios.close();
}

void Tfmodulos::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    // Shown again with the list still open, the form keeps its page, its cursor and any edit in
    // progress.
    if (dm->usuarios.isOpen()) return;
    dm->usuarios.setSql(sqlListaUsuarios());
    dm->usuarios.open();
    grid->setDataset(&dm->usuarios);
    paginas->setCurrentIndex(0);
    carregarUsuario();
    grid->setFocus();
}

// Fills the box from the row under the cursor. With no row, the box is left blank and the modules
// page disabled.
void Tfmodulos::carregarUsuario() {
    if (modo_ != 0) return; // the box being typed in keeps its text
    Dataset& u = dm->usuarios;
    const bool temLinha = u.isOpen() && !u.isEmpty();
    // Padded to four digits: user 7 shows as 0007.
    codigo->setText(temLinha ? QString::number(u.field("usu_id").asInteger()).rightJustified(4, '0')
                             : QString());
    limparCaixa();
    // The stored password is a hash: it is never shown, and blank fields keep it.
    if (temLinha) kit_.load(u);
    // User 1 has no permissions page; mostrarModulos repeats the test.
    paginas->setTabEnabled(1, temLinha && u.field("usu_id").asInteger() > 1);
}

void Tfmodulos::limparCaixa() {
    kit_.forget();
    for (const RecordField& c : kit_.fields())
        kit_.setText(c.widgetName(), QString());
}

// While the box is open the grid is disabled, so the user cannot move the cursor and gravarClick
// finds the id of the row being altered.
void Tfmodulos::habilitarCaixa(bool sim) {
    caixa->setEnabled(sim);
    grid->setEnabled(!sim);
}

// The dataset cursor stays on the old row, which is how Esc can bring that user's data back.
void Tfmodulos::inserirClick() {
    modo_ = 1;
    codigo->clear();
    limparCaixa();
    habilitarCaixa(true);
    login->setFocus();
}

void Tfmodulos::alterarClick() {
    if (dm->usuarios.isEmpty()) return;
    // Must run before modo_ is set, since carregarUsuario returns at once when modo_ is not 0.
    carregarUsuario();
    modo_ = 2;
    habilitarCaixa(true);
    login->setFocus();
}

// The same edit as alterarClick, with the cursor placed on the excluirempresa box instead of the
// login.
void Tfmodulos::controleClick() {
    if (dm->usuarios.isEmpty()) return;
    alterarClick();
    excluirempresa->setFocus();
}

// Two empty fields count as equal, which is how an alteration leaves the password alone. When they
// differ, both are emptied and typing restarts at senha.
bool Tfmodulos::conferirSenhas() {
    if (senha->text() == confirma->text()) return true;
    mensagem(atual().titulosistema, "Senhas Não Conferem! Favor Digitá-la Novamente!");
    senha->clear();
    confirma->clear();
    senha->setFocus();
    return false;
}

// Checks from the cheapest on: the passwords, then the rules of verificarusuario, then the user's
// confirmation. Each refusal leaves modo_ and the typed text as they are, so the edit goes on.
void Tfmodulos::gravarClick() {
    if (modo_ == 0) return;
    const ValoresAtuais& v = atual();
    const RecordValues digitado = kit_.values(kit_.fields());
    // Id 0 stands for a user not stored yet; an alteration takes the id from the row under the
    // cursor.
    const DadosUsuario d =
        usuariodigitado(modo_ == 1 ? 0 : int(dm->usuarios.field("usu_id").asInteger()), digitado);
    // Needed besides the test on leaving confirma: F4 saves without moving the focus, so that test
    // may not have run.
    if (d.senha != d.confirmacao) {
        conferirSenhas();
        return;
    }
    QString problema;
    try {
        problema = verificarusuario(d);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "umodulos", this);
        return;
    }
    if (!problema.isEmpty()) {
        mensagem(v.titulosistema, problema);
        login->setFocus();
        return;
    }
    if (!confirmar(v.titulosistema, "Confirma Gravar os Dados do Usuário?")) return;
    int id = 0;
    // An insertion has no earlier record to hand over; an alteration passes the values as they
    // were loaded along with those typed.
    const LoadedRecord lido = modo_ == 1 ? LoadedRecord() : kit_.loaded();
    if (!gravarnobanco(dm->zco, "umodulos", this,
                       [&] { id = gravarusuario(d.id, digitado, lido, itensdomenu(menu_)); }))
        return;
    // Back to browsing before the list is read again; otherwise carregarUsuario would ignore the
    // row changes and the box would keep the typed text.
    modo_ = 0;
    habilitarCaixa(false);
    recarregar();
    // The id comes from gravarusuario, so a new user is found as well as an altered one.
    dm->usuarios.locate("usu_id", {id});
    carregarUsuario();
    grid->setFocus();
}

// An error here is shown and not thrown on, because the change before it has already been written.
void Tfmodulos::recarregar() {
    try {
        dm->usuarios.refresh();
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "umodulos", this);
    }
}

void Tfmodulos::excluirClick() {
    Dataset& u = dm->usuarios;
    if (u.isEmpty()) return;
    const ValoresAtuais& v = atual();
    const int id = int(u.field("usu_id").asInteger());
    const QString nome = u.field("usu_login").asString().trimmed();
    // An empty text means that the user may be excluded; otherwise it is the reason to show.
    const QString problema = verificarexclusaousuario(id, nome);
    if (!problema.isEmpty()) {
        mensagem(v.titulosistema, problema);
        return;
    }
    if (!confirmarpadraonao(v.titulosistema, "Confirma Excluir o Usuário " + nome + "?")) return;
    if (!gravarnobanco(dm->zco, "umodulos", this, [&] { excluirusuario(id); })) return;
    recarregar();
    // The cursor now stands on another row or on none, so the box is filled again explicitly.
    carregarUsuario();
}

// Gives the menu items added since to each active user with an id above 1. The counts add up over
// the users: 3, 0 and 2 make 5, and a total of 0 only changes the final message.
void Tfmodulos::atualizarMenusClick() {
    const ValoresAtuais& v = atual();
    const QList<ItemMenu> itens = itensdomenu(menu_);
    if (itens.isEmpty()) {
        mensagem(v.titulosistema, "Menu Principal Não Encontrado");
        return;
    }
    int adicionados = 0;
    const bool gravou = gravarnobanco(dm->zco, "umodulos", this, [&] {
        Dataset q(dm->zco);
        q.setSql("select usu_id from usuarios where usu_id>1 and ativo=1 ");
        q.open();
        // The ids are gathered and the query closed first, so no cursor stays open on the
        // connection while the updates run.
        QList<int> usuarios;
        for (q.first(); !q.eof(); q.next())
            usuarios << int(q.field("usu_id").asInteger());
        q.close();
        for (int id : usuarios)
            adicionados += atualizarmenusadicionados(id, itens);
    });
    if (!gravou) return;
    recarregar();
    mensagem(v.titulosistema, adicionados > 0 ? "Menus Atualizados" : "Nenhum Menu Novo Encontrado");
}

void Tfmodulos::mostrarModulos() {
    Dataset& u = dm->usuarios;
    // Reached when the page changes by other means than its disabled tab; the form then goes back
    // to the users page.
    if (!u.isOpen() || u.isEmpty() || u.field("usu_id").asInteger() <= 1) {
        paginas->setCurrentIndex(0);
        return;
    }
    painel->setText("Usuário: " + u.field("usu_login").asString().trimmed());
    // Nothing here filters by user: loginfol must already hold the rows of the selected one.
    Dataset& f = dm->loginfol;
    if (f.isOpen() && f.hasField("usu_sequencia")) f.sortBy(f.columnIndex("usu_sequencia")); // parents first
    // Building the tree sets check states, and without the flag each would be written back as if
    // the user had ticked it.
    montando_ = true;
    if (f.isOpen())
        montararvoremodulos(arvore, f);
    else
        arvore->clear();
    montando_ = false;
    // After a tab change the index is already 1. Called from the other page, the switch fires
    // currentChanged and runs this method a second time, which stops here.
    if (paginas->currentIndex() != 1) paginas->setCurrentIndex(1);
    arvore->setFocus();
}

void Tfmodulos::mostrarUsuarios() {
    paginas->setCurrentIndex(0);
    grid->setFocus();
}

// Saves one tick as S or N at once, with no confirmation. The item's number in the menu travels in
// its UserRole data.
void Tfmodulos::permissaoAlterada(QTreeWidgetItem* no) {
    if (montando_ || dm->usuarios.isEmpty()) return;
    const QString permissao = no->checkState(0) == Qt::Checked ? "S" : "N";
    const int usuario = int(dm->usuarios.field("usu_id").asInteger());
    try {
        gravarpermissao(usuario, int(no->data(0, Qt::UserRole).toLongLong()), permissao);
        dm->usuarios.refresh();
        dm->loginfol.refresh();
    } catch (const std::exception& e) {
        // The tick goes back to its former state so that the tree matches the database. The flag
        // keeps this from being saved as another change.
        montando_ = true;
        no->setCheckState(0, permissao == "S" ? Qt::Unchecked : Qt::Checked);
        montando_ = false;
        mostrarerro(QString::fromUtf8(e.what()), "umodulos", this);
    }
}

// Esc undoes one step at a time: from the modules to the users, from an edit to the stored data,
// from another field to the grid, and from the grid out of the form.
void Tfmodulos::voltar() {
    if (paginas->currentIndex() == 1) {
        mostrarUsuarios();
    } else if (modo_ != 0) {
        // Set to 0 first, or carregarUsuario would keep the abandoned text.
        modo_ = 0;
        habilitarCaixa(false);
        carregarUsuario();
        grid->setFocus();
    } else if (grid->hasFocus()) {
        reject();
    } else {
        grid->setFocus();
    }
}

bool Tfmodulos::eventFilter(QObject* objeto, QEvent* evento) {
    // Once the box is disabled, after saving or Esc, leaving the field raises no complaint.
    if (objeto == confirma && evento->type() == QEvent::FocusOut && caixa->isEnabled() &&
        senha->text() != confirma->text()) {
        // Delayed until the focus change is over, since the check opens a message and moves the
        // focus itself.
        QTimer::singleShot(0, this, [this] { conferirSenhas(); });
        return false;
    }
    return ModalForm::eventFilter(objeto, evento);
}

/*
 * Runs the dialog that opens a stored report, or saves the design under a new name, according to
 * the flag given to the constructor. Database and file work goes through executar, which shows
 * failures, while broken rules come back as a Refusal whose message is shown with the dialog left
 * open. A successful open, save or import sets legenda and then accepts, so the caller finds the
 * caption ready. Edits in the tree start renomear through itemChanged, so code that changes items
 * itself has to raise carregando_ first.
 */
#include "reports/designer/report_opener.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/data/connection.h"
#include "frame/fields/entry_fields.h"
#include "frame/services/messages.h"
#include "reports/designer/report_store.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace designer;

namespace {

// The name an item had before an edit, kept beside the visible text so renomear knows what to
// rename and what to put back.
constexpr int kAntigo = Qt::UserRole;
constexpr int kEhGrupo = Qt::UserRole + 1;

QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The item has no tree yet and belongs to the caller until it is added. Renaming in place needs
// the editable flag, which tree items lack by default.
QTreeWidgetItem* no(const QString& texto, bool grupo) {
    auto* item = new QTreeWidgetItem(QStringList{texto});
    item->setData(0, kAntigo, texto);
    item->setData(0, kEhGrupo, grupo);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, QIcon::fromTheme(grupo ? "folder" : "text-x-generic"));
    return item;
}

QString legendadogerador(const QString& nome) {
    return "GERADOR DE RELATÓRIOS - [" + nome + "]";
}

} // namespace

Tfabrerel::Tfabrerel(ReportDesign& design, QString& nomerelatorio, bool abrir, QWidget* parent)
    : ModalForm("fabrerel", abrir ? "ABRIR RELATÓRIO" : "SALVAR RELATÓRIO", parent, Keys::Own), design_(design),
      nomerelatorio_(nomerelatorio), abrir_(abrir) {
    arvore = new QTreeWidget(this);
    arvore->setObjectName("arvore");
    arvore->setHeaderHidden(true);
    // No double click among the triggers, because that opens the report; a name is edited with the
    // edit key or a click on the selected item.
    arvore->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    arvore->setContextMenuPolicy(Qt::ActionsContextMenu);
    novogrupobotao = botao(this, "novogrupo", "F4 - Novo Grupo");
    importar = botao(this, "importar", "F5 - Importar Relatório");
    abrirbotao = botao(this, "abrir", "F6 - Abrir");
    auto* expandir = botao(this, "expandir", "+");
    auto* recolher = botao(this, "recolher", "-");
    grupo = new QComboBox(this);
    grupo->setObjectName("grupo");
    adicionargrupo = botao(this, "adicionargrupo", "+");
    adicionargrupo->setToolTip("Adicionar Grupo");
    nome = new TCampos(this);
    nome->setObjectName("nome");
    nome->setMaxLength(kTamanhoNomeRelatorio);
    salvar = botao(this, "salvar", "F3 - Salvar");

    auto* ladoarvore = new QWidget(this);
    auto* la = new QGridLayout(ladoarvore);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(arvore, 0, 0, 1, 4);
    la->addWidget(expandir, 1, 0);
    la->addWidget(recolher, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(novogrupobotao);
    botoes->addWidget(importar);
    botoes->addWidget(abrirbotao);
    la->addLayout(botoes, 2, 0, 1, 4);
    auto* ladosalvar = new QWidget(this);
    auto* ls = new QGridLayout(ladosalvar);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(new QLabel("Grupo", this), 0, 0);
    ls->addWidget(grupo, 1, 0);
    ls->addWidget(adicionargrupo, 1, 1);
    ls->addWidget(new QLabel("Nome do relatório", this), 2, 0);
    ls->addWidget(nome, 3, 0, 1, 2);
    ls->addWidget(salvar, 4, 0, 1, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ladoarvore);
    l->addWidget(ladosalvar);
    // Both halves are built in either mode and one is hidden, so the other methods can use the
    // tree and the group list without asking for the mode.
    ladoarvore->setVisible(abrir);
    ladosalvar->setVisible(!abrir);
    if (abrir)
        resize(420, 460);
    else
        resize(420, 187);

    auto* excluir = new QAction("EXCLUIR RELATÓRIO", arvore);
    excluir->setObjectName("excluir");
    excluir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    excluir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    arvore->addAction(excluir);
    connect(excluir, &QAction::triggered, this, &Tfabrerel::excluirClick);
    // The F3 to F6 in the captions are only text; these actions are what makes the keys work.
    const auto tecla = [this](QKeySequence k, void (Tfabrerel::*acao)()) {
        auto* a = new QAction(this);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, acao);
    };
    tecla(Qt::Key_F3, &Tfabrerel::salvarClick);
    tecla(Qt::Key_F4, &Tfabrerel::novoGrupoClick);
    tecla(Qt::Key_F5, &Tfabrerel::importarClick);
    tecla(Qt::Key_F6, &Tfabrerel::abrirClick);

    connect(abrirbotao, &QPushButton::clicked, this, &Tfabrerel::abrirClick);
    connect(salvar, &QPushButton::clicked, this, &Tfabrerel::salvarClick);
    connect(importar, &QPushButton::clicked, this, &Tfabrerel::importarClick);
    connect(novogrupobotao, &QPushButton::clicked, this, &Tfabrerel::novoGrupoClick);
    connect(adicionargrupo, &QPushButton::clicked, this, &Tfabrerel::adicionarGrupoClick);
    connect(expandir, &QPushButton::clicked, arvore, &QTreeWidget::expandAll);
    connect(recolher, &QPushButton::clicked, arvore, &QTreeWidget::collapseAll);
    connect(arvore, &QTreeWidget::itemDoubleClicked, this, [this] { abrirClick(); });
    // Fires for changes made by code and to stored data as well as for typing; carregando_ tells
    // them apart.
    connect(arvore, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (!carregando_) renomear(item);
    });
    setEsc([this] { reject(); });

    escolherarquivo = [this] {
        return QFileDialog::getOpenFileName(this, "Importar relatório", QString(), "Relatório do VKT (*.mkr2)");
    };
    carregar();
    if (abrir)
        arvore->setFocus();
    else
        grupo->setFocus();
}

Tfabrerel::~Tfabrerel() = default;

// True when the action ran through. The three known errors are shown and give false; any other
// exception passes on to the caller.
bool Tfabrerel::executar(const std::function<void()>& acao) {
    try {
        acao();
        return true;
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "report_opener", this);
    } catch (const FileOutputError& e) {
        mostrarerro(e.message(), "report_opener", this);
    } catch (const ReportFileError& e) {
        mostrarerro(e.message(), "report_opener", this);
    }
    return false;
}

// Fills the tree and the group list from the result of one call. If loading fails, both are left
// empty.
void Tfabrerel::carregar() {
    carregando_ = true;
    arvore->clear();
    QList<GrupoDeRelatorios> grupos;
    if (!executar([&] { grupos = arvorederelatorios(dm->zco); })) grupos.clear();
    for (const GrupoDeRelatorios& g : grupos) {
        QTreeWidgetItem* topo = no(g.nome, true);
        for (const QString& r : g.relatorios)
            topo->addChild(no(r, false));
        arvore->addTopLevelItem(topo);
    }
    arvore->sortItems(0, Qt::AscendingOrder);
    arvore->expandAll();
    if (arvore->topLevelItemCount() > 0) arvore->setCurrentItem(arvore->topLevelItem(0));
    grupo->clear();
    for (const GrupoDeRelatorios& g : grupos)
        grupo->addItem(g.nome);
    // A combo box selects its first entry when it is filled; -1 leaves the group for the user to
    // pick.
    grupo->setCurrentIndex(-1);
    nome->clear();
    carregando_ = false;
}

void Tfabrerel::abrirClick() {
    if (arvore->topLevelItemCount() == 0) {
        mensagem(atual().titulosistema, "Não há relatórios disponíveis.");
        return;
    }
    QTreeWidgetItem* item = arvore->currentItem();
    // Groups share the tree with reports, so the flag stored by no() decides whether the item can
    // be opened.
    if (!item || item->data(0, kEhGrupo).toBool()) {
        mensagem(atual().titulosistema, "Item selecionado não é um relatório.");
        return;
    }
    const QString relatorio = item->text(0).toUpper();
    std::optional<Refusal> recusa;
    if (!executar([&] { recusa = abrirrelatorio(dm->zco, relatorio, design_, nomerelatorio_); })) return;
    if (recusa) {
        mensagem(atual().titulosistema, recusa->message);
        return;
    }
    legenda = legendadogerador(relatorio);
    accept();
}

void Tfabrerel::salvarClick() {
    std::optional<Refusal> recusa;
    const QString nomedorelatorio = nome->text().toUpper();
    if (!executar([&] { recusa = salvarrelatorionovo(dm->zco, grupo->currentText(), nomedorelatorio, design_, nomerelatorio_); }))
        return;
    if (recusa) {
        mensagem(atual().titulosistema, recusa->message);
        // The refusal names the field concerned, which gets the focus; for an unknown group the
        // list also drops down, if the dialog is on screen.
        if (recusa->field == "grupo") {
            grupo->setFocus();
            if (recusa->message == "Grupo Inexistente!" && isVisible()) grupo->showPopup();
        } else if (recusa->field == "nome") {
            nome->setFocus();
        }
        return;
    }
    legenda = legendadogerador(nomerelatorio_);
    accept();
}

// Cancelling the file choice and failing to read both close the dialog as rejected.
// lerarquivorelatorio leaves the design alone when it throws, so in both cases the open design is
// unchanged.
void Tfabrerel::importarClick() {
    const QString arquivo = escolherarquivo ? escolherarquivo() : QString();
    if (!arquivo.isEmpty()) {
        if (executar([&] { lerarquivorelatorio(arquivo, design_); })) {
            nomerelatorio_.clear();
            // The read has just cleared this flag. Setting it again makes the import count as
            // unsaved, with no stored name either.
            design_.relatorioalterado = true;
            legenda = legendadogerador(design_.arquivorelatorio);
            accept();
            return;
        }
    }
    reject();
}

void Tfabrerel::novoGrupoClick() {
    QString digitado;
    if (!entradadetexto("Novo Grupo", "Informe Nome do Novo Grupo", digitado)) return;
    arvore->collapseAll();
    NovoGrupo g;
    if (!executar([&] { g = novogrupo(dm->zco, digitado); })) return;
    if (g.recusa) {
        mensagem(atual().titulosistema, g.recusa->message);
        return;
    }
    carregando_ = true;
    arvore->addTopLevelItem(no(g.nome, true));
    arvore->sortItems(0, Qt::AscendingOrder);
    carregando_ = false;
    // Refills the list first, because that clears the selection; then the new group is chosen.
    preenchergrupos();
    grupo->setCurrentText(g.nome);
}

void Tfabrerel::adicionarGrupoClick() {
    novoGrupoClick();
}

void Tfabrerel::preenchergrupos() {
    QStringList nomes;
    if (!executar([&] { nomes = gruposderelatorios(dm->zco); })) return;
    grupo->clear();
    grupo->addItems(nomes);
    grupo->setCurrentIndex(-1);
}

void Tfabrerel::excluirClick() {
    QTreeWidgetItem* item = arvore->currentItem();
    if (arvore->topLevelItemCount() == 0 || !item) return;
    const QString texto = item->text(0).toUpper();
    if (item->data(0, kEhGrupo).toBool()) {
        // Dependents are checked before the question, so the user is not asked about a group that
        // cannot go. excluirgrupo can still refuse afterwards, which the shared test below shows.
        std::optional<Refusal> recusa;
        if (!executar([&] { recusa = dependentesdogrupo(dm->zco, texto); })) return;
        if (!recusa) {
            if (!confirmar(atual().titulosistema, "Deseja excluir este grupo ?")) return;
            if (!executar([&] { recusa = excluirgrupo(dm->zco, texto); })) return;
        }
        if (recusa) {
            mensagem(atual().titulosistema, recusa->message);
            return;
        }
    } else {
        if (!confirmar(atual().titulosistema, "Deseja Excluir Este Relatório ?")) return;
        if (!executar([&] { excluirrelatorio(dm->zco, texto); })) return;
    }
    // Reached only when the deletion went through. Deleting an item takes it out of its tree, with
    // its children.
    delete item;
}

// Runs after the text has already changed in the tree, so each way out has to set it: back to the
// old name, or to the new one in capitals.
void Tfabrerel::renomear(QTreeWidgetItem* item) {
    const QString antigo = item->data(0, kAntigo).toString();
    const QString novo = item->text(0).toUpper();
    // Sets text and stored name together. Both calls can fire itemChanged, and without carregando_
    // they would start renomear again.
    const auto restaurar = [&](const QString& texto) {
        carregando_ = true;
        item->setText(0, texto);
        item->setData(0, kAntigo, texto);
        carregando_ = false;
    };
    // Typing vendas over VENDAS lands here: no rename, but the capitals are restored.
    if (novo == antigo) {
        restaurar(antigo);
        return;
    }
    const bool ehgrupo = item->data(0, kEhGrupo).toBool();
    if (!confirmar(atual().titulosistema,
                   ehgrupo ? "Deseja Alterar Nome Deste GRUPO ?" : "Deseja Alterar Nome Deste RELATÓRIO ?")) {
        restaurar(antigo);
        return;
    }
    std::optional<Refusal> recusa;
    const bool feito = executar([&] {
        recusa = ehgrupo ? renomeargrupo(dm->zco, antigo, novo) : renomearrelatorio(dm->zco, antigo, novo);
    });
    if (!feito || recusa) {
        if (recusa) mensagem(atual().titulosistema, recusa->message);
        restaurar(antigo);
        return;
    }
    // The tree's editor has no length limit, so the name is cut to the limit for its kind before
    // it is shown and remembered.
    restaurar(novo.left(ehgrupo ? kTamanhoNomeGrupo : kTamanhoNomeRelatorio));
    if (ehgrupo) preenchergrupos();
}

void Tfabrerel::keyPressEvent(QKeyEvent* event) {
    // While a name is edited the editor has the focus and not the tree, so Enter there does not
    // open a report.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && arvore->hasFocus()) {
        abrirClick();
        return;
    }
    ModalForm::keyPressEvent(event);
}

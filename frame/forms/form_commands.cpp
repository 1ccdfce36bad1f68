/*
 * Builds the menus, commands, fields and grids that forms share, and handles a few of their keys
 * and searches. Widgets and actions get the grid or form passed in as their Qt parent, which
 * deletes them, so callers may keep plain pointers. A grid's menu comes from menudagrade and is
 * then handed to comandodagrade or comandodajanela, which attach one QAction to both grid and
 * menu; the caller connects its triggered signal.
 */
#include "frame/forms/form_commands.h"

#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

QAction* comandodagrade(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho) {
    auto* acao = new QAction(legenda, grade);
    acao->setObjectName(nome);
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // Qt matches a shortcut against the widgets its action was added to, so the closed pop-up menu
    // alone would not make the key work in the grid.
    grade->addAction(acao);
    menu->addAction(acao);
    return acao;
}

QAction* comandodajanela(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                         const QKeySequence& atalho) {
    QAction* acao = comandodagrade(grade, menu, nome, legenda, atalho);
    // Widens the context that comandodagrade set. Two enabled commands with the same key in one
    // window become ambiguous to Qt, and then neither is triggered.
    acao->setShortcutContext(Qt::WindowShortcut);
    return acao;
}

QMenu* menudagrade(QWidget* grade) {
    auto* menu = new QMenu(grade);
    menususpenso(grade, menu);
    return menu;
}

bool enternagrade(QObject* objeto, QEvent* evento, QWidget* grade, const std::function<void()>& abrir) {
    if (objeto != grade || evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    abrir();
    // True stops the event in the caller's filter, so the grid does not handle the same key again
    // after abrir() has run.
    return true;
}

bool escolhermunicipio(QLineEdit* codigo, QLineEdit* nome, QLineEdit* uf) {
    pesquisacadastro("municipio");
    Pesquisa1().Mostrar();
    // Leaving before the first setText keeps all three fields as they were when the search ends
    // without a choice.
    if (!Pesquisa1().PesqOK) return false;
    codigo->setText(Pesquisa1().Dados.field("cmucod").asString());
    nome->setText(Pesquisa1().Dados.field("cmunom").asString());
    uf->setText(Pesquisa1().Dados.field("cmuest").asString());
    return true;
}

QAction* teclagravar(QWidget* formulario, const std::function<void()>& gravar) {
    auto* acao = new QAction(formulario);
    acao->setObjectName("teclagravar");
    acao->setShortcut(QKeySequence(Qt::Key_F4));
    acao->setShortcutContext(Qt::WindowShortcut);
    formulario->addAction(acao);
    // The form is the connection's context object, so gravar is no longer called once the form is
    // destroyed.
    QObject::connect(acao, &QAction::triggered, formulario, gravar);
    return acao;
}

TCampos* novocampo(QWidget* pai, const QString& nome, int tamanho, const QString& tipo) {
    auto* c = new TCampos(pai);
    c->setObjectName(nome);
    c->setMaxLength(tamanho);
    c->setTipo(tipo);
    return c;
}

TQzComboBox* novalista(QWidget* pai, const QString& nome, const QStringList& itens) {
    auto* c = new TQzComboBox(pai);
    c->setObjectName(nome);
    c->addItems(itens);
    c->setCurrentIndex(0);
    return c;
}

DataGrid* novagrade(QWidget* formulario, const QString& nome, Dataset* dados,
                    const QList<GridColumn>& colunas) {
    auto* g = new DataGrid(formulario);
    g->setObjectName(nome);
    g->setColumns(colunas);
    g->setDataset(dados);
    g->installEventFilter(formulario);
    return g;
}

void colocarladoalado(QVBoxLayout* corpo, const QList<QWidget*>& grades) {
    auto* linha = new QHBoxLayout;
    // Three grids get stretches 0, 0 and 1, and a single grid gets 1. An empty list skips the
    // loop, so last() is not called on it.
    for (QWidget* g : grades)
        linha->addWidget(g, g == grades.last() ? 1 : 0);
    corpo->addLayout(linha, 1);
}

#include "frame/forms/form_commands.h"

#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/keyboard_navigation.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

QAction* comandodagrade(QWidget* grade, QMenu* menu, const QString& nome, const QString& legenda,
                        const QKeySequence& atalho) {
    auto* acao = new QAction(legenda, grade);
    acao->setObjectName(nome);
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    grade->addAction(acao);
    menu->addAction(acao);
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
    return true;
}

bool escolhermunicipio(QLineEdit* codigo, QLineEdit* nome, QLineEdit* uf) {
    pesquisacadastro("municipio");
    Pesquisa1().Mostrar();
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

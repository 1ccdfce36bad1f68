#include "esocial/forms/periodic_data/rural_editor.h"

#include "frame/fields/entry_fields.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

EditorRural::EditorRural(const QString& nome, const QString& legenda, const RecordFields& campos, int porlinha,
                         const QString& primeiro, QWidget* parent)
    : ModalForm(nome, legenda, parent), campos_(campos), primeiro_(primeiro) {
    topo = new QGridLayout;
    grade = new QGridLayout;
    kit_.build(grade, campos_, porlinha);
    for (int c = 0; c < porlinha; ++c) {
        grade->setColumnStretch(c, 1);
        topo->setColumnStretch(c, 1);
    }
    botaogravar = new QPushButton("[F4]   &Gravar", this);
    botaogravar->setObjectName("botaogravar");
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(grade);
    l->addWidget(botaogravar, 0, Qt::AlignRight);
    l->addStretch(1);
    connect(botaogravar, &QPushButton::clicked, this, &EditorRural::gravarefechar);
    setSave([this] { gravarefechar(); });
    setHome(campo(primeiro_));
}

void EditorRural::gravarefechar() {
    if (!conferirvalores()) return;
    if (!gravar()) return;
    gravou = true;
    accept();
}

void EditorRural::ligarprocesso(const QString& nome, const QString& unidade) {
    auto* processo = qobject_cast<TQzComboEdit*>(campo(nome));
    if (!processo) return;
    connect(processo, &TQzComboEdit::buttonClicked, this, [this, processo, unidade] {
        processo->clear();
        if (escolhernapesquisa("paj", unidade, this)) processo->setText(Pesquisa1().Dados.field("pajnum").asString());
    });
}

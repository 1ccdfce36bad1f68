/*
 * Builds a modal editor from a field table: the kit lays out the fields in a grid above one save
 * button. The button and the form's own save command both lead to the subclass's gravar, which
 * reads the typed values back through the kit.
 */
#include "registries/auxiliary/common/registry_editor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

RegistryEditor::RegistryEditor(const QString& objectName, const QString& caption, const QString& unidade,
                               const RecordFields& campos, const QString& legendabotao, QWidget* parent,
                               int perRow)
    : ModalForm(objectName, caption, parent), campos_(campos), unidade_(unidade) {
    auto* l = new QVBoxLayout(this);
    grade_ = new QGridLayout;
    l->addLayout(grade_);
    kit_.build(grade_, campos_, perRow);
    botao = new QPushButton(legendabotao, this);
    botao->setObjectName("BitBtn1");
    l->addWidget(botao, 0, Qt::AlignRight);
    connect(botao, &QPushButton::clicked, this, [this] { gravar(); });
    setSave([this] { gravar(); });
}

// A name the kit has no widget for goes to ModalForm.
void RegistryEditor::focar(const QString& name) {
    if (QWidget* w = kit_.widget(name))
        focarcampo(w);
    else
        ModalForm::focar(name);
}

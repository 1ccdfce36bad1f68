#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QGridLayout;
class QPushButton;

// The editor of one row of a small registry: the fields of its table built by the record-form kit,
// `perRow` to a line, and a save button (F4 too). The registry writes its save (gravar); a refusal or a
// failed write keeps the editor open.
class RegistryEditor : public ModalForm {
    Q_OBJECT
public:
    RegistryEditor(const QString& objectName, const QString& caption, const QString& unidade,
                   const RecordFields& campos, const QString& legendabotao, QWidget* parent = nullptr,
                   int perRow = 3);

    QPushButton* botao = nullptr;

    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& texto) { kit_.setText(nome, texto); }
    RecordValues valores() const { return kit_.values(campos_); }
    const QString& unidade() const { return unidade_; }

    // The save: the button and F4.
    virtual void gravar() = 0;
    void focar(const QString& name) override;

protected:
    RecordForm kit_;
    RecordFields campos_;
    QGridLayout* grade_ = nullptr;

private:
    QString unidade_;
};

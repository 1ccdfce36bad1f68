#pragma once
// The frame of the rural production registers' editors: the fields of a record-form table, the button
// "[F4]   &Gravar" and F4 saving, Esc on the first field closing the editor and elsewhere returning to it.
// A save that wrote closes the editor; a refusal or a failure keeps it open.
#include "frame/forms/modal_form.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/record_form.h"

class QGridLayout;
class QPushButton;

class EditorRural : public ModalForm {
    Q_OBJECT
public:
    EditorRural(const QString& nome, const QString& legenda, const RecordFields& campos, int porlinha,
                const QString& primeiro, QWidget* parent);

    QPushButton* botaogravar = nullptr;
    bool gravou = false;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    RecordValues valores() const { return kit_.values(campos_); }
    // The save: true when it wrote (the editor then closes).
    virtual bool gravar() = 0;
    void gravarefechar();

protected:
    // The process picker of a field (the registry search "paj"): the chosen process's number.
    void ligarprocesso(const QString& nome, const QString& unidade);
    QGridLayout* topo = nullptr; // above the table's fields (the month of an editor that has one)
    QGridLayout* grade = nullptr;
    RecordForm kit_;
    RecordFields campos_;
    QString primeiro_;
};

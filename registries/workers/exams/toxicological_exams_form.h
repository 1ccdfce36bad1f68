#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QLineEdit;
class QPushButton;

// "   EXAMES TOXICOLÓGICOS": the admission and dismissal toxicological exams of the worker in
// codigoselecionado. The save asks, writes every exam column and closes the form.
class Tfcadetox : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadetox(QWidget* parent = nullptr);
    int funcod = 0;
    QLineEdit* funnom = nullptr;
    QPushButton* gravarbotao = nullptr;
    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    void gravarClick();

protected:
    void primeiraExibicao() override;

private:
    RecordForm kit_;
};

extern Tfcadetox* fcadetox;

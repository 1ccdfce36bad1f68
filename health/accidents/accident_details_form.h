#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QPushButton;

// "  COMUNICADO ACIDENTE DE TRABALHO (CAT)": the details of the communication under the cursor of the
// communication list, for the worker under the cursor of the worker list. A refusal or a failed save
// keeps it open with what was typed.
class Tfcadcat : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadcat(QWidget* parent = nullptr);
    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    QPushButton* gravar = nullptr;

    void gravarClick();
    // The pickers: the option lists ("pca", "sga", "aca"), a municipality (the code's field), the
    // postal code, the country and the kind of accident.
    void escolheropcao(const QString& palavra);
    void escolhermunicipio(const QString& codigo);
    void escolhercepdoacidente();
    void escolherpais();
    void escolhertipodeacidente();

protected:
    void primeiraExibicao() override;

private:
    RecordValues valores() const;
    void obitomudou();
    RecordForm kit_;
    RecordValues ocultos_; // dataem, scmte1, scmte2, catpais
    int catcod_ = 0, tipoco_ = 0, funcod_ = 0;
    QString funnom_;
};
extern Tfcadcat* fcadcat;

#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QPushButton;

// "   ATESTADO MÉDICO   (CAT)": the medical certificate of the communication under the cursor of the
// communication list, as a list with its entry area, enabled only while a certificate is entered.
class Tfcatate : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcatate(QWidget* parent = nullptr);
    ~Tfcatate() override;

    Dataset lista;
    DataGrid* grid = nullptr;
    QWidget* entrada = nullptr;
    QPushButton* gravar = nullptr;
    QAction *inserir = nullptr, *alterar = nullptr, *excluir = nullptr;

    QString texto(const QString& campo) const { return kit_.text(campo); }
    void definir(const QString& campo, const QString& t) { kit_.setText(campo, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    int numero() const { return numero_; }

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravarClick();
    void escolhernatureza();
    void escolherdoenca();
    void sairdocid();
    void sairdocrm();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarlinha();
    void editar();
    RecordForm kit_;
    int numero_ = 0, catcod_ = 0, tipoco_ = 0, funcod_ = 0;
    bool verificando_ = false;
};
extern Tfcatate* fcatate;

#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class Dataset;
class QAction;

// "  TABELA DE REFEIÇÕES": the meal bands of the current establishment and competence in the shared
// query dm->drf, with the band's fields below the list.
class Tfcaddre : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcaddre(QWidget* parent = nullptr);
    ~Tfcaddre() override;

    Dataset& drf;
    DataGrid* grid = nullptr;
    int vfaixa = 0;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t);

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravar();
    // Leaving the upper amount or the meal value: the upper amount's checks; false when the focus stays.
    bool sairteto();
    // Entering the list shows the selected band in the fields.
    void entrarnalista();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carregar();
    RecordForm kit_;
    RecordFields campos_;
};

extern Tfcaddre* fcaddre;

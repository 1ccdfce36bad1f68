#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QGroupBox;

// "  CADASTRO DE MATERIAIS / UNIFORMES / EPI-S": the groups and items of the current establishment,
// with the item's fields in the box below the list (enabled by an insertion or a change of an item).
// The group's name is asked in a text box ("  MATERIAIS / UNIFORMES / EPI").
class Tfcadmat : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadmat(QWidget* parent = nullptr);
    ~Tfcadmat() override;

    Dataset materiais;
    DataGrid* grid1 = nullptr;
    QGroupBox* box = nullptr;
    int matcod = 0; // the group of the item edited
    int matcad = 0; // the item edited; 0 a new one
    LoadedRecord lido_; // the item as a change read it; empty for a new one
    QString matnom; // the text the list shows for the item edited
    QAction* inserirgrupoitem = nullptr;
    QAction* inseriritem = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* outraempresa = nullptr;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }

    void inserirgrupoClick();
    void inseriritemClick();
    void alterarClick();
    void excluirClick();
    void gravar();
    void entrarnalista();

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirlista();
    void atualizar();
    // Asks the group's name; false on Cancel.
    bool nomedogrupo(QString& nome);
    RecordForm kit_;
};

extern Tfcadmat* fcadmat;

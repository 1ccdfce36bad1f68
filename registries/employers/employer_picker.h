#pragma once
#include "frame/forms/modal_form.h"

class Dataset;
class DataGrid;
class QAction;
class QMenu;

// "   SELEÇÃO EMPREGADORES": the active employers, from which the editor is opened and an employer is
// deleted (marked `ativo` 9).
class Tfselempreg : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselempreg(QWidget* parent = nullptr);
    ~Tfselempreg() override;

    DataGrid* grade = nullptr;
    Dataset* lista = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* localizar = nullptr;

    // The handlers of the menu (public for the tests, as the keys call them).
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void localizarClick();
    void abrirlista();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void lerlista();
};

extern Tfselempreg* fselempreg;

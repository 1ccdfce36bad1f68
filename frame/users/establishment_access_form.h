#pragma once
#include "frame/data/dataset.h"

#include "frame/forms/modal_form.h"

class DataGrid;
class QMenu;

// "   ACESSO AS EMPRESAS": which establishments each user (other than the built-in ones) may open.
class Tfcadaem : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadaem(QWidget* parent = nullptr);
    ~Tfcadaem() override;

    // Ins: allows an establishment, chosen in the establishment list, to the selected user.
    void inserirClick();
    // Ctrl+Ins: allows every active establishment to the selected user.
    void inserirTodasClick();
    // Del: removes the selected establishment from the user's list.
    void excluirClick();

    Dataset usuarios;
    Dataset empresas; // the selected user's allowed establishments
    DataGrid* grid1 = nullptr;
    DataGrid* grid2 = nullptr;
    QMenu* popmenu = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void usuarioMudou();
    // Reads the establishments of the user again after a write; a failed read shows the error window.
    void recarregar();
    int usuarioSelecionado() const;
};

extern Tfcadaem* fcadaem;

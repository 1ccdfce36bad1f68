#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

// "   PESQUISA NATUREZA DA RUBRICA (ESOCIAL) ": picks an eSocial nature of rubric (table proeso). Ends
// with OK (double click) standing on the chosen row of `proeso`, or with Cancel (Esc).
class Tfpesqeso : public ModalForm {
    Q_OBJECT
public:
    explicit Tfpesqeso(QWidget* parent = nullptr);
    ~Tfpesqeso() override;

    Dataset proeso;
    DataGrid* rxdbgrid1 = nullptr;
    QMenu* popmenu = nullptr;
    QAction* pesquisar = nullptr;
    QAction* finalizar = nullptr;
    QAction* localizar = nullptr;
    QLabel* legenda = nullptr;

    // 0 every nature; 1 those whose name contains the filter text (in upper case).
    void selecionarverbas(int modo, const QString& texto = {});
    void pesquisarClick();
    void finalizarClick();
    void localizarClick();
    // The full description of the current nature (F2 or "?" on the grid).
    void descricaoClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// "   DESCRIÇÃO COMPLETA DA RUBRICA   (" + name + ")": the picker's current description, read only.
class Tfdsceso : public ModalForm {
    Q_OBJECT
public:
    explicit Tfdsceso(QWidget* parent = nullptr);
    ~Tfdsceso() override;
    QPlainTextEdit* descricao = nullptr;
};

extern Tfpesqeso* fpesqeso;
extern Tfdsceso* fdsceso;

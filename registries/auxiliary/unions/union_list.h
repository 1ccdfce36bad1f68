#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;

// "  CADASTRO DE SINDICATOS": the unions of the current establishment, with the editor and the vacation
// bonus bands of the selected one.
class Tfselsind : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselsind(QWidget* parent = nullptr);
    ~Tfselsind() override;

    Dataset sindicatos;
    DataGrid* RXDBGrid1 = nullptr;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* tabela = nullptr;
    QAction* selecionarempresa = nullptr;

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void tabelaClick();
    void atualizar();
    // Opens the editor or the bands (modal, through abrirmodulo); tests replace it.
    std::function<void(const QString& item)> abrirdialogo;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfselsind* fselsind;

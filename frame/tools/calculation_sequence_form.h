#pragma once
#include "frame/forms/modal_form.h"

#include <QModelIndex>
#include <QStyledItemDelegate>

class Connection;

class DataGrid;
class QAction;
class QLabel;
class QMenu;

// Paints in red the rows of the calculation's own items (codes above 5000).
class SequenciaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The options a cell is painted with.
    QStyleOptionViewItem opcoes(const QModelIndex& indice) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// "  SEQUENCIA DE CÁLCULO": the current employer's calculation sequence (dm->sequencia), with the
// moves of one item, the standard order and the renumbering.
class Tfcadscm : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcadscm(QWidget* parent = nullptr);
    ~Tfcadscm() override;

    DataGrid* RxDBGrid1 = nullptr;
    QLabel* aviso = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* subindo = nullptr;
    QAction* descendo = nullptr;
    QAction* recodificarsequencia = nullptr;
    QAction* renumerarsequencia = nullptr;
    QAction* localizar = nullptr;

    // The handlers of the menu (public for the tests, as a click on the item would call them).
    void moverClick(QAction* origem);
    void recodificarsequenciaClick();
    void renumerarsequenciaClick();
    void localizarClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void alterarsequencia(const QString& pergunta, const QString& espera,
                          void (*procedimento)(Connection&, int), const QString& concluido);
    void abrirsequencia();
    void posicionar(int seq);
};

extern Tfcadscm* fcadscm;

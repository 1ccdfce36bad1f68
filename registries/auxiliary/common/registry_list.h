#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

#include <QKeySequence>

#include <functional>

class QAction;
class QMenu;

// The shape that many small registries share: a read-only list grid over the form's query, its pop-up
// commands (each with its key while the grid has the focus), Enter and a double click opening the
// selected row, and the list read again after each change. A registry gives its statement (prepararlista)
// and its commands; its editor is another form (RegistryEditor) or a box on the same form.
class RegistryList : public ModalForm {
    Q_OBJECT
public:
    RegistryList(const QString& objectName, const QString& caption, const QString& unidade,
                 const QList<GridColumn>& colunas, QWidget* parent = nullptr);
    ~RegistryList() override;

    Dataset lista;
    DataGrid* grid = nullptr;
    QMenu* menu = nullptr;

    // A pop-up command that runs `acao`.
    QAction* comando(const QString& nome, const QString& legenda, const QKeySequence& atalho,
                     std::function<void()> acao);
    // What Enter and a double click on a row do.
    void aoabrir(std::function<void()> acao) { abrir_ = std::move(acao); }
    // Whether a row is selected.
    bool temlinha() const { return lista.isOpen() && !lista.isEmpty(); }
    // Reads the list (again), keeping the current row, or moving to the row whose `campo` is `valor`.
    void atualizar(const QString& campo = {}, const QVariant& valor = {});
    // The find dialog over the list.
    void localizar(const QString& campo, const QString& opcional);
    const QString& unidade() const { return unidade_; }

protected:
    // Sets the list's statement and parameters.
    virtual void prepararlista() = 0;
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString unidade_;
    std::function<void()> abrir_;
};

#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class QGroupBox;
class QMenu;
class QPushButton;

// The shape of a worker's sub-registers (dependents, vacation periods, leaves): the worker read from
// `fun`, the caption with his name, the list of his rows and, below it, the edit area of one row with
// the button "[F4]   &Gravar". Whenever the list's row changes and whenever the list gets the focus, the
// row is shown in the edit area, which the list's focus disables: a save writes only the row that an
// insert or a change opened. Esc in the list closes the form, elsewhere it returns to the list.
//
// A worker in termination (condition 83) is asked the leaving question before a change; the undoing
// of his termination then runs in the same write as the change (desfazerdotrabalhador), so that a No
// or a refusal afterwards leaves the termination as it was.
class SubcadastroDoTrabalhador : public ModalForm {
    Q_OBJECT
public:
    SubcadastroDoTrabalhador(const QString& objectName, const QString& caption, const QString& unidade,
                             const QList<GridColumn>& colunas, QWidget* parent);
    ~SubcadastroDoTrabalhador() override;

    Dataset lista;
    Dataset fun;
    DataGrid* grid1 = nullptr;
    QGroupBox* box = nullptr;
    QMenu* menu = nullptr;
    QPushButton* botao1 = nullptr;
    int funcionario = 0; // codigoselecionado when the form was created

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    RecordValues valores() const { return kit_.values(campos_); }
    bool temlinha() const { return lista.isOpen() && !lista.isEmpty(); }
    const QString& unidade() const { return unidade_; }
    // The worker's condition and the one his termination restores.
    int condicao() const;
    int condicaoanterior() const;
    // Whether the worker's termination is in progress (condition 83): a change then undoes it.
    bool emdesligamentoatual() const;

    virtual void gravar() = 0;
    // Shows the list's current row in the edit area (nothing when the list is empty).
    virtual void mostrarlinha() = 0;
    // The list has the focus: the edit area is disabled and shows the current row.
    void entrarnalista();
    // Back to the list: the focus on it, the edit area disabled.
    void voltaralista();

protected:
    // Builds the edit area's fields, `porlinha` to a row, and the save button below them.
    void montarcaixa(const RecordFields& campos, int porlinha);
    // Reads the worker with `sql` (:emp, :cod, :fun) and sets the caption `legenda` + " (" + name + ")".
    bool lertrabalhador(const QString& sql, const QString& legenda);
    // Sets the list's statement and parameters.
    virtual void prepararlista() = 0;
    // Opens the list (again), keeping its current row or moving to the row whose `campo` is `valor`.
    void atualizar(const QString& campo = {}, const QVariant& valor = {});
    // The leaving question for a worker in condition 83 (No as the default): false when the user said
    // No, and then the list gets the focus. Any other condition goes on without a question.
    bool confirmardesligamento(const QString& pergunta);
    // Inside a write: takes the worker in termination back to his previous condition (the caller asked
    // confirmardesligamento first).
    void desfazerdotrabalhador();

    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    RecordForm kit_;
    RecordFields campos_;

private:
    QString unidade_;
    QString sqlfun_;
};

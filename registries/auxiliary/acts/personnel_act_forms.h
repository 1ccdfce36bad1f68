#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QGroupBox;

// The shape of both forms: a list over the form's query and, below it, the box of the row edited,
// disabled until an insertion or a change starts (entering the list disables and clears it).
class ListaComCaixa : public ModalForm {
    Q_OBJECT
public:
    // The box shows `porlinha` fields to a line (0: all on one line).
    ListaComCaixa(const QString& objectName, const QString& caption, const QList<GridColumn>& colunas,
                  const RecordFields& campos, QWidget* parent, int porlinha = 0);
    ~ListaComCaixa() override;

    Dataset lista;
    DataGrid* grid1 = nullptr;
    QGroupBox* box = nullptr;
    QMenu* menu = nullptr;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    bool temlinha() const { return lista.isOpen() && !lista.isEmpty(); }
    virtual void gravar() = 0;
    // Entering the list: the box disabled and cleared, nothing read (lido empty).
    virtual void entrarnalista();
    // Starting a change of the list's current row: keeps its stored columns of `campos` (the table's own,
    // as its write names them) as read, for a save that writes only what was typed differently and never
    // over another user's change.
    void lerlinha(const RecordFields& campos) { lido = loadedRecord(campos, lista); }
    LoadedRecord lido; // the row a change started from; empty for a new one

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    RecordForm kit_;
    RecordFields campos_;
};

// "   TIPOS DE ATOS DE PESSOAL": the active kinds of act.
class Tftipoatos : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tftipoatos(QWidget* parent = nullptr);
    int codigo = 0; // the kind edited; 0 a new one
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void gravar() override;

protected:
    void primeiraExibicao() override;
};

// "   CADASTRO DE ATOS DE PESSOAL": the current employer's active acts.
class Tfcadatos : public ListaComCaixa {
    Q_OBJECT
public:
    explicit Tfcadatos(QWidget* parent = nullptr);
    int sequencia = 0; // the act edited; 0 a new one
    int tipodoato = 0;
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* tipos = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();
    void tiposClick();
    // The kind chosen in the picker.
    void escolhertipo(int codigo, const QString& descricao);
    void gravar() override;

protected:
    void primeiraExibicao() override;

private:
    void pesquisartipo();
};

extern Tftipoatos* ftipoatos;
extern Tfcadatos* fcadatos;

#pragma once
// The frame of the one-table monthly registers of the periodic events: the month's list in a read-only
// grid with its pop-up menu and, below it, an edit box built by the record-form kit, disabled and cleared
// whenever the list takes the focus, so that a save writes only the row that an insert or a change opened.
// F4 saves only while the box is enabled; Esc in the grid closes, elsewhere it returns to the grid.
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/record_form.h"

#include <QList>

class DataGrid;
class QGroupBox;
class QMenu;
class QPushButton;
struct GridColumn;

class CadastroDoMes : public ModalForm {
    Q_OBJECT
public:
    CadastroDoMes(const QString& objectName, const QString& caption, const QList<GridColumn>& colunas,
                  const RecordFields& campos, int porlinha, const QString& unidade, QWidget* parent);
    ~CadastroDoMes() override;

    Dataset lista;
    DataGrid* grid1 = nullptr;
    QGroupBox* box = nullptr;
    QPushButton* botaogravar = nullptr;
    QMenu* menu = nullptr;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    RecordValues valores() const { return kit_.values(campos_); }
    bool temlinha() const { return lista.isOpen() && !lista.isEmpty(); }
    // The box enabled, the focus on its first field.
    void abrircaixa(const QString& foco);
    virtual void gravar() = 0;
    // F4: the save of the enabled box.
    virtual void teclagravar() {
        if (box->isEnabled()) gravar();
    }
    // Reads the month's list again, back on the row of its keys.
    void reabrir();
    // After a save: the box disabled and cleared, the focus back on the list.
    void voltarparalista();

protected:
    virtual void abrirlista() = 0;
    virtual void entrarnalista();
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    QString unidade_;
    RecordForm kit_;
    RecordFields campos_;
};

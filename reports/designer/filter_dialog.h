#pragma once
#include "frame/forms/modal_form.h"
#include "reports/designer/source_filter.h"

class QComboBox;
class QListWidget;
class QRadioButton;
class QScrollArea;
class QWidget;

// "Filtro - Montagem de Relatório": the filter rows and the ordering of the data source selected in the
// data-source dialog. A double-click on (or a drop of) a field of "  Campos Para Filtro  " adds its row,
// with the operators and the value control of the column's type; "OK" rebuilds the statement's WHERE and
// ORDER BY parts. Made on first use and kept, with its rows, until the program ends; the data-source
// dialog empties the rows whenever it rebuilds its field list.
class Tffiltro : public ModalForm {
    Q_OBJECT
public:
    explicit Tffiltro(QWidget* parent = nullptr);
    ~Tffiltro() override;

    QListWidget* camposfiltro = nullptr;   // "  Campos Para Filtro  "
    QListWidget* camposordem = nullptr;    // "  Campos Para Ordenação  "
    QListWidget* ordemescolhida = nullptr; // "  Campos Selecionados Para Ordenação  "
    QRadioButton* asc = nullptr;
    QRadioButton* desc = nullptr;
    QScrollArea* filtros = nullptr;
    QPushButton* okbotao = nullptr;
    QPushButton* excluircampos = nullptr;

    // Readies the dialog for a statement of the table: `sqlPadrao` without filter, the link condition of
    // its master (empty for none).
    void preparar(const QString& tableCaption, const QString& sqlPadrao, const QString& ligacao);
    // The rows, the ordering, the statement "OK" built.
    const designer::FiltroDaFonte& filtro() const { return filtro_; }
    QString sqlmontado() const { return sqlmontado_; }

    void adicionarlinha(const QString& caption);
    void excluirCampos();
    void okClick();
    // The value controls of row k (0-based): one, or two for a date interval.
    QList<QWidget*> controlesdalinha(int k) const;
    QComboBox* operadordalinha(int k) const;
    // Empties the rows and the chosen ordering (a rebuilt field list).
    void limparlinhas();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Linha {
        QWidget* rotulo = nullptr;
        QComboBox* operador = nullptr;
        QList<QWidget*> valores;
    };
    void lerlinhas();

    QString tabela_;
    QString sqlpadrao_;
    QString ligacao_;
    QString sqlmontado_;
    designer::FiltroDaFonte filtro_;
    QList<Linha> linhas_;
    QWidget* area_ = nullptr;
};
extern Tffiltro* ffiltro;

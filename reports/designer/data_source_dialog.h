#pragma once
#include "frame/forms/modal_form.h"
#include "reports/designer/data_sources.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Origem do Dados": the data sources of a design, each a query whose statement is built by picking a
// table of the dictionary and its fields, linked or not to a master source. The statements change as
// soon as a field is toggled, whatever button ends the dialog; "&OK" also takes the SQL editor's text
// (shown and hidden with Ctrl+D). "&Filtro e Ordenação" completes the selected source's statement.
class TfrmDataSource : public ModalForm {
    Q_OBJECT
public:
    explicit TfrmDataSource(ReportDesign& design, QWidget* parent = nullptr);
    ~TfrmDataSource() override;

    QListWidget* fontes = nullptr;   // "Fontes de Dados"
    QPushButton* adicionar = nullptr; // "+"
    QPushButton* remover = nullptr;   // "-"
    QComboBox* ligacao = nullptr;    // "Link com:"
    QListWidget* tabelas = nullptr;  // "Tabelas do Sistema"
    QLineEdit* procurar = nullptr;
    QListWidget* campos = nullptr; // "Campos da Tabela Selecionada"; the fields of the statement in red
    QPlainTextEdit* editor = nullptr;
    QPushButton* excluir = nullptr;
    QPushButton* salvarsql = nullptr;
    QLabel* indicador = nullptr;
    QPushButton* filtro = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancelar = nullptr;

    void selecionarfonte(int row);
    void selecionartabela(int row);
    void alternarcampo(int row);
    void escolherligacao(int index);
    void novafonte();
    void removerfonteselecionada();
    void excluirconfiguracao();
    void salvarSql();
    void abrirfiltro();
    void okClick();

    // The table code of the selected table (`tb_master`) and the positions of the marked fields.
    const QString& tabelaatual() const { return tb_master; }
    const QList<int>& marcados() const { return idx_campo_sel; }
    QString legendadatabela() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DesignQuery* consultaselecionada() const;
    void atualizarlistacampos();
    void pintarcampos();
    void preencherligacoes();
    void gravarsqlfonte();
    void atualizarindicador();

    ReportDesign& design_;
    QString tb_master;
    QList<int> idx_campo_sel;
};

#pragma once
#include "frame/forms/modal_form.h"
#include "reports/designer/report_file.h"

#include <functional>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCampos;

// The report store's dialog. Open mode ("ABRIR RELATÓRIO"): the tree of groups and their reports, to
// open, import, rename (editing a node) and delete ("EXCLUIR RELATÓRIO", Ctrl+D). Save mode ("SALVAR
// RELATÓRIO"): the group and the name under which the designer's design is stored as a new report. It
// changes the designer's design, `nomerelatorio` and, after an open, a save or an import, `legenda`
// (the designer's caption); it closes with OK when it did.
class Tfabrerel : public ModalForm {
    Q_OBJECT
public:
    Tfabrerel(ReportDesign& design, QString& nomerelatorio, bool abrir, QWidget* parent = nullptr);
    ~Tfabrerel() override;

    QTreeWidget* arvore = nullptr;
    QPushButton* novogrupobotao = nullptr; // "F4 - Novo Grupo"
    QPushButton* importar = nullptr;       // "F5 - Importar Relatório"
    QPushButton* abrirbotao = nullptr;     // "F6 - Abrir"
    QComboBox* grupo = nullptr;            // "Grupo"
    QPushButton* adicionargrupo = nullptr; // "+"
    TCampos* nome = nullptr;               // "Nome do relatório"
    QPushButton* salvar = nullptr;         // "F3 - Salvar"

    // The designer's caption after an open, a save or an import; empty otherwise.
    QString legenda;
    // The file an import reads (the file dialog "Importar relatório"; empty: none chosen).
    std::function<QString()> escolherarquivo;

    void carregar();
    void abrirClick();
    void salvarClick();
    void importarClick();
    void novoGrupoClick();
    void adicionarGrupoClick();
    void excluirClick();
    // A node's text edited in the tree: the rename of its report or group.
    void renomear(QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void preenchergrupos();
    bool executar(const std::function<void()>& acao);

    ReportDesign& design_;
    QString& nomerelatorio_;
    bool abrir_;
    bool carregando_ = false;
};

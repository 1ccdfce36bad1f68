#pragma once
#include "frame/forms/modal_form.h"
#include "frame/forms/record_form.h"

class DataGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TCampos;

// "  CONTROLE DE ACESSO": the users with their rights (first page) and the selected user's menu
// permissions as a tree (second page). Opened from the menu without the guard.
class Tfmodulos : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmodulos(QWidget* parent = nullptr);
    ~Tfmodulos() override;

    // The menu whose items the permission rows mirror (the main window's menu bar by default).
    void definirMenu(const QWidget* menu) { menu_ = menu; }

    // The commands of the users page.
    void inserirClick();        // Ins: a new user
    void alterarClick();        // F2: change the selected user
    void excluirClick();        // Del: delete the selected user
    void controleClick();       // F3: the selected user's rights
    void atualizarMenusClick(); // Ctrl+F2: rows for menu items added since
    void gravarClick();         // F4
    // Shows the modules page of the selected user (when a user row exists).
    void mostrarModulos();
    void mostrarUsuarios();

    QTabWidget* paginas = nullptr;
    DataGrid* grid = nullptr;
    QMenu* popmenu = nullptr;
    TCampos* codigo = nullptr;
    TCampos* login = nullptr;
    TCampos* senha = nullptr;
    TCampos* confirma = nullptr;
    QComboBox* tipo = nullptr;
    QCheckBox* excluirempresa = nullptr;
    QCheckBox* inserirfuncionario = nullptr;
    QCheckBox* alterarfuncionario = nullptr;
    QCheckBox* excluirfuncionario = nullptr;
    QCheckBox* desligarfuncionario = nullptr;
    QPushButton* gravar = nullptr;
    QWidget* caixa = nullptr;
    QLabel* painel = nullptr;
    QTreeWidget* arvore = nullptr;
    QPushButton* recolher = nullptr;
    QPushButton* expandir = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void voltar();
    void carregarUsuario();
    // Empties the user's fields: nothing read.
    void limparCaixa();
    void habilitarCaixa(bool sim);
    void permissaoAlterada(QTreeWidgetItem* no);
    // Reads the users again after a write; a failed read shows the error window.
    void recarregar();
    bool conferirSenhas();

    const QWidget* menu_ = nullptr;
    // The selected user's fields; the row read into them is what a change writes over.
    RecordForm kit_;
    int modo_ = 0; // 0 browsing, 1 new user, 2 change
    bool montando_ = false;
};

extern Tfmodulos* fmodulos;

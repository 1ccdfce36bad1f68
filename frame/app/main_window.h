#pragma once
#include <QMainWindow>

#include <memory>

class QLabel;
class QMenu;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;
class Tdm;
struct LegendaPrincipal;

// The main window: the only form created at start. It owns the menu, the tree that mirrors the
// menu, the status bar, and the data module; closing it ends the program.
class Tfprincip : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfprincip(QWidget* parent = nullptr);
    ~Tfprincip() override;

    // Connects to the databases of the ini file of the program folder. On failure shows the error
    // window and returns false: the program must end.
    bool FormCreate(const QString& pastaPrograma);
    // Competence, user, permissions, menu tree, current establishment, context, entry audit line. A
    // database that fails its checks or a step that fails (a database of another program, without
    // these tables) shows the error window with the reason and returns false: the program must end.
    bool FormShow();
    // The start of the program: FormCreate, show, FormShow. The status the program ends with when a
    // step failed (the user has been told why), 0 when it goes on to its event loop.
    int iniciar(const QString& pastaPrograma);
    // TERM or INT: the program ends at once with status 0 and asks nothing. An open write is rolled back,
    // the exit audit line written and the databases closed with the engine.
    void encerrarPorSinal();
    // Its first half: the open writes rolled back and the exit audit line written.
    void prepararSaidaPorSinal();
    // Closes the connections of the data module (an open transaction rolled back).
    void fecharBancos();
    // Shift+D: the initial competence of an empty database.
    void mudarMesInicial();
    // Rebuilds the tree from the enabled and visible menu items.
    void montarArvore();
    void mostrar(const LegendaPrincipal& legenda);

    QMenuBar* MainMenu = nullptr;
    QTreeWidget* treemenu = nullptr;
    QLabel* JvLabel1 = nullptr;
    QMenu* menutmp = nullptr;
    QLabel* painel(int i) const { return paineis_[i]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarMenu();
    void lerCompetencia();
    void lerUsuario();
    void encerrar(int codigo);

    std::unique_ptr<Tdm> dm_;
    QLabel* paineis_[6] = {};
    bool saindo_ = false;
    bool encerrandoPorSinal_ = false;
};

extern Tfprincip* fprincip;

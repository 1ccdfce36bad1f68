#pragma once
#include "documents/editor/editor_rules.h"
#include "frame/forms/modal_form.h"

#include <QTextEdit>

#include <functional>

class QAction;
class QActionGroup;
class QFontComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QStatusBar;
class QTextCharFormat;
class QToolButton;
class TEditorMainForm;

// The text control of the editor: it names each undo step by what the user did, and hands dropped files
// to the form.
class TextoDoEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit TextoDoEditor(TEditorMainForm* form);
    PassoDeEdicao proximoPasso = PassoDeEdicao::Desconhecido;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    TEditorMainForm* form_;
};

// The ruler over the text: tick marks at the default tab stops and the three markers (first line, left
// and right indents), which the user drags.
class ReguaDoEditor : public QWidget {
    Q_OBJECT
public:
    enum Marcador { PrimeiraLinha, Esquerda, Direita };
    explicit ReguaDoEditor(QWidget* parent = nullptr);
    static constexpr int larguraMarcador = 9;
    int FDragOfs = larguraMarcador / 2;
    // Each marker's left, in the ruler's coordinates.
    int esquerdaDoMarcador(Marcador m) const { return marcadores_[m]; }
    void colocarMarcador(Marcador m, int esquerda);
    std::function<void(Marcador, int)> aoArrastar;  // the marker's centre, while it moves
    std::function<void(Marcador, int)> aoSoltar;    // the marker's centre, dropped

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int marcadores_[3] = {0, 0, 0};
    int arrastando_ = -1;
};

// "Editor de Textos VKT": the general rich-text editor.
class TEditorMainForm : public ModalForm {
    Q_OBJECT
public:
    explicit TEditorMainForm(QWidget* parent = nullptr);
    ~TEditorMainForm() override;

    static inline const QString semTitulo = QStringLiteral("Sem Titulo");

    // The file dialogs, replaceable in the tests: the chosen path, or empty when cancelled.
    std::function<QString(const QString& titulo, const QString& filtro, const QString& sufixo)> escolherParaSalvar;
    std::function<QString(const QString& titulo, const QString& filtro)> escolherParaAbrir;

    TextoDoEditor* texto() const { return texto_; }
    ReguaDoEditor* regua() const { return regua_; }
    const QString& FFileName() const { return FFileName_; }
    QString textoDoPainel(int painel) const;
    QAction* acao(const QString& legenda) const; // the menu item of that caption
    QMenu* menuDeCores() const { return menuCor_; }
    QMenu* menuDeFundo() const { return menuFundo_; }

    void abrirArquivo(const QString& caminho); // shows the failure; the document stays as it was
    void novo();
    void abrir();
    bool salvar();
    bool salvarComo();
    void salvarSelecionado();
    void exportarHtml();
    void procurar();
    void procurarProximo();
    void regravar();
    void inserirImagem();
    void paragrafo();
    void tabulacao();
    // Asks to save a changed document; false when the user cancelled (or the save did not happen).
    bool perguntarSalvar();
    // One dropped file opens as the document; several pictures go into the text.
    void arquivosSoltos(const QStringList& caminhos);
    void sincronizar();
    void mostrarAlteracao();
    void desfazer();
    void refazer();

    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void montarMenus();
    void montarBarras();
    void definirArquivo(const QString& caminho);
    void gravarEm(const QString& caminho, const QTextDocument& documento);
    void mesclar(const QTextCharFormat& formato);
    QTextCharFormat atributosAtuais() const;
    void mudarParagrafo(const std::function<void(ParagraphAttributes&)>& mudanca);
    void posicionarRegua();
    void marcadorSolto(ReguaDoEditor::Marcador m, int centro);
    void mostrarGuia(int centro);
    void passoAcrescentado();
    void esquecerPassos();
    void mostrarColar();
    void alternarSinal(int propriedade, QAction* item);
    bool procurarTexto(const QString& procurado, bool avisar);
    int xNaRegua(int xNoTexto) const;
    int xNoTexto(int xNaRegua) const;

    TextoDoEditor* texto_ = nullptr;
    ReguaDoEditor* regua_ = nullptr;
    QWidget* guia_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* paineis_[3] = {};
    QMenu* menuCor_ = nullptr;
    QMenu* menuFundo_ = nullptr;
    QMenu* menuSublinhado_ = nullptr;
    QFontComboBox* fonte_ = nullptr;
    QSpinBox* tamanho_ = nullptr;
    QAction *negrito_ = nullptr, *italico_ = nullptr, *sublinhado_ = nullptr, *marcadores_ = nullptr;
    QAction *sobrescrito_ = nullptr, *subscrito_ = nullptr;
    QAction* alinhamentos_[4] = {};
    QAction *desfazer_ = nullptr, *refazer_ = nullptr, *undoBotao_ = nullptr, *redoBotao_ = nullptr;
    QAction *copiar_ = nullptr, *recortar_ = nullptr, *colar_ = nullptr, *salvarSelecionado_ = nullptr;
    QAction *copiarBotao_ = nullptr, *recortarBotao_ = nullptr, *colarBotao_ = nullptr;
    QAction *proteger_ = nullptr, *desabilitar_ = nullptr, *esconder_ = nullptr;
    QString FFileName_;
    QString ultimaBusca_;
    QStringList nomesDosPassos_;
    int passosFeitos_ = 0; // the steps that can be undone
    bool FUpdating = false;
    bool FProtectChanging = false;
    bool mostrado_ = false;
};

extern TEditorMainForm* EditorMainForm;

// The menu's way in: the editor on the file of `documentoeditor`, emptied before and after by the menu.
void abrireditordetextos();

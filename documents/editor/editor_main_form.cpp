/*
 * Runs a rich text editor window: menus, toolbars, a ruler for paragraph indents, a status bar,
 * file reading and writing, search and pictures. Commands change the text through a few helpers,
 * mesclar for character formats, mudarParagrafo for paragraph formats, and desfazer and refazer
 * for history. The text answers by signals, on which sincronizar and mostrarAlteracao copy its
 * state to the controls; FUpdating is up during sincronizar so that the controls do not write that
 * state back. The text widget records in proximoPasso what the user is doing before an edit
 * happens, and passoAcrescentado turns it into the name of an undo step. The menus are built
 * before the toolbars, whose buttons trigger the menus' actions.
 */
#include "documents/editor/editor_main_form.h"

#include "documents/editor/paragraph_dialogs.h"
#include "frame/app/module_access.h"
#include "frame/app/main_window.h"
#include "frame/core/current_values.h"
#include "frame/core/file_output.h"
#include "frame/services/messages.h"
#include "frame/text/rtf_document.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The constructor hands this to setGlobal, and abrireditordetextos passes it to abrirmodulo.
TEditorMainForm* EditorMainForm = nullptr;

namespace {
// Flags of the text that the document keeps for the editor.
constexpr int propriedadeProtegido = QTextFormat::UserProperty + 2;
constexpr int propriedadeDesabilitado = QTextFormat::UserProperty + 3;
constexpr int propriedadeEscondido = QTextFormat::UserProperty + 4;
// Holds the index chosen in the underline menu. Qt's own style is not enough to recover it,
// because estiloDoSublinhado turns several indexes into the same SingleUnderline.
constexpr int propriedadeSublinhado = QTextFormat::UserProperty + 5;
// Pixels between the edge of the viewport and the text. The document's margin and the ruler's
// arithmetic share it; changing one without the other would put the markers beside the text
// instead of over its edges.
constexpr int margemDoTexto = 6;

void mostrarFalha(const QString& mensagem) {
    messageService().buttonDialog(mensagem, QMessageBox::Critical, QMessageBox::Ok, {});
}

// An invalid colour stands for the default one and is painted in the palette's text colour. The
// outline of a 12 by 12 rectangle covers pixels 0 to 12, so it fits in the 14 by 14 picture.
QIcon amostraDeCor(const QColor& cor) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QApplication::palette().color(QPalette::WindowText));
    p.setBrush(cor.isValid() ? cor : QApplication::palette().color(QPalette::Text));
    p.drawRect(0, 0, 12, 12);
    return QIcon(pixmap);
}

// `tipo` is the position in the list from tiposDeSublinhado, so the cases must follow the order of
// that list. Types 1, 2 and 3 have no case of their own and come out as a single line, like an
// index above 8.
QTextCharFormat::UnderlineStyle estiloDoSublinhado(int tipo) {
    switch (tipo) {
    case 0: return QTextCharFormat::NoUnderline;
    case 4: return QTextCharFormat::DotLine;
    case 5: return QTextCharFormat::DashUnderline;
    case 6: return QTextCharFormat::DashDotLine;
    case 7: return QTextCharFormat::DashDotDotLine;
    case 8: return QTextCharFormat::WaveUnderline;
    default: return QTextCharFormat::SingleUnderline;
    }
}

// Text under the selection, or around the caret, that is protected.
bool protegido(const QTextCursor& cursor) {
    QTextDocument* d = cursor.document();
    QTextCursor c(d);
    // A cursor's charFormat() describes the character before it, so position p tests character p -
    // 1. Position 0 has nothing before it and characterCount() is already past the last valid
    // position; both count as unmarked.
    auto marcado = [&](int posicao) { // the character that ends at `posicao`
        if (posicao <= 0 || posicao >= d->characterCount()) return false;
        c.setPosition(posicao);
        return c.charFormat().boolProperty(propriedadeProtegido);
    };
    // Without a selection both neighbours must be marked, so the edges of a protected stretch do
    // not count as inside it. With characters 3 to 5 protected, a caret at 4 or 5 is inside, while
    // one at 3 or 6 is not.
    if (!cursor.hasSelection()) return marcado(cursor.position()) && marcado(cursor.position() + 1);
    // One marked character is enough. A selection from 2 to 5 holds characters 2, 3 and 4, which
    // end at positions 3, 4 and 5; hence the start is skipped and the end included.
    for (int p = cursor.selectionStart() + 1; p <= cursor.selectionEnd(); ++p)
        if (marcado(p)) return true;
    return false;
}
} // namespace

// ---- the text ----------------------------------------------------------------------------------------

TextoDoEditor::TextoDoEditor(TEditorMainForm* form) : QTextEdit(form), form_(form) {}

// Sorts the key first, then either hands it to the form, swallows it or lets QTextEdit act on it.
// The kind of step has to be set before the base class runs, because the document announces a new
// undo command during the edit itself.
void TextoDoEditor::keyPressEvent(QKeyEvent* event) {
    const bool apaga = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // Printable text with neither Ctrl nor Alt held counts as typing, which keeps shortcuts out.
    const bool digita = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Return, Enter and Tab do not give printable characters, yet they insert into the text, so
    // they are recognised by key.
    const bool quebra = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab;
    // The form moves passosFeitos_ along with the document. If QTextEdit undid the step by itself,
    // the Desfazer and Refazer items would show the names of other steps.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->matches(QKeySequence::Undo) ? form_->desfazer() : form_->refazer();
        return;
    }
    if (apaga) proximoPasso = PassoDeEdicao::Exclusao;
    else if (digita || quebra) proximoPasso = PassoDeEdicao::Digitacao;
    else if (event->matches(QKeySequence::Paste)) proximoPasso = PassoDeEdicao::Colagem;
    else if (event->matches(QKeySequence::Cut)) proximoPasso = PassoDeEdicao::Recorte;
    // Protected text changes only when the program changes it.
    if ((apaga || digita || quebra || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) &&
        protegido(textCursor()) && !property("protectChanging").toBool()) {
        // Accepting the key without passing it on ends it here; ignored, it would travel on to the
        // parent window.
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// Lists of files are let in as well as what QTextEdit takes, so that insertFromMimeData gets the
// chance to deal with them.
bool TextoDoEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

// Paste and drop both end here. Local files go to the form, which opens or inserts them; data
// whose addresses are not local files falls through to QTextEdit's usual insertion.
void TextoDoEditor::insertFromMimeData(const QMimeData* source) {
    if (source->hasUrls()) {
        QStringList arquivos;
        for (const QUrl& url : source->urls())
            if (url.isLocalFile()) arquivos << url.toLocalFile();
        if (!arquivos.isEmpty()) {
            form_->arquivosSoltos(arquivos);
            return;
        }
    }
    // During a drop, dropEvent has already named the step and the base class calls this method
    // from inside it; without the test the drop would be recorded as a paste.
    if (proximoPasso != PassoDeEdicao::ArrastarSoltar) proximoPasso = PassoDeEdicao::Colagem;
    QTextEdit::insertFromMimeData(source);
}

void TextoDoEditor::dropEvent(QDropEvent* event) {
    proximoPasso = PassoDeEdicao::ArrastarSoltar;
    QTextEdit::dropEvent(event);
    // The name covers just the base class's call, so a later edit that sets no name of its own is
    // not taken for a drop.
    proximoPasso = PassoDeEdicao::Desconhecido;
}

// ---- the ruler ---------------------------------------------------------------------------------------

ReguaDoEditor::ReguaDoEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("regua"));
    setFixedHeight(26);
}

// `esquerda` is the marker's left edge in ruler pixels. The callbacks report the centre instead,
// half a marker further right.
void ReguaDoEditor::colocarMarcador(Marcador m, int esquerda) {
    marcadores_[m] = esquerda;
    update();
}

void ReguaDoEditor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(4, 12, width() - 4, 12);
    // A tick stands every 8 pixels from x = 4, and those where x % 48 is 4 (4, 52, 100 and so on)
    // are longer, which makes one in six.
    for (int x = 4; x < width(); x += 8) p.drawLine(x, 10, x, x % 48 == 4 ? 14 : 12);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(palette().color(QPalette::Button));
    const int w = larguraMarcador;
    // The tip lies at esquerda + w / 2, the point that marks the indent. The first line's marker
    // hangs from the top of the ruler and the other two stand at the bottom, which lets a pair
    // share the same x and still be told apart.
    auto triangulo = [&](int esquerda, bool paraBaixo, int topo) {
        const QPolygon pontos = paraBaixo
                                    ? QPolygon({QPoint(esquerda, topo), QPoint(esquerda + w - 1, topo),
                                                QPoint(esquerda + w / 2, topo + 6)})
                                    : QPolygon({QPoint(esquerda + w / 2, topo), QPoint(esquerda, topo + 6),
                                                QPoint(esquerda + w - 1, topo + 6)});
        p.drawPolygon(pontos);
    };
    triangulo(marcadores_[PrimeiraLinha], true, 1);
    triangulo(marcadores_[Esquerda], false, 17);
    triangulo(marcadores_[Direita], false, 17);
}

void ReguaDoEditor::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    arrastando_ = -1;
    // The upper half of the ruler, above y = 13, belongs to the first line's marker and the lower
    // half to the other two. A later match replaces an earlier one, so where the left and right
    // markers overlap the left one is taken.
    for (int m : {Direita, Esquerda, PrimeiraLinha}) {
        const bool emCima = m == PrimeiraLinha;
        if (pos.x() >= marcadores_[m] && pos.x() < marcadores_[m] + larguraMarcador &&
            (emCima ? pos.y() < 13 : pos.y() >= 13))
            arrastando_ = m;
    }
    if (arrastando_ < 0) return;
    // The marker is recentred under the pointer at once, wherever inside it the press fell.
    // marcadorSolto reads this same half width later to turn a left edge back into a centre.
    FDragOfs = larguraMarcador / 2;
    marcadores_[arrastando_] = std::max(0, pos.x() - FDragOfs);
    if (aoArrastar) aoArrastar(Marcador(arrastando_), marcadores_[arrastando_] + FDragOfs);
    update();
}

void ReguaDoEditor::mouseMoveEvent(QMouseEvent* event) {
    if (arrastando_ < 0) return;
    // The limits keep the whole marker on the ruler even when the pointer leaves it during the
    // drag.
    marcadores_[arrastando_] = std::clamp(int(event->position().x()) - FDragOfs, 0, width() - 2 * FDragOfs);
    if (aoArrastar) aoArrastar(Marcador(arrastando_), marcadores_[arrastando_] + FDragOfs);
    update();
}

// A press without movement also ends here, so a plain click on a marker applies the position under
// the pointer to the paragraph.
void ReguaDoEditor::mouseReleaseEvent(QMouseEvent*) {
    if (arrastando_ < 0) return;
    const auto m = Marcador(arrastando_);
    // The drag is over before the callback runs, since that callback changes the paragraph and has
    // the markers placed anew.
    arrastando_ = -1;
    if (aoSoltar) aoSoltar(m, marcadores_[m] + FDragOfs);
}

// ---- the form ----------------------------------------------------------------------------------------

TEditorMainForm::TEditorMainForm(QWidget* parent)
    : ModalForm(QStringLiteral("EditorMainForm"), QStringLiteral("Editor de Textos VKT"), parent, Keys::Own) {
    setGlobal(EditorMainForm);
    setEsc([this] { reject(); });
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(550, 280);
    resize(984, 606);

    texto_ = new TextoDoEditor(this);
    texto_->setObjectName(QStringLiteral("texto"));
    QFont fonte(QStringLiteral("Arial"));
    // A size in pixels leaves the font without a size in points, which is why sincronizar has a
    // conversion for text that carries no size of its own.
    fonte.setPixelSize(11);
    texto_->setFont(fonte);
    texto_->document()->setDocumentMargin(margemDoTexto);
    // Tab stays in the text as a character, in agreement with keyPressEvent, which treats it as an
    // edit.
    texto_->setTabChangesFocus(false);
    texto_->setAcceptRichText(true);
    regua_ = new ReguaDoEditor(this);
    // As a child of the viewport the guide line shares the text's coordinates, so the result of
    // xNoTexto can be used for it directly.
    guia_ = new QWidget(texto_->viewport());
    guia_->setFixedWidth(1);
    guia_->setStyleSheet(QStringLiteral("background: palette(window-text)"));
    guia_->hide();
    // While a marker moves the guide line alone follows it; the paragraph changes once, on
    // release, and so gains one undo step instead of one per mouse movement.
    regua_->aoArrastar = [this](ReguaDoEditor::Marcador, int centro) { mostrarGuia(centro); };
    regua_->aoSoltar = [this](ReguaDoEditor::Marcador m, int centro) { marcadorSolto(m, centro); };

    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    const int larguras[3] = {120, 60, 50};
    for (int i = 0; i < 3; ++i) {
        paineis_[i] = new QLabel(status_);
        paineis_[i]->setMinimumWidth(larguras[i]);
        status_->addWidget(paineis_[i]);
    }
    paineis_[1]->setAlignment(Qt::AlignCenter);

    // The layout must exist before the next two builders, which reach it through layout().
    // montarBarras adds its toolbars itself, so the ruler and the text added afterwards come below
    // them.
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    montarMenus();
    montarBarras();
    coluna->addWidget(regua_);
    coluna->addWidget(texto_, 1);
    coluna->addWidget(status_);

    // Connected after the menus, toolbars and panels exist, because these slots write to them
    // without checking for null.
    connect(texto_, &QTextEdit::cursorPositionChanged, this, &TEditorMainForm::sincronizar);
    connect(texto_, &QTextEdit::selectionChanged, this, &TEditorMainForm::sincronizar);
    connect(texto_, &QTextEdit::textChanged, this, &TEditorMainForm::mostrarAlteracao);
    // The connection belongs to this document object. abrirArquivo refills the same document
    // instead of replacing it; with a new document the steps would no longer be counted unless it
    // were connected again.
    connect(texto_->document(), &QTextDocument::undoCommandAdded, this, &TEditorMainForm::passoAcrescentado);
    connect(texto_, &QTextEdit::undoAvailable, this, &TEditorMainForm::mostrarAlteracao);
    connect(texto_, &QTextEdit::redoAvailable, this, &TEditorMainForm::mostrarAlteracao);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TEditorMainForm::mostrarColar);

    // Both file choosers are held in members and can be replaced. An empty path means that the
    // user cancelled, and the callers then leave the text as it is.
    escolherParaSalvar = [this](const QString& titulo, const QString& filtro, const QString& sufixo) {
        QFileDialog dialogo(this, titulo, QCoreApplication::applicationDirPath(), filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one, as "carta" becomes "carta.rtf";
        // gravarEm depends on the path to choose the format.
        dialogo.setDefaultSuffix(sufixo);
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    };
    escolherParaAbrir = [this](const QString& titulo, const QString& filtro) {
        return QFileDialog::getOpenFileName(this, titulo, QCoreApplication::applicationDirPath(), filtro);
    };

    // semTitulo marks a text with no file yet, which salvar recognises. The steps are cleared
    // next, so nothing done while building the window can be undone by the user.
    definirArquivo(semTitulo);
    esquecerPassos();
    sincronizar();
    mostrarAlteracao();
}

TEditorMainForm::~TEditorMainForm() = default;

// Looks for the exact legend first and for a beginning second. In this order "Salvar" finds its
// own item and not "Salvar Como...", while "Desfazer" still finds the item after a step's name was
// added to it. Returns null when nothing matches.
QAction* TEditorMainForm::acao(const QString& legenda) const {
    const QList<QAction*> acoes = findChildren<QAction*>();
    for (QAction* a : acoes)
        if (a->text() == legenda) return a;
    for (QAction* a : acoes) // "Desfazer " and "Refazer " carry the step's name
        if (a->text().startsWith(legenda + QLatin1Char(' '))) return a;
    return nullptr;
}

void TEditorMainForm::montarMenus() {
    auto* barra = new QMenuBar(this);
    layout()->setMenuBar(barra);
    // Creates an item and ties it to its command. The status tip reaches the status bar by way of
    // event(), and the returned action is kept where its state or text changes later.
    auto item = [this](QMenu* menu, const QString& legenda, const QKeySequence& atalho, const QString& dica,
                       auto&& comando) {
        QAction* a = menu->addAction(legenda);
        a->setShortcut(atalho);
        a->setStatusTip(dica);
        connect(a, &QAction::triggered, this, comando);
        return a;
    };
    QMenu* arquivos = barra->addMenu(QStringLiteral("   &Arquivos   "));
    item(arquivos, "Novo", QKeySequence("Ctrl+N"), "Create a new file", [this] { novo(); });
    item(arquivos, "Abrir...", QKeySequence("Ctrl+O"), "Open an existing file", [this] { abrir(); });
    item(arquivos, "Salvar", QKeySequence("Ctrl+S"), "Save current file", [this] { salvar(); });
    item(arquivos, "Salvar Como...", {}, "Save current file under a new name", [this] { salvarComo(); });
    salvarSelecionado_ = item(arquivos, "Salvar Selecionado", {}, {}, [this] { salvarSelecionado(); });
    item(arquivos, "Exportar para HTML...", {}, {}, [this] { exportarHtml(); });
    item(arquivos, "Imprimir", QKeySequence("Ctrl+P"), "Print current file", [this] {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora, this);
        if (dialogo.exec() != QDialog::Accepted) return;
        impressora.setDocName(FFileName_);
        texto_->print(&impressora);
    });
    arquivos->addSeparator();
    item(arquivos, "Sair", QKeySequence("Alt+X"), "Exit this application", [this] { reject(); });

    QMenu* editar = barra->addMenu(QStringLiteral("   &Editar   "));
    desfazer_ = item(editar, "Desfazer ", QKeySequence("Ctrl+Z"), "Undo the last action", [this] { desfazer(); });
    refazer_ = item(editar, "Refazer ", QKeySequence("Ctrl+Y"), "Redo the last action", [this] { refazer(); });
    editar->addSeparator();
    // The menu, the toolbar button and the context menu reach this without passing through
    // keyPressEvent, so the test for protected text and the naming of the step are done again
    // here. The same holds for `colar`.
    auto recortar = [this] {
        if (protegido(texto_->textCursor()) && !FProtectChanging) return;
        texto_->proximoPasso = PassoDeEdicao::Recorte;
        texto_->cut();
    };
    auto colar = [this] {
        if (protegido(texto_->textCursor()) && !FProtectChanging) return;
        texto_->proximoPasso = PassoDeEdicao::Colagem;
        texto_->paste();
    };
    recortar_ = item(editar, "Recortar", QKeySequence("Ctrl+X"), "Delete selected item", recortar);
    copiar_ = item(editar, "Copiar", QKeySequence("Ctrl+C"), "Copy selected item to clipboard", [this] { texto_->copy(); });
    colar_ = item(editar, "Colar", QKeySequence("Ctrl+V"), "Paste contents of clipboard", colar);
    item(editar, "Selecionar Tudo", QKeySequence("Ctrl+A"), "Selects the entire document", [this] { texto_->selectAll(); });
    editar->addSeparator();
    item(editar, "Procurar...", QKeySequence("Ctrl+F"), "Finds the specified text", [this] { procurar(); });
    item(editar, "Procurar Proximo", QKeySequence("F3"), {}, [this] { procurarProximo(); });
    item(editar, "Regravar", QKeySequence("Ctrl+H"), "Replaces specific text with different text", [this] { regravar(); });

    QMenu* inserir = barra->addMenu(QStringLiteral("   &Inserir   "));
    item(inserir, "Imagem...", {}, "Inserts picture", [this] { inserirImagem(); });

    QMenu* formatar = barra->addMenu(QStringLiteral("   F&ormatar   "));
    item(formatar, "&Fonte...", {}, {}, [this] {
        bool ok = false;
        const QFont escolhida = QFontDialog::getFont(&ok, atributosAtuais().font(), this);
        if (ok) {
            // The dialog returns a complete font, so the selection takes its family, size, weight
            // and other font properties together, unlike the toolbar, which changes one at a time.
            QTextCharFormat f;
            f.setFont(escolhida);
            mesclar(f);
        }
        texto_->setFocus();
    });
    item(formatar, "Paragrafo...", {}, {}, [this] { paragrafo(); });
    item(formatar, "Tabulação...", {}, {}, [this] { tabulacao(); });
    formatar->addSeparator();
    // The lambda captures the form and reads proteger_ when the item is chosen, after this
    // assignment is done. Capturing the pointer itself would take its value from before the item
    // existed.
    proteger_ = item(formatar, "Proteger", {}, {}, [this] { alternarSinal(propriedadeProtegido, proteger_); });
    desabilitar_ = item(formatar, "Desabilitar", {}, {}, [this] { alternarSinal(propriedadeDesabilitado, desabilitar_); });
    esconder_ = item(formatar, "Esconder", {}, {}, [this] { alternarSinal(propriedadeEscondido, esconder_); });
    for (QAction* a : {proteger_, desabilitar_, esconder_}) a->setCheckable(true);

    QMenu* ajuda = barra->addMenu(QStringLiteral("   &Help   "));
    item(ajuda, "Sôbre...", {}, "Show program information", [this] {
        messageService().information(QStringLiteral("Editor de Textos VKT"), QStringLiteral("Editor VKT"));
        texto_->setFocus();
    });

    // The menu is built again for each request, so its entries copy the enabled state of that
    // moment. They trigger the main menu's actions and thereby keep their checks on protected
    // text.
    texto_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(texto_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Cu&t"), QKeySequence("Ctrl+X"), recortar_, &QAction::trigger)->setEnabled(recortar_->isEnabled());
        menu.addAction(QStringLiteral("&Copy"), QKeySequence("Ctrl+C"), copiar_, &QAction::trigger)->setEnabled(copiar_->isEnabled());
        menu.addAction(QStringLiteral("&Paste"), QKeySequence("Ctrl+V"), colar_, &QAction::trigger)->setEnabled(colar_->isEnabled());
        menu.exec(texto_->mapToGlobal(pos));
    });
}

void TEditorMainForm::montarBarras() {
    auto* arquivo = new QToolBar(this);
    // A button is an action of its own that triggers the menu's. Its enabled state does not follow
    // the other's, so the two are switched together in sincronizar, mostrarAlteracao and
    // mostrarColar.
    auto botao = [this](QToolBar* barra, const QString& dica, QAction* alvo) {
        QAction* a = barra->addAction(dica);
        a->setToolTip(dica);
        a->setStatusTip(dica);
        connect(a, &QAction::triggered, alvo, &QAction::trigger);
        return a;
    };
    // These legends must equal the ones in montarMenus to the last dot. acao finds the items by
    // text, and a legend that matches none gives null instead of a target.
    botao(arquivo, "New", acao("Novo"));
    botao(arquivo, "Open", acao("Abrir..."));
    botao(arquivo, "Save", acao("Salvar"));
    botao(arquivo, "Print", acao("Imprimir"));
    botao(arquivo, "Find", acao("Procurar..."));
    recortarBotao_ = botao(arquivo, "Cut", recortar_);
    copiarBotao_ = botao(arquivo, "Copy", copiar_);
    colarBotao_ = botao(arquivo, "Paste", colar_);
    undoBotao_ = botao(arquivo, "Undo", desfazer_);
    redoBotao_ = botao(arquivo, "Redo", refazer_);

    auto* formato = new QToolBar(this);
    fonte_ = new QFontComboBox(formato);
    fonte_->setObjectName(QStringLiteral("fonte"));
    formato->addWidget(fonte_);
    // The box also emits this when sincronizar shows the caret's font; without the test, moving
    // the caret would rewrite the format of the text.
    connect(fonte_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        if (FUpdating) return;
        QTextCharFormat c;
        c.setFontFamilies({f.family()});
        mesclar(c);
    });
    tamanho_ = new QSpinBox(formato);
    tamanho_->setObjectName(QStringLiteral("tamanho"));
    // Zero is there for sincronizar to show when it finds no size; the handler below ignores it,
    // since a font's size in points must be above zero.
    tamanho_->setRange(0, 1638);
    formato->addWidget(tamanho_);
    connect(tamanho_, &QSpinBox::valueChanged, this, [this](int valor) {
        if (FUpdating || valor <= 0) return;
        QTextCharFormat c;
        c.setFontPointSize(valor);
        mesclar(c);
    });
    // The handler listens to toggled, which also fires when the program checks the button, so
    // FUpdating separates the user's click from sincronizar's refresh.
    auto alternar = [this, formato](const QString& nome, auto&& aplicar) {
        QAction* a = formato->addAction(nome);
        a->setCheckable(true);
        a->setToolTip(nome);
        connect(a, &QAction::toggled, this, [this, aplicar](bool baixo) {
            if (!FUpdating) aplicar(baixo);
        });
        return a;
    };
    negrito_ = alternar("Bold", [this](bool b) {
        QTextCharFormat c;
        c.setFontWeight(b ? QFont::Bold : QFont::Normal);
        mesclar(c);
    });
    italico_ = alternar("Italic", [this](bool b) {
        QTextCharFormat c;
        c.setFontItalic(b);
        mesclar(c);
    });
    sublinhado_ = alternar("Underline", [this](bool b) {
        QTextCharFormat c;
        c.setUnderlineStyle(b ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        // The number goes in beside Qt's style, or the underline menu would keep ticking the type
        // chosen earlier: 1 is the single line, 0 none.
        c.setProperty(propriedadeSublinhado, b ? 1 : 0);
        mesclar(c);
    });
    menuSublinhado_ = new QMenu(this);
    auto* grupoSublinhado = new QActionGroup(this);
    const QStringList tipos = tiposDeSublinhado();
    // The position i is at once the item's data, the argument of estiloDoSublinhado and the number
    // stored in the text; reordering the list would change the meaning of numbers already in the
    // document.
    for (int i = 0; i < tipos.size(); ++i) {
        QAction* a = menuSublinhado_->addAction(tipos[i]);
        a->setCheckable(true);
        a->setData(i);
        grupoSublinhado->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            if (FUpdating) return;
            QTextCharFormat c;
            c.setUnderlineStyle(estiloDoSublinhado(i));
            c.setProperty(propriedadeSublinhado, i);
            mesclar(c);
        });
    }
    // The tick is worked out from the text when the menu opens. Text without the stored number
    // counts as type 1 when underlined and as 0 otherwise.
    connect(menuSublinhado_, &QMenu::aboutToShow, this, [this] {
        const QTextCharFormat f = atributosAtuais();
        const int tipo = f.hasProperty(propriedadeSublinhado) ? f.intProperty(propriedadeSublinhado)
                                                              : (f.fontUnderline() ? 1 : 0);
        for (QAction* a : menuSublinhado_->actions()) a->setChecked(a->data().toInt() == tipo);
    });
    sublinhado_->setMenu(menuSublinhado_);

    // Builds one of two alike menus: `fundo` chooses the brush behind the text, otherwise the
    // brush of the letters is used. An invalid colour in the list is the entry for the default.
    auto menuDeCores = [this](bool fundo) {
        auto* menu = new QMenu(this);
        auto* grupo = new QActionGroup(menu);
        for (const CorDoMenu& c : coresDoMenu()) {
            QAction* a = menu->addAction(amostraDeCor(c.cor), c.nome);
            a->setCheckable(true);
            a->setData(c.cor);
            grupo->addAction(a);
            connect(a, &QAction::triggered, this, [this, a, fundo, cor = c.cor] {
                a->setChecked(true);
                QTextCharFormat f;
                if (fundo)
                    cor.isValid() ? f.setBackground(cor) : f.setBackground(QBrush());
                else
                    cor.isValid() ? f.setForeground(cor) : f.setForeground(QBrush());
                if (!cor.isValid()) {
                    // The default colour: the property goes, so the text follows the system's.
                    QTextCursor cursor = texto_->textCursor();
                    // Merging can add or overwrite a property but not remove one. So the current
                    // format is copied, the brush taken out of the copy and the whole put back,
                    // over the selection and for what is typed next.
                    QTextCharFormat atual = texto_->currentCharFormat();
                    atual.clearProperty(fundo ? QTextFormat::BackgroundBrush : QTextFormat::ForegroundBrush);
                    if (cursor.hasSelection()) cursor.setCharFormat(atual);
                    texto_->setCurrentCharFormat(atual);
                    return;
                }
                mesclar(f);
            });
        }
        // The entry is matched by its legend, so nomeDaCor must return the same names as
        // coresDoMenu. A format without the brush is looked up as an invalid colour.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, fundo] {
            const QTextCharFormat f = atributosAtuais();
            const int propriedade = fundo ? QTextFormat::BackgroundBrush : QTextFormat::ForegroundBrush;
            const QColor cor = f.hasProperty(propriedade) ? f.brushProperty(propriedade).color() : QColor();
            const QString nome = nomeDaCor(cor);
            for (QAction* a : menu->actions()) a->setChecked(a->text() == nome);
        });
        return menu;
    };
    menuCor_ = menuDeCores(false);
    menuFundo_ = menuDeCores(true);
    QAction* cor = formato->addAction(QStringLiteral("Color"));
    cor->setToolTip(QStringLiteral("Formats the selection with a color"));
    cor->setMenu(menuCor_);
    QAction* fundo = formato->addAction(QStringLiteral("Background"));
    fundo->setMenu(menuFundo_);
    // Underline does something when clicked, so its menu gets an arrow of its own; the two colour
    // buttons have no command and open their menu at once.
    for (QAction* a : {cor, fundo, sublinhado_})
        if (auto* b = qobject_cast<QToolButton*>(formato->widgetForAction(a)))
            b->setPopupMode(a == sublinhado_ ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);

    auto* grupoAlinhamento = new QActionGroup(this);
    // The index is the number stored as the paragraph's alignment: 0 left, 1 right, 2 centred, 3
    // justified. The loop visits 0, 2, 1, 3 so that Center appears between Left and Right without
    // changing those numbers.
    const QString nomes[4] = {"Align Left", "Align Right", "Center", "Justify"};
    for (int tag : {0, 2, 1, 3}) {
        QAction* a = formato->addAction(nomes[tag]);
        a->setCheckable(true);
        grupoAlinhamento->addAction(a);
        alinhamentos_[tag] = a;
        connect(a, &QAction::triggered, this, [this, tag] {
            if (!FUpdating) mudarParagrafo([tag](ParagraphAttributes& p) { p.alignment = tag; });
        });
    }
    marcadores_ = alternar("Bullets", [this](bool b) {
        QTextCursor cursor = texto_->textCursor();
        if (b) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList* lista = cursor.currentList()) {
            // Goes through the blocks from the start of the selection to its end; with no
            // selection that is the block of the caret alone.
            for (QTextBlock bloco = texto_->document()->findBlock(cursor.selectionStart());
                 bloco.isValid() && bloco.position() <= cursor.selectionEnd(); bloco = bloco.next())
                lista->remove(bloco);
            // A block taken out of a list keeps the list's indent as its own, so without this the
            // text would stay shifted to the right after the bullet is gone.
            QTextBlockFormat f = cursor.blockFormat();
            f.setIndent(0);
            cursor.setBlockFormat(f);
        }
    });
    marcadores_->setStatusTip(QStringLiteral("Enter bullet mode"));
    // Reads both buttons instead of receiving a value, because turning one off must give normal
    // text while turning one on replaces the other.
    auto aplicarPosicao = [this] {
        QTextCharFormat c;
        c.setVerticalAlignment(sobrescrito_->isChecked() ? QTextCharFormat::AlignSuperScript
                               : subscrito_->isChecked() ? QTextCharFormat::AlignSubScript
                                                         : QTextCharFormat::AlignNormal);
        mesclar(c);
    };
    sobrescrito_ = alternar("Superscript", [this, aplicarPosicao](bool b) {
        if (b) {
            // The two positions exclude each other. The blocked signal keeps the partner's handler
            // from running and applying a second format for the same click.
            const QSignalBlocker bloqueio(subscrito_);
            subscrito_->setChecked(false);
        }
        aplicarPosicao();
    });
    subscrito_ = alternar("Subscript", [this, aplicarPosicao](bool b) {
        if (b) {
            const QSignalBlocker bloqueio(sobrescrito_);
            sobrescrito_->setChecked(false);
        }
        aplicarPosicao();
    });
    static_cast<QVBoxLayout*>(layout())->addWidget(arquivo);
    static_cast<QVBoxLayout*>(layout())->addWidget(formato);
}

QString TEditorMainForm::textoDoPainel(int painel) const { return paineis_[painel]->text(); }

// FFileName_ keeps the full path for saving, while the titles show the name alone:
// "/textos/carta.rtf" appears as "carta.rtf". Both places of the window title are filled in one
// call, so a "%2" inside a file name is left as it stands.
void TEditorMainForm::definirArquivo(const QString& caminho) {
    FFileName_ = caminho;
    texto_->setDocumentTitle(QFileInfo(caminho).fileName());
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(caminho).fileName(), atual().titulosistema.trimmed()));
}

// The file is read into a document of its own before the present text is touched, so one that
// cannot be read leaves text, name and undo steps as they were. Callers ask about unsaved changes
// first; this method does not.
void TEditorMainForm::abrirArquivo(const QString& caminho) {
    std::unique_ptr<QTextDocument> lido;
    try {
        lido = lerDocumento(caminho);
    } catch (const RtfError& e) {
        mostrarFalha(QString::fromUtf8(e.what()));
        return;
    }
    // The form's flag serves the menu commands and the widget's property serves keyPressEvent;
    // both are lowered again once the text is in place.
    FProtectChanging = true;
    texto_->setProperty("protectChanging", true);
    QTextDocument* documento = texto_->document();
    documento->clear();
    // With undo switched off the insertion is not recorded; otherwise the user could undo the
    // loading and be left with an empty text.
    documento->setUndoRedoEnabled(false);
    QTextCursor cursor(documento);
    cursor.insertFragment(QTextDocumentFragment(lido.get()));
    // The pictures of the file go along with it.
    for (QTextBlock b = lido->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A picture in the text is a character whose format holds a name, and its image is a
            // resource of the document under that name. Each one is registered here under the same
            // name, so that the reference can be resolved.
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QUrl nome(f.toImageFormat().name());
                documento->addResource(QTextDocument::ImageResource, nome,
                                       lido->resource(QTextDocument::ImageResource, nome));
            }
        }
    // Recording starts again, and the document's stack and the form's list of names are emptied
    // together, which makes the loaded text the starting point.
    documento->setUndoRedoEnabled(true);
    esquecerPassos();
    FProtectChanging = false;
    texto_->setProperty("protectChanging", false);
    definirArquivo(caminho);
    texto_->moveCursor(QTextCursor::Start);
    texto_->setFocus();
    // Filling the document marks it as modified, so the mark is taken off last; without this,
    // closing a file just opened would ask to save it.
    documento->setModified(false);
    mostrarAlteracao();
    sincronizar();
}

// True means that the caller may discard the text: it was unchanged, was saved, or the user
// answered No. Cancel gives false, and so does a Yes whose saving failed or was cancelled in the
// dialog.
bool TEditorMainForm::perguntarSalvar() {
    if (!texto_->document()->isModified()) return true;
    const int resposta =
        messageService().buttonDialog(QStringLiteral("Salvar atualizações para %1?").arg(FFileName_),
                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, {});
    texto_->setFocus();
    if (resposta == QMessageBox::Yes) return salvar();
    return resposta == QMessageBox::No;
}

void TEditorMainForm::novo() {
    if (!perguntarSalvar()) return;
    definirArquivo(semTitulo);
    FProtectChanging = true;
    texto_->clear();
    FProtectChanging = false;
    esquecerPassos();
    texto_->document()->setModified(false);
    texto_->setReadOnly(false);
    // QTextEdit's clear() keeps the current character format when the caret is already at the
    // beginning, so the widget's font is set explicitly for the new text.
    QTextCharFormat padrao;
    padrao.setFont(texto_->font());
    texto_->setCurrentCharFormat(padrao);
    mostrarAlteracao();
    sincronizar();
}

void TEditorMainForm::abrir() {
    if (!perguntarSalvar()) return;
    const QString caminho = escolherParaAbrir(
        QStringLiteral("Abrir"),
        QStringLiteral("Rich Text Format (*.rtf);;Texto (*.txt);;Documentos HTML (*.html *.htm);;Todos (*)"));
    if (caminho.isEmpty()) return;
    abrirArquivo(caminho);
}

// The format follows from the path, and the content is complete before writing begins. Throws
// FileOutputError, which the callers catch and show.
void TEditorMainForm::gravarEm(const QString& caminho, const QTextDocument& documento) {
    writeFileAtomically(caminho, conteudoNoFormato(documento, formatoDoArquivo(caminho)));
}

// A text without a file goes through salvarComo. The result matters to perguntarSalvar: on false
// the window stays open, and the modified mark is cleared only after the file was written.
bool TEditorMainForm::salvar() {
    if (FFileName_ == semTitulo) return salvarComo();
    try {
        gravarEm(FFileName_, *texto_->document());
    } catch (const FileOutputError& e) {
        mostrarFalha(e.message());
        return false;
    }
    texto_->document()->setModified(false);
    mostrarAlteracao();
    return true;
}

bool TEditorMainForm::salvarComo() {
    const QString caminho = escolherParaSalvar(QStringLiteral("Salvar Como"),
                                               QStringLiteral("Rich Text Format (*.rtf);;Texto (*.txt)"),
                                               QStringLiteral("rtf"));
    texto_->setFocus();
    if (caminho.isEmpty()) return false;
    try {
        gravarEm(caminho, *texto_->document());
    } catch (const FileOutputError& e) {
        mostrarFalha(e.message());
        return false;
    }
    // The new name is taken after the file was written; when writing fails, the text keeps its
    // former name and its modified mark.
    definirArquivo(caminho);
    texto_->document()->setModified(false);
    mostrarAlteracao();
    return true;
}

// The selection is copied into a temporary document and written from there. The editor's file name
// and modified mark stay as they are, since the text as a whole was not saved.
void TEditorMainForm::salvarSelecionado() {
    const QString caminho = escolherParaSalvar(QStringLiteral("Salvar Selecionado"),
                                               QStringLiteral("Rich Text Format (*.rtf);;Texto (*.txt)"),
                                               QStringLiteral("rtf"));
    texto_->setFocus();
    if (caminho.isEmpty()) return;
    QTextDocument selecao;
    QTextCursor(&selecao).insertFragment(texto_->textCursor().selection());
    try {
        gravarEm(caminho, selecao);
    } catch (const FileOutputError& e) {
        mostrarFalha(e.message());
    }
    mostrarAlteracao();
}

// An export, not a save: the text keeps its file name and its modified mark, and closing still
// asks about changes.
void TEditorMainForm::exportarHtml() {
    const QString caminho = escolherParaSalvar(QStringLiteral("Onde guardar HTML exportados?"),
                                               QStringLiteral("Documentos HTML (*.HTML *.HTM)"), QStringLiteral("HTML"));
    if (caminho.isEmpty()) return;
    try {
        writeFileAtomically(caminho, texto_->document()->toHtml().toUtf8());
    } catch (const FileOutputError& e) {
        mostrarFalha(e.message());
    }
    mostrarAlteracao();
}

// Searches from the caret to the end without starting over at the top; a match becomes the
// selection. The words are remembered even when not found, so that procurarProximo can repeat
// them. `avisar` false leaves it to the caller to tell the user.
bool TEditorMainForm::procurarTexto(const QString& procurado, bool avisar) {
    ultimaBusca_ = procurado;
    if (procurado.isEmpty()) return false;
    if (texto_->find(procurado)) return true;
    if (avisar)
        messageService().buttonDialog(QStringLiteral("Texto \"%1\" não encontrado").arg(procurado),
                                      QMessageBox::Warning, QMessageBox::Ok, {});
    return false;
}

void TEditorMainForm::procurar() {
    // The selected text is offered as the words to find. A search from a selection continues after
    // it, so accepting the offer goes to the next occurrence.
    QString procurado = texto_->textCursor().selectedText();
    if (entradadetexto(QStringLiteral("Procurar"), QStringLiteral("Procurar:"), procurado))
        procurarTexto(procurado, true);
    texto_->setFocus();
}

void TEditorMainForm::procurarProximo() {
    if (ultimaBusca_.isEmpty() || !procurarTexto(ultimaBusca_, false)) QApplication::beep();
    texto_->setFocus();
}

// Replaces through the whole document, wherever the caret is. Leaving either question, or
// searching for nothing, changes nothing; an empty replacement is allowed and deletes the matches.
void TEditorMainForm::regravar() {
    QString procurado = texto_->textCursor().selectedText();
    QString novoTexto;
    if (!entradadetexto(QStringLiteral("Regravar"), QStringLiteral("Procurar:"), procurado) || procurado.isEmpty())
        return;
    if (!entradadetexto(QStringLiteral("Regravar"), QStringLiteral("Regravar com:"), novoTexto)) return;
    ultimaBusca_ = procurado;
    QTextCursor cursor(texto_->document());
    // The edit block joins the replacements into a single undo step.
    cursor.beginEditBlock();
    int trocas = 0;
    // After a replacement the cursor stands behind the new text and the search goes on from there,
    // so the new text is not searched again: "a" replaced by "aa" in "a a" gives "aa aa" and ends.
    // A protected match is passed over in the same way.
    for (QTextCursor achado = texto_->document()->find(procurado, cursor); !achado.isNull();
         achado = texto_->document()->find(procurado, achado)) {
        if (protegido(achado)) continue;
        achado.insertText(novoTexto);
        ++trocas;
    }
    cursor.endEditBlock();
    if (trocas == 0)
        messageService().buttonDialog(QStringLiteral("Texto \"%1\" não encontrado").arg(procurado),
                                      QMessageBox::Warning, QMessageBox::Ok, {});
    texto_->setFocus();
}

void TEditorMainForm::inserirImagem() {
    const QString caminho = escolherParaAbrir(
        QStringLiteral("Imagem"), QStringLiteral("%1;;%2;;%3;;%4")
                                      .arg("Bitmaps (*.bmp)", "Metafiles (*.wmf *.emf)", "Imagens JPEG (*.jpg *.jpeg)",
                                           "Imagens GIF (*.gif)"));
    if (caminho.isEmpty()) return;
    const QImage imagem = QImageReader(caminho).read();
    if (imagem.isNull()) {
        mostrarFalha(QStringLiteral("Não foi possível ler a imagem %1").arg(caminho));
        return;
    }
    // The name ties the image format to its resource, so it must differ from those in use. With
    // 120 characters in the text, "foto.bmp" becomes "imagem-120foto.bmp"; the picture itself adds
    // a character, so inserting it again at once gives 121.
    const QUrl nome(QStringLiteral("imagem-%1").arg(quintptr(texto_->document()->characterCount())) +
                    QFileInfo(caminho).fileName());
    texto_->document()->addResource(QTextDocument::ImageResource, nome, imagem);
    QTextImageFormat f;
    f.setName(nome.toString());
    f.setWidth(imagem.width());
    f.setHeight(imagem.height());
    texto_->textCursor().insertImage(f);
}

// A single file takes the place of the present text, after the question about saving. Several go
// in as pictures, and folders or files that cannot be read as images are passed over.
void TEditorMainForm::arquivosSoltos(const QStringList& caminhos) {
    if (caminhos.size() == 1) {
        activateWindow();
        if (!perguntarSalvar()) return;
        abrirArquivo(caminhos.front());
        return;
    }
    // Several files: the pictures among them go into the text, one after the other, and stay selected.
    QTextCursor cursor = texto_->textCursor();
    const int inicio = cursor.selectionStart();
    // Insertion begins behind the selection, so the selected text is kept rather than replaced.
    cursor.setPosition(cursor.selectionEnd());
    for (const QString& caminho : caminhos) {
        if (QFileInfo(caminho).isDir()) continue;
        const QImage imagem = QImageReader(caminho).read();
        if (imagem.isNull()) continue;
        // The position moves on by one with each picture, so two files of the same name from
        // different folders get different resource names.
        const QUrl nome(QStringLiteral("solta-%1-").arg(cursor.position()) + QFileInfo(caminho).fileName());
        texto_->document()->addResource(QTextDocument::ImageResource, nome, imagem);
        QTextImageFormat f;
        f.setName(nome.toString());
        cursor.insertImage(f);
    }
    const int fim = cursor.position();
    // The final selection runs from where the old one began to the last picture, so text that was
    // selected before stays selected with them.
    cursor.setPosition(inicio);
    cursor.setPosition(fim, QTextCursor::KeepAnchor);
    texto_->setTextCursor(cursor);
}

QTextCharFormat TEditorMainForm::atributosAtuais() const { return texto_->currentCharFormat(); }

// Changes the properties set in `formato` and leaves the others, in the selection or, without one,
// in what is typed next. The step's kind is reset so that formatting is not listed under the last
// thing typed.
void TEditorMainForm::mesclar(const QTextCharFormat& formato) {
    texto_->proximoPasso = PassoDeEdicao::Desconhecido;
    texto_->mergeCurrentCharFormat(formato);
}

// The new value is the opposite of what the text has at the caret, not of the menu's tick.
// Choosing a checkable item flips its tick by itself, so the last line sets it to what was written
// to the text.
void TEditorMainForm::alternarSinal(int propriedade, QAction* item) {
    if (FUpdating) return;
    const bool novoValor = !atributosAtuais().boolProperty(propriedade);
    QTextCharFormat f;
    f.setProperty(propriedade, novoValor);
    if (propriedade == propriedadeProtegido) FProtectChanging = true;
    mesclar(f);
    FProtectChanging = false;
    item->setChecked(novoValor);
}

// Applies `mudanca` to each paragraph the selection touches, including the one where it ends, as
// one undo step. Every paragraph starts from its own attributes, so a change of one field leaves
// the differences in the others.
void TEditorMainForm::mudarParagrafo(const std::function<void(ParagraphAttributes&)>& mudanca) {
    QTextCursor cursor = texto_->textCursor();
    texto_->proximoPasso = PassoDeEdicao::Desconhecido;
    cursor.beginEditBlock();
    QTextDocument* d = texto_->document();
    const QTextBlock ultimo = d->findBlock(cursor.selectionEnd());
    for (QTextBlock b = d->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
        QTextCursor noBloco(b);
        QTextBlockFormat f = b.blockFormat();
        ParagraphAttributes p = atributosDoParagrafo(f);
        mudanca(p);
        // `f` began as the block's own format, so properties that aplicarAtributos does not write
        // survive setBlockFormat.
        aplicarAtributos(f, p);
        noBloco.setBlockFormat(f);
        if (b == ultimo) break;
    }
    cursor.endEditBlock();
    // Changing a block's format need not move the caret, so the ruler and buttons are refreshed
    // here instead of waiting for a signal.
    sincronizar();
}

void TEditorMainForm::paragrafo() {
    ParagraphAttributes p = atributosDoParagrafo(texto_->textCursor().blockFormat());
    if (editarParagrafo(p, this)) {
        // The dialog starts from the caret's paragraph and its answer goes to the whole selection.
        // Tab stops are put back per paragraph, because they belong to tabulacao.
        mudarParagrafo([&p](ParagraphAttributes& q) {
            const QList<TTabObj> tabs = q.tabs;
            q = p;
            q.tabs = tabs;
        });
    }
    texto_->setFocus();
}

void TEditorMainForm::tabulacao() {
    ParagraphAttributes p = atributosDoParagrafo(texto_->textCursor().blockFormat());
    if (editarTabulacoes(p, this)) mudarParagrafo([&p](ParagraphAttributes& q) { q.tabs = p.tabs; });
    texto_->setFocus();
}

// The ruler and the viewport do not have to begin at the same x, so the conversion goes through
// screen coordinates. If the viewport began 2 pixels further right, 6 in the text would be 8 on
// the ruler, and xNoTexto(8) would give 6 again.
int TEditorMainForm::xNaRegua(int x) const {
    return regua_->mapFromGlobal(texto_->viewport()->mapToGlobal(QPoint(x, 0))).x();
}
int TEditorMainForm::xNoTexto(int x) const {
    return texto_->viewport()->mapFromGlobal(regua_->mapToGlobal(QPoint(x, 0))).x();
}

// Works out the indents of the caret's paragraph between the two text margins, in viewport pixels:
// a viewport 900 wide gives the limits 6 and 894. Half a marker is subtracted because
// colocarMarcador wants the left edge.
void TEditorMainForm::posicionarRegua() {
    const ParagraphAttributes p = atributosDoParagrafo(texto_->textCursor().blockFormat());
    const PosicoesDaRegua pos = posicoesDaRegua(p, margemDoTexto, texto_->viewport()->width() - margemDoTexto);
    const int meio = ReguaDoEditor::larguraMarcador / 2;
    regua_->colocarMarcador(ReguaDoEditor::PrimeiraLinha, xNaRegua(pos.primeiraLinha) - meio);
    regua_->colocarMarcador(ReguaDoEditor::Esquerda, xNaRegua(pos.esquerda) - meio);
    regua_->colocarMarcador(ReguaDoEditor::Direita, xNaRegua(pos.direita) - meio);
}

void TEditorMainForm::mostrarGuia(int centro) {
    guia_->setGeometry(xNoTexto(centro), 0, 1, texto_->viewport()->height());
    guia_->show();
}

void TEditorMainForm::marcadorSolto(ReguaDoEditor::Marcador m, int centro) {
    guia_->hide();
    const int x = xNoTexto(centro);
    const int esquerda = margemDoTexto, direita = texto_->viewport()->width() - margemDoTexto;
    // Half a marker, set by the press that began this drag, so it is valid by the time a marker is
    // released.
    const int meio = regua_->FDragOfs;
    mudarParagrafo([&](ParagraphAttributes& p) {
        if (m == ReguaDoEditor::Direita) {
            // The right indent is measured inwards from the right margin; a marker dropped beyond
            // that margin gives 0.
            p.rightIndent = std::max(0, pixelsEmRecuo(direita - x));
            return;
        }
        // The first line's case goes on to the lines below, because the left indent is stored
        // relative to the first and must be worked out again for the left marker to stay put.
        if (m == ReguaDoEditor::PrimeiraLinha) p.firstIndent = std::max(0, pixelsEmRecuo(x - esquerda));
        const int xEsquerda = xNoTexto(regua_->esquerdaDoMarcador(ReguaDoEditor::Esquerda) + meio);
        // With the left marker at an indent of 30 and the first line moved from 20 to 50, the left
        // indent goes from 10 to 30 - 50 = -20. The lower limit keeps the sum of both from going
        // below zero.
        p.leftIndent = std::max(-p.firstIndent, pixelsEmRecuo(xEsquerda - esquerda) - p.firstIndent);
    });
}

// Copies the format at the caret to the ruler, buttons, boxes and panels. Setting these controls
// emits the same signals as a user's click, and FUpdating makes their handlers ignore them.
void TEditorMainForm::sincronizar() {
    FUpdating = true;
    // The destructor lowers the flag however the function is left; if it stayed up, the toolbar
    // would stop acting on the text.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{FUpdating};
    posicionarRegua();
    const QTextCharFormat f = atributosAtuais();
    const QTextCursor cursor = texto_->textCursor();
    negrito_->setChecked(f.fontWeight() >= QFont::Bold);
    italico_->setChecked(f.fontItalic());
    sublinhado_->setChecked(f.fontUnderline());
    marcadores_->setChecked(cursor.currentList() != nullptr);
    sobrescrito_->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    subscrito_->setChecked(f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    const QFont fonteDoTexto = texto_->font();
    // The size comes from the text, else from the widget's font in points, else from its pixels:
    // 11 pixels times 0.75 is 8.25, shown as 8.
    const double pontos = f.fontPointSize() > 0         ? f.fontPointSize()
                          : fonteDoTexto.pointSizeF() > 0 ? fonteDoTexto.pointSizeF()
                                                          : fonteDoTexto.pixelSize() * 0.75;
    tamanho_->setValue(pontos > 0 ? int(pontos) : 0);
    const QStringList familias = f.fontFamilies().toStringList();
    fonte_->setCurrentFont(QFont(familias.isEmpty() ? texto_->font().family() : familias.front()));
    proteger_->setChecked(f.boolProperty(propriedadeProtegido));
    desabilitar_->setChecked(f.boolProperty(propriedadeDesabilitado));
    esconder_->setChecked(f.boolProperty(propriedadeEscondido));
    // The number is used as an index and must be 0 to 3. Checking one button releases the others,
    // as they share an exclusive group.
    alinhamentos_[atributosDoParagrafo(cursor.blockFormat()).alignment]->setChecked(true);

    // Qt counts both from 0 and the panel from 1. The first number is the paragraph, so a
    // paragraph wrapped over several lines keeps the same one.
    paineis_[0]->setText(textoDaPosicao(cursor.blockNumber() + 1, cursor.positionInBlock() + 1));
    const bool selecionado = cursor.hasSelection();
    for (QAction* a : {copiar_, copiarBotao_, recortar_, recortarBotao_, salvarSelecionado_}) a->setEnabled(selecionado);
}

// The document counts its undo commands, not the user's steps (and this Qt miscounts the redo side), so
// the steps are counted here: one for each new undo level, named by what the user was doing.
void TEditorMainForm::passoAcrescentado() {
    while (nomesDosPassos_.size() > passosFeitos_) nomesDosPassos_.removeLast();
    // Names of undone steps were dropped above, as a new edit makes them impossible to redo. With
    // four names and two undone, the third and fourth go, the new one becomes the third and
    // passosFeitos_ is 3.
    nomesDosPassos_.append(nomeDoPasso(texto_->proximoPasso));
    passosFeitos_ = int(nomesDosPassos_.size());
    mostrarAlteracao();
}

// The counter moves back but the name stays in the list, where refazer can still show it. Nothing
// is counted when the document has nothing to undo.
void TEditorMainForm::desfazer() {
    if (texto_->document()->isUndoAvailable()) {
        texto_->undo();
        passosFeitos_ = std::max(0, passosFeitos_ - 1);
    }
    mostrarAlteracao();
    sincronizar();
}

void TEditorMainForm::refazer() {
    if (texto_->document()->isRedoAvailable()) {
        texto_->redo();
        passosFeitos_ = std::min(int(nomesDosPassos_.size()), passosFeitos_ + 1);
    }
    mostrarAlteracao();
    sincronizar();
}

// The document's stack and the list of names must be emptied together, or the names would belong
// to other steps.
void TEditorMainForm::esquecerPassos() {
    texto_->document()->clearUndoRedoStacks();
    nomesDosPassos_.clear();
    passosFeitos_ = 0;
}

void TEditorMainForm::mostrarAlteracao() {
    QTextDocument* d = texto_->document();
    paineis_[1]->setText(d->isModified() ? QStringLiteral("Modificado") : QString());
    const bool desfazer = d->isUndoAvailable(), refazer = d->isRedoAvailable();
    desfazer_->setEnabled(desfazer);
    undoBotao_->setEnabled(desfazer);
    refazer_->setEnabled(refazer);
    redoBotao_->setEnabled(refazer);
    // passosFeitos_ - 1 is the last step done and passosFeitos_ the first one undone: with names
    // A, B, C and a count of 2, the items show B and C. value() gives an empty name outside the
    // list. The space after the legend is what acao looks for.
    desfazer_->setText(QStringLiteral("Desfazer ") + (desfazer ? nomesDosPassos_.value(passosFeitos_ - 1) : QString()));
    refazer_->setText(QStringLiteral("Refazer ") + (refazer ? nomesDosPassos_.value(passosFeitos_) : QString()));
}

// Called when the clipboard changes and at the first showing, so the item is right before anything
// is copied.
void TEditorMainForm::mostrarColar() {
    const bool pode = texto_->canPaste();
    colar_->setEnabled(pode);
    colarBotao_->setEnabled(pode);
}

void TEditorMainForm::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    // What follows belongs to the first showing. A later show event would otherwise load the file
    // again over the text being edited.
    if (mostrado_) return;
    mostrado_ = true;
    sincronizar();
    // Showing the toolbar's font and size of the empty document is no change of it: a new editor closes
    // without asking to save.
    texto_->document()->setModified(false);
    mostrarAlteracao();
    mostrarColar();
    texto_->setFocus();
    const QStringList argumentos = QCoreApplication::arguments();
    // A document named in the current values comes before one on the command line. Argument 0 is
    // the program itself, and argument 1 counts only when it is an existing file.
    if (!atual().documentoeditor.isEmpty())
        abrirArquivo(atual().documentoeditor);
    else if (argumentos.size() > 1 && QFileInfo(argumentos[1]).isFile())
        abrirArquivo(argumentos[1]);
}

void TEditorMainForm::resizeEvent(QResizeEvent* event) {
    ModalForm::resizeEvent(event);
    // The ruler's right marker depends on the viewport's width, so it is placed again. The test
    // covers an event that arrives before the text exists.
    if (texto_) sincronizar();
}

bool TEditorMainForm::event(QEvent* event) {
    // Tips of the menu items and buttons arrive here as events and are shown over the panels; the
    // empty tip sent on leaving an item brings the panels back. Returning true keeps the tip from
    // going on to the parent window.
    if (event->type() == QEvent::StatusTip && status_) {
        const QString dica = static_cast<QStatusTipEvent*>(event)->tip();
        dica.isEmpty() ? status_->clearMessage() : status_->showMessage(dica);
        return true;
    }
    // Returning to the window puts the caret back in the text, whichever control had the focus
    // before.
    if (event->type() == QEvent::WindowActivate && texto_) texto_->setFocus();
    return ModalForm::event(event);
}

// Esc and Sair call reject(), which ends here, so the question about unsaved text is asked in one
// place for both.
void TEditorMainForm::done(int result) {
    if (!perguntarSalvar()) return; // a cancelled question or save keeps the window
    ModalForm::done(result);
}

void abrireditordetextos() { abrirmodulo(EditorMainForm, fprincip); }

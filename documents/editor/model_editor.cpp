/*
 * Two rich-text windows share one base that ties a QTextEdit to a toolbar, menus and a ruler.
 * Commands change the character or paragraph format, and sincronizar carries the format at the
 * caret back to the controls, with FUpdating raised so that this does not count as a new command.
 * carregar fills the document from a file and marks it unmodified. Closing runs through done(),
 * where the derived class's gravarAoFechar decides whether gravar writes the file. Constructors
 * may throw; the two openers at the end catch that and show the message.
 */
#include "documents/editor/model_editor.h"

#include "documents/editor/editor_main_form.h"
#include "frame/app/main_window.h"
#include "frame/app/module_access.h"
#include "frame/core/file_output.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/routines/document_models.h"
#include "frame/services/messages.h"
#include "frame/text/rtf_document.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>

Tfeditor* feditor = nullptr;
Tfeditor2* feditor2 = nullptr;

namespace {
constexpr int calha = 6; // the text's gutter, in pixels

void mostrarFalha(const QString& mensagem) {
    messageService().buttonDialog(mensagem, QMessageBox::Critical, QMessageBox::Ok, {});
}
} // namespace

// leftIndent counts from the first-line indent, not from the margin, so the left marker stands at
// the sum of both: with firstIndent 30 and leftIndent -30 it is back at the place of a zero
// indent. esquerdaSolta undoes the same sum.
MarcadoresDoModelo marcadoresDoModelo(const ParagraphAttributes& p, int largura) {
    return {recuoEmPixels(p.firstIndent) + 2, recuoEmPixels(p.leftIndent + p.firstIndent) + 2,
            largura - recuoEmPixels(p.rightIndent + calha) - calha};
}
// The marker's left edge plus half its width gives the point it marks, and the gutter is taken off
// before converting: left 20 and half 4 convert 18 pixels.
int primeiraLinhaSolta(int esquerda, int metade) { return pixelsEmRecuo(esquerda + metade - calha); }
int esquerdaSolta(int esquerda, int metade, int primeiraLinha) {
    return pixelsEmRecuo(esquerda + metade - calha) - primeiraLinha;
}
// Measured from the right end of the ruler: width 600, half 4 and left 500 convert 102 pixels, and
// 12 is taken off the converted value. The result can be negative; marcadorSolto limits it to 0.
int direitaSolta(int esquerda, int metade, int largura) { return pixelsEmRecuo(largura + metade - esquerda - 2) - 12; }

// The numbers have gaps: 10, 11 and 13 to 15 fall to the default and give an empty caption, which
// editarmodelo takes as a kind that has no editor.
QString legendadomodelo(int tipo) {
    switch (tipo) {
    case 0: return QStringLiteral("CONTRATO DE EXPERIÊNCIA (CLT)");
    case 1: return QStringLiteral("CONTRATO DE TRABALHO TEMPORÁRIO");
    case 2: return QStringLiteral("DECLARAÇÃO DE DEPENDENTES");
    case 3: return QStringLiteral("TERMO DE RESPONSABILIDADE (SALÁRIO FAMILIA)");
    case 4: return QStringLiteral("RECIBO DE ENTREGA DA CTPS");
    case 5: return QStringLiteral("CARTA DE AVISO PRÉVIO INDENIZADO");
    case 6: return QStringLiteral("CARTA DE AVISO PRÉVIO TRABALHADO");
    case 7: return QStringLiteral("PRORROGAÇÃO DE CONTRATO DE EXPERIÊNCIA");
    case 8: return QStringLiteral("CONCESSÃO DE VALE TRANSPORTE");
    case 9: return QStringLiteral("NÃO BENEFICIÁRIO DE VALE TRANSPORTE");
    case 12: return QStringLiteral("ACORDO PARA COMPENSAÇÃO DE HORAS DE TRABALHO");
    case 16: return QStringLiteral("CARTA PEDIDO DE DEMISSÃO (NÃO RECOMENDADO)");
    default: return QString();
    }
}

QString sqlrestaurarmodelo(int tipo) {
    // The column is one of the table's own names, never a text from outside.
    const QString coluna = colunadomodelo(tipo);
    // A column name cannot be a bound parameter, so it is joined into the text, while the
    // establishment stays as :emp for the caller to bind. The alias p makes the inner column that
    // of row 0 and not of the row being updated.
    return "update cto set " + coluna + "=(select p." + coluna + " from cto p where p.ctremp=0) where ctremp=:emp";
}

// ---- the shared editor -------------------------------------------------------------------------------

EditorDeModelo::EditorDeModelo(const QString& objectName, QWidget* parent)
    : ModalForm(objectName, QStringLiteral("  EDITOR VKT"), parent, Keys::Own) {
    // QDialog's reject() ends in done(), so leaving with Esc also goes through gravarAoFechar and
    // does not discard the changes.
    setEsc([this] { reject(); });
    resize(800, 600);
    texto_ = new QTextEdit(this);
    texto_->setObjectName(QStringLiteral("texto"));
    texto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The document margin is the same constant that the ruler formulas use; changing one without
    // the other would shift the markers away from the text they describe.
    texto_->document()->setDocumentMargin(calha);
    QPalette paleta = texto_->palette();
    paleta.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::ToolTipBase));
    texto_->setPalette(paleta);
    texto_->installEventFilter(this);
    regua_ = new ReguaDoEditor(this);
    // The ruler reports the centre of the marker and marcadorSolto wants its left edge: centre 24
    // with FDragOfs 4 gives 20.
    regua_->aoSoltar = [this](ReguaDoEditor::Marcador m, int centro) { marcadorSolto(m, centro - regua_->FDragOfs); };

    auto* barra = new QToolBar(this);
    auto botao = [this, barra](const QString& nome, auto&& comando) {
        QAction* a = barra->addAction(nome);
        a->setToolTip(nome);
        connect(a, &QAction::triggered, this, comando);
        return a;
    };
    botao("Recortar", [this] { texto_->cut(); });
    botao("Copiar", [this] { texto_->copy(); });
    botao("Colar", [this] { texto_->paste(); });
    // No command is connected here. Tfeditor connects its restaurar to this action, and Tfeditor2
    // disables it.
    restaurar_ = barra->addAction(QStringLiteral("Modelo Original VKT"));
    fonte_ = new QFontComboBox(barra);
    fonte_->setToolTip(QStringLiteral("Seleciona Fonte"));
    fonte_->setMaxVisibleItems(10);
    barra->addWidget(fonte_);
    connect(fonte_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        // sincronizar changes this box too, and that emits the same signal. Without the test,
        // moving the caret would write a font into the text.
        if (FUpdating) return;
        QTextCharFormat c;
        c.setFontFamilies({f.family()});
        mesclar(c);
    });
    tamanho_ = new QSpinBox(barra);
    tamanho_->setToolTip(QStringLiteral("Seleciona tamanho da fonte"));
    tamanho_->setRange(1, 1638);
    barra->addWidget(tamanho_);
    connect(tamanho_, &QSpinBox::valueChanged, this, [this](int v) {
        if (FUpdating) return;
        QTextCharFormat c;
        c.setFontPointSize(v);
        mesclar(c);
    });
    // toggled also fires when setChecked is called from code, so each of these buttons needs the
    // FUpdating test before its command runs.
    auto alternar = [this, barra](const QString& nome, auto&& aplicar) {
        QAction* a = barra->addAction(nome);
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this, aplicar](bool b) {
            if (!FUpdating) aplicar(b);
        });
        return a;
    };
    negrito_ = alternar("Negrito", [this](bool b) {
        QTextCharFormat c;
        c.setFontWeight(b ? QFont::Bold : QFont::Normal);
        mesclar(c);
    });
    italico_ = alternar("Italico", [this](bool b) {
        QTextCharFormat c;
        c.setFontItalic(b);
        mesclar(c);
    });
    sublinhado_ = alternar("Sublinhado", [this](bool b) {
        QTextCharFormat c;
        c.setFontUnderline(b);
        mesclar(c);
    });
    auto* grupo = new QActionGroup(this);
    const QString nomes[4] = {"Alinhamento a Esquerda", "Alinhamento a Direita", "Centralizado", "Justificar"};
    // The tag is the paragraph's alignment number and the index in alinhamentos_; the loop sets
    // just the order on the toolbar, which is left, centre, right, justify.
    for (int tag : {0, 2, 1, 3}) {
        QAction* a = barra->addAction(nomes[tag]);
        a->setCheckable(true);
        grupo->addAction(a);
        alinhamentos_[tag] = a;
        connect(a, &QAction::triggered, this, [this, tag] {
            if (!FUpdating) alinhar(tag);
        });
    }
    // Justify cannot be chosen here, but a disabled action can still be checked from code, so a
    // paragraph that is already justified shows its state.
    alinhamentos_[3]->setEnabled(false);
    marcador_ = alternar("Marcador", [this](bool b) {
        QTextCursor cursor = texto_->textCursor();
        if (b) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList* lista = cursor.currentList()) {
            lista->remove(cursor.block());
            // QTextList::remove leaves the list's indent on the paragraph, so it is put back to 0
            // after the removal. The block format has to be read after remove for the same reason.
            QTextBlockFormat f = cursor.blockFormat();
            f.setIndent(0);
            cursor.setBlockFormat(f);
        }
    });
    posicao_ = new QLabel(QStringLiteral("LINHA/COLUNA"), barra);
    barra->addWidget(posicao_);

    auto* menus = new QMenuBar(this);
    QMenu* editar = menus->addMenu(QStringLiteral("     &Editar     "));
    editar->addAction(QStringLiteral("&Recortar"), QKeySequence("Ctrl+X"), texto_, &QTextEdit::cut);
    editar->addAction(QStringLiteral("&Copiar"), QKeySequence("Ctrl+C"), texto_, &QTextEdit::copy);
    editar->addAction(QStringLiteral("Co&lar"), QKeySequence("Ctrl+V"), texto_, &QTextEdit::paste);
    editar->addAction(QStringLiteral("&Fonte"), this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, texto_->currentCharFormat().font(), this);
        if (ok) {
            QTextCharFormat c;
            // setFont fills in the whole font, so the dialog's family, size, weight and style all
            // go to the text, unlike the toolbar commands, which set one property each.
            c.setFont(f);
            mesclar(c);
        }
        texto_->setFocus();
    });
    editar->addAction(QStringLiteral("&Localizar"), QKeySequence("Ctrl+F"), this, [this] { localizar(); });
    QMenu* estilo = menus->addMenu(QStringLiteral("     Estilo     "));
    // The style entries trigger the toolbar actions instead of changing the text themselves, so
    // the button's check mark and the text change together. Ctrl+S underlines here; it does not
    // save.
    estilo->addAction(QStringLiteral("Negrito"), QKeySequence("Ctrl+N"), negrito_, &QAction::trigger);
    estilo->addAction(QStringLiteral("Itálico"), QKeySequence("Ctrl+I"), italico_, &QAction::trigger);
    estilo->addAction(QStringLiteral("Sublinhado"), QKeySequence("Ctrl+S"), sublinhado_, &QAction::trigger);
    QMenu* alinhamento = menus->addMenu(QStringLiteral("     Alinhamento     "));
    alinhamento->addAction(QStringLiteral("Esquerda"), QKeySequence("Ctrl+E"), this, [this] { alinhar(0); });
    alinhamento->addAction(QStringLiteral("Direita"), QKeySequence("Ctrl+D"), this, [this] { alinhar(1); });
    alinhamento->addAction(QStringLiteral("Centralizado"), QKeySequence("Ctrl+M"), this, [this] { alinhar(2); });

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->setMenuBar(menus);
    coluna->addWidget(barra);
    auto* linhaDaRegua = new QHBoxLayout;
    linhaDaRegua->addWidget(regua_);
    linhaDaRegua->addSpacing(15); // the ruler is 15 pixels narrower than the text
    coluna->addLayout(linhaDaRegua);
    coluna->addWidget(texto_, 1);

    // Both signals are needed for the controls to follow the text, since a selection can change
    // without the caret moving. They are connected after the toolbar and the ruler exist, because
    // sincronizar uses them without testing for null.
    connect(texto_, &QTextEdit::cursorPositionChanged, this, &EditorDeModelo::sincronizar);
    connect(texto_, &QTextEdit::selectionChanged, this, &EditorDeModelo::sincronizar);
    QTextCharFormat inicial;
    inicial.setFont(QGuiApplication::font());
    texto_->setCurrentCharFormat(inicial);
    sincronizar();
}

// The caption must match exactly, with its ampersand: "&Recortar" is the menu entry and "Recortar"
// the button. "Negrito" is in both places, and the first one findChildren lists is returned.
QAction* EditorDeModelo::acao(const QString& legenda) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == legenda) return a;
    return nullptr;
}

QString EditorDeModelo::textoDaPosicao() const { return posicao_->text(); }

void EditorDeModelo::carregar(const QString& caminho) {
    // The file is read before the document is cleared, so a failed read throws with the present
    // text still in place.
    std::unique_ptr<QTextDocument> lido = lerDocumento(caminho);
    QTextDocument* d = texto_->document();
    d->clear();
    QTextCursor(d).insertFragment(QTextDocumentFragment(lido.get()));
    // An image format holds just a name; the picture itself is a resource of its document. Each
    // picture is therefore registered in the editor's document under the same name, while the
    // document it was read into still exists.
    for (QTextBlock b = lido->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QUrl nome(it.fragment().charFormat().toImageFormat().name());
                d->addResource(QTextDocument::ImageResource, nome, lido->resource(QTextDocument::ImageResource, nome));
            }
    // Without this, Undo could step back past the load to the text that was there before.
    d->clearUndoRedoStacks();
    texto_->moveCursor(QTextCursor::End);
    texto_->setFocus();
    // Comes after the insertion, which marks the document as modified; otherwise closing an
    // untouched text would write the file.
    d->setModified(false);
}

// The modified mark is cleared only once the file is written. After a failure it stays set, so the
// next attempt to close tries to save again. Errors other than FileOutputError pass on to the
// caller.
bool EditorDeModelo::gravar(const QString& caminho) {
    try {
        writeFileAtomically(caminho, writeRtf(*texto_->document()));
    } catch (const FileOutputError& e) {
        mostrarFalha(e.message());
        return false;
    }
    texto_->document()->setModified(false);
    return true;
}

// Accepting and rejecting both arrive here, so neither skips the save. When gravarAoFechar returns
// false the base is not called and the window stays open with its text.
void EditorDeModelo::done(int result) {
    if (!gravarAoFechar()) return;
    ModalForm::done(result);
}

bool EditorDeModelo::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the text box does, and returning true keeps F3 from going any
    // further.
    if (watched == texto_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        procurarDoInicio();
        return true;
    }
    return ModalForm::eventFilter(watched, event);
}

// The caret goes to position 0 before the question, so it stays there even if the question is
// cancelled. The answer is taken into a copy, which keeps the last searched text when nothing new
// is confirmed.
void EditorDeModelo::procurarDoInicio() {
    QTextCursor inicio = texto_->textCursor();
    inicio.setPosition(0);
    texto_->setTextCursor(inicio);
    QString procurado = procurado_;
    if (!entradadetexto(QStringLiteral("Localizar"), QStringLiteral("Localizar:"), procurado)) return;
    procurado_ = procurado;
    localizar();
}

void EditorDeModelo::localizar() {
    if (procurado_.isEmpty()) return;
    const QTextCursor atual = texto_->textCursor();
    // Starting at the end of the selection makes a repeated search move on: with a match selected
    // at 4 to 6, the next search begins at 6. It does not wrap to the start, and without flags
    // find ignores case.
    const QTextCursor achado = texto_->document()->find(procurado_, atual.selectionEnd());
    if (achado.isNull()) return;
    texto_->setTextCursor(achado);
    texto_->setFocus();
}

// Merging touches just the properties set in formato, so making text bold keeps its family and
// size. With no selection it applies to what is typed next.
void EditorDeModelo::mesclar(const QTextCharFormat& formato) { texto_->mergeCurrentCharFormat(formato); }

void EditorDeModelo::alinhar(int alinhamento) {
    QTextCursor cursor = texto_->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    ParagraphAttributes p = atributosDoParagrafo(f);
    p.alignment = alinhamento;
    aplicarAtributos(f, p);
    cursor.mergeBlockFormat(f);
    // Changing the format does not move the caret, so the cursor signals do not bring the controls
    // up to date; it has to be done here.
    sincronizar();
}

// esquerda is the marker's left edge on the ruler. The indents are read from the caret's
// paragraph, changed and written back, and the last sincronizar places the markers again from the
// stored values.
void EditorDeModelo::marcadorSolto(int marcador, int esquerda) {
    const int metade = regua_->FDragOfs;
    QTextCursor cursor = texto_->textCursor();
    QTextBlockFormat f = cursor.blockFormat();
    ParagraphAttributes p = atributosDoParagrafo(f);
    if (marcador == ReguaDoEditor::Direita) {
        p.rightIndent = std::max(0, direitaSolta(esquerda, metade, regua_->width()));
    } else {
        if (marcador == ReguaDoEditor::PrimeiraLinha)
            p.firstIndent = std::max(0, primeiraLinhaSolta(std::max(esquerda, 2), metade));
        // This runs for both left-hand markers. When the first-line marker was the one dropped,
        // the left marker keeps its place on the ruler, and leftIndent has to be worked out again
        // because it is relative to the new firstIndent.
        const int esquerdaDoMarcador = std::max(regua_->esquerdaDoMarcador(ReguaDoEditor::Esquerda), 2);
        // The lower limit keeps leftIndent + firstIndent from going below zero: with firstIndent
        // 30, leftIndent may go down to -30 and no further.
        p.leftIndent = std::max(-p.firstIndent, esquerdaSolta(esquerdaDoMarcador, metade, p.firstIndent));
    }
    aplicarAtributos(f, p);
    cursor.setBlockFormat(f);
    sincronizar();
}

void EditorDeModelo::sincronizar() {
    FUpdating = true;
    // The destructor lowers the flag on every way out, an exception included. If it stayed raised,
    // the toolbar would stop changing the text.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{FUpdating};
    const QTextCursor cursor = texto_->textCursor();
    const ParagraphAttributes p = atributosDoParagrafo(cursor.blockFormat());
    const MarcadoresDoModelo m = marcadoresDoModelo(p, regua_->width());
    regua_->colocarMarcador(ReguaDoEditor::PrimeiraLinha, m.primeiraLinha);
    regua_->colocarMarcador(ReguaDoEditor::Esquerda, m.esquerda);
    regua_->colocarMarcador(ReguaDoEditor::Direita, m.direita);
    const QTextCharFormat f = texto_->currentCharFormat();
    negrito_->setChecked(f.fontWeight() >= QFont::Bold);
    italico_->setChecked(f.fontItalic());
    sublinhado_->setChecked(f.fontUnderline());
    marcador_->setChecked(cursor.currentList() != nullptr);
    // A format without a point size reports 0, and the box then keeps its previous number. A
    // fraction is cut, so 10.5 shows as 10, and the raised flag keeps that 10 from being written
    // to the text.
    if (f.fontPointSize() > 0) tamanho_->setValue(int(f.fontPointSize()));
    const QStringList familias = f.fontFamilies().toStringList();
    if (!familias.isEmpty()) fonte_->setCurrentFont(QFont(familias.front()));
    // The alignment is used directly as an index, so atributosDoParagrafo has to give a value from
    // 0 to 3.
    alinhamentos_[p.alignment]->setChecked(true);
    // Qt counts both from 0, so the start of the text shows 1 and 1. The line is the paragraph's
    // number; lines made by wrapping are not counted.
    posicao_->setText(QString::asprintf("Linha: %3d   Coluna: %3d", cursor.blockNumber() + 1, cursor.positionInBlock() + 1));
}

void EditorDeModelo::resizeEvent(QResizeEvent* event) {
    ModalForm::resizeEvent(event);
    // The right marker is placed from the ruler's width, so a new size needs the markers placed
    // again.
    sincronizar();
}

// ---- the model of a document kind ----------------------------------------------------------------------

Tfeditor::Tfeditor(Connection& conexao, int tipo, int empresa, QWidget* parent)
    : EditorDeModelo(QStringLiteral("feditor"), parent), conexao_(conexao), tipo_(tipo), empresa_(empresa) {
    setGlobal(feditor);
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setPixelSize(13);
    texto()->setFont(fonte);
    connect(restaurar_, &QAction::triggered, this, &Tfeditor::restaurar);
    restaurar_->setToolTip(QStringLiteral("Modelo Original VKT"));
    setWindowTitle(legendadomodelo(tipo));
    // The path is kept because closing and restaurar write to this same file. An exception here or
    // in carregar leaves the constructor, and editarmodelo shows it.
    FFileName_ = garantirmodelo(conexao_, tipo_, empresa_);
    carregar(FFileName_);
}

// The steps run in a fixed order: standard text read, row updated, file written, window reloaded.
// A failure stops the later steps, so a failed update leaves the file and the shown text as they
// were.
void Tfeditor::restaurar() {
    try {
        // Establishment 0 holds the standard text, the same row that the update copies from. An
        // empty result ends the command before anything is written.
        const QByteArray padrao = textopadraodomodelo(conexao_, tipo_, 0);
        if (padrao.isEmpty()) {
            mostrarFalha(QStringLiteral("Modelo original não encontrado"));
            return;
        }
        runWrite(conexao_, [this] {
            Dataset atualizar(conexao_);
            atualizar.setSql(sqlrestaurarmodelo(tipo_));
            atualizar.setParam("emp", empresa_);
            atualizar.exec();
        });
        writeFileAtomically(FFileName_, padrao);
        carregar(FFileName_);
    } catch (const std::exception& e) {
        mostrarFalha(QString::fromUtf8(e.what()));
    }
}

// carregar leaves the document unmodified, so closing straight after a restore does not write the
// file a second time.
bool Tfeditor::gravarAoFechar() {
    // An unchanged model stays as it is on the disk.
    if (!texto()->document()->isModified()) return true;
    return gravar(FFileName_);
}

// ---- the collective text -------------------------------------------------------------------------------

Tfeditor2::Tfeditor2(const QString& arquivo, QWidget* parent) : EditorDeModelo(QStringLiteral("feditor2"), parent) {
    setGlobal(feditor2);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(11);
    texto()->setFont(fonte);
    restaurar_->setEnabled(false);
    setWindowTitle(QStringLiteral("   ") + arquivo);
    FFileName_ = arquivo;
    // An empty name starts with an empty text, and the empty FFileName_ is what later makes
    // gravarAoFechar ask for one.
    if (!arquivo.isEmpty()) carregar(arquivo);
    escolherArquivo = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QCoreApplication::applicationDirPath(),
                                            QStringLiteral("Rich Text Files (*.RTF);;Text Files (*.TXT)"));
    };
}

// Without a name the dialog appears even if nothing was typed, and cancelling it lets the window
// close. A failed write returns false, and the next attempt to close asks for a name again.
bool Tfeditor2::gravarAoFechar() {
    if (FFileName_.isEmpty()) {
        const QString caminho = escolherArquivo();
        if (caminho.isEmpty()) return true; // cancelled: nothing is saved
        texto()->setFocus();
        return gravar(caminho);
    }
    if (!texto()->document()->isModified()) return true;
    return gravar(FFileName_);
}

void editarmodelo(Connection& conexao, int tipo, int empresa) {
    // A kind without a caption is left here without a message, before an editor is built.
    if (legendadomodelo(tipo).isEmpty()) return;
    try {
        abrirmodulo(feditor, conexao, tipo, empresa, fprincip);
    } catch (const std::exception& e) {
        mostrarFalha(QString::fromUtf8(e.what()));
    }
}

void editartextocoletivo(const QString& arquivo) {
    try {
        abrirmodulo(feditor2, arquivo, fprincip);
    } catch (const std::exception& e) {
        mostrarFalha(QString::fromUtf8(e.what()));
    }
}

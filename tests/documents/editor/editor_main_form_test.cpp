// The rich-text editor, offscreen: named undo steps, the status line, search, colours, saving and the
// questions around it, dropped files and the file handed over by the menu.
#include "documents/editor/editor_main_form.h"
#include "documents/editor/editor_rules.h"
#include "frame/core/current_values.h"
#include "frame/text/rtf_document.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {
// Decodes the raw bytes as UTF-8 with no line-end translation, so a comparison with "\n" text also
// checks the line ends written. A file that cannot be opened reads as an empty string and the
// caller's expectation fails.
QString lerArquivo(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Writes through the program's own RTF writer, so the file is valid input for the editor. The
// QFile closes and flushes when the function returns, which lets the caller open the path at once.
void gravarRtf(const QString& caminho, const QString& texto) {
    QTextDocument d;
    d.setPlainText(texto);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(writeRtf(d));
}

// The menu is never popped up here, so the signal is emitted by hand to run whatever refreshes the
// check marks on opening. Returns the text of the first checked action, or an empty string when
// none is checked.
QString marcado(QMenu* menu) {
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
        if (a->isChecked()) return a->text();
    return QString();
}
} // namespace

// Follows the undo action's caption through typing, deleting, pasting and cutting. Each step
// builds on the text left by the one before, so their order matters.
TEST(EditorDeTextos, PassosDeDesfazerComNome) {
    ScriptedMessages mensagens;
    TEditorMainForm f;
    EXPECT_EQ(f.FFileName(), "Sem Titulo");
    EXPECT_TRUE(f.windowTitle().startsWith("Sem Titulo - "));
    QAction* desfazer = f.acao("Desfazer");
    // With nothing to undo the caption keeps its trailing blank, since only the step name after it
    // is empty.
    EXPECT_EQ(desfazer->text(), "Desfazer ");
    EXPECT_FALSE(desfazer->isEnabled());

    QTest::keyClicks(f.texto(), "abc");
    EXPECT_EQ(desfazer->text(), "Desfazer digitação");
    EXPECT_TRUE(desfazer->isEnabled());
    EXPECT_EQ(f.textoDoPainel(1), "Modificado");

    QTest::keyClick(f.texto(), Qt::Key_Backspace);
    EXPECT_EQ(desfazer->text(), "Desfazer deletar");

    // The clipboard is filled first because the paste action is expected to be enabled only once
    // there is text to paste.
    QApplication::clipboard()->setText("colado");
    EXPECT_TRUE(f.acao("Colar")->isEnabled());
    f.acao("Colar")->trigger();
    EXPECT_EQ(desfazer->text(), "Desfazer colar");
    // "abc" less the deleted "c" is "ab", and "colado" goes in at the cursor behind it.
    EXPECT_EQ(f.texto()->toPlainText(), "abcolado");

    // Selects "ab": the first call places both anchor and position at 0, and KeepAnchor moves only
    // the position to 2.
    QTextCursor c = f.texto()->textCursor();
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    f.texto()->setTextCursor(c);
    EXPECT_TRUE(f.acao("Recortar")->isEnabled());
    f.acao("Recortar")->trigger();
    // Cutting is recorded under the name "copiar", so this caption is expected and the redo
    // caption below repeats it.
    EXPECT_EQ(desfazer->text(), "Desfazer copiar");

    // Undoing the cut moves its name to the redo action and uncovers the paste as the next step to
    // undo.
    desfazer->trigger();
    EXPECT_EQ(f.acao("Refazer")->text(), "Refazer copiar");
    EXPECT_EQ(desfazer->text(), "Desfazer colar");
    // Accepts either selection state after the undo; it fails only if copying is enabled while
    // nothing is selected.
    EXPECT_FALSE(f.acao("Copiar")->isEnabled() && !f.texto()->textCursor().hasSelection());
}

TEST(EditorDeTextos, LinhaEColunaNoStatus) {
    TEditorMainForm f;
    f.texto()->setPlainText("um\ndois\nlinha numero tres");
    // Block 2 is the third line, and 11 characters into it is column 12, as the status counts both
    // from 1. Each number is right-aligned in four characters.
    QTextCursor c(f.texto()->document()->findBlockByNumber(2));
    c.setPosition(c.position() + 11);
    f.texto()->setTextCursor(c);
    EXPECT_EQ(f.textoDoPainel(0), "Linha:   3  Col:  12");
    EXPECT_FALSE(f.acao("Copiar")->isEnabled());
    EXPECT_FALSE(f.acao("Salvar Selecionado")->isEnabled());
}

TEST(EditorDeTextos, ProcuraSemAchar) {
    ScriptedMessages mensagens;
    TEditorMainForm f;
    f.texto()->setPlainText("abc abc");
    // Answers are queued before the call that consumes them: first the text for the search prompt,
    // then the button for the not-found message.
    mensagens.answerText("xyz");
    mensagens.answerButton(QMessageBox::Ok);
    f.procurar();
    EXPECT_TRUE(mensagens.saw("Texto \"xyz\" não encontrado"));
    // Back to the start, so that the first "abc" found is the one at position 0.
    f.texto()->moveCursor(QTextCursor::Start);
    mensagens.answerText("abc");
    f.procurar();
    EXPECT_EQ(f.texto()->textCursor().selectionStart(), 0);
    // Searches on with the text already given; no further answer is queued for a prompt.
    f.procurarProximo(); // the second occurrence
    EXPECT_EQ(f.texto()->textCursor().selectionStart(), 4);
}

TEST(EditorDeTextos, MenuDeCoresMarcaACorDoTexto) {
    TEditorMainForm f;
    EXPECT_EQ(marcado(f.menuDeCores()), "Automatico");
    for (QAction* a : f.menuDeCores()->actions())
        if (a->text() == "Red") a->trigger();
    // The colour was chosen with no selection, so it must apply to what is typed next.
    QTest::keyClicks(f.texto(), "vermelho");
    EXPECT_EQ(f.texto()->currentCharFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(marcado(f.menuDeCores()), "Red");
    // The background menu must stay at its default: text colour and background are tracked
    // separately.
    EXPECT_EQ(marcado(f.menuDeFundo()), "Automatico");
    EXPECT_EQ(f.menuDeCores()->actions().size(), 17);
}

// Closing a changed document without a name: Yes asks a name; cancelling that keeps the window (and the
// text); a name saves it as rich text and the window closes.
TEST(EditorDeTextos, FecharAlteradoPerguntaESalva) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    TEditorMainForm f;
    int pedidos = 0;
    QString resposta;
    // Stands in for the file dialog. It captures `resposta` by reference, so the test can change
    // the answer later; while empty, it counts as a cancelled dialog.
    f.escolherParaSalvar = [&](const QString&, const QString&, const QString&) {
        ++pedidos;
        return resposta;
    };
    f.show();
    QTest::keyClicks(f.texto(), "contrato");
    mensagens.answerButton(QMessageBox::Yes);
    f.reject();
    EXPECT_EQ(mensagens.texts(), QStringList{"Salvar atualizações para Sem Titulo?"});
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(f.isVisible());

    // Cancel on the question itself also keeps the window open, without going on to the name.
    mensagens.answerButton(QMessageBox::Cancel);
    f.reject();
    EXPECT_TRUE(f.isVisible());

    resposta = pasta.filePath("contrato.rtf");
    mensagens.answerButton(QMessageBox::Yes);
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(readRtfFile(resposta)->toPlainText(), "contrato");
    EXPECT_EQ(f.FFileName(), resposta);
}

TEST(EditorDeTextos, SalvarSemTituloPedeNomeETextoSimples) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    TEditorMainForm f;
    const QString caminho = pasta.filePath("nota.txt");
    int pedidos = 0;
    f.escolherParaSalvar = [&](const QString&, const QString&, const QString&) {
        ++pedidos;
        return caminho;
    };
    f.texto()->setPlainText("linha 1\nlinha 2");
    EXPECT_TRUE(f.salvar());
    EXPECT_EQ(pedidos, 1);
    // The .txt name makes the save write plain text, with no RTF codes around the lines.
    EXPECT_EQ(lerArquivo(caminho), "linha 1\nlinha 2");
    EXPECT_TRUE(f.windowTitle().startsWith("nota.txt - "));
    f.texto()->append("linha 3");
    EXPECT_TRUE(f.salvar()); // a named document saves without asking
    EXPECT_EQ(pedidos, 1);

    const QString html = pasta.filePath("nota.html");
    f.escolherParaSalvar = [&](const QString& titulo, const QString& filtro, const QString& sufixo) {
        EXPECT_EQ(titulo, "Onde guardar HTML exportados?");
        EXPECT_EQ(sufixo, "HTML");
        EXPECT_TRUE(filtro.startsWith("Documentos HTML"));
        return html;
    };
    f.exportarHtml();
    EXPECT_TRUE(lerArquivo(html).contains("linha 3"));
    // Exporting leaves the document's own name alone, so a later save still goes to nota.txt.
    EXPECT_EQ(f.FFileName(), caminho);
}

TEST(EditorDeTextos, ArquivoSoltoEmDocumentoAlteradoPerguntaAntes) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    const QString solto = pasta.filePath("solto.rtf");
    gravarRtf(solto, "do arquivo");
    TEditorMainForm f;
    QTest::keyClicks(f.texto(), "alterado");
    mensagens.answerButton(QMessageBox::Cancel);
    f.arquivosSoltos({solto});
    EXPECT_EQ(f.texto()->toPlainText(), "alterado");
    // No discards the typed text and loads the file, whereas Cancel above left the document as it
    // was.
    mensagens.answerButton(QMessageBox::No);
    f.arquivosSoltos({solto});
    // One question for each of the two drops.
    EXPECT_EQ(mensagens.texts(QStringLiteral("buttons")).size(), 2);
    EXPECT_EQ(f.texto()->toPlainText(), "do arquivo");
    EXPECT_EQ(f.FFileName(), solto);
    EXPECT_TRUE(f.textoDoPainel(1).isEmpty());
}

// The menu hands the file through `documentoeditor`; the editor opens it when shown.
TEST(EditorDeTextos, AbreOArquivoEntregue) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    const QString modelo = pasta.filePath("MODELO.RTF");
    gravarRtf(modelo, "texto do modelo");
    // Must be set before the editor is shown. The value is shared by the whole process, so it is
    // cleared afterwards to keep later editors from opening this file.
    atual().documentoeditor = modelo;
    TEditorMainForm f;
    f.show();
    atual().documentoeditor.clear();
    EXPECT_EQ(f.FFileName(), modelo);
    EXPECT_EQ(f.texto()->toPlainText(), "texto do modelo");
    EXPECT_FALSE(f.texto()->document()->isModified());

    // A damaged file is refused with its reason; the document stays.
    const QString estragado = pasta.filePath("ruim.rtf");
    QFile r(estragado);
    r.open(QIODevice::WriteOnly);
    // The inner group and the outer one are never closed, which the reader must reject.
    r.write("{\\rtf1 {sem fim");
    r.close();
    mensagens.answerButton(QMessageBox::Ok);
    f.abrirArquivo(estragado);
    EXPECT_EQ(mensagens.texts(QStringLiteral("buttons")).size(), 1);
    EXPECT_EQ(f.texto()->toPlainText(), "texto do modelo");
    EXPECT_EQ(f.FFileName(), modelo);
}

// Indents travel in whole points; the ruler places its markers from the formatting rectangle: first line
// 0, left 18, right 0 on a rectangle from 6 to 500 → 6, 6 + 24 = 30 and 500.
TEST(EditorDeTextos, RecuosEReguaDoParagrafo) {
    ParagraphAttributes p;
    p.firstIndent = 0;
    p.leftIndent = 18;
    p.rightIndent = 0;
    p.alignment = 3;
    // Each tab stop is position, alignment and leader, in that order.
    p.tabs = {{142, 4, 0}, {216, 2, 1}};
    QTextBlockFormat f;
    aplicarAtributos(f, p);
    // Writing the attributes to a block format and reading them back must lose nothing.
    EXPECT_EQ(atributosDoParagrafo(f), p);
    const PosicoesDaRegua r = posicoesDaRegua(p, 6, 500);
    EXPECT_EQ(r.primeiraLinha, 6);
    EXPECT_EQ(r.esquerda, 30);
    EXPECT_EQ(r.direita, 500);
    // A point is 4/3 of a pixel and fractions are dropped: 25 pixels are 18.75 points, giving 18,
    // and 17 points are 22.67 pixels, giving 22. Converting there and back can therefore lose a
    // pixel, as 25 becomes 18 and then 24.
    EXPECT_EQ(pixelsEmRecuo(25), 18);
    EXPECT_EQ(recuoEmPixels(17), 22);
}

TEST(EditorDeTextos, ParagrafoPeloDialogoEPeloBotao) {
    TEditorMainForm f;
    f.texto()->setPlainText("um\ndois");
    f.texto()->selectAll();
    f.acao("Justify")->trigger();
    // The mask removes the vertical alignment bits before comparing. Both the last and the first
    // block are checked, since the button must reach every paragraph the selection touches.
    EXPECT_EQ(f.texto()->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);
    EXPECT_EQ(f.texto()->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);
}

// A new editor that nothing changed closes without a question.
TEST(EditorDeTextos, NovoSemAlteracaoFechaSemPerguntar) {
    ScriptedMessages mensagens;
    // Clears the shared value so that the editor starts empty whatever ran earlier in the process.
    atual().documentoeditor.clear();
    TEditorMainForm f;
    f.show();
    // Lets events queued by showing the window run first, so a late change to the document would
    // be caught.
    QApplication::processEvents();
    EXPECT_FALSE(f.texto()->document()->isModified());
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mensagens.texts(QStringLiteral("buttons")).isEmpty());
}

// A new letter saved and opened again looks as it did: the text typed in the screen font (Arial of 11
// pixels, the toolbar's "8") comes back at 8,5 points, not 12, and the paragraph's "at least" 5 and its
// tab stops with their leader and bar stay.
TEST(EditorDeTextos, OQueSeSalvaVoltaComoEstava) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("carta.rtf");
    {
        // This editor lives only inside the block and is gone before the second one opens, so what
        // is checked below can come only from the file.
        TEditorMainForm f;
        f.escolherParaSalvar = [&](const QString&, const QString&, const QString&) { return caminho; };
        QTest::keyClicks(f.texto(), "Primeira linha");
        QTextCursor c = f.texto()->textCursor();
        QTextBlockFormat formato = c.blockFormat();
        // Starts from the paragraph's current attributes, so that only the line spacing and the
        // tabs change when they are applied again.
        ParagraphAttributes p = atributosDoParagrafo(formato);
        definirEntrelinha(p, 5);
        p.tabs = {TTabObj{142, 2, 1}, TTabObj{216, 4, 0}}; // right with dots, a bar
        aplicarAtributos(formato, p);
        c.setBlockFormat(formato);
        ASSERT_TRUE(f.salvar());
    }
    TEditorMainForm f;
    f.abrirArquivo(caminho);
    const QTextBlock bloco = f.texto()->document()->firstBlock();
    EXPECT_EQ(bloco.text(), "Primeira linha");
    // 11 pixels at 96 dpi are 8.25 points. RTF stores sizes in half points, so 16.5 becomes 17,
    // which reads back as 8.5.
    EXPECT_EQ(bloco.begin().fragment().charFormat().fontPointSize(), 8.5);
    const ParagraphAttributes p = atributosDoParagrafo(bloco.blockFormat());
    // Rule 3 is how the "at least" spacing set by `definirEntrelinha` reads back.
    EXPECT_EQ(p.lineSpacingRule, 3);
    EXPECT_EQ(p.lineSpacing, 5);
    // Stops the test here if the count differs, because the lines below index both tabs.
    ASSERT_EQ(p.tabs.size(), 2);
    EXPECT_EQ(p.tabs[0].FPosition, 142);
    EXPECT_EQ(p.tabs[0].FAlignment, 2);
    EXPECT_EQ(p.tabs[0].FLeader, 1);
    EXPECT_EQ(p.tabs[1].FPosition, 216);
    EXPECT_EQ(p.tabs[1].FAlignment, 4);
}

// The document-model editors on a real database: establishment 1 with a row of its own in `cto`; row 0
// is the standard set the database is created with.
#include "documents/editor/editor_main_form.h"
#include "documents/editor/model_editor.h"
#include "frame/data/dataset.h"
#include "frame/routines/document_models.h"
#include "frame/text/rtf_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {
QByteArray bytesDe(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class ModelEditorTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pasta.path().toLocal8Bit());
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").insert(db);
        db.exec("insert into cto (ctremp, ctrexp, acocho, aviind, ctrctp) values (1, '{\\rtf1 experiencia propria}', "
                "'{\\rtf1 compensacao propria}', '{\\rtf1 indenizado proprio}', '{\\rtf1 etiqueta propria}')");
    }
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    QString coluna(const QString& nome) {
        Dataset q(tdm.zco);
        q.setSql("select " + nome + " as t from cto where ctremp=1");
        q.open();
        const QString t = q.field("t").asString();
        q.close();
        return t;
    }
    QByteArray antes;
};
} // namespace

// Kind 12: its caption, its file in the establishment's model folder, written from the establishment's
// own text when missing; Esc on an unchanged model leaves the file as it was.
TEST_F(ModelEditorTest, AbreOModeloDoTipoENaoRegravaSemMudanca) {
    ScriptedMessages mensagens;
    Tfeditor f(tdm.zco, 12, 1);
    EXPECT_EQ(f.windowTitle(), u"ACORDO PARA COMPENSAÇÃO DE HORAS DE TRABALHO");
    EXPECT_EQ(QFileInfo(f.FFileName()).fileName(), "COMPENSACAO.RTF");
    EXPECT_EQ(f.FFileName(), modelortf(12, 1));
    EXPECT_EQ(f.texto()->toPlainText(), "compensacao propria");
    EXPECT_EQ(f.texto()->textCursor().position(), f.texto()->toPlainText().size()); // caret at the end

    QFile arquivo(f.FFileName());
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write("{\\rtf1 escrito a mao}");
    arquivo.close();
    f.carregar(f.FFileName());
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(bytesDe(f.FFileName()), "{\\rtf1 escrito a mao}");
}

TEST_F(ModelEditorTest, ModeloAlteradoEGravadoAoFechar) {
    ScriptedMessages mensagens;
    Tfeditor f(tdm.zco, 16, 1); // no text of its own: the standard one
    EXPECT_EQ(QFileInfo(f.FFileName()).fileName(), "PEDIDO.RTF");
    EXPECT_EQ(f.windowTitle(), u"CARTA PEDIDO DE DEMISSÃO (NÃO RECOMENDADO)");
    f.show();
    QTest::keyClicks(f.texto(), " fim");
    f.reject();
    EXPECT_TRUE(readRtfFile(f.FFileName())->toPlainText().endsWith(" fim"));
}

// The restore takes the kind's column from row 0 and leaves the twelve others of the establishment's row.
TEST_F(ModelEditorTest, RestaurarSoAColunaDoTipo) {
    ScriptedMessages mensagens;
    Tfeditor f(tdm.zco, 5, 1);
    EXPECT_EQ(f.texto()->toPlainText(), "indenizado proprio");
    f.restaurar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    const QString padrao = QString::fromLatin1(textopadraodomodelo(tdm.zco, 5, 0));
    ASSERT_FALSE(padrao.isEmpty());
    EXPECT_EQ(coluna("aviind"), padrao);
    EXPECT_EQ(coluna("ctrexp"), "{\\rtf1 experiencia propria}");
    EXPECT_EQ(coluna("ctrctp"), "{\\rtf1 etiqueta propria}");
    EXPECT_EQ(coluna("acocho"), "{\\rtf1 compensacao propria}");
    EXPECT_EQ(QString::fromLatin1(bytesDe(f.FFileName())), padrao);
    EXPECT_EQ(f.texto()->toPlainText(), readRtf(padrao.toLatin1())->toPlainText());
    EXPECT_FALSE(QFileInfo::exists(modelortf(0, 1))); // no other model is written
    EXPECT_EQ(sqlrestaurarmodelo(5), "update cto set aviind=(select p.aviind from cto p where p.ctremp=0) where ctremp=:emp");
}

// F3 from the start finds the first of two occurrences, "&Localizar" the second, a third search nothing.
TEST_F(ModelEditorTest, LocalizarDoInicioEAdiante) {
    ScriptedMessages mensagens;
    Tfeditor f(tdm.zco, 12, 1);
    f.texto()->setPlainText("trfun assina; trfun recebe");
    f.texto()->moveCursor(QTextCursor::End);
    mensagens.answerText("trfun");
    QTest::keyClick(f.texto(), Qt::Key_F3);
    EXPECT_EQ(f.texto()->textCursor().selectionStart(), 0);
    f.acao("&Localizar")->trigger();
    EXPECT_EQ(f.texto()->textCursor().selectionStart(), 14);
    f.acao("&Localizar")->trigger();
    EXPECT_EQ(f.texto()->textCursor().selectionStart(), 14);
    EXPECT_EQ(mensagens.texts(), QStringList{"Localizar:"});
}

// First line 0, left 18, right 0: markers at 2, 26 and the ruler width − 14; dropping them back gives the
// same indents.
TEST_F(ModelEditorTest, MarcadoresDaRegua) {
    ParagraphAttributes p;
    p.leftIndent = 18;
    const MarcadoresDoModelo m = marcadoresDoModelo(p, 700);
    EXPECT_EQ(m.primeiraLinha, 2);
    EXPECT_EQ(m.esquerda, 26);
    EXPECT_EQ(m.direita, 686);
    EXPECT_EQ(primeiraLinhaSolta(2, 4), 0);
    EXPECT_EQ(esquerdaSolta(26, 4, 0), 18);
    EXPECT_EQ(direitaSolta(686, 4, 700), 0);

    ScriptedMessages mensagens;
    Tfeditor f(tdm.zco, 12, 1);
    f.resize(900, 600);
    QTextBlockFormat formato;
    aplicarAtributos(formato, p);
    QTextCursor c = f.texto()->textCursor();
    c.setBlockFormat(formato);
    f.sincronizar();
    EXPECT_EQ(f.regua()->esquerdaDoMarcador(ReguaDoEditor::PrimeiraLinha), 2);
    EXPECT_EQ(f.regua()->esquerdaDoMarcador(ReguaDoEditor::Esquerda), 26);
    EXPECT_EQ(f.regua()->esquerdaDoMarcador(ReguaDoEditor::Direita), f.regua()->width() - 14);
    EXPECT_TRUE(f.textoDaPosicao().startsWith("Linha:   1   Coluna: "));
}

TEST_F(ModelEditorTest, TextoColetivoSemArquivoPedeNomeAoFechar) {
    ScriptedMessages mensagens;
    Tfeditor2 f{QString()};
    EXPECT_EQ(f.windowTitle(), "   ");
    EXPECT_TRUE(f.texto()->toPlainText().isEmpty());
    int pedidos = 0;
    const QString destino = pasta.filePath("coletivo.rtf");
    f.escolherArquivo = [&] {
        ++pedidos;
        return destino;
    };
    f.show();
    QTest::keyClicks(f.texto(), "Declaro que recebi");
    f.reject();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(readRtfFile(destino)->toPlainText(), "Declaro que recebi");

    Tfeditor2 g(destino);
    EXPECT_EQ(g.windowTitle(), "   " + destino);
    EXPECT_EQ(g.texto()->toPlainText(), "Declaro que recebi");
}

// A file that is not there: the opener shows the failure and the window never opens.
TEST_F(ModelEditorTest, ArquivoQueNaoExisteNaoAbre) {
    ScriptedMessages mensagens;
    mensagens.answerButton(QMessageBox::Ok);
    editartextocoletivo(pasta.filePath("nao-existe.rtf"));
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().front().contains("nao-existe.rtf"));
    EXPECT_EQ(feditor2, nullptr);
}

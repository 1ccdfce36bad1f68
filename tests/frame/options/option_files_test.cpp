/*
 * Checks saving a form's option controls to an ini file and loading them back, with a section
 * named after the form and one key per control. Most tests build FormOpcoes, call gravaropcoes or
 * leropcoes on a temporary folder, and then compare the exact file text, the controls, or the
 * section returned by lersecaoopcoes. Modes 0 and 2 only add keys the section lacks, while mode 1
 * overwrites the form's keys. The expected texts depend on the creation order and starting values
 * in FormOpcoes, so a change there breaks several tests at once.
 */
#include "frame/options/option_files.h"
#include "tests/support/full_disk.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A small option form with the kinds of controls the option forms hold, and some that are not options.
struct FormOpcoes {
    // Owns, directly or through the group box, every control the pointers below refer to; they are
    // valid only while this widget lives.
    QWidget form;
    QComboBox* selecao;
    QLineEdit* mensagem1;
    QComboBox* calculo;
    QDateEdit* datapagamento;
    QLineEdit* valorminimo;
    QComboBox* centro;
    QCheckBox* fontepequena;

    FormOpcoes() {
        // The object name becomes the section header, [frelteste], in the expected files.
        form.setObjectName("frelteste");
        auto* layout = new QVBoxLayout(&form);
        selecao = new QComboBox(&form);
        selecao->setObjectName("selecao");
        selecao->addItems({"TODOS", "ATIVOS", "DEMITIDOS"});
        layout->addWidget(selecao);
        mensagem1 = new QLineEdit(&form);
        mensagem1->setObjectName("mensagem1");
        layout->addWidget(mensagem1);
        // The controls inside this group are grandchildren of the form, so a search of direct
        // children alone would miss calculo and datapagamento.
        auto* grupo = new QGroupBox(&form);
        grupo->setObjectName("grupo");
        auto* lg = new QVBoxLayout(grupo);
        calculo = new QComboBox(grupo);
        calculo->setObjectName("calculo");
        calculo->addItems({"MENSAL", "13o SALARIO"});
        lg->addWidget(calculo);
        // Day and month differ, so a swapped order would show: the file must hold 05/01/2025.
        datapagamento = new QDateEdit(QDate(2025, 1, 5), grupo);
        datapagamento->setObjectName("datapagamento");
        lg->addWidget(datapagamento);
        layout->addWidget(grupo);
        valorminimo = new QLineEdit(&form);
        valorminimo->setObjectName("valorminimo");
        valorminimo->setText("1.234,56");
        layout->addWidget(valorminimo);
        centro = new QComboBox(&form);
        centro->setObjectName("centro");
        // An editable combo box has an inner line edit, which must not turn up as an option of its
        // own. The combo is still saved by index, not by its text.
        centro->setEditable(true);
        centro->addItems({"01", "02"});
        layout->addWidget(centro);
        // It has a name but appears in no expected list or file: check boxes are not among the
        // saved controls.
        fontepequena = new QCheckBox("FONTE PEQUENA", &form);
        fontepequena->setObjectName("fontepequena");
        layout->addWidget(fontepequena);
        auto* imprimir = new QPushButton("IMPRIMIR", &form);
        imprimir->setObjectName("imprimir");
        layout->addWidget(imprimir);
        layout->addWidget(new QLineEdit(&form)); // no name: not an option
    }
};

// Returns a marker when the file cannot be opened, so a missing file is not mistaken for an empty
// one.
QString conteudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<ausente>";
    return QString::fromUtf8(f.readAll());
}

// A failed ASSERT here leaves only this helper, not the calling test. The file is flushed and
// closed when f goes out of scope, before the code under test opens it.
void escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The name is trimmed, and the folder may come with or without its final slash: both give exactly
// one separator. Without a folder argument, the program folder is used.
TEST(OpcoesArquivo, PathIsFolderTrimmedNameAndIni) {
    EXPECT_EQ(arquivoopcoes("  JOAO  ", "/opt/remvara/"), "/opt/remvara/JOAO.ini");
    EXPECT_EQ(arquivoopcoes("ALELO", "/opt/remvara"), "/opt/remvara/ALELO.ini");
    EXPECT_TRUE(programFolder().endsWith('/'));
    EXPECT_EQ(arquivoopcoes("X"), programFolder() + "X.ini");
}

// The order is that of creation, with the group's contents in the group's place: calculo and
// datapagamento come between mensagem1 and valorminimo. The check box, the button and the unnamed
// edit are left out.
TEST(OpcoesArquivo, OnlyOptionControlsInComponentOrder) {
    FormOpcoes f;
    QStringList nomes;
    for (QWidget* w : controlesopcao(&f.form))
        nomes += w->objectName();
    EXPECT_EQ(nomes,
              (QStringList{"selecao", "mensagem1", "calculo", "datapagamento", "valorminimo", "centro"}));
}

// With no file yet, every key counts as missing, so mode 0 writes all six. The "=" inside the
// message is written unescaped.
TEST(OpcoesArquivo, ModeZeroOnANewFileWritesEveryControl) {
    QTemporaryDir pasta;
    FormOpcoes f;
    f.selecao->setCurrentIndex(2);
    f.mensagem1->setText("FELIZ NATAL = BOAS FESTAS");
    // No selection is a state worth saving too: it is written as -1.
    f.centro->setCurrentIndex(-1);
    ASSERT_TRUE(gravaropcoes(&f.form, " MARIA ", 0, pasta.path()));
    EXPECT_EQ(conteudo(pasta.filePath("MARIA.ini")), "[frelteste]\n"
                                                     "selecao=2\n"
                                                     "mensagem1=FELIZ NATAL = BOAS FESTAS\n"
                                                     "calculo=0\n"
                                                     "datapagamento=05/01/2025\n"
                                                     "valorminimo=1.234,56\n"
                                                     "centro=-1\n");
}

// Section and key names match regardless of case, so [FRELTESTE] and Selecao count as present and
// keep both spelling and value.
TEST(OpcoesArquivo, ModeZeroKeepsLastChoicesAndAddsMissingKeys) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("MARIA.ini");
    // The selecao in [outro] is a decoy: it must neither change nor count as this form's key.
    escrever(arquivo, "[outro]\nselecao=1\n\n[FRELTESTE]\nSelecao=1\nmensagem1=ANTIGA\n\n[fim]\nx=1\n");
    FormOpcoes f;
    f.mensagem1->setText("NOVA");
    ASSERT_TRUE(gravaropcoes(&f.form, "MARIA", 0, pasta.path()));
    // The four new keys go after the section's last key and before the blank line, so [fim] stays
    // separated from it.
    EXPECT_EQ(conteudo(arquivo), "[outro]\nselecao=1\n\n[FRELTESTE]\nSelecao=1\nmensagem1=ANTIGA\ncalculo=0\n"
                                 "datapagamento=05/01/2025\nvalorminimo=1.234,56\ncentro=0\n\n[fim]\nx=1\n");
    // Mode 2 does the same; with every key there, nothing changes.
    f.selecao->setCurrentIndex(2);
    // The control now holds 2 but the file keeps 1, because the key already exists.
    ASSERT_TRUE(gravaropcoes(&f.form, "MARIA", 2, pasta.path()));
    EXPECT_EQ(lersecaoopcoes("MARIA", "frelteste", pasta.path()).inteiro("selecao"), 1);
}

// Keys are replaced where they stand, and missing ones are added at the end of the section. The
// comment line, the unknown key extra and the section [outro] survive, while CRLF line ends come
// out as LF.
TEST(OpcoesArquivo, ModeOneOverwritesEveryKeyOfTheFormOnly) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("MARIA.ini");
    escrever(
        arquivo,
        "; opcoes\r\n[frelteste]\r\nselecao=1\r\nmensagem1=ANTIGA\r\nextra=FICA\r\n[outro]\r\nselecao=1\r\n");
    FormOpcoes f;
    f.selecao->setCurrentIndex(0);
    // The line break must reach the file as one blank; written raw, it would split the value over
    // two ini lines.
    f.mensagem1->setText("LINHA1\nLINHA2");
    ASSERT_TRUE(gravaropcoes(&f.form, "MARIA", 1, pasta.path()));
    EXPECT_EQ(conteudo(arquivo), "; opcoes\n[frelteste]\nselecao=0\nmensagem1=LINHA1 LINHA2\nextra=FICA\n"
                                 "calculo=0\ndatapagamento=05/01/2025\nvalorminimo=1.234,56\ncentro=0\n"
                                 "[outro]\nselecao=1\n");
}

TEST(OpcoesArquivo, ValuesComeBackIntoTheControls) {
    QTemporaryDir pasta;
    {
        // This form is gone before the second one is built, so only the file can carry the values
        // across.
        FormOpcoes f;
        f.selecao->setCurrentIndex(2);
        f.calculo->setCurrentIndex(1);
        f.mensagem1->setText("ÇÃO ÁGUA");
        f.datapagamento->setDate(QDate(2024, 12, 31));
        f.valorminimo->setText("10,00");
        f.centro->setCurrentIndex(1);
        ASSERT_TRUE(gravaropcoes(&f.form, "JOSE", 1, pasta.path()));
    }
    // A fresh form differs from the saved one in all six options, so a control that was not loaded
    // fails its check.
    FormOpcoes g;
    ASSERT_TRUE(leropcoes(&g.form, "JOSE ", pasta.path()));
    EXPECT_EQ(g.selecao->currentIndex(), 2);
    EXPECT_EQ(g.calculo->currentIndex(), 1);
    EXPECT_EQ(g.mensagem1->text(), "ÇÃO ÁGUA");
    EXPECT_EQ(g.datapagamento->date(), QDate(2024, 12, 31));
    EXPECT_EQ(g.valorminimo->text(), "10,00");
    EXPECT_EQ(g.centro->currentIndex(), 1);
    // Section and key lookups ignore case when reading as well, and data() turns the saved text
    // back into a date.
    const SecaoOpcoes s = lersecaoopcoes("JOSE", "FRELTESTE", pasta.path());
    EXPECT_EQ(s.data("datapagamento"), QDate(2024, 12, 31));
    EXPECT_EQ(s.inteiro("SELECAO"), 2);
}

// Index 7 is past the three items (0 to 2), UM is not a number and 31/02 is not a date, so those
// controls keep their values. Blanks around keys and unquoted values are dropped, which makes
// mensagem1 ABC.
TEST(OpcoesArquivo, UnusableValuesLeaveTheControlAsItIs) {
    QTemporaryDir pasta;
    escrever(pasta.filePath("JOSE.ini"),
             "[frelteste]\n  selecao = 7 \ncalculo=UM\ndatapagamento=31/02/2024\nmensagem1 =  ABC  \n");
    FormOpcoes f;
    f.selecao->setCurrentIndex(1);
    // Loading still reports success when single values are unusable; the missing file below makes
    // it return false.
    ASSERT_TRUE(leropcoes(&f.form, "JOSE", pasta.path()));
    EXPECT_EQ(f.selecao->currentIndex(), 1);
    EXPECT_EQ(f.calculo->currentIndex(), 0);
    EXPECT_EQ(f.datapagamento->date(), QDate(2025, 1, 5));
    EXPECT_EQ(f.mensagem1->text(), "ABC");
    EXPECT_EQ(f.valorminimo->text(), "1.234,56"); // key missing
    const SecaoOpcoes s = lersecaoopcoes("JOSE", "frelteste", pasta.path());
    // The section reader knows nothing of the controls: text that is no number yields the caller's
    // default, but 7 is returned although the combo has no such item.
    EXPECT_EQ(s.inteiro("calculo", -5), -5);
    EXPECT_EQ(s.inteiro("selecao"), 7);
    EXPECT_FALSE(s.contem("centro"));
    EXPECT_FALSE(leropcoes(&f.form, "NINGUEM", pasta.path()));
    EXPECT_FALSE(lersecaoopcoes("NINGUEM", "frelteste", pasta.path()).existe());
}

TEST(OpcoesArquivo, LatinOneFileFromAnOlderProgramIsRead) {
    QTemporaryDir pasta;
    // Byte C9 followed by R is not valid UTF-8, so the reader must fall back to Latin-1, where C9
    // is É.
    escrever(pasta.filePath("JOSE.ini"), QByteArray("[frelteste]\nmensagem1=F\xc9RIAS\n"));
    EXPECT_EQ(lersecaoopcoes("JOSE", "frelteste", pasta.path()).texto("mensagem1"), "FÉRIAS");
}

TEST(OpcoesArquivo, FailedWriteSaysSoAndBadCallsAreRefused) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    FormOpcoes f;
    // A missing folder is not created: the save returns false and shows a message naming the full
    // path and the reason.
    EXPECT_FALSE(gravaropcoes(&f.form, "MARIA", 1, pasta.filePath("nao/existe")));
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Não foi possível gravar o arquivo " + pasta.filePath("nao/existe/MARIA.ini") +
                          ": a pasta não existe"});
    // An unknown mode and a form without a name are errors of the calling code, so they throw
    // instead of showing a message, and neither leaves a file.
    EXPECT_THROW(gravaropcoes(&f.form, "MARIA", 3, pasta.path()), std::invalid_argument);
    QWidget semnome;
    EXPECT_THROW(gravaropcoes(&semnome, "MARIA", 1, pasta.path()), std::invalid_argument);
    EXPECT_EQ(conteudo(pasta.filePath("MARIA.ini")), "<ausente>");
}

// On a full disk the option file stays as it was, no half file is left, and the user is told why.
TEST(OpcoesArquivo, FullDiskKeepsTheOldFileAndTellsTheUser) {
    ScriptedMessages mensagens;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("MARIA.ini");
    escrever(arquivo, "[x]\na=1\n");
    FormOpcoes f;
    {
        // Lives only for the save, so the checks below run after it has been destroyed.
        FullDisk cheio;
        EXPECT_FALSE(gravaropcoes(&f.form, "MARIA", 1, pasta.path()));
    }
    EXPECT_EQ(conteudo(arquivo), "[x]\na=1\n");
    // Hidden files are listed too, so a leftover temporary file with a dotted name would be
    // noticed.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MARIA.ini"});
    EXPECT_EQ(mensagens.texts("information"),
              QStringList{"Não foi possível gravar o arquivo " + arquivo + ": não há espaço suficiente no disco"});
}

// Values go back as they were typed: separators, quotes, backslashes and outer blanks included.
TEST(OpcoesArquivo, TextsComeBackAsTyped) {
    QTemporaryDir pasta;
    const QString textos[] = {"a,b;c\"d\\e", "  com brancos  ", "\"entre aspas\"", "C:\\Dados\\folha.fdb", "x=y"};
    // Every pass saves to the same ANA.ini, which works only because mode 1 overwrites; in mode 0
    // the first text would stay. Since plain outer blanks are dropped on reading, the saved form
    // of "  com brancos  " has to protect them.
    for (const QString& texto : textos) {
        SCOPED_TRACE(texto.toStdString());
        FormOpcoes f;
        f.mensagem1->setText(texto);
        ASSERT_TRUE(gravaropcoes(&f.form, "ANA", 1, pasta.path()));
        FormOpcoes g;
        ASSERT_TRUE(leropcoes(&g.form, "ANA", pasta.path()));
        EXPECT_EQ(g.mensagem1->text(), texto);
    }
}

} // namespace

// The form "  IMPRESSÃO PERSONALIZADA" offscreen on a real database: establishment 1, plan 5, the models
// in a folder of the test's own.
#include "documents/personalised/personalised_form.h"
#include "documents/personalised/personalised_rules.h"
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/report/report_document.h"
#include "tests/documents/office_packages.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/option_form_keys.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PersonalisedModels, TheListTakesTheExtensionWhateverTheCase) {
    QTemporaryDir pasta;
    for (const char* nome : {"carta.Docx", "AVISO.DOCX", "velho.doc", "DECLARACAO.RENDA.RTF", "semextensao"})
        escrever(pasta.filePath(nome), "x");
    QDir(pasta.path()).mkdir("PASTA.DOCX"); // a folder is not a model
    EXPECT_EQ(buscararquivosdomodelo(pasta.path(), "DOCX"), QStringList({"AVISO.DOCX", "carta.Docx"}));
    EXPECT_EQ(buscararquivosdomodelo(pasta.path(), "DOC"), QStringList({"velho.doc"}));
    EXPECT_EQ(buscararquivosdomodelo(pasta.path(), "RTF"), QStringList({"DECLARACAO.RENDA.RTF"}));
    EXPECT_TRUE(buscararquivosdomodelo(pasta.filePath("nenhuma"), "RTF").isEmpty());
    EXPECT_EQ(titulodomodelopersonalizado("DECLARACAO.RENDA.RTF"), "DECLARACAO");
    EXPECT_EQ(titulodomodelopersonalizado("CARTA.ADMISSAO.RTF"), "CARTA");
}

class PersonalisedFormTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        antes = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dados.path().toLocal8Bit());
        abrirbanco(QDate(2026, 12, 1));
        Establishment(1, 1).name("ACME").costCentres(5).insert(db);
        db.exec("update emp set empcid='SAO PAULO', empnuf='SP' where empcod=1");
        centrosdoplano();
        // ANA is the current position's analyst now; her admission month said AUXILIAR.
        trabalhador(1, "ANA", "2026-11-02", "ANALISTA", "2500.00");
        trabalhador(2, "BRUNO", "2020-06-10", "SUPERVISOR", "4100.50");
        trabalhador(3, "CARLA", "2026-12-03", "CAIXA", "1900.00");
    }
    void TearDown() override {
        ReportDatabaseTest::TearDown();
        qputenv("XDG_DATA_HOME", antes);
    }
    void trabalhador(int cod, const QString& nome, const QString& adm, const QString& cargo, const QString& sal,
                     int emp = 1) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funcao, funsal, funpag, ativo) values (%6, %1, 1, '%2', '%1', '1.001', 0, '%3', 0, '%4', %5, "
                        "0, 1)")
                    .arg(cod)
                    .arg(nome, adm, cargo, sal)
                    .arg(emp));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao) values (%3, %1, '%2', "
                        "1000, 0, 'AUXILIAR')")
                    .arg(cod)
                    .arg(QDate::fromString(adm, "yyyy-MM-dd").toString("yyyy-MM-01"))
                    .arg(emp));
    }
    static void entrar(QWidget* w) {
        QFocusEvent e(QEvent::FocusIn);
        QApplication::sendEvent(w, &e);
    }
    static std::vector<QString> paginas(ReportLayout& l) {
        const ReportDocument d = renderReport(l);
        std::vector<QString> p;
        for (int i = 0; i < d.pageCount(); ++i) {
            QStringList t;
            for (const DrawOp& op : d.pages[size_t(i)].ops)
                if (op.kind == DrawOp::Text) t << d.textOf(op, i);
            p.push_back(t.join(QLatin1Char(' ')).simplified()); // a line broken after a blank joins with one
        }
        return p;
    }
    // The form on the models folder `pasta` with the lists built.
    void abrir(Tfrelpers& f) {
        f.show();
        f.localarquivos->setText(pasta.path());
        f.outrodia->setDate(QDate(2026, 12, 20));
        f.outradata->setDate(QDate(2026, 12, 18));
        entrar(f.RxDBGrid1);
    }
    QTemporaryDir dados;
    QTemporaryDir pasta;
    QByteArray antes;
};

TEST_F(PersonalisedFormTest, ModelOneForAllPrintsEachWorkerOnHisOwnPageAndReturnsToTheWorkerOfBefore) {
    escrever(pasta.filePath("Carta.rtf"),
             "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 NOME TRFUN CARGO trcar SALARIO trsal "
             "*EM* trdia / trdma / troda\\par}");
    Tfrelpers f;
    abrir(f);
    ASSERT_EQ(f.RxDBGrid1->count(), 1);
    EXPECT_EQ(f.RxDBGrid1->currentItem()->text(), "Carta.rtf");
    ASSERT_EQ(f.funcionarios.recordCount(), 3);
    EXPECT_EQ(f.impressao->currentText(), "MODELO WORD");
    f.impressao->setCurrentIndex(0);
    f.funcionarios.setRow(1); // BRUNO
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.imprimir(true);
    ASSERT_EQ(p.size(), 3u);
    // The registry's current position and salary, not those of the admission month.
    EXPECT_TRUE(p[0].contains("NOME ANA CARGO ANALISTA SALARIO 2.500,00 EM SAO PAULO/SP 20 DE DEZEMBRO DE 2026 / "
                              "20 DE DEZEMBRO DE 2026 / 18/12/2026"))
        << p[0].toStdString();
    EXPECT_TRUE(p[1].contains("NOME BRUNO CARGO SUPERVISOR SALARIO 4.100,50")) << p[1].toStdString();
    EXPECT_TRUE(p[2].contains("NOME CARLA CARGO CAIXA SALARIO 1.900,00")) << p[2].toStdString();
    EXPECT_FALSE(p[0].contains("*"));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");

    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("NOME BRUNO")) << p[0].toStdString();
}

TEST_F(PersonalisedFormTest, ModelTwoIsTitledByTheNameUpToItsFirstDot) {
    escrever(pasta.filePath("DECLARACAO.RENDA.RTF"), "{\\rtf1\\ansi\\pard DECLARO QUE TRFUN\\par}");
    Tfrelpers f;
    abrir(f);
    f.impressao->setCurrentIndex(1);
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("DECLARACAO")) << p[0].toStdString();
    EXPECT_FALSE(p[0].contains("RENDA")) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains("DECLARO QUE ANA")) << p[0].toStdString();
}

TEST_F(PersonalisedFormTest, DeletingAsksWithNoAsDefaultAndAFailureLeavesTheList) {
    escrever(pasta.filePath("A.RTF"), "{\\rtf1 a}");
    escrever(pasta.filePath("B.RTF"), "{\\rtf1 b}");
    Tfrelpers f;
    abrir(f);
    ScriptedMessages mensagens;
    mensagens.answerNo();
    f.excluir();
    EXPECT_TRUE(QFile::exists(pasta.filePath("A.RTF")));
    mensagens.answerYes();
    f.excluir();
    EXPECT_FALSE(QFile::exists(pasta.filePath("A.RTF")));
    ASSERT_EQ(f.RxDBGrid1->count(), 1);
    EXPECT_TRUE(mensagens.saw("Confirma Excluir A.RTF"));
    ASSERT_FALSE(mensagens.shown().isEmpty());
    EXPECT_EQ(mensagens.shown().first().kind, "question");
    EXPECT_FALSE(mensagens.shown().first().defaultYes); // No is the default

    QFile::remove(pasta.filePath("B.RTF")); // gone behind the form's back: it cannot be deleted
    mensagens.answerYes();
    f.excluir();
    EXPECT_TRUE(mensagens.saw("Não Foi Possível Excluir"));
    EXPECT_EQ(f.RxDBGrid1->count(), 1);
}

TEST_F(PersonalisedFormTest, TheEditorGetsTheSelectedModelOrANewDocumentAndTheListIsRebuilt) {
    escrever(pasta.filePath("CARTA.RTF"), "{\\rtf1 a}");
    Tfrelpers f;
    abrir(f);
    QStringList recebidos;
    f.abrireditor = [&] {
        recebidos << atual().documentoeditor;
        escrever(pasta.filePath("NOVO.RTF"), "{\\rtf1 n}");
    };
    f.editar(false);
    EXPECT_EQ(f.RxDBGrid1->count(), 2); // the model saved in the editor is listed
    f.RxDBGrid1->clear();
    f.editar(false); // no model selected: a new document, never the folder itself
    f.editar(true);
    EXPECT_EQ(recebidos, QStringList({QDir(pasta.path()).filePath("CARTA.RTF"), QString(), QString()}));
    EXPECT_TRUE(atual().documentoeditor.isEmpty());
}

// The word processor's route fills the current worker's own copy through the office merge; the model
// stays as it was and no program but the desktop's handler gets the copy.
TEST_F(PersonalisedFormTest, TheWordRouteFillsTheCurrentWorkersCopyOnly) {
    const QByteArray modelo = "{\\rtf1\\ansi Prezado(a) TRFUN, cargo trcaratu, *data* troda.\\par}";
    escrever(pasta.filePath("CARTA.RTF"), modelo);
    escrever(pasta.filePath("VELHO.DOC"), "x");
    Tfrelpers f;
    abrir(f);
    ASSERT_EQ(f.impressao->currentText(), "MODELO WORD");
    QStringList abertos;
    f.abrirdocumento = [&](const QString& c) { abertos << c; };
    f.funcionarios.setRow(1);
    f.imprimir(true); // this route prints the current worker only
    ASSERT_EQ(abertos.size(), 1);
    QFile copia(abertos[0]);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), "{\\rtf1\\ansi Prezado(a) BRUNO, cargo SUPERVISOR, data 18/12/2026.\\par}");
    QFile original(pasta.filePath("CARTA.RTF"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), modelo);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");

    ScriptedMessages mensagens;
    abertos.clear();
    f.extensao->setCurrentIndex(1); // DOC
    entrar(f.extensao);
    entrar(f.RxDBGrid1);
    ASSERT_EQ(f.RxDBGrid1->count(), 1);
    f.imprimir(false);
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(mensagens.texts("error").join("|").contains(u"Modelo .DOC Não Suportado, Grave-o Como .DOCX ou .ODT"))
        << mensagens.texts().join("|").toStdString();
}

// The office route fills a .docx and an .odt model, each listed under its own extension whatever the case
// of its name; "trcaratu" is the current position, as the placeholder table orders the words.
TEST_F(PersonalisedFormTest, TheWordRouteFillsDocxAndOdtModels) {
    pacote(pasta, "carta.Docx",
           {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
            {"word/document.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document "
             "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>"
             "Eu, TRFUN, trcaratu, trdia</w:t></w:r></w:p></w:body></w:document>"}});
    pacote(pasta, "AVISO.ODT",
           {{"mimetype", "application/vnd.oasis.opendocument.text"},
            {"content.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                            "<office:text><text:p>Aviso a trfun, trcar</text:p></office:text></office:body>"
                            "</office:document-content>"}});
    escrever(pasta.filePath("CARTA.RTF"), "{\\rtf1 a}");
    Tfrelpers f;
    abrir(f);
    ASSERT_EQ(f.extensao->count(), 4);
    QStringList abertos;
    f.abrirdocumento = [&](const QString& c) { abertos << c; };
    const auto imprimircom = [&](int extensao) {
        f.extensao->setCurrentIndex(extensao);
        entrar(f.extensao);
        entrar(f.RxDBGrid1);
        f.funcionarios.setRow(1); // BRUNO
        abertos.clear();
        f.imprimir(false);
        QFile copia(abertos.value(0));
        return copia.open(QIODevice::ReadOnly) ? copia.readAll() : QByteArray();
    };
    const QByteArray docx = imprimircom(2);
    EXPECT_EQ(f.RxDBGrid1->currentItem()->text(), "carta.Docx");
    EXPECT_TRUE(parte(docx, "word/document.xml").contains("Eu, BRUNO, SUPERVISOR, SAO PAULO/SP 20 DE DEZEMBRO DE 2026"))
        << parte(docx, "word/document.xml").constData();
    const QByteArray odt = imprimircom(3);
    EXPECT_EQ(f.RxDBGrid1->count(), 1);
    EXPECT_EQ(f.RxDBGrid1->currentItem()->text(), "AVISO.ODT");
    EXPECT_TRUE(parte(odt, "content.xml").contains("Aviso a BRUNO, SUPERVISOR</text:p>")) << parte(odt, "content.xml").constData();
    EXPECT_TRUE(abertos.value(0).endsWith(".ODT")) << abertos.value(0).toStdString();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

// The options rebuild the worker list when a grid is entered again.
TEST_F(PersonalisedFormTest, TheOptionsChooseTheWorkers) {
    db.exec("update fun set funcon=99 where funcod=2");
    Tfrelpers f;
    abrir(f);
    EXPECT_EQ(f.funcionarios.recordCount(), 2); // ATIVOS: BRUNO was dismissed
    struct Caso {
        int opcao;
        QStringList nomes;
    };
    for (const Caso& c : {Caso{4, {"BRUNO"}}, Caso{5, {"CARLA"}}, Caso{7, {"ANA", "BRUNO", "CARLA"}}}) {
        f.opcao->setCurrentIndex(c.opcao);
        entrar(f.opcao);
        entrar(f.RxDBGrid2);
        QStringList nomes;
        for (int i = 0; i < f.funcionarios.recordCount(); ++i) {
            f.funcionarios.setRow(i);
            nomes << f.funcionarios.field("funnom").asString();
        }
        EXPECT_EQ(nomes, c.nomes) << c.opcao;
    }
    f.selecao->setCurrentIndex(1); // DIRETORES: none
    entrar(f.RxDBGrid2);
    EXPECT_EQ(f.funcionarios.recordCount(), 0);
}

// F7 changes the establishment from any control of the form; its menu item, in both lists' menus, is
// enabled only while one of the lists has the focus (a pop-up menu taking the focus does not leave it).
TEST_F(PersonalisedFormTest, F7ChangesTheEstablishmentFromAnyControlAndTheListsFollowIt) {
    segundaempresa(db);
    trabalhador(7, "DANIEL", "2025-01-06", "MOTORISTA", "3000.00", 2);
    escrever(pasta.filePath("Carta.rtf"), "{\\rtf1\\ansi\\pard TRFUN DE TREMP\\par}");
    Tfrelpers f;
    abrir(f);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.palette().color(QPalette::Window), colorFromBgr(corFormulario)); // the main window's colour
    int menus = 0;
    for (QObject* o : f.selecionarempresa->associatedObjects())
        menus += qobject_cast<QMenu*>(o) != nullptr;
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(f.selecionarempresa->shortcut(), QKeySequence(Qt::Key_F7));

    f.RxDBGrid1->setFocus();
    EXPECT_TRUE(f.selecionarempresa->isEnabled());
    f.outrodia->setFocus();
    EXPECT_FALSE(f.selecionarempresa->isEnabled());
    f.RxDBGrid2->setFocus();
    EXPECT_TRUE(f.selecionarempresa->isEnabled());
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(f.RxDBGrid2, &menu);
    EXPECT_TRUE(f.selecionarempresa->isEnabled());
    f.extensao->setFocus();
    EXPECT_FALSE(f.selecionarempresa->isEnabled());

    // From a list, the same establishment kept: nothing changes, the lists stay.
    f.RxDBGrid2->setFocus();
    ASSERT_TRUE(f.funcionarios.isOpen());
    escolhernoseletor(0);
    QTest::keyClick(f.RxDBGrid2, Qt::Key_F7);
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(atual().empresaatual, 1);
    EXPECT_TRUE(f.funcionarios.isOpen());
    EXPECT_EQ(f.funcionarios.recordCount(), 3);

    // From a date field, where the menu item is disabled: establishment 2, the lists of 1 gone.
    f.outradata->setFocus();
    ASSERT_FALSE(f.selecionarempresa->isEnabled());
    outraempresacomf7(f.outradata);
    ASSERT_EQ(atual().empresaatual, 2);
    EXPECT_FALSE(f.funcionarios.isOpen());
    EXPECT_EQ(f.focusWidget(), f.outrodia);
    EXPECT_FALSE(f.selecionarempresa->isEnabled());
    entrar(f.RxDBGrid2);
    ASSERT_EQ(f.funcionarios.recordCount(), 1);
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "DANIEL");
    f.impressao->setCurrentIndex(0);
    std::vector<QString> p;
    f.visualizar = [&](ReportLayout& l) { p = paginas(l); };
    f.imprimir(false);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].contains("DANIEL DE ACME FILIAL")) << p[0].toStdString(); // the new establishment's name
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

// A double click on the storage folder, or its button, opens the folder dialog on the folder shown; a
// folder chosen is shown and listed when a list is entered again, a cancelled dialog changes nothing.
TEST_F(PersonalisedFormTest, TheFolderDialogChoosesTheStorageFolder) {
    escrever(pasta.filePath("A.RTF"), "{\\rtf1 a}");
    QTemporaryDir outra;
    escrever(outra.filePath("B.RTF"), "{\\rtf1 b}");
    escrever(outra.filePath("C.RTF"), "{\\rtf1 c}");
    Tfrelpers f;
    abrir(f);
    ASSERT_EQ(f.RxDBGrid1->count(), 1);
    QStringList abertasem;
    QString resposta;
    f.escolherpasta = [&](const QString& inicial) {
        abertasem << inicial;
        return resposta;
    };
    QTest::mouseDClick(f.localarquivos, Qt::LeftButton);
    EXPECT_EQ(abertasem, QStringList{pasta.path()});
    EXPECT_EQ(f.localarquivos->text(), pasta.path());
    EXPECT_TRUE(f.funcionarios.isOpen()); // cancelled: the lists stay
    EXPECT_EQ(f.RxDBGrid1->count(), 1);

    resposta = outra.path() + "/";
    QTest::mouseDClick(f.localarquivos, Qt::LeftButton);
    EXPECT_EQ(f.localarquivos->text(), outra.path());
    EXPECT_FALSE(f.funcionarios.isOpen());
    EXPECT_EQ(f.RxDBGrid1->count(), 0);
    entrar(f.RxDBGrid1);
    ASSERT_EQ(f.RxDBGrid1->count(), 2);
    EXPECT_EQ(f.RxDBGrid1->item(0)->text(), "B.RTF");

    auto* botao = f.findChild<QToolButton*>();
    ASSERT_NE(botao, nullptr);
    resposta = pasta.path();
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(abertasem.last(), outra.path());
    EXPECT_EQ(f.localarquivos->text(), pasta.path());
    EXPECT_EQ(abertasem.size(), 3);
}

// "SELECIONAR CENTRO DE CUSTOS" narrows the worker list to the centre picked; the next rebuild of the lists
// takes every centre again.
TEST_F(PersonalisedFormTest, TheCentreSearchNarrowsTheWorkersToTheCentrePicked) {
    db.exec("update fun set functa='1.002' where funcod=2");
    Tfrelpers f;
    abrir(f);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.RxDBGrid2->setFocus(); // the command is the worker list's: the search hands the focus back to it
    auto* centro = f.findChild<QAction*>("selecionarcentro");
    ASSERT_NE(centro, nullptr);
    EXPECT_EQ(centro->shortcut(), QKeySequence(Qt::Key_F6));
    const auto nomes = [&] {
        QStringList n;
        for (int i = 0; i < f.funcionarios.recordCount(); ++i) {
            f.funcionarios.setRow(i);
            n << f.funcionarios.field("funnom").asString();
        }
        return n;
    };
    responderpesquisa([&] { centro->trigger(); }, nullptr); // left with Esc: nothing changes
    EXPECT_EQ(nomes(), QStringList({"ANA", "BRUNO", "CARLA"}));
    EXPECT_EQ(responderpesquisa([&] { centro->trigger(); }, "ESCRITORIO"), "  PESQUISA CENTRO DE CUSTOS");
    EXPECT_EQ(nomes(), QStringList({"BRUNO"}));
    EXPECT_EQ(f.RxDBGrid1->count(), 0); // no model in the folder; the model list is not touched
    responderpesquisa([&] { centro->trigger(); }, "PRODUCAO");
    EXPECT_EQ(nomes(), QStringList({"ANA", "CARLA"}));
    entrar(f.selecao);
    entrar(f.RxDBGrid2);
    EXPECT_EQ(nomes(), QStringList({"ANA", "BRUNO", "CARLA"}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join("|").toStdString();
}

// "LOCALIZAR FUNCIONÁRIO" (Alt+L) finds by name, or by registration number.
TEST_F(PersonalisedFormTest, TheWorkerFindGoesByNameOrRegistration) {
    Tfrelpers f;
    abrir(f);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.RxDBGrid2->setFocus();
    ASSERT_TRUE(procurarcomatecla(&f, f.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "CAR"));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "CARLA");
    ASSERT_TRUE(procurarcomatecla(&f, f.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "2"));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "BRUNO");
    ASSERT_TRUE(procurarcomatecla(&f, f.RxDBGrid2, QKeySequence(Qt::ALT | Qt::Key_L), "ZE"));
    EXPECT_EQ(f.funcionarios.field("funnom").asString(), "ANA"); // not found: Execute began on the first row
    EXPECT_TRUE(mensagens.saw("Pesquisa Concluída"));
}

} // namespace

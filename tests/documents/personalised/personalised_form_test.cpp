// The form "  IMPRESSÃO PERSONALIZADA" offscreen on a real database: establishment 1, plan 5, the models
// in a folder of the test's own.
#include "documents/personalised/personalised_form.h"
#include "documents/personalised/personalised_rules.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/report/report_document.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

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
    void trabalhador(int cod, const QString& nome, const QString& adm, const QString& cargo, const QString& sal) {
        db.exec(QString("insert into fun (funemp, funcod, empreg, funnom, funmat, functa, funcon, funadm, funtfu, "
                        "funcao, funsal, funpag, ativo) values (1, %1, 1, '%2', '%1', '1.001', 0, '%3', 0, '%4', %5, 0, 1)")
                    .arg(cod)
                    .arg(nome, adm, cargo, sal));
        db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, dmesca, funpag, funcao) values (1, %1, '%2', "
                        "1000, 0, 'AUXILIAR')")
                    .arg(cod)
                    .arg(QDate::fromString(adm, "yyyy-MM-dd").toString("yyyy-MM-01")));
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

} // namespace

/*
 * Drives the RAIS screen and its PAT screen against a test database, through key presses and
 * direct calls to the click handlers. Opening the main form prepares one mark per establishment
 * for the year; the marks decide which establishments enter the file, and generation then asks the
 * eSocial question, the layout and the folder before it writes RAIS.TXT. Tests replace the folder
 * and layout choices with lambdas and set the answer to the question beforehand. The failure tests
 * require that an error window appears and that neither a file nor a changed row stays behind.
 */
#include "files/statutory/rais/rais_form.h"

#include "files/statutory/rais/rais_records.h"

#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/fields/typed_fields.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Current competence 07/2026: "ALFA" (1, 11222333000181) with ANA and BRUNO paid in June 2025, "BETA" (2).
class RaisFormTest : public ReportDatabaseTest {
protected:
    // The month opened is July 2026, and the form works on the year before it, 2025, so the pay
    // rows are dated in June 2025. Item 1 gets prorai 1 through update or insert, which works
    // whether or not the row is already there.
    void SetUp() override {
        abrirbanco(QDate(2026, 7, 1));
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").set("empmun", "3550308").insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").insert(db);
        db.exec("update or insert into pro (empreg, procod, prorai) values (1, 1, 1) matching (empreg, procod)");
        trabalhador(1, "ANA", "10000000001", "2000");
        trabalhador(2, "BRUNO", "10000000002", "2500");
    }
    void trabalhador(int cod, const QString& nome, const QString& pis, const QString& valor) {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .pis(pis)
            .admitted(QDate(2020, 3, 2))
            .set("funcat", 1)
            .set("funrai", 1)
            .insert(db);
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, %1, "
                        "'2025-06-01', 1, 1, %2, 0)")
                    .arg(cod)
                    .arg(valor));
    }
    // The grid needs the focus before a test sends Del to it, and focus needs an active window. A
    // failed ASSERT_TRUE ends this helper but not the test that called it.
    void mostrar(Tfrelrais& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.grid1->setFocus();
        QApplication::processEvents();
    }
    // Gives the marks as "establishment:mark" pairs in order of establishment, for example
    // "1:1,2:0". The year's marks are kept under its December, so one fixed date finds them.
    QString marcas() {
        return db.scalar("select list(empresa || ':' || rais, ',') from (select empresa, rais from son where "
                         "meseano='2025-12-01' order by empresa)");
    }
};

TEST_F(RaisFormTest, OpeningPreparesTheYearsMarksOnceAndDelTogglesThem) {
    {
        // The inner block destroys this form before the second one is created, so the later checks
        // see a real reopening.
        Tfrelrais f;
        mostrar(f);
        EXPECT_EQ(f.ano(), 2025);
        EXPECT_EQ(f.windowTitle(), "  R.A.I.S.");
        EXPECT_EQ(marcas(), "1:1,2:1");
        ASSERT_EQ(f.empresas.recordCount(), 2);
        f.empresas.locate("empcod", {2});
        QTest::keyClick(f.grid1, Qt::Key_Delete);
        EXPECT_EQ(f.empresas.field("empcod").asInteger(), 2) << "the cursor stays";
        EXPECT_EQ(f.empresas.field("raisson").asString(), u("NÃO"));
        QTest::keyClick(f.grid1, Qt::Key_Delete);
        EXPECT_EQ(f.empresas.field("raisson").asString(), "SIM");
        // With Ctrl the key acts on the whole list: both establishments stood at 1 and both go to
        // 0.
        QTest::keyClick(f.grid1, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(marcas(), "1:0,2:0");
        // Only ALFA's row is removed. On reopening, ALFA must come back with the default 1 while
        // BETA keeps its 0.
        db.exec("delete from son where empresa=1");
    }
    Tfrelrais f;
    mostrar(f);
    EXPECT_EQ(marcas(), "1:1,2:0") << "opened again: the missing row made, none twice";
    // The row is removed behind an open form, and abrirempresas reloads the list without making it
    // again, so the mark shows blank. Toggling a blank mark stores 0, as if it had been SIM.
    db.exec("delete from son where empresa=2");
    f.abrirempresas();
    f.empresas.locate("empcod", {2});
    EXPECT_EQ(f.empresas.field("raisson").asString(), "");
    f.marcardesmarcarempresaClick();
    EXPECT_EQ(marcas(), "1:1,2:0") << "an establishment without a row gets one";
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
}

TEST_F(RaisFormTest, TheResponsible) {
    Tfrelrais f;
    mostrar(f);
    f.empresas.locate("empcod", {1});
    // Each save stops at its first failed check: the blank CPF hides the missing birth date, which
    // is reported only on the second try. The '-' read afterwards shows that neither try stored a
    // CPF.
    f.vempcgr->setText(" ");
    f.botaogravarClick();
    f.vempcgr->setText("12345678909");
    f.nascimento->setData(QDate());
    f.botaogravarClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList({u("Informe o Nº do Cpf do Responsável"),
                                                           u("Informe a Data de Nascimento do Responsável")}));
    EXPECT_EQ(db.scalar("select coalesce(empcpa, '-') from emp where empcod=1"), "-");
    f.nascimento->setData(QDate(1980, 5, 15));
    f.botaogravarClick();
    EXPECT_EQ(db.scalar("select empcpa || ' ' || empndr from emp where empcod=1"), "12345678909 1980-05-15");
    EXPECT_EQ(f.vemptcr, "4");
}

TEST_F(RaisFormTest, ThePatScreenEstimatesAndSaves) {
    // Two workers with twelve rows of item 9003 each give 24 rows, and 24 / 12 = 2 people up to
    // five minimum wages. Both counted workers are then used up, so 2 - 2 = 0 remain above.
    for (int mes = 1; mes <= 12; ++mes) {
        db.exec(QString("update or insert into ime (indmac, indsal) values ('2025-%1-01', 1518) matching (indmac)")
                    .arg(mes, 2, 10, QChar('0')));
        for (int cod = 1; cod <= 2; ++cod)
            db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, "
                            "%1, '2025-%2-01', 1, 9003, 100, 0)")
                        .arg(cod)
                        .arg(mes, 2, 10, QChar('0')));
    }
    Tfpatrais p(1, 2025);
    mensagens.answerYes();
    p.W7SpeedButton1Click();
    ASSERT_EQ(mensagens.texts("question").size(), 1);
    EXPECT_TRUE(mensagens.texts("question")[0].contains(u("     ATÉ 5 SALÁRIOS MÍNIMOS: 00002")));
    EXPECT_TRUE(mensagens.texts("question")[0].contains(u("ACIMA DE 5 SALÁRIOS MÍNIMOS: 00000")));
    EXPECT_EQ(db.scalar("select empva5 || '/' || empvd5 from emp where empcod=1"), "2/0");
    // Accepting the estimate fills the field on the screen as well as the table. The save below
    // writes all the fields, so a stale field would overwrite the estimate.
    EXPECT_EQ(p.empva5->valor(), 2);
    p.empepa->setCurrentIndex(1);
    p.empprc->setText("100");
    p.empscp[4]->setChecked(true);
    p.BtnColor1Click();
    EXPECT_EQ(db.scalar("select empepa||','||empva5||','||empvd5||','||empprc||','||empscp from emp where empcod=1"),
              "1,2,0,100,4");
}

TEST_F(RaisFormTest, TheFileInBothLayoutsAndTheWorkerAlone) {
    Tfrelrais f;
    mostrar(f);
    QString proposta;
    f.escolherpasta = [&](const QString& p) {
        proposta = p;
        return pasta.path();
    };
    f.escolherlayout = [] { return 0; };
    // BETA is current and unmarked when generation starts. The proposed folder still carries its
    // name, since the folder follows the current row and the contents follow the marks.
    f.empresas.locate("empcod", {2});
    QTest::keyClick(f.grid1, Qt::Key_Delete); // BETA left out
    mensagens.answerYes();
    f.geraroarquivoClick(false);
    EXPECT_TRUE(proposta.endsWith("/arquivos/BETA/2025/RAIS")) << proposta.toStdString();
    EXPECT_EQ(mensagens.texts("information"), QStringList({u("Arquivo \"RAIS.TXT\" Gerado Com Sucesso")}));
    EXPECT_EQ(mensagens.texts("question"), QStringList({perguntaraisnoesocial}));
    QFile arquivo(pasta.path() + "/RAIS.TXT");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QList<QByteArray> linhas = arquivo.readAll().split('\n');
    arquivo.close();
    // Five records, each ended by a line break, leave an empty sixth piece after the split: two
    // opening records, two workers and the closing one.
    ASSERT_EQ(linhas.size(), 6);
    // The closing record holds its sequence number, the CNPJ, "01", the type "9", then one
    // establishment and two workers. Its size of 552 is 551 characters plus the carriage return
    // that splitting on the line feed leaves.
    EXPECT_EQ(linhas[4].left(35), "000005" "11222333000181" "01" "9" "000001" "000002");
    EXPECT_EQ(linhas[4].size(), 552);

    f.escolherlayout = [] { return 1; };
    // ALFA becomes current first and then BRUNO, because the single-worker run takes both from the
    // cursors.
    f.empresas.locate("empcod", {1});
    f.funcionarios.locate("funcod", {2});
    mensagens.answerYes();
    f.geraroarquivoClick(true);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    linhas = arquivo.readAll().split('\n');
    arquivo.close();
    // The second run writes to the same path. Five pieces, for four records, show that the earlier
    // contents were replaced and not added to.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[2].mid(34, 5), "BRUNO");
    EXPECT_EQ(linhas[3].left(35), "000004" "11222333000181" "01" "9" "000001" "000001");
    EXPECT_EQ(linhas[3].size(), 429);
}

// The layout lambda only records that it was called, which proves that the question comes before
// the choice of layout and that No ends the run there.
TEST_F(RaisFormTest, NoToTheESocialQuestionWritesNothing) {
    Tfrelrais f;
    mostrar(f);
    bool perguntou = false;
    f.escolherlayout = [&] {
        perguntou = true;
        return 0;
    };
    mensagens.answerNo();
    f.geraroarquivoClick(false);
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(mensagens.texts("question"), QStringList({perguntaraisnoesocial}));
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
}

TEST_F(RaisFormTest, ARefusedValueShowsTheErrorWindowAndLeavesNoFile) {
    // Monthly pay is written in cents in a nine-digit field, where 2000 reads 000200000.
    // 10,000,000.00 needs ten digits, so BRUNO's June pay is refused instead of being cut.
    db.exec("update cal set calval=10000000 where calcod=2");
    Tfrelrais f;
    mostrar(f);
    f.escolherpasta = [&](const QString&) { return pasta.path(); };
    f.escolherlayout = [] { return 0; };
    mensagens.answerYes();
    f.geraroarquivoClick(false);
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(mensagens.texts("error")[0].contains(u("A remuneração de junho do trabalhador BRUNO")))
        << mensagens.texts("error")[0].toStdString();
    EXPECT_FALSE(QFile::exists(pasta.path() + "/RAIS.TXT"));
    EXPECT_TRUE(mensagens.texts("information").isEmpty());
}

} // namespace

namespace {

// A database failure: the write is rolled back, the error window names the screen's unit, no file.
TEST_F(RaisFormTest, ADatabaseFailureRollsBackAndShowsTheErrorWindow) {
    // Generation brings the 13th salary up to date through this procedure. Replacing its body with
    // a division by zero makes the run fail inside the database and not in a check of the program.
    db.exec("create or alter procedure sp_atualizardecimo (emp integer, cod integer, ano integer, ftr integer, "
            "mac date) as declare x integer; begin x = 1 / 0; end");
    {
        Tfrelrais f;
        mostrar(f);
        f.escolherpasta = [&](const QString&) { return pasta.path(); };
        f.escolherlayout = [] { return 0; };
        mensagens.answerYes();
    f.geraroarquivoClick(false);
        ASSERT_EQ(mensagens.texts("error").size(), 1);
        EXPECT_EQ(mensagens.shown().back().title, "urelrais");
        EXPECT_FALSE(QFile::exists(pasta.path() + "/RAIS.TXT"));
    }
    // From here any update of emp fails, while reading still works, so the estimate can be
    // calculated but not stored.
    db.exec("create trigger tr_rais_teste for emp before update as declare x integer; begin x = 1 / 0; end");
    for (int mes = 1; mes <= 12; ++mes)
        db.exec(QString("insert into cal (calemp, calcod, calmac, calesp, calpro, calval, funtfu) values (1, 1, "
                        "'2025-%1-01', 1, 9003, 100, 0)")
                    .arg(mes, 2, 10, QChar('0')));
    Tfpatrais p(1, 2025);
    mensagens.answerYes();
    p.W7SpeedButton1Click();
    // The message list runs through the whole test, so the count of two includes the error of the
    // RAIS form above.
    ASSERT_EQ(mensagens.texts("error").size(), 2);
    EXPECT_EQ(mensagens.shown().back().title, "upatrais");
    // Twelve rows would have given 12 / 12 = 1 and 2 - 1 = 1. The unchanged "0/0" shows that
    // nothing of the update stayed.
    EXPECT_EQ(db.scalar("select empva5 || '/' || empvd5 from emp where empcod=1"), "0/0");
    EXPECT_FALSE(p.gravou);
}

} // namespace

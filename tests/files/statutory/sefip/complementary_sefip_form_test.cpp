/*
 * Drives the complementary SEFIP form mostly by keyboard, against a real test database. Opening
 * the form fills its fields from the current establishment and the informed month, F3 checks the
 * process and builds the code 650 tables, keys in the workers' grid mark who goes in, and F10
 * writes SEFIP.RE. Message windows are scripted: a test queues its answer before the key that
 * raises the question and reads the texts afterwards. The folder dialog is replaced through
 * escolherpasta. Both the informed month and the establishment must be set before a form is made.
 */
#include "files/statutory/sefip/complementary_sefip_form.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/sefip/complementary_records.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "frame/options/option_files.h"
#include "tests/support/report_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

namespace {

const QDate janeiro(2024, 1, 1);

// Competence 01/2024, current 01/2024: establishment 1 "ALFA COMERCIO LTDA" (CNPJ 11222333000181, FPAS
// 515) with MARIA DA SILVA (7, PIS 12071234567) and JOSE SEM PIS (8, no PIS), both in complementary
// termination with a kind-7 base of 2.500,00 (INSS 230,45); a second establishment 2 by CEI.
class SefipComplementarTest : public ReportDatabaseTest {
protected:
    // The month is set twice, for the database and as the informed one, because the form does not
    // ask for it here.
    void SetUp() override {
        abrirbanco(janeiro);
        competenciainformada = janeiro;
        Establishment(1, 1)
            .name("ALFA COMERCIO LTDA")
            .cnpj("11222333000181")
            .kind(0)
            .set("empcfp", "515")
            .set("empddd", "21")
            .set("empfon", "25551234")
            .set("empnuf", "RJ")
            .insert(db);
        Establishment(1, 2).name("BETA OBRA").cnpj("123456789012").kind(1).insert(db);
        trabalhador(7, "MARIA DA SILVA", "12071234567");
        trabalhador(8, "JOSE SEM PIS", "");
    }
    // Clears the informed month so that it does not reach a later test.
    void TearDown() override {
        competenciainformada = QDate();
        ReportDatabaseTest::TearDown();
    }
    // Writes the three rows a worker needs to appear in the run: the registry, the month's dme row
    // and a kind-7 base. An empty PIS is allowed and is what sets worker 8 apart.
    void trabalhador(int cod, const QString& nome, const QString& pis) {
        Worker(1, cod)
            .employer(1)
            .name(nome)
            .pis(pis)
            .admitted(QDate(2015, 3, 2))
            .set("resafa", QDate(2023, 12, 10))
            .set("rescau", 3)
            .set("funcon", 95)
            .insert(db);
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funcbo, funtfu, funafp, "
                "funrpp, resrcc, funcon, rescau) values (1, %1, '2024-01-01', '%2', 1, '2015-03-02', "
                "'411005', 0, 1, 0, 1, 95, 3)")
                .arg(cod)
                .arg(nome));
        db.exec(QString("insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts, vinss) values "
                        "(1, %1, '2024-01-01', 7, 2500, 2500, 230.45)")
                    .arg(cod));
    }
    // Waits until the window is active, since focus and key presses are only dependable then, and
    // leaves the focus on the establishments' grid, where F3, F10 and the closing Esc are tested.
    // A failed ASSERT in here ends this helper only, not the test that called it.
    void mostrar(Tfsefiprc& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.RxDBGrid1->setFocus();
        QApplication::processEvents();
    }
    // Fills just the fields that the form leaves empty; the CNPJ, the year and the codes stay as
    // the form proposed them.
    void processo(Tfsefiprc& f) {
        f.processo->setText("12345");
        f.varajcj->setText("3");
        f.inicioprocesso->setText("112022");
        f.finalprocesso->setText("052023");
    }
    // Calls the handler directly instead of pressing F3, and stops at an error window so that a
    // failed build is not mistaken for a wrong mark later.
    void montar(Tfsefiprc& f) {
        processo(f);
        f.montarempresaselecionadaClick();
        ASSERT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    }
    // Gives the marks as worker=mark pairs sorted by code: 7=1,8=0 means that MARIA is in and JOSE
    // is out.
    QString marcas() {
        return db.scalar(
            "select list(r30cod || '=' || r30son, ',') from (select * from r30 order by r30cod)");
    }
};

TEST_F(SefipComplementarTest, CaptionGpsCodeByKindAndTheShortCnpj) {
    Tfsefiprc f;
    EXPECT_EQ(
        f.windowTitle().toStdString(),
        "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40 - RESCISÕES COMPLEMENTARES) ");
    mostrar(f);
    EXPECT_EQ(f.empcgc->text(), "11222333000181");
    EXPECT_EQ(f.codigogps->text(), "2950");
    EXPECT_EQ(f.codigofpas->currentText(), "515");
    EXPECT_EQ(f.codigosgerados->currentText(), "650");
    EXPECT_EQ(f.modalidaderec->currentIndex(), 1);
    EXPECT_EQ(f.anoprocesso->text(), "2024");
    EXPECT_EQ(f.mesinformado->text(), "01/2024");

    f.empcgc->setFocus();
    // Thirteen digits, one short of a CNPJ. Leaving the field with Tab gives the message and the
    // focus has to come back, which is read only after the pending events have run.
    f.empcgc->setText("1122233300018");
    QTest::keyClick(f.empcgc, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Informe o Nº do Cei ou Cnpj"}));
    EXPECT_EQ(QApplication::focusWidget(), f.empcgc);
    f.empcgc->setText("11222333000181");

    // The second form takes its values from the establishment that is current when it is made, so
    // the change comes first. Kind 1 gives GPS code 2852 where kind 0 gave 2950.
    atual().empresaatual = 2;
    Tfsefiprc cei;
    mostrar(cei);
    EXPECT_EQ(cei.codigogps->text(), "2852");
    EXPECT_EQ(cei.codigofpas->currentText(), "000") << "no FPAS";
}

TEST_F(SefipComplementarTest, RespGlobalIsReadFromAndWrittenToTheUsersOptionFile) {
    {
        Tfsefiprc f;
        mostrar(f);
        EXPECT_EQ(f.respglobal->currentIndex(), 0) << "a new section starts at NÃO";
        // The key is already in the option file after opening, before the user has changed
        // anything.
        EXPECT_TRUE(lersecaoopcoes("TESTE", "fsefiprc").contem("respglobal"));
        f.respglobal->setCurrentIndex(1);
        // The answer has to be waiting before Esc is pressed, because the question is raised while
        // the key is being handled.
        mensagens.answerYes();
        QTest::keyClick(f.RxDBGrid1, Qt::Key_Escape);
        EXPECT_EQ(mensagens.texts("question"), QStringList({"Confirma Saída do Gfip?"}));
        EXPECT_FALSE(f.isVisible());
    }
    // The default of -1 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(lersecaoopcoes("TESTE", "fsefiprc").inteiro("respglobal", -1), 1);
    Tfsefiprc f;
    mostrar(f);
    EXPECT_EQ(f.respglobal->currentText(), "SIM");
}

TEST_F(SefipComplementarTest, EscFromTheWorkersGoesToTheTakersAndNoKeepsTheWorkbenchOpen) {
    Tfsefiprc f;
    mostrar(f);
    montar(f);
    // Esc climbs one grid at a time, workers to takers to establishments. Only from the last one
    // does it ask about leaving, and the answer No must keep the form open.
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid2);
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid1);
    mensagens.answerNo();
    QTest::keyClick(f.RxDBGrid1, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SefipComplementarTest, F3RefusesInOrderThenBuildsCode650) {
    Tfsefiprc f;
    mostrar(f);
    f.empcgc->setText("");
    // The form proposes a year of its own, so without this zero the check of the year would have
    // nothing to refuse.
    f.anoprocesso->setText("0");
    // Presses F3 once and returns only the messages of that attempt. The focus is put back on the
    // grid each time because a refusal moves it to the field at fault.
    const auto tentar = [&] {
        mensagens.clear();
        f.RxDBGrid1->setFocus();
        QTest::keyClick(f.RxDBGrid1, Qt::Key_F3);
        return mensagens.texts("information");
    };
    EXPECT_EQ(tentar(), QStringList({"Informe o Nº do Cnpj ou Cei"}));
    EXPECT_EQ(QApplication::focusWidget(), f.empcgc);
    f.empcgc->setText("11222333000181");
    EXPECT_EQ(tentar(), QStringList({"Informe o Nº do Processo"}));
    f.processo->setText("12345");
    EXPECT_EQ(tentar(), QStringList({"Informe o Ano do Processo"}));
    f.anoprocesso->setText("2022");
    EXPECT_EQ(tentar(), QStringList({"Informe a Vara/Jcj do Processo"}));
    f.varajcj->setText("3");
    EXPECT_EQ(tentar(), QStringList({"Informe o Inicio do Processo"}));
    f.inicioprocesso->setText("11202");
    EXPECT_EQ(tentar(), QStringList({"Informe o Inicio do Processo [MMAAAA]"}));
    f.inicioprocesso->setText("112022");
    EXPECT_EQ(tentar(), QStringList({"Informe o Final do Processo"}));
    f.finalprocesso->setText("0520");
    EXPECT_EQ(tentar(), QStringList({"Informe o Final do Processo [MMAAAA]"}));
    // Eight refusals so far and still no header row: the checks run before anything is stored.
    EXPECT_EQ(db.scalar("select count(*) from r00"), "0");
    f.finalprocesso->setText("052023");
    // The success text is an information window too, so the same helper returns it.
    EXPECT_EQ(tentar(),
              QStringList({"Código 650 Gerado de Acôrdo Com o Fpas e Cálculo Complementar Existente"}));
    EXPECT_EQ(db.scalar("select r12135 || r12141 from r12"), "202211202305");
    // The form's own data sets are counted, not the tables, so they must have been reloaded after
    // the build: one taker and two workers.
    EXPECT_EQ(f.r20.recordCount(), 1);
    EXPECT_EQ(f.r30.recordCount(), 2);
    EXPECT_EQ(f.codigosgerados->currentText(), "650");
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid1);
}

TEST_F(SefipComplementarTest, FromFgtsDigitalOnTheFileIsNotMade) {
    // With 03/2024 informed, building and writing each answer with the same message. The process
    // is filled in completely, so the refusal cannot come from a missing field.
    competenciainformada = QDate(2024, 3, 1);
    Tfsefiprc f;
    mostrar(f);
    processo(f);
    f.montarempresaselecionadaClick();
    f.montaroarquivoClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList({mensagemFgtsDigital, mensagemFgtsDigital}));
    EXPECT_EQ(db.scalar("select count(*) from r00"), "0");
}

TEST_F(SefipComplementarTest, MarksDelCtrlPAndTheFileHoldsTheMarkedOnly) {
    Tfsefiprc f;
    mostrar(f);
    montar(f);
    EXPECT_EQ(marcas(), "7=1,8=1");
    f.RxDBGrid3->setFocus();
    // Del acts on the current row, so the right worker has to be found first. Pressing it once
    // turns 7=1 into 7=0 and pressing it again turns it back.
    ASSERT_TRUE(f.r30.locate("r30cod", {7}));
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "7=0,8=1");
    EXPECT_EQ(f.r30.field("r30cod").asInteger(), 7) << "the same worker is found again";
    EXPECT_EQ(f.r30.field("r30xxx").displayText(), "NÃO");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "7=1,8=1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "7=1,8=0") << "only the worker without PIS";

    QTemporaryDir destino;
    // Stands in for the folder dialog. It receives the proposed folder, which must already exist
    // by then, and returns the one chosen; here that is a temporary folder, so the file lands
    // outside the proposed path.
    f.escolherpasta = [&](const QString& proposta) {
        EXPECT_TRUE(QDir(proposta).exists());
        EXPECT_TRUE(proposta.endsWith("arquivos/ALFA COMERCIO LTDA/2024_01/SEFIP/RESCISAO COMPLEMENTAR/650"))
            << proposta.toStdString();
        return destino.path();
    };
    mensagens.answerYes();
    f.RxDBGrid1->setFocus();
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F10);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    EXPECT_EQ(mensagens.texts("question"), QStringList({"Confirma Gerar Arquivo do Código 650?"}));
    EXPECT_TRUE(mensagens.saw("Observe a Modalidade do Recolhimento Para a Geração do Arquivo\n\nMODALIDADE "
                              "SELECIONADA (1 - DECLARAÇÃO FGTS / DECLARAÇÃO A PREVIDENCIA)"));
    EXPECT_TRUE(mensagens.saw("Arquivo \"SEFIP.RE\" Gerado Com Sucesso"));
    QFile arquivo(QDir(destino.path()).filePath("SEFIP.RE"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The text ends with a line break, so the split leaves an empty last piece, which the loop
    // skips.
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    QStringList tipos;
    for (const QByteArray& l : linhas)
        if (!l.isEmpty()) tipos << QString::fromLatin1(l.left(2)) + (l.startsWith("3") ? l.mid(53, 5) : "");
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "30MARIA", "32MARIA", "90"}));
}

TEST_F(SefipComplementarTest, CancellingOrFailingWritesNoFile) {
    Tfsefiprc f;
    mostrar(f);
    montar(f);
    QTemporaryDir destino;
    const QString caminho = QDir(destino.path()).filePath("SEFIP.RE");
    int dialogos = 0;
    // Returning no path plays the user who cancels the dialog; the counter shows whether it was
    // opened at all.
    f.escolherpasta = [&](const QString&) {
        ++dialogos;
        return QString();
    };
    mensagens.answerNo();
    f.montaroarquivoClick();
    EXPECT_EQ(dialogos, 0) << "No to the question opens no folder dialog";
    mensagens.answerYes();
    f.montaroarquivoClick();
    EXPECT_EQ(dialogos, 1);
    EXPECT_FALSE(QFile::exists(caminho));

    // A negative amount stored for MARIA: the writer refuses it by worker and field, and no file is left.
    db.exec("update r30 set r30202 = -230.45 where r30cod = 7");
    f.escolherpasta = [&](const QString&) { return destino.path(); };
    // Drops the earlier messages so that the count of one error belongs to this attempt.
    mensagens.clear();
    mensagens.answerYes();
    f.montaroarquivoClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(mensagens.texts("error")[0].contains("do trabalhador MARIA DA SILVA"));
    EXPECT_EQ(mensagens.shown().last().title, "usefiprc");
    EXPECT_FALSE(mensagens.saw("Arquivo \"SEFIP.RE\" Gerado Com Sucesso"));
    EXPECT_FALSE(QFile::exists(caminho));
    // Hidden files are listed too, since a temporary file may carry a name that an ordinary
    // listing leaves out.
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "no temporary file either";

    // A folder that cannot be written: the error window, and nothing left behind.
    db.exec("update r30 set r30202 = 230.45 where r30cod = 7");
    // The subfolder is never created, so the file cannot be opened there. The amount was put right
    // first, which leaves the folder as the only cause of the error.
    const QString semacesso = QDir(destino.path()).filePath("naoexiste");
    f.escolherpasta = [&](const QString&) { return semacesso; };
    mensagens.clear();
    mensagens.answerYes();
    f.montaroarquivoClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "usefiprc");
    EXPECT_FALSE(QFile::exists(QDir(semacesso).filePath("SEFIP.RE")));
}

TEST_F(SefipComplementarTest, OpeningZeroesTheNegativeBasesOfTheCurrentEstablishmentOnly) {
    db.exec("insert into basefgts (funemp, funcod, funmac, funesp, binss, bfgts) values (2, 9, '2024-01-01', "
            "7, -5, -6)");
    // Worker 8 of the current establishment and worker 9 of the other one both get negative bases.
    // They must be stored before the form opens, because opening alone does the zeroing; no key is
    // pressed here.
    db.exec("update basefgts set binss = -1, bfgts = -2 where funemp = 1 and funcod = 8");
    Tfsefiprc f;
    mostrar(f);
    EXPECT_EQ(db.scalar("select list(funemp || ':' || binss || '/' || bfgts, ',') from "
                        "(select * from basefgts where funcod in (8, 9) order by funemp)"),
              "1:0.0000/0.0000,2:-5.0000/-6.0000");
}

TEST_F(SefipComplementarTest, TheComplementaryMarkingReachesEveryWorkerOfTheMonth) {
    Tfsefiprc f;
    mostrar(f);
    montar(f);
    f.RxDBGrid3->setFocus();
    // Ctrl+B and Ctrl+Del take off the marks of both workers, Ctrl+A and Ctrl+Ins put them on. The
    // calls alternate so that each one has something to change; a key that did nothing would leave
    // the previous state and fail.
    QTest::keyClick(f.RxDBGrid3, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "7=0,8=0");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "7=1,8=1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "7=0,8=0");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "7=1,8=1");
}

} // namespace

namespace {
TEST_F(SefipComplementarTest, EscFromAFieldGoesToTheEstablishmentsWhereF3Works) {
    Tfsefiprc f;
    mostrar(f);
    f.processo->setFocus();
    QTest::keyClicks(f.processo, "12345");
    QTest::keyClick(f.processo, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid1);
    // The key goes to whatever has the focus, so F3 is tried exactly where Esc left the user. The
    // CNPJ and the year are already proposed and the process number was typed, so the court is the
    // first thing missing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Informe a Vara/Jcj do Processo"}));
    EXPECT_EQ(QApplication::focusWidget(), f.varajcj);
}
} // namespace

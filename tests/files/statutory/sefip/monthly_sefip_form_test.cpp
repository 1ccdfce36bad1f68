/*
 * Drives the Tfsefip form over a small seeded month and checks what it leaves in the tables, the
 * message log and the written files. Each test builds on the rows inserted by SetUp, shows the
 * form, sends keys or calls its slots, and then reads the database back through db. The month
 * travels in competenciainformada, which must be set before a form is created. Opening the form
 * fills son. F3 or F2 then fills r20 and r30, which the marking keys and F10 work on. Dialogs are
 * replaced by callbacks on the form and by answers given to mensagens beforehand.
 */
#include "files/statutory/sefip/monthly_sefip_form.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/sefip/monthly_records.h"
#include "frame/core/ini_file.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/support/report_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The SQL literals '2023-05-01' below repeat this date, so moving the month means changing them
// too.
const QDate maio(2023, 5, 1);

// Competence 05/2023: ALFA (1, CNPJ 11222333000181, FPAS empty), BETA (2, FPAS "15"), GAMA (3, left out
// of the statutory files) and DELTA (4, inactive). ALFA's chart 1 has the own centre 1 and the taker 3
// "44555666000199"; its worker 1 earns 3.000,00 under the taker, worker 2 (no PIS) 1.000,00 under the
// taker, worker 3 in complementary termination under the taker.
class SefipDoMesFormTest : public ReportDatabaseTest {
protected:
    // The bank has to be open before the inserts. competenciainformada outlives the fixture, so
    // TearDown empties it again.
    void SetUp() override {
        abrirbanco(maio);
        competenciainformada = maio;
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").kind(0).costCentres(1).insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").kind(0).set("empcfp", "15").insert(db);
        Establishment(1, 3).name("GAMA").set("empgam", 0).insert(db);
        Establishment(1, 4).name("DELTA").set("empafp", 0).insert(db);
        db.exec("insert into cc0 (cc0cod, cc0niv) values (1, 1)");
        // tomtip 0 with an empty tommat makes this the own centre. The next row, with tomtip 1 and
        // a registration, is the taker that the workers point to through funpcc 3.
        db.exec("insert into pcc (pccemp, pcccod, pccnom, pccniv, tomtip, tommat) values (1, 1, 'PROPRIO', "
                "1, 0, '')");
        db.exec(
            "insert into pcc (pccemp, pcccod, pccnom, pccniv, tomtip, tommat) values (1, 3, 'CLIENTE', 1, 1, "
            "'44555666000199')");
        // Each worker serves a different key: the empty PIS of worker 2 is what Ctrl+P unmarks,
        // and condition 95 of worker 3 is what Ctrl+A marks.
        trabalhador(1, "12071234567", 0, "3000");
        trabalhador(2, "", 0, "1000");
        trabalhador(3, "12071234569", 95, "500");
    }
    // The month is cleared first so that the next test cannot start with this one's competence.
    void TearDown() override {
        competenciainformada = QDate();
        ReportDatabaseTest::TearDown();
    }
    // One worker needs three rows that agree on employer, code and month: the registration, the
    // month's row in dme and the bases in basefgts. arg() fills every occurrence of the lowest
    // placeholder, so trabalhador(2, "", 0, "1000") puts 2 in both places of %1 in dme, and 1000
    // in both binss and bfgts.
    void trabalhador(int cod, const QString& pis, int condicao, const char* base) {
        Worker(1, cod)
            .employer(1)
            .name(QString("TRABALHADOR %1").arg(cod))
            .pis(pis)
            .admitted(QDate(2020, 2, 3))
            .insert(db);
        db.exec(
            QString(
                "insert into dme (dmeemp, dmecod, dmemac, funnom, funcat, funadm, funtfu, funafp, funrpp, "
                "resrcc, funcon, funpcc) values (1, %1, '2023-05-01', 'TRABALHADOR %1', 1, '2020-02-03', 0, "
                "1, 0, 0, %2, 3)")
                .arg(cod)
                .arg(condicao));
        db.exec(
            QString(
                "insert into basefgts (funemp, funcod, funmac, funesp, funpcc, binss, bfgts) values (1, %1, "
                "'2023-05-01', 1, 3, %2, %2)")
                .arg(cod)
                .arg(base));
    }
    // Keys and focusWidget() depend on the window being active, hence the wait before the focus is
    // set. A failed ASSERT leaves only this helper, and the calling test goes on.
    void mostrar(Tfsefip& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.RxDBGrid1->setFocus();
        QApplication::processEvents();
    }
    // Reads by row index, so the names come in the order the form's dataset holds them, which the
    // tests compare as well. trimmed() drops any padding of the column.
    QStringList listadas(Tfsefip& f) {
        QStringList l;
        for (int i = 0; i < f.empresas.recordCount(); ++i)
            l << f.empresas.value(i, f.empresas.columnIndex("empnom")).toString().trimmed();
        return l;
    }
    // Gives code=mark pairs such as "1=1,2=0,3=1". The inner select fixes the order, which list()
    // alone does not promise. It reads the table and not the grid, so a mark counts only once it
    // is written.
    QString marcas() {
        return db.scalar(
            "select list(r30cod || '=' || r30son, ',') from (select * from r30 order by r30cod)");
    }
    // findChild returns null for an unknown object name and the callers dereference the result at
    // once, so the names must match those the form gives its actions.
    QAction* acao(Tfsefip& f, const char* nome) { return f.findChild<QAction*>(nome); }
};

TEST_F(SefipDoMesFormTest, OpeningTheMonthListsTheEstablishmentsThatTakePart) {
    Tfsefip f;
    EXPECT_EQ(f.windowTitle().toStdString(),
              "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)");
    mostrar(f);
    // GAMA (empgam 0) and DELTA (empafp 0) get no row in son at all, so the list has nothing to
    // filter out for them.
    EXPECT_EQ(db.scalar("select list(empresa || ':' || sefip) from (select * from son order by empresa)"),
              "1:1,2:1");
    EXPECT_EQ(listadas(f), QStringList({"ALFA", "BETA"}));
    // The FPAS is shown with three digits: the empty one of ALFA as "000", the "15" of BETA as
    // "015".
    EXPECT_EQ(f.vfpas->currentText(), "000");
    // The FPAS follows the current row, and the pending events are run before it is read.
    f.empresas.locate("empcod", {2});
    QApplication::processEvents();
    EXPECT_EQ(f.vfpas->currentText(), "015");
    f.close();

    // The change is made with the first form closed, so the second one must respect the rows
    // already in son instead of starting them again at 1.
    db.exec("update son set sefip = 2 where empresa = 2");
    Tfsefip outra;
    mostrar(outra);
    EXPECT_EQ(listadas(outra), QStringList({"ALFA"})) << "sefip 2 is left out";
    outra.marcartodasClick(true);
    EXPECT_EQ(listadas(outra), QStringList({"ALFA", "BETA"})) << "marking all takes in the rows at 2";
}

TEST_F(SefipDoMesFormTest, AltF2StepsThroughTheSixKindsAndTheCompensationOnlyFor115) {
    Tfsefip f;
    mostrar(f);
    QStringList vistos;
    // The index is noted before each key, so seven rounds show the six kinds and the return from 5
    // to 0.
    for (int i = 0; i < 7; ++i) {
        vistos << QString::number(f.folha->currentIndex());
        QTest::keyClick(f.RxDBGrid1, Qt::Key_F2, Qt::AltModifier);
    }
    EXPECT_EQ(vistos.join(","), "0,1,2,3,4,5,0");
    // No code has been prepared here, so the current one cannot be 115. Leaving the field must
    // both warn and put the amount back to zero.
    f.ocultos.setValue("compensacao", "120,00");
    f.compensacaoSaida();
    ASSERT_EQ(mensagens.texts("information").size(), 1);
    EXPECT_TRUE(mensagens.texts("information")[0].startsWith("Compensação Aceita Apenas Para o Código 115"));
    EXPECT_EQ(f.ocultos.values().amount("compensacao"), Money());
}

TEST_F(SefipDoMesFormTest, F3PreparesTheEstablishmentAndTheMarksFollowTheCentre) {
    Tfsefip f;
    mostrar(f);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F3);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    EXPECT_TRUE(
        mensagens.saw("Códigos de Recolhimento Gerados de Acôrdo Com o Fpas da Empresa e Cálculo Existente"));
    EXPECT_EQ(f.codigosgerados->currentText(), "150");
    // The three workers share the one taker, hence a single row in r20 against three in r30, all
    // marked at first.
    ASSERT_EQ(f.r20.recordCount(), 1);
    EXPECT_EQ(f.r30.recordCount(), 3);
    EXPECT_EQ(marcas(), "1=1,2=1,3=1");

    // The worker without PIS, unmarked alone; then the centre shown SIM unmarks all, again marks all.
    f.r30.locate("r30cod", {1});
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=1,2=0,3=1");
    f.RxDBGrid2->setFocus();
    // Delete on the centre turns its own mark over and copies it to its workers. Going from 1 to 0
    // and back to 1 therefore also marks worker 2 again, whose single unmarking is lost.
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    EXPECT_EQ(db.scalar("select r20son from r20"), "0");
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "1=1,2=1,3=1");

    // Ctrl+A marks the complementary terminations only while the establishment shows SIM.
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    // son is changed behind the form and nothing is refreshed, so Ctrl+A has to go by the table as
    // it stands when the key is pressed.
    db.exec("update son set sefip = 0 where empresa = 1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    db.exec("update son set sefip = 1 where empresa = 1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=1");
}

TEST_F(SefipDoMesFormTest, TheQuestionOfCode150AndItsNo) {
    // The 700 in cnfvco, under ALFA's own registration, is the retained balance present when the
    // codes are prepared, and the question is expected with it.
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2023-05-01', "
            "'11222333000181', 0, 0, 700)");
    Tfsefip f;
    mostrar(f);
    // The answer is given beforehand because the question comes up inside the call that follows.
    mensagens.answerNo();
    f.montarcodigosdaempresaClick(false);
    EXPECT_EQ(mensagens.texts("question"),
              QStringList({"DESEJA PROSSEGUIR COM A MONTAGEM DOS CÓDIGOS ASSIM MESMO?"}));
    for (const auto& s : mensagens.shown())
        if (s.kind == "question") EXPECT_FALSE(s.defaultYes) << "No is the default";
    EXPECT_TRUE(mensagens.saw("Os Dados Não Foram Gerados Corretamente"));
    EXPECT_FALSE(
        mensagens.saw("Códigos de Recolhimento Gerados de Acôrdo Com o Fpas da Empresa e Cálculo Existente"));
    EXPECT_EQ(db.scalar("select count(*) from r30"), "0");
}

TEST_F(SefipDoMesFormTest, F2DropsTheEstablishmentWithoutWorkersAndADatabaseFailureShowsUsefip) {
    Tfsefip f;
    mostrar(f);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F2);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    // F2 goes through every listed establishment, where F3 prepares one. BETA has no worker, so it
    // passes from 1 to 2 and leaves the list, yet its row in fgts remains.
    EXPECT_EQ(db.scalar("select list(empresa || ':' || sefip) from (select * from son order by empresa)"),
              "1:1,2:2");
    EXPECT_EQ(listadas(f), QStringList({"ALFA"}));
    EXPECT_EQ(db.scalar("select list(fgtsemp || ':' || fgtsfpa) from (select * from fgts order by fgtsemp)"),
              "1:000,2:015")
        << "each establishment under its own FPAS";

    // The trigger refuses any update of r20, so it is created only after F2 has filled the tables.
    // Turning the centre over must then fail as a whole, with the marks in r30 still at 1.
    db.exec("create exception e_recusa 'recusado'");
    db.exec("create trigger tr_recusa for r20 before update as begin exception e_recusa; end");
    f.RxDBGrid2->setFocus();
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().back().title, "usefip");
    EXPECT_EQ(marcas(), "1=1,2=1,3=1") << "nothing written";
}

TEST_F(SefipDoMesFormTest, EscFromTheListsToTheKindOfPayrollAndFromThereOut) {
    Tfsefip f;
    mostrar(f);
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid2);
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.RxDBGrid1);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.folha);
    // Only the last Esc asks. The single message counted below also proves that the three steps
    // before it asked nothing.
    mensagens.answerYes();
    QTest::keyClick(f.folha, Qt::Key_Escape);
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Confirma Saída do Gfip?");
    EXPECT_TRUE(mensagens.shown()[0].defaultYes);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SefipDoMesFormTest, ThePromptsKindOneOpensTheWorkbench) {
    QString aberta;
    // The timer is set before the call because abrirteladacompetencia returns only when the modal
    // window closes. The timer fires inside that window's event loop, notes the title and closes
    // it.
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<Tfsefip*>(QApplication::activeModalWidget())) {
            aberta = f->windowTitle();
            f->reject();
        }
    });
    abrirteladacompetencia(1, nullptr);
    EXPECT_EQ(aberta.toStdString(), "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)");
}

TEST_F(SefipDoMesFormTest, TheKeysOfTheMenu) {
    // The form is not shown here, so the shortcuts and enabled states are those its construction
    // leaves.
    Tfsefip f;
    EXPECT_EQ(acao(f, "cadastroresponsavel")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(acao(f, "montarfap")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(acao(f, "montaroarquivo")->shortcut(), QKeySequence(Qt::Key_F10));
    for (const char* nome : {"montaroarquivo", "montarfap", "valorretidoempresa"})
        EXPECT_TRUE(acao(f, nome)->isEnabled()) << nome;
    EXPECT_FALSE(acao(f, "valorretidotomador")->isEnabled()) << "only on a row of code 155";
}

// Opened without text mode, so "\r\n" arrives untouched, and Latin-1 gives one character per byte,
// so sizes and mid() offsets are file positions. The terminator of the last line leaves an empty
// piece, which is dropped. A file that is absent and one that is empty both give an empty list.
QStringList linhasdoarquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    const QByteArray tudo = arquivo.readAll();
    QStringList linhas = QString::fromLatin1(tudo).split("\r\n");
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

TEST_F(SefipDoMesFormTest, F10WritesTheCodeShownWithItsTakerAndTheMarkedWorkersOnly) {
    Tfsefip f;
    mostrar(f);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F3);
    ASSERT_EQ(f.codigosgerados->currentText(), "150");
    // The worker without PIS left out; the establishment BETA has no worker and no code 150.
    db.exec("update r30 set r30son = 0 where r30cod = 2");
    QTemporaryDir destino;
    // Stands in for the folder dialog. It receives the proposed folder, which must already exist
    // by then, and its return value is where the file goes.
    f.escolherpasta = [&](const QString& proposta) {
        EXPECT_TRUE(QDir(proposta).exists());
        EXPECT_TRUE(proposta.endsWith("arquivos/ALFA/2023_05/SEFIP/SALARIO MENSAL/150")) << proposta.toStdString();
        return destino.path();
    };
    // Drops the messages of F3, so that the question list below holds only what F10 asks.
    mensagens.clear();
    mensagens.answerYes();
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F10);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    EXPECT_EQ(mensagens.texts("question"), QStringList({"Confirma Gerar Arquivo do Código 150?"}));
    EXPECT_TRUE(mensagens.saw("Arquivo \"SEFIP.RE\" Gerado Com Sucesso"));
    const QStringList linhas = linhasdoarquivo(QDir(destino.path()).filePath("SEFIP.RE"));
    QStringList tipos;
    // Each record has 360 positions. Types 30 and 32 also carry the name, which starts at offset
    // 53, so the comparison shows which worker each line belongs to.
    for (const QString& l : linhas) {
        EXPECT_EQ(l.size(), 360) << l.left(2).toStdString();
        tipos << l.left(2) + (l.startsWith("3") ? l.mid(53, 14).trimmed() : QString());
    }
    // Worker 3, in complementary termination outside the month before the current one: "V3" with "C".
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "20", "30TRABALHADOR 1", "30TRABALHADOR 3",
                                  "32TRABALHADOR 3", "90"}));
    ASSERT_EQ(linhas.size(), 8);
    // mid() counts from 0: the competence fills offsets 291 to 296 and the code follows at once at
    // 297.
    EXPECT_EQ(linhas[0].mid(291, 6), "202305");
    EXPECT_EQ(linhas[0].mid(297, 3), "150");
    // Fifteen positions: the type of registration "1" and the 14 digits of the taker's CNPJ.
    EXPECT_EQ(linhas[3].mid(17, 15), "144555666000199") << "record 20 names the taker";
    EXPECT_EQ(linhas[3].mid(53, 7), "CLIENTE");
    EXPECT_EQ(linhas[4].mid(17, 15), "144555666000199") << "record 30 keeps the taker's positions";
    // Eleven positions from offset 123: "V3", eight blanks and then "C" at offset 133.
    EXPECT_EQ(linhas[6].mid(123, 11), "V3        C");

    // Every worker of the taker unmarked: neither the taker nor a worker goes into the file.
    db.exec("update r30 set r30son = 0");
    mensagens.clear();
    mensagens.answerYes();
    f.montaroarquivoClick();
    tipos.clear();
    for (const QString& l : linhasdoarquivo(QDir(destino.path()).filePath("SEFIP.RE")))
        tipos << l.left(2);
    EXPECT_EQ(tipos, QStringList({"00", "10", "12", "90"}));
}

TEST_F(SefipDoMesFormTest, F10CancelledWritesNothingAndAFailureShowsUsefipAndLeavesNoFile) {
    Tfsefip f;
    mostrar(f);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F3);
    QTemporaryDir destino;
    const QString caminho = QDir(destino.path()).filePath("SEFIP.RE");
    // An empty path means that the dialog was cancelled.
    f.escolherpasta = [&](const QString&) { return QString(); };
    mensagens.clear();
    mensagens.answerYes();
    f.montaroarquivoClick();
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_FALSE(mensagens.saw("Arquivo \"SEFIP.RE\" Gerado Com Sucesso"));

    // The -1 makes the record of worker 1 impossible to write, and the error must name that
    // worker.
    db.exec("update r30 set r30202 = -1 where r30cod = 1");
    f.escolherpasta = [&](const QString&) { return destino.path(); };
    mensagens.clear();
    mensagens.answerYes();
    f.montaroarquivoClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(mensagens.texts("error")[0].contains("do trabalhador TRABALHADOR 1"));
    EXPECT_EQ(mensagens.shown().last().title, "usefip");
    EXPECT_FALSE(QFile::exists(caminho));
    // Hidden files are listed too, so a partial file left under another name would also be
    // noticed.
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SefipDoMesFormTest, F4WritesTheFactorsOfTheEstablishmentsShownSimByRegistration) {
    // ALFA (CNPJ) 1,7321 and ZETA (CPF 12345678909) 0,5 shown SIM; BETA shown NÃO is left out.
    db.exec("update emp set empfap = 1.7321 where empcod = 1");
    Establishment(1, 5).name("ZETA").kind(2).set("empcgc", "12345678909").literal("empfap", "0.5").insert(db);
    Tfsefip f;
    mostrar(f);
    // Done after the form is shown, because opening it is what creates the rows of son.
    db.exec("update son set sefip = 0 where empresa = 2");
    QTemporaryDir destino;
    f.escolherpasta = [&](const QString&) { return destino.path(); };
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F4);
    EXPECT_TRUE(mensagens.texts("error").isEmpty()) << mensagens.texts("error").join("\n").toStdString();
    EXPECT_TRUE(mensagens.saw("Arquivo \"FAP_EMPRESAS.TXT\" Gerado Com Sucesso"));
    QFile arquivo(QDir(destino.path()).filePath("FAP_EMPRESAS.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Type, 14 digits and factor, with the literals split at those borders. Kind 0 gives "1" and
    // kind 2 gives "3", whose 11-digit CPF is filled with zeros on the left. The factor has two
    // decimals and a comma: 1.7321 becomes 1,73 and 0.5 becomes 0,50.
    EXPECT_EQ(arquivo.readAll(), QByteArray("1" "11222333000181" "1,73\r\n"
                                            "3" "00012345678909" "0,50\r\n"));
    EXPECT_EQ(listadas(f), QStringList({"ALFA", "BETA", "ZETA"})) << "the list stays whole, by name";

    // A cancelled dialog writes nothing.
    arquivo.remove();
    mensagens.clear();
    f.escolherpasta = [&](const QString&) { return QString(); };
    f.montarfapClick();
    EXPECT_FALSE(QFile::exists(QDir(destino.path()).filePath("FAP_EMPRESAS.TXT")));
    EXPECT_TRUE(mensagens.shown().isEmpty());

    // A folder that cannot be written: the error window of usefip, and no file.
    const QString semacesso = QDir(destino.path()).filePath("naoexiste");
    f.escolherpasta = [&](const QString&) { return semacesso; };
    f.montarfapClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "usefip");
    EXPECT_FALSE(QFile::exists(QDir(semacesso).filePath("FAP_EMPRESAS.TXT")));
}

TEST_F(SefipDoMesFormTest, TheEstablishmentsRetainedBalanceAsksAndWritesBothColumns) {
    Tfsefip f;
    mostrar(f);
    QList<Money> mostrados;
    std::optional<Money> digitado = Money::fromInt(800);
    // Stands in for the input window: it notes the balance offered and returns digitado, where an
    // empty optional is Esc.
    f.pedirvalorretido = [&](Money atual) {
        mostrados << atual;
        return digitado;
    };
    mensagens.answerYes();
    QTest::keyClick(f.RxDBGrid1, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(mensagens.texts("question"), QStringList({"Confirma Gravar o Valor Retido Anterior de R$ 800,00 ?"}));
    // pcccod 0 and tomtip 0 mark the balance as the establishment's own, and the amount goes to
    // cnfsco and cnfvco alike.
    EXPECT_EQ(db.scalar("select cnfcgc || '|' || cnfmac || '|' || pcccod || '|' || tomtip || '|' || cnfsco || '|' "
                        "|| cnfvco from cnf"),
              "11222333000181|2023-05-01|0|0|800.0000|800.0000");
    // The same value again, or Esc: no question, nothing written.
    mensagens.clear();
    f.valorretidoempresaClick();
    digitado.reset();
    f.valorretidoempresaClick();
    EXPECT_TRUE(mensagens.texts("question").isEmpty());
    // The first call offered zero, as cnf was empty. The next two offered the 800 already written:
    // one got the same 800 back and the other got nothing.
    EXPECT_EQ(mostrados, QList<Money>({Money(), Money::fromInt(800), Money::fromInt(800)}));
    // No to the question writes nothing.
    digitado = Money::fromInt(500);
    mensagens.answerNo();
    f.valorretidoempresaClick();
    EXPECT_EQ(db.scalar("select cnfsco || '|' || cnfvco from cnf"), "800.0000|800.0000");
}

TEST_F(SefipDoMesFormTest, AFailingRetainedBalanceWritesNeitherColumnAndShowsUsefip) {
    db.exec("create exception erro_cnf 'valor recusado'");
    // The trigger fires only when cnfvco is 800, so a write of cnfsco alone passes and the failure
    // falls on the second column. An empty cnf afterwards shows that both belong to one
    // transaction.
    db.exec("create trigger t_cnf for cnf before insert or update as begin if (new.cnfvco = 800) then exception "
            "erro_cnf; end");
    Tfsefip f;
    mostrar(f);
    f.pedirvalorretido = [](Money) { return std::optional<Money>(Money::fromInt(800)); };
    mensagens.answerYes();
    f.valorretidoempresaClick();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_EQ(mensagens.shown().last().title, "usefip");
    EXPECT_EQ(db.scalar("select count(*) from cnf"), "0") << "the balance written first is rolled back";
}

TEST_F(SefipDoMesFormTest, TheWorksBalanceNeedsItsCostCentre) {
    Tfsefip f;
    mostrar(f);
    QTest::keyClick(f.RxDBGrid1, Qt::Key_F3);
    ASSERT_EQ(f.r20.recordCount(), 1);
    EXPECT_FALSE(f.valorretidotomador->isEnabled()) << "code 150, not a work";
    // Takes the centre away from the prepared row. The refresh is needed for the form's dataset to
    // see it.
    db.exec("update r20 set r20pcc = 0");
    f.r20.refresh();
    int pedidos = 0;
    f.pedirvalorretido = [&](Money) {
        ++pedidos;
        return std::optional<Money>(Money::fromInt(10));
    };
    // Called directly, because the action is disabled under code 150 and its key would do nothing.
    // The centre must be looked for before the value is asked, hence the count of zero in pedidos.
    f.valorretidotomadorClick();
    EXPECT_EQ(mensagens.texts("information").last(),
              "Obra Propria Não Localizada no Cadastro de Centro de Custos\n\nÉ Necessário Efetuar a Montagem dos "
              "Códigos Novamente");
    EXPECT_EQ(pedidos, 0);
    EXPECT_EQ(db.scalar("select count(*) from cnf"), "0");
}

TEST_F(SefipDoMesFormTest, TheEstablishmentsNameCannotLeadTheFolderOutOfTheTree) {
    db.exec("update emp set empnom = '../../ALFA/X' where empcod = 1");
    Tfsefip f;
    mostrar(f);
    // The proposal depends on the current row, so the form is put on establishment 1 wherever its
    // new name falls in the list.
    ASSERT_TRUE(f.empresas.locate("empcod", {1}));
    const QString proposta = f.pastaproposta();
    // The final slash matters: without it a neighbouring folder whose name merely begins with
    // "arquivos" would pass the startsWith below.
    const QString arquivos = QDir(programFolder()).filePath("arquivos/");
    EXPECT_TRUE(QDir::cleanPath(proposta).startsWith(arquivos)) << proposta.toStdString();
    const QString relativa = QDir(arquivos).relativeFilePath(QDir::cleanPath(proposta));
    EXPECT_FALSE(relativa.startsWith("..")) << relativa.toStdString();
    // Dropping the first level removes the name in whatever form it was cleaned. If a slash of the
    // name had survived, further levels would stand before 2023_05.
    EXPECT_EQ(relativa.section(u'/', 1), "2023_05/SEFIP/SALARIO MENSAL")
        << "the name is one level, then the competence, SEFIP and the kind (no code prepared yet)";
}

} // namespace

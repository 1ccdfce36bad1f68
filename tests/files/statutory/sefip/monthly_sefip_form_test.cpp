#include "files/statutory/sefip/monthly_sefip_form.h"

#include "files/statutory/competence_prompt.h"
#include "files/statutory/sefip/monthly_records.h"
#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/support/report_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

const QDate maio(2023, 5, 1);

// Competence 05/2023: ALFA (1, CNPJ 11222333000181, FPAS empty), BETA (2, FPAS "15"), GAMA (3, left out
// of the statutory files) and DELTA (4, inactive). ALFA's chart 1 has the own centre 1 and the taker 3
// "44555666000199"; its worker 1 earns 3.000,00 under the taker, worker 2 (no PIS) 1.000,00 under the
// taker, worker 3 in complementary termination under the taker.
class SefipDoMesFormTest : public ReportDatabaseTest {
protected:
    void SetUp() override {
        abrirbanco(maio);
        competenciainformada = maio;
        Establishment(1, 1).name("ALFA").cnpj("11222333000181").kind(0).costCentres(1).insert(db);
        Establishment(1, 2).name("BETA").cnpj("99888777000166").kind(0).set("empcfp", "15").insert(db);
        Establishment(1, 3).name("GAMA").set("empgam", 0).insert(db);
        Establishment(1, 4).name("DELTA").set("empafp", 0).insert(db);
        db.exec("insert into cc0 (cc0cod, cc0niv) values (1, 1)");
        db.exec("insert into pcc (pccemp, pcccod, pccnom, pccniv, tomtip, tommat) values (1, 1, 'PROPRIO', "
                "1, 0, '')");
        db.exec(
            "insert into pcc (pccemp, pcccod, pccnom, pccniv, tomtip, tommat) values (1, 3, 'CLIENTE', 1, 1, "
            "'44555666000199')");
        trabalhador(1, "12071234567", 0, "3000");
        trabalhador(2, "", 0, "1000");
        trabalhador(3, "12071234569", 95, "500");
    }
    void TearDown() override {
        competenciainformada = QDate();
        ReportDatabaseTest::TearDown();
    }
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
    void mostrar(Tfsefip& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.RxDBGrid1->setFocus();
        QApplication::processEvents();
    }
    QStringList listadas(Tfsefip& f) {
        QStringList l;
        for (int i = 0; i < f.empresas.recordCount(); ++i)
            l << f.empresas.value(i, f.empresas.columnIndex("empnom")).toString().trimmed();
        return l;
    }
    QString marcas() {
        return db.scalar(
            "select list(r30cod || '=' || r30son, ',') from (select * from r30 order by r30cod)");
    }
    QAction* acao(Tfsefip& f, const char* nome) { return f.findChild<QAction*>(nome); }
};

TEST_F(SefipDoMesFormTest, OpeningTheMonthListsTheEstablishmentsThatTakePart) {
    Tfsefip f;
    EXPECT_EQ(f.windowTitle().toStdString(),
              "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)");
    mostrar(f);
    EXPECT_EQ(db.scalar("select list(empresa || ':' || sefip) from (select * from son order by empresa)"),
              "1:1,2:1");
    EXPECT_EQ(listadas(f), QStringList({"ALFA", "BETA"}));
    EXPECT_EQ(f.vfpas->currentText(), "000");
    f.empresas.locate("empcod", {2});
    QApplication::processEvents();
    EXPECT_EQ(f.vfpas->currentText(), "015");
    f.close();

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
    for (int i = 0; i < 7; ++i) {
        vistos << QString::number(f.folha->currentIndex());
        QTest::keyClick(f.RxDBGrid1, Qt::Key_F2, Qt::AltModifier);
    }
    EXPECT_EQ(vistos.join(","), "0,1,2,3,4,5,0");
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
    ASSERT_EQ(f.r20.recordCount(), 1);
    EXPECT_EQ(f.r30.recordCount(), 3);
    EXPECT_EQ(marcas(), "1=1,2=1,3=1");

    // The worker without PIS, unmarked alone; then the centre shown SIM unmarks all, again marks all.
    f.r30.locate("r30cod", {1});
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=1,2=0,3=1");
    f.RxDBGrid2->setFocus();
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    EXPECT_EQ(db.scalar("select r20son from r20"), "0");
    QTest::keyClick(f.RxDBGrid2, Qt::Key_Delete);
    EXPECT_EQ(marcas(), "1=1,2=1,3=1");

    // Ctrl+A marks the complementary terminations only while the establishment shows SIM.
    f.RxDBGrid3->setFocus();
    QTest::keyClick(f.RxDBGrid3, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    db.exec("update son set sefip = 0 where empresa = 1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=0");
    db.exec("update son set sefip = 1 where empresa = 1");
    QTest::keyClick(f.RxDBGrid3, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(marcas(), "1=0,2=0,3=1");
}

TEST_F(SefipDoMesFormTest, TheQuestionOfCode150AndItsNo) {
    db.exec("insert into cnf (cnfemp, cnfmac, cnfcgc, pcccod, tomtip, cnfvco) values (1, '2023-05-01', "
            "'11222333000181', 0, 0, 700)");
    Tfsefip f;
    mostrar(f);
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
    EXPECT_EQ(db.scalar("select list(empresa || ':' || sefip) from (select * from son order by empresa)"),
              "1:1,2:2");
    EXPECT_EQ(listadas(f), QStringList({"ALFA"}));
    EXPECT_EQ(db.scalar("select list(fgtsemp || ':' || fgtsfpa) from (select * from fgts order by fgtsemp)"),
              "1:000,2:015")
        << "each establishment under its own FPAS";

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
    mensagens.answerYes();
    QTest::keyClick(f.folha, Qt::Key_Escape);
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Confirma Saída do Gfip?");
    EXPECT_TRUE(mensagens.shown()[0].defaultYes);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SefipDoMesFormTest, ThePromptsKindOneOpensTheWorkbench) {
    QString aberta;
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<Tfsefip*>(QApplication::activeModalWidget())) {
            aberta = f->windowTitle();
            f->reject();
        }
    });
    abrirteladacompetencia(1, nullptr);
    EXPECT_EQ(aberta.toStdString(), "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40)");
}

TEST_F(SefipDoMesFormTest, TheKeysOfTheMenuAndWhatWaitsForTheMovements) {
    Tfsefip f;
    EXPECT_EQ(acao(f, "cadastroresponsavel")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(acao(f, "montarfap")->shortcut(), QKeySequence(Qt::Key_F4));
    for (const char* nome : {"montaroarquivo", "montarfap", "valorretidoempresa", "valorretidotomador"})
        EXPECT_FALSE(acao(f, nome)->isEnabled()) << nome;
}

} // namespace

/*
 * Drives the two dialogs that choose the employer and establishment to work with, and checks how
 * the choice reaches the current values. The fixture fills a temporary database, makes pair 1/10
 * current and replaces the ending of the program with a counter. Tfselemp applies the highlighted
 * pair when it closes, whereas Tfempcalc leaves the choice as the cursor of dm->empresas, for
 * assumirempresaescolhida to apply afterwards. The rule for whether a pair counts as a change is
 * tested on its own, without a database.
 */
#include "frame/app/current_establishment.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/pickers/establishment_choice.h"
#include "frame/pickers/establishment_picker.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_database.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString naoLocalizada = "Os Dados da Empresa Não Foram Localizados - O Sistema Será Encerrado";
const QString pergunta = "Confirma Selecionar a Empresa Para Trabalho?";

// Members are destroyed in reverse order, so tdm, whose connection is opened on db's settings,
// goes before db.
struct PickerTest : ::testing::Test {
    TempDatabase db;
    Tdm tdm;
    ScriptedMessages msgs;
    int encerramentos = 0;

    void SetUp() override {
        Employer(1).name("ALFA INDUSTRIA").registration("12345678000195").insert(db);
        Employer(2).name("BETA PRODUTOR").registration("12345678909", 1).insert(db);
        // This employer gets no establishment on purpose, for the case where nothing can be
        // highlighted in the second grid.
        Employer(3).name("GAMA SEM UNIDADES").registration("11222333").insert(db);
        Establishment(1, 10)
            .name("ALFA MATRIZ")
            .cnpj("12345678000195")
            .set("empcgm", "12.345.678/0001-95")
            .set("empcid", "CURITIBA")
            .set("empest", "PR")
            .insert(db);
        Establishment(1, 11)
            .name("ALFA FILIAL")
            .cnpj("12345678000276")
            .set("empcgm", "12.345.678/0002-76")
            .set("empcid", "LONDRINA")
            .set("empest", "PR")
            .insert(db);
        Establishment(2, 20)
            .name("BETA FAZENDA")
            .cnpj("12345678909")
            .set("empcgm", "123.456.789-09")
            .set("empcid", "CASCAVEL")
            .set("empest", "PR")
            .insert(db);
        // Has ativo 9, so the picker must leave it out: employer 1 shows two establishments, not
        // three.
        Establishment(1, 12).name("ALFA EXCLUIDA").set("ativo", 9).insert(db);
        // The code under test reaches the database through this global pointer, so it is set
        // before anything uses the connection.
        dm = &tdm;
        dm->zco.open(db.settings());
        // The current values outlive a test, so they are cleared before this one sets its own.
        limparValoresAtuais();
        ValoresAtuais& v = atual();
        v.usuarioatual = 2;
        v.loginusuario = "SUPERVISOR";
        v.tipousuario = 2;
        v.competenciaatual = QDate(2024, 5, 1);
        v.empregadoratual = 1;
        v.empresaatual = 10;
        // Loads the pair set just above, so it must come after those lines. If it fails, the test
        // body is skipped but TearDown still runs.
        ASSERT_TRUE(carregarempresa());
        msgs.clear();
        // The lambda captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        definirencerramento([this] { ++encerramentos; });
    }
    void TearDown() override {
        definirencerramento(nullptr);
        dm = nullptr;
    }

    // Shows the picker as the user sees it, active, with the focus in its employer grid.
    void mostrar(Tfselemp& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        // hasFocus() is true only in the active window, so the focus checks depend on this wait. A
        // failure here returns from mostrar only, not from the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.grid1->setFocus();
    }
};

TEST_F(PickerTest, OpensOnTheCurrentPairWithMaskedRegistrations) {
    atual().empregadoratual = 1;
    atual().empresaatual = 11;
    Tfselemp f;
    mostrar(f);
    EXPECT_EQ(f.empreg.field("codigo").asInteger(), 1);
    EXPECT_EQ(f.emp.field("empcod").asInteger(), 11);
    EXPECT_EQ(f.grid2->currentIndex().row(), f.emp.row());
    // Only the employer's active establishments, by name.
    ASSERT_EQ(f.emp.recordCount(), 2);
    // Order by name puts FILIAL before MATRIZ, so establishment 11 is in row 0 although its code
    // is higher.
    EXPECT_EQ(f.emp.displayText(0, f.emp.columnIndex("empnom")), "ALFA FILIAL");

    ASSERT_TRUE(f.empreg.locate("codigo", {1}));
    // The mask follows the number of digits: 12345678000195 has fourteen, 12345678909 below has
    // eleven, and 11222333 has eight and becomes 11.222.333.
    EXPECT_EQ(f.empreg.field("nrinsc").asString(), "12.345.678/0001-95");
    ASSERT_TRUE(f.empreg.locate("codigo", {2}));
    EXPECT_EQ(f.empreg.field("nrinsc").asString(), "123.456.789-09");
    ASSERT_TRUE(f.empreg.locate("codigo", {3}));
    EXPECT_EQ(f.empreg.field("nrinsc").asString(), "11.222.333");
    // reject() applies the highlighted pair too, so the cursors go back to 1/11 and closing
    // changes nothing.
    f.empreg.locate("codigo", {1});
    f.emp.locate("empcod", {11});
    f.reject();
}

TEST_F(PickerTest, EnterInTheEstablishmentsAsksAndYesMakesThePairCurrent) {
    Tfselemp f;
    mostrar(f);
    QTest::keyClick(f.grid1, Qt::Key_Return); // the employer grid hands over to the establishments
    EXPECT_TRUE(f.grid2->hasFocus());
    EXPECT_TRUE(msgs.shown().isEmpty());

    ASSERT_TRUE(f.emp.locate("empcod", {11}));
    // The answer must be queued before the key press, because the question is asked and answered
    // inside keyClick.
    msgs.answerYes();
    QTest::keyClick(f.grid2, Qt::Key_Return);
    ASSERT_EQ(msgs.texts("question"), QStringList{pergunta});
    EXPECT_TRUE(msgs.shown().first().defaultYes);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(atual().empresaatual, 11);
    EXPECT_EQ(atual().empregadoratual, 1);
    EXPECT_EQ(atual().nomeempresa, "ALFA FILIAL");
    EXPECT_TRUE(legendaAtual().caption.contains("(00011) - ALFA FILIAL"));
    // The choice is also stored in the user's row; usu_id 2 is the usuarioatual set in SetUp.
    EXPECT_EQ(db.scalar("select empcod from usuarios where usu_id=2"), "11");
    EXPECT_FALSE(f.empreg.isOpen());
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(PickerTest, NoKeepsThePickerOpenOnTheEmployers) {
    Tfselemp f;
    mostrar(f);
    f.grid2->setFocus();
    f.emp.locate("empcod", {11});
    msgs.answerNo();
    // Key_Enter is the keypad key, while the test above uses Key_Return; both must ask the
    // question.
    QTest::keyClick(f.grid2, Qt::Key_Enter);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.grid1->hasFocus());
    EXPECT_EQ(atual().empresaatual, 10);
    f.emp.locate("empcod", {10});
    f.reject();
}

TEST_F(PickerTest, EscTwiceWithoutMovingChangesNothing) {
    const QString legenda = legendaAtual().caption;
    atual().nomeempresa = "marca"; // a reload would overwrite it
    Tfselemp f;
    mostrar(f);
    // The first Esc only moves from the employers to the establishments; the second one closes the
    // dialog.
    QTest::keyClick(f.grid1, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.grid2->hasFocus());
    QTest::keyClick(f.grid2, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(atual().empresaatual, 10);
    // Still the marker, so the unchanged pair was not loaded again.
    EXPECT_EQ(atual().nomeempresa, "marca");
    EXPECT_TRUE(msgs.shown().isEmpty());
}

TEST_F(PickerTest, MovingAndClosingByEscSelectsTheHighlightedPair) {
    Tfselemp f;
    mostrar(f);
    ASSERT_TRUE(f.empreg.locate("codigo", {2}));
    EXPECT_EQ(f.emp.field("empcod").asInteger(), 20); // the establishments follow the employer
    f.grid2->setFocus();
    // Esc is no way to cancel once the highlight has moved: pair 2/20 becomes current.
    QTest::keyClick(f.grid2, Qt::Key_Escape);
    EXPECT_EQ(atual().empregadoratual, 2);
    EXPECT_EQ(atual().empresaatual, 20);
    EXPECT_EQ(atual().nomeempresa, "BETA FAZENDA");
}

TEST_F(PickerTest, AnEmployerWithoutEstablishmentsBecomesCurrentWithNone) {
    Tfselemp f;
    mostrar(f);
    ASSERT_TRUE(f.empreg.locate("codigo", {3}));
    EXPECT_TRUE(f.emp.isEmpty());
    f.reject();
    EXPECT_EQ(atual().empregadoratual, 3);
    // Establishment 0 means the employer has none. That is a valid state with its own caption, not
    // a failed load, so the program goes on.
    EXPECT_EQ(atual().empresaatual, 0);
    EXPECT_EQ(legendaAtual().caption, "   AGUARDANDO CADASTRO DE ESTABELECIMENTOS DE GAMA SEM UNIDADES");
    EXPECT_EQ(encerramentos, 0);
    EXPECT_FALSE(msgs.saw(naoLocalizada));
}

TEST_F(PickerTest, AnEstablishmentDeletedMeanwhileEndsTheProgram) {
    Tfselemp f;
    mostrar(f);
    ASSERT_TRUE(f.emp.locate("empcod", {11}));
    // The row is deleted and committed after the picker has read it, so the picker still
    // highlights 11 but the load that follows accept() finds nothing.
    Dataset d(dm->zco);
    d.setSql("delete from emp where empcod=11");
    d.exec();
    dm->zco.commit();
    f.accept();
    EXPECT_TRUE(msgs.saw(naoLocalizada));
    EXPECT_EQ(encerramentos, 1);
}

TEST_F(PickerTest, OpenedThroughTheModuleOpenerWithItsAuditLines) {
    // abrirmodulo returns only once the dialog is closed, so the driver that acts on it must exist
    // beforehand.
    ModalDriver driver([](QWidget* w) {
        auto* f = qobject_cast<Tfselemp*>(w);
        ASSERT_NE(f, nullptr);
        f->emp.locate("empcod", {11});
        f->close(); // the close box selects too
    });
    abrirmodulo(fselemp);
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(fselemp, nullptr);
    EXPECT_EQ(atual().empresaatual, 11);
    // Opening and closing the module once leaves two audit rows with this text.
    EXPECT_EQ(db.scalar("select count(*) from audmod where moddsc like '%SELECIONAR EMPREGADORES%'"), "2");
}

// The second dialog works on dm->empresas, which these tests open before showing it.
struct CalcPickerTest : PickerTest {
    void abrirEmpresas(const QString& sql) {
        dm->empresas.setSql(sql);
        dm->empresas.open();
    }
};

TEST_F(CalcPickerTest, EnterChoosesTheHighlightedEstablishment) {
    abrirEmpresas("select empcod, empnom, empcgc, empcgm from emp where ativo=1 order by empcod");
    ModalDriver driver([](QWidget* w) {
        auto* f = qobject_cast<Tfempcalc*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "  SELECIONAR EMPRESA");
        dm->empresas.locate("empcod", {20});
        f->selecionar->trigger();
    });
    abrirmodulo(fempcalc);
    EXPECT_TRUE(driver.acted());
    EXPECT_EQ(fempcalc, nullptr);
    EXPECT_EQ(dm->empresas.field("empcod").asInteger(), 20);
    // Closing the dialog only leaves the cursor on 20; this call is what makes it the current
    // establishment.
    EXPECT_TRUE(assumirempresaescolhida());
    EXPECT_EQ(atual().empresaatual, 20);
    EXPECT_EQ(atual().nomeempresa, "BETA FAZENDA");
    EXPECT_EQ(encerramentos, 0);
}

TEST_F(CalcPickerTest, EscIsAChoiceToo) {
    abrirEmpresas("select empcod, empnom, empcgc, empcgm from emp where ativo=1 order by empcod");
    dm->empresas.locate("empcod", {11});
    // Esc leaves the cursor on 11, and that row is then applied just as if it had been chosen.
    ModalDriver driver([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
    abrirmodulo(fempcalc);
    EXPECT_TRUE(driver.acted());
    EXPECT_TRUE(assumirempresaescolhida());
    EXPECT_EQ(atual().empresaatual, 11);
}

TEST_F(CalcPickerTest, AnEstablishmentThatCannotBeLoadedEndsTheProgram) {
    // rdb$database holds exactly one row, so this yields a single invented establishment, 77, that
    // has no row in emp and cannot be loaded.
    abrirEmpresas("select 77 as empcod, 'SUMIU' as empnom from rdb$database");
    EXPECT_FALSE(assumirempresaescolhida());
    EXPECT_TRUE(msgs.saw("Dados da Empresa Não Localizados, Não É Possível Prosseguir"));
    EXPECT_EQ(encerramentos, 1);
}

TEST(EstablishmentChoice, ChangesOnlyWhenAnotherPairIsHighlighted) {
    struct Caso {
        int empregador, empresa, empregadorAtual, empresaAtual;
        bool mudar;
    };
    // Pair 3/0 counts as a change because the employer differs, even without an establishment.
    // With 0/0 no employer is highlighted, so nothing changes, and 1/10 is a change when nothing
    // is current yet.
    for (const Caso& c : {Caso{1, 10, 1, 10, false}, Caso{1, 11, 1, 10, true}, Caso{2, 20, 1, 10, true},
                          Caso{3, 0, 1, 10, true}, Caso{0, 0, 1, 10, false}, Caso{1, 10, 0, 0, true}}) {
        const EscolhaEstabelecimento e =
            decidirescolha(c.empregador, c.empresa, c.empregadorAtual, c.empresaAtual);
        EXPECT_EQ(e.mudar, c.mudar) << c.empregador << "/" << c.empresa;
        // The highlighted pair is handed back even when mudar is false.
        EXPECT_EQ(e.empregador, c.empregador);
        EXPECT_EQ(e.empresa, c.empresa);
    }
}

} // namespace

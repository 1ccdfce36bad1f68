/*
 * Opens the employer selection window and works it as a user would, then checks the result both on
 * the window and in the empreg table. The fixture stores two active employers and one marked as
 * deleted, so the list and the deletion have something to keep and something to leave out. Answers
 * to questions are scripted before the click that asks them, and a nested window is worked by a
 * ModalDriver built before the click that opens it, since that click returns only after the window
 * has closed.
 */
#include "registries/employers/employer_picker.h"

#include "frame/app/module_registry.h"
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/fields/entry_fields.h"
#include "frame/users/authorization_boxes.h"
#include "frame/users/user_rules.h"
#include "registries/employers/employer_form.h"
#include "tests/frame/services/modal_driver.h"
#include "tests/registries/employers/employers_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QPushButton>
#include <QTest>

namespace {

class EmployerPicker : public EmployersTest {
protected:
    // The base set-up has to run first, because it opens the database the rows go into. Employer 7
    // carries ativo 9, the deleted mark, and must not be listed; establishment 50 hangs on
    // employer 5 to show what a deletion leaves alone.
    void SetUp() override {
        EmployersTest::SetUp();
        Employer(5).name("BETA").registration("11222333").active(true).insert(db);
        Employer(6).name("ALFA").registration("52998224725", 1).active(true).insert(db);
        Employer(7).name("APAGADA").registration("34567890").set("ativo", 9).insert(db);
        Establishment(5, 50).name("LOJA").insert(db);
    }

    // Compared character by character with the question shown, blank lines included, so a change
    // of wording in the window must be made here too.
    const QString pergunta = "Todos os Cadastros Vinculados ao Empregador Serão Excluídos\n\n"
                             "Não Será Possível Recuperar os Dados do Empregador e Seus Vínculos\n\n"
                             "Confirma Prosseguir a Excluisão do Empregador Selecionado?";
};

TEST_F(EmployerPicker, ListsTheActiveEmployersWithTheirMaskedNumbers) {
    atual().empregadoratual = 5;
    Tfselempreg f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "   SELEÇÃO EMPREGADORES");
    ASSERT_EQ(f.lista->recordCount(), 2);
    // The rows are not in code order: employer 6, ALFA, comes first, so standing on 5 shows that
    // the list moved to the current employer.
    EXPECT_EQ(f.lista->field("codigo").asInteger(), 5); // stands on the current employer
    EXPECT_EQ(f.lista->field("cnpj").asString(), "11.222.333");
    f.lista->first();
    EXPECT_EQ(f.lista->field("nmrazao").asString(), "ALFA");
    EXPECT_EQ(f.lista->field("cnpj").asString(), "529.982.247-25");
}

TEST_F(EmployerPicker, DeletionWithTheRightOnlyMarksTheEmployer) {
    atual().podeexcluirempresa = true;
    atual().empregadoratual = 5;
    Tfselempreg f;
    f.show();
    ASSERT_TRUE(f.lista->locate("codigo", {5}));
    mensagens.answerYes();
    f.excluirClick();
    ASSERT_EQ(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.shown().at(0).text, pergunta);
    EXPECT_FALSE(mensagens.shown().at(0).defaultYes);
    EXPECT_EQ(mensagens.shown().at(1).text, "Empregador Excluído Com Sucesso");
    EXPECT_EQ(db.scalar("select ativo from empreg where codigo=5"), "9");
    EXPECT_EQ(db.scalar("select ativo from emp where empcod=50"), "1");
    // The list goes from two rows to one without the test refreshing it, so the deletion itself
    // must reread it.
    EXPECT_EQ(f.lista->recordCount(), 1);
    EXPECT_EQ(atual().empregadoratual, 5); // the current employer is not changed

    // No at the question deletes nothing.
    mensagens.clear();
    // Employer 6 is the only row left, so the second deletion is aimed at it without a new locate.
    mensagens.answerNo();
    f.excluirClick();
    EXPECT_EQ(db.scalar("select ativo from empreg where codigo=6"), "1");
    EXPECT_FALSE(mensagens.saw("Empregador Excluído Com Sucesso"));
}

TEST_F(EmployerPicker, WithoutTheRightASupervisorMustConfirm) {
    RecordValues chefe;
    chefe.set("login", "CHEFE");
    chefe.set("senha", "ABC123");
    chefe.set("tipo", "2");
    gravarusuario(0, chefe, LoadedRecord(), {});
    atual().podeexcluirempresa = false;
    Tfselempreg f;
    f.show();
    ASSERT_TRUE(f.lista->locate("codigo", {6}));

    {
        // Leaving the supervisor box refuses the deletion.
        ModalDriver sair([](QWidget* w) { QTest::keyClick(keyTarget(w), Qt::Key_Escape); });
        // The refusal comes before the confirmation question: the message checked below is the
        // only one, so no answer is scripted here.
        f.excluirClick();
        EXPECT_TRUE(sair.acted());
    }
    EXPECT_EQ(mensagens.texts(), QStringList({"Usuário Não Autorizado a Efetuar Exclusões"}));
    EXPECT_EQ(db.scalar("select ativo from empreg where codigo=6"), "1");

    mensagens.clear();
    // The supervisor's login only grants the right; the usual question still follows and needs its
    // answer ready.
    mensagens.answerYes();
    {
        ModalDriver supervisor([](QWidget* w) {
            // A failed ASSERT leaves only this lambda, not the test, so the checks after the click
            // still run.
            auto* s = qobject_cast<Tfsenhaut*>(w);
            ASSERT_NE(s, nullptr);
            s->usuario->setText("CHEFE");
            s->senha->setText("ABC123");
            s->ok->click();
        });
        f.excluirClick();
        EXPECT_TRUE(supervisor.acted());
    }
    EXPECT_TRUE(mensagens.saw("Empregador Excluído Com Sucesso"));
    EXPECT_EQ(db.scalar("select ativo from empreg where codigo=6"), "9");
}

TEST_F(EmployerPicker, AlteringAnEmptyListSaysSoAndClosingChoosesTheEmployer) {
    db.exec("update empreg set ativo=9");
    {
        Tfselempreg f;
        f.show();
        f.alterarClick();
        EXPECT_EQ(mensagens.texts(), QStringList({"Nada a Alterar"}));
        mensagens.clear();
        f.excluirClick(); // nothing to delete: nothing asked
        EXPECT_TRUE(mensagens.texts().isEmpty());
        // With no row to choose, closing leaves the current employer at 0 instead of taking a
        // deleted one.
        f.close();
        EXPECT_EQ(atual().empregadoratual, 0);
    }
    db.exec("update empreg set ativo=1 where codigo=6");
    dm->zco.rollback(); // the list's read ends; the next opening sees the change
    Tfselempreg f;
    f.show();
    f.close();
    EXPECT_EQ(atual().empregadoratual, 6);
}

TEST_F(EmployerPicker, AlterOpensTheEditorOnTheSelectedEmployer) {
    atual().empregadoratual = 5;
    Tfselempreg f;
    f.show();
    ASSERT_TRUE(f.lista->locate("codigo", {6}));
    // Starts at -1, which is neither employer 6 nor the 0 of a new employer, so a driver that
    // never reached the editor cannot pass. The current employer is 5 to show that the editor
    // follows the selected row.
    int visto = -1;
    ModalDriver editor([&](QWidget* w) {
        auto* e = qobject_cast<Tfcadempreg*>(w);
        ASSERT_NE(e, nullptr);
        visto = e->codigoeditado();
        e->nmrazao->setFocus();
        QTest::keyClick(e, Qt::Key_Escape); // from the name to the number
        QTest::keyClick(e, Qt::Key_Escape); // from the number: closes
    });
    f.alterarClick();
    EXPECT_TRUE(editor.acted());
    EXPECT_EQ(visto, 6);
    EXPECT_EQ(fcadempreg, nullptr);
}

} // namespace

/*
 * Drives Tfcadamb, which edits environments in box1 and the risk factors of the current
 * environment in box2. Each box is enabled by an insert or alter click and saved by its own
 * button, botao1 or botao2; it closes on success and stays open with its contents on a refusal or
 * failure. The tests queue the answer before the click that asks, then compare the form's datasets
 * with tables amb and framb read through db.
 */
#include "registries/employers/work_environments_form.h"

#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

class WorkEnvironmentsForm : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        db.exec("insert into fra (conta, nivel, descricao) values ('01.01.001', 1, 'RUIDO')");
        form = std::make_unique<Tfcadamb>();
        form->show();
        processar();
    }
    // The form goes first, because its datasets work on the database that the base fixture takes
    // down.
    void TearDown() override {
        form.reset();
        RegistryFormTest::TearDown();
    }
    // Runs a whole insertion: the insert click has to come first to open the box, and the Yes is
    // queued before botao1Click because that click asks for confirmation.
    void novoAmbiente(const QString& descricao, int local, int tipo, const QString& numero) {
        form->inserirambienteClick();
        form->dscamb->setText(descricao);
        form->localamb->setCurrentIndex(local);
        form->tpinsc->setCurrentIndex(tipo);
        form->nrinsc->setText(numero);
        mensagens.answerYes();
        form->botao1Click();
    }
    std::unique_ptr<Tfcadamb> form;
};

TEST_F(WorkEnvironmentsForm, NewEnvironmentIsSavedOnceAndListed) {
    EXPECT_FALSE(form->box1->isEnabled());
    // Typed in lower case with spaces around it, the description is stored trimmed and in
    // capitals, as GALPAO.
    novoAmbiente("  galpao  ", 1, 0, "11222333000181");
    EXPECT_TRUE(mensagens.saw("Confirma Atualizar o Ambiente de Trabalho?"));
    EXPECT_FALSE(form->box1->isEnabled());
    ASSERT_EQ(form->ambiente.recordCount(), 1);
    EXPECT_EQ(form->ambiente.field("dscamb").asString(), "GALPAO");
    // Place 1, kind 0 and the number, joined without separators: 1, 0 and 11222333000181 give
    // 1011222333000181.
    EXPECT_EQ(db.scalar("select localamb || tpinsc || nrinsc from amb where empreg=3"), "1011222333000181");
}

TEST_F(WorkEnvironmentsForm, RefusedNumberWritesNothing) {
    form->inserirambienteClick();
    form->dscamb->setText("GALPAO");
    form->tpinsc->setCurrentIndex(1);
    form->nrinsc->setText("52998224725001"); // a CAEPF is checked by the CPF rule
    // No answer is queued, because the number is refused before the confirmation is asked.
    form->botao1Click();
    EXPECT_TRUE(mensagens.saw("Cnpj ou Caepf Incorreto"));
    EXPECT_TRUE(form->box1->isEnabled());
    EXPECT_EQ(db.scalar("select count(*) from amb"), "0");
}

TEST_F(WorkEnvironmentsForm, AlteringTheDescriptionKeepsPlaceKindAndNumber) {
    novoAmbiente("PATIO", 1, 1, "52998224725");
    form->ambiente.first();
    // The tests enter the grid before an alter click, which then loads the current row into the
    // box.
    form->entrarnagrade();
    form->alterarambienteClick();
    EXPECT_EQ(form->localamb->currentIndex(), 1);
    EXPECT_EQ(form->tpinsc->currentIndex(), 1);
    EXPECT_EQ(form->nrinsc->text(), "52998224725");
    form->dscamb->setText("PATIO COBERTO");
    mensagens.answerYes();
    form->botao1Click();
    EXPECT_EQ(db.scalar("select count(*) from amb"), "1");
    // The two digits after the description are place 1 and kind 1, followed by the number
    // 52998224725.
    EXPECT_EQ(db.scalar("select dscamb || localamb || tpinsc || nrinsc from amb"),
              "PATIO COBERTO1152998224725");
}

TEST_F(WorkEnvironmentsForm, FactorsAreNumberedFromTheEnvironmentsGenerator) {
    form->inserirfatorClick();
    EXPECT_TRUE(mensagens.saw("Necessário Ambiente Cadastrado para Vincular Fator de Risco"));
    novoAmbiente("GALPAO", 0, 0, "11222333000181");
    // Environments and factors draw from one generator, so the first factor gets the environment's
    // code plus 1, and reading the generator with step 0 gives that same number.
    const int amb = int(form->ambiente.field("codamb").asInteger());

    form->inserirfatorClick();
    ASSERT_TRUE(form->box2->isEnabled());
    // The empty box is refused without a question and stays open, so the same insertion can go on
    // below.
    form->botao2Click();
    EXPECT_TRUE(mensagens.saw("Informe a Descrição do Fator de Risco"));
    form->codfatris->setText("01.01.001");
    form->descricao->setText("RUIDO");
    mensagens.answerYes();
    form->botao2Click();
    EXPECT_FALSE(form->box2->isEnabled());
    ASSERT_EQ(form->fator.recordCount(), 1);
    EXPECT_EQ(form->fator.field("descricao").asString(), "RUIDO");
    EXPECT_EQ(form->fator.field("seqamb").asInteger(), amb + 1);
    EXPECT_EQ(db.scalar("select gen_id(GEN_AMBCOD_ID, 0) from rdb$database"), QString::number(amb + 1));

    mensagens.answerYes();
    // Deleting the environment deletes its factor too: both lists become empty and the framb row
    // remains with ativo 9.
    form->excluirambienteClick();
    EXPECT_EQ(form->ambiente.recordCount(), 0);
    EXPECT_EQ(form->fator.recordCount(), 0);
    EXPECT_EQ(db.scalar("select ativo from framb"), "9");
}

// Two workstations alter one environment and one factor: the other's committed change to a column of
// the box refuses this save with nothing written and what was typed left in the box; a save over an
// unchanged row writes the column typed.
TEST_F(WorkEnvironmentsForm, ASaveOverARowChangedByAnotherUserIsRefused) {
    // A second code for the other user's change to the factor further down.
    db.exec("insert into fra (conta, nivel, descricao) values ('01.01.002', 1, 'CALOR')");
    novoAmbiente("GALPAO", 0, 0, "11222333000181");
    form->inserirfatorClick();
    form->codfatris->setText("01.01.001");
    form->descricao->setText("RUIDO");
    mensagens.answerYes();
    form->botao2Click();
    const QString amb = db.scalar("select codamb from amb");

    form->entrarnagrade();
    form->alterarambienteClick();
    // Replaces number and kind after the box has loaded them. The user alters the description
    // alone, but the save compares every column of the box and so refuses.
    db.exec("update amb set nrinsc='52998224725', tpinsc=1 where codamb=" + amb);
    form->dscamb->setText("GALPAO NOVO");
    // Drops the messages of the earlier saves, so that the list compared below holds this click's
    // two: the question, then the refusal.
    mensagens.clear();
    mensagens.answerYes();
    form->botao1Click();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Confirma Atualizar o Ambiente de Trabalho?",
                           "Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"}));
    EXPECT_EQ(erros("ucadamb"), 0);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_TRUE(form->box1->isEnabled());
    EXPECT_EQ(form->dscamb->text(), "GALPAO NOVO");
    EXPECT_EQ(db.scalar("select dscamb || '|' || tpinsc || '|' || nrinsc from amb"), "GALPAO|1|52998224725");

    // Read again, the row takes the description and keeps the other's number.
    form->ambiente.refresh();
    form->entrarnagrade();
    form->alterarambienteClick();
    form->dscamb->setText("GALPAO NOVO");
    mensagens.answerYes();
    form->botao1Click();
    EXPECT_FALSE(form->box1->isEnabled());
    EXPECT_EQ(db.scalar("select dscamb || '|' || tpinsc || '|' || nrinsc from amb"),
              "GALPAO NOVO|1|52998224725");

    form->entrarnagrade();
    form->alterarfatorClick();
    db.exec("update framb set codfatris='01.01.002' where codamb=" + amb);
    // Differs from both the code loaded and the one the other user wrote, so finding 01.01.002 at
    // the end shows that this save wrote nothing.
    form->codfatris->setText("01.01.003");
    mensagens.clear();
    mensagens.answerYes();
    form->botao2Click();
    EXPECT_TRUE(mensagens.saw("Registro Alterado Por Outro Usuário, Recarregue e Tente Novamente"));
    EXPECT_TRUE(form->box2->isEnabled());
    EXPECT_EQ(db.scalar("select codfatris from framb"), "01.01.002");
}

TEST_F(WorkEnvironmentsForm, AFailedWriteRollsBackShowsTheErrorAndKeepsTheBox) {
    // The trigger lets the form's checks and the confirmation pass and fails the insert itself,
    // which is what the rollback has to undo.
    falharGravacao("amb");
    novoAmbiente("GALPAO", 0, 0, "11222333000181");
    EXPECT_EQ(erros("ucadamb"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_TRUE(form->box1->isEnabled());
    EXPECT_EQ(form->dscamb->text(), "GALPAO");
    EXPECT_EQ(db.scalar("select count(*) from amb"), "0");
    EXPECT_EQ(form->ambiente.recordCount(), 0);
}

TEST_F(WorkEnvironmentsForm, AFailedDeletionIsGuarded) {
    novoAmbiente("GALPAO", 0, 0, "11222333000181");
    // Set after the environment is saved, since the trigger refuses inserts as well. The deletion
    // fails on it because it is an update of ativo, which therefore stays 1.
    falharGravacao("amb");
    mensagens.answerYes();
    form->excluirambienteClick();
    EXPECT_EQ(erros("ucadamb"), 1);
    EXPECT_FALSE(tdm.zco.inTransaction());
    EXPECT_EQ(db.scalar("select ativo from amb"), "1");
}

} // namespace

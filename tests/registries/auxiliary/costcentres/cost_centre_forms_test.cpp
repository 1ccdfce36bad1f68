/*
 * Opens the cost centre forms on a small plan and follows them from the typed value to the stored
 * row: the plan editor, the account tree, the account editor, and the addresses and additional
 * text of a taker. The forms take their context from shared state, namely atual(), planodaconta,
 * contaanterior and fselpcc, which must be set before a form is built. The address and text forms
 * also need the tree open and standing on the taker's account. Refusals are read from mensagens,
 * and the table is checked to show that a refused save wrote nothing.
 */
#include "registries/auxiliary/costcentres/account_form.h"
#include "registries/auxiliary/costcentres/cost_centre_tree_form.h"
#include "registries/auxiliary/costcentres/plan_form.h"
#include "registries/auxiliary/costcentres/taker_addresses_form.h"
#include "registries/auxiliary/costcentres/taker_information_form.h"

#include "frame/data/data_grid.h"
#include "frame/fields/entry_fields.h"
#include "registries/tables/postal_code_lookup.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QPlainTextEdit>

namespace {

// Plan 7 (9.999.999) of establishment 21, with the accounts 1, 1.001 and 1.001.001.
class CostCentreForms : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().planocentro = 7;
        // Must agree with the mask inserted below: 9.999.999 has three groups, hence three levels.
        atual().niveiscentro = 3;
        // The three codes are the ones a taker receives when its own are left empty.
        Establishment(3, 21).costCentres(7).set("empcpg", "2100").set("empcte", "0115").set("empcfp", "515").insert(db);
        db.exec("insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc) values (7, 7, 'PLANO', '9.999.999')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (7, 1, '1', 'CENTRO')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom) values (7, 2, '1.001', 'ADM')");
        db.exec("insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip) values (7, 3, '1.001.001', 'TOMADOR', 1)");
    }
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
    std::unique_ptr<Tfselpcc> arvore() {
        auto f = abrir<Tfselpcc>();
        return f;
    }
    // The editor has no parameters, so plan, previous account and code are left where it looks for
    // them. A codigo of 0 starts a new account, and the proposed code is worked out from anterior.
    std::unique_ptr<Tfcadpcc> editor(int codigo, const QString& anterior = {}) {
        planodaconta = 7;
        contaanterior = anterior;
        atual().codigoselecionado = codigo;
        return abrir<Tfcadpcc>();
    }
};

TEST_F(CostCentreForms, ThePlanEditorTakesOnlyDotsAndNinesAndTheDatabaseCountsTheLevels) {
    atual().codigoselecionado = 0;
    auto f = abrir<Tfcadcc0>();
    // The code is already on the screen before the first save, so the test can look for exactly
    // this plan in the table.
    const int codigo = f->cc0cod->text().toInt();
    EXPECT_GT(codigo, 0);
    f->cc0nom->setText("OBRAS");
    f->cc0mcc->setText("9.99A");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe Apenas \".\" e \"9\" Para a Mascara OK"}));
    EXPECT_EQ(db.scalar(QString("select count(*) from cc0 where cc0cod=%1").arg(codigo)), "0");
    f->cc0mcc->setText("9.999.999");
    mensagens.answerYes();
    f->gravarClick();
    // The number of levels is not typed: it follows from the three groups of the mask.
    EXPECT_EQ(db.scalar(QString("select cc0niv from cc0 where cc0cod=%1").arg(codigo)), "3");
}

TEST_F(CostCentreForms, APlanInUseIsNotDeleted) {
    auto f = arvore();
    ASSERT_EQ(f->planoselecionado(), 7);
    EXPECT_EQ(f->contas.recordCount(), 3);
    // Establishment 21 uses plan 7, so the deletion is refused and the plan's row stays.
    f->excluircentroClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Não Será Possível Excluir o Modelo Selecionado. Modelo Com Empresa Vinculada "}));
    EXPECT_EQ(db.scalar("select count(*) from cc0"), "1");
}

TEST_F(CostCentreForms, OnlyLastLevelAccountsDeactivate) {
    auto f = arvore();
    // 1.001 is at level 2 of 3, so it cannot be deactivated.
    ASSERT_TRUE(f->contas.locate("pcccta", {"1.001"}));
    f->ativarcontaClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Permitido Desativar Somente Contas de Último Nível"}));
    ASSERT_TRUE(f->contas.locate("pcccta", {"1.001.001"}));
    mensagens.answerYes();
    f->ativarcontaClick();
    EXPECT_EQ(db.scalar("select pccafp from pcc where pcccod=3"), "0");
    // The tree now shows the deactivated ones.
    f->visualizarClick();
    // The button swaps the list instead of adding to it: the two active accounts are gone and the
    // deactivated one is left.
    ASSERT_EQ(f->contas.recordCount(), 1);
    EXPECT_EQ(f->contas.field("pcccta").asString(), "1.001.001");
}

TEST_F(CostCentreForms, TheAccountEditorChecksTheCodeAndProposesTheNextSibling) {
    auto f = editor(0, "1.001");
    EXPECT_EQ(f->pcccta->text(), "1.002");
    // Position 4 of the mask is a digit and the code has a "." there: a short group cannot be
    // followed by another one.
    f->pcccta->setText("1.1.001");
    EXPECT_FALSE(f->sairdaconta());
    f->pcccta->setText("2");
    EXPECT_FALSE(f->sairdaconta());
    // A short last group is accepted, since nothing after it has to line up with the mask.
    f->pcccta->setText("1.1");
    EXPECT_TRUE(f->sairdaconta());
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Favor Ajustar a Posição 4 Para Conteúdo Numérico de Acordo Com o Padrão do Centro de Custos",
                           "A Primeira Conta de Nível 1 é Permitida Somente Para a Conta \"1\""}));
    // 1.001.004 is not in the plan: the proposal comes from the text alone, without looking at the
    // table.
    auto g = editor(0, "1.001.004");
    EXPECT_EQ(g->pcccta->text(), "1.001.005");
}

TEST_F(CostCentreForms, ATakerSavedFromTheEditor) {
    auto f = editor(0, "1.001.001");
    // Leaving the account field settles the level, and the taker's fields are enabled by it, so
    // this comes before they are filled.
    ASSERT_TRUE(f->sairdaconta());
    EXPECT_TRUE(f->tomtip->isEnabled()); // last level: the taker's data
    f->pccnom->setText("CLIENTE AGIL");
    f->tomtip->setCurrentIndex(1);
    f->kit().setText("tomgps", "0000");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Pô Colega, Informe o Código da Gps Corretamente, Colabore Com Voce Mesmo no Futuro"}));
    mensagens.clear();
    // Emptied, not corrected: the save should fill it. It then goes on to the next check, which
    // stops it for lack of a Cnpj.
    f->kit().setText("tomgps", "");
    f->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Cnpj - Preenchimento Obrigatório Para o Tipo (Sefip) Informado"}));
    // The form shows the code filled in even though the save was refused afterwards.
    EXPECT_EQ(f->kit().text("tomgps"), "2100"); // taken from the establishment
    EXPECT_EQ(db.scalar("select count(*) from pcc"), "3");
    f->kit().setText("tommat", "11222333000181");
    // Typed for a taker of kind 1, which does not keep it: the row below has 0.0000.
    f->kit().setText("tomfap", "1,5");
    mensagens.answerYes();
    f->gravarClick();
    EXPECT_EQ(db.scalar("select pcccta || '|' || pccnom || '|' || tomtip || '|' || tomgps || '|' || tomcte || '|' || "
                        "tomcfp || '|' || tomfap from pcc where pcccta='1.001.002'"),
              "1.001.002|CLIENTE AGIL|1|2100|0115|515|0.0000")
        << qPrintable(mensagens.texts().join(" | "));
}

TEST_F(CostCentreForms, TheMainAddressIsNeitherChangedNorDeleted) {
    // The sequence 0 is what marks the main address.
    db.exec("insert into pccend (pccemp, pcccod, pccseq, tomend) values (7, 3, 0, 'PRINCIPAL')");
    auto t = arvore();
    ASSERT_TRUE(t->contas.locate("pcccta", {"1.001.001"}));
    // The address form finds its taker through this pointer. The tree is declared before the form
    // and so is destroyed after it, which keeps the pointer valid while the form lives.
    fselpcc = t.get();
    auto f = abrir<Tfendtom>();
    ASSERT_EQ(f->enderecos.recordCount(), 1);
    f->alterarClick();
    // Saving after the refused change neither writes nor adds a message: just two messages are
    // expected for the three clicks.
    f->gravarClick();
    f->excluirClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Endereço Principal Não Pode Ser Alterado",
                                              "Endereço Principal do Tomador Não Pode Ser Excluído"}));
    EXPECT_EQ(db.scalar("select list(pccseq || tomend) from pccend"), "0PRINCIPAL");
    // A new address goes through the same save without touching the main one.
    f->inserirClick();
    f->kit().setText("tomend", "RUA B");
    f->gravarClick();
    EXPECT_EQ(f->enderecos.recordCount(), 2);
}

TEST_F(CostCentreForms, TheAdditionalTextIsPerEstablishment) {
    auto t = arvore();
    ASSERT_TRUE(t->contas.locate("pcccta", {"1.001.001"}));
    {
        // No save is called: the text reaches the table when the form goes away at the end of the
        // block.
        auto f = abrir<Tfpccinfo>();
        f->DBMemo1->setPlainText("CONTRATO 21");
    }
    // The taker stays the same and the establishment changes. In pcchis pccemp holds the
    // establishment, 21 or 22, whereas in pcc it holds the plan, 7.
    atual().empresaatual = 22;
    {
        auto f = abrir<Tfpccinfo>();
        EXPECT_TRUE(f->DBMemo1->toPlainText().isEmpty());
        f->DBMemo1->setPlainText("CONTRATO 22");
    }
    EXPECT_EQ(db.scalar("select list(pccemp || ':' || pcchis, ' ') from (select * from pcchis order by pccemp)"),
              "21:CONTRATO 21 22:CONTRATO 22");
}

} // namespace

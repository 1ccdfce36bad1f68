// The alimony beneficiaries (Tfpensao) and the pay items of a beneficiary (Tfpropen): a group's save
// writes only its own columns, the checks of a group, the pay-items button, and the items' codes and
// "INSERIR TODAS COM INSS", on a real database with the questions answered by the scripted service.
#include "registries/workers/alimony/alimony.h"
#include "registries/workers/alimony/alimony_forms.h"

#include "frame/app/main_data_module.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QPushButton>

#include <memory>

namespace {

// Puts worker 5 of employer 3 in the database and selects it. The beneficiaries' form opens on
// that selection, while the pay items' form is given the worker and the beneficiary's pay item
// code.
class Alimony : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        Worker(21, 5).employer(3).name("JOANA").insert(db);
        atual().codigoselecionado = 5;
    }
    std::unique_ptr<Tfpensao> abrir() {
        auto f = std::make_unique<Tfpensao>();
        f->show();
        processar();
        return f;
    }
    // Opens the pay items of one beneficiary. The verba passed here is stored as dpaseq in each
    // item, which keeps the lists of the three beneficiaries apart.
    std::unique_ptr<Tfpropen> itens(int verba) {
        auto f = std::make_unique<Tfpropen>(nullptr, 5, verba);
        f->show();
        processar();
        return f;
    }
    static const char* const pergunta;
};
// The question asked before a save, compared as a whole, so a change of its wording in the form
// must be repeated here.
const char* const Alimony::pergunta =
    "ATENÇÃO - HOUVE ALTERAÇÃO CRÍTICA NOS DADOS CADASTRAIS DO FUNCIONÁRIO\n\n"
    "O Cálculo Mensal ou Rescisão Efetuado No Mês Será Excluído Para Adequação\n\n"
    "Aos Novos Dados Informados - Confirma Prosseguir Com a Alteração dos Dados?";

// The row holds the columns of every group, so a save that wrote them all would store unsaved
// edits of another group. Here group 1 reads OUTRA on the screen and must stay MARIA in the table.
TEST_F(Alimony, SavingGroupTwoWritesOnlyItsColumnsTheCompetenceAndTheKey) {
    // Group 1 stored before, in an earlier competence.
    db.exec("insert into fpa (fpaemp, fpacod, fpamac, funpen1, funndp1, funnct1, funsit1) "
            "values (21, 5, '2024-01-01', 30, 'MARIA', '2010-05-02', 1)");
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QString("   PENSÃO DE ALIMENTOS   (JOANA)"));
    EXPECT_EQ(f->texto("funndp1"), "MARIA");
    EXPECT_EQ(f->texto("funpen1"), "30,00");
    // The screen's change of group 1 is not saved with group 2.
    f->definir("funndp1", "OUTRA");
    f->definir("funpen2", "12,5");
    f->definir("funbpe2", "3");
    f->definir("funndp2", "PEDRO");
    f->definir("funnct2", "03/04/2015");
    f->definir("benef21", "LUCAS");
    // Set before the save, which asks its question inside gravarClick.
    mensagens.answerYes();
    f->gravarClick(2);
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].text, QString(pergunta));
    // The question offers No by default, since a Yes discards the month's calculation.
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    // funsit2 is never typed: it becomes 1 because the percentage is above zero. 12,5 is stored as
    // 12.5000, and 03/04/2015 is read day first, as 3 April. fpamac moves from January to March,
    // the competence of the save.
    EXPECT_EQ(db.scalar("select fpamac || '|' || funndp1 || '|' || funpen1 || '|' || funsit1 || '|' || funpen2 || '|' || "
                        "funbpe2 || '|' || funsit2 || '|' || funndp2 || '|' || funnct2 || '|' || benef21 from fpa"),
              "2024-03-01|MARIA|30.0000|1|12.5000|3|1|PEDRO|2015-04-03|LUCAS");
}

// The first save of any group inserts the worker's row, with zeros in the groups not saved. A
// percentage of 0 gives funsit3 0, the opposite of the 12.5 that gives 1 in group 2.
TEST_F(Alimony, AGroupOfAWorkerWithoutARowCreatesItAndAZeroPercentageIsNotActive) {
    auto f = abrir();
    f->definir("funpen3", "0");
    mensagens.answerYes();
    f->gravarClick(3);
    EXPECT_EQ(db.scalar("select count(*) from fpa"), "1");
    EXPECT_EQ(db.scalar("select funsit3 || '|' || funpen1 || '|' || funsit1 || '|' || fpamac from fpa"), "0|0.0000|0|2024-03-01");
    // A No to the question writes nothing.
    f->definir("funpen3", "5");
    mensagens.answerNo();
    f->gravarClick(3);
    // Joining an empty text turns the number into a string for the comparison. It is still the 0
    // of the first save, not the 5 refused by the No.
    EXPECT_EQ(db.scalar("select funpen3 || '' from fpa"), "0.0000");
}

// The checks run before the question, so a refused save needs no answer and creates no row.
TEST_F(Alimony, ABankWithoutAccountAndANameWithoutBirthDateAreRefused) {
    auto f = abrir();
    // The bank is chosen without an account. Its 7 goes to funbap1 and its number 341 to funnba1,
    // as the stored row shows below.
    f->escolherbanco(1, 7, 341, "ITAU", "0123", "CENTRO");
    f->gravarClick(1);
    f->definir("funccp1", "55667");
    // The account is now filled, so this save gets past the first check and stops at the name
    // without a birth date.
    f->definir("funndp1", "ANA");
    f->gravarClick(1);
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Nº da Conta Corrente Para o Crédito",
                                              "Informe a Data de Nascimento do Beneficiario da Pensao de Alimentos"}));
    EXPECT_EQ(db.scalar("select count(*) from fpa"), "0");
    // A birth date without a name, and no bank with an empty account, are accepted.
    mensagens.clear();
    f->definir("funndp1", "");
    f->definir("funnct1", "01/02/2012");
    mensagens.answerYes();
    f->gravarClick(1);
    EXPECT_EQ(db.scalar("select funbap1 || '|' || funnba1 || '|' || funnbp1 || '|' || funagp1 || '|' || funnap1 || '|' || "
                        "funccp1 || '|' || funnct1 from fpa"),
              "7|341|ITAU|0123|CENTRO|55667|2012-02-01");
    // An account of blanks is no account.
    Beneficiario b;
    // The group number also forms the field name in the refusal: group 2 points to funccp2, the
    // field the form should lead the user to.
    b.grupo = 2;
    b.banco = 7;
    b.conta = "   ";
    EXPECT_EQ(verificarbeneficiario(b), Refusals({{"Informe o Nº da Conta Corrente Para o Crédito", "funccp2"}}));
}

// A stored base of 3 opens the pay items and a stored 1 does not. The first refusal is for a
// worker with no row at all, and an empty text means there is no refusal.
TEST_F(Alimony, ThePayItemsOpenOnlyForAStoredBaseOfDefinedPayItems) {
    EXPECT_EQ(recusaverbasdapensao(tdm.zco, 21, 5, 1), QString("Necessário Definir Pensão no Cadastro do Funcionário"));
    db.exec("insert into fpa (fpaemp, fpacod, funpen1, funbpe1, funpen2, funbpe2) values (21, 5, 10, 3, 10, 1)");
    EXPECT_EQ(recusaverbasdapensao(tdm.zco, 21, 5, 1), "");
    // The screen's unsaved base does not count.
    auto f = abrir();
    f->definir("funbpe2", "3");
    EXPECT_TRUE(f->verbasbotao[1]->isEnabled());
    f->verbasClick(2);
    // The screen says 3 but the table still says 1 for group 2, so the message asks the user to
    // store the option first. The button is then disabled again.
    EXPECT_EQ(mensagens.texts(), QStringList({"Necessário Definir Pensão e Gravar a Opção (Verbas Definidas) no "
                                              "Cadastro do Funcionário"}));
    EXPECT_FALSE(f->verbasbotao[2]->isEnabled());
    // The codes of the three beneficiaries are not consecutive, so they cannot be worked out from
    // the group number.
    EXPECT_EQ(verbadapensao(1), 5010);
    EXPECT_EQ(verbadapensao(2), 5044);
    EXPECT_EQ(verbadapensao(3), 5045);
}

TEST_F(Alimony, AnInternalCodeIsRefusedAndAnExistingOneNamed) {
    db.exec("insert into pro (empreg, procod, pronom) values (3, 9000, 'BASE INTERNA')");
    db.exec("insert into pro (empreg, procod, pronom) values (3, 1, 'SALARIO')");
    auto f = itens(5044);
    // The fields are enabled directly, without going through the button a user would press.
    f->box->setEnabled(true);
    // 9500 is not in pro either, but the message is about an internal code, so the range is
    // checked before the table is searched. 77 is in the allowed range and only fails the search.
    f->definir("vprocod", "9500");
    EXPECT_FALSE(f->sairdocodigo());
    f->definir("vprocod", "77");
    EXPECT_FALSE(f->sairdocodigo());
    EXPECT_EQ(mensagens.texts(), QStringList({"Código Interno do Sistema", "Código Informado Inexistente"}));
    f->definir("vprocod", "9000");
    // Accepting the code also fetches the item's name, which gravar then stores in dpanpr.
    EXPECT_TRUE(f->sairdocodigo());
    EXPECT_EQ(f->texto("nomedoprovento"), "BASE INTERNA");
    f->gravar();
    f->definir("vprocod", "1");
    ASSERT_TRUE(f->sairdocodigo());
    f->gravar();
    // Each item carries the beneficiary's 5044 and the competence. The inner select is sorted
    // because list joins the rows as they come.
    EXPECT_EQ(db.scalar("select list(dpaseq || ':' || dpapro || ':' || dpanpr || ':' || dpamac, ' ') from "
                        "(select * from dpa order by dpapro)"),
              "5044:1:SALARIO:2024-03-01 5044:9000:BASE INTERNA:2024-03-01");
    // Deleting the selected item asks nothing.
    ASSERT_TRUE(f->lista.locate("dpapro", {9000}));
    f->excluirClick();
    EXPECT_EQ(db.scalar("select list(dpapro) from dpa"), "1");
}

// Any one of proiap, proidt or proidr is enough to bring an item in, as items 1, 20 and 9002 show.
// Item 9003 has the flag but is above the limit, 30 has no flag, and 2 belongs to employer 4.
TEST_F(Alimony, InsertingEveryItemWithInssTwiceLeavesEachOnce) {
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (3, 1, 'SALARIO', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proidt) values (3, 20, 'HORAS EXTRAS', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proidr) values (3, 9002, 'BASE IR', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (3, 9003, 'ACIMA', 1)");
    db.exec("insert into pro (empreg, procod, pronom) values (3, 30, 'SEM INCIDENCIA')");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (4, 2, 'OUTRO EMPREGADOR', 1)");
    // Another beneficiary's item stays apart.
    db.exec("insert into dpa (dpaemp, dpacod, dpaseq, dpapro, dpanpr) values (21, 5, 5010, 1, 'SALARIO')");
    auto f = itens(5045);
    f->inserirtodasClick();
    f->inserirtodasClick();
    EXPECT_EQ(db.scalar("select list(dpapro) from (select dpapro from dpa where dpaseq=5045 order by dpapro)"),
              "1,20,9002");
    // Three items of 5045 and the one of 5010. The second click added none, and item 1 was not
    // taken as present just because another beneficiary has it.
    EXPECT_EQ(db.scalar("select count(*) from dpa"), "4");
    EXPECT_EQ(f->lista.recordCount(), 3);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

// Two items qualify and writing to dpa is made to fail. The whole insertion ends with one error
// window, not one for each item, and with the table empty.
TEST_F(Alimony, AFailedInsertOfEveryItemLeavesNothingAndShowsTheUnit) {
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (3, 1, 'SALARIO', 1)");
    db.exec("insert into pro (empreg, procod, pronom, proiap) values (3, 2, 'OUTRO', 1)");
    falharGravacao("dpa");
    auto f = itens(5010);
    f->inserirtodasClick();
    EXPECT_EQ(erros("upropen"), 1);
    EXPECT_EQ(db.scalar("select count(*) from dpa"), "0");
}

} // namespace

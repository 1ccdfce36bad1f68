/*
 * Types meal bands into the form, answers its warning and reads the drf rows back with SQL, then
 * tests the limit check and the deletion. An answer has to be queued before the click that raises
 * the question. The form works on the month named in its title, here March 2024, and derives the
 * net amount from the meal value and the discount.
 */
#include "registries/auxiliary/meals/meal_form.h"
#include "registries/auxiliary/meals/meal_table.h"

#include "frame/data/dataset.h"
#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

class MealTable : public RegistryFormTest {
protected:
    std::unique_ptr<Tfcaddre> formulario() {
        auto f = std::make_unique<Tfcaddre>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(MealTable, TheWarningDefaultsToNoAndANewBandStoresALowerAmountOfZero) {
    auto f = formulario();
    EXPECT_EQ(f->windowTitle(), "TABELA DE REFEIÇÕES (MARCO/2024)");
    f->inserirClick();
    EXPECT_EQ(f->vfaixa, 1);
    f->gravar();
    // Without an amount the save stops at the check, before the warning, so no answer is queued.
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe o Této da Faixa"}));
    f->definir("vvalor", "1500");
    f->definir("vrefeicao", "20");
    f->definir("vdesconto", "4,5");
    // The net is worked out as the fields are filled, before the save: 20 - 4,5 = 15,50.
    EXPECT_EQ(f->texto("vliquido"), "15,50");
    mensagens.answerNo();
    f->gravar();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(mensagens.shown().last().text, kPerguntaRefeicao);
    EXPECT_EQ(db.scalar("select count(*) from drf"), "0");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select drffxa || ':' || drfvin || ':' || drfval || ':' || drfliq from drf"),
              "1:0.0000:1500.0000:15.5000");
    EXPECT_EQ(f->drf.field("drfliq").displayText(), "15,50");

    // Changing the meal value: the net follows it.
    f->alterarClick();
    f->definir("vrefeicao", "25");
    mensagens.answerYes();
    f->gravar();
    // 25 - 4,5 = 20,50, and a count of 1 shows that the change rewrote the row instead of adding
    // one.
    EXPECT_EQ(db.scalar("select count(*) || ':' || max(drfvre) || ':' || max(drfliq) from drf"), "1:25.0000:20.5000");
}

TEST_F(MealTable, TheUpperAmountMustPassTheLowerOne) {
    FaixaRefeicao f;
    EXPECT_EQ(verificarteto(f).first().message, "Informe o Této Maior que Zéro");
    f.inicial = Money::fromInt(100);
    f.teto = Money::fromInt(50);
    EXPECT_EQ(verificarteto(f).first().message, "Informe o Valor da Faixa Maior Que o Valor Inicial");
    // Equal limits pass: 100 against 100 is accepted, 50 against 100 is not.
    f.teto = Money::fromInt(100);
    EXPECT_TRUE(verificarteto(f).isEmpty());
}

TEST_F(MealTable, DeletingABandDeletesTheBandsAfterIt) {
    for (int b = 1; b <= 4; ++b)
        db.exec(QString("insert into drf (drfemp, drfmac, drffxa, drfval) values (21, '2024-03-01', %1, %1)").arg(b));
    // Band 3 of April would be lost too if the deletion went by band number alone.
    db.exec("insert into drf (drfemp, drfmac, drffxa, drfval) values (21, '2024-04-01', 3, 3)");
    auto f = formulario();
    ASSERT_TRUE(f->drf.locate("drffxa", {2}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    // Deleting band 2 of March also takes 3 and 4, which leaves band 1 of March and band 3 of
    // April.
    EXPECT_EQ(db.scalar("select list(b) from (select drffxa || '/' || extract(month from drfmac) as b from drf "
                        "order by drfmac, drffxa)"), "1/3,3/4");
    EXPECT_EQ(f->drf.recordCount(), 1);
}

} // namespace

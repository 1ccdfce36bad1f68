/*
 * Exercises the editor and the list of health plan operators, from refused input to deletion, and
 * the layout of the pay item fields. An operator refers to pay items in pro by code, and the save
 * stores each item's name beside its code. Items are looked up within the current employer, which
 * is why the fixture plants one under another employer. A refused save must show one message,
 * write nothing and leave the editor open for correction.
 */
#include "registries/auxiliary/healthplans/health_plan_forms.h"
#include "registries/auxiliary/healthplans/health_plan_operators.h"

#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

class HealthPlanOperators : public RegistryFormTest {
protected:
    // The base SetUp has to run first, as it prepares the database and shared state used here. The
    // tests work as employer 3: items 5034 and 5035 can be found, while 5036 exists only under
    // employer 4. The CNPJ root set here ends up in empcgc of the saved operator.
    void SetUp() override {
        RegistryFormTest::SetUp();
        atual().raizcnpj = "11222333";
        db.exec("insert into pro (empreg, procod, pronom) values (3, 5034, 'ASSISTENCIA MEDICA')");
        db.exec("insert into pro (empreg, procod, pronom) values (3, 5035, 'ODONTOLOGICO')");
        db.exec("insert into pro (empreg, procod, pronom) values (4, 5036, 'DE OUTRO EMPREGADOR')");
    }
    std::unique_ptr<Tfcadopp> editor(int codigoselecionado) {
        atual().codigoselecionado = codigoselecionado;
        auto f = std::make_unique<Tfcadopp>();
        f->show();
        processar();
        return f;
    }
    // Fills the three texts a save requires. The assistance item is left alone because a new
    // editor already proposes 5034.
    void preencher(Tfcadopp& f) {
        f.definir("oppcgc", "11222333000181");
        f.definir("oppnom", "Saude Total");
        f.definir("oppans", "123456");
    }
};

TEST_F(HealthPlanOperators, TheSaveRefusesInOrder) {
    auto f = editor(0);
    EXPECT_EQ(f->texto("opppro"), "5034");
    struct Caso {
        QString campo, valor, recusa;
    };
    // Each case spoils one field of an otherwise valid form. The first CNPJ has 13 digits instead
    // of 14; the second has the full length but ends in 82 where the check digits give 81. Zero is
    // refused for opppro alone, since the other two items are optional, but a nonzero code must
    // exist whichever field holds it.
    const QList<Caso> casos{{"oppcgc", "1122233300018", "Informe o Número do Cnpj Corretamente"},
                            {"oppcgc", "11222333000182", "Código Cnpj É Incorreto, Verifique"},
                            {"oppnom", "", "Informe a Razão Social da Operadora"},
                            {"oppans", "   ", "Informe o Código da Operadora Junto a ANS"},
                            {"opppro", "0", "Informe o Código do Evento de Desconto Para Assistencia Médica"},
                            {"opppro", "9999", "Provento Não Localizado"},
                            {"oppprv", "5036", "Provento Não Localizado"}, // another employer's item
                            {"opppvt", "1", "Provento Não Localizado"}};
    // One editor serves all cases, so the fields are restored and the messages cleared each round;
    // otherwise the previous case's bad value could cause the refusal.
    for (const Caso& c : casos) {
        preencher(*f);
        f->definir("opppro", "5034");
        f->definir("oppprv", "0");
        f->definir("opppvt", "0");
        f->definir(c.campo, c.valor);
        mensagens.clear();
        f->gravar();
        EXPECT_EQ(mensagens.texts(), QStringList({c.recusa})) << c.campo.toStdString();
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(db.scalar("select count(*) from opp"), "0");
}

TEST_F(HealthPlanOperators, AnOperatorIsSavedWithItsPayItemsNamesAndDeletedWithAMessage) {
    db.exec("alter sequence GEN_OPPSEQ_ID restart with 0");
    editor(0).reset(); // a code drawn and not used
    auto f = editor(0);
    EXPECT_EQ(f->oppcod->text(), "2");
    preencher(*f);
    f->definir("oppprv", "5035");
    f->gravar();
    EXPECT_FALSE(f->isVisible());
    // Columns are joined with bars so that one comparison covers the row. The name was typed in
    // mixed case and is stored in upper case. Item 0 in opppvt has no name, so oppnpt adds nothing
    // after the last bar.
    EXPECT_EQ(db.scalar("select empreg || '|' || empcgc || '|' || oppcod || '|' || oppcgc || '|' || oppnom || '|' || "
                        "oppans || '|' || opppro || '|' || oppnpr || '|' || oppprv || '|' || oppnpv || '|' || opppvt || "
                        "'|' || coalesce(oppnpt, '') from opp")
                  .toStdString(),
              std::string("3|11222333|2|11222333000181|SAUDE TOTAL|123456|5034|ASSISTENCIA MEDICA|5035|ODONTOLOGICO|0|"));

    Tfselopp lista;
    lista.show();
    processar();
    ASSERT_EQ(lista.lista.recordCount(), 1);
    // Answering No first shows that the deletion really depends on the answer; the question must
    // also offer No as its default.
    mensagens.answerNo();
    lista.excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from opp"), "1");
    mensagens.answerYes();
    lista.excluirClick();
    EXPECT_EQ(mensagens.texts().last(), "O Cadastro da Operadora Foi Excluído");
    EXPECT_EQ(db.scalar("select count(*) from opp"), "0");
    // No refresh is called here: the list has to reload itself after deleting.
    EXPECT_EQ(lista.lista.recordCount(), 0);
}

TEST_F(HealthPlanOperators, AFailedSaveKeepsTheEditorOpen) {
    falharGravacao("opp");
    auto f = editor(0);
    preencher(*f);
    f->gravar();
    EXPECT_EQ(erros("ucadopp"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(tdm.zco.inTransaction());
}

} // namespace

namespace {

// Each pay item's name is shown on the item's own line, to its right; the items follow one another below
// the ANS registration, in the group "  Eventos Utilizados Para a Operadora  ".
TEST_F(HealthPlanOperators, EachPayItemsNameStandsBesideItInTheGroupOfPayItems) {
    auto f = editor(0);
    f->show();
    auto* grupo = f->findChild<QGroupBox*>("grupoeventos");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->title(), "  Eventos Utilizados Para a Operadora  ");
    // Gives a field's centre as y first, then x, in the form's coordinates. The mapping is needed
    // because fields inside the group have positions relative to a different parent than those
    // outside it.
    const auto onde = [&](const char* nome) {
        QWidget* w = f->campo(nome);
        const QPoint c = w->mapTo(f.get(), w->rect().center());
        return std::pair{c.y(), c.x()};
    };
    for (const char* nome : {"opppro", "oppnpr", "oppprv", "oppnpv", "opppvt", "oppnpt"})
        EXPECT_TRUE(grupo->isAncestorOf(f->campo(nome))) << nome;
    int anterior = onde("oppans").first;
    // Starting from the ANS field, each item must lie lower than the one before, so anterior moves
    // down with the loop. The first pair is spelled out because the type of the others is deduced
    // from it.
    for (const auto& [item, nome] : {std::pair{"opppro", "oppnpr"}, {"oppprv", "oppnpv"}, {"opppvt", "oppnpt"}}) {
        EXPECT_EQ(onde(item).first, onde(nome).first) << item;
        EXPECT_LT(onde(item).second, onde(nome).second) << item;
        EXPECT_GT(onde(item).first, anterior) << item;
        anterior = onde(item).first;
    }
}

} // namespace

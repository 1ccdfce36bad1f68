/*
 * Covers the form that keeps groups of materials and their items in the single table mat. A row
 * with matcad 0 is a group, and its items share its matcod with a matcad above zero. Insert,
 * change and delete act on the row current in the list, and what they do depends on whether that
 * row is a group or an item. That is why the tests call locate before acting.
 */
#include "registries/auxiliary/materials/materials.h"
#include "registries/auxiliary/materials/materials_form.h"

#include "tests/registries/employers/registry_forms_fixture.h"

#include <QGroupBox>

namespace {

class Materials : public RegistryFormTest {
protected:
    std::unique_ptr<Tfcadmat> formulario() {
        auto f = std::make_unique<Tfcadmat>();
        f->show();
        processar();
        return f;
    }
    // Gives establishment 21's rows as code/item=name:description, separated by spaces. The inner
    // select fixes the order in which list joins them. A group has no description, and without the
    // coalesce its null would make the whole row vanish from the result.
    QString linhas() {
        return db.scalar("select list(b, ' ') from (select matcod || '/' || matcad || '=' || matnom || ':' || "
                         "coalesce(matnca, '') as b from mat where matemp=21 order by matcod, matcad)");
    }
};

TEST_F(Materials, AnItemNeedsAGroupSelected) {
    // The table is empty, so there is no group to insert under or save into, and each call gives
    // its own refusal.
    auto f = formulario();
    f->inseriritemClick();
    f->gravar();
    EXPECT_EQ(mensagens.texts(),
              QStringList({kInsiraUmGrupo, "Grupo Inexistente, Use [Ctrl+Ins] Para Cadastrar Grupos"}));
    mensagens.clear();

    // A blank answer is refused with a message and a cancelled one writes nothing; only a real
    // name creates the group.
    mensagens.answerText("   ");
    f->inserirgrupoClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList({"Informe a Descrição do Grupo Para Prosseguir"}));
    EXPECT_EQ(db.scalar("select count(*) from mat"), "0");
    mensagens.cancelText();
    f->inserirgrupoClick();
    EXPECT_EQ(db.scalar("select count(*) from mat"), "0");
    mensagens.answerText("uniformes");
    f->inserirgrupoClick();
    ASSERT_EQ(f->materiais.recordCount(), 1);

    // The new group is the only row, so it is the current one and the item can be started. The
    // edit box stays enabled after the refused save, so the entry can be completed.
    f->inseriritemClick();
    ASSERT_TRUE(f->box->isEnabled());
    f->gravar();
    EXPECT_EQ(mensagens.texts("information").last(), "Informe a Descrição do Ítem");
    EXPECT_TRUE(f->box->isEnabled());
    f->definir("matnca", "camisa polo");
    f->definir("matuni", "35,90");
    f->definir("matcam", "12345");
    f->gravar();
    EXPECT_EQ(mensagens.tones().size(), 1);
    ASSERT_EQ(f->materiais.recordCount(), 2);
    const QString grupo = db.scalar("select matcod from mat where matcad=0");
    const QString item = db.scalar("select matcad from mat where matcad>0");
    EXPECT_NE(grupo, item); // one generator for both
    // On a new item the description is stored in both matnom and matnca, in upper case.
    EXPECT_EQ(linhas(), grupo + "/0=UNIFORMES: " + grupo + "/" + item + "=CAMISA POLO:CAMISA POLO");

    // Ins on an item row.
    ASSERT_TRUE(f->materiais.locate("mat_cad", {item.toInt()}));
    mensagens.clear();
    f->inseriritemClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList({kInsiraUmGrupo}));
}

TEST_F(Materials, RenamingOrDeletingAGroupDoesItToItsItems) {
    db.exec("insert into mat (matemp, matcod, matcad, matnom) values (21, 1, 0, 'EPI')");
    db.exec("insert into mat (matemp, matcod, matcad, matnom, matnca) values (21, 1, 2, 'LUVA', 'LUVA')");
    db.exec("insert into mat (matemp, matcod, matcad, matnom, matnca) values (21, 1, 3, 'BOTA', 'BOTA')");
    db.exec("insert into mat (matemp, matcod, matcad, matnom) values (21, 4, 0, 'UNIFORMES')");
    auto f = formulario();
    ASSERT_TRUE(f->materiais.locate("mat_cod;mat_cad", {1, 0}));
    mensagens.answerText("protecao");
    // On a group row this asks for a new name. The distinct list gives a single name, so matnom
    // was overwritten in the items as well, while matnca keeps their own description, as LUVA
    // shows next.
    f->alterarClick();
    EXPECT_EQ(db.scalar("select list(distinct matnom) from mat where matcod=1"), "PROTECAO");

    // A changed item keeps its codes.
    ASSERT_TRUE(f->materiais.locate("mat_cod;mat_cad", {1, 2}));
    // On an item row the same call loads the fields for editing instead of asking for a name.
    f->alterarClick();
    EXPECT_EQ(f->texto("matnca"), "LUVA");
    f->definir("matmod", "nitrilica");
    f->gravar();
    // The 1 is the count for codes 1 and 2: the save changed that row and did not add another.
    EXPECT_EQ(db.scalar("select count(*) || max(matmod) from mat where matcod=1 and matcad=2"), "1NITRILICA");

    ASSERT_TRUE(f->materiais.locate("mat_cod;mat_cad", {1, 3}));
    mensagens.answerYes();
    // Deleting item 3 leaves the group and item 2 in place. Deleting the group row then takes item
    // 2 along, and only group 4 remains.
    f->excluirClick();
    EXPECT_EQ(mensagens.shown().last().text, "Confirme Excluir o Ítem Selecionado");
    EXPECT_EQ(db.scalar("select list(matcad) from (select matcad from mat where matcod=1 order by matcad)"), "0,2");
    ASSERT_TRUE(f->materiais.locate("mat_cod;mat_cad", {1, 0}));
    mensagens.answerYes();
    f->excluirClick();
    EXPECT_EQ(mensagens.shown().last().text, "Confirme Excluir o Grupo Selecionado (E Todas os Ítens Vinculados)?");
    EXPECT_EQ(db.scalar("select list(matcod || '/' || matcad) from mat"), "4/0");
    EXPECT_EQ(f->materiais.recordCount(), 1);
}

// The item description takes 25 characters, kept whole by the table and by the list's procedure.
TEST_F(Materials, AnItemDescriptionOfTwentyFiveCharactersIsKeptWhole) {
    db.exec("insert into mat (matemp, matcod, matcad, matnom) values (21, 1, 0, 'EPI')");
    auto f = formulario();
    ASSERT_TRUE(f->materiais.locate("mat_cod;mat_cad", {1, 0}));
    f->inseriritemClick();
    f->definir("matnca", "bota de seguranca bico ac"); // 25 characters
    f->gravar();
    EXPECT_EQ(db.scalar("select matnca from mat where matcad>0"), "BOTA DE SEGURANCA BICO AC");
    // The item's code came from the generator, so it is read from the table to find the row in the
    // list.
    ASSERT_TRUE(f->materiais.locate("mat_cad", {db.scalar("select matcad from mat where matcad>0").toInt()}));
    EXPECT_EQ(f->materiais.field("mat_nca").asString(), "BOTA DE SEGURANCA BICO AC");
}

} // namespace

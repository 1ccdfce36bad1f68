/*
 * Checks how the exam editor turns its fields into a row of exames: the period as a list index,
 * the age boxes as 0 or 1, the description in upper case. A new exam draws its key when the editor
 * opens, before anything is saved. An existing one is edited through the list form, which must be
 * open with the row current before the editor is created.
 */
#include "registries/auxiliary/exams/exam_forms.h"
#include "registries/auxiliary/exams/exams.h"

#include "tests/registries/employers/registry_forms_fixture.h"

#include <QCheckBox>

namespace {

class Exams : public RegistryFormTest {
protected:
    std::unique_ptr<Tfcadexa> editor(int codigoselecionado) {
        atual().codigoselecionado = codigoselecionado;
        auto f = std::make_unique<Tfcadexa>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(Exams, ThePeriodicityIsStoredAsTheItemsPosition) {
    EXPECT_EQ(periodosdeexame().size(), 28);
    struct Caso {
        QString item;
        QString codigo;
    };
    // Position and months agree up to 12 but not beyond: 36 months is item 25 and 60 months is
    // item 27, the last of the 28. Storing the number of months instead would break the first and
    // third cases.
    for (const Caso& c : QList<Caso>{{"36 MÊSES", "25"}, {"SEM PERÍODO", "0"}, {"60 MÊSES", "27"}, {"12 MÊSES", "12"}}) {
        // Leaves one row per round, so the scalar below can only read the exam just saved.
        db.exec("delete from exames");
        auto f = editor(0);
        f->definir("descricao", "audiometria");
        f->definir("periodo", QString::number(periodosdeexame().indexOf(c.item)));
        f->gravar();
        EXPECT_EQ(db.scalar("select periodo from exames"), c.codigo) << c.item.toStdString();
    }
}

TEST_F(Exams, ANewExamTakesItsKeyAtOnceAndStoresAnyAge) {
    db.exec("alter sequence GEN_EXAMES restart with 10");
    editor(0).reset(); // a key drawn and not used
    auto f = editor(0);
    // From 10, the discarded editor took 11 and this one 12; a drawn key is not given back.
    EXPECT_EQ(f->sequencia, 12);
    EXPECT_EQ(f->texto("periodo"), "12");
    EXPECT_TRUE(f->idade00->isChecked());
    EXPECT_FALSE(f->idade00->isEnabled());
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Descrição do Exame"}));
    EXPECT_TRUE(f->isVisible());
    f->definir("descricao", "Espirometria");
    f->periodico->setChecked(true);
    f->idade45->setChecked(true);
    f->gravar();
    EXPECT_FALSE(f->isVisible());
    // Reads as key 12, no codigo, the description, then admissao 0, periodico 1, idade00 1,
    // idade45 1, idade70 0. The coalesce is needed because one null would turn the whole
    // concatenation null.
    EXPECT_EQ(db.scalar("select sequencia || coalesce(codigo, '') || descricao || admissao || periodico || idade00 || idade45 || "
                        "idade70 from exames"),
              "12ESPIROMETRIA01110");

    // Changing it keeps its key and shows its boxes.
    Tfselexa lista;
    lista.show();
    processar();
    ASSERT_EQ(lista.lista.recordCount(), 1);
    auto g = editor(1);
    EXPECT_EQ(g->sequencia, 12);
    EXPECT_TRUE(g->periodico->isChecked());
    g->definir("codigo", "ESP-1");
    g->gravar();
    // The leading 1 is the row count: the change updated exam 12 and added no second row.
    EXPECT_EQ(db.scalar("select count(*) || codigo from exames group by codigo"), "1ESP-1");
}

TEST_F(Exams, AFailedSaveKeepsTheEditorOpen) {
    falharGravacao("exames");
    auto f = editor(0);
    f->definir("descricao", "RAIO X");
    f->gravar();
    EXPECT_EQ(erros("ucadexa"), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(tdm.zco.inTransaction());
}

} // namespace

/*
 * Runs the list and entry forms of occurrence types and of courses, to see which deletions are
 * refused and where new codes come from. The tests open the list first; alteracaoocorrencia or
 * alteracaocurso then tells the entry form whether to change an existing row or start a new one,
 * so the flag is set before that form is built. Rows are read back with SQL.
 */
#include "registries/auxiliary/courses/course_forms.h"
#include "registries/auxiliary/courses/courses.h"
#include "registries/auxiliary/occurrences/occurrence_forms.h"
#include "registries/auxiliary/occurrences/occurrence_types.h"

#include "tests/registries/employers/registry_forms_fixture.h"

namespace {

class OccurrencesAndCourses : public RegistryFormTest {
protected:
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(OccurrencesAndCourses, AnOccurrenceTypeInUseIsNotDeleted) {
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (21, 1, 'ADVERTENCIA')");
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (21, 2, 'ELOGIO')");
    // Establishment 22 uses code 1 as well: its row must stay out of the list, which counts 2, and
    // must survive the deletions.
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (22, 1, 'ADVERTENCIA')");
    // This worker's record points to type 1 through fococo, which is what blocks its deletion.
    db.exec("insert into foc (focemp, foccod, focseq, fococo) values (21, 10, 1, 1)");
    auto l = abrir<Tfcadoco>();
    ASSERT_EQ(l->lista.recordCount(), 2);
    ASSERT_TRUE(l->lista.locate("ococod", {1}));
    l->excluirClick();
    // The refusal comes without a question, so no answer is queued for it.
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Não Será Possível Excluir, Localizado Funcionário Vinculado a Ocorrência Selecionada"}));
    ASSERT_TRUE(l->lista.locate("ococod", {2}));
    mensagens.answerNo();
    l->excluirClick();
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from oco"), "3");
    mensagens.answerYes();
    l->excluirClick();
    // The filter leaves out type 1 of establishment 21, so 22/1 alone means that type 2 is gone;
    // the list count below covers the type left out.
    EXPECT_EQ(db.scalar("select list(ocoemp || '/' || ococod) from oco where ococod=2 or ocoemp=22"), "22/1");
    EXPECT_EQ(l->lista.recordCount(), 1);
}

TEST_F(OccurrencesAndCourses, ChangingATypeKeepsItsCodeAndANewOneTakesTheGenerator) {
    db.exec("insert into oco (ocoemp, ococod, ocodsc) values (21, 1, 'ADVERTENCIA')");
    db.exec("alter sequence GEN_OCOCOD_ID restart with 5");
    auto l = abrir<Tfcadoco>();
    alteracaoocorrencia = true;
    {
        // The block destroys this entry form before the flag changes for the next one.
        Tfcadocor e;
        e.show();
        processar();
        EXPECT_EQ(e.ococod, 1);
        EXPECT_EQ(e.texto("ocodsc"), "ADVERTENCIA");
        e.definir("ocodsc", "advertencia escrita");
        e.gravar();
        EXPECT_FALSE(e.isVisible());
    }
    alteracaoocorrencia = false;
    Tfcadocor e;
    e.show();
    processar();
    // The code is drawn when the form opens: after a restart with 5 the next value is 6. The
    // refused save below keeps it, and the row is stored as 6.
    EXPECT_EQ(e.ococod, 6);
    e.gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Descrição da Ocorrência "}));
    EXPECT_TRUE(e.isVisible());
    e.definir("ocodsc", "SUSPENSAO");
    e.gravar();
    EXPECT_EQ(db.scalar("select list(ococod || ocodsc, ' ') from (select * from oco order by ococod)"),
              "1ADVERTENCIA ESCRITA 6SUSPENSAO");
}

TEST_F(OccurrencesAndCourses, ACourseTakenByAWorkerIsNotDeleted) {
    db.exec("alter sequence GEN_FCUSEQ_ID restart with 0");
    auto l = abrir<Tfselcur>();
    alteracaocurso = false;
    {
        Tfcadcur e;
        e.show();
        processar();
        EXPECT_EQ(e.crscod, 1);
        // Typed in small letters and stored in capitals, while the contents in crsctd keep their
        // case.
        e.definir("crsdsc", "nr-35 trabalho em altura");
        e.definir("crsreg", "R123");
        e.definir("crsctd", "Normas e praticas");
        e.gravar();
    }
    // The entry form was built apart from the list, so the list must read its rows again before
    // the new course can be deleted from it.
    l->atualizar();
    ASSERT_EQ(l->lista.recordCount(), 1);
    EXPECT_EQ(db.scalar("select crscod || '|' || crsdsc || '|' || crsreg || '|' || crsctd from crs"),
              "1|NR-35 TRABALHO EM ALTURA|R123|Normas e praticas");
    db.exec("insert into fcu (fcuemp, fcucod, fcumac, fcuseq, fcucrs) values (21, 7, '2024-03-01', 1, 1)");
    l->excluirClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList({"Não Será Possível Excluir, Localizado Funcionário Vinculado ao Curso Selecionado"}));
    EXPECT_EQ(db.scalar("select count(*) from crs"), "1");
}

} // namespace

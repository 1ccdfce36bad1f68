/*
 * Covers the clinic registry from the check of the typed values, through the editor's save, to the
 * form that links exams to a clinic. The forms take no arguments: the editor finds its clinic in
 * atual().codigoselecionado, and the linking form works on the clinic of the list form shown
 * before it. Messages are collected in mensagens, and an answer to a question has to be set there
 * before the click that asks it.
 */
#include "registries/auxiliary/clinics/clinic_forms.h"
#include "registries/auxiliary/clinics/clinics.h"

#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/row_drop.h"

namespace {

class Clinics : public RegistryFormTest {
protected:
    // The code must be in atual() before the form opens. With 0 the editor starts a new clinic and
    // takes a code for it at once.
    std::unique_ptr<Tfcadclin> editor(int codigoselecionado) {
        atual().codigoselecionado = codigoselecionado;
        auto f = std::make_unique<Tfcadclin>();
        f->show();
        processar();
        return f;
    }
    // The description goes into the SQL text as it is, so it must not contain an apostrophe.
    void exame(int seq, const QString& descricao) {
        db.exec(QString("insert into exames (sequencia, descricao) values (%1, '%2')").arg(seq).arg(descricao));
    }
};

TEST_F(Clinics, TheCnpjIsCheckedOnlyWhenTyped) {
    struct Caso {
        QString cnpj;
        // Empty when the Cnpj is expected to pass.
        QString recusa;
    };
    // For 112223330001 the weighted sums are 102 and 120, which leave 3 and 10 when divided by 11.
    // The check digits are thus 11-3=8 and 11-10=1: the number ending in 81 passes and the one
    // ending in 82 does not. An empty Cnpj is accepted.
    for (const Caso& c : QList<Caso>{{"11111111111111", "Cnpj Incorreto, Verifique"},
                                     {"11222333000182", "Cnpj Incorreto, Verifique"},
                                     {"", ""},
                                     {"11222333000181", ""}}) {
        RecordValues v;
        v.set("nome", "CLINICA");
        v.set("cnpj", c.cnpj);
        const Refusals r = verificarclinica(v);
        EXPECT_EQ(r.isEmpty() ? QString() : r.first().message, c.recusa) << c.cnpj.toStdString();
    }
    RecordValues semnome;
    EXPECT_EQ(verificarclinica(semnome).first().message, "Informe a Razão Social da Clinica");
}

TEST_F(Clinics, ANewClinicIsSavedAndARefusedOneKeepsTheEditorOpen) {
    db.exec("alter sequence GEN_CLINICAS restart with 4");
    // A code is used up by opening the editor, even if nothing is saved, so the next editor gets 6
    // and not the code dropped here.
    editor(0).reset(); // a gap in the codes
    auto f = editor(0);
    EXPECT_EQ(f->codigo, 6);
    f->definir("nome", "Clinica Vida");
    f->definir("cnpj", "11111111111111");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Cnpj Incorreto, Verifique"}));
    EXPECT_TRUE(f->isVisible());
    f->definir("cnpj", "");
    f->gravar();
    EXPECT_FALSE(f->isVisible());
    // The name was stored in capitals, and 18 is the uf, which the test did not type. Without
    // coalesce a null Cnpj would turn the whole text into null.
    EXPECT_EQ(db.scalar("select codigo || nome || uf || coalesce(cnpj, '') from clinicas"), "6CLINICA VIDA18");
}

TEST_F(Clinics, AFailedSaveKeepsTheEditorOpen) {
    // The name is filled and an empty Cnpj passes, so the save gets beyond the checks and fails at
    // the table.
    falharGravacao("clinicas");
    auto f = editor(0);
    f->definir("nome", "X");
    f->gravar();
    EXPECT_EQ(erros("ucadclin"), 1);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Clinics, LinkingAddsOnlyTheExamsNotLinkedYet) {
    db.exec("insert into clinicas (codigo, nome) values (1, 'CLINICA VIDA')");
    exame(1, "AUDIOMETRIA");
    exame(2, "ESPIROMETRIA");
    exame(3, "HEMOGRAMA");
    // This form has to be open first: Tfexaclin is given no clinic, and its title shows that it
    // took the one listed here.
    Tfselclin lista;
    lista.show();
    processar();
    Tfexaclin f;
    f.show();
    processar();
    EXPECT_EQ(f.windowTitle(), "  CADASTRO DE EXAMES POR CLINICA   (CLINICA VIDA)");
    ASSERT_EQ(f.exames.recordCount(), 3);
    ASSERT_TRUE(f.exames.locate("sequencia", {2}));
    f.inserirClick();
    f.inserirClick(); // linked already: nothing written, nothing said
    EXPECT_EQ(db.scalar("select count(*) || min(eclnom) from ecl"), "1ESPIROMETRIA");
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // Exam 2 is linked already, so just 1 and 3 are added. The refresh afterwards must put the
    // exam list back on exam 2.
    f.inserirtodosClick();
    EXPECT_EQ(db.scalar("select list(eclcod) from (select eclcod from ecl order by eclcod)"), "1,2,3");
    EXPECT_EQ(f.exames.field("sequencia").asInteger(), 2); // the exam selected before
    EXPECT_EQ(f.vinculados.recordCount(), 3);

    // Exam 2 is the one that goes, so the linked list was standing on it.
    f.excluirClick();
    EXPECT_EQ(db.scalar("select list(eclcod) from (select eclcod from ecl order by eclcod)"), "1,3");
    mensagens.answerNo();
    f.excluirtodosClick();
    // The question offers No as its default, so a hasty Enter deletes nothing.
    EXPECT_FALSE(mensagens.shown().last().defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from ecl"), "2");
    mensagens.answerYes();
    f.excluirtodosClick();
    EXPECT_EQ(db.scalar("select count(*) from ecl"), "0");
    EXPECT_EQ(f.vinculados.recordCount(), 0);
}

// Dragging an exam of the left list onto the right list links it as "INSERIR PARA A CLINICA" does; the
// right list takes no drag from elsewhere, and the left list no drop.
TEST_F(Clinics, DraggingAnExamOntoTheLinkedListLinksIt) {
    db.exec("insert into clinicas (codigo, nome) values (1, 'CLINICA VIDA')");
    exame(1, "AUDIOMETRIA");
    exame(2, "ESPIROMETRIA");
    Tfselclin lista;
    lista.show();
    processar();
    Tfexaclin f;
    f.show();
    processar();
    ASSERT_TRUE(f.exames.locate("sequencia", {2}));
    // grid1 holds the exams and grid2 the linked ones; soltar tells whether the drop was taken.
    EXPECT_FALSE(soltar(f.grid2, f.grid2));
    EXPECT_FALSE(soltar(f.grid2, f.grid1));
    EXPECT_EQ(db.scalar("select count(*) from ecl"), "0");
    // The drag carries the exam located above, which is why exam 2 is linked and not exam 1.
    EXPECT_TRUE(soltar(f.grid1, f.grid2));
    EXPECT_EQ(db.scalar("select list(eclcod || ' ' || eclnom) from ecl"), "2 ESPIROMETRIA");
    EXPECT_EQ(f.vinculados.recordCount(), 1);
}

} // namespace

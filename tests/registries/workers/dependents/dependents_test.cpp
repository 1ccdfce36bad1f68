// The dependents of a worker: their numbering over every row, the save and the logical deletion, the
// leaving question of a worker in termination with its undoing in the same write, and a failed write,
// offscreen, with the questions answered by the scripted message service.
#include "registries/workers/dependents/dependents.h"
#include "registries/workers/dependents/dependents_form.h"

#include "frame/data/write_transaction.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QAction>
#include <QGroupBox>

#include <memory>

namespace {

class Dependents : public RegistryFormTest {
protected:
    // A worker of establishment 21 of employer 3 with his NIS and admission.
    void trabalhador(int cod, int funcon = 0, int resant = 0) {
        Worker(21, cod)
            .employer(3)
            .name("ANA")
            .pis("12345678901")
            .admitted(QDate(2020, 2, 3))
            .set("funcon", funcon)
            .set("resant", resant)
            .insert(db);
    }

    std::unique_ptr<Tfcadfde> formulario(int cod) {
        atual().codigoselecionado = cod;
        auto f = std::make_unique<Tfcadfde>();
        f->show();
        processar();
        return f;
    }

    // Types a new dependent and saves it, answering the confirmation with Yes.
    void novo(Tfcadfde& f, const QString& nome) {
        f.inserir->trigger();
        f.definir("fdenom", nome);
        f.definir("fdenct", "10/05/2015");
        mensagens.answerYes();
        f.gravar();
    }

    QString dependentes(int cod) const {
        return db.scalar(QString("select list(fdenum || ':' || fdenom || ':' || ativo, ' ') from "
                                 "(select fdenum, fdenom, ativo from fde where fdeemp=21 and fdecod=%1 "
                                 "order by fdenum)")
                             .arg(cod));
    }
};

// The first dependent is number 1; a new one takes the highest number of all the worker's rows plus
// one, a deleted one included, so that the deleted dependent keeps its row.
TEST_F(Dependents, ANewDependentIsNumberedAfterEveryRowDeletedOnesIncluded) {
    trabalhador(1);
    trabalhador(2);
    EXPECT_EQ(proximodependente(tdm.zco, 21, 1), 1);
    RecordValues v = dependentenovo();
    for (int n : {1, 2, 3}) {
        v.set("fdenom", QString("FILHO %1").arg(n));
        runWrite(tdm.zco, [&] { gravardependente(tdm.zco, {3, 21, 1, n}, QDate(2024, 3, 1), "", {}, v); });
    }
    runWrite(tdm.zco, [&] { excluirdependente(tdm.zco, 21, 1, 3); });
    EXPECT_EQ(proximodependente(tdm.zco, 21, 1), 4);
    EXPECT_EQ(proximodependente(tdm.zco, 21, 2), 1); // another worker counts his own

    auto f = formulario(1);
    novo(*f, "neto");
    EXPECT_EQ(dependentes(1), "1:FILHO 1:1 2:FILHO 2:1 3:FILHO 3:9 4:NETO:1");
}

// A save writes the typed dependent with the competence, the worker's NIS and admission, income tax,
// family allowance and medical plan considered; the list goes by name and its focus disables the edit
// area again. A deletion (No by default) marks the row ativo 9.
TEST_F(Dependents, TheSaveWritesTheDependentAndTheDeletionMarksIt) {
    trabalhador(1);
    auto f = formulario(1);
    EXPECT_EQ(f->windowTitle(), "   CONTROLE DE DEPENDENTES   (ANA)");
    f->alterar->trigger();
    f->excluir->trigger();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Cadastrar Dependentes", "É Necessário Cadastrar Dependentes"}));

    mensagens.clear();
    novo(*f, "zelia");
    EXPECT_EQ(mensagens.texts(), QStringList({"Confirma Atualizar os Dados do Dependente?"}));
    EXPECT_TRUE(mensagens.shown().front().defaultYes);
    EXPECT_FALSE(f->box->isEnabled());
    EXPECT_EQ(db.scalar("select empreg || '/' || fdenum || '/' || fdenom || '/' || fdenct || '/' || fdemac || '/' || "
                        "fdeirf || fdeins || fdeame || fdepar || '/' || funpis || '/' || funadm || '/' || ativo "
                        "from fde"),
              "3/1/ZELIA/2015-05-10/2024-03-01/1110/12345678901/2020-02-03/1");

    novo(*f, "bruno");
    ASSERT_EQ(f->lista.recordCount(), 2);
    EXPECT_EQ(f->lista.value(0, f->lista.columnIndex("fdenom")).toString(), "BRUNO");
    EXPECT_EQ(f->texto("fdenom"), "BRUNO"); // the list stands on the dependent saved

    // Altering the current dependent writes over its own row.
    f->alterar->trigger();
    EXPECT_TRUE(f->box->isEnabled());
    f->definir("fdepar", "1");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select fdepar from fde where fdenum=2"), "1");
    EXPECT_EQ(db.scalar("select count(*) from fde"), "2");

    // No keeps the dependent; Yes marks it.
    mensagens.clear();
    mensagens.answerNo();
    f->excluir->trigger();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    EXPECT_EQ(mensagens.shown().front().text,
              QString("Não Será Possível Recuperar o Cadastro\n\nConfirma Excluir o Dependente Selecionado?"));
    EXPECT_EQ(dependentes(1), "1:ZELIA:1 2:BRUNO:1");
    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(dependentes(1), "1:ZELIA:1 2:BRUNO:9");
    EXPECT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->texto("fdenom"), "ZELIA");

    // Deleting the last one leaves the fields empty, not showing the deleted dependent.
    mensagens.answerYes();
    f->excluir->trigger();
    EXPECT_EQ(f->lista.recordCount(), 0);
    EXPECT_EQ(f->texto("fdenom"), "");
    EXPECT_EQ(f->texto("fdenct"), "");
}

// A worker in termination: Yes to the leaving question and then No to the save leaves the termination
// as it was, with nothing left pending on the connection; Yes to both undoes it together with the save.
TEST_F(Dependents, TheLeavingQuestionUndoesTheTerminationOnlyWithTheSave) {
    trabalhador(1, 83, 5);
    db.exec("insert into cal (calemp, calcod, calmac, calesp, calpro) values (21, 1, '2024-03-01', 4, 1)");
    auto f = formulario(1);

    mensagens.answerNo();
    f->inserir->trigger();
    f->definir("fdenom", "CARLA");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"Funcionário em Desligamento, A Rescisão Será Descalculada\n\n"
                                              "CONFIRMA PROSSEGUIR COM A ATUALIZAÇÃO NO CADASTRO?"}));
    EXPECT_FALSE(mensagens.shown().front().defaultYes);
    EXPECT_FALSE(f->box->isEnabled());

    mensagens.clear();
    f->inserir->trigger();
    f->definir("fdenom", "CARLA");
    mensagens.answerYes();
    mensagens.answerNo();
    f->gravar();
    EXPECT_EQ(mensagens.texts().size(), 2);
    tdm.zco.commit(); // whatever the connection still held would last now
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "83");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "1");
    EXPECT_EQ(db.scalar("select count(*) from fde"), "0");

    mensagens.answerYes();
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "5");
    EXPECT_EQ(db.scalar("select count(*) from cal"), "0");
    EXPECT_EQ(dependentes(1), "1:CARLA:1");
}

// A write that fails inside the database rolls the undoing back with it and shows the error window
// with the form's unit.
TEST_F(Dependents, AFailedWriteRollsBackAndShowsTheErrorWindow) {
    trabalhador(1, 83, 0);
    falharGravacao("fde");
    auto f = formulario(1);
    f->inserir->trigger();
    f->definir("fdenom", "CARLA");
    mensagens.answerYes();
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(erros("ucadfde"), 1);
    tdm.zco.commit();
    EXPECT_EQ(db.scalar("select funcon from fun where funcod=1"), "83");
    EXPECT_EQ(db.scalar("select count(*) from fde"), "0");
}

} // namespace

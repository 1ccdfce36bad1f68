// The insalubrity, dangerousness and special-retirement conditions of a worker (Tfcadipap) offscreen on
// a real database: alterations and ends as further events, an end rewritten only in its competence,
// the checks of the save and a database error rolled back.
#include "registries/auxiliary/unhealthy/unhealthy_conditions.h"
#include "registries/auxiliary/unhealthy/unhealthy_conditions_form.h"

#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QGroupBox>

#include <memory>

namespace {

// Worker 3 is selected in every test. Environment 1 has two risk factors and environment 2 has
// none, which covers both shapes the picker and the save have to handle.
class UnhealthyConditions : public RegistryFormTest {
protected:
    // The base set-up runs first because the inserts use its database. Environments hang on the
    // employer (3), while the worker row also carries the establishment (21).
    void SetUp() override {
        RegistryFormTest::SetUp();
        Worker(21, 3).employer(3).name("FABIO").insert(db);
        atual().codigoselecionado = 3;
        db.exec("insert into amb (empreg, codamb, dscamb) values (3, 1, 'CALDEIRARIA')");
        db.exec("insert into amb (empreg, codamb, dscamb) values (3, 2, 'ESCRITORIO')");
        db.exec("insert into fra (conta, descricao) values ('01.01.001', 'RUIDO')");
        db.exec("insert into fra (conta, descricao) values ('01.02.001', 'CALOR')");
        db.exec("insert into framb (empreg, codamb, seqamb, codfatris) values (3, 1, 1, '01.01.001')");
        db.exec("insert into framb (empreg, codamb, seqamb, codfatris) values (3, 1, 2, '01.02.001')");
    }
    std::unique_ptr<Tfcadipap> abrir() {
        auto f = std::make_unique<Tfcadipap>();
        f->show();
        processar();
        return f;
    }
    // Records a start (opcao 0) dated 1 February for CALDEIRARIA with RUIDO. The Yes is queued
    // before gravar, which asks for confirmation. Nothing is asserted here, since the database
    // error test uses the same steps and expects the save to fail.
    void inicio(Tfcadipap& f) {
        f.inserirClick();
        f.definir("ipdata", "01/02/2024");
        f.definir("tipo", "0");
        f.definir("opcao", "0");
        f.escolherambiente(1, "CALDEIRARIA", "01.01.001", "RUIDO");
        mensagens.answerYes();
        f.gravar();
    }
    // Puts every event into one string in order of sequencia, so a comparison catches extra rows
    // as well as wrong columns. A null in any joined column would make the whole event drop out of
    // the list.
    QString eventos() const {
        return db.scalar("select list(tipo || ':' || opcao || ':' || ipdata || ':' || codamb || ':' || fator || ':' || "
                         "meseano || ':' || ativo, ' ') from (select * from ipap order by sequencia)");
    }
};

// An environment with two factors gives two lines, and one without factors still gives a line with
// an empty description: 2 + 1 = 3.
TEST_F(UnhealthyConditions, ThePickerListsAnEnvironmentOncePerRiskFactor) {
    Dataset q(tdm.zco);
    q.setSql(sqlambientesefatores());
    q.setParam("emp", 3);
    q.open();
    QStringList linhas;
    for (q.first(); !q.eof(); q.next())
        linhas << q.field("dscamb").asString() + "/" + q.field("descricao").asString();
    // By environment; the factors of one environment in any order.
    ASSERT_EQ(linhas.size(), 3);
    // The two CALDEIRARIA lines are searched rather than compared by position, because their order
    // is not fixed.
    EXPECT_TRUE(linhas.mid(0, 2).contains("CALDEIRARIA/RUIDO"));
    EXPECT_TRUE(linhas.mid(0, 2).contains("CALDEIRARIA/CALOR"));
    EXPECT_EQ(linhas.last(), "ESCRITORIO/");
}

TEST_F(UnhealthyConditions, FinalizingAStartAddsAnEndAndAnEndIsFinalOutsideItsCompetence) {
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), "   INSALUBRIDADE - PERICULOSIDADE - APOSENTADORIA ESPECIAL  (FABIO)");
    inicio(*f);
    ASSERT_EQ(f->lista.recordCount(), 1);
    EXPECT_EQ(f->lista.field("ambiente").asString(), "CALDEIRARIA");
    EXPECT_EQ(f->lista.field("risco").asString(), "RUIDO");
    // The end copies the start: only its date can change.
    f->finalizarClick();
    // A sequencia of 0 means the save will insert, so the start stays untouched and the end
    // becomes a second row.
    EXPECT_EQ(f->sequencia, 0);
    EXPECT_EQ(f->texto("opcao"), "2");
    EXPECT_EQ(f->texto("ipdata"), "01/02/2024");
    EXPECT_FALSE(f->campo("tipo")->isEnabled());
    f->definir("ipdata", "31/03/2024");
    mensagens.answerYes();
    f->gravar();
    // The date before the active flag is the competence in which the event was recorded, March for
    // both, although the start itself is dated in February. That competence decides later whether
    // the end may still be rewritten.
    EXPECT_EQ(eventos(), "0:0:2024-02-01:1:01.01.001:2024-03-01:1 0:2:2024-03-31:1:01.01.001:2024-03-01:1");
    // Altering an end is refused; finishing it again in its competence rewrites it.
    ASSERT_TRUE(f->lista.locate("opcao", {2}));
    f->alterarClick();
    EXPECT_EQ(mensagens.texts().last(), QString("Condição Finalizada"));
    EXPECT_FALSE(f->box->isEnabled());
    f->finalizarClick();
    // Now the form holds the number of the stored end, so the save updates that row: the date
    // moves from 31 to 30 March and there are still two events.
    EXPECT_GT(f->sequencia, 0);
    f->definir("ipdata", "30/03/2024");
    mensagens.answerYes();
    f->gravar();
    EXPECT_EQ(eventos(), "0:0:2024-02-01:1:01.01.001:2024-03-01:1 0:2:2024-03-30:1:01.01.001:2024-03-01:1");
    // In the next competence the end stays as it is.
    mensagens.clear();
    // The end was recorded in competence March. With April current the two no longer match, so
    // finalizing is refused before the entry box opens.
    atual().competenciaatual = QDate(2024, 4, 1);
    ASSERT_TRUE(f->lista.locate("opcao", {2}));
    f->finalizarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Condição Já Finalizada"}));
    EXPECT_FALSE(f->box->isEnabled());
}

TEST_F(UnhealthyConditions, BadInputIsRefusedAndNothingWritten) {
    auto f = abrir();
    // Each refused step adds one message, in this order: deleting with an empty list, saving
    // without a date, saving without an environment, and saving with an environment that has no
    // factor.
    f->excluirClick();
    f->inserirClick();
    f->gravar();
    f->definir("ipdata", "01/02/2024");
    f->gravar();
    // An environment without a risk factor cannot be saved.
    f->escolherambiente(2, "ESCRITORIO", "", "");
    f->gravar();
    EXPECT_EQ(mensagens.texts(), QStringList({"É Necessário Inserir Condições", "Informe a Data da Condição",
                                              "Informe o Ambiente de Trabalho e Fator de Risco",
                                              "Informe o Ambiente de Trabalho e Fator de Risco"}));
    // A No keeps the entry and writes nothing.
    f->escolherambiente(1, "CALDEIRARIA", "01.02.001", "CALOR");
    mensagens.answerNo();
    f->gravar();
    // The box stays enabled after a No, so the user can correct the entry instead of typing it
    // again.
    EXPECT_TRUE(f->box->isEnabled());
    EXPECT_EQ(db.scalar("select count(*) from ipap"), "0");
}

TEST_F(UnhealthyConditions, ADatabaseErrorRollsBackAndShowsTheUnit) {
    // Armed before the form saves, so the insert in inicio fails. The error is counted under the
    // unit name, and the entry stays open with the date as typed.
    falharGravacao("ipap");
    auto f = abrir();
    inicio(*f);
    EXPECT_EQ(erros("ucadipap"), 1);
    EXPECT_EQ(db.scalar("select count(*) from ipap"), "0");
    EXPECT_TRUE(f->box->isEnabled());
    EXPECT_EQ(f->texto("ipdata"), "01/02/2024");
}

TEST_F(UnhealthyConditions, DeletingAsksWithYesAsTheDefaultAndKeepsTheRow) {
    auto f = abrir();
    inicio(*f);
    mensagens.clear();
    mensagens.answerYes();
    f->excluirClick();
    ASSERT_EQ(mensagens.shown().size(), 1);
    EXPECT_EQ(mensagens.shown()[0].text, QString("Confirma Excluir a Condição Selecionada?"));
    EXPECT_TRUE(mensagens.shown()[0].defaultYes);
    // Deletion is logical: ativo goes from 1 to 9 and the row remains. The list leaves such rows
    // out, so temlinha finds nothing although the table still has one record.
    EXPECT_EQ(db.scalar("select ativo from ipap"), "9");
    EXPECT_FALSE(f->temlinha());
}

} // namespace

// The worker's history (Tfcadhist), termination data (Tfdadosdesliga) and cost aid (Tfcadacu)
// offscreen on a real database.
#include "registries/workers/history/worker_history.h"
#include "registries/workers/history/worker_history_forms.h"

#include "frame/app/main_data_module.h"
#include "frame/fields/typed_fields.h"
#include "tests/registries/employers/registry_forms_fixture.h"
#include "tests/support/payroll_builders.h"
#include "tests/support/qt_printers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace {

// Runs three forms on the same worker: the free-text history kept in fhi, the termination data
// read from fun, and the cost aid written to fun and dme. The fixture inserts worker 9 and selects
// it before a form is built, as the forms load the selected worker. The history has no save call
// in these tests: closing through reject is what asks and writes, depending on regravar.
class WorkerHistory : public RegistryFormTest {
protected:
    void SetUp() override {
        RegistryFormTest::SetUp();
        Worker(21, 9).employer(3).name("DIANA").insert(db);
        atual().codigoselecionado = 9;
    }
    template <class F> std::unique_ptr<F> abrir() {
        auto f = std::make_unique<F>();
        f->show();
        processar();
        return f;
    }
};

TEST_F(WorkerHistory, TheDatedLineAddedOnShowAsksNothingAtClose) {
    db.exec("insert into fhi (fhiemp, fhicod, fhihis) values (21, 9, 'ADMITIDA COMO AUXILIAR')");
    auto f = abrir<Tfcadhist>();
    EXPECT_EQ(f->windowTitle(), QString("   HISTÓRICO FUNCIONAL   (DIANA)"));
    EXPECT_EQ(f->historico->toPlainText(),
              "ADMITIDA COMO AUXILIAR\n" + QDate::currentDate().toString("dd/MM/yyyy") + " - ");
    // The form itself appended the dated line, so it must not count as an edit. If regravar were
    // set here, merely looking at a history would raise the question at close and store an empty
    // dated entry.
    EXPECT_FALSE(f->regravar);
    f->reject();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(db.scalar("select fhihis from fhi"), "ADMITIDA COMO AUXILIAR");
}

TEST_F(WorkerHistory, AChangedTextIsSavedWhenTheUserSaysYes) {
    auto f = abrir<Tfcadhist>();
    EXPECT_EQ(f->historico->toPlainText(), ""); // no history: no dated line
    f->historico->setPlainText("PROMOVIDA A GERENTE");
    // A change of the text after loading raises regravar, even when it comes from setPlainText
    // rather than from typing.
    EXPECT_TRUE(f->regravar);
    mensagens.answerYes();
    f->reject();
    EXPECT_EQ(mensagens.texts(), QStringList({"Deseja Gravar as Informações Inseridas?"}));
    EXPECT_EQ(db.scalar("select fhihis from fhi where fhiemp=21 and fhicod=9"), "PROMOVIDA A GERENTE");
}

TEST_F(WorkerHistory, AFailedSaveOfTheHistoryIsShownWithItsUnit) {
    falharGravacao("fhi");
    auto f = abrir<Tfcadhist>();
    f->historico->setPlainText("X");
    mensagens.answerYes();
    f->reject();
    EXPECT_EQ(erros("ucadhist"), 1);
    EXPECT_EQ(db.scalar("select count(*) from fhi"), "0");
}

// The combo position is not the condition code: 8 gives item 7, 83 gives 11, and 84 falls back to
// item 0 like an active worker. For 99, funftr decides between 14 and 15.
TEST_F(WorkerHistory, TheConditionShownAndTheDatesOfATransferredWorker) {
    const struct {
        int funcon, funftr, item;
    } casos[] = {{0, 0, 0}, {5, 0, 5}, {8, 0, 7}, {83, 0, 11}, {84, 0, 0}, {90, 0, 12}, {95, 0, 13}, {99, 0, 14}, {99, 1, 15}};
    for (const auto& c : casos)
        EXPECT_EQ(itemdacondicao(c.funcon, c.funftr), c.item) << c.funcon << "/" << c.funftr;

    db.exec("update fun set funcon=84, rescau=3, resafa='2024-02-20', resavp='2024-01-20' where funcod=9");
    {
        // The block destroys this form before the row is changed, so the second one loads the new
        // data.
        auto f = abrir<Tfdadosdesliga>();
        EXPECT_EQ(f->condicaoatual->currentText(), "FUNCIONARIO ATIVO");
        EXPECT_EQ(f->causarescisao->currentText(), QString("PEDIDO DE DEMISSÃO (SEM JUSTA CAUSA)"));
        EXPECT_EQ(f->ultimodiatrabalhado->data(), QDate(2024, 2, 20));
        EXPECT_EQ(f->datadoaviso->data(), QDate(2024, 1, 20));
        EXPECT_TRUE(f->condicaoatual->isVisible());
    }
    // rescau, resafa and resavp keep their earlier values in the row. With funftr 1 the form must
    // ignore them: the cause becomes the transfer and both dates come from fundtr, 05/03/2024.
    db.exec("update fun set funcon=99, funftr=1, fundtr='2024-03-05' where funcod=9");
    auto f = abrir<Tfdadosdesliga>();
    EXPECT_EQ(f->condicaoatual->currentText(), QString("FUNCIONÁRIO TRANSFERIDO"));
    EXPECT_EQ(f->causarescisao->currentText(), "TRANSFERENCIA MESMO GRUPO");
    EXPECT_EQ(f->ultimodiatrabalhado->data(), QDate(2024, 3, 5));
    EXPECT_EQ(f->datadoaviso->data(), QDate(2024, 3, 5));
}

TEST_F(WorkerHistory, CostAidUpdatesTheWorkerAndTheCompetencesMonthlyData) {
    db.exec("update fun set funadc=10, funtat=1 where funcod=9");
    db.exec("insert into dme (empreg, dmeemp, dmecod, dmemac, funadc) values (3, 21, 9, '2024-03-01', 10)");
    // The February row is the control: only the month of the competence may take the new value.
    db.exec("insert into dme (empreg, dmeemp, dmecod, dmemac, funadc) values (3, 21, 9, '2024-02-01', 10)");
    // The form works on this dataset by reference, so it is declared before the form and outlives
    // it. After the save the current row must show the new amount too.
    Dataset lista(tdm.zco);
    lista.setSql("select funcod, funnom, funadc from fun where funemp=21");
    lista.open();
    auto f = std::make_unique<Tfcadacu>(nullptr, lista);
    f->show();
    processar();
    EXPECT_EQ(f->funnom->text(), "DIANA");
    EXPECT_EQ(f->funadc->text(), "10,00");
    f->funadc->setText("250,50");
    f->gravarClick();
    EXPECT_EQ(db.scalar("select funadc || ':' || funtat from fun where funcod=9"), "250.5000:0");
    // The inner select fixes the row order, as list() concatenates rows in the order they arrive.
    EXPECT_EQ(db.scalar("select list(dmemac || ':' || funadc) from (select * from dme order by dmemac)"),
              "2024-02-01:10.0000,2024-03-01:250.5000");
    EXPECT_EQ(lista.field("funadc").asMoney().format(",0.00"), "250,50");
}

} // namespace

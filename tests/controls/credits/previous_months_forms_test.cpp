// The previous months' list and dialog offscreen: the competence refused, the dialog's proposals and
// its save.
#include "controls/credits/previous_months_forms.h"

#include "frame/fields/typed_fields.h"
#include "tests/controls/salary/salary_fixture.h"
#include "tests/support/payroll_builders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace {

// The list and the dialog work on one employee whose stored months end at the competence.
class PreviousMonthsForms : public SalaryControlsTest {
protected:
    void SetUp() override {
        SalaryControlsTest::SetUp();
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2024, 1, 10)).salary("1500").insert(db);
        // The three months have the same salary and only February is on condition 82, so a save
        // that reaches it shows in the condition as well as in the salary.
        for (const char* m : {"2024-01-01", "2024-02-01", "2024-03-01"})
            db.exec(QString("insert into dme (dmeemp, dmecod, dmemac, funnom, funsal, dmesca, funcon, ncausa, funafp) "
                            "values (21, 1, '%1', 'ANA', 1500, 1500, %2, '', 1)").arg(m).arg(QString(m) == "2024-02-01" ? 82 : 0));
        Dataset c(tdm.zco);
        c.setSql("execute procedure set_contexto (21, 1, 'ANA', '2024-03-01', '', '')");
        c.exec();
    }
};

TEST_F(PreviousMonthsForms, TheCompetenceIsRefusedAndAPastMonthIsCorrected) {
    Tfmensais l;
    l.show();
    processar();
    l.abrirfuncionarios();
    ASSERT_EQ(l.dados.recordCount(), 3);
    l.dados.setRow(0); // March, the competence (latest first)
    l.RxDBGrid2DblClick();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Somente Para Mêses Anteriores ao Mês e Ano em Cálculo"});

    ASSERT_TRUE(l.dados.locate("meseano", {QDate(2024, 2, 1)}));
    Tfmensal2 d(&l);
    EXPECT_EQ(d.Label1->text(), "FUNCIONÁRIO: (1) ANA");
    // The two lists propose differently: the old condition shows 82 by its own text, while the new
    // one starts on ATIVO instead of repeating 82.
    EXPECT_EQ(d.condicaoanterior->currentText(), "EM DESLIGAMENTO (A CALCULAR)");
    EXPECT_EQ(d.condicao->currentText(), "ATIVO");
    EXPECT_FALSE(d.statusatual->isEnabled()); // an employee
    EXPECT_EQ(d.salario->valor(), Money::fromInt(1500));
    // Only the start is moved; the end keeps the month of the chosen row, so the range is January
    // to February.
    d.mesinicial->setDate(QDate(2024, 1, 1));
    // "1.5" is no amount: refused with its caption before the question, nothing written (it went out as 0).
    d.salario->setText("1.5");
    // The refusal of March is still recorded; once it is cleared, the next check sees only what
    // this click shows.
    mensagens.clear();
    d.BitBtn1Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Valor Incorreto em Para"});
    EXPECT_EQ(db.scalar("select count(*) from dme where funsal<>1500"), "0");
    d.salario->setText("1.650,00");
    mensagens.answerYes();
    d.BitBtn1Click();
    EXPECT_TRUE(mensagens.saw("Confirma Alterar os Dados de 01/2024 a 02/2024"));
    // February goes from 82 to 0 because the proposed ATIVO is saved too, and March, outside the
    // range, keeps 1500.
    EXPECT_EQ(db.scalar("select list(r, ' ') from (select extract(month from dmemac)||':'||cast(funsal as integer)||'/'||"
                        "funcon as r from dme order by dmemac)"),
              "1:1650/0 2:1650/0 3:1500/0");
    // One history row covers the range, not one for each month.
    EXPECT_EQ(db.scalar("select count(*) from tce where tcemot3='MANUALMENTE SALARIOS ANTERIORES'"), "1");
}

TEST_F(PreviousMonthsForms, ARangeAfterTheCompetenceWritesNothing) {
    Tfmensais l;
    l.show();
    processar();
    l.abrirfuncionarios();
    ASSERT_TRUE(l.dados.locate("meseano", {QDate(2024, 1, 1)}));
    Tfmensal2 d(&l);
    // The start stays in January, so the end alone, one month past March, causes the refusal.
    d.mesfinal->setDate(QDate(2024, 4, 1));
    d.salario->setText("2.000,00");
    d.BitBtn1Click();
    EXPECT_EQ(mensagens.texts("information"), QStringList{"Informe Final Anterior ou Igual ao Mês em Processamento"});
    EXPECT_EQ(db.scalar("select count(*) from dme where funsal=2000"), "0");
}

// A database failure on the history row, the last write of the range: the months written before it are
// rolled back and the error window shows the failure.
TEST_F(PreviousMonthsForms, AFailedSaveRollsBackTheRangeAndShowsTheErrorWindow) {
    db.exec("create exception ex_teste_tce 'falha provocada'");
    // Failing the inserts into tce leaves the writes to dme free to run, so there is something to
    // undo.
    db.exec("create trigger tg_teste_tce for tce before insert as begin exception ex_teste_tce; end");
    Tfmensais l;
    l.show();
    processar();
    l.abrirfuncionarios();
    ASSERT_TRUE(l.dados.locate("meseano", {QDate(2024, 2, 1)}));
    Tfmensal2 d(&l);
    d.mesinicial->setDate(QDate(2024, 1, 1));
    d.salario->setText("1.650,00");
    mensagens.answerYes();
    d.BitBtn1Click();
    ASSERT_EQ(mensagens.texts("error").size(), 1);
    EXPECT_TRUE(mensagens.texts("error")[0].contains("falha provocada"));
    // February's 82 is checked along with the salaries: both columns of a month must return to
    // what they were, and January shows that the first month of the range was not kept.
    EXPECT_EQ(db.scalar("select list(r, ' ') from (select extract(month from dmemac)||':'||cast(funsal as integer)||'/'||"
                        "funcon as r from dme order by dmemac)"),
              "1:1500/0 2:1500/82 3:1500/0");
    EXPECT_EQ(db.scalar("select count(*) from tce"), "0");
}

} // namespace

// The PPP controls (Tfselppp) offscreen on a real database: the list's workers and colours, the periodic
// exams of all listed workers and of one, and the database's scheduling of the exams due.
#include "health/exams/medical_exams_form.h"
#include "health/ppp/ppp_controls.h"
#include "health/ppp/ppp_controls_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <QAction>

#include <memory>

namespace {

// Opens the PPP controls on workers made by funcionario(), all admitted on 10/02/2025 into
// position 5, and runs the scheduling of their periodic exams. The competence in the current
// values decides which exams are due; the base fixture sets 02/2026. Opening the list also makes
// its first row the current PPP worker, which the exam list then works on, so those tests call
// abrir() before they build Tfexamef. What a run left behind is read from table rmb by agenda().
class PppControls : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        // The periodic exam of position 5, every 12 months.
        db.exec("insert into car (empreg, carcod, carnom, carcbo) values (3, 5, 'SOLDADOR', '724315')");
        db.exec("insert into exames (sequencia, descricao, periodico, periodo, idade00) "
                "values (1, 'AUDIOMETRIA', 1, 12, 1)");
        db.exec("insert into efu (efuemp, efucar, efucod, efudsc) values (21, 5, 1, 'AUDIOMETRIA')");
    }
    // tfu and con decide whether the worker is listed and under which view; afp stays at 1 unless
    // given, the value that does not turn a row red by itself.
    void funcionario(int cod, const QString& nome, int tfu, int con, int afp = 1) const {
        Worker(21, cod)
            .employer(3)
            .name(nome)
            .kind(tfu)
            .admitted(QDate(2025, 2, 10))
            .set("funcon", con)
            .set("funafp", afp)
            .set("funcar", 5)
            .set("funmat", QString::number(cod))
            .insert(db);
    }
    std::unique_ptr<Tfselppp> abrir() {
        auto f = std::make_unique<Tfselppp>();
        f->show();
        processar();
        return f;
    }
    // Reads the rows by index, so the list's current row, and with it the current worker, is left
    // to the form. Blanks around the names are trimmed before the comparison.
    QStringList nomes(const Tfselppp& f) const {
        QStringList n;
        for (int i = 0; i < f.funcionarios.recordCount(); ++i)
            n << f.funcionarios.value(i, f.funcionarios.columnIndex("funnom")).toString().trimmed();
        return n;
    }
    // Gives worker:date:kind:status for each exam, parted by a blank: 1:2026-02-10:1:0 is worker
    // 1, due on 10/02/2026, periodic, scheduled. The inner select sorts first, so list() joins in
    // a fixed order. With no exams the result reads as an empty string.
    QString agenda() const {
        return db.scalar("select list(rmbfun || ':' || rmbdia || ':' || rmbtip || ':' || situacao, ' ') from "
                         "(select * from rmb order by rmbfun, rmbdia)");
    }
};

// Condition 89 is the last one of the normal view, so BETO with exactly 89 is in, while 95 and 99
// appear only among the dismissed.
TEST_F(PppControls, ListsEmployeesAndTeachersUpToCondition89AndF2TheDismissed) {
    funcionario(1, "ANA", 0, 10);
    funcionario(2, "BETO", 7, 89);
    funcionario(3, "CARLA", 6, 10); // an intern is not listed
    funcionario(4, "DIRCEU", 0, 95);
    funcionario(5, "EVA", 0, 99);
    funcionario(6, "FABIO", 1, 10); // nor a director
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QString("  PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO  (CONTROLES)"));
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BETO"}));
    EXPECT_EQ(trabalhadorppp().funcod, 1);
    f->desligados->trigger();
    EXPECT_EQ(nomes(*f), QStringList({"DIRCEU", "EVA"}));
    // The same action switches back, so the view is a toggle and modo returns to 1.
    f->desligados->trigger();
    EXPECT_EQ(f->modo, 1);
    EXPECT_EQ(nomes(*f), QStringList({"ANA", "BETO"}));
    EXPECT_TRUE(f->impressao->isEnabled()); // F10 opens the printed PPP
}

TEST_F(PppControls, RowsOutOfThePayrollOrInTerminationAreRed) {
    // With afp 1 the condition decides, and 81 is still plain while 83 is red. With afp 0 the row
    // is red even at condition 10.
    const struct {
        int afp, con;
        bool vermelho;
    } casos[] = {{1, 10, false}, {1, 81, false}, {1, 83, true}, {1, 95, true}, {1, 99, true}, {0, 10, true}};
    for (const auto& c : casos)
        EXPECT_EQ(linhaemvermelho(c.afp, c.con), c.vermelho) << c.afp << " " << c.con;
}

// Admitted 10/02/2025 into a position whose audiometry is due every 12 months: due on 10/02/2026, so
// scheduled in competence 02/2026 and not in 01/2026; once scheduled it is the last one on record, and a
// second run adds nothing.
TEST_F(PppControls, TheRunOfAllSchedulesTheExamsDueSkipsConditionsAbove80AndCommitsOnce) {
    funcionario(1, "ANA", 0, 10);
    funcionario(2, "BETO", 0, 81); // in notice: listed, not run
    auto f = abrir();
    // The competence changes after the form is open, so the run has to read it at the click and
    // not when the list was filled.
    atual().competenciaatual = QDate(2026, 1, 1);
    mensagens.answerYes();
    f->periodicosClick();
    EXPECT_EQ(agenda(), "");
    atual().competenciaatual = QDate(2026, 2, 1);
    // Drops the messages of the January run, so that the two counted below are this run's question
    // and its report.
    mensagens.clear();
    mensagens.answerYes();
    f->periodicosClick();
    ASSERT_EQ(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.shown()[0].text,
              QString("Confirma Atualizar Periódicos Com Vencimentos em FEVEREIRO/2026\n\nPARA TODOS OS FUNCIONÁRIOS?"));
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(mensagens.shown()[1].text, QString("Exames Periódicos Atualizados"));
    EXPECT_EQ(agenda(), "1:2026-02-10:1:0");
    mensagens.answerYes();
    f->periodicosClick();
    EXPECT_EQ(agenda(), "1:2026-02-10:1:0");
    // No ends it before anything is run.
    db.exec("delete from rmb");
    // rmb was emptied just before, so an accepted run would schedule ANA's exam again; the empty
    // agenda shows that No stopped it.
    mensagens.answerNo();
    f->periodicosClick();
    EXPECT_EQ(agenda(), "");
}

TEST_F(PppControls, AFailureOfTheRunRollsBackEveryWorker) {
    funcionario(1, "ANA", 0, 10);
    funcionario(2, "BETO", 0, 10);
    db.exec("create exception ex_teste_falha 'falha provocada'");
    // Only BETO's insert fails. ANA's can go through before it, so an empty agenda means that her
    // exam was undone along with his.
    db.exec("create trigger tg_teste_falha for rmb before insert as begin "
            "if (new.rmbfun = 2) then exception ex_teste_falha; end");
    auto f = abrir();
    mensagens.answerYes();
    f->periodicosClick();
    EXPECT_EQ(erros("uselppp"), 1);
    EXPECT_FALSE(mensagens.saw("Exames Periódicos Atualizados"));
    EXPECT_EQ(agenda(), "");
}

TEST_F(PppControls, TheExamListSchedulesOneWorkersExamsAndListsThemScheduled) {
    funcionario(1, "ANA", 0, 10);
    // The list is not used directly, but opening it sets the worker that the exam list reads.
    auto f = abrir();
    Tfexamef exames;
    exames.show();
    processar();
    mensagens.answerYes();
    exames.automaticoClick();
    // For one worker the question names no "all employees" and defaults to Yes, while the run of
    // all defaults to No.
    EXPECT_EQ(mensagens.shown().last().text, QString("Confirma Atualizar Exames Com Vencimentos em FEVEREIRO/2026"));
    EXPECT_TRUE(mensagens.shown().last().defaultYes);
    // The scheduled exam is in the list without the test refreshing it.
    ASSERT_EQ(exames.lista.recordCount(), 1);
    EXPECT_EQ(exames.lista.field("rmbdia").asDate(), QDate(2026, 2, 10));
    EXPECT_EQ(exames.lista.field("tipo").asString(), "PERIODICO");
    EXPECT_EQ(exames.lista.field("status").asString(), "AGENDADO");
}

TEST_F(PppControls, AWorkerAboveCondition80CannotHaveExamsScheduled) {
    // Condition 82 is inside the listed range up to 89 but above the 80 allowed for scheduling, so
    // the worker can be current and still be refused.
    funcionario(1, "ANA", 0, 82);
    auto f = abrir();
    Tfexamef exames;
    exames.show();
    processar();
    exames.automaticoClick();
    // The refusal is the only message: the confirmation is not asked, and no answer was prepared
    // for one.
    EXPECT_EQ(mensagens.texts(), QStringList({"A Condição do Funcionário Não Permite o Cadastramento"}));
    EXPECT_EQ(agenda(), "");
}

TEST_F(PppControls, AnEmptyListStillAsksAndReports) {
    auto f = abrir();
    EXPECT_FALSE(f->temtrabalhador());
    mensagens.answerYes();
    // With no row there is no current worker to rely on, yet the run must pass through its
    // question and report as usual.
    f->periodicosClick();
    EXPECT_EQ(mensagens.texts().last(), QString("Exames Periódicos Atualizados"));
}

} // namespace

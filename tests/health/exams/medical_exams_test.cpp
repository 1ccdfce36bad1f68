// A worker's medical exams (Tfexamef, Tfexames) offscreen on a real database: a new exam is always
// scheduled, the results' rules, the checks of the save and a database error that keeps the editor open.
#include "health/exams/medical_exams.h"
#include "health/exams/medical_exams_form.h"

#include "frame/data/dataset.h"
#include "tests/health/health_fixture.h"

#include <QGroupBox>

#include <memory>

namespace {

// Drives the exam list and the exam editor of one worker through their click and field-exit
// methods, then reads table rmb back to see what was stored. SetUp inserts two exams, a clinic and
// a position that has both exams, makes ANA the current worker and opens the list. A test opens an
// editor with editor(), fills it with preencher() and saves with gravarClick(). Rows put into rmb
// by plain SQL reach the open list only after lista->atualizar(), so the tests call it before they
// look at the list or edit such a row.
class MedicalExams : public HealthFormTest {
protected:
    void SetUp() override {
        HealthFormTest::SetUp();
        db.exec("insert into exames (sequencia, descricao, admissao, demissao, periodico) "
                "values (1, 'AUDIOMETRIA', 1, 1, 1)");
        // demissao and periodico stay unset here, unlike in AUDIOMETRIA; that difference is what
        // the picker's test tells the kinds apart by.
        db.exec("insert into exames (sequencia, descricao, admissao) values (2, 'HEMOGRAMA', 1)");
        db.exec("insert into clinicas (codigo, nome) values (8, 'CLINICA SAUDE')");
        db.exec("insert into car (empreg, carcod, carnom) values (3, 5, 'SOLDADOR')");
        db.exec("insert into efu (efuemp, efucar, efucod, efudsc) values (21, 5, 1, 'AUDIOMETRIA')");
        db.exec("insert into efu (efuemp, efucar, efucod, efudsc) values (21, 5, 2, 'HEMOGRAMA')");
        Worker(21, 1).employer(3).name("ANA").admitted(QDate(2025, 2, 10)).insert(db);
        // The worker inserted above is given no position, so position 5 is put on the current
        // worker in memory.
        trabalhador(1, "ANA", QDate(2025, 2, 10)).funcar = 5;
        lista = std::make_unique<Tfexamef>();
        lista->show();
        processar();
    }
    void TearDown() override {
        // The list closes first, while the current worker is still set: the base TearDown clears
        // it.
        lista.reset();
        HealthFormTest::TearDown();
    }
    std::unique_ptr<Tfexames> editor(int codigo) {
        // The form's constructor takes no argument, so the choice has to be in the current values
        // before the form is built. 0 starts a new exam, 1 opens an existing one.
        atual().codigoselecionado = codigo;
        auto e = std::make_unique<Tfexames>();
        e->show();
        processar();
        return e;
    }
    // Fills in a complete periodic exam one year after the admission. A test that blanks one field
    // afterwards knows that the message comes from that field alone.
    void preencher(Tfexames& e) {
        e.definir("rmbdia", "10/02/2026");
        e.definir("rmbtip", "1");
        e.definir("rmbcex", "1");
        e.definir("rmbdsc", "AUDIOMETRIA");
        e.definir("clinica", "8");
        e.definir("rmbncl", "CLINICA SAUDE");
    }
    // The open list form. Its rows are in a dataset that is also named lista, hence lista->lista
    // in the tests.
    std::unique_ptr<Tfexamef> lista;
};

TEST_F(MedicalExams, ANewExamIsSavedScheduledWhateverIsChosen) {
    auto e = editor(0);
    EXPECT_EQ(e->windowTitle(), QString("  EXAMES MÉDICOS   (ANA)"));
    // Status 1 does not hold on a new exam: the field reads 0 again at once, and the results stay
    // closed.
    e->definir("situacao", "1");
    EXPECT_EQ(e->texto("situacao"), "0");
    EXPECT_FALSE(e->resultados->isEnabled());
    preencher(*e);
    e->gravarClick();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    // One string carries number, status, kind, date, clinic and clinic name. numero() has to
    // return the very number stored in rmbcod.
    EXPECT_EQ(db.scalar("select rmbcod || ' ' || situacao || ' ' || rmbtip || ' ' || rmbdia || ' ' || clinica || ' ' "
                        "|| rmbncl from rmb"),
              QString::number(e->numero()) + " 0 1 2026-02-10 8 CLINICA SAUDE");
    // The test calls no atualizar() after the save, so the new row has to reach the open list
    // without it.
    ASSERT_EQ(lista->lista.recordCount(), 1);
    EXPECT_EQ(lista->lista.field("status").asString(), "AGENDADO");
}

// Concluding opens only the results; "NORMAL" stores condition and characteristic 0, and only
// "AGRAVAMENTO" keeps a characteristic.
TEST_F(MedicalExams, TheResultsRules) {
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbcex, rmbdsc, rmbdia, rmbtip, clinica, rmbncl, rmbre1, rmbre2, "
            "rmbre3) values (21, 1, 40, 1, 'AUDIOMETRIA', '2026-02-10', 1, 8, 'CLINICA SAUDE', 1, 2, 1)");
    lista->atualizar();
    // The row's number is 40, yet the editor is opened with 1: the value says that an exam is
    // being edited, not which number it has.
    auto e = editor(1);
    EXPECT_EQ(e->texto("rmbcex"), "1");
    e->definir("situacao", "1");
    EXPECT_TRUE(e->resultados->isEnabled());
    EXPECT_FALSE(e->campo("rmbdia")->isEnabled());
    e->gravarClick();
    EXPECT_EQ(db.scalar("select situacao || ' ' || rmbre1 || rmbre2 || rmbre3 from rmb"), "1 121");
    // A result of 0 clears the other two: 0,2,2 becomes 000. With result 1 the condition stays,
    // but the characteristic survives only beside condition 2: 1,1,2 becomes 110, 1,2,2 stays 122
    // and 1,0,1 becomes 100. The row saved above held 1,2,1 and so kept all three.
    const struct {
        int re1, re2, re3;
        QString gravado;
    } casos[] = {{0, 2, 2, "000"}, {1, 1, 2, "110"}, {1, 2, 2, "122"}, {1, 0, 1, "100"}};
    for (const auto& c : casos) {
        ExameRealizado x;
        x.rmbre1 = c.re1;
        x.rmbre2 = c.re2;
        x.rmbre3 = c.re3;
        x.situacao = 1;
        // With false as the second argument the rules leave a concluded status alone, which the
        // second check confirms for each case.
        aplicarregrasdoexame(x, false);
        EXPECT_EQ(QString("%1%2%3").arg(x.rmbre1).arg(x.rmbre2).arg(x.rmbre3), c.gravado);
        EXPECT_EQ(x.situacao, 1);
    }
}

TEST_F(MedicalExams, TheSaveAndTheFieldsRefuseWhatIsMissing) {
    auto e = editor(0);
    e->definir("rmbdia", "");
    // Each refused save adds one message, and the messages pile up until they are compared below,
    // so their order is the order of these steps.
    e->gravarClick();
    preencher(*e);
    e->definir("rmbcex", "");
    e->gravarClick();
    preencher(*e);
    e->definir("clinica", "");
    e->gravarClick();
    // The admission is on 10/02/2025, so this date lies before it, which a periodic exam (kind 1)
    // may not do.
    e->definir("rmbdia", "01/01/2025");
    e->definir("rmbtip", "1");
    e->sairdadata();
    e->definir("clinica", "99");
    e->sairdaclinica();
    EXPECT_EQ(mensagens.texts(), QStringList({"Informe a Data de Início.", "Informe o Exame Realizado",
                                              "Informe a Clinica Para Realização do Exame",
                                              "Informe a Data Posterior a Data de Admissão do Funcionário",
                                              "Clinica Inexistente"}));
    EXPECT_EQ(db.scalar("select count(*) from rmb"), "0");
    // An admission exam before the admission passes.
    mensagens.clear();
    // The date is still 01/01/2025; only the kind changes, so the silence comes from kind 0 alone.
    e->definir("rmbtip", "0");
    e->sairdadata();
    EXPECT_EQ(mensagens.texts(), QStringList());
}

// Codes typed and saved at once are looked up by the save: a missing one is refused, a found one's
// description and name are stored.
TEST_F(MedicalExams, TheSaveLooksUpTheCodesTyped) {
    auto e = editor(0);
    preencher(*e);
    // Only the code changes and sairdaclinica() is not called. The name of clinic 8 is still in
    // the editor, so a save that trusted the name would not notice code 99.
    e->definir("clinica", "99");
    e->gravarClick();
    EXPECT_EQ(mensagens.texts(), QStringList({"Clinica Inexistente"}));
    EXPECT_EQ(db.scalar("select count(*) from rmb"), "0");
    e->definir("clinica", "8");
    // With the name blanked, the one stored below can only come from the lookup of code 8.
    e->definir("rmbncl", "");
    e->gravarClick();
    EXPECT_EQ(db.scalar("select rmbdsc || ' / ' || rmbncl from rmb"), "AUDIOMETRIA / CLINICA SAUDE");
}

TEST_F(MedicalExams, ThePickerOffersThePositionsExamsOfTheKind) {
    // Kinds 0, 1 and 5 follow the flags admissao, periodico and demissao of exames, so HEMOGRAMA,
    // flagged for admission only, appears under 0 and not under 1 or 5. Kind 2 finds no flag set,
    // and kind 4 offers both exams.
    const struct {
        int tipo;
        QString exames;
    } casos[] = {{0, "AUDIOMETRIA,HEMOGRAMA"}, {1, "AUDIOMETRIA"}, {2, ""},
                 {4, "AUDIOMETRIA,HEMOGRAMA"}, {5, "AUDIOMETRIA"}};
    for (const auto& c : casos) {
        Dataset q(tdm.zco);
        q.setSql(sqlpesquisaexames(c.tipo));
        q.setParam("emp", 3);
        q.setParam("cod", 21);
        q.setParam("car", 5);
        q.open();
        QStringList nomes;
        for (q.first(); !q.eof(); q.next())
            nomes << q.field("descricao").asString();
        EXPECT_EQ(nomes.join(","), c.exames) << c.tipo;
    }
    // The kind's name has its accents here, while the list's tipo column spells it without them.
    EXPECT_EQ(tiposdeexame().at(4), "MONITORAÇÃO PONTUAL");
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbdia, rmbtip) values (21, 1, 1, '2026-01-01', 4)");
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbdia, rmbtip) values (21, 1, 2, '2026-01-02', 5)");
    lista->atualizar();
    EXPECT_EQ(lista->lista.field("tipo").asString(), "MONITORACAO PONTUAL");
    // The list's first row is the exam of 01/01/2026, so the one of the next day, kind 5, is
    // reached at the end.
    lista->lista.last();
    EXPECT_EQ(lista->lista.field("tipo").asString(), "DEMISSIONAL");
}

TEST_F(MedicalExams, ADatabaseErrorKeepsTheEditorOpenWithWhatWasTyped) {
    // Writes to rmb fail from here on; the save must then count one error under the unit's name
    // and leave the typed values in place.
    falharGravacao("rmb");
    auto e = editor(0);
    preencher(*e);
    e->gravarClick();
    EXPECT_EQ(erros("uexames"), 1);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->texto("rmbdia"), "10/02/2026");
    EXPECT_EQ(db.scalar("select count(*) from rmb"), "0");
}

TEST_F(MedicalExams, DeletingAsksWithNoAsTheDefault) {
    db.exec("insert into rmb (rmbemp, rmbfun, rmbcod, rmbdia) values (21, 1, 1, '2026-01-01')");
    lista->atualizar();
    // The answer is given before the click, because the question is asked and answered inside
    // excluirClick().
    mensagens.answerNo();
    lista->excluirClick();
    EXPECT_FALSE(mensagens.shown()[0].defaultYes);
    EXPECT_EQ(db.scalar("select count(*) from rmb"), "1");
    mensagens.answerYes();
    lista->excluirClick();
    EXPECT_EQ(db.scalar("select count(*) from rmb"), "0");
}

} // namespace
